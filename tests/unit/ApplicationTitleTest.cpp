/*
 * Checks, from a table of paths, that a title is the file name without its directory, cut at the
 * first full stop, with the letters after the first in lower case.
 */
#include "form/ApplicationTitle.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct TitleCase {
    const char* Name;
    std::string_view Path;
    std::string_view Title;
};

// The directory must go before the cut: "/home/a.b/Test1" would otherwise end at "a". Bytes that
// are not valid UTF-8 stay as they are, yet the Q after them is still lowered.
constexpr TitleCase TitleCases[] = {
    {"PlainName", "Test1", "Test1"},
    {"DirectoryDropped", "/usr/local/bin/Test2", "Test2"},
    {"WindowsDirectoryDropped", "C:\\Program Files\\Тест\\Test1.exe", "Test1"},
    {"CutAtTheFirstFullStop", "build/bin/Test1.exe.old", "Test1"},
    {"LowerCaseAfterTheFirstLetter", "TEST1.EXE", "Test1"},
    {"FirstLetterKeptAsItIs", "./test2", "test2"},
    {"CyrillicName", "/opt/ТЕСТ.bin", "Тест"},
    {"CyrillicIoAndUkrainianLetters", "ЁЖЁЇ", "Ёжёї"},
    {"FullStopInADirectoryOnly", "/home/a.b/Test1", "Test1"},
    {"MalformedBytesPassThrough", "T\xFF\xC3Q", "T\xFF\xC3q"},
    {"Empty", "", ""},
    {"DirectoryOnly", "/opt/x/", ""},
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, MadeFromTheFileName) { EXPECT_EQ(ApplicationTitle(GetParam().Path), GetParam().Title); }

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitleTest, testing::ValuesIn(TitleCases),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
