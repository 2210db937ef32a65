// Writes what the bundler needs to know of each page before any WebAssembly runs:
// its tab title, the sentence for a browser too old to run it, and every character
// it can show, which the typeface is cut down to.
//   page_text OUTPUT.json
#include "content/Quizzes.h"
#include "form/PageWords.h"
#include "layout/TFormLayout.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string Json(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Shown(const TQuiz& quiz, const TFormLayout& layout)
{
    // The tally line shows a count of points, which is never negative.
    std::string shown = "0123456789";
    for (std::string_view text : {layout.Label1.Caption, layout.Label11.Caption, layout.Panel1.Caption,
                                  layout.BitBtn1.Caption, layout.Button1.Caption})
        shown += text;
    for (const TQuestion& question : quiz.Questions) {
        shown += question.Caption;
        for (std::string_view option : question.Options)
            shown += option;
    }
    for (const TGradeBand& band : quiz.GradeScale)
        shown += band.Text;
    return shown;
}

std::string Page(std::string_view title, const TQuiz& quiz, const TFormLayout& layout)
{
    return "{\"title\":" + Json(title) + ",\"shown\":" + Json(Shown(quiz, layout)) + "}";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::ofstream file(argv[1], std::ios::binary);
    file << "{\"tooOld\":" << Json(PageWords::BrowserTooOld)
         << ",\n\"Test1\":" << Page(PageWords::Test1Title, Test1Quiz, Test1Layout)
         << ",\n\"Test2\":" << Page(PageWords::Test2Title, Test2Quiz, Test2Layout) << "}\n";
    return file ? 0 : 1;
}
