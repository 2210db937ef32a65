// Writes the two designs and quizzes as JSON, for the end-to-end contract to take
// the design's own places, texts and colours from the same data the programs are
// built from, never from a second copy. What the window makes of them (places at a
// zoom, option cells, marks) the tests take from tests/ExpectedPlaces.inc instead.
//   quiz_design_export OUTPUT.json
#include "content/Quizzes.h"
#include "layout/TFormLayout.h"
#include "tests/JsonString.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string Text(std::string_view text) { return JsonString(text); }

std::string Box(TBounds b)
{
    return "[" + std::to_string(b.Left) + "," + std::to_string(b.Top) + "," + std::to_string(b.Width) + ","
        + std::to_string(b.Height) + "]";
}

// A desktop's own colour has no fixed value: null.
std::string Colour(TColor colour)
{
    if (colour.System != TSystemColour::None)
        return "null";
    char out[16];
    std::snprintf(out, sizeof(out), "\"#%06X\"", static_cast<unsigned>(colour.Rgb));
    return out;
}

std::string Control(TBounds bounds, std::string_view caption, std::string extra = {})
{
    return "{\"bounds\":" + Box(bounds) + ",\"text\":" + Text(caption) + extra + "}";
}

std::string Design(const TQuiz& quiz, const TFormLayout& layout)
{
    std::string out = "{\"title\":" + Text(layout.Caption) + ",\"outer\":" + Box(layout.Window)
        + ",\"colour\":" + Colour(layout.Color);
    out += ",\"Label1\":" + Control(layout.Label1.Bounds, layout.Label1.Caption);
    out += ",\"Label11\":"
        + Control(layout.Label11.Bounds, layout.Label11.Caption,
                  ",\"colour\":" + Colour(layout.Label11.Color.value_or(layout.Color)));
    out += ",\"Panel1\":"
        + Control(layout.Panel1.Bounds, layout.Panel1.Caption, ",\"text_colour\":" + Colour(layout.Panel1.Font.Color));
    out += ",\"BitBtn1\":" + Control(layout.BitBtn1.Bounds, layout.BitBtn1.Caption);
    out += ",\"Button1\":" + Control(layout.Button1.Bounds, layout.Button1.Caption);
    out += ",\"blocks\":[";
    for (std::size_t q = 0; q < quiz.Questions.size(); ++q) {
        const TQuestion& question = quiz.Questions[q];
        const TRadioGroupLayout& group = layout.RadioGroups[q];
        out += q ? ",{" : "{";
        out += "\"bounds\":" + Box(group.Bounds) + ",\"columns\":" + std::to_string(group.Columns) + ",\"caption\":"
            + Text(question.Caption) + ",\"key\":" + std::to_string(question.AnswerKey) + ",\"options\":[";
        for (std::size_t i = 0; i < question.Options.size(); ++i)
            out += (i ? "," : "") + Text(question.Options[i]);
        out += "]}";
    }
    out += "],\"bands\":[";
    for (std::size_t b = 0; b < quiz.GradeScale.size(); ++b) {
        const TGradeBand& band = quiz.GradeScale[b];
        out += (b ? ",{" : "{") + std::string("\"low\":") + std::to_string(band.Low) + ",\"high\":"
            + std::to_string(band.High) + ",\"text\":" + Text(band.Text) + ",\"colour\":" + Colour(band.Colour) + "}";
    }
    return out + "]}";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quiz_design_export OUTPUT.json\n");
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << "{\"Test1\":" << Design(Test1Quiz, Test1Layout) << ",\n\"Test2\":" << Design(Test2Quiz, Test2Layout)
         << "}\n";
    return file ? 0 : 1;
}
