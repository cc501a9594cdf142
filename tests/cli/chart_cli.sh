#!/bin/bash
# velmora-calc --chart: SVG and PNG of a run, written by the core.
# Usage: chart_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

calc --decimal-separator , --chart "$TMP/lift.svg" "$SAMPLES/Лифтовая_шахта.incprj" >/dev/null 2>"$TMP/err" \
    || fail "lift svg: exit $?"
head -c 5 "$TMP/lift.svg" | grep -q '<?xml' || fail "svg head"
grep -q 'Лифтовая шахта: давление и расход по этажам' "$TMP/lift.svg" || fail "svg title"
# 17 storeys above ground and 2 below, each a point of the four series, less the
# empty cells of storey 1 (PL and ΔG): 19 * 4 - 2 dots, plus 4 in the legends
[ "$(grep -c '<circle' "$TMP/lift.svg")" -eq 78 ] || fail "svg dots: $(grep -c '<circle' "$TMP/lift.svg")"
grep -q '>Верхний вентилятор: G = 16 кг/с, P = 29 Па, L = 39681 м³/ч, Psv = 203 Па<' "$TMP/lift.svg" \
    || fail "svg fan note"

calc --chart "$TMP/net.PNG" "$SAMPLES/Офис_коридор_5_этажей.exhprj" >/dev/null 2>&1 || fail "network png: exit $?"
[ "$(head -c 8 "$TMP/net.PNG" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "png signature"

calc --chart "$TMP/x.jpg" "$SAMPLES/Лифтовая_шахта.incprj" >/dev/null 2>&1
[ $? -eq 1 ] || fail "an unknown picture type must fail"
[ -e "$TMP/x.jpg" ] && fail "nothing may be written for an unknown type"

# Several projects: the chart names a folder, one SVG per project.
calc --chart "$TMP/charts" "$SAMPLES/Лифтовая_шахта.incprj" "$SAMPLES/Лестничная_клетка_Н2.incprj" >/dev/null 2>&1 \
    || fail "batch: exit $?"
[ -s "$TMP/charts/Лифтовая_шахта.svg" ] && [ -s "$TMP/charts/Лестничная_клетка_Н2.svg" ] || fail "batch charts"

[ $fails -eq 0 ] && echo "all chart checks passed"
exit $fails
