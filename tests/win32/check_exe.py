#!/usr/bin/env python3
"""A Windows program as it goes to a school computer: a 32-bit GUI program (no console
window) that starts on Windows 7 SP1 and later, needs no DLL beyond those every Windows
has, with its icon and Russian version information built in.

  check_exe.py OBJDUMP PROGRAM.exe DESCRIPTION
  check_exe.py --rules      the import rules against cases whose answer is known
"""
import subprocess
import sys

# What Windows 7 SP1 exports, as far as these programs and the runtime linked into them
# reach: every name here has Windows 7 or earlier as its minimum supported client in
# Microsoft's documentation. A name missing here fails the check until someone has looked
# it up; one first in Windows 8 or later (GetSystemTimePreciseAsFileTime, GetDpiForSystem,
# ...) is loaded with GetProcAddress and a fallback instead, and never added here.
WINDOWS7 = {
    "kernel32.dll": """
        AcquireSRWLockExclusive AcquireSRWLockShared AddVectoredExceptionHandler CloseHandle CreateEventA
        CreateEventW CreateSemaphoreA CreateSemaphoreW CreateThread DeleteCriticalSection DuplicateHandle
        EnterCriticalSection ExitProcess ExitThread FormatMessageW FreeLibrary GetCommandLineW GetCurrentProcess
        GetCurrentProcessId GetCurrentThread GetCurrentThreadId GetExitCodeThread GetHandleInformation
        GetLastError GetModuleFileNameW GetModuleHandleA GetModuleHandleW GetProcAddress GetProcessAffinityMask
        GetStartupInfoA GetStartupInfoW GetSystemInfo GetSystemTimeAsFileTime GetThreadContext
        GetThreadPriority GetTickCount GetTickCount64 GetVersionExW InitOnceExecuteOnce
        InitializeConditionVariable InitializeCriticalSection InitializeCriticalSectionAndSpinCount
        InitializeSRWLock IsDBCSLeadByteEx IsDebuggerPresent LeaveCriticalSection LoadLibraryA LoadLibraryExW
        LoadLibraryW LocalFree MulDiv MultiByteToWideChar OpenProcess OutputDebugStringA OutputDebugStringW
        QueryPerformanceCounter QueryPerformanceFrequency RaiseException ReleaseSRWLockExclusive
        ReleaseSRWLockShared ReleaseSemaphore RemoveVectoredExceptionHandler ResetEvent ResumeThread SetEvent
        SetLastError SetProcessAffinityMask SetThreadContext SetThreadPriority SetUnhandledExceptionFilter
        Sleep SleepConditionVariableCS SleepConditionVariableSRW SuspendThread TlsAlloc TlsFree TlsGetValue
        TlsSetValue TryAcquireSRWLockExclusive TryEnterCriticalSection VirtualAlloc VirtualFree VirtualProtect
        VirtualQuery WaitForMultipleObjects WaitForSingleObject WakeAllConditionVariable WakeConditionVariable
        WideCharToMultiByte lstrcpynW lstrlenW""",
    "user32.dll": """
        AdjustWindowRectEx AppendMenuW BeginPaint CallWindowProcW ChildWindowFromPointEx ClientToScreen CopyRect
        CreatePopupMenu CreateWindowExW DefWindowProcW DestroyIcon DestroyMenu DestroyWindow DispatchMessageW DrawEdge
        DrawFocusRect DrawFrameControl DrawIconEx DrawTextW
        EnableMenuItem EnableWindow EndPaint EnumDisplayMonitors EqualRect FillRect GetAncestor GetCapture GetClassNameW GetClientRect
        IntersectRect
        GetCursorPos GetDC GetDesktopWindow GetDlgCtrlID GetDlgItem GetDoubleClickTime GetFocus
        GetForegroundWindow GetKeyState GetMessageTime GetMessageW GetMonitorInfoW GetParent GetScrollInfo
        GetSysColor GetSysColorBrush GetSystemMenu GetSystemMetrics GetWindow GetWindowDC GetWindowLongW GetWindowRect
        GetWindowTextLengthW GetWindowTextW InflateRect InvalidateRect IsChild IsDialogMessageW IsIconic IsWindow
        IsWindowEnabled IsWindowVisible IsZoomed KillTimer LoadCursorW LoadIconW LoadImageW LoadStringW MapWindowPoints
        MessageBoxW MonitorFromRect MonitorFromWindow MoveWindow NotifyWinEvent OffsetRect PeekMessageW
        PostMessageW PostQuitMessage PtInRect RedrawWindow RegisterClassExW ReleaseCapture ReleaseDC
        ScreenToClient ScrollWindowEx SendMessageTimeoutW SendMessageW SetCapture SetFocus SetForegroundWindow
        SetProcessDPIAware SetRect SetScrollInfo SetScrollPos SetTimer SetWindowLongW SetWindowPos
        SetWindowTextW ShowWindow SystemParametersInfoW TrackMouseEvent TrackPopupMenu TranslateMessage UnregisterClassW
        UpdateWindow""",
    "gdi32.dll": """
        BitBlt CreateCompatibleBitmap CreateCompatibleDC CreateFontIndirectW CreateFontW CreatePatternBrush CreatePen
        CreateSolidBrush GetCharWidth32W SetBrushOrgEx DeleteDC DeleteObject EnumFontFamiliesExW ExtCreatePen ExtTextOutW GetDeviceCaps GetObjectW
        GetStockObject GetTextExtentExPointW GetTextExtentPoint32W GetTextFaceW GetTextMetricsW
        IntersectClipRect LineTo MoveToEx PatBlt Rectangle RestoreDC SaveDC SelectObject SetBkColor SetBkMode
        SetDCBrushColor SetTextColor TextOutW""",
    "comctl32.dll": "InitCommonControlsEx",
    "ole32.dll": "CoCreateInstance CoInitializeEx CoTaskMemFree CoUninitialize",
    "oleaut32.dll": "SysAllocString SysFreeString VariantClear VariantInit",
    "oleacc.dll": "AccessibleObjectFromWindow CreateStdAccessibleObject LresultFromObject",
    "advapi32.dll": "RegCloseKey RegGetValueW RegOpenKeyExW RegQueryValueExW",
    "shell32.dll": "CommandLineToArgvW SHGetFolderPathW ShellExecuteW",
}
WINDOWS7 = {dll: set(names.split()) for dll, names in WINDOWS7.items()}


def imports(objdump_text):
    """{dll (lower case): [imported names]} from `objdump -p`."""
    table, dll = {}, None
    for line in objdump_text.splitlines():
        if "DLL Name:" in line:
            dll = line.split(":", 1)[1].strip().lower()
            table[dll] = []
        elif dll and line.startswith("\t") and not line.strip().startswith("vma:"):
            fields = line.split()
            if len(fields) >= 3:
                table[dll].append(fields[2])
            elif not fields:
                dll = None
        elif not line.strip():
            dll = None
    return table


def windows7_failures(table):
    """What Windows 7 SP1 would refuse to load: DLLs it lacks, or functions its DLLs lack.
    msvcrt.dll is part of every Windows; the UCRT (ucrtbase, api-ms-win-crt-*) is not."""
    failures = []
    for dll, names in sorted(table.items()):
        if dll == "msvcrt.dll":
            continue
        if dll not in WINDOWS7:
            failures.append("%s is not on Windows 7" % dll)
            continue
        missing = sorted(set(names) - WINDOWS7[dll])
        if missing:
            failures.append("%s on Windows 7 has no %s" % (dll, ", ".join(missing)))
    if not table:
        failures.append("no imports read")
    return failures


RULE_CASES = [  # (what, imports, passes on Windows 7)
    ("the classic system DLLs", {"kernel32.dll": ["GetTickCount64", "Sleep"], "user32.dll": ["CreateWindowExW"],
                                 "gdi32.dll": ["CreateFontW"], "msvcrt.dll": ["_wfopen", "anything_else"]}, True),
    ("the Windows 8 precise clock", {"kernel32.dll": ["GetSystemTimePreciseAsFileTime"]}, False),
    ("the Windows 8 CreateFile2", {"kernel32.dll": ["CreateFile2"]}, False),
    ("the Windows 8 WaitOnAddress", {"kernel32.dll": ["WaitOnAddress"]}, False),
    ("the Windows 10 system dpi", {"user32.dll": ["GetDpiForSystem"]}, False),
    ("the Windows 10 window dpi", {"user32.dll": ["GetDpiForWindow"]}, False),
    ("the Windows 10 dpi awareness context", {"user32.dll": ["SetProcessDpiAwarenessContext"]}, False),
    ("the Windows 10 per-dpi metrics", {"user32.dll": ["GetSystemMetricsForDpi", "AdjustWindowRectExForDpi"]},
     False),
    ("the Windows 8.1 shcore", {"shcore.dll": ["GetDpiForMonitor"]}, False),
    ("the UCRT's API set", {"api-ms-win-crt-runtime-l1-1-0.dll": ["_initterm"]}, False),
    ("the UCRT itself", {"ucrtbase.dll": ["_initterm"]}, False),
    ("the Windows 8 core API set", {"api-ms-win-core-synch-l1-2-0.dll": ["WaitOnAddress"]}, False),
    ("a Visual C++ runtime", {"vcruntime140.dll": ["memcpy"]}, False),
    ("one Windows 10 name among Windows 7 ones",
     {"kernel32.dll": ["Sleep"], "user32.dll": ["SetFocus", "GetDpiForSystem"]}, False),
    ("nothing read at all", {}, False),
]


def check_rules():
    failed = 0
    for what, table, passes in RULE_CASES:
        if (not windows7_failures(table)) != passes:
            failed += 1
            print("FAIL: %s should %s" % (what, "pass" if passes else "fail"))
    parsed = imports("\tDLL Name: KERNEL32.dll\n\tvma:  Hint/Ord Member-Name Bound-To\n"
                     "\t51b82\t   58  GetSystemTimePreciseAsFileTime\n\n\tDLL Name: msvcrt.dll\n"
                     "\tvma:  Hint/Ord Member-Name Bound-To\n\t51b92\t   59  __initenv\n\n")
    if parsed != {"kernel32.dll": ["GetSystemTimePreciseAsFileTime"], "msvcrt.dll": ["__initenv"]}:
        failed += 1
        print("FAIL: objdump's import table read as %r" % parsed)
    print("import rules: %d passed, %d failed" % (len(RULE_CASES) + 1 - failed, failed))
    sys.exit(1 if failed else 0)


def main():
    if sys.argv[1:] == ["--rules"]:
        check_rules()
    objdump, exe, description = sys.argv[1:4]
    headers = subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    file_header = subprocess.run([objdump, "-f", exe], check=True, capture_output=True, text=True).stdout
    failures = []
    if "file format pei-i386" not in file_header:
        failures.append("not a 32-bit x86 program: %s" % file_header.strip().splitlines()[0])
    subsystem = [line.split()[1] for line in headers.splitlines() if line.startswith("Subsystem")]
    if subsystem != ["00000002"]:
        failures.append("subsystem %s, not Windows GUI (2)" % subsystem)
    failures += windows7_failures(imports(headers))
    data = open(exe, "rb").read()
    for what, text in (("version information", "VS_VERSION_INFO"), ("Russian file description", description),
                       ("Russian translation entry", "041904B0")):
        if text.encode("utf-16-le") not in data:
            failures.append("no %s (%r)" % (what, text))
    if b"dpiAwareness" not in data or b"PerMonitorV2" not in data:
        failures.append("no per-monitor dpi awareness in the manifest")
    if b'processorArchitecture="x86"' not in data:
        failures.append("the manifest is not for x86")
    for failure in failures:
        print("FAIL:", failure)
    print("%s: %d failed" % (exe, len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
