/*
 * Exposes the page's form to JavaScript as PageForm, built from one JavaScript value; the quoted
 * names are what scripts call, each bound to a method of TPageForm.
 */
#include "web/PageForm.h"

#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(page_form)
{
    emscripten::class_<TPageForm>("PageForm")
        .constructor<emscripten::val>()
        .function("design", &TPageForm::Design)
        .function("view", &TPageForm::View)
        .function("selectOption", &TPageForm::SelectOption)
        .function("showTally", &TPageForm::ShowTally)
        .function("finishTest", &TPageForm::FinishTest)
        .function("resetTest", &TPageForm::ResetTest)
        .function("click", &TPageForm::Click)
        .function("key", &TPageForm::Key);
}
