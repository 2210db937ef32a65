#include "form/ViewChanges.h"

#include "content/Quizzes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Names(const std::vector<TViewChange>& changes)
{
    static const char* const names[] = {"zoom",  "selection",    "verdict", "texts",
                                        "tally", "grade colour", "grade",   "announcement"};
    std::vector<std::string> out;
    for (const TViewChange& change : changes) {
        // Appended step by step: GCC 12 warns wrongly (-Wrestrict) of a literal added to a
        // temporary string in the 32-bit Windows build.
        std::string name = names[static_cast<int>(change.What)];
        if (change.Block >= 0)
            name.append(" ").append(std::to_string(change.Block + 1));
        out.push_back(std::move(name));
    }
    return out;
}

TEST(ViewChanges, TheFirstViewIsDrawnWhole)
{
    const TQuizForm form(Test1Quiz, Test1Layout);
    std::vector<std::string> want;
    for (int q = 1; q <= 5; ++q) {
        for (const char* what : {"selection", "verdict", "texts"})
            want.push_back(std::string(what) + " " + std::to_string(q));
    }
    want.insert(want.end(), {"tally", "grade colour", "grade"});
    EXPECT_EQ(Names(ViewChanges(nullptr, form.View())), want);
}

TEST(ViewChanges, EachEventChangesOnlyWhatItChangesInTheOrderItIsDrawn)
{
    TQuizForm form(Test1Quiz, Test1Layout);
    const auto step = [&](auto event) {
        const TFormView before = form.View();
        return Names(ViewChanges(&before, event()));
    };
    EXPECT_EQ(step([&] { return form.View(); }), std::vector<std::string>{});
    EXPECT_EQ(step([&] { return form.SelectOption(1, 2); }), std::vector<std::string>{"selection 2"});
    EXPECT_EQ(step([&] { return form.ShowTally(); }), (std::vector<std::string>{"tally", "announcement"}));
    // The same tally again is told again, though nothing else changes.
    EXPECT_EQ(step([&] { return form.ShowTally(); }), std::vector<std::string>{"announcement"});

    // Each block's fill comes with its mark; the grade's colour before its word.
    std::vector<std::string> finish;
    for (int q = 1; q <= 5; ++q) {
        finish.push_back("verdict " + std::to_string(q));
        finish.push_back("texts " + std::to_string(q));
    }
    finish.insert(finish.end(), {"grade colour", "grade", "announcement"});
    EXPECT_EQ(step([&] { return form.FinishTest(); }), finish);

    // Reset: the answers and the grade word only; the verdicts stay painted.
    EXPECT_EQ(step([&] { return form.ResetTest(); }),
              (std::vector<std::string>{"selection 2", "grade", "announcement"}));

    // The zoom before anything drawn at it.
    EXPECT_EQ(step([&] { return form.ZoomIn(); }), (std::vector<std::string>{"zoom", "announcement"}));
}

}  // namespace
