/*
 * Sets ThisPage to Test2Quiz; Page.h's extern declaration gives it external linkage.
 */
#include "content/Quizzes.h"
#include "form/PageWords.h"
#include "web/Page.h"

const TPage ThisPage{Test2Quiz, Test2Layout, PageWords::Test2Title};
