#!/bin/bash
# velmora-calc --schedule and --combined on a folder of projects: rows, statuses, exit status.
# Usage: building_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

# A building: two stairwells under other system names (one in a subfolder, old-format
# name), a new window's exhaust project, one stopped by an input check, one damaged file.
OBJ="$TMP/Жилой дом"
mkdir -p "$OBJ/секция 2"
sed 's/^System=.*/System=ПД-1\r/' "$STAIR" >"$OBJ/ПД-1.incprj"
sed 's/^System=.*/System=ПД-2\r/' "$STAIR" >"$OBJ/секция 2/ПД-2.isrprj"
sed 's/^System=.*/System=ДУ-10\r/' "$DATA/exhaust_new_window.exhprj" >"$OBJ/ДУ-10.exhprj"
sed 's/^System=.*/System=ДУ-2\r/' "$DATA/exhaust_one_segment.exhprj" >"$OBJ/ДУ-2.exhprj"
head -c 20 "$OFFICE" >"$OBJ/ДУ-3.exhprj"
echo "не проект" >"$OBJ/readme.txt"

# The schedule: one row per project in natural order, also for the stopped and the damaged
# one; the worst status is the damaged file's. Flows: 13688.06 and 19865.44 m3/h (from an
# independent script), rounded to whole m3/h.
calc --decimal-separator , --schedule "$TMP/s.csv" "$OBJ" 2>"$TMP/err"
rc=$?
[ $rc -eq 1 ] || fail "schedule exit $rc, want 1"
head -c 3 "$TMP/s.csv" | cmp -s - <(printf '\357\273\277') || fail "no byte order mark"
[ "$(wc -l <"$TMP/s.csv")" -eq 6 ] || fail "rows: $(cat "$TMP/s.csv")"
cut -d';' -f1-5 "$TMP/s.csv" | tail -n +2 | tr -d '\r' >"$TMP/cols"
cmp -s "$TMP/cols" - <<'ROWS' || fail "schedule rows: $(cat "$TMP/cols")"
ДУ-2.exhprj;ДУ-2;вытяжная;коридор, холл;
ДУ-3.exhprj;;вытяжная;;
ДУ-10.exhprj;ДУ-10;вытяжная;коридор, холл;13688
ПД-1.incprj;ПД-1;приточная;лестничная клетка, надземная часть;19865
секция 2/ПД-2.isrprj;ПД-2;приточная;лестничная клетка, надземная часть;19865
ROWS
sed -n 2p "$TMP/s.csv" | grep -q ';;;остановлен: Необходимо задать хотя бы 2 участка сети\.;0;' || fail "stopped row"
sed -n 3p "$TMP/s.csv" | grep -q ';;;;"ошибка файла: Файл ""[^;]*ДУ-3.exhprj"" ' || fail "damaged row"
sed -n 5p "$TMP/s.csv" | grep -q ';19865;113,75;рассчитан;0;' || fail "stairwell row"
grep -q 'ДУ-3.exhprj: ошибка файла' "$TMP/err" || fail "damaged file not on stderr: $(cat "$TMP/err")"

# Without the damaged file the worst is the stopped run; as RTF the schedule has a title
# with the folder's name.
rm "$OBJ/ДУ-3.exhprj"
calc --schedule "$TMP/s.doc" "$OBJ" 2>/dev/null
rc=$?
[ $rc -eq 2 ] || fail "schedule with a stopped run: exit $rc, want 2"
head -c 6 "$TMP/s.doc" | grep -q '{\\rtf1' || fail "schedule .doc is no RTF"
grep -q "$(printf '%s' 'Жилой дом' | sed 's/./&\n/g' | head -1)" "$TMP/s.doc" && fail "raw UTF-8 in the RTF"

# The combined report: every report that ran, each after a page break; a named object.
calc --combined "$TMP/all.doc" --object "Дом {1}" "$OBJ" 2>/dev/null
[ $? -eq 2 ] || fail "combined exit"
[ "$(grep -o '\\page{' "$TMP/all.doc" | wc -l)" -eq 4 ] || fail "combined: $(grep -o '\\page{' "$TMP/all.doc" | wc -l) reports"
calc -o "$TMP/one.doc" "$OBJ/ПД-1.incprj" 2>/dev/null
# The single report between its header (5 lines) and its last brace is in the combined one.
body="$(tail -n +5 "$TMP/one.doc" | tail -c +11 | head -c -1)"
grep -qF -- "$body" "$TMP/all.doc" || fail "single report not in the combined one"
grep -qF '\{1\}' "$TMP/all.doc" || fail "object name braces not escaped"

# Names it cannot write, and no write over a project.
calc --schedule "$TMP/s.txt" "$OBJ" 2>/dev/null && fail "schedule .txt accepted"
calc --combined "$TMP/all.xls" "$OBJ" 2>/dev/null && fail "combined .xls accepted"
calc --schedule "$OBJ/ПД-1.incprj" "$OBJ" 2>/dev/null && fail "schedule over a project accepted"
cmp -s "$OBJ/ПД-1.incprj" <(sed 's/^System=.*/System=ПД-1\r/' "$STAIR") || fail "project overwritten"
mkdir "$TMP/пусто"
calc --schedule "$TMP/e.csv" "$TMP/пусто" 2>/dev/null && fail "empty folder accepted"

# PDF from the report view's helper, where it is built.
if [ -x "$(dirname "$CALC")/velmora-pdf" ]; then
    calc --combined "$TMP/all.pdf" "$OBJ" 2>/dev/null
    head -c 5 "$TMP/all.pdf" | grep -q '%PDF-' || fail "combined PDF"
    # the title page and at least a page for each of the four reports
    pages="$(grep -a -c '/Type /Page$\|/Type /Page[^s]' "$TMP/all.pdf")"
    [ "$pages" -ge 5 ] || fail "combined PDF pages: $pages"
fi

[ $fails -eq 0 ] && echo "building_cli: all passed"
exit $fails
