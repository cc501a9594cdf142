#!/bin/bash
# velmora-calc --pdf: the report as PDF, without a display.
# Usage: pdf_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

# No display and no platform chosen: the PDF is still drawn.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    ${VELMORA_EMULATOR:+"$VELMORA_EMULATOR"} "$CALC" -o "$TMP/office.doc" --pdf "$TMP/office.pdf" "$SAMPLES/Офис_коридор_5_этажей.exhprj" 2>"$TMP/err"
rc=$?
[ $rc -eq 0 ] || fail "exit $rc: $(cat "$TMP/err")"
head -c 5 "$TMP/office.pdf" | grep -q '%PDF-' || fail "not a PDF"
tail -c 1024 "$TMP/office.pdf" | grep -q '%%EOF' || fail "PDF not finished"
pages="$(grep -a -c '/Type /Page$\|/Type /Page[^s]' "$TMP/office.pdf")"
[ "$pages" -ge 2 ] || fail "pages: $pages"
grep -a -q "/Count $pages" "$TMP/office.pdf" || fail "page tree does not count $pages pages"
grep -a -q '/MediaBox \[0 0 595[.0-9]* 842[.0-9]*\]' "$TMP/office.pdf" || fail "not A4"
[ -s "$TMP/office.doc" ] || fail "the RTF report was not written beside the PDF"

# A folder that does not exist: an error, exit 1, nothing left behind.
calc --pdf "$TMP/nowhere/r.pdf" "$SAMPLES/Офис_коридор_5_этажей.exhprj" 2>"$TMP/err"
rc=$?
[ $rc -eq 1 ] || fail "bad path: exit $rc"
[ -s "$TMP/err" ] || fail "bad path: no message"
calc --pdf 2>/dev/null && fail "--pdf without a value accepted"

# Several projects: one PDF per project in the folder, each a whole document.
calc --pdf "$TMP/pdfs" "$SAMPLES/Офис_коридор_5_этажей.exhprj" "$SAMPLES/Лифтовая_шахта.incprj" 2>"$TMP/err"
rc=$?
[ $rc -eq 0 ] || fail "batch exit $rc: $(cat "$TMP/err")"
for name in Офис_коридор_5_этажей Лифтовая_шахта; do
    head -c 5 "$TMP/pdfs/$name.pdf" | grep -q '%PDF-' || fail "batch: $name.pdf not a PDF"
    tail -c 1024 "$TMP/pdfs/$name.pdf" | grep -q '%%EOF' || fail "batch: $name.pdf not finished"
done
# The same report gives the same page count alone and in a batch.
grep -a -q "/Count $pages" "$TMP/pdfs/Офис_коридор_5_этажей.pdf" || fail "batch: page count differs"

# No font with Cyrillic letters (fontconfig given an empty font folder): the pages would
# be boxes, so nothing is written and the reason is given, exit 1, also for each project
# of a batch. Windows' fonts folder is checked by scripts/windows.sh.
if [ -z "${VELMORA_EMULATOR:-}" ]; then
    mkdir -p "$TMP/nofonts" "$TMP/fccache"
    printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
        "$TMP/nofonts" "$TMP/fccache" >"$TMP/fonts.conf"
    FONTCONFIG_FILE="$TMP/fonts.conf" calc --pdf "$TMP/nofont.pdf" "$SAMPLES/Лифтовая_шахта.incprj" 2>"$TMP/err"
    rc=$?
    [ $rc -eq 1 ] || fail "no font: exit $rc"
    grep -q 'PDF не записан: не найден ни один шрифт с русскими буквами' "$TMP/err" || fail "no font: $(cat "$TMP/err")"
    [ ! -e "$TMP/nofont.pdf" ] || fail "no font: a PDF was written"
    FONTCONFIG_FILE="$TMP/fonts.conf" calc --pdf "$TMP/nofonts-batch" "$SAMPLES/Лифтовая_шахта.incprj" \
        "$SAMPLES/Офис_коридор_5_этажей.exhprj" 2>"$TMP/err"
    rc=$?
    [ $rc -eq 1 ] || fail "no font, batch: exit $rc"
    [ "$(grep -c 'шрифт с русскими буквами' "$TMP/err")" -eq 2 ] || fail "no font, batch: $(cat "$TMP/err")"
    [ -z "$(ls "$TMP/nofonts-batch")" ] || fail "no font, batch: files written"
fi

[ $fails -eq 0 ] && echo "pdf_cli: all passed"
exit $fails
