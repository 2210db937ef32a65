/*
 * Sets ThisPage to Test1Quiz; Page.h's extern declaration gives it external linkage.
 */
#include "content/Quizzes.h"
#include "form/PageWords.h"
#include "web/Page.h"

const TPage ThisPage{Test1Quiz, Test1Layout, PageWords::Test1Title};
