/*
 * Composes the sentences a screen reader hears: a block's name with its verdict, the tally, the
 * end of test and the reset.
 */
#include "Announcements.h"

#include "SpokenText.h"

// Both results are views of string literals, which last for the whole run, so a caller may keep
// them.
std::string_view VerdictWord(bool correct)
{
    return correct ? "Верно" : "Неверно";
}

std::string BlockName(std::string_view caption, const bool* verdict)
{
    std::string name = SpokenText(caption);
    if (verdict) {
        // The captions' own trailing spaces would only stand before the full stop.
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        // A caption that already ends its sentence gets only a space: "pH?" gives "pH? Верно",
        // while "pH" gives "pH. Верно".
        const bool closed = !name.empty() && (name.back() == '?' || name.back() == '!' || name.back() == '.');
        name += closed ? " " : ". ";
        name += VerdictWord(*verdict);
    }
    return name;
}

std::string TallyAnnouncement(std::string_view tally)
{
    return "Количество набранных баллов: " + std::string(tally);
}

std::string FinishAnnouncement(const TQuizResult& result)
{
    std::string text;
    if (result.Band) {
        text += result.Band->Text;
        text += ' ';
    }
    text += "Верно " + std::to_string(result.Score) + " из " + std::to_string(result.Correct.size());
    return text;
}

std::string ResetAnnouncement()
{
    return "Ответы и оценка сброшены";
}
