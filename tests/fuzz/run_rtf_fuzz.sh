#!/usr/bin/env bash
# Builds the RTF reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for the given number of seconds
# (default 300) on a corpus seeded from the test fixtures and the documents.
#
#   tests/fuzz/run_rtf_fuzz.sh [seconds] [extra libFuzzer options...]
#
# The work folder (binary, corpus, crash files) is $RTF_FUZZ_DIR, by default
# /tmp/velmora-rtf-fuzz. Exits non-zero when the fuzzer finds a crash, a
# sanitizer report, a timeout or a memory blow-up.
set -eu

seconds=${1:-300}
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${RTF_FUZZ_DIR:-/tmp/velmora-rtf-fuzz}
mkdir -p "$work/corpus" "$work/crashes"

# The reader is the rtf room without the box, which needs the widgets.
reader=()
for f in "$root"/platform/rtf/*.cpp; do
    [[ "$f" == */rich_text_box.cpp ]] || reader+=("$f")
done

# Qt is built with reduced relocations, so our code must be position independent.
clang++ -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root" $(pkg-config --cflags Qt6Gui Qt6Core) \
    "$here/rtf_fuzz.cpp" "${reader[@]}" \
    "$root/platform/text/qstring_bridge.cpp" "$root/platform/text/windows1252.cpp" \
    $(pkg-config --libs Qt6Gui Qt6Core) -o "$work/rtf_fuzz"

# Seeds: the fixtures, the shipped documents, the reader's cases in seeds/,
# a paragraph longer than a block holds and a few fragments.
cp "$root"/tests/platform/rtf/fixtures/*.rtf "$work/corpus/" 2>/dev/null || true
for f in "$here"/seeds/*.rtf; do
    [ -f "$f" ] && cp "$f" "$work/corpus/seed-$(basename "$f")"
done
{ printf '%s' '{\rtf1 '; for _ in $(seq 1600); do printf '%s' 'a long paragraph of words '; done
  printf '}'; } > "$work/corpus/long_paragraph.rtf"
for f in "$root"/documents/*.rtf; do
    [ -f "$f" ] && cp "$f" "$work/corpus/doc-$(basename "$f")"
done
printf '%s' '{{\b\fs24 Summary for A }\r\n \line\r\n{\B\I\fs22 Born on  ~X ~} \line}' \
    > "$work/corpus/summary.rtf"
printf '%s' 'plain text, not rtf' > "$work/corpus/plain.txt"

# Leaks are checked, less those of the font library under Qt (lsan.supp).
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
"$work/rtf_fuzz" "$work/corpus" \
    -dict="$here/rtf.dict" \
    -max_total_time="$seconds" \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -max_len=65536 \
    -artifact_prefix="$work/crashes/" \
    -print_final_stats=1 \
    "$@"
