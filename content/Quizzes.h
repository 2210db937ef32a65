#pragma once

#include "quiz/TQuiz.h"

// Test1: hydrolysis of fats, esters, starch and the like.
extern const TQuiz Test1Quiz;
// Test2: hydrolysis of salts.
extern const TQuiz Test2Quiz;
