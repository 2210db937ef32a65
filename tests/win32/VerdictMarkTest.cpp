// The tick and the cross of the Windows window, as it paints them, held against
// the one description of their lines: at the design's size and at 200%.

#include "content/Quizzes.h"
#include "form/Words.h"
#include "form/ZoomMenu.h"
#include "tests/VerdictMarkPixels.h"
#include "tests/win32/Pump.h"
#include "win32/Text.h"
#include "win32/Unit1.h"
#include "win32/ZoomCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Carries the wanted word into the enumeration and the matching windows out of it.
struct TMarkSearch {
    std::wstring Verdict;
    std::vector<HWND> Found;
};

BOOL CALLBACK NoteMark(HWND child, LPARAM data)
{
    auto& search = *reinterpret_cast<TMarkSearch*>(data);
    wchar_t text[64]{};
    GetWindowTextW(child, text, 64);
    // The static control's type is a number in the low style bits, not a set of flags, so it is
    // masked and compared whole. Those bits mean other things in other classes, which is why the
    // text has to match too. Hidden marks are left out.
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW && IsWindowVisible(child)
        && search.Verdict == text)
        search.Found.push_back(child);
    // FALSE would end the enumeration at this child.
    return TRUE;
}

// The window's marks: owner-drawn static controls whose text is the verdict word.
std::vector<HWND> Marks(HWND form, const std::wstring& verdict)
{
    TMarkSearch search{verdict, {}};
    // The call returns only after the last child has been visited, so a pointer to a local is
    // enough.
    EnumChildWindows(form, NoteMark, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// The mark as it paints itself, through the window's own drawing, read back.
std::string Compare(HWND mark, bool correct)
{
    // Returns an empty string when the mark matches, otherwise the differences in words. The
    // comparison works with one side length, so a mark that is not square is reported before
    // anything is drawn.
    RECT bounds{};
    GetClientRect(mark, &bounds);
    const int side = bounds.right;
    if (side <= 0 || bounds.bottom != side)
        return "the mark is not square: " + std::to_string(bounds.right) + "x" + std::to_string(bounds.bottom);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made to match the screen: a new memory DC holds a monochrome bitmap, and one compatible with
    // it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, side, side);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    // The control draws into the given DC, background included, so the corner pixel read next is
    // its real ground.
    SendMessageW(mark, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    const COLORREF ground = GetPixel(dc, 0, 0);
    const COLORREF inkColour = GetSysColor(COLOR_WINDOWTEXT);
    // How far a pixel lies on the way from the ground colour to the text colour, 0 to 1, over all
    // three channels. With white ground and black ink, a grey of 128 gives 127 * 255 / (255 *
    // 255), about 0.5. If both colours are equal, span is 0 and nothing counts as ink.
    const auto ink = [&](int x, int y) {
        const COLORREF pixel = GetPixel(dc, x, y);
        const int channels[3][3] = {{GetRValue(pixel), GetRValue(ground), GetRValue(inkColour)},
                                    {GetGValue(pixel), GetGValue(ground), GetGValue(inkColour)},
                                    {GetBValue(pixel), GetBValue(ground), GetBValue(inkColour)}};
        double along = 0, span = 0;
        for (const auto& [at, from, to] : channels) {
            along += static_cast<double>(at - from) * (to - from);
            span += static_cast<double>(to - from) * (to - from);
        }
        return span > 0 ? std::clamp(along / span, 0.0, 1.0) : 0.0;
    };
    std::string differences = VerdictMarkPixels::Compare(correct, side, ink, VerdictMarkPixels::WholePixelPen);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return differences;
}

class VerdictMarks : public testing::TestWithParam<int> {};

TEST_P(VerdictMarks, DrawTheDescribedStrokes)
{
    const int zoom = GetParam();
    TForm1 form(Test1Quiz, Test1Layout);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    Pump(form);
    // The first block right, the others wrong; then the end of test, as clicks.
    const int key = Test1Quiz.Questions[0].AnswerKey;
    // BM_CLICK is sent, so each click has been handled when the call returns and the order of
    // answers and end of test is certain.
    SendMessageW(form.RadioGroups()[0]->Option(key), BM_CLICK, 0, 0);
    // The remainder wraps past the last option to the first, so the choice differs from block 0's
    // key. The blocks after this one get no answer at all and are still expected to show a cross.
    SendMessageW(form.RadioGroups()[1]->Option((key + 1) % TQuestion::OptionCount), BM_CLICK, 0, 0);
    SendMessageW(form.Button1->Handle(), BM_CLICK, 0, 0);
    // Larger through the system menu, a step at a time.
    const auto items = ZoomMenuItems(form.Zoom());
    // Found by the member it calls rather than by its place, so the test holds if the items are
    // reordered; the place found then gives the command's number.
    const auto larger = std::find_if(items.begin(), items.end(),
                                     [](const TZoomMenuItem& item) { return item.Choose == &TQuizForm::ZoomIn; });
    ASSERT_NE(larger, items.end());
    const UINT command = ZoomCommand(static_cast<std::size_t>(larger - items.begin()));
    // Not entered at 100%; four steps reach 200%, and the limit ends the loop if the command does
    // nothing.
    for (int i = 0; i < 8 && form.Zoom() < zoom; ++i)
        SendMessageW(form.Handle(), WM_SYSCOMMAND, command, 0);
    Pump(form);
    ASSERT_EQ(form.Zoom(), zoom);

    const std::vector<HWND> ticks = Marks(form.Handle(), Widen(Words::Right));
    const std::vector<HWND> crosses = Marks(form.Handle(), Widen(Words::Wrong));
    // These counts are ASSERTs because the first tick and the first cross are read below.
    ASSERT_EQ(ticks.size(), 1u);
    ASSERT_EQ(crosses.size(), Test1Quiz.Questions.size() - 1);
    EXPECT_EQ(Compare(ticks[0], true), "") << "the tick";
    EXPECT_EQ(Compare(crosses[0], false), "") << "a cross";
}

// The zoom in percent at which the marks are drawn and compared.
INSTANTIATE_TEST_SUITE_P(Zoom, VerdictMarks, testing::Values(100, 200));

}  // namespace
