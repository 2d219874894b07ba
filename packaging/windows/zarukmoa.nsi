; The Windows installer, built by scripts/build-windows.sh with Debian's makensis:
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DICON=zarukmoa.ico -DOUTFILE=setup.exe zarukmoa.nsi
; STAGE is the folder the zip holds. The game goes into the player's own programs folder, so
; no administrator is asked; the saves live apart, in %APPDATA%\zarukmoa\Save, and stay when
; the game is uninstalled. The installed copy knows itself by uninstall.exe beside it.
; The game is a 64-bit program; so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

; The game's name in the installer's two languages.
!define PRODUCT_JA "ザルクモア戦記"
!define PRODUCT_EN "Zarukmoa Senki"
!define PUBLISHER "The Zarukmoa Senki developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zarukmoa"
; The Start-menu entry is named in the language the installer spoke.
!define SHORTCUT_JA "$SMPROGRAMS\${PRODUCT_JA}.lnk"
!define SHORTCUT_EN "$SMPROGRAMS\${PRODUCT_EN}.lnk"

Name "$(PRODUCT)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\zarukmoa"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
!macro VERSION_KEYS LANGUAGE PRODUCT DESCRIPTION
  VIAddVersionKey /LANG=${LANGUAGE} "ProductName" "${PRODUCT}"
  VIAddVersionKey /LANG=${LANGUAGE} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANGUAGE} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANGUAGE} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANGUAGE} "LegalCopyright" "© 2026 ${PUBLISHER}. GPL-3.0-or-later: free software with no warranty."
!macroend

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zarukmoa.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the user's language; the first is the one used where the system
; speaks neither.
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

LangString PRODUCT ${LANG_JAPANESE} "${PRODUCT_JA}"
LangString PRODUCT ${LANG_ENGLISH} "${PRODUCT_EN}"
!insertmacro VERSION_KEYS ${LANG_JAPANESE} "${PRODUCT_JA}" "${PRODUCT_JA} ${VERSION} セットアップ"
!insertmacro VERSION_KEYS ${LANG_ENGLISH} "${PRODUCT_EN}" "${PRODUCT_EN} ${VERSION} setup"

Section
  SetShellVarContext current
  ; An update: the game's files of the copy before go first, none is left over.
  RMDir /r "$INSTDIR\Scenario"
  SetOutPath "$INSTDIR"
  File "${STAGE}\zarukmoa.exe"
  File "${STAGE}\zarukmoa-console.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\COPYRIGHT.txt"
  File /r "${STAGE}\Scenario"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; Started from the menu, the game runs in its own folder. An update in the other language
  ; leaves one entry, in its own.
  SetOutPath "$INSTDIR"
  Delete "${SHORTCUT_JA}"
  Delete "${SHORTCUT_EN}"
  CreateShortcut "$SMPROGRAMS\$(PRODUCT).lnk" "$INSTDIR\zarukmoa.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "$(PRODUCT)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zarukmoa.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; The uninstaller may speak another language than the installer did.
  Delete "${SHORTCUT_JA}"
  Delete "${SHORTCUT_EN}"
  Delete "$INSTDIR\zarukmoa.exe"
  Delete "$INSTDIR\zarukmoa-console.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\COPYRIGHT.txt"
  RMDir /r "$INSTDIR\Scenario"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever the player put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The saves in %APPDATA%\zarukmoa\Save are the player's and stay.
SectionEnd
