// The floor for the Windows programs' start-up: a bare Win32 window with the same
// controls, texts, fonts and geometry as Test1 or Test2, and nothing else: no
// quiz state, no keyboard rules, no colours of its own, no scrolling.
//   bench_floor32.exe 1|2
#include "win32/Appearance.h"
#include "content/Quizzes.h"
#include "layout/TFormLayout.h"
#include "win32/Text.h"

#include <windows.h>

#include <cstdlib>

namespace {

// Creates one visible control on the form, with bounds in the form's client coordinates. The
// widened text is a temporary that lives until the call ends, which is enough because the window
// keeps its own copy.
HWND Child(HWND parent, const wchar_t* kind, std::string_view text, DWORD style, TBounds bounds, HFONT font)
{
    HWND child = CreateWindowExW(0, kind, Widen(text).c_str(), WS_CHILD | WS_VISIBLE | style, bounds.Left, bounds.Top,
                                 bounds.Width, bounds.Height, parent, nullptr, nullptr, nullptr);
    // A new control draws in the system font until told otherwise. FALSE asks for no immediate
    // redraw, as the form is still hidden.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Posting the quit message is what ends the loop in main; without it the process would run on
    // after its window had closed.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv)
{
    // Only an argument that reads as 2 picks Test2; none at all, or text that is not a number
    // (atoi gives 0), picks Test1.
    const bool second = argc > 1 && std::atoi(argv[1]) == 2;
    const TFormLayout& layout = second ? Test2Layout : Test1Layout;
    const TQuiz& quiz = second ? Test2Quiz : Test1Quiz;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = FloorProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"FloorWindow";
    RegisterClassExW(&windowClass);

    const TBounds outer = layout.Window;
    // Created without WS_VISIBLE, so the controls can be added before anything appears. The size
    // is that of the whole window, frame and title included.
    HWND form = CreateWindowExW(0, L"FloorWindow", Widen(layout.Caption).c_str(), WS_OVERLAPPEDWINDOW, outer.Left,
                                outer.Top, outer.Width, outer.Height, nullptr, nullptr, windowClass.hInstance, nullptr);
    // WM_SETFONT hands over the handle without copying the font, so these must live as long as the
    // controls that use them.
    HFONT font = CreateDesignFont(layout.Font, 96);
    HFONT heading = CreateDesignFont(layout.Label1.Font, 96);
    HFONT tally = CreateDesignFont(layout.Label11.Font, 96);
    HFONT grade = CreateDesignFont(layout.Panel1.Font, 96);
    const int lineHeight = LineHeight(font);

    for (std::size_t q = 0; q < quiz.Questions.size() && q < layout.RadioGroups.size(); ++q) {
        const TBounds group = layout.RadioGroups[q].Bounds;
        Child(form, L"BUTTON", quiz.Questions[q].Caption, BS_GROUPBOX, group, font);
        const int rows = 2;
        // With two columns and a group 210 wide, each column is (210 - 10) / 2 = 100, so options 0
        // and 1 start at Left + 8 and options 2 and 3 at Left + 108.
        const int columnWidth = (group.Width - 10) / layout.RadioGroups[q].Columns;
        const int rowHeight = (group.Height - lineHeight - 5) / rows;
        for (int i = 0; i < 4; ++i) {
            const TBounds cell{group.Left + (i / rows) * columnWidth + 8,
                               group.Top + lineHeight + 1 + (i % rows) * rowHeight, columnWidth, rowHeight};
            // The options are children of the form, not of the group box, so WS_GROUP on the first
            // one is what separates the blocks. Without it, choosing an answer in one block would
            // clear the choice in another.
            Child(form, L"BUTTON", quiz.Questions[q].Options[static_cast<std::size_t>(i)],
                  BS_AUTORADIOBUTTON | BS_MULTILINE | (i == 0 ? WS_GROUP : 0), cell, font);
        }
    }
    Child(form, L"STATIC", layout.Label1.Caption, SS_LEFT, layout.Label1.Bounds, heading);
    Child(form, L"STATIC", layout.Label11.Caption, SS_LEFT | SS_NOTIFY, layout.Label11.Bounds, tally);
    Child(form, L"STATIC", layout.Panel1.Caption, SS_CENTER | SS_CENTERIMAGE | WS_BORDER, layout.Panel1.Bounds, grade);
    Child(form, L"BUTTON", layout.BitBtn1.Caption, BS_PUSHBUTTON, layout.BitBtn1.Bounds, font);
    Child(form, L"BUTTON", layout.Button1.Caption, BS_PUSHBUTTON, layout.Button1.Bounds, font);

    ShowWindow(form, SW_SHOWDEFAULT);
    UpdateWindow(form);
    MSG message;
    // Greater than zero ends the loop on WM_QUIT (0) and also on an error (-1).
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
