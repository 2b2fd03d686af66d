#!/bin/sh
# Captures every screen of the program as text into docs/screens.md.
#
#   tools/capture-screens.sh BUILD_DIR [OUTPUT]
#
# Each docs/screens/*.keys file is one run of the program, headless, in a
# fresh copy of BUILD_DIR/disk; its "@snap" directives pick the screens to
# keep. Comment lines in a .keys file say how the screens are written up:
#   #= Group title            heading of the group
#   #| text                   a paragraph under the group heading
#   ## Screen heading         heading of the next @snap
#   #> text                   a note under the next @snap's heading
#   #% display=mono           run with a monochrome display
#   #% remove=FILE            run without FILE of the disk
#   #% printout               show what the run printed (LPT1.PRN) after its screens
#   #% window=LIB:NAME        no run: draw window NAME of BUILD_DIR/disk/LIB.wlb
#                             (as the library stores it) on a blank screen
# Every other line holds keys for the program (see src/platform/headless.h).
# With CAPTURE_TRANSCRIPTS=DIR set, each run's headless transcript (screens
# and their attributes) is kept there as NAME.txt.
set -eu

usage() {
  echo "usage: $0 BUILD_DIR [OUTPUT]" >&2
  exit 2
}
[ $# -ge 1 ] && [ $# -le 2 ] || usage

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd) || usage
output=${2:-$root/docs/screens.md}
program=$build/bin/examora
maker=$build/bin/examora-make
disk=$build/disk
keysdir=$root/docs/screens

for needed in "$program" "$maker"; do
  [ -x "$needed" ] || { echo "$0: $needed not built" >&2; exit 1; }
done
[ -f "$disk/HEADER" ] || { echo "$0: no delivered disk in $disk" >&2; exit 1; }
ls "$keysdir"/*.keys >/dev/null 2>&1 || { echo "$0: no scripts in $keysdir" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/capture-screens.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# Prints the screens a transcript holds, one block per snapshot, as
# "@@ N cursor C R SIZE" followed by 25 rows with trailing blanks removed.
screens_of() {
  awk '
    /^--- screen [0-9]+ / { n = $3; print "@@ " n " cursor " $5 " " $6 " " $7; take = 25; next }
    take > 0 { sub(/[ ]+$/, ""); print; take--; }
  ' "$1"
}

# Draws window NAME of LIB.wlb from the dump of the library: the picture rows
# with their markup taken out, placed at the window's position.
library_window() {
  "$maker" dump "$disk/$1.wlb" | awk -v name="$2" '
    BEGIN {
      # Characters 1..31 of the display as the picture markup escapes them.
      split("☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼ ► ◄ ↕ ‼ ¶ § ▬ ↨ ↑ ↓ → ← ∟ ↔ ▲ ▼", glyph, " ")
      for (r = 1; r <= 25; r++) row[r] = ""
    }
    $1 == "name:" { inside = ($2 == name); next }
    inside && $1 == "position:" { left = $2; top = $3 }
    inside && $1 == "picture:" { picture = 1; r = 0; next }
    inside && picture && $0 == "end" { picture = 0; inside = 0; found = 1; next }
    inside && picture {
      line = $0
      out = ""
      while (match(line, /@([Ff]..|[BbSsHh].|[Pp]|[0-9][0-9][0-9]|@)/)) {
        code = substr(line, RSTART + 1, RLENGTH - 1)
        out = out substr(line, 1, RSTART - 1)
        if (code == "@") out = out "@"
        else if (code ~ /^[0-9]+$/ && code + 0 >= 1 && code + 0 <= 31) out = out glyph[code + 0]
        line = substr(line, RSTART + RLENGTH)
      }
      out = out line
      row[top + r] = sprintf("%" (left - 1) "s", "") out
      r++
    }
    END {
      if (!found) { print "window " name " not in the library" > "/dev/stderr"; exit 1 }
      print "@@ 1 cursor 0 0 0"
      for (r = 1; r <= 25; r++) { line = row[r]; sub(/[ ]+$/, "", line); print line }
    }
  '
}

# Writes the markdown of one script, given its screens (and, for a drawn
# window, its LIB:NAME).
write_group() {
  awk -v script="docs/screens/$(basename "$1")" -v group="$3" -v screens="$2" -v drawn="${4:-}" '
    # The keys since the last screen, a run of one key written once with its count.
    function flush_keys(   text) {
      end_run()
      text = keys
      keys = ""
      return text
    }
    function end_run() {
      if (run_key == "") return
      keys = keys (keys == "" ? "" : " ") "`" run_key "`" (run_count > 1 ? " x" run_count : "")
      run_key = ""
    }
    function add_key(token) {
      if (token ~ /^@/) return
      if (token == run_key) { run_count++; return }
      end_run()
      run_key = token
      run_count = 1
    }
    BEGIN {
      count = 0
      while ((getline line < screens) > 0) {
        if (line ~ /^@@ /) {
          split(line, f, " ")
          count++
          cursor[count] = f[4] " " f[5] " " f[6]
          rows[count] = ""
          continue
        }
        rows[count] = rows[count] line "\n"
      }
    }
    /^#=/ { title = substr($0, 4); printf "## %d. %s\n\n", group, title; next }
    /^#\|/ { text = substr($0, 4); printf "%s\n", text; described = 1; next }
    /^##/ { heading = substr($0, 4); next }
    /^#>/ { note = note substr($0, 4) "\n"; next }
    /^#/ { next }
    {
      if (described) { printf "\n"; described = 0 }
      line = $0
      while (line != "") {
        sub(/^ +/, "", line)
        if (line == "") break
        token = ""
        while (line != "" && substr(line, 1, 1) != " ") {
          if (substr(line, 1, 2) == "\\ ") { token = token " "; line = substr(line, 3) }
          else { token = token substr(line, 1, 1); line = substr(line, 2) }
        }
        if (token == "@snap") {
          snap++
          if (snap > count) { print "screen " snap " of " script " was not captured" > "/dev/stderr"; exit 1 }
          printf "### %d.%d %s\n\n", group, snap, heading
          k = flush_keys()
          if (drawn != "") printf "Not a run: window %s as the library stores it.", drawn
          else if (snap == 1) printf "Keys from the start: %s.", (k == "" ? "none" : k)
          else printf "Keys after %d.%d: %s.", group, snap - 1, (k == "" ? "none" : k)
          split(cursor[snap], c, " ")
          if (c[3] > 0) printf " Cursor shown at column %d, row %d.", c[1], c[2]
          printf "\n\n"
          if (note != "") { printf "%s\n", note; note = "" }
          printf "```text\n%s```\n\n", rows[snap]
          heading = "(screen " snap ")"
        } else {
          add_key(token)
        }
      }
    }
    END {
      if (snap < count) {
        print script ": " count " screens captured, " snap " expected" > "/dev/stderr"
        exit 1
      }
    }
  ' "$1"
}

# Runs one script headless in a fresh copy of the disk; prints its screens.
run_script() {
  run=$work/run
  rm -rf "$run"
  cp -r "$disk" "$run"
  grep -v '^#[=|#>%]' "$1" > "$run/script.keys"
  for gone in $(sed -n 's/^#% remove=//p' "$1"); do rm -f "$run/$gone"; done
  display=colour
  if grep -q '^#% display=mono' "$1"; then display=mono; fi
  if ! (cd "$run" && EXAMORA_DISPLAY=$display EXAMORA_HEADLESS_SCRIPT=script.keys \
        EXAMORA_HEADLESS_OUT=transcript.txt timeout 60 "$program" >/dev/null 2>"$work/stderr"); then
    echo "$0: $(basename "$1"): the program failed" >&2
    cat "$work/stderr" >&2
    return 1
  fi
  if [ -n "${CAPTURE_TRANSCRIPTS:-}" ]; then
    mkdir -p "$CAPTURE_TRANSCRIPTS"
    cp "$run/transcript.txt" "$CAPTURE_TRANSCRIPTS/$(basename "$1" .keys).txt"
  fi
  screens_of "$run/transcript.txt"
  if grep -q '^#% printout' "$1"; then
    if [ -s "$run/LPT1.PRN" ]; then
      # Form feeds and carriage returns as a reader sees them on paper.
      tr -d '\r' < "$run/LPT1.PRN" | sed 's/\f/\n[form feed]\n/g; s/[ ]*$//' > "$work/printout"
    else
      echo "$0: $(basename "$1"): nothing was printed" >&2
      return 1
    fi
  fi
}

{
  cat <<EOF
# Screens of CPA Examora

Every screen of the program as it appears on an 80 x 25 display, captured from
the delivered disk. Regenerate this file whenever content/ or a screen changes:

    tools/capture-screens.sh build

(the argument is the build directory; build it first). Each group below is one
run of the program with the headless backend, started in a fresh copy of
build/disk, driven by the keys in its script under docs/screens/. Under each
screen are the keys that lead to it: key names as the headless scripts write
them (Enter, Esc, Space, Up, F1 ...), a plain letter or digit for itself, and a
leading ^ for a key typed ahead while the program is busy; "x3" means three
presses. Colours are not shown: run with CAPTURE_TRANSCRIPTS=DIR to keep the
headless transcripts, which hold each screen's attributes as well.

EOF
  echo "Contents:"
  echo
  group=0
  for keys in "$keysdir"/*.keys; do
    group=$((group + 1))
    count=$(grep -c '@snap' "$keys" || true)
    [ "$count" -eq 1 ] && noun=screen || noun=screens
    echo "$group. $(sed -n 's/^#= //p' "$keys" | head -n 1) ($count $noun)"
  done
  echo
  group=0
  for keys in "$keysdir"/*.keys; do
    group=$((group + 1))
    window=$(sed -n 's/^#% window=//p' "$keys")
    if [ -n "$window" ]; then
      library_window "${window%%:*}" "${window#*:}" > "$work/screens"
    else
      run_script "$keys" > "$work/screens"
    fi
    write_group "$keys" "$work/screens" "$group" "$window"
    if [ -f "$work/printout" ]; then
      printf '### %d.P What the run printed\n\n```text\n' "$group"
      cat "$work/printout"
      printf '```\n\n'
      rm -f "$work/printout"
    fi
  done
} > "$work/screens.md"

mv "$work/screens.md" "$output"
echo "wrote $output"
