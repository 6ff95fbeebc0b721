#!/usr/bin/env bash
# Every base's cycle limits, as the program states them in its refusals:
# digits listed (--cycles N) and counted (--cycles 1-N), as a Markdown table.
# Usage: bench/routine/limits.sh [build folder] > docs/tables/limits.md
set -euo pipefail
numora="${1:-build}/bin/numora"
reach() { # the "up to N digits" of the refusal (which exits 2)
    { "$numora" "$@" 2>&1 >/dev/null || true; } | sed -n 's/.*goes up to \([0-9]*\) digits.*/\1/p'
}
echo "# The cycles' limits in every base"
echo
echo "Made by \`bench/routine/limits.sh\`: the digits \`numora --cycles\` lists every cycle of,"
echo "member by member, and the digits a census (\`--cycles --digits 1-N\`, \`--atlas\`) counts"
echo "them to, as the program's own refusals state them."
echo
echo "| Base | Listed | Counted |"
echo "| ---: | ---: | ---: |"
for base in $(seq 2 36); do
    listed=$(reach --cycles --base "$base" --digits 100000)
    counted=$(reach --cycles --base "$base" --digits 1-100000)
    echo "| $base | ${listed:-1000} | ${counted:-1000} |"
done
