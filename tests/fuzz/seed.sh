#!/bin/bash
# Makes seed inputs for every fuzz target from a delivered program disk.
#   tests/fuzz/seed.sh [DISK] [OUT]    (defaults: build/disk, build-fuzz/seeds)
# Writes OUT/<target>/ for each target, framed as the bodies expect (see
# tests/fuzz/fuzz_bodies.h): two files in one input are [length of the first,
# 4 bytes little-endian][first][second].
set -euo pipefail
disk=${1:-build/disk}
out=${2:-build-fuzz/seeds}
if [ ! -f "$disk/HEADER" ]; then
  echo "seed.sh: no HEADER in $disk; build the disk first" >&2
  exit 1
fi
for target in catalogue status question window_format window_library menu markup upgrade; do
  mkdir -p "$out/$target"
done

# Little-endian numbers as bytes, and a number read from a file.
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
u8at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
u16at() { echo $(($(u8at "$1" "$2") + 256 * $(u8at "$1" $(($2 + 1))))); }
size() { wc -c < "$1" | tr -d ' '; }
# Two files framed as one input.
pair() { { le32 "$(size "$1")"; cat "$1" "$2"; } > "$3"; }

cp "$disk/HEADER" "$out/catalogue/HEADER"
head -c 107 "$disk/HEADER" > "$out/catalogue/one_record"

for sst in "$disk"/*.SST; do
  [ -f "$sst" ] || continue
  cp "$sst" "$out/status/$(basename "$sst")"
done

# Each set of the catalogue: its dictionary with slices of its question file
# that start at a question's first record (the first, the middle and the last).
records=$(($(size "$disk/HEADER") / 107))
for ((k = 0; k < records; ++k)); do
  base=$((k * 107))
  section=$(dd if="$disk/HEADER" bs=1 skip=$((base + 62)) count="$(u8at "$disk/HEADER" $((base + 61)))" \
            2>/dev/null)
  dict=$(dd if="$disk/HEADER" bs=1 skip=$((base + 83)) count="$(u8at "$disk/HEADER" $((base + 82)))" \
         2>/dev/null)
  entries=$(u16at "$disk/HEADER" $((base + 103)))
  count=$(u16at "$disk/HEADER" $((base + 105)))
  [ -f "$disk/$section.SST" ] && [ -f "$disk/$section.QS" ] && [ -f "$disk/$dict.DIK" ] || continue
  for position in 1 $(((count + 1) / 2)) "$count"; do
    first=$(u16at "$disk/$section.SST" $(((position - 1) * 24 + 19)))
    slice=$(mktemp)
    dd if="$disk/$section.QS" of="$slice" bs=16 skip="$first" count=160 2>/dev/null
    { le16 "$entries"; le16 0; le32 "$(size "$disk/$dict.DIK")"; cat "$disk/$dict.DIK" "$slice"; } \
      > "$out/question/${section}_q$position"
    rm -f "$slice"
  done
done

# Upgrades: each set's delivered status carried over to itself and to the next
# set's, with the counts of the catalogue.
previous=
for ((k = 0; k < records; ++k)); do
  base=$((k * 107))
  section=$(dd if="$disk/HEADER" bs=1 skip=$((base + 62)) count="$(u8at "$disk/HEADER" $((base + 61)))" \
            2>/dev/null)
  count=$(u16at "$disk/HEADER" $((base + 105)))
  [ -f "$disk/$section.SST" ] || continue
  { le16 "$count"; le16 "$count"; cat "$disk/$section.SST" "$disk/$section.SST"; } > "$out/upgrade/$section"
  if [ -n "$previous" ]; then
    { le16 "${previous#*:}"; le16 "$count"; cat "$disk/${previous%:*}.SST" "$disk/$section.SST"; } \
      > "$out/upgrade/${previous%:*}_to_$section"
  fi
  previous=$section:$count
done

for win in "$disk"/*.win; do
  name=$(basename "$win" .win)
  [ -f "$disk/$name.wlb" ] || continue
  pair "$win" "$disk/$name.wlb" "$out/window_format/$name"
  pair "$win" "$disk/$name.wlb" "$out/window_library/$name"
done

for str in "$disk"/*.str; do
  name=$(basename "$str" .str)
  [ -f "$disk/$name.txt" ] || continue
  pair "$str" "$disk/$name.txt" "$out/menu/$name"
done

# Markup: [attribute][text]; the menus' strings and every escape.
n=0
for txt in "$disk"/*.txt; do
  [ -f "$txt" ] || continue
  case "$(basename "$txt")" in Intro.txt) continue ;; esac
  # The strings of a menu text file, each after its length byte.
  at=0
  total=$(size "$txt")
  while [ "$at" -lt "$total" ] && [ "$n" -lt 24 ]; do
    length=$(u8at "$txt" "$at")
    { le16 $((0x17)) | head -c 1; dd if="$txt" bs=1 skip=$((at + 1)) count="$length" 2>/dev/null; } \
      > "$out/markup/menu_$n"
    at=$((at + 1 + length))
    n=$((n + 1))
  done
done
printf '\027@F14Yes@F07 or @B4@S1no@S0 @H1@017@196@217@H0 @@ @P50%%@P' > "$out/markup/escapes"
printf '\160@B9@F1x@999@0@' > "$out/markup/cut_short"
echo "seed.sh: seeds in $out"
