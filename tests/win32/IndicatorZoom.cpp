// The indicators of the options grow with the zoom: each program's window, its
// first option clicked, read back pixel by pixel from the option at 100% and
// again after Ctrl+Plus has taken the window to 200%.
//
//   win32_indicator_zoom Test1|Test2

#include "content/Quizzes.h"
#include "win32/MessageLoop.h"
#include "win32/Unit1.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int ZoomedPercent = 200;
// Less than the full doubling, to leave room for rounding: an indicator 13 pixels wide must reach
// 20.8, so at least 21.
constexpr double LeastGrowth = 1.6;

// Runs the window's messages for a short while instead of once, so that what arrives late from the
// desktop is handled too. WM_QUIT is taken out and dropped, and the count of 10000 keeps an
// endless stream of messages from holding the program.
void Pump(TForm1& form)
{
    for (int round = 0; round < 3; ++round) {
        MSG message;
        for (int i = 0; i < 10000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (message.message != WM_QUIT)
                DeliverMessage(form, message);
        }
        // Paints at once what is still invalid; otherwise a reading of the pixels could come
        // before the paint.
        UpdateWindow(form.Handle());
        Sleep(20);
    }
}

// Posted key messages do not change the key state that GetKeyState reports, so Ctrl is written
// into this thread's own table. The high bit, 0x80, marks a key as down.
void HoldControl(bool down)
{
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = state[VK_LCONTROL] = down ? 0x80 : 0;
    SetKeyboardState(state);
}

// The key as the keyboard gives it, to the focused control.
void PressCtrlPlus(TForm1& form)
{
    HWND target = GetFocus() ? GetFocus() : form.Handle();
    // The low word is the repeat count, 1, and the scan code starts at bit 16, as in a message
    // from the keyboard.
    const LPARAM flags = 1 | (static_cast<LPARAM>(MapVirtualKeyW(VK_OEM_PLUS, MAPVK_VK_TO_VSC)) << 16);
    // Ctrl has to stay down until Pump has delivered the posted keys, because they are handled
    // there and not when they are posted.
    HoldControl(true);
    PostMessageW(target, WM_KEYDOWN, VK_OEM_PLUS, flags);
    Pump(form);
    // A release also sets bit 30, the key was down before, and bit 31, the key is going up.
    PostMessageW(target, WM_KEYUP, VK_OEM_PLUS, flags | (1 << 30) | static_cast<LPARAM>(1u << 31));
    Pump(form);
    HoldControl(false);
}

void Click(TForm1& form, HWND control)
{
    RECT bounds{};
    GetClientRect(control, &bounds);
    const LPARAM at = MAKELPARAM(bounds.right / 2, bounds.bottom / 2);
    // Posted rather than sent, so the click passes through DeliverMessage like a real one; it has
    // taken effect only after the Pump below.
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
    Pump(form);
}

// What the option shows, as 0x00RRGGBB, row by row.
struct TShot {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    // Rows follow one another without gaps: with a Width of 10, At(3, 2) reads Pixels[23]. The
    // caller keeps x and y inside the shot.
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// Copies the control's client area as it stands on the window, without asking it to paint. The
// pixels are moved into the shot before the bitmap is deleted, since its memory goes with it.
TShot Shoot(HWND control)
{
    RECT bounds{};
    GetClientRect(control, &bounds);
    TShot shot;
    shot.Width = bounds.right;
    shot.Height = bounds.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shot.Width;
    // A negative height makes the bitmap top-down, so the first pixel in memory is the top left
    // one. At 32 bits a pixel the rows need no padding.
    info.bmiHeader.biHeight = -shot.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(control);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.Width, shot.Height, screen, 0, 0, SRCCOPY);
    // GDI may still hold the copy in its batch; it must be finished before the memory is read
    // directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    shot.Pixels.assign(pixels, pixels + static_cast<std::ptrdiff_t>(shot.Width) * shot.Height);
    // The fourth byte carries no colour and may hold anything, so it is cleared before pixels are
    // compared.
    for (std::uint32_t& pixel : shot.Pixels)
        pixel &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(control, screen);
    return shot;
}

// A COLORREF keeps red in its lowest byte, the bitmap keeps blue there: pure red, 0x0000FF,
// becomes 0xFF0000.
std::uint32_t Rgb(COLORREF colour)
{
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (static_cast<std::uint32_t>(GetGValue(colour)) << 8)
        | GetBValue(colour);
}

struct TIndicator {
    int Width = 0;
    int Height = 0;
    int DotWidth = 0;
    int DotHeight = 0;
};

// The length of what differs from `ground` strictly between the first and the
// last pixel of `ground` along a line: the dot inside the indicator's white.
template <typename Pixel> int InnerRun(int from, int to, std::uint32_t ground, Pixel pixel)
{
    // For a line of border, white, white, dot, dot, dot, white, border, first is 1 and last is 6,
    // so the borders fall outside and the run is 3. Without any ground pixel first stays -1 and
    // the run is 0.
    int first = -1;
    int last = -1;
    for (int i = from; i < to; ++i) {
        if (pixel(i) == ground) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    int run = 0;
    for (int i = first + 1; first >= 0 && i < last; ++i)
        run += pixel(i) != ground ? 1 : 0;
    return run;
}

// The indicator is what is painted at the option's left end, up to the first
// column of background before the text.
TIndicator Measure(const TShot& shot)
{
    // The top left pixel stands for the background; whatever differs from it counts as painted.
    const std::uint32_t ground = shot.At(0, 0);
    const auto inked = [&](int x) {
        for (int y = 0; y < shot.Height; ++y) {
            if (shot.At(x, y) != ground)
                return true;
        }
        return false;
    };
    int left = 0;
    while (left < shot.Width && !inked(left))
        ++left;
    int right = left;
    while (right < shot.Width && inked(right))
        ++right;
    // Starting values that the first painted pixel replaces. If there is none, the height comes
    // out as -1 - Height + 1, which is negative and caught below.
    int top = shot.Height;
    int bottom = -1;
    for (int y = 0; y < shot.Height; ++y) {
        for (int x = left; x < right; ++x) {
            if (shot.At(x, y) != ground) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    TIndicator found{right - left, bottom - top + 1, 0, 0};
    // All zeros, which Settled takes as not painted yet.
    if (found.Width <= 0 || found.Height <= 0)
        return {};
    const std::uint32_t white = Rgb(GetSysColor(COLOR_WINDOW));
    // The dot is measured along the middle row and the middle column only. `bottom` is the last
    // painted row but `right` is one past the last column, hence the - 1 for the column alone.
    const int middleRow = (top + bottom) / 2;
    const int middleColumn = (left + right - 1) / 2;
    found.DotWidth = InnerRun(left, right, white, [&](int x) { return shot.At(x, middleRow); });
    found.DotHeight = InnerRun(top, bottom + 1, white, [&](int y) { return shot.At(middleColumn, y); });
    return found;
}

bool operator==(const TIndicator& a, const TIndicator& b)
{
    return a.Width == b.Width && a.Height == b.Height && a.DotWidth == b.DotWidth && a.DotHeight == b.DotHeight;
}

// The indicator once the window has painted it: the desktop may still be mapping
// or exposing the window, so it is read until two readings agree.
TIndicator Settled(TForm1& form, HWND option)
{
    TIndicator last;
    for (int i = 0; i < 100; ++i) {
        Pump(form);
        const TIndicator now = Measure(Shoot(option));
        // Two blank readings agree as well, so a width is required before agreement counts.
        if (now.Width > 0 && now == last)
            return now;
        last = now;
    }
    // After 100 rounds, about six seconds of sleeping, the last reading is returned as it is, and
    // the checks in main judge it.
    return last;
}

std::string Describe(const TIndicator& indicator)
{
    return std::to_string(indicator.Width) + "x" + std::to_string(indicator.Height) + ", its dot "
        + std::to_string(indicator.DotWidth) + "x" + std::to_string(indicator.DotHeight);
}

}  // namespace

// Runs every check even after one has failed, prints a line for each, and returns 0 only if all
// passed.
int main(int argc, char** argv)
{
    const bool test2 = argc > 1 && std::strcmp(argv[1], "Test2") == 0;
    const char* name = test2 ? "Test2" : "Test1";
    TForm1 form(test2 ? Test2Quiz : Test1Quiz, test2 ? Test2Layout : Test1Layout);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form.Handle());
    // PressCtrlPlus sends its keys to the focused control, so the window must be active and have a
    // focus first; the wait ends after 500 rounds at the latest.
    for (int i = 0; i < 500 && (GetActiveWindow() != form.Handle() || !GetFocus()); ++i)
        Pump(form);

    HWND option = form.RadioGroups()[0]->Option(0);
    Click(form, option);
    const TIndicator normal = Settled(form, option);
    // Four steps lead from 100% to 200%. The limit of eight ends the loop if the key has no
    // effect, and the zoom check then reports it.
    for (int i = 0; i < 8 && form.Zoom() < ZoomedPercent; ++i)
        PressCtrlPlus(form);
    const TIndicator zoomed = Settled(form, option);

    int failed = 0;
    const auto check = [&](bool passed, const std::string& what) {
        std::printf("%s %s: %s\n", passed ? "ok  " : "FAIL", name, what.c_str());
        failed += passed ? 0 : 1;
    };
    check(SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED, "the clicked option is checked");
    check(form.Zoom() == ZoomedPercent,
          "Ctrl+Plus reaches " + std::to_string(ZoomedPercent) + "%, at " + std::to_string(form.Zoom()) + "%");
    check(normal.DotWidth > 0 && normal.DotHeight > 0,
          "at 100% the indicator, " + Describe(normal) + ", shows its dot");
    // An indicator that was not found at 100% measures 0, and 0 >= 0 would pass without the first
    // condition.
    const auto grew = [](int before, int after) { return before > 0 && after >= LeastGrowth * before; };
    check(grew(normal.Width, zoomed.Width) && grew(normal.Height, zoomed.Height)
              && grew(normal.DotWidth, zoomed.DotWidth) && grew(normal.DotHeight, zoomed.DotHeight),
          "at 200% the indicator, " + Describe(zoomed) + ", is at least 1.6 times its size at 100%, "
              + Describe(normal));
    return failed == 0 ? 0 : 1;
}
