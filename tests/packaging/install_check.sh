#!/usr/bin/env bash
# The desktop files pass their validators, and an install into an empty prefix
# puts every file of the desktop integration in its place.
set -euo pipefail
build="$1"
source="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source/packaging/linux/org.velmora.Velmora.desktop" || fail "desktop file"
appstreamcli validate --no-net "$source/packaging/linux/org.velmora.Velmora.metainfo.xml" || fail "metainfo"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for f in bin/velmora bin/velmora-calc \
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
echo "install check passed"
