#!/usr/bin/env bash
# Builds Velmora for 64-bit Windows on Debian 12 and tests it under Wine.
#
#   bash scripts/windows.sh             Qt for MinGW (once, into the cache), both programs,
#                                       the tests, the installer; everything tested under Wine
#   bash scripts/windows.sh --cli-only  velmora-calc.exe and the core tests only (no Qt)
#   bash scripts/windows.sh --qt-only   only the Qt build into the cache
#
# Environment: VELMORA_QT_MINGW (Qt prefix, default ~/.cache/velmora/qt-6.4.2-mingw64),
# VELMORA_WIN_BUILD (build folder, default build-windows), JOBS (parallel jobs, default 2).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
MODE=full
for a in "$@"; do
  case "$a" in
    --cli-only) MODE=cli ;;
    --qt-only) MODE=qt ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) echo "unknown option: $a" >&2; exit 2 ;;
  esac
done

QT_VERSION=6.4.2
CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/velmora"
QT_PREFIX="${VELMORA_QT_MINGW:-$CACHE/qt-$QT_VERSION-mingw64}"
BUILD="${VELMORA_WIN_BUILD:-$ROOT/build-windows}"
JOBS="${JOBS:-2}"
TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"
MINGW=x86_64-w64-mingw32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEPREFIX="${WINEPREFIX:-$CACHE/wine}"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

log() { printf '\n== %s\n' "$*"; }

# --- packages ---------------------------------------------------------------------------------

install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  $SUDO apt-get -o DPkg::Lock::Timeout=900 update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
}

cli_packages() {
  install_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64
}

gui_packages() {
  # Host Qt supplies moc/rcc/uic/lrelease for the cross build, and its SVG module the
  # converter that draws pictures from their SVG at build time; dpkg-dev fetches Debian's sources.
  install_packages qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools qt6-translations-l10n dpkg-dev nsis \
    xvfb xauth xdotool imagemagick fonts-dejavu-core fonts-liberation2
}

# Debian's apt sources list binaries only by default; the Qt sources need deb-src.
enable_deb_src() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then return 0; fi
  local f=/etc/apt/sources.list.d/debian.sources
  if [ -f "$f" ] && grep -q '^Types: deb$' "$f"; then
    $SUDO sed -i 's/^Types: deb$/Types: deb deb-src/' "$f"
  elif [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/velmora-src.list >/dev/null
  else
    echo "no Debian apt source found to add deb-src to" >&2; return 1
  fi
  $SUDO apt-get -o DPkg::Lock::Timeout=900 update
}

# Fetches Debian's source package $1 (version must start with $2) into $CACHE/src; prints its dir.
fetch_source() {
  local pkg="$1" ver="$2" dir
  mkdir -p "$CACHE/src"
  dir=$(find "$CACHE/src" -maxdepth 1 -type d -name "$pkg-$ver*" | head -n1)
  if [ -z "$dir" ]; then
    enable_deb_src >&2
    (cd "$CACHE/src" && apt-get source "$pkg" >&2)
    dir=$(find "$CACHE/src" -maxdepth 1 -type d -name "$pkg-$ver*" | head -n1)
  fi
  [ -n "$dir" ] || { echo "source of $pkg $ver not found" >&2; return 1; }
  echo "$dir"
}

# --- Qt for MinGW -----------------------------------------------------------------------------

# Qt 6.4 builds its DirectWrite font engine into QtGui only together with Direct2D, but the
# print engine and the Windows platform plugin use it whenever DirectWrite is on: without
# Direct2D they fail to link. They fall back to the GDI engine, as QtGui does.
patch_qt_source() {
  local src="$1"
  sed -i 's/^#if QT_CONFIG(directwrite)$/#if QT_CONFIG(directwrite) \&\& QT_CONFIG(direct2d)/' \
    "$src/src/printsupport/platform/windows/qprintengine_win.cpp"
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$src/src/plugins/platforms/windows/qwindowsintegration.cpp"
}

build_qt() {
  if [ -f "$QT_PREFIX/.velmora-complete" ]; then
    log "Qt $QT_VERSION for MinGW: $QT_PREFIX (cached)"
    return 0
  fi
  gui_packages
  cli_packages
  local src qtbuild
  src=$(fetch_source qt6-base "$QT_VERSION")
  patch_qt_source "$src"
  qtbuild="$CACHE/qtbase-build"
  log "building Qt $QT_VERSION qtbase for MinGW into $QT_PREFIX (about an hour of CPU time)"
  if [ ! -f "$qtbuild/build.ninja" ]; then
    rm -rf "$qtbuild"
    mkdir -p "$qtbuild"
    # No OpenGL, D-Bus, SQL, testlib or concurrent: the program needs none of them. Debian's
    # source lacks the Wintab headers, hence no tablet events.
    (cd "$qtbuild" && "$src/configure" -prefix "$QT_PREFIX" -release -shared \
      -xplatform win32-g++ -qt-host-path /usr \
      -nomake tests -nomake examples \
      -no-opengl -no-dbus -no-feature-sql -no-feature-testlib -no-feature-concurrent \
      -no-feature-tabletevent -no-feature-direct2d \
      -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion -qt-freetype \
      -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  fi
  nice -n 10 cmake --build "$qtbuild" --parallel "$JOBS"
  cmake --install "$qtbuild"
  build_qt_translations
  touch "$QT_PREFIX/.velmora-complete"
}

# Qt's own Russian texts (standard buttons, file dialogs). A .qm file is the same on every
# system, so it comes compiled from Debian's translations of the same Qt release (their source
# package cannot be fetched here).
build_qt_translations() {
  local pkg=qt6-translations-l10n ver
  install_packages "$pkg"
  ver=$(dpkg-query -W -f='${Version}' "$pkg")
  case "$ver" in
    "$QT_VERSION"-*) ;;
    *) echo "$pkg is $ver, not Qt $QT_VERSION" >&2; return 1 ;;
  esac
  mkdir -p "$QT_PREFIX/translations"
  cp /usr/share/qt6/translations/qtbase_ru.qm "$QT_PREFIX/translations/"
}

# --- Wine --------------------------------------------------------------------------------------

# The first start of Wine creates its prefix (about half a minute); done once, quietly, so
# that no test sees Wine's own messages. Mono and Gecko are not needed.
wine_prefix() {
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    log "creating the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    env -u DISPLAY wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  [ -f "$WINEPREFIX/system.reg" ] || { echo "Wine prefix not created" >&2; return 1; }
  # One Wine server (and its services) for all the runs: a program then starts several
  # times faster than when each start brings its own server up.
  wineserver -p
  trap 'wineserver -k 2>/dev/null || true' EXIT
  # Its services start with the first program and keep that program's standard streams:
  # started here, they hold /dev/null and not the pipe ctest reads a test's output from.
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  # Wine has no Arial, Times New Roman or Courier New, which every Windows has: their metric
  # twins stand in for them, so that the program looks as it does on Windows.
  local font twin
  for font in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" "Courier New=Liberation Mono"; do
    twin=${font#*=}
    font=${font%%=*}
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /t REG_SZ /d "$twin" /f \
      </dev/null >/dev/null 2>&1
  done
}

# --- Velmora --------------------------------------------------------------------------------

configure_velmora() {
  local gui="$1" toolchain="$TOOLCHAIN" extra=()
  if [ "$gui" = ON ]; then
    # Qt's own toolchain file loads ours and lets CMake find Qt's packages under its prefix
    # (ours finds packages in the MinGW root only).
    toolchain="$QT_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake"
    extra=(-DQT_CHAINLOAD_TOOLCHAIN_FILE="$TOOLCHAIN" -DQT_HOST_PATH=/usr
           -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  fi
  # A build folder keeps the toolchain of its first configure: another one needs a new cache.
  if [ -f "$BUILD/CMakeCache.txt" ] \
     && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$BUILD/CMakeCache.txt"; then
    rm -rf "$BUILD/CMakeCache.txt" "$BUILD/CMakeFiles"
  fi
  if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVELMORA_GUI="$gui" -DVELMORA_BENCH=OFF \
    "${extra[@]}" >/dev/null
}

build_velmora() {
  log "building into $BUILD"
  nice -n 5 cmake --build "$BUILD" --parallel "$JOBS"
}

run_ctest() {
  log "tests under Wine"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure --parallel "$JOBS" --timeout 900
}

# Qt's offscreen platform on Windows draws with FreeType from one font folder (it does not ask
# Windows): the widget tests get the fonts the Linux tests use, the metric twins of Arial, Times New
# Roman and Courier New among them.
offscreen_fonts() {
  local dir="$BUILD/fonts" f
  rm -rf "$dir"
  mkdir -p "$dir"
  for f in /usr/share/fonts/truetype/liberation2/Liberation{Sans,Serif,Mono}-*.ttf \
           /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf; do
    [ -e "$f" ] && ln -s "$f" "$dir/"
  done
  # Wine keeps the host's QT_* variables from Windows programs: the folder is set in the
  # prefix's user environment instead, which every program of the prefix starts with.
  wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d "$(winepath -w "$dir")" /f >/dev/null
}

# The Windows program's results are the Linux program's, byte for byte: the JSON of every
# sample and its report, written into a folder with a Cyrillic name.
compare_with_linux() {
  local host="${VELMORA_LINUX_CALC:-$ROOT/build/velmora-calc}" tmp f name rc=0
  if [ ! -x "$host" ]; then
    echo "no Linux build at $host: comparison skipped (bash scripts/build.sh makes it)"
    return 0
  fi
  log "samples: Windows build against $host"
  tmp=$(mktemp -d)
  mkdir -p "$tmp/Отчёты проекта"
  for f in "$ROOT"/tests/samples/*prj; do
    name=$(basename "$f")
    "$host" --json --decimal-separator . -o "$tmp/linux-$name.doc" "$f" >"$tmp/linux.json" || true
    wine "$BUILD/velmora-calc.exe" --json --decimal-separator . \
      -o "$tmp/Отчёты проекта/$name.doc" "$f" >"$tmp/windows.json" || true
    if ! cmp -s "$tmp/linux.json" "$tmp/windows.json"; then
      echo "DIFFERENT JSON for $name:"; cat "$tmp/linux.json" "$tmp/windows.json"; rc=1
    elif ! cmp -s "$tmp/linux-$name.doc" "$tmp/Отчёты проекта/$name.doc"; then
      echo "DIFFERENT report for $name"; rc=1
    else
      echo "same: $name"
    fi
  done
  rm -rf "$tmp"
  return $rc
}

# velmora-calc.exe in a Russian console: cmd with code page 866, as on a Russian Windows.
# `script` gives Wine a terminal, so the program's output is a console (not a pipe), and
# Wine draws that console on the terminal in UTF-8. The help, an error message and a
# JSON line must read there as the same program writes them into a pipe, and a file
# the output is redirected to in that console keeps the UTF-8 bytes.
console_check() {
  local tmp calc sample want
  log "velmora-calc.exe in a console with code page 866"
  tmp=$(mktemp -d)
  calc=$(winepath -w "$BUILD/velmora-calc.exe")
  # Wine's cmd reads a batch file in its own code page, not the console's: the file names
  # in it are kept Latin.
  cp "$ROOT/tests/samples/Лифтовая_шахта.incprj" "$tmp/lift.incprj"
  sample=$(winepath -w "$tmp/lift.incprj")
  # (Wine's cmd takes no second quoted name on a line: the temporary folder has no blank.)
  printf '@chcp 866 >nul\r\n@"%s" --help\r\n@"%s" --decimal-separator . --no-such-option\r\n@"%s" --json --decimal-separator . %s\r\n@"%s" --help >%s\r\n' \
    "$calc" "$calc" "$calc" "$sample" "$calc" "$(winepath -w "$tmp")\\help.txt" >"$tmp/run.bat"
  {
    wine "$BUILD/velmora-calc.exe" --help
    wine "$BUILD/velmora-calc.exe" --decimal-separator . --no-such-option 2>&1
    wine "$BUILD/velmora-calc.exe" --json --decimal-separator . "$tmp/lift.incprj" 2>&1
  } | tr -d '\r' >"$tmp/want" || true
  # (Standard error is in text mode, with CR LF line ends in a pipe.)
  # A wide terminal: no line is wrapped. Wine moves the cursor over a trailing blank
  # instead of writing it, and hides the cursor while it draws.
  script -qec "stty cols 8000 rows 200; wine cmd /c '$(winepath -w "$tmp/run.bat")'" /dev/null </dev/null \
    | perl -pe 's/\e\[(\d*)C/" " x ($1||1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' >"$tmp/console" || true
  want=$(head -n1 "$tmp/want")
  if [[ "$want" != Использование:* ]] || ! cmp -s "$tmp/want" "$tmp/console"; then
    echo "the console does not show velmora-calc's text:" >&2
    diff "$tmp/want" "$tmp/console" | head -n 20 >&2 || true
    rm -rf "$tmp"; return 1
  fi
  if ! wine "$BUILD/velmora-calc.exe" --help | cmp -s - "$tmp/help.txt"; then
    echo "output redirected to a file in the console is not the program's bytes" >&2
    rm -rf "$tmp"; return 1
  fi
  rm -rf "$tmp"
  echo "help, an error message and JSON read as Russian text in a code page 866 console; a file gets UTF-8"
}

# The manifest makes UTF-8 the program's narrow code page; the decimal separator still
# comes from the user's regional settings (the C runtime's locale): "," under a Russian
# locale, "." under an English one. The project's name is Latin: Wine turns the Linux
# arguments into Windows text with the Linux locale, and ru_RU need not be installed.
regional_check() {
  local tmp ru en
  tmp=$(mktemp -d)
  cp "$ROOT/tests/samples/Лифтовая_шахта.incprj" "$tmp/lift.incprj"
  ru=$(cd "$tmp" && LC_ALL=ru_RU.UTF-8 wine "$BUILD/velmora-calc.exe" --csv - lift.incprj | tr -d '\r') || true
  en=$(cd "$tmp" && LC_ALL=C.UTF-8 wine "$BUILD/velmora-calc.exe" --csv - lift.incprj | tr -d '\r') || true
  rm -rf "$tmp"
  [[ "$ru" == *$'\n'"lift.incprj;inlet;LIFT;true;"[0-9]*,[0-9]* ]] && [[ "$en" == *$'\n'"lift.incprj,inlet,LIFT,true,"[0-9]*.[0-9]* ]] \
    || { echo "the decimal separator does not follow the locale: $ru / $en" >&2; return 1; }
  echo "decimal separator from the locale with the UTF-8 code page: \",\" Russian, \".\" English"
}

# --- the program with Qt -------------------------------------------------------------------------

# Windows finds DLLs beside the program or on PATH: the tests and the smoke run take Qt's and
# the MinGW runtime's from where they were built.
wine_path() {
  local dirs=("$QT_PREFIX/bin" "$(dirname "$("$MINGW-g++-posix" -print-file-name=libstdc++-6.dll)")"
              "/usr/$MINGW/lib") d out=""
  for d in "${dirs[@]}"; do out="$out${out:+;}$(winepath -w "$d" 2>/dev/null)"; done
  export WINEPATH="$out"
}

# Everything the installer puts into the program's folder: the programs, the Qt DLLs and
# plugins they load, the MinGW runtime DLLs, Qt's Russian texts.
stage_files() {
  local stage="$BUILD/stage" dll
  log "collecting the installed files in $stage"
  rm -rf "$stage"
  mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/plugins/imageformats" "$stage/translations"
  cp "$BUILD/velmora.exe" "$BUILD/velmora-calc.exe" "$BUILD/velmora-pdf.exe" "$stage/"
  for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network Qt6PrintSupport; do
    cp "$QT_PREFIX/bin/$dll.dll" "$stage/"
  done
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
    cp "$("$MINGW-g++-posix" -print-file-name=$dll)" "$stage/"
  done
  cp "/usr/$MINGW/lib/libwinpthread-1.dll" "$stage/"
  cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
  cp "$QT_PREFIX/plugins/platforms/qoffscreen.dll" "$stage/plugins/platforms/" 2>/dev/null || true
  cp "$QT_PREFIX/plugins/styles/"*.dll "$stage/plugins/styles/" 2>/dev/null || true
  cp "$QT_PREFIX/plugins/imageformats/qico.dll" "$stage/plugins/imageformats/" 2>/dev/null || true
  cp "$QT_PREFIX/translations/qtbase_ru.qm" "$stage/translations/"
  # Qt looks for its plugins and translations beside the program, not where it was built.
  printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' >"$stage/qt.conf"
  # Every DLL a program or plugin imports is either in the folder or part of Windows (the
  # api-ms-win-* names are API sets, which Windows resolves without a file of that name).
  local missing
  missing=$(cd "$stage" && find . -name '*.exe' -o -name '*.dll' | while read -r f; do
      "$MINGW-objdump" -p "$f" | sed -n 's/^\s*DLL Name: //p'
    done | sort -u | grep -v -i '^api-ms-win-' | while read -r d; do
      [ -e "$stage/$d" ] || [ -e "$WINEPREFIX/drive_c/windows/system32/$(echo "$d" | tr 'A-Z' 'a-z')" ] \
        || echo "$d"
    done)
  [ -z "$missing" ] || { echo "DLLs missing from the installer: $missing" >&2; return 1; }
  # Installed without debugging symbols: most of the size of Qt's DLLs and the runtime's.
  local before after
  before=$(du -sk "$stage" | cut -f1)
  find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$MINGW-strip" --strip-unneeded {} +
  after=$(du -sk "$stage" | cut -f1)
  local sections
  sections=$(find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$MINGW-objdump" -h {} +)
  [[ "$sections" != *' .debug_'* ]] || { echo "debugging symbols left in the installed files" >&2; return 1; }
  echo "stripped: $((before / 1024)) MB -> $((after / 1024)) MB"
}

# The one version, in core/platform/Version.h: "1.0", and with the build mark "1.0.22.11".
version() {
  local h="$ROOT/core/platform/Version.h"
  printf '%s.%s' "$(sed -n 's/.*kVersionMajor = \([0-9]*\);.*/\1/p' "$h")" \
    "$(sed -n 's/.*kVersionMinor = \([0-9]*\);.*/\1/p' "$h")"
}
file_version() {
  printf '%s.%s' "$(version)" "$(sed -n 's/.*kVersionBuild = "\([0-9]*\.[0-9]*\)";.*/\1/p' "$ROOT/core/platform/Version.h")"
}

# Windows shows a program's version information (Explorer's Details tab, the task list)
# from its VERSIONINFO resource: present in each given file, with the version of
# Version.h and the maker. The programs also carry their manifest.
version_check() {
  local f text tmp
  tmp=$(mktemp -d)
  for f in "$@"; do
    # Resource type 16 (VERSIONINFO), in the first level of the resource tree.
    "$MINGW-objdump" -p "$f" >"$tmp/headers"
    grep -q '^[0-9a-f]*   Entry: ID: 0x000010,' "$tmp/headers" \
      || { echo "$f: no version resource" >&2; rm -rf "$tmp"; return 1; }
    for text in "FileVersion" "$(file_version)" "НПП Halvren"; do
      printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE >"$tmp/needle"
      perl -0777 -e 'open(N, "<", $ARGV[0]) or die; $n = <N>; open(F, "<", $ARGV[1]) or die; binmode F; $f = <F>;
                     exit(index($f, $n) < 0)' "$tmp/needle" "$f" \
        || { echo "$f: the version information lacks \"$text\"" >&2; rm -rf "$tmp"; return 1; }
    done
    case "$f" in
      *setup*) ;;
      *) grep -aq 'activeCodePage' "$f" || { echo "$f: no manifest" >&2; rm -rf "$tmp"; return 1; } ;;
    esac
    echo "version $(file_version): $(basename "$f")"
  done
  rm -rf "$tmp"
}

build_installer() {
  local stage="$BUILD/stage" list="$BUILD/uninstall-files.nsh" out
  out="$BUILD/velmora-setup-$(version).exe"
  log "installer $out"
  # The uninstaller removes exactly the files it installed, deepest folders last.
  (cd "$stage" && {
     find . -type f | sed 's|^\./||; s|/|\\|g' | sort | sed 's|^|  Delete "$INSTDIR\\|; s|$|"|'
     find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | sed 's|^|  RMDir "$INSTDIR\\|; s|$|"|'
   }) >"$list"
  makensis -V2 -DVERSION="$(version)" -DFILEVERSION="$(file_version)" -DSTAGE="$stage" -DFILELIST="$list" \
    -DPATHTOOL="$BUILD/packaging/windows/velmora-path.exe" \
    -DICON="$ROOT/resources/velmora.ico" -DOUTFILE="$out" "$ROOT/scripts/velmora.nsi"
  version_check "$out"
}

# Silent installs into a folder with a Cyrillic name, the programs working from there with
# nothing but what was installed, the file types registered; then silent uninstalls removing
# it all. First for the current user; then for all users, because Wine's Explorer side reads
# file types from the machine's classes only (Windows merges in the user's), and that install
# is the one the program is started from on a display.
test_installer() {
  local setup dir unix
  setup="$BUILD/velmora-setup-$(version).exe"
  dir='C:\Программы\Velmora'
  unix="$WINEPREFIX/drive_c/Программы/Velmora"
  log "installer under Wine: silent install and uninstall"
  # What a run cut off before its uninstall left behind would fail the checks.
  rm -rf "$WINEPREFIX/drive_c/Программы"
  find "$WINEPREFIX/drive_c" -name 'Velmora.lnk' -delete
  local hive key
  for hive in HKCU HKLM; do
    for key in .exhprj .smkprj .incprj .isrprj Velmora.ExhaustProject Velmora.InletProject; do
      wine reg delete "$hive\\Software\\Classes\\$key" /f >/dev/null 2>&1 || true
    done
  done

  # The user's PATH before: longer than the installer's own strings (1024 characters),
  # with a variable that must stay unexpanded. It must come back exactly so.
  local userpath="%USERPROFILE%\bin" i
  for i in $(seq 1 60); do userpath="$userpath;C:\Tools\toolset-$i\bin"; done
  wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$userpath" /f >/dev/null

  wine "$setup" /S /CurrentUser "/D=$dir"
  installed_check "$unix" 'HKCU\Software\Classes' "$WINEPREFIX/drive_c/users"
  path_check 'HKCU\Environment' "$userpath" added
  running_check "$setup" "$unix" CurrentUser "$dir"
  pdf_fonts_check "$unix"
  uninstall_check "$unix" CurrentUser 'HKCU\Software\Classes'
  path_check 'HKCU\Environment' "$userpath" removed
  echo "installer, current user: files, file types, icons, uninstall entry, PATH, Start menu, uninstall all work"
  # Wine builds a program's environment from at most 1024 characters of a registry value,
  # so cmd is tried with a short user PATH (Windows takes 32 767).
  wine reg delete 'HKCU\Environment' /v Path /f >/dev/null 2>&1 || true

  wine "$setup" /S /AllUsers "/D=$dir"
  installed_check "$unix" 'HKLM\Software\Classes' "$WINEPREFIX/drive_c/ProgramData"
  path_check 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' "" added
  cmd_check yes
  smoke_gui "$unix"
  uninstall_check "$unix" AllUsers 'HKLM\Software\Classes'
  path_check 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' "" removed
  cmd_check no
  echo "installer, all users: files, file types, icons, uninstall entry, PATH, Start menu, uninstall all work"

  # The default install (no option but /S, the default folder): velmora-calc runs from cmd.
  local mode
  wine "$setup" /S
  mode=CurrentUser
  wine reg query 'HKLM\Software\Velmora' /v InstallMode >/dev/null 2>&1 && mode=AllUsers
  cmd_check yes
  if [ "$mode" = AllUsers ]; then
    uninstall_check "$WINEPREFIX/drive_c/Program Files/Velmora" AllUsers 'HKLM\Software\Classes'
  else
    uninstall_check "$WINEPREFIX/drive_c/users/$USER/AppData/Local/Programs/Velmora" CurrentUser 'HKCU\Software\Classes'
  fi
  cmd_check no
  echo "default install ($mode): velmora-calc runs from cmd, and no longer after the uninstall"

  # Without the PATH entry (the box unticked): nothing is added, nothing removed.
  wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$userpath" /f >/dev/null
  wine "$setup" /S /CurrentUser /NoPath "/D=$dir"
  path_check 'HKCU\Environment' "$userpath" removed
  cmd_check no
  uninstall_check "$unix" CurrentUser 'HKCU\Software\Classes'
  path_check 'HKCU\Environment' "$userpath" removed
  wine reg delete 'HKCU\Environment' /v Path /f >/dev/null 2>&1 || true
  echo "installer with /NoPath: PATH untouched"
}

# $1 yes or no: whether a new cmd runs velmora-calc by its name alone. Started from Linux
# without WINEPATH, which the tests set and which Wine would put before PATH (empty, it
# makes Wine's cmd stop searching PATH at once).
cmd_check() {
  local out
  out=$(cd / && env -u WINEPATH wine cmd /c velmora-calc --help 2>&1) || true
  if [ "$1" = yes ]; then
    [[ "$out" == Использование:* ]] || { echo "velmora-calc does not run from cmd: $out" >&2; return 1; }
  else
    [[ "$out" != Использование:* ]] || { echo "velmora-calc still runs from cmd" >&2; return 1; }
  fi
}

# $1 the environment's key, $2 its Path before the install ("" for the machine's, taken
# as it is), $3 added or removed: the program's folder is then the last entry of Path
# or none of it, and the rest is what it was, to the character.
path_check() {
  local key="$1" before="$2" state="$3" now
  now=$(wine reg query "$key" /v Path 2>/dev/null | tr -d '\r' | sed -n 's/^ *Path *REG_[A-Z_]*SZ *//p')
  if [ "$state" = added ]; then
    [[ "$now" == *';C:\'*'\Velmora' ]] || { echo "PATH ($key) lacks the program's folder: $now" >&2; return 1; }
    [ -z "$before" ] || [ "${now%;*}" = "$before" ] || { echo "PATH ($key) changed: $now" >&2; return 1; }
  else
    [[ "$now" != *'\Velmora'* ]] || { echo "PATH ($key) keeps the program's folder: $now" >&2; return 1; }
    [ -z "$before" ] || [ "$now" = "$before" ] || { echo "PATH ($key) not restored: $now" >&2; return 1; }
  fi
}

# An installer or uninstaller run while the program runs from the folder changes nothing:
# it asks to close the program, and a silent one stops with exit status 2. velmora-pdf,
# which waits for reports on its input, stands in for a running program.
running_check() {
  local setup="$1" unix="$2" mode="$3" dir="$4" tmp helper input rc=0 stamp
  stamp=$(stat -c %Y "$unix/velmora.exe")
  tmp=$(mktemp -d)
  mkfifo "$tmp/input"
  WINEPATH= wine "$unix/velmora-pdf.exe" <"$tmp/input" >/dev/null 2>&1 &
  helper=$!
  exec {input}>"$tmp/input"
  sleep 3
  wine "$setup" /S "/$mode" "/D=$dir" || rc=$?
  if [ "$rc" -eq 2 ]; then
    wine "$unix/uninstall.exe" /S "/$mode"
    sleep 5
  fi
  # The helper ends when its input does.
  exec {input}>&-
  wait "$helper" 2>/dev/null || true
  rm -rf "$tmp"
  [ "$rc" -eq 2 ] || { echo "installer over a running program: exit $rc, not 2" >&2; return 1; }
  [ -f "$unix/velmora-pdf.exe" ] && [ -f "$unix/velmora.exe" ] \
    || { echo "the uninstaller removed a running program's files" >&2; return 1; }
  [ "$(stat -c %Y "$unix/velmora.exe")" = "$stamp" ] || { echo "files replaced while running" >&2; return 1; }
  echo "installer and uninstaller refuse while the program runs"
}

# $1 the install folder, $2 the registry's classes for the mode, $3 where its Start menu is.
# Outputs are checked from variables: with pipefail, "| grep -q" can fail a run whose writer
# is cut off by the early exit of grep.
installed_check() {
  local unix="$1" classes="$2" ext out
  [ -f "$unix/velmora.exe" ] && [ -f "$unix/uninstall.exe" ] && [ -f "$unix/qt.conf" ] \
    && [ -f "$unix/plugins/platforms/qwindows.dll" ] && [ -f "$unix/translations/qtbase_ru.qm" ] \
    || { echo "install: files missing" >&2; ls -R "$unix" >&2; return 1; }
  out=$(WINEPATH= wine "$unix/velmora-calc.exe" --json --decimal-separator . \
    "$ROOT/tests/samples/Лифтовая_шахта.incprj") || true
  [[ "$out" == *'"completed":true'* ]] || { echo "installed velmora-calc.exe does not run" >&2; return 1; }
  # Wine's registry can show the installer's last keys a moment after the installer ends.
  local i
  for ext in .exhprj .smkprj .incprj .isrprj; do
    for i in $(seq 1 10); do
      out=$(wine reg query "$classes\\$ext" /ve 2>/dev/null) || true
      [[ "$out" == *Velmora.* ]] && break
      sleep 1
    done
    [[ "$out" == *Velmora.* ]] || { echo "install: $ext not associated in $classes" >&2; return 1; }
  done
  out=$(wine reg query "$classes\\Velmora.ExhaustProject\\shell\\open\\command" /ve 2>/dev/null) || true
  [[ "$out" == *'velmora.exe" "%1"'* ]] || { echo "install: open command missing" >&2; return 1; }
  # Each kind of project file shows its own icon, the second and third in velmora.exe.
  local class index
  for class in ExhaustProject=1 InletProject=2; do
    index=${class#*=}
    out=$(wine reg query "$classes\\Velmora.${class%=*}\\DefaultIcon" /ve 2>/dev/null) || true
    [[ "$out" == *"velmora.exe,$index"* ]] || { echo "install: icon of ${class%=*}: $out" >&2; return 1; }
  done
  [ "$("$MINGW-objdump" -p "$unix/velmora.exe" | grep -c 'Entry: name: .*: IDI_ICON[123],')" -ge 3 ] \
    || { echo "velmora.exe lacks the project files' icons" >&2; return 1; }
  # Windows' list of programs: maker, version and size.
  out=$(wine reg query "${classes%%\\*}\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora" 2>/dev/null \
        | tr -d '\r') || true
  [[ "$out" == *"DisplayVersion    REG_SZ    $(version)"* ]] && [[ "$out" == *'Publisher    REG_SZ    '?* ]] \
    && [[ "$out" =~ EstimatedSize\ +REG_DWORD\ +0x([0-9a-f]+) ]] && [ $((16#${BASH_REMATCH[1]})) -gt 10000 ] \
    || { echo "install: the uninstall entry lacks version, publisher or size: $out" >&2; return 1; }
  [ -n "$(find "$3" -name 'Velmora.lnk')" ] || { echo "install: no Start menu entry" >&2; return 1; }
}

# The installed velmora-calc.exe --pdf starts the installed helper, which finds its Qt and
# draws with the fonts of Windows' fonts folder (no QT_QPA_FONTDIR): with that folder empty
# it writes no PDF, says why and exits 1; with the fonts of Windows (their metric twins) in
# it, the PDF is written.
pdf_fonts_check() {
  local unix="$1" fonts="$WINEPREFIX/drive_c/windows/Fonts" kept out rc f
  kept=$(mktemp -d)
  wine reg delete 'HKCU\Environment' /v QT_QPA_FONTDIR /f >/dev/null 2>&1 || true
  mkdir -p "$fonts"
  find "$fonts" -mindepth 1 -maxdepth 1 -exec mv -t "$kept" {} +
  rm -f "$unix/../probe.pdf"
  rc=0
  out=$(WINEPATH= wine "$unix/velmora-calc.exe" --pdf 'C:\Программы\probe.pdf' \
    "$ROOT/tests/samples/Лифтовая_шахта.incprj" 2>&1 >/dev/null) || rc=$?
  if [ "$rc" -ne 1 ] || [[ "$out" != *'нет ни одного шрифта с русскими буквами'* ]] || [ -e "$unix/../probe.pdf" ]; then
    echo "velmora-pdf without fonts: exit $rc, $out" >&2
    find "$kept" -mindepth 1 -maxdepth 1 -exec mv -t "$fonts" {} +; rmdir "$kept"
    return 1
  fi
  for f in /usr/share/fonts/truetype/liberation2/Liberation{Sans,Serif,Mono}-*.ttf; do
    [ -e "$f" ] && ln -sf "$f" "$fonts/"
  done
  rc=0
  WINEPATH= wine "$unix/velmora-calc.exe" --pdf 'C:\Программы\probe.pdf' \
    "$ROOT/tests/samples/Лифтовая_шахта.incprj" >/dev/null 2>&1 || rc=$?
  find "$fonts" -mindepth 1 -maxdepth 1 -type l -delete
  find "$kept" -mindepth 1 -maxdepth 1 -exec mv -t "$fonts" {} +
  rmdir "$kept"
  [ "$rc" -eq 0 ] && [ "$(head -c 5 "$unix/../probe.pdf" 2>/dev/null)" = "%PDF-" ] \
    || { echo "installed velmora-calc.exe --pdf with Windows' fonts: exit $rc" >&2; return 1; }
  rm -f "$unix/../probe.pdf"
  offscreen_fonts
  echo "velmora-pdf: no fonts is an error (exit 1, message), with fonts the PDF is written"
}

# $1 the install folder, $2 the install mode, $3 the registry's classes for the mode.
uninstall_check() {
  local unix="$1" i left
  wine "$unix/uninstall.exe" /S "/$2"
  # The uninstaller runs on from a copy of itself and returns at once: wait until it is done.
  for i in $(seq 1 90); do
    left=""
    [ -e "$unix" ] && left="$unix"
    wine reg query "$3\\.exhprj" /ve >/dev/null 2>&1 && left="$left the .exhprj association"
    [ -n "$(find "$WINEPREFIX/drive_c" -name 'Velmora.lnk')" ] && left="$left the Start menu entry"
    [ -z "$left" ] && return 0
    sleep 1
  done
  echo "uninstall left$left" >&2
  [ ! -e "$unix" ] || ls -R "$unix" >&2
  return 1
}

# The installed program on a real (virtual) display: it shows its start window (a screenshot
# of it goes to docs/ for the README), and a project opened the way Explorer opens it (through
# the file association) comes up in its calculation window.
smoke_gui() {
  local inst="$1" shot="$BUILD/windows-start.png" shot2="$BUILD/windows-project.png" sample
  log "velmora.exe under Wine on Xvfb"
  sample=$(winepath -w "$ROOT/tests/samples/Офис_коридор_5_этажей.exhprj")
  # A server of its own, started on the virtual display; the main one comes back afterwards.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  WINEPATH= xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    # Waits for a visible window whose title matches $1 (or, given, whose class matches $2);
    # prints its id.
    window() {
      local i id
      for i in $(seq 1 90); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -z "$id" ] && [ -n "${2:-}" ] && id=$(xdotool search --onlyvisible --class "$2" 2>/dev/null | head -n1)
        [ -n "$id" ] && { sleep 3; echo "$id"; return 0; }
        sleep 1
      done
      return 1
    }
    shot() { import -window "$1" "$2"; }
    wine "$1/velmora.exe" >/dev/null 2>&1 &
    id=$(window "Velmora" "velmora") || { echo "no start window" >&2; wineserver -k; exit 1; }
    shot "$id" "$2"
    wineserver -k; wineserver -w
    wine cmd /c start "" "$3" >/dev/null 2>&1 &
    id=$(window "exhprj") || { echo "the project did not open in its window" >&2; wineserver -k; exit 1; }
    shot "$id" "$4"
    wineserver -k; wineserver -w
  ' _ "$inst" "$shot" "$sample" "$shot2"
  [ -s "$shot" ] && [ -s "$shot2" ] || { echo "no screenshot" >&2; return 1; }
  wine_prefix
  echo "start window and a project window shown; screenshots $shot, $shot2"
}

# --- main -------------------------------------------------------------------------------------

case "$MODE" in
  qt)
    build_qt
    ;;
  cli)
    cli_packages
    wine_prefix
    configure_velmora OFF
    build_velmora
    run_ctest
    compare_with_linux
    console_check
    regional_check
    version_check "$BUILD/velmora-calc.exe"
    ;;
  full)
    build_qt
    wine_prefix
    configure_velmora ON
    build_velmora
    wine_path
    offscreen_fonts
    run_ctest
    compare_with_linux
    console_check
    regional_check
    stage_files
    version_check "$BUILD/stage/velmora.exe" "$BUILD/stage/velmora-calc.exe" "$BUILD/stage/velmora-pdf.exe"
    build_installer
    test_installer
    log "done: $BUILD/velmora.exe, $BUILD/velmora-calc.exe, $BUILD/velmora-setup-$(version).exe"
    ;;
esac
