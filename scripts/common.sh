# Shared by the scripts in this folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${VELANTO_PRESET:-release}
build_dir=$root/build/$preset
jobs=${VELANTO_JOBS:-$(nproc)}

# Installs what is missing and builds the given targets, or all.
build() {
    "$root/scripts/install-packages"
    # Without this, ccache passes over every file that uses the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros
    [ -f "$build_dir/build.ninja" ] || cmake -S "$root" --preset "$preset"
    cmake --build "$build_dir" --parallel "$jobs" ${1:+--target "$@"}
}

# Runs a command on an X server of its own, so large that its pointer rests outside every window.
on_virtual_display() {
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 WAYLAND_DISPLAY='' \
        xvfb-run --auto-servernum --server-args='-screen 0 4000x2400x24 -noreset -nolisten tcp' "$@"
}

# test_names PROGRAM [TEXT]: the GoogleTest cases of a program whose names contain the text.
test_names() {
    "$1" --gtest_list_tests --gtest_filter="*${2:-}*" | awk '/^[^ ]/ { suite = $1; next } { print suite $1 }'
}
