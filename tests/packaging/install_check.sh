#!/usr/bin/env bash
# The desktop files pass their validators, and an install into an empty prefix
# puts every file of the desktop integration and of the Debian package in its place;
# velmora-calc --pdf works from there.
set -euo pipefail
build="$1"
source="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source/packaging/linux/org.velmora.Velmora.desktop" || fail "desktop file"
appstreamcli validate --no-net "$source/packaging/linux/org.velmora.Velmora.metainfo.xml" || fail "metainfo"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/velmora bin/velmora-calc bin/velmora-pdf \
         share/doc/velmora/copyright share/doc/velmora/changelog.Debian.gz \
         share/applications/org.velmora.Velmora.desktop \
         share/mime/packages/velmora.xml \
         share/metainfo/org.velmora.Velmora.metainfo.xml \
         share/doc/velmora/manual/manual.md \
         share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg; do
  [ -s "$prefix/$f" ] || fail "missing $f"
done
# The "Online" indicator's module, where the program looks for it: bin/../lib.../velmora.
module="$(cd "$prefix/bin" && find ../lib* -path '*/velmora/libvelmora_online.so' | head -n1)"
[ -n "$module" ] && [ -s "$prefix/bin/$module" ] || fail "missing the online module under lib*/velmora"
for size in 16 24 32 48 64 128 256; do
  for icon in apps/org.velmora.Velmora mimetypes/application-x-velmora-exhaust mimetypes/application-x-velmora-inlet; do
    png="$prefix/share/icons/hicolor/${size}x${size}/$icon.png"
    [ -s "$png" ] || fail "missing $png"
    # A PNG of the named size: width and height in the IHDR chunk.
    dims="$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')"
    expect="$(printf '%08x%08x' "$size" "$size")"
    [ "$dims" = "$expect" ] || fail "$png is not ${size}x${size} ($dims)"
  done
done

# The project types know all four extensions and their icons.
mime="$prefix/share/mime/packages/velmora.xml"
for ext in exhprj smkprj incprj isrprj; do grep -q "pattern=\"\*\.$ext\"" "$mime" || fail "no glob for .$ext"; done
grep -q 'MimeType=application/x-velmora-exhaust;application/x-velmora-inlet;' \
  "$prefix/share/applications/org.velmora.Velmora.desktop" || fail "desktop file lacks the project types"
# The shared-mime-info database builds from the package file.
mkdir -p "$prefix/mimedb/packages"
cp "$mime" "$prefix/mimedb/packages/"
update-mime-database "$prefix/mimedb" || fail "update-mime-database"
grep -q "application/x-velmora-exhaust" "$prefix/mimedb/globs2" || fail "mime database has no exhaust type"

# Debian's doc files: a machine-readable copyright, and a changelog whose newest entry is
# the package's version.
doc="$prefix/share/doc/velmora"
head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  || fail "copyright is not in the machine-readable format"
grep -q '^Files: \*$' "$doc/copyright" && grep -q '^Copyright: .*Halvren' "$doc/copyright" \
  && grep -q '^License: LicenseRef-proprietary$' "$doc/copyright" || fail "copyright lacks the Files paragraph"
gzip -t "$doc/changelog.Debian.gz" || fail "changelog.Debian.gz is not gzip"
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
[ -n "$version" ] || fail "no package version in CPackConfig.cmake"
gzip -dc "$doc/changelog.Debian.gz" | sed -n 1p | grep -qx "velmora ($version) [a-z-]*; urgency=[a-z]*" \
  || fail "changelog does not start with version $version"

# --pdf from the installed tree, started through a link from another folder as a
# PATH entry would: the helper is looked for beside the real program.
sample="$source/tests/samples/Офис_коридор_5_этажей.exhprj"
mkdir -p "$prefix/elsewhere"
ln -s "$prefix/bin/velmora-calc" "$prefix/elsewhere/velmora-calc"
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
   "$prefix/elsewhere/velmora-calc" --pdf "$prefix/r.pdf" "$sample") 2>"$prefix/err" \
  || fail "--pdf from the installed tree: $(cat "$prefix/err")"
head -c 5 "$prefix/r.pdf" | grep -q '%PDF-' || fail "--pdf from the installed tree wrote no PDF"
tail -c 1024 "$prefix/r.pdf" | grep -q '%%EOF' || fail "--pdf from the installed tree: PDF not finished"
# Without the helper beside it the installed program refuses --pdf: it did use that one.
mv "$prefix/bin/velmora-pdf" "$prefix/velmora-pdf.away"
if "$prefix/bin/velmora-calc" --pdf "$prefix/r2.pdf" "$sample" 2>/dev/null; then fail "--pdf without the helper"; fi
[ -e "$prefix/r2.pdf" ] && fail "--pdf without the helper wrote a file"
mv "$prefix/velmora-pdf.away" "$prefix/bin/velmora-pdf"
echo "install check passed"
