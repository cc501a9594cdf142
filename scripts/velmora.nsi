; The Windows installer of Velmora. scripts/windows.sh builds it:
;   makensis -DVERSION=1.0 -DFILEVERSION=1.0.22.11 -DSTAGE=<folder with the files to install>
;            -DFILELIST=<its Delete lines> -DPATHTOOL=<velmora-path.exe> -DICON=velmora.ico
;            -DOUTFILE=<setup.exe> velmora.nsi
; Silent use: setup.exe /S [/CurrentUser | /AllUsers] [/NoPath] [/D=folder]; uninstall.exe /S.
; The program is 64-bit, so is its installer (it also runs where Wine has no 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef FILEVERSION
  !error "FILEVERSION is not defined"
!endif
!ifndef PATHTOOL
  !error "PATHTOOL is not defined"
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
!define COMPANY "НПП Halvren"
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
!include LogicLib.nsh
!include FileFunc.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; The installer's own version information, as the programs carry it.
VIProductVersion "${FILEVERSION}"
VIFileVersion "${FILEVERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка ${APP} ${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${FILEVERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "© ${COMPANY}"

Var GivenDir

Function .onInit
  ; /D= on the command line wins over the folder the install mode suggests.
  StrCpy $GivenDir $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $GivenDir "" +2 0
  StrCpy $INSTDIR $GivenDir
  Call ApplyNoPath
FunctionEnd

; Files of a running program cannot be replaced or removed (Windows keeps them open):
; the user closes it first, or the installer stops. A silent run stops at once, with
; exit status 2 and nothing changed.
!macro RefuseIfRunning EXE
  ${If} ${FileExists} "$INSTDIR\${EXE}"
    ClearErrors
    ; Windows opens a running program's file for reading only.
    FileOpen $0 "$INSTDIR\${EXE}" a
    ${If} ${Errors}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Velmora запущена из папки $INSTDIR.$\r$\nЗакройте все окна Velmora и нажмите «Повтор»." \
        /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Quit
    ${EndIf}
    FileClose $0
  ${EndIf}
!macroend
!macro RefuseWhileRunning UN
Function ${UN}RefuseWhileRunning
  Push $0
  retry:
  !insertmacro RefuseIfRunning velmora.exe
  !insertmacro RefuseIfRunning velmora-calc.exe
  !insertmacro RefuseIfRunning velmora-pdf.exe
  Pop $0
FunctionEnd
!macroend
!insertmacro RefuseWhileRunning ""
!insertmacro RefuseWhileRunning "un."

; velmora-path adds or removes the folder in the PATH of this user or of every user;
; its exit status is on the stack (0 changed, 3 nothing to change).
!macro EditPath ACTION FOLDER
  InitPluginsDir
  File "/oname=$PLUGINSDIR\velmora-path.exe" "${PATHTOOL}"
  ${If} $MultiUser.InstallMode == "AllUsers"
    nsExec::ExecToLog '"$PLUGINSDIR\velmora-path.exe" ${ACTION} machine "${FOLDER}"'
  ${Else}
    nsExec::ExecToLog '"$PLUGINSDIR\velmora-path.exe" ${ACTION} user "${FOLDER}"'
  ${EndIf}
!macroend

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; A project file type: extension, class, description, icon index in velmora.exe.
!macro Associate EXT CLASS TEXT ICON
  WriteRegStr SHCTX "Software\Classes\${EXT}" "" "${CLASS}"
  WriteRegStr SHCTX "Software\Classes\${CLASS}" "" "${TEXT}"
  WriteRegStr SHCTX "Software\Classes\${CLASS}\DefaultIcon" "" "$INSTDIR\velmora.exe,${ICON}"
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
  Call RefuseWhileRunning
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0

  !insertmacro Associate ".exhprj" "Velmora.ExhaustProject" "Проект вытяжной противодымной вентиляции" 1
  !insertmacro Associate ".smkprj" "Velmora.ExhaustProject" "Проект вытяжной противодымной вентиляции" 1
  !insertmacro Associate ".incprj" "Velmora.InletProject" "Проект приточной противодымной вентиляции" 2
  !insertmacro Associate ".isrprj" "Velmora.InletProject" "Проект приточной противодымной вентиляции" 2
  ; SHCNE_ASSOCCHANGED: Explorer shows the new icons at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${REGKEY}" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "${REGKEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTKEY}" "Publisher" "${COMPANY}"
  ; Kilobytes, as Windows' list of programs shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTKEY}" "EstimatedSize" $0
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\velmora.exe,0"
  WriteRegStr SHCTX "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoRepair" 1
SectionEnd

; So that the manual's velmora-calc examples work in cmd. On by default.
Section "Команда velmora-calc в cmd (папка программы в PATH)" SecPath
  !insertmacro EditPath add "$INSTDIR"
  Pop $0
  ; Only an entry this installer added is removed again by the uninstaller.
  ${If} $0 == 0
    WriteRegStr SHCTX "${REGKEY}" "PathEntry" "$INSTDIR"
  ${ElseIf} $0 != 3
    DetailPrint "Папка программы не добавлена в PATH (код $0)."
  ${EndIf}
SectionEnd

; /NoPath: without the PATH entry (the components page's box, for silent installs).
Function ApplyNoPath
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NoPath" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecPath} 0
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.RefuseWhileRunning
  ReadRegStr $3 SHCTX "${REGKEY}" "PathEntry"
  ${If} $3 != ""
    !insertmacro EditPath remove "$3"
    Pop $0
  ${EndIf}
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
