/*
 * Builds a page's static HTML and the style rules that place it, both from the same quiz and
 * layout. PageMarkup starts a form to get its opening view, then writes the heading, the blocks,
 * the tally, the grade and the buttons. PagePlaces writes a rule for each of those ids, so an id
 * changed in one has to change in the other. Both take the marks from MarksFromBlocks, and the
 * option cells and captions rest on PageLineHeight.
 */
#include "web/PageMarkup.h"

#include "form/Announcements.h"
#include "form/PageColours.h"
#include "form/SpokenText.h"
#include "form/TQuizForm.h"
#include "form/Words.h"
#include "layout/CancelGlyph.h"
#include "layout/FormGeometry.h"
#include "layout/GroupBoxFrame.h"
#include "layout/OptionCells.h"
#include "layout/OptionIndicator.h"
#include "layout/VerdictGlyph.h"
#include "layout/WindowGeometry.h"
#include "web/CssColour.h"
#include "web/PageFont.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// The page keeps below the last control the margin a window's frame gives it.
constexpr int BottomMargin = 16;

// Fits text for element content and for attributes in double quotes; a single quote passes
// unchanged, so attributes here must keep to double quotes. The output is not scanned again, so
// "a<b" becomes "a&lt;b" with its ampersand left alone. Bytes of UTF-8 letters go through as they
// are.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// %g drops trailing zeros and keeps six significant digits: 16.0 gives "16" and 2.5 gives "2.5".
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Px(int value) { return std::to_string(value) + "px"; }

// The bounds go out as custom properties, which place nothing by themselves: a style rule has to
// read them.
std::string Place(TBounds bounds)
{
    return "--l:" + Px(bounds.Left) + ";--t:" + Px(bounds.Top) + ";--w:" + Px(bounds.Width)
        + ";--h:" + Px(bounds.Height) + ";";
}

std::string Font(const TFontStyle& font)
{
    return "font-size:" + Px(font.PixelHeight) + ";font-weight:" + (font.Bold ? "bold" : "normal")
        + ";color:" + CssColour(font.Color) + ";";
}

// The tick and the cross have round ends, the cancel cross flat ones.
std::string Svg(std::string_view className, double side, const std::vector<TGlyphLine>& lines, double stroke,
                std::string_view colour, std::string_view cap)
{
    std::string out = "<svg";
    if (!className.empty())
        out += " class=\"" + std::string(className) + "\"";
    // The viewBox and the drawn size are the same, so one unit in the lines' coordinates is one
    // CSS pixel. The drawing is hidden from screen readers, which need the words around it
    // instead.
    out += " viewBox=\"0 0 " + Number(side) + " " + Number(side) + "\" width=\"" + Number(side) + "\" height=\""
        + Number(side) + "\" aria-hidden=\"true\" focusable=\"false\">";
    for (const TGlyphLine& line : lines) {
        out += "<line x1=\"" + Number(line.From.X) + "\" y1=\"" + Number(line.From.Y) + "\" x2=\"" + Number(line.To.X)
            + "\" y2=\"" + Number(line.To.Y) + "\" stroke=\"" + std::string(colour) + "\" stroke-width=\""
            + Number(stroke) + "\" stroke-linecap=\"" + std::string(cap) + "\"/>";
    }
    return out + "</svg>";
}

int LineHeight(const TFormLayout& layout) { return PageLineHeight(layout.Font.PixelHeight); }

// Each mark stands where the window puts it, but from its block's corner: the page
// keeps it with its block when blocks reflow.
std::vector<TBounds> MarksFromBlocks(const TFormLayout& layout)
{
    std::vector<TBounds> marks = WindowGeometry(layout, 100, TScreenMetrics{}).Marks;
    // A mark at left 130 whose group starts at left 100 ends up at left 30. The loop stops at the
    // shorter of the two lists.
    for (std::size_t q = 0; q < marks.size() && q < layout.RadioGroups.size(); ++q) {
        marks[q].Left -= layout.RadioGroups[q].Bounds.Left;
        marks[q].Top -= layout.RadioGroups[q].Bounds.Top;
    }
    return marks;
}

// Writes the block numbered q from zero, while its ids count from one: q = 0 gives b1, o1-1 and
// m1. The value, data-block and data-option attributes keep the numbers from zero, as the form's
// calls count them.
std::string Block(const TPage& page, const TBlockView& view, int q, const TBounds& mark)
{
    const TQuestion& question = page.Quiz.Questions[static_cast<std::size_t>(q)];
    const std::string n = std::to_string(q + 1);
    std::string out = "<fieldset class=\"block placed sized\" id=\"b" + n + "\" aria-label=\""
        + Escaped(view.AccessibleName) + "\"><legend>" + Escaped(question.Caption) + "</legend>";
    out += "<span id=\"verdict" + n + "\" hidden></span><div class=\"frame\"></div><div class=\"cells\">";
    for (int i = 0; i < TQuestion::OptionCount; ++i) {
        const std::string_view text = question.Options[static_cast<std::size_t>(i)];
        const std::string index = std::to_string(i);
        // The inputs of a block share one name, so the browser keeps a single choice among them.
        // Only the option equal to the view's ItemIndex is written as checked; an index of -1
        // would match none and leave the block unanswered.
        out += "<label class=\"option\" id=\"o" + n + "-" + std::to_string(i + 1)
            + "\"><input type=\"radio\" name=\"block" + n + "\" value=\"" + index + "\" aria-label=\""
            + Escaped(SpokenText(text)) + "\" data-stop=\"option\" data-block=\"" + std::to_string(q)
            + "\" data-option=\"" + index + "\"" + (view.ItemIndex == i ? " checked" : "") + "><span>" + Escaped(text)
            + "</span></label>";
    }
    // Inside its block, so that the tick or cross goes wherever the block goes.
    const std::string ink = CssColour(page.Layout.Font.Color);
    // The glyphs are square, with the mark's width as their side. Both are written into each
    // block, under the same two words, "right" and "wrong", that the view's JSON uses for a
    // verdict.
    const double side = mark.Width;
    out += "</div><span class=\"mark placed sized\" id=\"m" + n + "\" role=\"img\">"
        + Svg("right", side, VerdictLines(true, side), VerdictStroke(side), ink, "round")
        + Svg("wrong", side, VerdictLines(false, side), VerdictStroke(side), ink, "round") + "</span></fieldset>";
    return out;
}

}  // namespace

int PageLineHeight(int pixels)
{
    // Rounds to the nearest pixel in whole numbers: adding one em before dividing by two adds a
    // half. At 16 pixels the ascent is 61376 / 4096, cut to 14, and the descent 15936 / 4096, cut
    // to 3, so the line is 17 high. Rounding their sum, 17.875, would give 18.
    const auto rounded = [&](int units) {
        return (2 * units * pixels + PageFont::UnitsPerEm) / (2 * PageFont::UnitsPerEm);
    };
    return rounded(PageFont::Ascender) + rounded(PageFont::Descender);
}

std::string PageMarkup(const TPage& page)
{
    const TFormLayout& layout = page.Layout;
    // This form lives only for this call: it supplies the opening view, so that names, tally,
    // grade and checked options come from the form's own rules. The view is a reference into it,
    // so the form must outlive its use below.
    TQuizForm form(page.Quiz, layout);
    const TFormView& view = form.View();
    const std::vector<TBounds> marks = MarksFromBlocks(layout);

    std::string out = "<main id=\"window\" data-width=\"" + std::to_string(layout.Window.Width) + "\">";
    out += "<h1 class=\"Label1 placed\" id=\"Label1\">" + Escaped(layout.Label1.Caption) + "</h1>";
    // Relies on the layout giving a mark for each of the form's blocks.
    for (int q = 0; q < form.BlockCount(); ++q)
        out += Block(page, view.Blocks[static_cast<std::size_t>(q)], q, marks[static_cast<std::size_t>(q)]);
    out += "<button type=\"button\" class=\"Label11 placed\" id=\"Label11\" data-stop=\"Label11\" "
           "aria-describedby=\"Label11-help\">"
        + Escaped(view.Tally) + "</button>";
    out += "<span id=\"Label11-help\" hidden>" + Escaped(Words::TallyHelp) + "</span>";
    out += "<div class=\"actions\"><div class=\"Panel1 placed sized\" id=\"Panel1\">" + Escaped(view.Grade) + "</div>";
    const double cross = CancelGlyph.Size;
    out += "<button type=\"button\" class=\"BitBtn1 placed sized\" id=\"BitBtn1\" data-stop=\"BitBtn1\">"
        + Svg("", cross, CancelLines(cross), CancelStroke(cross), CssHex(CancelGlyph.Rgb), "butt") + "<span>"
        + Escaped(layout.BitBtn1.Caption) + "</span></button>";
    out += "<button type=\"button\" class=\"Button1 placed sized\" id=\"Button1\" data-stop=\"Button1\">"
        + Escaped(layout.Button1.Caption) + "</button></div>";
    // Two live regions in turn, so that the same words said twice are heard twice.
    out += "<div class=\"announcer\" aria-live=\"polite\"></div><div class=\"announcer\" aria-live=\"polite\"></div>";
    return out + "</main>";
}

std::string PagePlaces(const TPage& page)
{
    const TFormLayout& layout = page.Layout;
    // The window's height runs to the bottom of the content plus the margin: an extent with top 0
    // and height 400 gives 416px.
    const TBounds extent = ContentExtent(layout);
    const int lineHeight = LineHeight(layout);
    const std::string colour = CssColour(layout.Color);
    std::string out = "#window{--window-w:" + Px(layout.Window.Width)
        + ";--window-h:" + Px(extent.Top + extent.Height + BottomMargin) + ";--indicator:" + Px(OptionIndicatorPixels)
        + ";--caption-inset:" + Px(CaptionInset) + ";--caption-margin:" + Px(CaptionMargin)
        + ";--light:" + CssHex(ClassicLight) + ";--shadow:" + CssHex(ClassicShadow)
        + ";--ink:" + CssColour(layout.Font.Color) + ";background-color:" + colour + ";font-family:'" + PageFont::Face
        + "',Arial,sans-serif;font-size:" + Px(layout.Font.PixelHeight) + "}\n";
    out += "body{background-color:" + colour + "}\n";
    out += ".block>legend{line-height:" + Px(lineHeight) + "}\n";
    // The frame is placed from the same line height the legend gets above, so the two have to
    // change together.
    out += ".block>.frame{top:" + Px(FrameTop(lineHeight)) + "}\n";
    out += "#Label1{" + Place(layout.Label1.Bounds) + Font(layout.Label1.Font) + "}\n";
    const std::vector<TBounds> marks = MarksFromBlocks(layout);
    for (std::size_t q = 0; q < layout.RadioGroups.size(); ++q) {
        const TRadioGroupLayout& group = layout.RadioGroups[q];
        const std::string n = std::to_string(q + 1);
        out += "#b" + n + "{" + Place(group.Bounds) + "}\n";
        for (int i = 0; i < TQuestion::OptionCount; ++i) {
            // OptionCell counts options from zero and the id from one, so the first cell of the
            // first group goes to #o1-1.
            out += "#o" + n + "-" + std::to_string(i + 1) + "{"
                + Place(OptionCell(group.Bounds, group.Columns, TQuestion::OptionCount, lineHeight, i)) + "}\n";
        }
        // These bounds are measured from the block's corner, which suits a mark written inside its
        // fieldset.
        out += "#m" + n + "{" + Place(marks[q]) + "}\n";
    }
    // The tally line's colour is optional; without one it takes the window's.
    out += "#Label11{" + Place(layout.Label11.Bounds) + Font(layout.Label11.Font)
        + "background-color:" + (layout.Label11.Color ? CssColour(*layout.Label11.Color) : colour) + "}\n";
    out += "#Panel1{" + Place(layout.Panel1.Bounds) + Font(layout.Panel1.Font)
        + "background-color:" + CssColour(layout.Panel1.Color) + "}\n";
    out += "#BitBtn1{" + Place(layout.BitBtn1.Bounds) + "}\n";
    out += "#BitBtn1 svg{margin-right:" + Px(CancelGlyph.Gap) + "}\n";
    out += "#Button1{" + Place(layout.Button1.Bounds) + "}\n";
    return out;
}
