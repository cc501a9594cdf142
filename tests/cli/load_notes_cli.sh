#!/bin/bash
# What a project load takes by default is said, and --strict refuses it; minimal
# projects load, files that are no project are refused.
# Usage: load_notes_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

# noted NAME EXPECTED-NOTE: the file runs (exit 0, or 2 where the defaults stop the
# run) and says the note on stderr and in the JSON warnings; with --strict it is
# refused (exit 1) and nothing is printed or written.
noted() {
    local name="$1" note="$2"
    calc --json --decimal-separator . "$TMP/$name" >"$TMP/out" 2>"$TMP/err"
    local rc=$?
    [ $rc -eq 0 ] || [ $rc -eq 2 ] || fail "$name: exit $rc"
    grep -F "velmora-calc: $TMP/$name: " "$TMP/err" | grep -qF "$note" || fail "$name: no «$note» in: $(cat "$TMP/err")"
    grep -qF "$(printf '%s' "$note" | sed 's/"/\\"/g')" "$TMP/out" || fail "$name: no note in the JSON: $(cat "$TMP/out")"
    calc --strict --json -o "$TMP/strict.doc" "$TMP/$name" >"$TMP/out" 2>"$TMP/err"
    rc=$?
    [ $rc -eq 1 ] || fail "$name --strict: exit $rc"
    [ -s "$TMP/out" ] && fail "$name --strict printed: $(cat "$TMP/out")"
    [ -e "$TMP/strict.doc" ] && fail "$name --strict wrote a report"
    grep -q 'с --strict расчёт не выполняется' "$TMP/err" || fail "$name --strict message: $(cat "$TMP/err")"
}

# The mutations: sed programs on a sample -> the note they must give.
while IFS='|' read -r name sample program note; do
    [ -z "$name" ] && continue
    sed "$program" "$sample" >"$TMP/$name"
    cmp -s "$sample" "$TMP/$name" && fail "$name: the mutation changed nothing"
    noted "$name" "$note"
done <<EOF
variant_empty.incprj|$LIFT|s/^Variant=.*/Variant=\r/|Вариант расчёта в файле не указан: открыт вариант SW-OG
variant_empty.exhprj|$PARK|s/^Variant=.*/Variant=\r/|Вариант расчёта в файле не указан: открыт вариант 0 (коридор или холл)
variant_gone.exhprj|$PARK|/^Variant=/d|Вариант расчёта в файле не указан: открыт вариант 0 (коридор или холл)
key_typo.incprj|$STAIR|s/^AirTempO=/AirTemp0=/|[Air] AirTemp0=-28: неизвестный ключ, не прочитан
key_typo_missing.incprj|$STAIR|s/^AirTempO=/AirTemp0=/|[Air] AirTempO: нет в файле, взято -26
key_gone.incprj|$LIFT|/^LCageQty=/d|[Shaft] LCageQty: нет в файле, взято 3
value_empty.exhprj|$PARK|0,/^ValveW=.*/s//ValveW=\r/|[Shaft0] ValveW=: пустое значение, взято 800
flag_text.exhprj|$OFFICE|s/^WithShaft=.*/WithShaft=yes\r/|[Shaft] WithShaft=yes: не прочитано, взято 0
flag_empty.incprj|$STAIR|s/^Term2=.*/Term2=\r/|[Terms] Term2=: пустое значение, взято 1
code_unknown.exhprj|$OFFICE|s/^AUPT=.*/AUPT=5\r/|[Room] AUPT=5: не прочитано, взято 0
code_unknown.incprj|$LIFT|s/^Term4=.*/Term4=7\r/|[Terms] Term4=7: не прочитано, взято 2
material_latin.exhprj|$OFFICE|s/^VMtrl=Б/VMtrl=B/|[Shaft1] VMtrl=B: не прочитано, взято М (Металл)
text_gone.exhprj|$OFFICE|/^Storey=/d|[Shaft0] Storey: нет в файле, взят пустой текст
section_gone.exhprj|$OFFICE|/^\[Corridor\]/,/^\r$/d|В файле нет раздела [Corridor]: его значения взяты по умолчанию
section_gone.incprj|$LIFT|/^\[Air\]/,/^\r$/d|В файле нет раздела [Air]: его значения взяты по умолчанию
section_unknown.incprj|$STAIR|s/^\[FanData\]/[Extra]\r\nX=1\r\n\r\n[FanData]/|[Extra]: неизвестный раздел, не прочитан
key_repeated.incprj|$STAIR|s/^AirTempO=.*/&\nAirTempO=5\r/|[Air] AirTempO=5: ключ повторён, взято первое значение
line_without_key.incprj|$STAIR|s/^WindSpeed=.*/&\nWindSpeed 5\r/|Строк без ключа не прочитано: 1 (первая — строка
user_load_unmarked.exhprj|$OFFICE|0,/^Actual=1/s//Actual=0/|[UFLoad0] без Actual=1: этот и следующие разделы UFLoad не прочитаны
EOF

# A copy cut at byte 565 (inside [Shaft]): the sections lost are named once, the
# keys lost in the cut section each, and the last line (maybe a cut number) too.
head -c 565 "$LIFT" >"$TMP/cut565.incprj"
noted cut565.incprj 'В файле нет разделов [Air], [FanData]: их значения взяты по умолчанию'
noted cut565.incprj '[Shaft] LCageQty: нет в файле, взято 3'
noted cut565.incprj 'Последняя строка "LShaftDoorH=2" не завершена переводом строки: файл, возможно, обрезан'

# A minimal project is a project: the [Project] variant code or the header line says
# what it is; it runs with the defaults and says so. Without either it is no project.
printf '[Project]\r\nVariant=LIFT\r\n' >"$TMP/min_lift.incprj"
noted min_lift.incprj 'В файле нет разделов [Terms], [Building], [Shaft], [Air], [FanData]: их значения взяты по умолчанию'
# Its defaults serve storeys up to 16 of 9: the run names both fields until --set mends it.
out="$(calc --json --set LCageQty=2 "$TMP/min_lift.incprj" 2>/dev/null)"
printf '%s' "$out" | grep -q '"completed":false.*НЭв.*Nнэ' || fail "minimal lift, served storey above the building: $out"
out="$(calc --json --set LCageQty=2 --set LLvlFinish=9 "$TMP/min_lift.incprj" 2>/dev/null)"
printf '%s' "$out" | grep -q '"variant":"LIFT","completed":true' || fail "minimal lift with --set: $out"
printf ';\r\n; Inlet Smoke Removal Project\r\n;\r\n[Project]\r\n' >"$TMP/min_header.incprj"
noted min_header.incprj 'Вариант расчёта в файле не указан: открыт вариант SW-OG'
printf ';\r\n; Exhaust Smoke Removal Project\r\n;\r\n[Project]\r\nName=x\r\nSystem=\r\n' >"$TMP/min_header.exhprj"
noted min_header.exhprj 'В файле нет разделов [Room], [FLoad], [FLoad0]'
printf '[Room]\r\nVariant=5\r\n' >"$TMP/min_room.exhprj"
calc --json "$TMP/min_room.exhprj" 2>/dev/null | grep -q '"variant":5' || fail "minimal car park"
for f in 'no_kind.incprj|[Project]\r\nName=x\r\n' 'other_code.incprj|[Project]\r\nVariant=LIFTX\r\n' \
         'inlet_code.exhprj|[Project]\r\nVariant=LIFT\r\n' 'exhaust_header.incprj|; Exhaust Smoke Removal Project\r\n[Project]\r\n'; do
    printf "${f#*|}" >"$TMP/${f%%|*}"
    calc --json "$TMP/${f%%|*}" >/dev/null 2>"$TMP/err"
    rc=$?
    [ $rc -eq 1 ] || fail "${f%%|*}: exit $rc"
    grep -q 'не является файлом проекта' "$TMP/err" || fail "${f%%|*}: $(cat "$TMP/err")"
done

# The samples say nothing, also with --strict.
for f in "$SAMPLES"/*; do
    calc --strict --json "$f" >/dev/null 2>"$TMP/err" || fail "sample $f --strict: exit $?: $(cat "$TMP/err")"
    [ -s "$TMP/err" ] && fail "sample $f said: $(cat "$TMP/err")"
done

# Hostile sizes are refused while reading, in bounded memory (the test asserts the
# refusal; the memory is measured by hand): 400 001 lines without a key, 20 001 sections.
awk 'BEGIN { printf "[Project]\r\nVariant=SW-OG\r\n"; for (i = 0; i < 400001; i++) printf "=\r\n" }' >"$TMP/lines.incprj"
calc --json "$TMP/lines.incprj" >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "400 001 lines: not refused"
grep -q 'в файле больше 400000 строк' "$TMP/err" || fail "lines message: $(cat "$TMP/err")"
awk 'BEGIN { for (i = 0; i <= 20000; i++) printf "[S%d]\r\n", i }' >"$TMP/sections.exhprj"
calc --json "$TMP/sections.exhprj" >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "20 001 sections: not refused"
grep -q 'в файле больше 20000 разделов' "$TMP/err" || fail "sections message: $(cat "$TMP/err")"

[ $fails -eq 0 ] && echo "all passed"
exit $fails
