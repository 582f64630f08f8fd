#!/usr/bin/env bash
# Installs what building, running and testing Morvanetic need on Debian 12,
# and only what is missing: a machine that has everything is left alone.
#   tools/install-deps.sh           everything: tests, benchmarks, test locales
#   tools/install-deps.sh run       only what building and running the program need
#   tools/install-deps.sh package   what building the Debian package needs
set -euo pipefail

packages=(
    cmake g++ make pkgconf
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-qpa-plugins qt6-wayland
    # The toolkit's own texts (the edit's menu) in the user's language.
    qt6-translations-l10n
    # The dialogs ask for "MS UI Gothic"; IPA P Gothic stands in for it.
    fonts-ipafont-gothic fontconfig
    # Locales the conversion tests read from the environment.
    locales
    # The smoke test of the real executable runs it on a real X server.
    xvfb xdotool x11-utils
    # The descriptor-limit test reads back the window's pixels (xwd).
    x11-apps
    # The Debian package (dpkg-shlibdeps finds its dependencies) and the
    # checks of the install tree and the package: what a software centre's
    # catalogue makes of it, and its hardening.
    dpkg-dev file git desktop-file-utils appstream appstream-compose lintian devscripts
    # The fonts the package suggests, so that the tests see the toolkit fall
    # back on them for what IPA P Gothic lacks (emoji sequences in a reading's
    # note shape with the colour emoji font).
    fonts-noto-cjk fonts-noto-color-emoji
    # make bench times the first paint through the X damage extension.
    libxdamage-dev
    # Second build tree and sanitizer runtimes for clang.
    clang libclang-rt-14-dev
    # The window's tests run once more under memcheck.
    valgrind
)
# Generated so tests can run the program under Japanese and decimal-comma
# locales, and the fuzz targets and tests under character sets that behave
# differently: one byte as several characters (TSCII), multi-byte (GB18030,
# BIG5-HKSCS, Shift_JIS, EUC-KR), single-byte (KOI8-R, ISO-8859-8, TIS-620).
locales_wanted=(
    ja_JP.UTF-8:ja_JP:UTF-8 ja_JP.EUC-JP:ja_JP:EUC-JP de_DE.UTF-8:de_DE:UTF-8
    ta_IN.TSCII:ta_IN:TSCII zh_CN.GB18030:zh_CN:GB18030 zh_HK.BIG5-HKSCS:zh_HK:BIG5-HKSCS
    ja_JP.SJIS:ja_JP:SHIFT_JIS ko_KR.EUC-KR:ko_KR:EUC-KR ru_RU.KOI8-R:ru_RU:KOI8-R
    he_IL.ISO-8859-8:he_IL:ISO-8859-8 th_TH.TIS-620:th_TH:TIS-620
)
# Dates in tooltips are tried in the American order too.
locales_wanted+=(en_US.UTF-8:en_US:UTF-8)

# What make run needs; the rest serves the tests and the benchmarks.
run_packages=(
    cmake g++ make pkgconf
    qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n
    fonts-ipafont-gothic fontconfig
)
# What make package needs beyond that: the package's tools, the commit's time.
package_packages=("${run_packages[@]}" dpkg-dev file git)
case "${1:-all}" in
    run)
        packages=("${run_packages[@]}")
        locales_wanted=()
        ;;
    package)
        packages=("${package_packages[@]}")
        locales_wanted=()
        ;;
    all) ;;
    *)
        echo "usage: $0 [run | package]" >&2
        exit 2
        ;;
esac

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "install-deps: installing Debian packages: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

have_locales=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-')
for entry in "${locales_wanted[@]}"; do
    IFS=: read -r name input charmap <<<"$entry"
    normal=$(echo "$name" | tr '[:upper:]' '[:lower:]' | tr -d '-')
    if ! grep -qx "$normal" <<<"$have_locales"; then
        echo "install-deps: generating locale $name"
        # Character maps that lack some of the locale's characters, or are
        # not ASCII-compatible (Shift_JIS), warn and still give a locale.
        as_root localedef -i "$input" -c -f "$charmap" --no-warnings=ascii "$name" 2>/dev/null || true
        if ! locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-' | grep -qx "$normal"; then
            echo "install-deps: could not generate locale $name" >&2
            exit 1
        fi
    fi
done
