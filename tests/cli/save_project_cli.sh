#!/bin/bash
# velmora-calc --save-project: after --set, the project is written as the window saves
# it, holding the numbers the run computed with (an ASCII minus, the separator in use).
# Usage: save_project_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"
PARKING="$SAMPLES/Автостоянка_подземная.exhprj"

# The value of Section.Key in a project file, without the CR.
value() { awk -v s="[$2]" -v k="$3" '{ sub(/\r$/, "") } /^\[/ { in_s = ($0 == s) } in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }' "$1"; }

# Every form the field rules take, with either separator: the file holds the number
# (written here with ","), and the saved project computes as the plain ASCII --set does.
# project | Section.Key | typed text | saved with "," | the same number in ASCII
while IFS='|' read -r project key text saved ascii; do
    case "$project" in lift) src="$LIFT"; ext=incprj ;; *) src="$OFFICE"; ext=exhprj ;; esac
    for ds in , .; do
        what="$key=$text (DS $ds)"
        out="$TMP/saved.$ext"
        rm -f "$out"
        calc --json --decimal-separator "$ds" --set "$key=$text" --save-project "$out" "$src" >"$TMP/typed" 2>/dev/null
        rc=$?
        calc --json --decimal-separator "$ds" --set "$key=$ascii" "$src" >"$TMP/direct" 2>/dev/null
        [ $rc -eq $? ] || fail "$what: exit $rc"
        got="$(value "$out" "${key%%.*}" "${key#*.}")"
        [ "$got" = "${saved//,/$ds}" ] || fail "$what: saved \"$got\""
        cmp -s "$TMP/typed" "$TMP/direct" || fail "$what: computed $(cat "$TMP/typed") / $(cat "$TMP/direct")"
        calc --json --decimal-separator "$ds" "$out" >"$TMP/reloaded" 2>/dev/null
        cmp -s "$TMP/reloaded" "$TMP/direct" || fail "$what: reloaded $(cat "$TMP/reloaded") / $(cat "$TMP/direct")"
    done
done <<'EOF'
lift|Air.AirTempO|−31|-31|-31
lift|Air.AirTempO|–31|-31|-31
lift|Air.AirTempO| -31|-31|-31
lift|Air.AirTempO|− 31|-31|-31
lift|Air.AirTempO| −31,5 |-31,5|-31.5
lift|Air.AirTempO|–31.25|-31,25|-31.25
lift|Air.AirTempO|-0,5|-0,5|-0.5
lift|Air.AirTempO|+31|31|31
lift|FanData.H0Above|−1 000|-1000|-1000
lift|FanData.H0Above|–999,5|-999,5|-999.5
lift|FanData.H0Above|−1 000,0|-1000|-1000
lift|FanData.H0Above|-1 000|-1000|-1000
lift|FanData.H0Above|−1 000|-1000|-1000
office|Room.AirTmp|−30|-30|-30
office|Room.AirTmp|–30,5|-30,5|-30.5
office|Room.AirTmp| -30|-30|-30
office|Room.AirTmp|+1 000.5|1000,5|1000.5
office|Corridor.Floor1Lvl|−2,75|-2,75|-2.75
EOF

# The lift sample with −31 °C outside: the fan of 39 195 m³/h (+31 °C would give 49 231).
calc --json --set 'AirTempO=−31' --save-project "$TMP/m.incprj" "$LIFT" >/dev/null 2>&1
calc --json "$TMP/m.incprj" | grep -q '"FanFlow":39195\.2' || fail "lift −31: $(calc --json "$TMP/m.incprj")"

# With nothing changed, the file is the sample's, byte for byte, but for the date it was written.
for sample in "$LIFT" "$STAIR" "$PARKING"; do
    out="$TMP/same.${sample##*.}"
    calc --decimal-separator , --save-project "$out" "$sample" >/dev/null 2>&1 || fail "$sample: exit $?"
    cmp -s <(sed 3d "$out") <(sed 3d "$sample") || fail "$sample: saved with other bytes"
done

# A stopped run (exit 2) still saves the page, as the window does.
calc --set RoomW=0 --save-project "$TMP/stopped.exhprj" "$OFFICE" >/dev/null 2>&1
[ $? -eq 2 ] || fail "stopped run: exit"
[ "$(value "$TMP/stopped.exhprj" Room RoomW)" = 0 ] || fail "stopped run: not saved"

# Over another existing project of the kind: that is the feature.
cp "$STAIR" "$TMP/other.incprj"
calc --save-project "$TMP/other.incprj" "$LIFT" >/dev/null 2>&1 || fail "over a project: exit $?"
[ "$(value "$TMP/other.incprj" Project Variant)" = LIFT ] || fail "over a project: not replaced"

# refused ARGS... : exit 1, a message on stderr, and the target untouched.
refused() {
    local target="$1" message="$2"
    shift 2
    [ -e "$target" ] && cp "$target" "$TMP/before"
    calc "$@" >/dev/null 2>"$TMP/err"
    local rc=$?
    [ $rc -eq 1 ] || fail "$*: exit $rc"
    grep -qF "$message" "$TMP/err" || fail "$*: $(cat "$TMP/err")"
    if [ -e "$TMP/before" ]; then
        cmp -s "$target" "$TMP/before" || fail "$*: target changed"
        rm -f "$TMP/before"
    elif [ -e "$target" ]; then
        fail "$*: $target written"
    fi
}
refused "$TMP/two.incprj" 'velmora-calc: --save-project записывает один проект' \
    --save-project "$TMP/two.incprj" "$LIFT" "$STAIR"
refused "$TMP/kind.incprj" 'проект вытяжной вентиляции записывается в файл .exhprj или .smkprj' \
    --save-project "$TMP/kind.incprj" "$OFFICE"
refused "$TMP/report.doc" 'проект приточной вентиляции записывается в файл .incprj или .isrprj' \
    --save-project "$TMP/report.doc" "$LIFT"
# Letters in a field the corridor run does not read: the run completes, the save is refused.
calc --set GTopH=abc "$OFFICE" >/dev/null 2>&1 || fail "GTopH=abc without a save: exit $?"
cp "$PARKING" "$TMP/kept.exhprj"
refused "$TMP/kept.exhprj" '"abc" - не число, проект не записан' \
    --set GTopH=abc --save-project "$TMP/kept.exhprj" -o "$TMP/kept.doc" "$OFFICE"
[ -e "$TMP/kept.doc" ] && fail "refused save: the report was written"
calc --save-project 2>/dev/null
[ $? -eq 1 ] || fail "--save-project without a file"
calc --help | grep -q -- '--save-project FILE' || fail "help"

[ $fails -eq 0 ] && echo "all passed"
exit $fails
