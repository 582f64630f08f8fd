#!/usr/bin/env bash
# Draws the program icon (a thermometer and a water drop) at 8x and scales it
# down to the three sizes the icon resource carries. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 384x384 xc:none \
    -fill '#EAF4FB' -stroke '#4A7BA6' -strokewidth 12 -draw 'roundrectangle 12,12 372,372 64,64' \
    -fill white -stroke '#33414D' -strokewidth 14 -draw 'roundrectangle 88,52 152,270 32,32' \
    -fill '#D83A2E' -stroke '#33414D' -strokewidth 14 -draw 'circle 120,290 120,236' \
    -fill '#D83A2E' -stroke none -draw 'rectangle 105,130 135,290' \
    -fill '#2F7FD1' -stroke '#1D4F84' -strokewidth 12 \
    -draw 'path "M 272,62 C 300,124 344,178 344,250 A 72,72 0 1,1 200,250 C 200,178 244,124 272,62 Z"' \
    -fill '#9CCBF5' -stroke none -draw 'ellipse 244,256 14,30 0,360' \
    big.png
for size in 48 32 16; do
    convert big.png -filter Lanczos -resize ${size}x${size} -depth 8 -define png:color-type=6 -strip "morvanetic-${size}.png"
done
rm big.png
