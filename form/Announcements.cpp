/*
 * Builds the spoken texts from captions, verdicts and results, holding no state; the fixed words
 * come from Words, so the block names and the end-of-test message share the same one for a right
 * answer.
 */
#include "form/Announcements.h"

#include "form/SpokenText.h"
#include "form/Words.h"

std::string_view VerdictWord(bool correct) { return correct ? Words::Right : Words::Wrong; }

std::string BlockName(std::string_view caption, const bool* verdict)
{
    // A null verdict leaves the spoken caption untouched, trailing spaces included.
    std::string name = SpokenText(caption);
    if (verdict) {
        // The captions' own trailing spaces would only stand before the full stop.
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        // A caption ending in "?" gets just a space before the verdict, while one without a
        // closing mark gets a full stop first.
        const bool closed = !name.empty() && (name.back() == '?' || name.back() == '!' || name.back() == '.');
        name += closed ? " " : ". ";
        name += VerdictWord(*verdict);
    }
    return name;
}

std::string TallyAnnouncement(std::string_view lineCaption, std::string_view tally)
{
    return std::string(lineCaption) + ": " + std::string(tally);
}

std::string FinishAnnouncement(const TQuizResult& result)
{
    std::string text;
    // Without a grade band the message starts directly with the count.
    if (result.Band) {
        text += result.Band->Text;
        text += ' ';
    }
    text += Words::Right;
    text += ' ' + std::to_string(result.Score) + ' ';
    text += Words::ScoreOutOf;
    text += ' ' + std::to_string(result.Correct.size());
    return text;
}

std::string ResetAnnouncement() { return std::string(Words::ResetDone); }
