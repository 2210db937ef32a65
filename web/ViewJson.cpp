/*
 * Writes a form's view as JSON, first the list of changes and then the whole state, whatever has
 * changed. TJson appends to one string, and its writing methods return the object so that calls
 * chain. It puts in no commas or brackets of its own, so ViewJson has to supply them in the right
 * places.
 */
#include "web/ViewJson.h"

#include "form/Announcements.h"
#include "web/CssColour.h"

#include <cstdint>
#include <string_view>

namespace {

class TJson {
public:
    TJson& Raw(std::string_view text)
    {
        out_ += text;
        return *this;
    }
    TJson& Number(int value)
    {
        if (value < 0) {
            out_ += '-';
            value = -value;
        }
        char digits[12];
        int n = 0;
        // Digits come lowest first and are read back in reverse: 305 is stored as 5, 0, 3. The
        // loop runs at least once, so zero still gives "0".
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0)
            out_ += digits[--n];
        return *this;
    }
    TJson& String(std::string_view text)
    {
        static constexpr char Digits[] = "0123456789abcdef";
        out_ += '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (byte < 0x20) {
                out_ += "\\u00";
                out_ += Digits[byte >> 4];
                out_ += Digits[byte & 0xF];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        return *this;
    }
    TJson& Field(std::string_view name) { return String(name).Raw(":"); }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Indexed by a change's What, so the names must stay in that enum's order.
constexpr std::string_view ChangeNames[] = {"zoom",  "selection",   "verdict", "blockTexts",
                                            "tally", "gradeColour", "grade",   "announcement"};

}  // namespace

std::string ViewJson(const TFormView& view, const std::vector<TViewChange>& changes)
{
    TJson json;
    json.Raw("{").Field("changes").Raw("[");
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // The comma goes before each item but the first, so an empty list gives [].
        json.Raw(i ? ",[" : "[").String(ChangeNames[static_cast<int>(changes[i].What)]).Raw(",");
        json.Number(changes[i].Block).Raw("]");
    }
    json.Raw("],").Field("blocks").Raw("[");
    for (std::size_t q = 0; q < view.Blocks.size(); ++q) {
        const TBlockView& block = view.Blocks[q];
        json.Raw(q ? ",{" : "{").Field("itemIndex").Number(block.ItemIndex);
        json.Raw(",").Field("fill").String(block.Fill ? CssColour(*block.Fill) : std::string());
        // The first test asks whether there is a verdict, the second what it is: false gives
        // "wrong", not "".
        json.Raw(",").Field("verdict").String(!block.Verdict ? "" : *block.Verdict ? "right" : "wrong");
        json.Raw(",").Field("mark").String(block.Verdict ? VerdictWord(*block.Verdict) : std::string_view());
        json.Raw(",").Field("name").String(block.AccessibleName);
        json.Raw(",").Field("description").String(block.Description).Raw("}");
    }
    json.Raw("],").Field("tally").String(view.Tally);
    json.Raw(",").Field("grade").String(view.Grade);
    json.Raw(",").Field("gradeColour").String(CssColour(view.GradeColour));
    json.Raw(",").Field("announcement").String(view.Announcement).Raw("}");
    return json.Take();
}
