#!/bin/bash
# Every report of the corpus, byte for byte: each sample, each test project and each
# project of tests/data/reports/projects (every variant and kind, long shafts), with
# both decimal separators, against the reports kept in tests/data/reports/expected.
# Usage: report_corpus_cli.sh <velmora-calc> <tests/data> <tests/samples> [--write]
# The JSON of each run has every quantity key once, and is the same without a report.
# --write stores the reports of this program as the expected ones (after a change
# that is meant to change reports; say so in the commit).
set -u
CALC="$1"
calc() { ${VELMORA_EMULATOR:+"$VELMORA_EMULATOR"} "$CALC" "$@"; }
DATA="$2"
SAMPLES="$3"
WRITE="${4:-}"
EXPECTED="$DATA/reports/expected"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

projects=()
for f in "$SAMPLES"/* "$DATA"/*.*prj "$DATA"/repro/*.*prj "$DATA"/reports/projects/*; do
    [ -f "$f" ] && projects+=("$f")
done
[ ${#projects[@]} -ge 40 ] || fail "corpus projects missing: ${#projects[@]}"

[ "$WRITE" = "--write" ] && { rm -rf "$EXPECTED"; mkdir -p "$EXPECTED"; }
seen=0
for project in "${projects[@]}"; do
    # The folder's name keeps apart projects of the same name in different folders.
    folder="$(basename "$(dirname "$project")")"
    name="$folder.$(basename "$project")"
    for sep in , .; do
        [ "$sep" = , ] && tag=comma || tag=dot
        want="$EXPECTED/$name.$tag.doc"
        got="$TMP/report.doc"
        rm -f "$got"
        # Stopped runs (code 2) write what they reached; file errors write nothing.
        json="$(calc --json --decimal-separator "$sep" -o "$got" "$project" 2>/dev/null)"
        # Each quantity key once per run.
        dup="$(printf '%s' "$json" | sed -n 's/.*"quantities":\[\(.*\)\],"tables".*/\1/p' | grep -o '"key":"[^"]*"' | sort | uniq -d)"
        [ -z "$dup" ] || fail "$name ($sep): quantity keys repeat: $dup"
        # Asked for values only, the run makes no report and gives the same JSON.
        [ "$WRITE" = "--write" ] || [ "$(calc --json --decimal-separator "$sep" "$project" 2>/dev/null)" = "$json" ] \
            || fail "$name ($sep): the JSON without a report differs"
        if [ "$WRITE" = "--write" ]; then
            [ -f "$got" ] && cp "$got" "$want"
            continue
        fi
        if [ -f "$want" ]; then
            seen=$((seen + 1))
            if [ ! -f "$got" ]; then
                fail "$name ($sep): no report written"
            elif ! cmp -s "$want" "$got"; then
                fail "$name ($sep): $(cmp "$want" "$got" 2>&1 | head -1)"
            fi
        elif [ -f "$got" ]; then
            fail "$name ($sep): a report where none was written before"
        fi
    done
done
# Every kept report belongs to a project that is still in the corpus.
if [ "$WRITE" != "--write" ]; then
    kept=$(find "$EXPECTED" -name '*.doc' | wc -l)
    [ "$kept" -eq "$seen" ] || fail "$kept reports kept, $seen compared"
fi

[ $fails -eq 0 ] && echo "report corpus: all passed" || echo "report corpus: $fails failed"
[ $fails -eq 0 ]
