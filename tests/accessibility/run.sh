#!/usr/bin/env bash
# Reads every window of the program as a screen reader would:
#   run.sh A11Y_WINDOWS_PROGRAM
# On a desktop of its own (on-desktop.sh), inside a session bus of its own (dbus-run-session),
# the desktop's accessibility bus is started, and check_windows.py runs the program, which
# opens each window in turn, with Qt's accessibility bridge always on.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--in-session" ]; then
    exec bash "$here/../ui/on-desktop.sh" dbus-run-session -- bash "$0" --in-session "$@"
fi
shift

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null' EXIT
# The accessibility bus is there once the launcher owns its name on the session bus (asked of
# the bus itself: asking the launcher would have the bus start a second one).
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
    kill -0 "$launcher" 2>/dev/null || { echo "run.sh: the accessibility bus did not start" >&2; exit 1; }
    sleep 0.1
done

# The browser engine builds the pages' own accessibility tree only when asked to from the start.
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu} --force-renderer-accessibility"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 /usr/bin/python3 "$here/check_windows.py" "$@"
