#!/bin/bash
# velmora-calc never writes over a project: every output option, every project
# extension, by name and through a link, and an input under another name.
# Usage: refuse_cli.sh <velmora-calc> <tests/data> <tests/samples>
set -u
source "$(dirname "$0")/lib/cli_test.sh" "$@"

LIFT="$SAMPLES/Лифтовая_шахта.incprj"
OFFICE="$SAMPLES/Офис_коридор_5_этажей.exhprj"
# Writable copies: a read-only project would hide the fault from an ordinary user's check.
fresh() {
    rm -rf "$TMP/w"
    mkdir -p "$TMP/w"
    cp "$LIFT" "$TMP/w/in.incprj"
    chmod 644 "$TMP/w/in.incprj"
}
# The refused call: exit 1, a message naming the output, the project as it was, and
# nothing else written (the call also asks for a harmless second output).
refused() {
    local what="$1" victim="$2" original="$3" named="$4"
    shift 4
    (cd "$TMP/w" && calc "$@" >"$TMP/out" 2>"$TMP/err")
    local rc=$?
    [ $rc -eq 1 ] || fail "$what: exit $rc"
    grep -qF "$named" "$TMP/err" || fail "$what: message does not name $named: $(cat "$TMP/err")"
    cmp -s "$original" "$TMP/w/$victim" || fail "$what: $victim was changed"
    [ -e "$TMP/w/ok.doc" ] || [ -e "$TMP/w/ok.svg" ] && fail "$what: the other output was written"
    [ -s "$TMP/out" ] && fail "$what: a run went ahead: $(cat "$TMP/out")"
}

# Under Wine a Unix link is an ordinary file to the program: links are the native build's.
links=1
[ -n "${VELMORA_EMULATOR:-}" ] && links=0
pdf=0
[ -x "$(dirname "$CALC")/velmora-pdf" ] || [ -x "$(dirname "$CALC")/velmora-pdf.exe" ] && pdf=1
options=("-o doc" "--chart svg" "--csv csv")
[ $pdf -eq 1 ] && options+=("--pdf pdf")
for entry in "${options[@]}"; do
    read -r option own <<<"$entry"
    other=(--chart ok.svg)
    [ "$option" = --chart ] && other=(-o ok.doc)
    for ext in exhprj SMKPRJ incprj IsrPrj; do
        # By name: another project of that kind.
        fresh
        cp "$OFFICE" "$TMP/w/victim.$ext"
        chmod 644 "$TMP/w/victim.$ext"
        refused "$option victim.$ext" "victim.$ext" "$OFFICE" "victim.$ext" "${other[@]}" "$option" "victim.$ext" in.incprj
        # Through a link with the option's own extension.
        [ $links -eq 1 ] || continue
        ln -s "victim.$ext" "$TMP/w/out.$own"
        refused "$option out.$own -> victim.$ext" "victim.$ext" "$OFFICE" "out.$own" \
            "${other[@]}" "$option" "out.$own" in.incprj
        [ -L "$TMP/w/out.$own" ] || fail "$option: the link was replaced"
    done
    # The input project under another name (a hard link) and as itself.
    fresh
    ln "$TMP/w/in.incprj" "$TMP/w/same.$own"
    refused "$option same.$own (the input)" in.incprj "$LIFT" "same.$own" "${other[@]}" "$option" "same.$own" in.incprj
    refused "$option in.incprj (the input)" in.incprj "$LIFT" "in.incprj" "${other[@]}" "$option" in.incprj in.incprj
done

# A forgotten name after --csv in a call over a glob: the first project would be the file.
rm -rf "$TMP/w"
mkdir -p "$TMP/w"
cp "$SAMPLES"/* "$TMP/w/"
chmod 644 "$TMP/w"/*
(cd "$TMP/w" && calc --json --csv *.exhprj *.incprj >"$TMP/out" 2>"$TMP/err")
rc=$?
[ $rc -eq 1 ] || fail "glob: exit $rc"
for f in "$SAMPLES"/*; do cmp -s "$f" "$TMP/w/$(basename "$f")" || fail "glob: $(basename "$f") was changed"; done
grep -q 'Автостоянка_подземная.exhprj.*файл проекта' "$TMP/err" || fail "glob message: $(cat "$TMP/err")"

# Several projects: a report name in the output folder that is a link to a project.
[ $links -eq 1 ] && {
fresh
cp "$OFFICE" "$TMP/w/b.exhprj"
chmod 644 "$TMP/w/b.exhprj"
mkdir "$TMP/w/reports"
ln -s ../b.exhprj "$TMP/w/reports/in.doc"
refused "batch link" b.exhprj "$OFFICE" "in.doc" -o reports in.incprj b.exhprj
[ -e "$TMP/w/reports/b.doc" ] && fail "batch: a report was written"
}

# A link to a file that is no project is still written through.
if [ $links -eq 1 ]; then
fresh
echo old >"$TMP/w/real.svg"
ln -s real.svg "$TMP/w/chart.svg"
(cd "$TMP/w" && calc --chart chart.svg in.incprj >/dev/null 2>&1) || fail "chart through a plain link: exit $?"
head -c 5 "$TMP/w/real.svg" | grep -q '<?xml' || fail "chart through a plain link not written"
fi

[ $fails -eq 0 ] && echo "refuse_cli: all passed"
exit $fails
