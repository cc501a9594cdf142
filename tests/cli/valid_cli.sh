#!/bin/bash
# velmora-calc: inputs that cannot give a valid result are refused or stopped, named,
# and a result hard to believe is warned; never a silent completed run.
# Usage: valid_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

# Segment values a project file holds, as an editor of the file would change them:
# the second shaft side of the car park 1e20 m, its first damper 1000 mm wide.
awk 'BEGIN{n=0} /^VA=/{n++; if(n==2){print "VA=99999999999999999999\r"; next}} {print}' "$PARK" >"$TMP/seg_va_1e20.exhprj"
sed '0,/^ValveW=.*/s//ValveW=1000\r/' "$PARK" >"$TMP/valve1000.exhprj"
sed '0,/^VL=.*/s//VL=0\r/' "$PARK" >"$TMP/vl0.exhprj"

# Each case: the exit status, then a fragment of the JSON line (or, for a refusal
# with exit 1, of standard error), then the arguments. Exit 1 is a typed value its
# field refuses (no JSON); exit 2 a run stopped with its message in "messages".
while IFS='|' read -r status fragment args; do
    [ -z "$status" ] && continue
    eval "set -- $args"
    out="$(calc --json --decimal-separator . "$@" 2>"$TMP/err")"
    rc=$?
    [ "$rc" -eq "$status" ] || fail "$args: exit $rc, want $status: $out $(cat "$TMP/err")"
    if [ "$status" -eq 1 ]; then
        grep -qF -- "$fragment" "$TMP/err" || fail "$args: stderr $(cat "$TMP/err")"
        [ -z "$out" ] || fail "$args printed: $out"
    else
        printf '%s' "$out" | grep -qF -- "$fragment" || fail "$args: $out"
        if [ "$status" -eq 2 ]; then
            printf '%s' "$out" | grep -qF '"completed":false' || fail "$args completed: $out"
        fi
    fi
done <<EOF
2|"messages":["Метод расходится!\\rСмените исходную точку или метод"]|--set Floor2L=100 "$LIFT"
2|"messages":["Метод расходится!\\rСмените исходную точку или метод"]|--set OGExPress=1000 "$LIFT"
1|Поле "Число этажей, Nнэ": "0" — допустимо от 1 до 500|--set FloorQty=0 "$STAIR"
1|Поле "Мощность тепловыделения": "0" — допустимо больше 0 и не более 10000000|--set FHPwr=0 "$PARK"
1|Поле "Количество кабин лифтов в шахте, n": "0" — допустимо от 1 до 100|--set LCageQty=0 "$LIFT"
1|Поле "Площадь дверей лифтовой шахты, Fdl": "0" — допустимо больше 0 и не более 1000|--set LShaftDoorA=0 "$LIFT"
1|Поле "Площадь поперечного сечения шахты лифта по внутреннему контуру ограждений, Fls": "0" — допустимо больше 0|--set LShaftA=0 "$LIFT"
2|"messages":["Поле \\"Верхний обслуживаемый этаж, НЭв\\": \\"30\\" — больше, чем поле \\"Число надземных этажей, Nнэ\\" = 17:\\rтакого этажа в здании нет."]|--set LLvlFinish=30 "$LIFT"
2|"Поле \\"Верхний обслуживаемый этаж, НЭв\\": \\"17\\" — больше, чем поле \\"Число надземных этажей, Nнэ\\" = 9:|--set OGFloorQty=9 "$LIFT"
0|"completed":true,|--set OGFloorQty=9 --set LLvlFinish=9 "$LIFT"
0|"warnings":["Давление вентилятора -1755.45 Па меньше 0 Па"]}|--set H0Above=-1000 "$STAIR"
2|"messages":["Участок 2: Поле \\"Вертикальный участок: ширина сечения A\\": \\"1E20\\" — допустимо больше 0 и не более 100"]|"$TMP/seg_va_1e20.exhprj"
2|"messages":["Участок 1: клапан 1000 x 1500 мм — такого размера нет в таблице клапанов"]|--strict "$TMP/valve1000.exhprj"
2|"messages":["Участок 1: Поле \\"Вертикальный участок: длина L\\": \\"0\\" — допустимо больше 0 и не более 10000"]|"$TMP/vl0.exhprj"
1|Поле "Число этажей, Nнэ": "2 5" — не число|--set "FloorQty=2 5" "$STAIR"
1|Поле "Температура наружного воздуха, ta": "-3	0" — не число|--set "AirTempO=-3	0" "$STAIR"
1|Поле "Число этажей, Nнэ": "1 7" — не число|--set "FloorQty=1 7" "$STAIR"
EOF

# Blanks between groups of three digits still read as typed.
a="$(calc --json --set 'GasMExps=1500' "$STAIR" 2>/dev/null)"
b="$(calc --json --set 'GasMExps=1 500' "$STAIR" 2>/dev/null)"
c="$(calc --json --set 'GasMExps=1 500,0' "$STAIR" 2>/dev/null)"
[ -n "$a" ] && [ "$a" = "$b" ] && [ "$a" = "$c" ] || fail "1 500: $b / $c"

[ $fails -eq 0 ] && echo "all passed"
exit $fails
