/*
 * Carries the page's clicks and keys to the quiz form and sends the resulting views back as JSON.
 * Each view passes through Shown, which lists its changes against the view before it, so the page
 * has to draw each one it gets, in order. A click returns its view to the caller, while a view
 * that follows from a key goes out through an import, as focus and scrolling do.
 */
#include "web/PageForm.h"

#include "form/PageKeys.h"
#include "form/ViewChanges.h"
#include "web/PageImports.h"
#include "web/ViewJson.h"

TPageForm::TPageForm(const TPage& page) : form_(page.Quiz, page.Layout) {}

std::string TPageForm::Shown(const TFormView& view)
{
    std::string out = ViewJson(view, ViewChanges(shown_ ? &*shown_ : nullptr, view));
    shown_ = view;
    return out;
}

std::string TPageForm::View() { return Shown(form_.View()); }

const TFormView& TPageForm::Act(const TTabStop& stop)
{
    switch (stop.Target) {
    case TFocusTarget::Option: return form_.SelectOption(stop.Block, stop.Option);
    case TFocusTarget::Label11: return form_.ShowTally();
    case TFocusTarget::BitBtn1: return form_.ResetTest();
    case TFocusTarget::Button1: break;
    }
    return form_.FinishTest();
}

std::string TPageForm::Click(const TTabStop& stop)
{
    std::string view;
    // A click on the option already chosen changes nothing, as on the desktop.
    const auto& blocks = form_.View().Blocks;
    // The tests run from left to right, so the block number is known to be in range before it
    // indexes blocks.
    const bool chosen = stop.Target == TFocusTarget::Option && stop.Block >= 0
        && static_cast<std::size_t>(stop.Block) < blocks.size()
        && blocks[static_cast<std::size_t>(stop.Block)].ItemIndex == stop.Option;
    if (!chosen)
        view = Shown(Act(stop));
    // The focus moves even when the view stays the same, and before the page has the returned
    // JSON.
    if (const std::optional<TTabStop> focus = FocusAfterClick(stop))
        FocusStop(*focus, TFocusMove::Chosen);
    return view;
}

bool TPageForm::Key(const TKeyPress& press, std::optional<TTabStop> focus)
{
    // CarryOut gets this object as the form's controls and may call the overrides below before Key
    // returns.
    const TKeyAction action = PageKeyAction(press, focus, form_.ItemIndexes());
    return CarryOut(action, form_, *this);
}

void TPageForm::FocusStop(const TTabStop& stop, TFocusMove move)
{
    PageFocusStop(static_cast<int>(stop.Target), stop.Block, stop.Option, move == TFocusMove::Chosen);
}

void TPageForm::BringIntoView(const TTabStop& stop)
{
    PageBringIntoView(static_cast<int>(stop.Target), stop.Block, stop.Option);
}

// A key presses a control without the focus a click would move.
void TPageForm::ClickStop(const TTabStop& stop) { ShowView(Act(stop)); }

void TPageForm::ShowView(const TFormView& view)
{
    // The local string keeps the pointer valid until the import returns.
    const std::string json = Shown(view);
    PageShowView(json.c_str());
}
