#!/bin/bash
# velmora-calc end to end on inlet projects.
# Usage: inlet_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

# The sample stairwell (17 storeys, cut at 9, on an outer wall): exactly the keys, in order.
out="$(calc --json --decimal-separator , -o "$TMP/sw.doc" "$SAMPLES/Лестничная_клетка_Н2.incprj" 2>"$TMP/err")"
rc=$?
[ $rc -eq 0 ] || fail "stairwell: exit $rc"
keys="$(printf '%s' "$out" | toplevel | grep -o '"[A-Za-z]*":' | tr -d '":' | tr '\n' ' ')"
[ "$keys" = "kind variant completed FanFlow FanPress messages quantities tables warnings " ] || fail "keys: $keys"
printf '%s' "$out" | grep -q '^{"kind":"inlet","variant":"SW-OG","completed":true,' || fail "head: $out"
# the top zone's fan, from an independent script: 19865.4402540268 m3/h, 113.754292820175 Pa
printf '%s' "$out" | grep -q '"FanFlow":19865\.44025402[0-9]*,' || fail "FanFlow: $out"
printf '%s' "$out" | grep -q '"FanPress":113\.75429282[0-9]*,' || fail "FanPress: $out"
printf '%s' "$out" | grep -q '"messages":\[\],"quantities":\[{.*}\],"tables":\[{.*}\],"warnings":\[\]}$' || fail "messages: $out"
# The wind pressure 0.25 * (0.8 + 0.6) * 353 / 245.15 * 4.1^2 = 8.4711... Pa as a full double.
printf '%s' "$out" | grep -q '{"key":"Pwind","symbol":"Pwind","value":8.4718560065266[0-9]*,"unit":"Па","section":"РАСЧЁТ"}' || fail "Pwind: $out"
[ -s "$TMP/err" ] && fail "stderr not empty: $(cat "$TMP/err")"
head -c 6 "$TMP/sw.doc" | grep -q '{\\rtf1' || fail "report not written"
# the lower zone's fan on storey 8: 18498 m3/h, 240 Pa; the top row 19865 and 114
grep -q '\\pard\\intbl 8\\cell [0-9,]*\\cell [0-9,]*\\cell [0-9,]*\\cell [0-9,]*\\cell 18498\\cell 240\\cell ' "$TMP/sw.doc" \
    || fail "storey 8 row"
grep -q '\\pard\\intbl 17\\cell [0-9,]*\\cell [0-9,]*\\cell [0-9,]*\\cell [0-9,]*\\cell 19865\\cell 114\\cell ' "$TMP/sw.doc" \
    || fail "top row"

# The separator option changes the report numbers only.
calc --decimal-separator . -o "$TMP/dot.doc" "$SAMPLES/Лестничная_клетка_Н2.incprj" || fail "dot run"
grep -q '\\pard\\intbl 17\\cell [0-9]*\.[0-9][0-9]\\cell ' "$TMP/dot.doc" || fail "'.' in the table"

# The lift sample's values as data: the outside air density 353 / (-28 + 273.15) as a full
# double and the storey table with its G column, one row a storey (17 above, 2 below).
out="$(calc --json "$SAMPLES/Лифтовая_шахта.incprj")"
printf '%s' "$out" | grep -q '{"key":"rho_a","symbol":"ρa","value":1.43993473383642[0-9]*,"unit":"кг/м³","section":"РАСЧЁТ"}' || fail "lift rho_a: $out"
printf '%s' "$out" | grep -q '"tables":\[{"key":"lift_storeys","title":"Давление и расходы воздуха на этажах","columns":\[{"key":"storey","title":"Этаж","unit":""},.*{"key":"G","title":"G","unit":"кг/с"}\],"rows":\[\[17,' || fail "lift table: $out"
rows="$(printf '%s' "$out" | grep -o '"rows":\[.*\]}\]' | grep -o '\[-\?[0-9][^]]*\]' | wc -l)"
[ "$rows" -eq 19 ] || fail "lift table rows: $rows"
printf '%s' "$out" | grep -q '\],"warnings":\[[^]]*\]}$' || fail "warnings not last: $out"

# ".isrprj" is read like ".incprj"; missing keys take the reader's defaults.
out="$(calc --json "$DATA/inlet_ug_missing_keys.isrprj")"
[ $? -eq 0 ] || fail "isrprj exit"
printf '%s' "$out" | grep -q '"variant":"SW-UG","completed":true' || fail "isrprj: $out"

# The lift project saved in cp1251 and in UTF-16 (both byte orders) computes the
# lift shaft of 39 681 m3/h; the Cyrillic system name survives into the report.
for f in cp1251.incprj lift_utf16le.incprj lift_utf16be.incprj; do
    out="$(calc --json -o "$TMP/enc.doc" "$DATA/repro/$f" 2>"$TMP/err")"; rc=$?
    [ $rc -eq 0 ] || fail "$f: exit $rc"
    printf '%s' "$out" | grep -q '"variant":"LIFT","completed":true,"FanFlow":3968[01]\.' || fail "$f: $out"
    printf '%s' "$out" | grep -q '"warnings":\[\]}$' || fail "$f warnings: $out"
done
grep -q '\\u1055?\\u1044?-2' "$TMP/enc.doc" || fail "system name lost"

# Values written the way people write them read as meant; an unknown variant and a
# value that still cannot be read are said, and --strict refuses to run.
sed -e 's/^OGFloorQty=17/OGFloorQty=17.0/' -e 's/^KWW=.*/KWW=−0,8/' -e 's/^LShaftDoorSR=.*/LShaftDoorSR=1 000/' \
    "$DATA/repro/cp1251_as_utf8.incprj" >"$TMP/typed.incprj"
sed -e 's/^KWW=.*/KWW=-0,8/' -e 's/^LShaftDoorSR=.*/LShaftDoorSR=1000/' "$DATA/repro/cp1251_as_utf8.incprj" >"$TMP/plain.incprj"
typed="$(calc --json "$TMP/typed.incprj" 2>&1)"
[ "$typed" = "$(calc --json "$TMP/plain.incprj" 2>&1)" ] || fail "typed values: $typed"
printf '%s' "$typed" | grep -q '"warnings":\[\]}$' || fail "typed values warned: $typed"
sed -e 's/^Variant=LIFT/Variant=LIFTX/' -e 's/^OGFloorQty=17/OGFloorQty=17 эт./' "$DATA/repro/cp1251_as_utf8.incprj" >"$TMP/notes.incprj"
out="$(calc --json "$TMP/notes.incprj" 2>"$TMP/err")"
printf '%s' "$out" | grep -qF '"variant":"SW-OG","completed":true,' || fail "LIFTX variant: $out"
printf '%s' "$out" | grep -qF '"warnings":["Неизвестный вариант расчёта \"LIFTX\": открыт вариант SW-OG (Подача воздуха в лестничную клетку надземной части)",' || fail "LIFTX: $out"
# The lift's own values are not read as a stairwell's: said too.
printf '%s' "$out" | grep -qF '"[Shaft]: неизвестный раздел, не прочитан"' || fail "LIFTX unread: $out"
grep -q 'LIFTX' "$TMP/err" || fail "LIFTX not on stderr"
calc --strict "$TMP/notes.incprj" 2>/dev/null; [ $? -eq 1 ] || fail "strict LIFTX"

# Stored values far outside what a building can have end at once (some looped or ran to
# infinities before) in a message naming the field, and nothing is computed.
while IFS='|' read -r f label; do
    timeout 20 ${VELMORA_EMULATOR:+"$VELMORA_EMULATOR"} "$CALC" --json "$DATA/repro/$f" >"$TMP/out" 2>"$TMP/err"; rc=$?
    [ $rc -eq 1 ] || fail "$f: exit $rc"
    [ -s "$TMP/out" ] && fail "$f printed a result"
    grep -qF "Поле \"$label\"" "$TMP/err" || fail "$f: $(cat "$TMP/err")"
done <<'EOF2'
lift_ug111m.incprj|Число подземных этажей, Nпэ
lift_overflow.incprj|Число надземных этажей, Nнэ
floorqty_nan.incprj|Число этажей, Nнэ
kww_1e308.incprj|Наветренная сторона, Kww
EOF2

# A missing file: exit 1 with a message, no JSON.
out="$(calc --json "$TMP/нет.incprj" 2>"$TMP/err")"
rc=$?
[ $rc -eq 1 ] || fail "missing file: exit $rc"
[ -z "$out" ] || fail "missing file printed: $out"
[ -s "$TMP/err" ] || fail "missing file: no message"

[ $fails -eq 0 ] && echo "inlet_cli: all passed"
exit $fails
