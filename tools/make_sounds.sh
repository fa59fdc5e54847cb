#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Synthesises the thirteen default sounds of the game with SoX, in event order:
#   0 wstart  welcome           7 wyes   word found (rising phrase)
#   1 wend    goodbye           8 wno    word missed (falling phrase)
#   2 wnew    new game          9 wtime  time out (ticks and a buzzer)
#   3 wstop   game stopped     10 wby    yellow ball (light plop)
#   4 wlgod   letter well placed (bright)  11 wbn  black ball (low thud)
#   5 wlbad   letter badly placed (soft)   12 wsup line bonus (fanfare)
#   6 wlnot   letter absent (dull)
# Output: 16-bit signed PCM, mono, 22 050 Hz. The output is the same byte for
# byte on every run: no dither (-D) and repeatable random numbers (-R).
# Usage: tools/make_sounds.sh [output directory, default data/]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out_dir="${1:-$root/data}"

if ! command -v sox >/dev/null 2>&1; then
  echo "Installing: sox"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends sox >/dev/null
fi

mkdir -p "$out_dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=22050
format=(-r "$rate" -c 1 -b 16 -e signed-integer)
sx() { sox -D -R -V1 "$@"; }

# tone FILE START DURATION WAVE FREQUENCY VOLUME [EFFECT...]
# One note that starts after START seconds of silence, with a 4 ms attack and
# a decay over the rest of its length (no click at either end).
tone() {
  local file=$1 start=$2 dur=$3 wave=$4 freq=$5 vol=$6
  shift 6
  sx -n "${format[@]}" "$file" synth "$dur" "$wave" "$freq" vol "$vol" \
    fade h 0.004 "$dur" "$(awk -v d="$dur" 'BEGIN { printf "%.4f", d - 0.004 }')" \
    "$@" pad "$start"
}

# phrase NAME [EFFECT...] -- then one note a line on standard input:
#   START DURATION WAVE FREQUENCY VOLUME
# The notes are mixed, the effects applied, the level brought to -3 dBFS and
# the end faded over 10 ms.
phrase() {
  local name=$1
  shift
  local effects=("$@")
  local -a parts=()
  local n=0 start dur wave freq vol
  while read -r start dur wave freq vol; do
    [ -n "$start" ] || continue
    n=$((n + 1))
    tone "$work/$name.$n.wav" "$start" "$dur" "$wave" "$freq" "$vol"
    parts+=(-v 1 "$work/$name.$n.wav")
  done
  if [ "$n" -eq 1 ]; then
    sx "$work/$name.1.wav" "$work/$name.mix.wav"
  else
    sx -m "${parts[@]}" "$work/$name.mix.wav"
  fi
  # Two runs: the end fade needs the length, which SoX does not know yet
  # while the reverb runs.
  sx "$work/$name.mix.wav" "$work/$name.fx.wav" "${effects[@]}" gain -n -3
  sx "$work/$name.fx.wav" "${format[@]}" "$out_dir/$name.wav" fade q 0 -0 0.01
}

# Note frequencies (Hz).
C4=261.63 E4=329.63 F4=349.23 Fs4=369.99 G4=392.00 A4=440.00
C5=523.25 D5=587.33 E5=659.26 G5=783.99 A5=880.00 C6=1046.50 E6=1318.51

# 0: welcome, a gentle rising arpeggio that rings out.
phrase wstart pad 0 0.35 reverb 30 50 60 <<EOF
0.00 0.55 sine $C5 0.5
0.12 0.55 sine $E5 0.45
0.24 0.55 sine $G5 0.4
0.36 0.80 sine $C6 0.4
0.36 0.80 sine $C5 0.2
EOF

# 1: goodbye, a slow falling arpeggio ending low.
phrase wend pad 0 0.35 reverb 30 50 60 <<EOF
0.00 0.50 sine $G5 0.4
0.20 0.50 sine $E5 0.45
0.40 0.50 sine $C5 0.5
0.60 0.90 sine $C4 0.5
0.60 0.90 sine $G4 0.3
EOF

# 2: new game, two quick bright chimes upwards.
phrase wnew pad 0 0.2 reverb 20 50 40 <<EOF
0.00 0.25 sine $E5 0.5
0.00 0.25 sine 1318.51 0.12
0.11 0.40 sine $A5 0.5
0.11 0.40 sine 1760.00 0.12
EOF

# 3: game stopped, two soft notes downwards.
phrase wstop pad 0 0.2 reverb 20 50 40 <<EOF
0.00 0.22 triangle $A4 0.5
0.16 0.40 triangle $E4 0.5
EOF

# 4: letter well placed, a short bright bell.
phrase wlgod <<EOF
0.00 0.16 sine $E6 0.6
0.00 0.12 sine 2637.02 0.2
0.00 0.08 sine 3955.53 0.08
EOF

# 5: letter badly placed, a softer and lower note.
phrase wlbad lowpass 1500 <<EOF
0.00 0.16 sine $G5 0.5
0.00 0.10 sine 1567.98 0.06
EOF

# 6: letter absent, a dull muffled knock.
phrase wlnot lowpass 500 <<EOF
0.00 0.11 triangle 165 0.7
0.00 0.06 sine 110 0.4
EOF

# 7: word found, a quick rising phrase.
phrase wyes pad 0 0.25 reverb 25 50 50 <<EOF
0.00 0.16 sine $C5 0.5
0.09 0.16 sine $E5 0.5
0.18 0.16 sine $G5 0.5
0.27 0.50 sine $C6 0.45
0.27 0.50 sine $E5 0.25
EOF

# 8: word missed, a slow falling phrase.
phrase wno lowpass 1800 pad 0 0.2 reverb 20 50 40 <<EOF
0.00 0.28 triangle $G4 0.5
0.28 0.28 triangle $Fs4 0.5
0.56 0.28 triangle $F4 0.5
0.84 0.60 triangle $E4 0.55
EOF

# 9: time out, three clock ticks and a low buzzer.
phrase wtime lowpass 2500 <<EOF
0.00 0.03 square 1800 0.25
0.20 0.03 square 1800 0.25
0.40 0.03 square 1800 0.25
0.62 0.45 square 110 0.35
0.62 0.45 square 116.5 0.3
EOF

# 10: yellow ball, a light plop (a quick upward bubble).
phrase wby <<EOF
0.00 0.12 sine 350/1400 0.7
EOF

# 11: black ball, a low thud.
phrase wbn lowpass 400 <<EOF
0.00 0.30 sine 120/45 0.9
0.00 0.08 brownnoise 0 0.3
EOF

# 12: line bonus, a brass fanfare.
phrase wsup lowpass 3000 pad 0 0.4 reverb 30 50 70 <<EOF
0.00 0.12 sawtooth $G4 0.3
0.14 0.12 sawtooth $G4 0.3
0.28 0.12 sawtooth $G4 0.3
0.42 0.30 sawtooth $C5 0.35
0.74 0.14 sawtooth $G4 0.3
0.90 0.90 sawtooth $C5 0.3
0.90 0.90 sawtooth $E5 0.25
0.90 0.90 sawtooth $G5 0.2
0.90 0.90 sawtooth $C4 0.2
EOF

echo "Sounds written to $out_dir"
