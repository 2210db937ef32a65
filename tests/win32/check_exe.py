#!/usr/bin/env python3
"""A Windows program as it goes to a school computer: a GUI program (no console window)
that needs no DLL beyond those every Windows has, with its icon and Russian version
information built in.

  check_exe.py OBJDUMP PROGRAM.exe DESCRIPTION
"""
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "comctl32.dll", "ole32.dll",
               "oleaut32.dll", "advapi32.dll", "shell32.dll", "oleacc.dll"}


def main():
    objdump, exe, description = sys.argv[1:4]
    headers = subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    failures = []
    subsystem = [line.split()[1] for line in headers.splitlines() if line.startswith("Subsystem")]
    if subsystem != ["00000002"]:
        failures.append("subsystem %s, not Windows GUI (2)" % subsystem)
    dlls = {line.split(":", 1)[1].strip().lower() for line in headers.splitlines() if "DLL Name:" in line}
    if not dlls or dlls - SYSTEM_DLLS:
        failures.append("needs DLLs beyond the system's: %s" % sorted(dlls - SYSTEM_DLLS))
    data = open(exe, "rb").read()
    for what, text in (("version information", "VS_VERSION_INFO"), ("Russian file description", description),
                       ("Russian translation entry", "041904B0")):
        if text.encode("utf-16-le") not in data:
            failures.append("no %s (%r)" % (what, text))
    if b"dpiAwareness" not in data or b"PerMonitorV2" not in data:
        failures.append("no per-monitor dpi awareness in the manifest")
    for failure in failures:
        print("FAIL:", failure)
    print("%s: %d passed, %d failed" % (exe, 5 - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
