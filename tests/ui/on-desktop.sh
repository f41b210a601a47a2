#!/usr/bin/env bash
# Runs a program on a desktop of its own: a virtual X server (Xvfb, one 1920 x 1080 screen,
# or the size HALVORET_DESKTOP_SIZE names, such as 1366x768) with a small window manager
# (Openbox), both started for the run and stopped after it. The program talks to the X server
# (Qt platform xcb) as it would on an operator's desktop.
#   on-desktop.sh PROGRAM [ARGUMENT...]
# The exit status is the program's, or 1 when the desktop could not be started.
set -uo pipefail

work=$(mktemp -d)
xvfb="" wm=""
stop() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT

fail() {
    echo "on-desktop.sh: $1" >&2
    [ -s "$work/log" ] && cat "$work/log" >&2
    exit 1
}

# Starts Xvfb and Openbox; returns non-zero, with both stopped, when either does not come up.
start_desktop() {
    # Xvfb picks a free display and writes its number once it accepts clients.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${HALVORET_DESKTOP_SIZE:-1920x1080}x24" -nolisten tcp \
        3>"$work/display" 2>>"$work/log" &
    xvfb=$!
    until [ -s "$work/display" ]; do
        kill -0 "$xvfb" 2>/dev/null || { xvfb=""; echo "Xvfb did not start" >>"$work/log"; return 1; }
        sleep 0.05
    done
    export DISPLAY=":$(head -n 1 "$work/display")"

    openbox --sm-disable >>"$work/log" 2>&1 &
    wm=$!
    # The window manager has taken over once it names itself on the root window.
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ! kill -0 "$wm" 2>/dev/null; then
            echo "Openbox did not start on $DISPLAY" >>"$work/log"
            wm=""
            kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
            xvfb=""
            return 1
        fi
        sleep 0.05
    done
}

# Two servers starting and stopping at once can briefly claim the same display number, and the
# one that stops then removes the other's socket; a desktop that did not come up is started
# afresh on another display.
started=""
for attempt in 1 2 3 4 5; do
    start_desktop && { started=1; break; }
done
[ -n "$started" ] || fail "the desktop did not start in $attempt attempts"

QT_QPA_PLATFORM=xcb "$@"
