#!/bin/bash
# velmora-calc end to end on inlet projects.
# Usage: inlet_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
CALC="$1"
# A cross-built program runs through its emulator (Wine).
calc() { ${VELMORA_EMULATOR:+"$VELMORA_EMULATOR"} "$CALC" "$@"; }
DATA="$2"
SAMPLES="$3"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# The sample stairwell (17 storeys, cut at 9, on an outer wall): exactly the keys, in order.
out="$(calc --json --decimal-separator , -o "$TMP/sw.doc" "$SAMPLES/Лестничная_клетка_Н2.incprj" 2>"$TMP/err")"
rc=$?
[ $rc -eq 0 ] || fail "stairwell: exit $rc"
keys="$(printf '%s' "$out" | grep -o '"[A-Za-z]*":' | tr -d '":' | tr '\n' ' ')"
[ "$keys" = "kind variant completed FanFlow FanPress messages " ] || fail "keys: $keys"
printf '%s' "$out" | grep -q '^{"kind":"inlet","variant":"SW-OG","completed":true,' || fail "head: $out"
# the top zone's fan, from an independent script: 19865.4402540268 m3/h, 113.754292820175 Pa
printf '%s' "$out" | grep -q '"FanFlow":19865\.44025402[0-9]*,' || fail "FanFlow: $out"
printf '%s' "$out" | grep -q '"FanPress":113\.75429282[0-9]*,' || fail "FanPress: $out"
printf '%s' "$out" | grep -q '"messages":\[\]}$' || fail "messages: $out"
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

# ".isrprj" is read like ".incprj"; missing keys take the reader's defaults.
out="$(calc --json "$DATA/inlet_ug_missing_keys.isrprj")"
[ $? -eq 0 ] || fail "isrprj exit"
printf '%s' "$out" | grep -q '"variant":"SW-UG","completed":true' || fail "isrprj: $out"

# A missing file: exit 1 with a message, no JSON.
out="$(calc --json "$TMP/нет.incprj" 2>"$TMP/err")"
rc=$?
[ $rc -eq 1 ] || fail "missing file: exit $rc"
[ -z "$out" ] || fail "missing file printed: $out"
[ -s "$TMP/err" ] || fail "missing file: no message"

[ $fails -eq 0 ] && echo "inlet_cli: all passed"
exit $fails
