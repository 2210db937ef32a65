// Test-only: prints, as one JSON object, what a quiz window and its error boxes
// show: each child control's class, text, checked state and rectangle on the
// screen, and which control has the focus. Runs under the same wineserver.
//   inspector.exe TITLE            one look
//   inspector.exe --serve TITLE    one look per line read from standard input
//   inspector.exe --events TITLE   from outside the program, as a screen reader
//       listens: one line per alert and per name change the window raises, until
//       standard input ends; "ready" once listening
//   inspector.exe --dpi TITLE DPI LEFT TOP RIGHT BOTTOM
//       sends the window the message of a move to a screen of that dpi, with
//       the rectangle the system would suggest
#include "tests/JsonString.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Asks for the length first and then converts into a string of that size. Empty text returns
// early, because the conversion treats a length of 0 as an error. The length is given explicitly,
// so no terminator is counted.
std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                           nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
    return out;
}

std::string Json(const std::wstring& text) { return JsonString(Utf8(text)); }

std::wstring Text(HWND window)
{
    // One more than the length for the terminator. The text may change between the two calls, so
    // the string is cut to what was really copied, down to nothing on failure.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// Screen coordinates as left, top, right, bottom: the last two are edges, not a width and height.
std::string Rect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    char out[96];
    std::snprintf(out, sizeof(out), "[%ld,%ld,%ld,%ld]", r.left, r.top, r.right, r.bottom);
    return out;
}

// Lists the direct children only, in z-order, as a JSON array; a childless window gives [].
std::string Children(HWND parent, HWND focus)
{
    std::string out = "[";
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Only the opening bracket is there before the first child, so the comma goes in front of
        // each later one.
        if (out.size() > 1)
            out += ",";
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        const bool button = ClassOf(child) == L"Button";
        // Asked only of buttons: the message's number belongs to the button class and may mean
        // something else to another control. The others report 0.
        const int checked = button ? static_cast<int>(SendMessageW(child, BM_GETCHECK, 0, 0)) : 0;
        out += "{\"class\":" + Json(ClassOf(child)) + ",\"text\":" + Json(Text(child))
            + ",\"style\":" + std::to_string(style) + ",\"checked\":" + std::to_string(checked)
            + ",\"visible\":" + (IsWindowVisible(child) ? "true" : "false")
            + ",\"focused\":" + (child == focus ? "true" : "false") + ",\"rect\":" + Rect(child) + "}";
    }
    return out + "]";
}

// A tooltip keeps its text from WM_GETTEXT; its current tool is asked for in a
// buffer inside the tooltip's own process.
std::wstring TipText(HWND tip, DWORD process)
{
    // The rights to allocate, write and read are all needed below; without them the tip is
    // reported as empty text.
    HANDLE target = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
    if (!target)
        return {};
    // One block holds the structure at its start and the text from byte 512, 512 + 1024 * 2 = 2560
    // bytes in all. The structure must stay smaller than the offset.
    constexpr std::size_t textOffset = 512;
    constexpr std::size_t textChars = 1024;
    auto* remote = static_cast<char*>(
        VirtualAllocEx(target, nullptr, textOffset + textChars * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
    std::wstring text;
    if (remote) {
        TTTOOLINFOW info{};
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        // An address in the tooltip's process, not in this one; nothing here may read through it.
        info.lpszText = reinterpret_cast<wchar_t*>(remote + textOffset);
        const wchar_t empty = L'\0';
        WriteProcessMemory(target, remote, &info, sizeof(info), nullptr);
        WriteProcessMemory(target, remote + textOffset, &empty, sizeof(empty), nullptr);
        // Windows does not translate pointers in a control's own messages between processes, so
        // the structure's remote address is passed.
        if (SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(remote))) {
            std::wstring buffer(textChars, L'\0');
            // One character less than the buffer holds, so its last one stays zero and c_str
            // always finds an end.
            ReadProcessMemory(target, remote + textOffset, buffer.data(), (textChars - 1) * sizeof(wchar_t), nullptr);
            text.assign(buffer.c_str());
        }
        VirtualFreeEx(target, remote, 0, MEM_RELEASE);
    }
    CloseHandle(target);
    return text;
}

// What CollectBox looks for, the process, and what it gathers: dialog boxes and tooltips.
struct Search {
    DWORD process;
    std::vector<HWND> boxes;
    std::vector<HWND> tips;
};

BOOL CALLBACK CollectBox(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // #32770 is the system's class for dialogs, message boxes included. Error boxes are top-level
    // windows and not children of the form, so they are told apart from other programs' boxes by
    // their process.
    if (process == search->process && IsWindowVisible(window) && ClassOf(window) == L"#32770")
        search->boxes.push_back(window);
    if (process == search->process && IsWindowVisible(window) && ClassOf(window) == L"tooltips_class32")
        search->tips.push_back(window);
    return TRUE;
}

// Writes exactly one line for each look, {} if there is no such window, and flushes it so that a
// reader at the other end of a pipe gets it at once.
bool Look(const wchar_t* title)
{
    HWND form = FindWindowW(L"TForm1", title);
    if (!form) {
        std::puts("{}");
        std::fflush(stdout);
        return false;
    }
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(form, &process);
    // GetFocus sees only the calling thread's windows; this asks the form's thread for its active
    // and focused window. The call fails unless cbSize is set.
    GUITHREADINFO gui{};
    gui.cbSize = sizeof(gui);
    GetGUIThreadInfo(thread, &gui);

    RECT client{};
    GetClientRect(form, &client);
    // Treats the rectangle as two points and moves them from the form's client area to the screen,
    // so it compares directly with the controls' rectangles.
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
    char clientText[96];
    std::snprintf(clientText, sizeof(clientText), "[%ld,%ld,%ld,%ld]", client.left, client.top, client.right,
                  client.bottom);
    const LONG style = GetWindowLongW(form, GWL_STYLE);

    std::string out = "{\"title\":" + Json(Text(form)) + ",\"rect\":" + Rect(form) + ",\"client\":" + clientText
        + ",\"hscroll\":" + ((style & WS_HSCROLL) ? "true" : "false") + ",\"vscroll\":"
        + ((style & WS_VSCROLL) ? "true" : "false") + ",\"active\":" + (gui.hwndActive == form ? "true" : "false")
        + ",\"zoomed\":" + (IsZoomed(form) ? "true" : "false") + ",\"iconic\":" + (IsIconic(form) ? "true" : "false")
        + ",\"desktop\":[" + std::to_string(GetSysColor(COLOR_WINDOW)) + ","
        + std::to_string(GetSysColor(COLOR_WINDOWTEXT)) + "," + std::to_string(GetSysColor(COLOR_BTNFACE)) + "]"
        + ",\"controls\":" + Children(form, gui.hwndFocus) + ",\"boxes\":[";
    Search search{process, {}, {}};
    // Fills both lists before it returns. Each box is then written with its own children, which
    // hold its text and buttons.
    EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&search));
    for (std::size_t i = 0; i < search.boxes.size(); ++i) {
        if (i)
            out += ",";
        out += "{\"title\":" + Json(Text(search.boxes[i])) + ",\"rect\":" + Rect(search.boxes[i])
            + ",\"controls\":" + Children(search.boxes[i], gui.hwndFocus) + "}";
    }
    out += "],\"tips\":[";
    for (std::size_t i = 0; i < search.tips.size(); ++i) {
        if (i)
            out += ",";
        out += Json(TipText(search.tips[i], process));
    }
    out += "]}";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return true;
}

// Set by Listen before it starts the thread that reads it, so no lock is needed.
DWORD listenerThread = 0;

// Runs on the listening thread, from within its message loop, and writes one flushed line for each
// event. The focus is the one at the time of this call.
void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    // The window's stored text, read without a message: a message sent from here
    // would let the next event in before this one is written.
    wchar_t text[1024] = {};
    InternalGetWindowText(window, text, 1024);
    GUITHREADINFO gui{};
    gui.cbSize = sizeof(gui);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui);
    const std::string out = std::string("{\"event\":\"") + (event == EVENT_SYSTEM_ALERT ? "alert" : "namechange")
        + "\",\"text\":" + Json(text) + ",\"class\":" + Json(ClassOf(window)) + ",\"object\":" + std::to_string(object)
        + ",\"child\":" + std::to_string(child) + ",\"rect\":" + Rect(window)
        + ",\"focus\":" + Json(gui.hwndFocus ? Text(gui.hwndFocus) : L"") + "}";
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Waits for the end of input on a thread of its own, because a blocked read would keep the
// listening thread from its messages. What is read is thrown away; the WM_QUIT then ends Listen's
// loop.
DWORD WINAPI EndWithInput(void*)
{
    char line[64];
    while (std::fgets(line, sizeof(line), stdin)) {}
    PostThreadMessageW(listenerThread, WM_QUIT, 0, 0);
    return 0;
}

int Listen(const wchar_t* title)
{
    HWND form = FindWindowW(L"TForm1", title);
    if (!form)
        return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    listenerThread = GetCurrentThreadId();
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, before anyone posts to it
    // Out-of-context events reach this thread through its message loop, so nothing has to be
    // loaded into the watched program. The process id keeps other programs' events out, and thread
    // 0 takes in all of its threads.
    HWINEVENTHOOK alerts = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, Heard, process, 0,
                                           WINEVENT_OUTOFCONTEXT);
    HWINEVENTHOOK names = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, Heard, process, 0,
                                          WINEVENT_OUTOFCONTEXT);
    if (!alerts || !names)
        return 1;
    // Written only after both hooks are in place, so a caller that waits for it misses no later
    // event.
    std::puts("ready");
    std::fflush(stdout);
    HANDLE input = CreateThread(nullptr, 0, EndWithInput, nullptr, 0, nullptr);
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    UnhookWinEvent(alerts);
    UnhookWinEvent(names);
    CloseHandle(input);
    return 0;
}

// The rectangle is written into the program's own memory: the message carries
// a pointer that is not copied between processes.
int SendDpiChange(const wchar_t* title, int dpi, RECT suggested)
{
    HWND form = FindWindowW(L"TForm1", title);
    if (!form)
        return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    HANDLE target = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
    if (!target)
        return 1;
    void* remote = VirtualAllocEx(target, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    DWORD_PTR result = 0;
    // Each step runs only if the one before it succeeded. The message carries the dpi in both
    // halves, for x and y, and waits at most 20000 ms for the window's answer.
    const bool sent = remote && WriteProcessMemory(target, remote, &suggested, sizeof(suggested), nullptr)
        && SendMessageTimeoutW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote), SMTO_NORMAL,
                               20000, &result);
    if (remote)
        VirtualFreeEx(target, remote, 0, MEM_RELEASE);
    CloseHandle(target);
    std::printf("{\"sent\":%s}\n", sent ? "true" : "false");
    return sent ? 0 : 1;
}

}  // namespace

// Returns 0 on success, 1 if the window was not found or the request failed, and 2 without
// arguments. An option counts only with its exact number of arguments; otherwise the first
// argument is taken as a title.
int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && std::wstring(argv[1]) == L"--serve") {
        char line[64];
        // The result is ignored, so the loop goes on while the window is missing and answers {}. A
        // line is expected to be shorter than 64 characters, as a longer one would arrive in
        // pieces and cause several looks.
        while (std::fgets(line, sizeof(line), stdin))
            Look(argv[2]);
        return 0;
    }
    if (argc == 3 && std::wstring(argv[1]) == L"--events")
        return Listen(argv[2]);
    if (argc == 8 && std::wstring(argv[1]) == L"--dpi") {
        // The last four arguments are edges in RECT order, not an origin and a size.
        const RECT suggested{_wtoi(argv[4]), _wtoi(argv[5]), _wtoi(argv[6]), _wtoi(argv[7])};
        return SendDpiChange(argv[2], _wtoi(argv[3]), suggested);
    }
    if (argc < 2)
        return 2;
    return Look(argv[1]) ? 0 : 1;
}
