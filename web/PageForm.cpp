#include "web/PageForm.h"

#include "form/Announcements.h"
#include "form/PageColours.h"
#include "form/PageKeys.h"
#include "form/ViewChanges.h"
#include "form/SpokenText.h"
#include "form/Words.h"
#include "layout/CancelGlyph.h"
#include "layout/FormGeometry.h"
#include "layout/GroupBoxFrame.h"
#include "layout/OptionCells.h"
#include "layout/OptionIndicator.h"
#include "layout/VerdictGlyph.h"
#include "layout/WindowGeometry.h"
#include "web/KeyPress.h"
#include "web/PageFont.h"

#include <optional>

using emscripten::val;

namespace {

// By hand: snprintf would bring printf's whole formatter into the module, 9 KB of it.
std::string Hex(std::uint32_t rgb)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text = "#000000";
    for (int i = 6; i >= 1; --i, rgb >>= 4)
        text[static_cast<std::size_t>(i)] = Digits[rgb & 0xF];
    return text;
}

std::string Css(TColor colour) { return Hex(ToRgb(colour, PageDesktopColours())); }

val Text(std::string_view text) { return val(std::string(text)); }

val Box(TBounds bounds)
{
    val box = val::array();
    for (int value : {bounds.Left, bounds.Top, bounds.Width, bounds.Height})
        box.call<void>("push", value);
    return box;
}

val Font(const TFontStyle& font)
{
    val style = val::object();
    style.set("size", font.PixelHeight);
    style.set("bold", font.Bold);
    style.set("colour", Css(font.Color));
    return style;
}

val Line(double x1, double y1, double x2, double y2)
{
    val line = val::array();
    for (double value : {x1, y1, x2, y2})
        line.call<void>("push", value);
    return line;
}

val Stop(const TTabStop& stop)
{
    static constexpr const char* Targets[] = {"option", "Label11", "BitBtn1", "Button1"};
    val out = val::object();
    out.set("target", Targets[static_cast<int>(stop.Target)]);
    out.set("block", stop.Block);
    out.set("option", stop.Option);
    return out;
}

std::optional<TTabStop> ToStop(val stop)
{
    if (stop.isNull() || stop.isUndefined())
        return std::nullopt;
    const std::string target = stop["target"].as<std::string>();
    if (target == "option")
        return TTabStop{TFocusTarget::Option, stop["block"].as<int>(), stop["option"].as<int>()};
    if (target == "Label11")
        return TTabStop{TFocusTarget::Label11};
    if (target == "BitBtn1")
        return TTabStop{TFocusTarget::BitBtn1};
    if (target == "Button1")
        return TTabStop{TFocusTarget::Button1};
    return std::nullopt;
}

val Changes(const std::vector<TViewChange>& changes)
{
    static constexpr const char* Names[] = {"zoom",  "selection",   "verdict", "blockTexts",
                                            "tally", "gradeColour", "grade",   "announcement"};
    val out = val::array();
    for (const TViewChange& change : changes) {
        val c = val::object();
        c.set("what", Names[static_cast<int>(change.What)]);
        c.set("block", change.Block);
        out.call<void>("push", c);
    }
    return out;
}

val ToVal(const TFormView& view, const std::vector<TBounds>& marks, const std::vector<TViewChange>& changes)
{
    val out = val::object();
    out.set("changes", Changes(changes));
    val blocks = val::array();
    for (std::size_t q = 0; q < view.Blocks.size(); ++q) {
        const TBlockView& block = view.Blocks[q];
        val b = val::object();
        b.set("itemIndex", block.ItemIndex);
        b.set("fill", block.Fill ? Css(*block.Fill) : std::string());
        b.set("name", block.AccessibleName);
        b.set("description", Text(block.Description));
        if (block.Verdict) {
            const double side = marks[q].Width;
            val lines = val::array();
            for (const TGlyphLine& line : VerdictLines(*block.Verdict, side))
                lines.call<void>("push", Line(line.From.X, line.From.Y, line.To.X, line.To.Y));
            val mark = val::object();
            mark.set("bounds", Box(marks[q]));
            mark.set("lines", lines);
            mark.set("stroke", VerdictStroke(side));
            mark.set("name", Text(VerdictWord(*block.Verdict)));
            b.set("mark", mark);
        } else {
            b.set("mark", val::null());
        }
        blocks.call<void>("push", b);
    }
    out.set("blocks", blocks);
    out.set("tally", view.Tally);
    out.set("grade", view.Grade);
    out.set("gradeColour", Css(view.GradeColour));
    out.set("announcement", view.Announcement);
    return out;
}

}  // namespace

int PageLineHeight(int pixels)
{
    const auto rounded = [&](int units) {
        return (2 * units * pixels + PageFont::UnitsPerEm) / (2 * PageFont::UnitsPerEm);
    };
    return rounded(PageFont::Ascender) + rounded(PageFont::Descender);
}

// Each mark stands where the window puts it, but from its block's corner: the page
// keeps it with its block when blocks reflow.
std::vector<TBounds> MarksFromBlocks(const TFormLayout& layout)
{
    std::vector<TBounds> marks = WindowGeometry(layout, 100, TScreenMetrics{}).Marks;
    for (std::size_t q = 0; q < marks.size() && q < layout.RadioGroups.size(); ++q) {
        marks[q].Left -= layout.RadioGroups[q].Bounds.Left;
        marks[q].Top -= layout.RadioGroups[q].Bounds.Top;
    }
    return marks;
}

TPageForm::TPageForm(val controls)
    : page_(ThisPage),
      marks_(MarksFromBlocks(ThisPage.Layout)),
      form_(ThisPage.Quiz, ThisPage.Layout),
      controls_(controls)
{}

val TPageForm::Design() const
{
    const TFormLayout& layout = page_.Layout;
    const TQuiz& quiz = page_.Quiz;
    val design = val::object();
    design.set("title", Text(page_.Title));
    design.set("face", PageFont::Face);
    design.set("colour", Css(layout.Color));
    design.set("font", Font(layout.Font));
    design.set("window", Box(layout.Window));
    design.set("extent", Box(ContentExtent(layout)));
    const int lineHeight = PageLineHeight(layout.Font.PixelHeight);
    design.set("lineHeight", lineHeight);
    design.set("indicator", OptionIndicatorPixels);
    design.set("frameTop", FrameTop(lineHeight));
    design.set("captionInset", CaptionInset);
    design.set("captionMargin", CaptionMargin);
    design.set("light", Hex(ClassicLight));
    design.set("shadow", Hex(ClassicShadow));

    const auto label = [](const TLabelLayout& design) {
        val out = val::object();
        out.set("text", Text(design.Caption));
        out.set("bounds", Box(design.Bounds));
        out.set("font", Font(design.Font));
        out.set("colour", design.Color ? Css(*design.Color) : std::string());
        return out;
    };
    design.set("Label1", label(layout.Label1));
    val label11 = label(layout.Label11);
    label11.set("help", Text(Words::TallyHelp));
    design.set("Label11", label11);

    val blocks = val::array();
    for (int q = 0; q < form_.BlockCount(); ++q) {
        const TQuestion& question = quiz.Questions[static_cast<std::size_t>(q)];
        const TRadioGroupLayout& group = layout.RadioGroups[static_cast<std::size_t>(q)];
        val block = val::object();
        block.set("caption", Text(question.Caption));
        block.set("bounds", Box(group.Bounds));
        block.set("columns", group.Columns);
        val options = val::array();
        for (int i = 0; i < TQuestion::OptionCount; ++i) {
            const std::string_view text = question.Options[static_cast<std::size_t>(i)];
            val option = val::object();
            option.set("text", Text(text));
            option.set("name", SpokenText(text));
            option.set("cell", Box(OptionCell(group.Bounds, group.Columns, TQuestion::OptionCount, lineHeight, i)));
            options.call<void>("push", option);
        }
        block.set("options", options);
        blocks.call<void>("push", block);
    }
    design.set("blocks", blocks);

    val panel1 = val::object();
    panel1.set("text", Text(layout.Panel1.Caption));
    panel1.set("bounds", Box(layout.Panel1.Bounds));
    panel1.set("background", Css(layout.Panel1.Color));
    panel1.set("font", Font(layout.Panel1.Font));
    design.set("Panel1", panel1);

    const auto button = [](const TControlLayout& design) {
        val out = val::object();
        out.set("text", Text(design.Caption));
        out.set("bounds", Box(design.Bounds));
        return out;
    };
    val bitBtn1 = button(layout.BitBtn1);
    val glyph = val::object();
    glyph.set("size", CancelGlyph.Size);
    glyph.set("gap", CancelGlyph.Gap);
    glyph.set("stroke", CancelStroke(CancelGlyph.Size));
    glyph.set("colour", Css(TColor{CancelGlyph.Rgb}));
    val lines = val::array();
    for (const TGlyphLine& line : CancelLines(CancelGlyph.Size))
        lines.call<void>("push", Line(line.From.X, line.From.Y, line.To.X, line.To.Y));
    glyph.set("lines", lines);
    bitBtn1.set("glyph", glyph);
    design.set("BitBtn1", bitBtn1);
    design.set("Button1", button(layout.Button1));
    return design;
}

val TPageForm::Shown(const TFormView& view)
{
    val out = ToVal(view, marks_, ViewChanges(shown_ ? &*shown_ : nullptr, view));
    shown_ = view;
    return out;
}

val TPageForm::View() { return Shown(form_.View()); }

val TPageForm::SelectOption(int block, int option) { return Shown(form_.SelectOption(block, option)); }

val TPageForm::ShowTally() { return Shown(form_.ShowTally()); }

val TPageForm::FinishTest() { return Shown(form_.FinishTest()); }

val TPageForm::ResetTest() { return Shown(form_.ResetTest()); }

val TPageForm::Click(val stop)
{
    const std::optional<TTabStop> clicked = ToStop(stop);
    if (!clicked)
        return val::null();
    val view = val::null();
    switch (clicked->Target) {
    case TFocusTarget::Option:
        // A click on the option already chosen changes nothing, as on the desktop.
        if (form_.View().Blocks.at(static_cast<std::size_t>(clicked->Block)).ItemIndex != clicked->Option)
            view = SelectOption(clicked->Block, clicked->Option);
        break;
    case TFocusTarget::Label11: view = ShowTally(); break;
    case TFocusTarget::BitBtn1: view = ResetTest(); break;
    case TFocusTarget::Button1: view = FinishTest(); break;
    }
    if (const std::optional<TTabStop> focus = FocusAfterClick(*clicked))
        FocusStop(*focus, TFocusMove::Chosen);
    return view;
}

bool TPageForm::Key(const std::string& key, const std::string& code, val modifiers, val focus)
{
    const TKeyPress press = ToKeyPress(key, code, modifiers["shiftKey"].as<bool>(), modifiers["ctrlKey"].as<bool>(),
                                       modifiers["altKey"].as<bool>(), modifiers["metaKey"].as<bool>(),
                                       modifiers["repeat"].as<bool>());
    const std::vector<int> indexes = form_.ItemIndexes();
    const TKeyAction action = PageKeyAction(press, ToStop(focus), indexes);
    return CarryOut(action, form_, *this);
}

void TPageForm::FocusStop(const TTabStop& stop, TFocusMove move)
{
    controls_.call<void>("focusStop", Stop(stop), move == TFocusMove::Chosen);
}

void TPageForm::BringIntoView(const TTabStop& stop) { controls_.call<void>("bringIntoView", Stop(stop)); }

void TPageForm::ClickStop(const TTabStop& stop) { controls_.call<void>("clickStop", Stop(stop)); }

void TPageForm::ShowView(const TFormView& view) { controls_.call<void>("showView", Shown(view)); }
