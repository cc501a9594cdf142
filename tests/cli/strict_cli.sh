#!/bin/bash
# velmora-calc --set: a typed value goes through the field's rules; what cannot be
# trusted is never a completed run.
# Usage: strict_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

# run KEY=TEXT PROJECT EXPECTED-STATUS EXPECTED-STDERR-LINE
refused() {
    calc --json --set "$1" "$2" >"$TMP/out" 2>"$TMP/err"
    local rc=$?
    [ $rc -eq 1 ] || fail "--set $1: exit $rc"
    grep -qxF "velmora-calc: $3" "$TMP/err" || fail "--set $1: $(cat "$TMP/err")"
    [ -s "$TMP/out" ] && fail "--set $1 printed: $(cat "$TMP/out")"
}
TA='Поле "Температура наружного воздуха, ta"'
NQ='Поле "Число этажей, Nнэ"'
refused 'AirTempO=abc' "$STAIR" "$TA: \"abc\" — не число"
refused 'AirTempO=' "$STAIR" "$TA не заполнено — нужно число"
refused 'AirTempO=1e400' "$STAIR" "$TA: \"1e400\" — не число"
refused 'AirTempO=1,2,3' "$STAIR" "$TA: \"1,2,3\" — не число"
refused 'FloorQty=abc' "$STAIR" "$NQ: \"abc\" — не число"
refused 'FloorQty=' "$STAIR" "$NQ не заполнено — нужно число"
refused 'FloorQty=1,2,3' "$STAIR" "$NQ: \"1,2,3\" — не число"
refused 'FloorQty=747' "$STAIR" "$NQ: \"747\" — допустимо от 1 до 500"
refused 'KWW=1e308' "$STAIR" 'Поле "Наветренная сторона, Kww": "1e308" — не число'
refused 'CrdrL=0' "$OFFICE" 'Поле "Длина коридора, lc": "0" — допустимо больше 0 и не более 10000'
refused 'FHPwr=-1' "$SAMPLES/Автостоянка_подземная.exhprj" \
    'Поле "Мощность тепловыделения": "-1" — допустимо больше 0 и не более 10000000'

# The Unicode minus (and the en dash) computes as a minus: the same numbers as "-31", not as "31".
# (The sample holds -28.)
minus="$(calc --json --set 'AirTempO=−31' "$STAIR")" || fail "U+2212: exit $?"
dash="$(calc --json --set 'Air.AirTempO=–31' "$STAIR")" || fail "en dash: exit $?"
ascii="$(calc --json --set 'airtempo=-31' "$STAIR")" || fail "ascii: exit $?"
plus="$(calc --json --set 'AirTempO=31' "$STAIR")" || fail "plus: exit $?"
sample="$(calc --json "$STAIR")"
[ "$minus" = "$ascii" ] && [ "$dash" = "$ascii" ] || fail "minus forms differ: $minus / $dash / $ascii"
[ "$minus" != "$plus" ] && [ "$minus" != "$sample" ] || fail "−31 not computed as -31"
calc --decimal-separator , -o "$TMP/m.doc" --set 'AirTempO=−31' "$STAIR" 2>/dev/null
grep -qF 't\sub a\nosupersub  = -31,00 ' "$TMP/m.doc" || fail "report without ta = -31,00"
# Grouped digits and either separator, as typed.
a="$(calc --json --set 'GasMExps=6,5' "$STAIR")"
b="$(calc --json --set 'GasMExps= 6.5 ' "$STAIR")"
[ "$a" = "$b" ] || fail "6,5 and 6.5 differ"

# An unknown key: exit 1 and the keys of that project kind.
calc --set 'Nope=1' "$STAIR" >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "unknown key: exit"
grep -q 'неизвестный ключ Nope' "$TMP/err" || fail "unknown key message: $(cat "$TMP/err")"
grep -qx '  AirTempO' "$TMP/err" || fail "key list: $(cat "$TMP/err")"
calc --set 'AirTmp=20' "$OFFICE" >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "ambiguous key: exit"
grep -qx '  Room.AirTmp' "$TMP/err" && grep -qx '  Outside.AirTmp' "$TMP/err" || fail "ambiguous list: $(cat "$TMP/err")"
calc --set 'Room.AirTmp=20' "$OFFICE" >/dev/null 2>&1 || fail "Section.Key"
calc --set 'noequals' "$OFFICE" >/dev/null 2>&1
[ $? -eq 1 ] || fail "--set without ="

# A division by a zero input stops where it happens, naming the field: exit 2.
out="$(calc --json --set 'RoomW=0' "$OFFICE" 2>"$TMP/err")"
[ $? -eq 2 ] || fail "zero room width: exit"
printf '%s' "$out" | grep -q '"completed":false,.*"messages":\["Поле \\"Размеры помещения, b\\" должно быть больше 0:' \
    || fail "zero room width: $out"

# A result that is no number is no completed run: exit 2, the message in messages.
# (100 000 t of fire load: the corridor's temperature exp(0,0047 g0) overflows.)
out="$(calc --json --set 'FLoad0.Mass=100000000' "$OFFICE" 2>"$TMP/err")"
[ $? -eq 2 ] || fail "non-finite: exit"
printf '%s' "$out" | grep -q '"completed":false' || fail "non-finite completed: $out"
printf '%s' "$out" | grep -q '"messages":\["Расчёт не выполнен: получено значение, не являющееся конечным числом' \
    || fail "non-finite message: $out"

# Plausibility warnings: the last JSON key and standard error; the report bytes stay as they are.
out="$(calc --json --decimal-separator , --set FloorQty=150 -o "$TMP/tall.doc" "$STAIR" 2>"$TMP/err")"
[ $? -eq 0 ] || fail "150 storeys: exit"
printf '%s' "$out" | grep -q '"completed":true,' || fail "150 storeys: $out"
# The upper storeys whose doors see more than 150 Pa, the top one first, then the fan.
printf '%s' "$out" | grep -q ',"warnings":\["Этаж 150: перепад давления на двери лестничной клетки [0-9]*,[0-9][0-9] Па больше 150 Па",' \
    || fail "door warnings: $out"
printf '%s' "$out" | grep -q ',"Давление вентилятора [0-9]* Па больше 3000 Па"\]}$' || fail "warnings key: $out"
# Standard error is for reading: the fan first, then the door storeys in one line with their range.
doors=$(printf '%s' "$out" | grep -o 'перепад давления на двери' | wc -l)
first=$((150 - doors + 1))
grep -q '^предупреждение: ' "$TMP/err" || fail "no warnings on stderr"
grep '^предупреждение: ' "$TMP/err" | head -1 | grep -q '^предупреждение: Давление вентилятора [0-9]* Па больше 3000 Па$' \
    || fail "fan not first on stderr: $(cat "$TMP/err")"
[ "$(grep -c '^предупреждение: Этаж [0-9]' "$TMP/err")" -eq 0 ] || fail "door storeys one a line on stderr: $(cat "$TMP/err")"
grep -q "^предупреждение: Этажи $first–150: перепад давления на двери лестничной клетки от [0-9]*,[0-9][0-9] до [0-9]*,[0-9][0-9] Па больше 150 Па\$" "$TMP/err" \
    || fail "door warnings on stderr ($first–150): $(cat "$TMP/err")"
grep -q 'больше 3000\|перепад давления на двери' "$TMP/tall.doc" && fail "a warning went into the report"
calc --json "$STAIR" | grep -q ',"messages":\[\],"quantities":\[.*\],"tables":\[.*\],"warnings":\[\]}$' || fail "no warnings for the sample"

[ $fails -eq 0 ] && echo "all passed"
exit $fails
