; velmora.nsi -- the Windows installer (NSIS), made by scripts/windows-release.sh
; from the unpacked release folder.
; makensis -DVERSION=x.y.z -DRELEASE=<release folder> -DOUTFILE=<installer.exe> velmora.nsi
;
; The game writes its settings in data\save beside itself, so it is installed
; for the player who runs the installer, in a folder of theirs
; (%LOCALAPPDATA%\Programs\Velmora), with no administrator rights. The
; uninstaller removes what the installer put there and keeps data\save.

; A 64-bit installer, like the game (and Wine without 32-bit support runs it).
Target amd64-unicode
!include "MUI2.nsh"

Name "Velmora"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Velmora"
InstallDirRegKey HKCU "Software\Velmora" "InstallDir"
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"

!if /FileExists "${RELEASE}/LICENSE.txt"
!insertmacro MUI_PAGE_LICENSE "${RELEASE}/LICENSE.txt"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Velmora"
  SetOutPath "$INSTDIR"
  File /r /x configuration.txt "${RELEASE}/*.*"
  CreateDirectory "$INSTDIR\data\save"
  ; The shipped volumes for a new player; a player's own settings stay.
  SetOverwrite off
  File "/oname=data\save\configuration.txt" "${RELEASE}/data/save/configuration.txt"
  SetOverwrite on
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut starts the game in its folder, where it finds data\.
  CreateShortcut "$SMPROGRAMS\Velmora.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0
  WriteRegStr HKCU "Software\Velmora" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Velmora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Velmora developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Everything but the player's settings in data\save.
Section "Uninstall"
  Delete "$SMPROGRAMS\Velmora.lnk"
  Delete "$INSTDIR\velmora.exe"
  Delete "$INSTDIR\OpenAL32.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  RMDir /r "$INSTDIR\licenses"
  RMDir /r "$INSTDIR\data\levels"
  RMDir /r "$INSTDIR\data\textures"
  RMDir /r "$INSTDIR\data\fonts"
  RMDir /r "$INSTDIR\data\audio"
  Delete "$INSTDIR\uninstall.exe"
  ; Removed only when empty: a folder that holds settings stays.
  RMDir "$INSTDIR\data\save"
  RMDir "$INSTDIR\data"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Velmora"
SectionEnd
