#!/usr/bin/env bash
# Halvoret's one entry point on a Debian 12 machine.
#   ./build.sh run    install what is missing, build, stage build/stage and start the program
#   ./build.sh test   install what is missing, check the format of every C++ file, build,
#                     and run every test (the window tests off screen and on a virtual
#                     desktop with a window manager); then the same for the core under
#                     AddressSanitizer and UndefinedBehaviorSanitizer; then build the
#                     Debian package and check it with lintian. The database tests run on
#                     SQLite and on a PostgreSQL server started for the run
#                     (tests/support/test-server.sh); the printing tests print through a
#                     CUPS scheduler started for the run (tests/support/cups-server.sh)
# Extra arguments after "run" go to the program (for example --demo-sensor).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    cmake ninja-build g++ lld pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-webengine-dev qt6-multimedia-dev
    qt6-pdf-dev qt6-charts-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libgl-dev libvulkan-dev
    libsqlite3-dev libpq-dev postgresql-15 libhidapi-dev libminizip-dev zlib1g-dev libcsv-dev
    libqpdf-dev libsodium-dev unicode-data
    libcups2-dev cups printer-driver-cups-pdf
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-pil fonts-dejavu-core fonts-noto-cjk
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus xdotool
    xvfb xauth openbox x11-utils poppler-utils
    dpkg-dev file
    clang-format
    help2man lintian
)

install_missing_packages() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

build() {
    # Clones in other folders share the compiler cache, precompiled headers included.
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros
    # Line tables (-g1) name the file and line of every frame of a backtrace at three quarters
    # of the compile time of full debug information; the package strips both.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    cmake --build build -j2
}

# A throwaway PostgreSQL server for the database tests' server runs, stopped when this
# script ends, whether the tests pass or fail (stop_background_work). A server that cannot start fails the run.
start_test_server() {
    TEST_SERVER_DIR=$(mktemp -d /tmp/halvoret-test-server.XXXXXX)
    HALVORET_TEST_SERVER=$(tests/support/test-server.sh start "$TEST_SERVER_DIR")
    export HALVORET_TEST_SERVER HALVORET_TEST_SERVER_REQUIRED=1
}

# A throwaway CUPS scheduler with a cups-pdf queue for the printing tests, stopped with the
# PostgreSQL server (stop_background_work). A scheduler that cannot start fails the run.
start_print_server() {
    PRINT_SERVER_DIR=$(mktemp -d /tmp/halvoret-print-server.XXXXXX)
    CUPS_SERVER=$(tests/support/cups-server.sh start "$PRINT_SERVER_DIR")
    export CUPS_SERVER HALVORET_CUPS_SERVER_REQUIRED=1
}

# The tests' temporary files (registers, pages, backups, exports) go to the memory file
# system where the machine has one: on a disk, every commit of a test register waits for
# it, which left the tests waiting for about half of their time. Files, folders, links and
# renames behave there as on a disk; the fault tests mount small file systems of their own.
use_memory_for_test_files() {
    [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -f -c %T /dev/shm)" = tmpfs ] || return 0
    TEST_FILES_DIR=$(mktemp -d /dev/shm/halvoret-tests.XXXXXX)
    export TMPDIR="$TEST_FILES_DIR"
}

run_tests() {
    # Windows are tested off screen, and each window test once more on a desktop of its own
    # (Xvfb and Openbox, tests/ui/on-desktop.sh); pages that need a real display get a
    # virtual one.
    export QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
    local runner=()
    command -v xvfb-run >/dev/null && runner=(xvfb-run -a -s "-screen 0 1920x1080x24")
    (cd build && "${runner[@]}" ctest --output-on-failure -j2 --timeout 600)
}

# Every C++ file of the tree follows the checked-in .clang-format; the first one that does
# not fails the run, with the changes it needs.
check_format() {
    local files
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
    else
        mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h')
    fi
    clang-format --dry-run --Werror "${files[@]}"
}

# The Debian package, built from the tree just built and checked against Debian's policy:
# any error or warning of lintian fails the run.
check_package() (
    cd build
    rm -f halvoret_*.deb
    cpack -G DEB >/dev/null
    local packages=(halvoret_*.deb)
    lintian --fail-on error,warning --tag-display-limit 0 "${packages[@]}"
    echo "lintian: ${packages[*]} passed"
)

# The core, halvoret-admin and the core tests once more in build-asan, without the Qt layer.
# The first sanitizer finding ends the program that made it, which fails the build step
# (test discovery, the staged database) or the test.
sanitize_options() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
    ASAN_OPTIONS+=":check_initialization_order=1:strict_init_order=1:strict_string_checks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
}

build_sanitized() (
    sanitize_options
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DHALVORET_BUILD_UI=OFF -DHALVORET_SANITIZE=ON
    cmake --build build-asan -j2
)

# The sanitizer tree is built while the tests of the first tree run, at the lowest priority:
# the tests have the processors whenever they want them, and the build takes the time they
# leave while they wait on the browser engine, the desktop and the server. Its output is
# shown once it is done; a failure ends the run there.
SANITIZED_BUILD_PID=""
start_sanitized_build() {
    SANITIZED_BUILD_LOG=build/sanitized-build.log
    set -m # its own process group, so that an early end of this script stops all of it
    (
        renice -n 19 -p "$BASHPID" >/dev/null
        start=$SECONDS
        build_sanitized
        echo "The sanitizer tree was built in $((SECONDS - start)) s, beside the tests."
    ) >"$SANITIZED_BUILD_LOG" 2>&1 &
    SANITIZED_BUILD_PID=$!
    set +m
}

finish_sanitized_build() {
    local status=0
    wait "$SANITIZED_BUILD_PID" || status=$?
    SANITIZED_BUILD_PID=""
    cat "$SANITIZED_BUILD_LOG"
    [ "$status" -eq 0 ] || echo "The sanitizer build failed (exit status $status)." >&2
    return "$status"
}

stop_background_work() {
    [ -z "$SANITIZED_BUILD_PID" ] || kill -- -"$SANITIZED_BUILD_PID" 2>/dev/null || true
    [ -z "${TEST_SERVER_DIR:-}" ] || tests/support/test-server.sh stop "$TEST_SERVER_DIR"
    [ -z "${PRINT_SERVER_DIR:-}" ] || tests/support/cups-server.sh stop "$PRINT_SERVER_DIR"
    [ -z "${TEST_FILES_DIR:-}" ] || rm -rf "$TEST_FILES_DIR"
}

run_sanitized_tests() (
    sanitize_options
    cd build-asan && ctest --output-on-failure -j2 --timeout 600
)

# Runs one step of the test run and notes how long it took; the times are printed at the end,
# so a slow step shows itself.
STEP_TIMES=()
timed() {
    local start=$SECONDS
    "$@"
    STEP_TIMES+=("$(printf '%-22s %4d s' "$1" $((SECONDS - start)))")
}

print_step_times() {
    echo "Time of each step:"
    printf '  %s\n' "${STEP_TIMES[@]}"
    printf '  %-22s %4d s\n' total "$SECONDS"
}

case "${1:-}" in
run)
    shift
    install_missing_packages
    build
    cd build/stage
    # Qt WebEngine refuses its sandbox when started as root.
    [ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
    exec ./halvoret "$@"
    ;;
test)
    timed install_missing_packages
    timed check_format
    timed build
    trap stop_background_work EXIT
    use_memory_for_test_files
    start_sanitized_build
    timed start_test_server
    timed start_print_server
    timed run_tests
    timed finish_sanitized_build
    timed run_sanitized_tests
    timed check_package
    print_step_times
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
