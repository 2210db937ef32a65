// The two quizzes' data: shape, keys, grade scales and the texts that are easy to spoil.

#include "content/Quizzes.h"
#include "quiz/TQuizState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// Keys is written out separately from the AnswerKey stored in the quiz, so that one can be held
// against the other.
struct QuizCase {
    const char* Name;
    const TQuiz* Quiz;
    std::vector<int> Keys;  // the right option of each question, in order
};

// Keys count from 0: the first 3 of Test1 is the fourth option, the one numbered "4.".
const QuizCase Quizzes[] = {
    {"Test1", &Test1Quiz, {3, 1, 2, 3, 3}},
    {"Test2", &Test2Quiz, {0, 1, 3, 2, 1, 0}},
};

TEST(Content, QuestionsHaveTextsAndAKey)
{
    for (const QuizCase& c : Quizzes) {
        SCOPED_TRACE(c.Name);
        // The loop below indexes Questions by the length of Keys, so a differing size has to end
        // the test here.
        ASSERT_EQ(c.Quiz->Questions.size(), c.Keys.size());
        for (std::size_t q = 0; q < c.Keys.size(); ++q) {
            SCOPED_TRACE(testing::Message() << "question " << q + 1);
            const TQuestion& question = c.Quiz->Questions[q];
            EXPECT_FALSE(question.Caption.empty());
            for (const std::string_view option : question.Options)
                EXPECT_FALSE(option.empty());
            // Only the range is checked here; whether the stored key agrees with the table shows
            // in the full-score test.
            EXPECT_GE(question.AnswerKey, 0);
            EXPECT_LT(question.AnswerKey, TQuestion::OptionCount);
        }
    }
}

// Choosing the table's key for each question must mark each one right, so a stored key that
// differs leaves a false in Correct and a score below the full 5 or 6.
TEST(Content, AllRightAnswersGiveTheFullScoreAndTopGrade)
{
    for (const QuizCase& c : Quizzes) {
        SCOPED_TRACE(c.Name);
        TQuizState state(*c.Quiz);
        for (std::size_t q = 0; q < c.Keys.size(); ++q)
            state.SelectOption(static_cast<int>(q), c.Keys[q]);
        const TQuizResult result = state.FinishTest();
        EXPECT_EQ(result.Score, static_cast<int>(c.Keys.size()));
        EXPECT_EQ(result.Correct, std::vector<bool>(c.Keys.size(), true));
        // A null Band is a possible result, so the test must stop here before reading the band's
        // text and colour.
        ASSERT_NE(result.Band, nullptr);
        EXPECT_EQ(result.Band->Text, "Отлично!");
        EXPECT_EQ(result.Band->Colour, clPurple);
    }
}

TEST(Content, GradeScalesCoverEveryScoreOnceInOrder)
{
    for (const QuizCase& c : Quizzes) {
        SCOPED_TRACE(c.Name);
        const int n = static_cast<int>(c.Keys.size());
        // One slot for each score from 0 to n, hence n + 1: the five questions of Test1 need six
        // slots. Each slot counts the bands that hold its score.
        std::vector<int> bandsHolding(c.Keys.size() + 1, 0);
        // Starting at -1 lets the first band begin at 0 and still pass the check that Low is above
        // the previous High.
        int previousHigh = -1;
        for (const TGradeBand& band : c.Quiz->GradeScale) {
            SCOPED_TRACE(std::string(band.Text));
            EXPECT_LE(0, band.Low);
            EXPECT_LE(band.Low, band.High);
            EXPECT_LE(band.High, n);
            EXPECT_GT(band.Low, previousHigh) << "lowest scores first";
            previousHigh = band.High;
            // The expectations above do not stop the test, so a band with bad limits still gets
            // here. The bounds in the loop and the test inside it keep the index within
            // bandsHolding.
            for (int score = band.Low; score <= band.High && score <= n; ++score)
                if (score >= 0)
                    ++bandsHolding[static_cast<std::size_t>(score)];
        }
        // A count of 0 means a gap in the scale and 2 means overlapping bands; both would leave
        // the grade for that score in doubt.
        for (int score = 0; score <= n; ++score)
            EXPECT_EQ(bandsHolding[static_cast<std::size_t>(score)], 1) << "score " << score;
    }
}

TEST(Content, GradeScalesAreExact)
{
    struct Band {
        int Low, High;
        std::string_view Text;
        std::uint32_t Rgb;  // written out, so a wrong named colour shows as well
    };
    const std::vector<Band> test1 = {{0, 2, "Плохо!", 0xFF0000},
                                     {3, 3, "Удовлетворительно!", 0x0000FF},
                                     {4, 4, "Хорошо!", 0xFFFF00},
                                     {5, 5, "Отлично!", 0x800080}};
    // The scales differ in the middle as well as at the top: a score of 4 is "Хорошо!" in Test1
    // but still "Удовлетворительно!" in Test2.
    const std::vector<Band> test2 = {{0, 2, "Плохо!", 0xFF0000},
                                     {3, 4, "Удовлетворительно!", 0x0000FF},
                                     {5, 5, "Хорошо!", 0xFFFF00},
                                     {6, 6, "Отлично!", 0x800080}};
    for (const auto& [name, quiz, expected] :
         {std::tuple{"Test1", &Test1Quiz, &test1}, std::tuple{"Test2", &Test2Quiz, &test2}}) {
        SCOPED_TRACE(name);
        // Both lists are indexed together below, so their sizes must match first.
        ASSERT_EQ(quiz->GradeScale.size(), expected->size());
        for (std::size_t b = 0; b < expected->size(); ++b) {
            const TGradeBand& actual = quiz->GradeScale[b];
            const Band& want = (*expected)[b];
            SCOPED_TRACE(testing::Message() << "band " << b);
            EXPECT_EQ(actual.Low, want.Low);
            EXPECT_EQ(actual.High, want.High);
            EXPECT_EQ(actual.Text, want.Text);
            EXPECT_EQ(actual.Colour.Rgb, want.Rgb);
            // A grade colour must be a fixed one. Comparing Rgb alone would not notice a colour
            // marked as taken from the desktop.
            EXPECT_EQ(actual.Colour.System, TSystemColour::None);
        }
    }
}

// The window adds no numbering, so every caption and option carries its own.
TEST(Content, TextsCarryTheirOwnNumbersAndLetters)
{
    // Spelled as UTF-8 bytes because the Cyrillic а looks just like the Latin a in an editor, and
    // only the Cyrillic one may pass.
    const std::string_view test2Letters[] = {"\xD0\xB0)", "\xD0\xB1)", "\xD0\xB2)", "\xD0\xB3)"};  // а) б) в) г)
    for (const QuizCase& c : Quizzes) {
        SCOPED_TRACE(c.Name);
        for (std::size_t q = 0; q < c.Quiz->Questions.size(); ++q) {
            const TQuestion& question = c.Quiz->Questions[q];
            // Only the number and the full stop are required, so both "2.Гидролизу" and "5. При"
            // pass, with or without a space.
            EXPECT_TRUE(question.Caption.starts_with(std::to_string(q + 1) + "."))
                << "caption " << q + 1 << ": " << question.Caption;
            for (std::size_t o = 0; o < 4; ++o) {
                // Test1 numbers its options "1." to "4."; Test2 letters them, so the expected
                // prefix depends on the quiz.
                const std::string prefix = c.Quiz == &Test1Quiz ? std::to_string(o + 1) + "."
                                                                : std::string(test2Letters[o]);
                EXPECT_TRUE(question.Options[o].starts_with(prefix))
                    << "question " << q + 1 << " option " << o << ": " << question.Options[o];
            }
        }
    }
}

// Only two captions of the second quiz end in a space; a stray space anywhere else
// is an editing slip.
TEST(Content, NoStraySpaces)
{
    // The trailing space is compared both ways: a caption that should end in one fails without it,
    // just as other texts fail with it. Two spaces in a row fail anywhere, even at the end.
    const auto check = [](std::string_view text, bool trailingSpace) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(text.starts_with(' '));
        EXPECT_EQ(text.ends_with(' '), trailingSpace);
        EXPECT_EQ(text.find("  "), std::string_view::npos);
    };
    for (const QuizCase& c : Quizzes) {
        for (std::size_t q = 0; q < c.Quiz->Questions.size(); ++q) {
            const TQuestion& question = c.Quiz->Questions[q];
            // Indices 0 and 5 are the first and sixth captions; their trailing spaces are also
            // spelled out in the exact texts below.
            check(question.Caption, c.Quiz == &Test2Quiz && (q == 0 || q == 5));
            for (const std::string_view option : question.Options)
                check(option, false);
        }
    }
}

TEST(Content, TextsThatAreEasyToGetWrongAreExact)
{
    // The two indices count differently. Question 5 with option 2 reads Questions[4].Options[2],
    // which is the fifth question's third option.
    struct Row {
        const TQuiz* Quiz;
        int Question;  // 1-based, as shown
        int Option;  // 0-based; -1 for the caption
        std::string_view Expected;
    };
    const Row rows[] = {
        // Cyrillic в, then Cyrillic Es (U+0421), then Latin "uCl2".
        {&Test2Quiz, 5, 2, "\xD0\xB2) \xD0\xA1uCl2"},
        {&Test2Quiz, 1, -1, "1.Соль гидролизуется по аниону- это "},
        {&Test2Quiz, 6, -1, "6. Среда раствора в результате гидролиза карбоната натрия "},
        {&Test2Quiz, 3, 2, "\xD0\xB2)ZnCl2"},
        {&Test2Quiz, 6, 1, "\xD0\xB1)сильно кислая"},
        {&Test2Quiz, 6, 0, "а) щ\xD1\x91лочная"},  // ё, not е
        {&Test2Quiz, 4, -1, "4. Водный раствор какой из солей имеет нейтральную среду?"},
        {&Test1Quiz, 1, -1, "1. При гидролизе жиров образуются"},
        {&Test1Quiz, 2, -1, "2.Гидролизу подвергается"},
        {&Test1Quiz, 1, 0, "1.спирты и минеральные кислоты"},
        {&Test1Quiz, 1, 3, "4.глицерин и карбоновые кислоты"},
        {&Test1Quiz, 5, 3, "4. глюкоза"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.Quiz == &Test1Quiz ? "Test1" : "Test2") << " question " << row.Question
                                        << " option " << row.Option);
        const TQuestion& question = row.Quiz->Questions[static_cast<std::size_t>(row.Question - 1)];
        // A negative option must be caught before the cast, which would turn -1 into a huge index.
        const std::string_view actual = row.Option < 0 ? question.Caption
                                                       : question.Options[static_cast<std::size_t>(row.Option)];
        EXPECT_EQ(actual, row.Expected);
    }
}

}  // namespace
