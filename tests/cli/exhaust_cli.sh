#!/bin/bash
# velmora-calc end to end on small exhaust projects.
# Usage: exhaust_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

# A new window's project: completes; the JSON has exactly the keys in order.
out="$(calc --json --decimal-separator , -o "$TMP/new.doc" "$DATA/exhaust_new_window.exhprj" 2>"$TMP/err")"
rc=$?
[ $rc -eq 0 ] || fail "new window: exit $rc"
keys="$(printf '%s' "$out" | toplevel | grep -o '"[A-Za-z]*":' | tr -d '":' | tr '\n' ' ')"
[ "$keys" = "kind variant completed NetOk SmkG SmkT SmkRho SmkL FanL FanP messages quantities tables warnings " ] || fail "keys: $keys"
printf '%s' "$out" | grep -q '^{"kind":"exhaust","variant":0,"completed":true,"NetOk":true,' || fail "head: $out"
# G = 1.2 * 2 * sqrt(2) = 3.394112549695428; the fan flow 13688.06 m3/h from an independent script.
printf '%s' "$out" | grep -q '"SmkG":3.39411254969542[0-9]*,' || fail "SmkG: $out"
printf '%s' "$out" | grep -q '"FanL":13688\.0[5-7][0-9]*,' || fail "FanL: $out"
printf '%s' "$out" | grep -q '"messages":\[\],"quantities":\[{.*}\],"tables":\[\],"warnings":\[\]}$' || fail "messages: $out"
# Every formula value as a full double: T0 = 0.8 * T0max, the room's 2,1 m door giving
# the smoke flow G = 1.2 * 2 * 2^0.5 = 3.394112549695428 kg/s; a value per segment keyed by it.
printf '%s' "$out" | grep -q '{"key":"G","symbol":"GПГ","value":3.39411254969542[0-9]*,"unit":"кг/с","section":"РАСЧЁТНЫЕ ВЕЛИЧИНЫ"}' || fail "quantity G: $out"
printf '%s' "$out" | grep -q '{"key":"rhoN","symbol":"ρН","value":1.180602006688963[0-9]*,"unit":"кг/м³",' || fail "quantity rhoN (353 / 299): $out"
printf '%s' "$out" | grep -q '"key":"PSh_1",.*"key":"PSh_2",' || fail "segment quantities: $out"
dup="$(printf '%s' "$out" | grep -o '"key":"[^"]*"' | sort | uniq -d)"
[ -z "$dup" ] || fail "quantity keys repeat: $dup"
[ -s "$TMP/err" ] && fail "stderr not empty: $(cat "$TMP/err")"
head -c 6 "$TMP/new.doc" | grep -q '{\\rtf1' || fail "report not written"
grep -q '13688 м' "$TMP/new.doc" && fail "report not escaped"
grep -q '\\b 13688 \\u1084?\\super 3' "$TMP/new.doc" || fail "fan flow line missing"
grep -q '= \\b 513,83 \\u1055?\\u1072?' "$TMP/new.doc" || fail "fan pressure with ',' missing"

# The separator option changes the report numbers, not the results.
calc --decimal-separator . -o "$TMP/dot.doc" "$DATA/exhaust_new_window.exhprj" || fail "dot run"
grep -q '= \\b 513\.83 \\u1055?\\u1072?' "$TMP/dot.doc" || fail "fan pressure with '.' missing"

# ".smkprj" is read like ".exhprj".
cp "$DATA/exhaust_new_window.exhprj" "$TMP/old.smkprj"
calc --json "$TMP/old.smkprj" | grep -q '"completed":true' || fail "smkprj"

# A shaft of one segment: stopped by the input check; the report so far is written.
out="$(calc --json -o "$TMP/stop.doc" "$DATA/exhaust_one_segment.exhprj" 2>"$TMP/err")"
rc=$?
[ $rc -eq 2 ] || fail "stopped: exit $rc"
printf '%s' "$out" | grep -q '"completed":false,"NetOk":false,' || fail "stopped json: $out"
printf '%s' "$out" | grep -q '"messages":\["Необходимо задать хотя бы 2 участка сети."\],"quantities":\[\],"tables":\[\],"warnings":\[\]}' || fail "stopped messages: $out"
grep -q 'Необходимо задать хотя бы 2 участка сети.' "$TMP/err" || fail "message not on stderr"
[ -s "$TMP/stop.doc" ] || fail "stopped report not written"
grep -q 'РАСЧЁТ' "$TMP/stop.doc" && fail "stopped report holds raw text"

# A report is never written over the project it came from, also through a link.
cp "$DATA/exhaust_new_window.exhprj" "$TMP/self.exhprj"
ln -s self.exhprj "$TMP/self-link.doc"
for target in "$TMP/self.exhprj" "$TMP/self-link.doc"; do
    calc -o "$target" "$TMP/self.exhprj" 2>"$TMP/err"; rc=$?
    [ $rc -eq 1 ] || fail "report over project $target: exit $rc"
    grep -q 'файл проекта' "$TMP/err" || fail "report over project $target: $(cat "$TMP/err")"
    cmp -s "$DATA/exhaust_new_window.exhprj" "$TMP/self.exhprj" || fail "project replaced through $target"
done
[ -L "$TMP/self-link.doc" ] || fail "link replaced"

# A first-floor level of 1e20 m (it looped before) is refused at once, naming the field.
timeout 20 ${VELMORA_EMULATOR:+"$VELMORA_EMULATOR"} "$CALC" --json "$DATA/repro/floor1lvl_1e20.exhprj" >/dev/null 2>"$TMP/err"; rc=$?
[ $rc -eq 1 ] || fail "huge floor level: exit $rc"
grep -q 'Отметка клапана первого обслуживаемого этажа, h1' "$TMP/err" || fail "huge floor level: $(cat "$TMP/err")"

# A value that cannot be read keeps its default and is said (stderr, warnings);
# an unknown variant too; --strict refuses to run such a file.
sed -e 's/^Variant=0/Variant=4/' -e 's/^CrdrL=.*/CrdrL=30 м/' "$DATA/exhaust_new_window.exhprj" >"$TMP/notes.exhprj"
out="$(calc --json "$TMP/notes.exhprj" 2>"$TMP/err")"; rc=$?
[ $rc -eq 0 ] || fail "notes: exit $rc"
printf '%s' "$out" | grep -qF '"warnings":["Неизвестный вариант расчёта \"4\": открыт вариант 0 (коридор или холл)","[Corridor] CrdrL=30 м: не прочитано, взято 30"]}' || fail "notes json: $out"
grep -q 'notes.exhprj: \[Corridor\] CrdrL=30 м: не прочитано, взято 30' "$TMP/err" || fail "notes stderr: $(cat "$TMP/err")"
calc --strict --json -o "$TMP/strict.doc" "$TMP/notes.exhprj" >"$TMP/out" 2>"$TMP/err"; rc=$?
[ $rc -eq 1 ] || fail "strict: exit $rc"
[ -s "$TMP/out" ] && fail "strict printed a result: $(cat "$TMP/out")"
[ -e "$TMP/strict.doc" ] && fail "strict wrote a report"
grep -q 'с --strict расчёт не выполняется' "$TMP/err" || fail "strict message: $(cat "$TMP/err")"
calc --strict "$DATA/exhaust_new_window.exhprj" || fail "strict on a clean file"

# The samples complete.
for f in "$SAMPLES"/*.exhprj; do
    calc --json "$f" >"$TMP/s.json" 2>/dev/null || fail "sample $f: exit $?"
done

# Errors: a missing file, an unknown option, an unknown type, no project.
calc "$TMP/missing.exhprj" 2>"$TMP/err"; rc=$?
[ $rc -eq 1 ] || fail "missing file: exit $rc"
grep -q 'missing.exhprj' "$TMP/err" || fail "missing file message"
calc --bogus x.exhprj 2>/dev/null; [ $? -eq 1 ] || fail "unknown option"
calc x.txt 2>/dev/null; [ $? -eq 1 ] || fail "unknown type"
calc 2>/dev/null; [ $? -eq 1 ] || fail "no project"
calc --decimal-separator ";" "$DATA/exhaust_new_window.exhprj" 2>/dev/null; [ $? -eq 1 ] || fail "bad separator"
calc -o "$TMP/no/such/dir/r.doc" "$DATA/exhaust_new_window.exhprj" 2>/dev/null; [ $? -eq 1 ] || fail "unwritable report"

# Help in Russian.
calc --help >"$TMP/help" || fail "help exit"
grep -q 'Использование: velmora-calc' "$TMP/help" || fail "help usage"
grep -q 'Код завершения' "$TMP/help" || fail "help exit codes"

[ $fails -eq 0 ] && echo "all passed"
exit $fails
