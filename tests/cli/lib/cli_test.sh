# What every command-line test script starts with; sourced with the script's arguments:
# <velmora-calc> <tests/data> <tests/samples>.

# The text tools (ranges like [a-z]) and the calculator's default separator follow the
# locale: one fixed locale, whatever the machine's.
export LC_ALL=C.UTF-8
CALC="$1"
DATA="$2"
SAMPLES="$3"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

# A cross-built program runs through its emulator (Wine). Its messages are compared line by
# line, without the CR that a Windows program's text-mode stderr puts before each LF.
calc() {
    ${VELMORA_EMULATOR:+"$VELMORA_EMULATOR"} "$CALC" "$@" 2>"$TMP/calc-err"
    local rc=$?
    tr -d '\r' <"$TMP/calc-err" >&2
    return $rc
}

fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

LIFT="$SAMPLES/Лифтовая_шахта.incprj"
STAIR="$SAMPLES/Лестничная_клетка_Н2.incprj"
OFFICE="$SAMPLES/Офис_коридор_5_этажей.exhprj"
PARK="$SAMPLES/Автостоянка_подземная.exhprj"

# The top-level keys of a JSON line: the quantities and tables arrays emptied first (their
# objects have keys of their own).
toplevel() { sed -e 's/"quantities":\[[^]]*\]/"quantities":[]/' -e 's/"tables":\[.*\],"warnings"/"tables":[],"warnings"/'; }
