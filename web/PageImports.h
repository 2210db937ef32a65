#pragma once

// What the page's script does for the form: the few primitives of web/page.js that
// the module imports. A stop is passed as its target (TFocusTarget's order), block
// and option.
#define QUIZ_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))

extern "C" {
QUIZ_PAGE_IMPORT("focusStop") void PageFocusStop(int target, int block, int option, bool chosen);
QUIZ_PAGE_IMPORT("bringIntoView") void PageBringIntoView(int target, int block, int option);
// `json`: a view as TPageForm's calls return it, valid until the call returns.
QUIZ_PAGE_IMPORT("showView") void PageShowView(const char* json);
}
