; The Windows installer of Velmora. scripts/windows.sh builds it:
;   makensis -DVERSION=1.0 -DSTAGE=<folder with the files to install> -DFILELIST=<its Delete lines>
;            -DICON=velmora.ico -DOUTFILE=<setup.exe> velmora.nsi
; Silent use: setup.exe /S [/CurrentUser | /AllUsers] [/D=folder]; uninstall.exe /S.
; The program is 64-bit, so is its installer (it also runs where Wine has no 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef STAGE
  !error "STAGE is not defined"
!endif
!ifndef FILELIST
  !error "FILELIST is not defined"
!endif
!ifndef ICON
  !error "ICON is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "velmora-setup-${VERSION}.exe"
!endif

!define APP "Velmora"
!define REGKEY "Software\Velmora"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"

; Per user (no administrator rights needed) or for every user of the computer.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${REGKEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${REGKEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Var GivenDir

Function .onInit
  ; /D= on the command line wins over the folder the install mode suggests.
  StrCpy $GivenDir $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $GivenDir "" +2 0
  StrCpy $INSTDIR $GivenDir
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; A project file type: extension, class, description, icon index.
!macro Associate EXT CLASS TEXT
  WriteRegStr SHCTX "Software\Classes\${EXT}" "" "${CLASS}"
  WriteRegStr SHCTX "Software\Classes\${CLASS}" "" "${TEXT}"
  WriteRegStr SHCTX "Software\Classes\${CLASS}\DefaultIcon" "" "$INSTDIR\velmora.exe,0"
  WriteRegStr SHCTX "Software\Classes\${CLASS}\shell\open\command" "" '"$INSTDIR\velmora.exe" "%1"'
!macroend

; Removes an extension only while it still opens with our class.
!macro Unassociate EXT CLASS
  ReadRegStr $0 SHCTX "Software\Classes\${EXT}" ""
  StrCmp $0 "${CLASS}" 0 +2
  DeleteRegKey SHCTX "Software\Classes\${EXT}"
!macroend

Section "Velmora" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0

  !insertmacro Associate ".exhprj" "Velmora.ExhaustProject" "Проект вытяжной противодымной вентиляции"
  !insertmacro Associate ".smkprj" "Velmora.ExhaustProject" "Проект вытяжной противодымной вентиляции"
  !insertmacro Associate ".incprj" "Velmora.InletProject" "Проект приточной противодымной вентиляции"
  !insertmacro Associate ".isrprj" "Velmora.InletProject" "Проект приточной противодымной вентиляции"
  ; SHCNE_ASSOCCHANGED: Explorer shows the new icons at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${REGKEY}" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "${REGKEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\velmora.exe,0"
  WriteRegStr SHCTX "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}.lnk"
  !insertmacro Unassociate ".exhprj" "Velmora.ExhaustProject"
  !insertmacro Unassociate ".smkprj" "Velmora.ExhaustProject"
  !insertmacro Unassociate ".incprj" "Velmora.InletProject"
  !insertmacro Unassociate ".isrprj" "Velmora.InletProject"
  DeleteRegKey SHCTX "Software\Classes\Velmora.ExhaustProject"
  DeleteRegKey SHCTX "Software\Classes\Velmora.InletProject"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${UNINSTKEY}"
  DeleteRegKey SHCTX "${REGKEY}"
  ; Only what the installer put there: a folder the user chose may hold their own files.
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
