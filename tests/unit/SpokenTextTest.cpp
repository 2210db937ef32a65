/*
 * Checks that SpokenText puts a space after a number with a full stop, or a letter with a
 * parenthesis, when it opens the text and runs straight into what follows. The other rows must
 * come back unchanged, among them a marker alone, a digit before a parenthesis and an empty text.
 */
#include "form/SpokenText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SpokenCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique among the rows
    // and free of spaces and punctuation.
    const char* Name;
    const char* Shown;
    const char* Spoken;
};

const SpokenCase SpokenCases[] = {
    {"NumberRunIntoWord", "1.спирты и минеральные кислоты", "1. спирты и минеральные кислоты"},
    {"NumberRunIntoCapital", "2.Гидролизу подвергается", "2. Гидролизу подвергается"},
    {"NumberAlreadySpaced", "5. При гидролизе крахмала получается", "5. При гидролизе крахмала получается"},
    {"TwoDigitNumber", "12.метан", "12. метан"},
    {"CyrillicLetterRunIntoFormula", "в)ZnCl2", "в) ZnCl2"},
    {"CyrillicLetterAlreadySpaced", "а) Na2CO3", "а) Na2CO3"},
    {"TrailingSpaceKept", "1.Соль гидролизуется по аниону- это ", "1. Соль гидролизуется по аниону- это "},
    {"LatinLetter", "b)KBr", "b) KBr"},
    {"NumberWithoutFullStop", "2 моль", "2 моль"},
    {"FullStopLater", "Na2CO3.вода", "Na2CO3.вода"},
    {"DigitBeforeParenthesisIsNoLetter", "2)KBr", "2)KBr"},
    {"MarkerAlone", "4.", "4."},
    {"Empty", "", ""},
};

class SpokenTextTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenTextTest, SpacesTheLeadingNumberOrLetterOnly)
{
    EXPECT_EQ(SpokenText(GetParam().Shown), std::string(GetParam().Spoken));
}

INSTANTIATE_TEST_SUITE_P(Texts, SpokenTextTest, testing::ValuesIn(SpokenCases),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
