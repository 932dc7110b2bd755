#!/usr/bin/env bash
# Takes the screenshots of the documentation from the real program.
#
#   [LANGUAGE=en] scripts/screenshots.sh BUILD_DIR [SCALE]
#
# Runs BUILD_DIR/bin/saldiro under a virtual X server on a temporary copy of the pristine data
# file and writes
#   docs/images/startup-splash.png      the main frame with the splash, about 1 s after the start
#   docs/images/operations-window.png   the operations window after the splash has gone (about 4.5 s)
# and, with BUILD_DIR/bin/screenshot_windows, pictures of the operations, service and analytics
# windows and of a few sections of the help into BUILD_DIR/screenshots/.
# With a SCALE (2, 1.5) the program runs at QT_SCALE_FACTOR=SCALE on a screen as many times
# larger, and all the pictures go to BUILD_DIR/screenshots-SCALE/ instead, to be looked at for
# blurred pictures and cut texts (the documentation keeps the pictures at 1).
# The program speaks the language LANGUAGE names (Russian unless it begins with "en"); in English
# all the pictures go to BUILD_DIR/screenshots-en/ (screenshots-en-SCALE/), the regional settings
# staying Russian.
# The program is ended afterwards; the temporary data directory is removed.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD_DIR [SCALE]" >&2
    exit 2
fi

build_dir=$(cd "$1" && pwd)
repo_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program="$build_dir/bin/saldiro"
pristine="$build_dir/pristine/sr.mdb"
scale=${2:-1}
if ! [[ $scale =~ ^[0-9]+(\.[0-9]+)?$ ]] || [[ $scale == 0 ]]; then
    echo "$0: the scale must be a number such as 2 or 1.5, not '$scale'" >&2
    exit 2
fi
language=ru
[[ ${LANGUAGE:-} == en* ]] && language=en
if [[ $language == en ]]; then
    images="$build_dir/screenshots-en"
    [[ $scale == 1 ]] || images="$images-$scale"
    windows=$images
elif [[ $scale == 1 ]]; then
    images="$repo_dir/docs/images"
    windows="$build_dir/screenshots"
else
    images="$build_dir/screenshots-$scale"
    windows=$images
fi
screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1280 * s, 900 * s }')

window_shots="$build_dir/bin/screenshot_windows"
for needed in "$program" "$pristine" "$window_shots"; do
    if [[ ! -e "$needed" ]]; then
        echo "$0: $needed is missing; build the targets saldiro, screenshot_windows and shipped_data_file first" >&2
        exit 1
    fi
done

# What the script needs from the system: the virtual X server and ImageMagick's import.
install_missing() {
    local packages=("$@")
    [[ ${#packages[@]} -eq 0 ]] && return 0
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    echo "$0: installing ${packages[*]}" >&2
    "${sudo[@]}" apt-get install -y --no-install-recommends "${packages[@]}" >/dev/null \
        || { "${sudo[@]}" apt-get update >/dev/null && "${sudo[@]}" apt-get install -y --no-install-recommends "${packages[@]}" >/dev/null; }
}
missing=()
command -v import >/dev/null 2>&1 || missing+=(imagemagick)
command -v xvfb-run >/dev/null 2>&1 || missing+=(xvfb xauth)
install_missing "${missing[@]}"

work_dir=$(mktemp -d "${TMPDIR:-/tmp}/saldiro-screenshots.XXXXXX")
trap 'rm -rf "$work_dir"' EXIT
cp "$pristine" "$work_dir/sr.mdb"
for help in saldiro.hlp saldiro_en.hlp; do
    if [[ -e "$build_dir/bin/$help" ]]; then
        cp "$build_dir/bin/$help" "$work_dir/$help"
    fi
done
mkdir -p "$images" "$windows"

# Everything that talks to the X server runs inside one xvfb-run, so both share its display.
inner="$work_dir/take.sh"
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program=$1 data_dir=$2 splash_png=$3 operations_png=$4 window_shots=$5 windows=$6
"$program" --data-dir "$data_dir" &
pid=$!
end_program() {
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
}
trap end_program EXIT
alive() {
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "screenshots: the program ended before the $1 screenshot" >&2
        exit 1
    fi
}
sleep 1
alive splash
import -window root "$splash_png"
sleep 3.5
alive "operations window"
import -window root "$operations_png"
end_program
"$window_shots" "$windows"
INNER
chmod +x "$inner"

# The program under the Russian regional settings: Qt takes them from LANG, so the ru_RU
# locale of the C library need not be installed. The words follow LANGUAGE.
env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LC_TIME -u QT_QPA_PLATFORM -u QT_SCREEN_SCALE_FACTORS \
    LANG=ru_RU.UTF-8 LANGUAGE="$language" QT_SCALE_FACTOR="$scale" \
    xvfb-run -a -s "-screen 0 $screen" "$inner" "$program" "$work_dir" \
    "$images/startup-splash.png" "$images/operations-window.png" "$window_shots" "$windows"

if [[ $windows != "$images" ]]; then
    echo "$images/startup-splash.png"
    echo "$images/operations-window.png"
fi
ls -1 "$windows"/*.png
