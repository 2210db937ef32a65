// Test-only: prints, as one JSON object, what a quiz window and its error boxes
// show: each child control's class, text, checked state and rectangle on the
// screen, and which control has the focus. Runs under the same wineserver.
//   inspector.exe TITLE            one look
//   inspector.exe --serve TITLE    one look per line read from standard input
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
    return out;
}

std::string Json(const std::wstring& text)
{
    std::string out = "\"";
    for (char c : Utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::wstring Text(HWND window)
{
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

std::string Rect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    char out[96];
    std::snprintf(out, sizeof(out), "[%ld,%ld,%ld,%ld]", r.left, r.top, r.right, r.bottom);
    return out;
}

std::string Children(HWND parent, HWND focus)
{
    std::string out = "[";
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (out.size() > 1)
            out += ",";
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        const bool button = ClassOf(child) == L"Button";
        const int checked = button ? static_cast<int>(SendMessageW(child, BM_GETCHECK, 0, 0)) : 0;
        out += "{\"class\":" + Json(ClassOf(child)) + ",\"text\":" + Json(Text(child)) +
               ",\"style\":" + std::to_string(style) + ",\"checked\":" + std::to_string(checked) +
               ",\"visible\":" + (IsWindowVisible(child) ? "true" : "false") +
               ",\"focused\":" + (child == focus ? "true" : "false") + ",\"rect\":" + Rect(child) + "}";
    }
    return out + "]";
}

// A tooltip keeps its text from WM_GETTEXT; its current tool is asked for in a
// buffer inside the tooltip's own process.
std::wstring TipText(HWND tip, DWORD process)
{
    HANDLE target = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
    if (!target)
        return {};
    constexpr std::size_t textOffset = 512;
    constexpr std::size_t textChars = 1024;
    auto* remote = static_cast<char*>(VirtualAllocEx(target, nullptr, textOffset + textChars * sizeof(wchar_t),
                                                     MEM_COMMIT, PAGE_READWRITE));
    std::wstring text;
    if (remote) {
        TTTOOLINFOW info{};
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        info.lpszText = reinterpret_cast<wchar_t*>(remote + textOffset);
        const wchar_t empty = L'\0';
        WriteProcessMemory(target, remote, &info, sizeof(info), nullptr);
        WriteProcessMemory(target, remote + textOffset, &empty, sizeof(empty), nullptr);
        if (SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(remote))) {
            std::wstring buffer(textChars, L'\0');
            ReadProcessMemory(target, remote + textOffset, buffer.data(), (textChars - 1) * sizeof(wchar_t), nullptr);
            text.assign(buffer.c_str());
        }
        VirtualFreeEx(target, remote, 0, MEM_RELEASE);
    }
    CloseHandle(target);
    return text;
}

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
    if (process == search->process && IsWindowVisible(window) && ClassOf(window) == L"#32770")
        search->boxes.push_back(window);
    if (process == search->process && IsWindowVisible(window) && ClassOf(window) == L"tooltips_class32")
        search->tips.push_back(window);
    return TRUE;
}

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
    GUITHREADINFO gui{};
    gui.cbSize = sizeof(gui);
    GetGUIThreadInfo(thread, &gui);

    RECT client{};
    GetClientRect(form, &client);
    MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&client), 2);
    char clientText[96];
    std::snprintf(clientText, sizeof(clientText), "[%ld,%ld,%ld,%ld]", client.left, client.top, client.right,
                  client.bottom);
    const LONG style = GetWindowLongW(form, GWL_STYLE);

    std::string out = "{\"title\":" + Json(Text(form)) + ",\"rect\":" + Rect(form) + ",\"client\":" + clientText +
                      ",\"hscroll\":" + ((style & WS_HSCROLL) ? "true" : "false") +
                      ",\"vscroll\":" + ((style & WS_VSCROLL) ? "true" : "false") +
                      ",\"active\":" + (gui.hwndActive == form ? "true" : "false") +
                      ",\"zoomed\":" + (IsZoomed(form) ? "true" : "false") +
                      ",\"iconic\":" + (IsIconic(form) ? "true" : "false") +
                      ",\"desktop\":[" + std::to_string(GetSysColor(COLOR_WINDOW)) + "," +
                      std::to_string(GetSysColor(COLOR_WINDOWTEXT)) + "," + std::to_string(GetSysColor(COLOR_BTNFACE)) +
                      "]" +
                      ",\"controls\":" + Children(form, gui.hwndFocus) + ",\"boxes\":[";
    Search search{process, {}, {}};
    EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&search));
    for (std::size_t i = 0; i < search.boxes.size(); ++i) {
        if (i)
            out += ",";
        out += "{\"title\":" + Json(Text(search.boxes[i])) + ",\"rect\":" + Rect(search.boxes[i]) +
               ",\"controls\":" + Children(search.boxes[i], gui.hwndFocus) + "}";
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

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && std::wstring(argv[1]) == L"--serve") {
        char line[64];
        while (std::fgets(line, sizeof(line), stdin))
            Look(argv[2]);
        return 0;
    }
    if (argc < 2)
        return 2;
    return Look(argv[1]) ? 0 : 1;
}
