#!/usr/bin/env bash
# Opens every interpretation document in LibreOffice and checks that it gives
# its text. LibreOffice is not needed to build or run Velmora, so this check is
# run by hand: apt-get install libreoffice-writer-nogui, then this script.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
command -v libreoffice >/dev/null || { echo "libreoffice is not installed" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
libreoffice --headless --convert-to txt:Text --outdir "$out" "$top"/documents/*.rtf >/dev/null 2>&1
failed=0
for doc in "$top"/documents/*.rtf; do
  txt="$out/$(basename "${doc%.rtf}").txt"
  words=$( [ -f "$txt" ] && wc -w < "$txt" || echo 0)
  if [ "$words" -lt 150 ]; then
    echo "FAIL $(basename "$doc"): $words words of text" >&2
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "all $(ls "$top"/documents/*.rtf | wc -l) documents open in LibreOffice"
exit $failed
