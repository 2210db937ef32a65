#pragma once

#include "form/KeyExecution.h"
#include "form/TQuizForm.h"
#include "web/Page.h"

#include <optional>
#include <string>

// The page's form: each of the page's handlers makes one call here and draws the
// view that comes back, as JSON (web/ViewJson.h); an empty string: nothing to draw.
// The controls it moves or presses by itself go out through web/PageImports.h. The
// page's controls are in its HTML from the start; the form only changes them.
class TPageForm final : private TFormControls {
public:
    explicit TPageForm(const TPage& page);

    // The view as it stands, with everything in it to draw.
    std::string View();
    // The learner's click or tap on the control at `stop`: its handler's call, then
    // the focus where the form puts it.
    std::string Click(const TTabStop& stop);
    // A key pressed with the focus at `focus` (none off the stops); false: the
    // browser's, to be let through.
    bool Key(const TKeyPress& press, std::optional<TTabStop> focus);

private:
    void FocusStop(const TTabStop& stop, TFocusMove move) override;
    void BringIntoView(const TTabStop& stop) override;
    void ClickStop(const TTabStop& stop) override;
    void ShowView(const TFormView& view) override;
    void OpenMenu() override {}
    const TFormView& Act(const TTabStop& stop);
    std::string Shown(const TFormView& view);

    TQuizForm form_;
    std::optional<TFormView> shown_;
};
