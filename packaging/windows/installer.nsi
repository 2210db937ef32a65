; The classroom installer of Test1 and Test2. Built by the Windows build:
;   makensis -DVERSION=1.0 -DBIN=<folder of the .exe files> -DICON=<.ico> -DOUTFILE=<setup.exe> installer.nsi
; Silent install for a whole class by script: setup.exe /S  (folder: /D=C:\path as the last argument)
; Silent removal: "C:\Program Files (x86)\HydrolysisTests\Uninstall.exe" /S  (on 32-bit Windows: Program Files)
Unicode true
; 32-bit, as the programs: one installer for 32- and 64-bit Windows 7 to 11.
Target x86-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "Самопроверка по гидролизу"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\HydrolysisTests"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\HydrolysisTests"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программ Тест 1 и Тест 2"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "Самопроверка по химии"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "Install"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${BIN}/Test1.exe"
    File "${BIN}/Test2.exe"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateDirectory "${MENU_FOLDER}"
    CreateShortcut "${MENU_FOLDER}\Тест 1 (гидролиз органических веществ).lnk" "$INSTDIR\Test1.exe"
    CreateShortcut "${MENU_FOLDER}\Тест 2 (гидролиз солей).lnk" "$INSTDIR\Test2.exe"
    CreateShortcut "${MENU_FOLDER}\Удалить.lnk" "$INSTDIR\Uninstall.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} (Тест 1, Тест 2)"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Самопроверка по химии"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Test1.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "${MENU_FOLDER}\Тест 1 (гидролиз органических веществ).lnk"
    Delete "${MENU_FOLDER}\Тест 2 (гидролиз солей).lnk"
    Delete "${MENU_FOLDER}\Удалить.lnk"
    RMDir "${MENU_FOLDER}"
    Delete "$INSTDIR\Test1.exe"
    Delete "$INSTDIR\Test2.exe"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
