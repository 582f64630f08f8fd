#!/usr/bin/env bash
# Draws the program icon (a thermometer and a water drop) at 8x and scales it
# down: once for the three sizes the icon resource carries, and once for each
# size software centres ask for, with outlines as thin as that size wants and,
# from 128 pixels on, the thermometer's scale. Needs ImageMagick.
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

# Drawn on a grid of 256 units, scaled to each size's own 8x canvas.
for size in 256 128 64; do
    s=$((size * 8 / 256))
    ticks=()
    if [ "$size" -ge 128 ]; then
        ticks=(-stroke '#33414D' -strokewidth 4 -draw "scale $s,$s line 111,60 125,60 line 111,80 120,80
               line 111,100 125,100 line 111,120 120,120 line 111,140 125,140 line 111,160 120,160")
    fi
    convert -size $((size * 8))x$((size * 8)) xc:none \
        -fill '#EAF4FB' -stroke '#4A7BA6' -strokewidth 5 -draw "scale $s,$s roundrectangle 6,6 250,250 40,40" \
        -fill white -stroke '#33414D' -strokewidth 6 -draw "scale $s,$s roundrectangle 59,35 101,180 21,21" \
        -fill '#D83A2E' -stroke '#33414D' -strokewidth 6 -draw "scale $s,$s circle 80,193 80,157" \
        -fill '#D83A2E' -stroke none -draw "scale $s,$s rectangle 70,87 90,193" \
        "${ticks[@]}" \
        -fill '#2F7FD1' -stroke '#1D4F84' -strokewidth 6 \
        -draw "scale $s,$s path 'M 181,41 C 200,83 229,119 229,167 A 48,48 0 1,1 133,167 C 133,119 162,83 181,41 Z'" \
        -fill '#9CCBF5' -stroke none -draw "scale $s,$s ellipse 163,171 9,20 0,360" \
        big.png
    convert big.png -filter Lanczos -resize ${size}x${size} -depth 8 -define png:color-type=6 -strip "morvanetic-${size}.png"
done
rm big.png
