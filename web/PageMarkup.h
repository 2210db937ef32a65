#pragma once

#include "web/Page.h"

#include <string>

// The page's controls as HTML, written by the build before any WebAssembly runs, so
// that a learner sees and answers the quiz as soon as the page is parsed: the design's
// texts, groups and names, and the view the form starts with. Every id and class is
// one web/page.js and web/page.css know.
std::string PageMarkup(const TPage& page);

// Where each control stands and how it is drawn, as style rules for those ids: the
// page's policy refuses style attributes.
std::string PagePlaces(const TPage& page);
