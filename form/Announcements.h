#pragma once

#include "quiz/TQuizResult.h"

#include <string>
#include <string_view>

// What a screen reader is told when the window answers an action whose result it
// would otherwise not notice: the focus stays where the learner put it. UTF-8.

// "Верно" or "Неверно": a block's verdict after an end of test.
std::string_view VerdictWord(bool correct);

// A block's accessible name: its question, and after an end of test its verdict.
std::string BlockName(std::string_view caption, const bool* verdict);

// The tally line was shown: its designed caption and the count,
// "Количество набранных баллов: 3".
std::string TallyAnnouncement(std::string_view lineCaption, std::string_view tally);

// The end of test: the grade word and how many answers are right,
// "Удовлетворительно! Верно 3 из 5".
std::string FinishAnnouncement(const TQuizResult& result);

// The reset.
std::string ResetAnnouncement();
