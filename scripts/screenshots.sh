#!/usr/bin/env bash
# Takes the screenshots of the documentation from the real program.
#
#   scripts/screenshots.sh BUILD_DIR
#
# Runs BUILD_DIR/bin/saldiro under a virtual X server on a temporary copy of the pristine data
# file and writes
#   docs/images/startup-splash.png      the main frame with the splash, about 1 s after the start
#   docs/images/operations-window.png   the operations window after the splash has gone (about 4.5 s)
# The program is ended afterwards; the temporary data directory is removed.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi

build_dir=$(cd "$1" && pwd)
repo_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program="$build_dir/bin/saldiro"
pristine="$build_dir/pristine/sr.mdb"
images="$repo_dir/docs/images"

for needed in "$program" "$pristine"; do
    if [[ ! -e "$needed" ]]; then
        echo "$0: $needed is missing; build the targets saldiro and shipped_data_file first" >&2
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
if [[ -e "$build_dir/bin/saldiro.hlp" ]]; then
    cp "$build_dir/bin/saldiro.hlp" "$work_dir/saldiro.hlp"
fi
mkdir -p "$images"

# Everything that talks to the X server runs inside one xvfb-run, so both share its display.
inner="$work_dir/take.sh"
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program=$1 data_dir=$2 splash_png=$3 operations_png=$4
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
INNER
chmod +x "$inner"

# The program under the Russian regional settings: Qt takes them from LANG, so the ru_RU
# locale of the C library need not be installed.
env -u LC_ALL -u LC_NUMERIC -u LC_TIME -u QT_QPA_PLATFORM LANG=ru_RU.UTF-8 LANGUAGE=ru \
    xvfb-run -a -s "-screen 0 1280x900x24" "$inner" "$program" "$work_dir" \
    "$images/startup-splash.png" "$images/operations-window.png"

echo "$images/startup-splash.png"
echo "$images/operations-window.png"
