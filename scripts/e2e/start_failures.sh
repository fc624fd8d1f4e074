#!/bin/sh
# Start-up failures: without a display the program says why on standard error
# and ends with a failure status; the fatal-error box shows its whole text
# when LANG names a locale that is not installed, and the window starts
# under it without a word about the locale.
set -eu
E2E_NAME=start_failures
. "$(dirname "$0")/lib.sh"

e2e_begin

# No display at all, as over SSH.
status=0
timeout --kill-after=5 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    XDG_DATA_HOME="$e2e_work/data" LANG=en_US.UTF-8 "$E2E_BINARY" \
    >"$e2e_work/app.out" 2>"$e2e_work/app.err" || status=$?
case "$status" in
    0) e2e_fail "ended with a success status without a display" ;;
    124 | 137) e2e_fail "still running after 20 s without a display" ;;
esac
grep -q '^Zemlitra: window system error: ' "$e2e_work/app.err" ||
    e2e_fail "standard error does not give the reason: $(cat "$e2e_work/app.err")"
e2e_log_has "ERROR window system error: " || e2e_fail "the log does not give the reason"
case "$(tail -n 1 "$(e2e_log_file)")" in
    *" INFO  Zemlitra closed") ;;
    *) e2e_fail "the log does not end with the close line" ;;
esac

# The fatal-error box: a visible top-level window titled Zemlitra (searching
# by name misses titles set in UTF-8, so every window is looked at).
box_window() {
    for id in $(xdotool search --onlyvisible --maxdepth 1 --class '' 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Zemlitra ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# fatal_box_width NAME=VALUE...: box_width becomes the width of the
# fatal-error box that a window system which cannot start brings up; the box
# is then closed with Return and the program must end with a failure status.
# (It runs in this shell, not in a subshell, so that a failure still ends the
# program it started.)
fatal_box_width() {
    env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES XDG_DATA_HOME="$e2e_work/data" \
        SDL_VIDEODRIVER=unavailable "$@" "$E2E_BINARY" >>"$e2e_work/app.out" 2>&1 &
    e2e_app_pid=$!
    e2e_until 20 box_window >/dev/null || e2e_fail "no fatal-error box appeared ($*)"
    box=$(box_window)
    eval "$(xdotool getwindowgeometry --shell "$box")"
    box_width=$WIDTH
    # Return presses the default button, wherever the box's fonts put it.
    timeout 10 xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key --window "$box" Return
    e2e_until 10 e2e_app_ended || e2e_fail "the box did not close on Return ($*)"
    status=0
    wait "$e2e_app_pid" || status=$?
    e2e_app_pid=""
    [ "$status" -eq 1 ] || e2e_fail "ended with status $status after the box ($*)"
}

# German, whose text has an sz, under a locale that is not installed and
# under one that is.
fatal_box_width LANG=de_ZZ.UTF-8
unknown=$box_width
fatal_box_width LANG=de_ZZ.UTF-8 LC_ALL=C.UTF-8
installed=$box_width
[ "$unknown" -eq "$installed" ] ||
    e2e_fail "the box is $unknown px wide under an unknown locale and $installed px otherwise"
# A window under a locale that is not installed: the program set the
# locale itself, so the toolkits print nothing about it.
before=$(wc -l <"$e2e_work/app.out")
e2e_start_app LANG=de_ZZ.UTF-8
e2e_stop_app
said=$(tail -n +$((before + 1)) "$e2e_work/app.out")
case "$said" in
    *[Ll]ocale*) e2e_fail "standard error speaks of the locale: $said" ;;
esac
echo "start_failures: passed"
