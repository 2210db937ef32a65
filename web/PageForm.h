#pragma once

#include "form/KeyExecution.h"
#include "form/TQuizForm.h"
#include "form/ViewChanges.h"
#include "web/Page.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

// The page's form: each of the page's handlers makes one call here and draws the
// view that comes back. The page hands in its few primitives as a JavaScript object
// with focusStop(stop, chosen), clickStop(stop) and showView(view); a stop is
// {target: "option" | "Label11" | "BitBtn1" | "Button1", block, option}, and
// bringIntoView(stop) scrolls the page until that control is wholly in view. A view
// carries its changes from the view shown before, in the order they are drawn.
class TPageForm final : private TFormControls {
public:
    TPageForm(emscripten::val controls);

    // The page as designed: texts, places, sizes and colours, to build once.
    emscripten::val Design() const;
    emscripten::val View();

    emscripten::val SelectOption(int block, int option);
    emscripten::val ShowTally();
    emscripten::val FinishTest();
    emscripten::val ResetTest();
    // The learner's click or tap on the control at `stop`: its handler's call, then
    // the focus where the form puts it.
    emscripten::val Click(emscripten::val stop);
    // A key pressed with the focus at `focus` (a stop, or null off the stops);
    // false: the browser's, to be let through.
    bool Key(const std::string& key, const std::string& code, emscripten::val modifiers, emscripten::val focus);

private:
    void FocusStop(const TTabStop& stop, TFocusMove move) override;
    void BringIntoView(const TTabStop& stop) override;
    void ClickStop(const TTabStop& stop) override;
    void ShowView(const TFormView& view) override;
    void OpenMenu() override {}
    emscripten::val Shown(const TFormView& view);

    const TPage& page_;
    std::vector<TBounds> marks_;  // each block's tick or cross, from its block's corner
    TQuizForm form_;
    emscripten::val controls_;
    std::optional<TFormView> shown_;
};
