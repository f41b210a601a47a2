#!/usr/bin/env bash
# The start-up edges an operator meets on a fresh desktop, with the program and its
# installed launcher as they are:
#   start-edges.sh PROGRAM LAUNCHER
# - --help, -h and --version answer through the launcher and make no data folder;
# - without a graphical display the program says so in one line and exits with status 1
#   (the launcher has set up the data folder by then, as for any start).
set -uo pipefail

program=$1
launcher=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# An installation below a prefix of its own, laid out as the package lays it out.
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/lib/halvoret" "$prefix/share/halvoret/DataBase"
cp "$launcher" "$prefix/bin/halvoret"
chmod +x "$prefix/bin/halvoret"
ln -s "$program" "$prefix/lib/halvoret/halvoret"
echo delivered >"$prefix/share/halvoret/Help.html"
data="$work/home/.local/share/halvoret"

without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        XDG_DATA_HOME= "$@"
}

for option in --help -h --version; do
    out=$(without_display "$prefix/bin/halvoret" "$option" 2>"$work/err")
    status=$?
    [ "$status" -eq 0 ] || fail "halvoret $option exited with $status"
    case $option in
    --version) expected="halvoret " ;;
    *) expected="Usage: halvoret" ;;
    esac
    [[ $out == "$expected"* ]] || fail "halvoret $option printed: $out"
    [ ! -s "$work/err" ] || fail "halvoret $option wrote to the error output: $(cat "$work/err")"
    [ ! -e "$work/home/.local" ] || fail "halvoret $option made $work/home/.local"
done

for start in "$program" "$prefix/bin/halvoret"; do
    without_display "$start" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$start without a display exited with $status"
    lines=$(wc -l <"$work/err")
    [ "$lines" -eq 1 ] || fail "$start without a display wrote $lines lines: $(cat "$work/err")"
    grep -q '^halvoret: a graphical display is needed' "$work/err" ||
        fail "$start without a display said: $(cat "$work/err")"
done
[ -f "$data/Help.html" ] || fail "a start through the launcher did not set up $data"

[ "$failed" -eq 0 ] && echo "start-edges: all passed"
exit "$failed"
