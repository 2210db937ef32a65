// Writes what the bundler puts into each page besides the module: its tab title, the
// sentence for a browser too old to run it, its controls as HTML and their places as
// style rules, every character it can show, which the regular typeface is cut down
// to, and the characters it shows in bold, which the bold one is cut down to (none:
// the page carries no bold face).
//   page_parts OUTPUT.json
#include "content/Quizzes.h"
#include "form/PageWords.h"
#include "layout/TFormLayout.h"
#include "web/PageMarkup.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string Json(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The tally line shows a count of points, which is never negative.
constexpr std::string_view Digits = "0123456789";

struct TPageCharacters {
    std::string Shown;
    std::string Bold;

    // Each control draws its texts in the weight of its own font, the rest in the form's.
    void Add(std::string_view text, const TFontStyle& font)
    {
        Shown += text;
        if (font.Bold)
            Bold += text;
    }
};

TPageCharacters Characters(const TQuiz& quiz, const TFormLayout& layout)
{
    TPageCharacters page;
    page.Add(layout.Label1.Caption, layout.Label1.Font);
    page.Add(layout.Label11.Caption, layout.Label11.Font);
    page.Add(Digits, layout.Label11.Font);
    page.Add(layout.Panel1.Caption, layout.Panel1.Font);
    for (const TGradeBand& band : quiz.GradeScale)
        page.Add(band.Text, layout.Panel1.Font);
    page.Add(layout.BitBtn1.Caption, layout.Font);
    page.Add(layout.Button1.Caption, layout.Font);
    for (const TQuestion& question : quiz.Questions) {
        page.Add(question.Caption, layout.Font);
        for (std::string_view option : question.Options)
            page.Add(option, layout.Font);
    }
    return page;
}

std::string Page(const TPage& page)
{
    const TPageCharacters characters = Characters(page.Quiz, page.Layout);
    return "{\"title\":" + Json(page.Title) + ",\"shown\":" + Json(characters.Shown)
        + ",\"bold\":" + Json(characters.Bold) + ",\n\"markup\":" + Json(PageMarkup(page))
        + ",\n\"places\":" + Json(PagePlaces(page)) + "}";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::ofstream file(argv[1], std::ios::binary);
    file << "{\"tooOld\":" << Json(PageWords::BrowserTooOld)
         << ",\n\"Test1\":" << Page({Test1Quiz, Test1Layout, PageWords::Test1Title})
         << ",\n\"Test2\":" << Page({Test2Quiz, Test2Layout, PageWords::Test2Title}) << "}\n";
    return file ? 0 : 1;
}
