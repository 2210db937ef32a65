# Private Wine prefixes for the Windows tests, sourced by the scripts beside it.
#
# One template prefix is made once per build (wineboot is slow); every test run
# gets its own prefix, hard-linked from the template with its own registry, and
# its own wineserver, which it ends with `wineserver -k` for that prefix alone.

# A 64-bit prefix with its 32-bit half (WoW64), as on most school computers: wine64
# makes it and hands each 32-bit program to the 32-bit loader beside it (wine32:i386).
quiz_wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
quiz_wine32=$(dirname "$(readlink -f "$quiz_wine")")/wine
[ -x "$quiz_wine32" ] || quiz_wine32=$(command -v wine || echo /usr/lib/wine/wine)
quiz_wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all
# No Mono or Gecko download prompts: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="

quiz_wine_settings() {  # writes the registry settings every prefix starts with
    cat <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000060

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]
"LogPixels"=dword:00000060

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Debugger"=""
"Auto"="0"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"
REG
}

quiz_programs_64bit() {  # the build beside TEMPLATE made 64-bit programs (the test build)
    [ "$(cat "$1.bits" 2>/dev/null)" = 64 ]
}

quiz_wine_runs_32bit() {  # the programs are 32-bit: can this Linux start Wine's 32-bit loader?
    # QUIZ_NO_32BIT=1 (build.sh) answers as a Linux without 32-bit support would.
    if [ "${QUIZ_NO_32BIT:-0}" != 0 ]; then
        echo "wine-prefix.sh: QUIZ_NO_32BIT is set: the 32-bit programs are not run" >&2
        return 1
    fi
    "$quiz_wine32" --version >/dev/null 2>&1 && return 0
    echo "wine-prefix.sh: $quiz_wine32 does not start here (wine32:i386 missing, or a kernel" \
         "without 32-bit support): the 32-bit programs cannot run" >&2
    return 1
}

quiz_wine_template() {  # directory: made once, guarded against parallel tests
    local template=$1
    mkdir -p "$(dirname "$template")"
    (
        flock 9
        [ -f "$template/.ready" ] && exit 0
        rm -rf "$template"
        WINEPREFIX=$template WINEARCH=win64 "$quiz_wine" wineboot -i >/dev/null 2>&1 || true
        # Debian's Wine does not look in its own font folder; without these the
        # dialog faces fall back to bitmaps with no Cyrillic.
        cp /usr/share/wine/fonts/* "$template/drive_c/windows/Fonts/"
        quiz_wine_settings >"$template/settings.reg"
        WINEPREFIX=$template "$quiz_wine" regedit /S "Z:${template//\//\\}\\settings.reg" >/dev/null 2>&1
        # The oldest Windows the programs are for: what they ask of it must be there.
        WINEPREFIX=$template "$quiz_wine" winecfg /v win7 >/dev/null 2>&1
        WINEPREFIX=$template "$quiz_wineserver" -w
        [ -f "$template/system.reg" ] || { echo "wine-prefix.sh: wineboot made no prefix" >&2; exit 1; }
        touch "$template/.ready"
    ) 9>"$template.lock"
}

quiz_wine_new_prefix() {  # template: makes and prints an empty folder for a prefix
    # Beside the template, on its file system, where the prefix can share its files as
    # hard links: a /tmp of its own (tmpfs) would refuse them.
    mktemp -d "$(dirname "$1")/.quiz-wine-prefix.XXXXXX"
}

quiz_wine_prefix() {  # template, new prefix directory
    local template=$1 prefix=$2
    quiz_wine_template "$template" || return 1
    rm -rf "$prefix"
    cp -al "$template" "$prefix"
    # The registry and anything a program writes in place must not reach the template.
    local reg
    for reg in "$prefix"/*.reg; do cp --remove-destination "$template/$(basename "$reg")" "$reg"; done
}

quiz_wine_end() {  # prefix: ends its wineserver and removes it
    local prefix=$1
    [ -d "$prefix" ] || return 0
    WINEPREFIX=$prefix "$quiz_wineserver" -k 2>/dev/null || true
    WINEPREFIX=$prefix "$quiz_wineserver" -w 2>/dev/null || true
    rm -rf "$prefix"
}

quiz_wine_setup() {  # prefix, wine arguments...: one set-up step, quiet unless it fails
    # A set-up step that fails must say so: its output is otherwise thrown away, and
    # the test would end with a bare status. The first Wine program in a fresh prefix
    # also starts its wineserver, so a failed step is tried once more before giving up.
    local prefix=$1; shift
    local log=$prefix/setup.log status=0 attempt
    for attempt in 1 2; do
        status=0
        WINEPREFIX=$prefix "$quiz_wine" "$@" >"$log" 2>&1 </dev/null || status=$?
        if [ "$status" = 0 ]; then
            [ "$attempt" = 1 ] || echo "wine-prefix.sh: 'wine $*' passed on its second try" >&2
            rm -f "$log"
            return 0
        fi
        echo "wine-prefix.sh: 'wine $*' ended with status $status:" >&2
        sed 's/^/    /' "$log" >&2
    done
    rm -f "$log"
    return "$status"
}

quiz_wine_dpi() {  # prefix, dots per inch
    quiz_wine_setup "$1" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f
    quiz_wine_setup "$1" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$2" /f
}

quiz_wine_dark() {  # prefix: a desktop with light text on dark windows
    printf '%s\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Control Panel\Colors]' '"Window"="0 0 0"' \
        '"WindowText"="255 255 255"' '"ButtonFace"="32 32 32"' '"ButtonText"="255 255 255"' >"$1/dark.reg"
    quiz_wine_setup "$1" regedit /S "Z:${1//\//\\}\\dark.reg"
}

# The colours of Windows' "High Contrast Black": white text on black, a cyan
# highlight. Wine reports high contrast off whatever the colours, so the programs
# run under it are told by a test-only build.
quiz_wine_high_contrast() {  # prefix
    printf '%s\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Control Panel\Colors]' '"Window"="0 0 0"' \
        '"WindowText"="255 255 255"' '"ButtonFace"="0 0 0"' '"ButtonText"="255 255 255"' \
        '"ButtonHilight"="255 255 255"' '"ButtonLight"="255 255 255"' '"ButtonShadow"="128 128 128"' \
        '"ButtonDkShadow"="255 255 255"' '"Hilight"="26 235 255"' '"HilightText"="0 0 0"' \
        '"GrayText"="63 242 63"' '"WindowFrame"="255 255 255"' >"$1/high-contrast.reg"
    quiz_wine_setup "$1" regedit /S "Z:${1//\//\\}\\high-contrast.reg"
}
