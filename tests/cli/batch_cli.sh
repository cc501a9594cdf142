#!/bin/bash
# velmora-calc with several projects in one call: lines, folders, summary, exit status.
# Usage: batch_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

NEW="$DATA/exhaust_new_window.exhprj"
STOP="$DATA/exhaust_one_segment.exhprj"
SW="$SAMPLES/Лестничная_клетка_Н2.incprj"

# Without --pdf the calculator is Qt-free.
if command -v ldd >/dev/null && ldd "$CALC" 2>/dev/null | grep -qi 'libQt'; then fail "velmora-calc links Qt"; fi

# One JSON line per project in input order, each the line of a run on its own;
# the report files are named after the projects, byte for byte the single runs' reports.
calc --json --decimal-separator , "$SW" >"$TMP/sw.json" -o "$TMP/sw.doc" 2>/dev/null
calc --json --decimal-separator , "$NEW" >"$TMP/new.json" -o "$TMP/new.doc" 2>/dev/null
calc --json --decimal-separator , "$STOP" >"$TMP/stop.json" -o "$TMP/stop.doc" 2>/dev/null
calc --json --decimal-separator , -o "$TMP/out/отчёты" "$SW" "$NEW" "$STOP" >"$TMP/batch.json" 2>"$TMP/err"
rc=$?
[ $rc -eq 2 ] || fail "completed + stopped: exit $rc, want 2"
cat "$TMP/sw.json" "$TMP/new.json" "$TMP/stop.json" | cmp -s - "$TMP/batch.json" || fail "lines: $(cat "$TMP/batch.json")"
cmp -s "$TMP/sw.doc" "$TMP/out/отчёты/Лестничная_клетка_Н2.doc" || fail "stairwell report in the folder"
cmp -s "$TMP/new.doc" "$TMP/out/отчёты/exhaust_new_window.doc" || fail "new window report in the folder"
cmp -s "$TMP/stop.doc" "$TMP/out/отчёты/exhaust_one_segment.doc" || fail "stopped report in the folder"

# A file that cannot be read: its own line, the others still run, exit 1 (the worst).
out="$(calc --json "$NEW" "$TMP/нет.exhprj" "$TMP/x.txt" "$STOP" 2>"$TMP/err")"
rc=$?
[ $rc -eq 1 ] || fail "with a missing file: exit $rc, want 1"
kinds="$(printf '%s\n' "$out" | grep -o '^{"kind":"[a-z]*","[a-z]*":[a-z0-9]*' | tr '\n' ' ')"
[ "$kinds" = '{"kind":"exhaust","variant":0 {"kind":"error","completed":false {"kind":"error","completed":false {"kind":"exhaust","variant":0 ' ] \
    || fail "kinds: $kinds"
printf '%s\n' "$out" | sed -n 2p | grep -q '"messages":\["Файл \\".*нет.exhprj\\": ' || fail "error line: $out"
grep -q 'нет.exhprj' "$TMP/err" || fail "missing file not on stderr"

# The summary: decimal comma gives ";" fields; a message with ";" is quoted. The file
# starts with the UTF-8 byte order mark (EF BB BF) that spreadsheets on Windows need.
calc --decimal-separator , --csv "$TMP/s.csv" "$NEW" "$STOP" "$SW" "$TMP/нет.exhprj" 2>/dev/null
[ $? -eq 1 ] || fail "csv run exit"
head -1 "$TMP/s.csv" | cmp -s - <(printf '\357\273\277file;kind;variant;completed;fan_flow;fan_pressure;warnings\r\n') \
    || fail "csv header: $(head -1 "$TMP/s.csv" | od -An -c | head -2)"
[ "$(wc -l <"$TMP/s.csv")" -eq 5 ] || fail "csv rows: $(cat "$TMP/s.csv")"
# fan flow 13688.06 m3/h from an independent script; the stairwell's 19865.44 m3/h, 113.75 Pa
sed -n 2p "$TMP/s.csv" | grep -q "^$NEW;exhaust;0;true;13688,0[5-7][0-9]*;513,8[0-9]*;"$'\r'"$" || fail "csv new: $(sed -n 2p "$TMP/s.csv")"
sed -n 3p "$TMP/s.csv" | grep -q "^$STOP;exhaust;0;false;[^;]*;[^;]*;Необходимо задать хотя бы 2 участка сети."$'\r'"$" \
    || fail "csv stopped: $(sed -n 3p "$TMP/s.csv")"
sed -n 4p "$TMP/s.csv" | grep -q ';inlet;SW-OG;true;19865,44025[0-9]*;113,754292[0-9]*;'$'\r''$' || fail "csv inlet: $(sed -n 4p "$TMP/s.csv")"
sed -n 5p "$TMP/s.csv" | grep -q ';error;;false;;;"Файл ""[^;]*нет.exhprj"": ' || fail "csv error row: $(sed -n 5p "$TMP/s.csv")"
# with "." the fields take ","; "-" writes to standard output
out="$(calc --decimal-separator . --csv - "$NEW")"
printf '%s' "$out" | sed -n 2p | grep -q ',exhaust,0,true,13688\.0[5-7][0-9]*,513\.8[0-9]*,'$'\r''$' || fail "csv '.': $out"
calc --json --csv - "$NEW" >/dev/null 2>&1 && fail "--json with --csv - accepted"
# Whole files, byte for byte, for a stopped project (no fan point: 0) under a Cyrillic name
# with a ";": the file has the mark and quotes the name; standard output has no mark, and
# with "," fields the name needs no quotes.
cp "$STOP" "$TMP/шахта;1.exhprj"
(cd "$TMP" && calc --decimal-separator , --csv сводка.csv "шахта;1.exhprj" 2>/dev/null)
cmp -s "$TMP/сводка.csv" <(printf '\357\273\277file;kind;variant;completed;fan_flow;fan_pressure;warnings\r\n"шахта;1.exhprj";exhaust;0;false;0;0;Необходимо задать хотя бы 2 участка сети.\r\n') \
    || fail "csv file bytes: $(od -An -c "$TMP/сводка.csv" | head -3)"
(cd "$TMP" && calc --decimal-separator . --csv - "шахта;1.exhprj" 2>/dev/null) >"$TMP/stdout.csv"
cmp -s "$TMP/stdout.csv" <(printf 'file,kind,variant,completed,fan_flow,fan_pressure,warnings\r\nшахта;1.exhprj,exhaust,0,false,0,0,Необходимо задать хотя бы 2 участка сети.\r\n') \
    || fail "csv standard output bytes: $(od -An -c "$TMP/stdout.csv" | head -3)"
# The warnings column holds what the load could not read and the run's warnings too.
sed -e 's/^Variant=0/Variant=4/' "$NEW" >"$TMP/notes.exhprj"
out="$(calc --decimal-separator . --csv - --set ConDuctResist=5000 "$TMP/notes.exhprj" 2>/dev/null)"
printf '%s' "$out" | sed -n 2p | grep -q ',"Неизвестный вариант расчёта ""4"": открыт вариант 0 (коридор или холл) | Давление вентилятора [0-9.]* Па больше 3000 Па"'$'\r''$' \
    || fail "csv warnings: $out"

# Two projects that would write one report: nothing runs.
mkdir -p "$TMP/a" "$TMP/b"
cp "$NEW" "$TMP/a/p.exhprj"
cp "$NEW" "$TMP/b/p.exhprj"
calc -o "$TMP/clash" "$TMP/a/p.exhprj" "$TMP/b/p.exhprj" 2>"$TMP/err"
[ $? -eq 1 ] || fail "clash accepted"
[ -e "$TMP/clash" ] && fail "clash wrote a report"
grep -q 'p.doc' "$TMP/err" || fail "clash message: $(cat "$TMP/err")"

[ $fails -eq 0 ] && echo "batch_cli: all passed"
exit $fails
