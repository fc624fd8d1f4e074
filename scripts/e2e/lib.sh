# Helpers for end-to-end tests of the real program: an Xvfb display, the
# program in a temporary data folder, conditions waited for by polling, and
# input through xdotool. Source it, then call e2e_begin.
#
# Every test waits for conditions (a window, a log line, a file, pixels on a
# screenshot); none sleeps for a fixed long time, and every wait and every
# process started ends within a time limit.

E2E_BINARY=${E2E_BINARY:-build/desktop/zemlitra}
e2e_work=""
e2e_xvfb_pid=""
e2e_app_pid=""
e2e_window=""
e2e_helper_pids=""

e2e_fail() {
    echo "${E2E_NAME:-e2e}: $*" >&2
    if [ -n "$e2e_work" ] && [ -f "$e2e_work/app.out" ]; then
        sed 's/^/  program: /' "$e2e_work/app.out" >&2
    fi
    if [ -n "$e2e_work" ] && [ -f "$(e2e_log_file)" ]; then
        sed 's/^/  log: /' "$(e2e_log_file)" >&2
    fi
    if [ -n "${E2E_KEEP:-}" ] && [ -n "$e2e_window" ]; then
        import -window root "$E2E_KEEP/failure.png" 2>/dev/null || true
    fi
    exit 1
}

e2e_cleanup() {
    for pid in $e2e_helper_pids; do
        e2e_end_process "$pid"
    done
    e2e_end_process "$e2e_app_pid"
    e2e_end_process "$e2e_xvfb_pid"
    [ -n "$e2e_work" ] && rm -rf "$e2e_work"
}

# e2e_end_process PID: SIGTERM, and SIGKILL when the process is still there
# 5 s later (a program stuck in a system call never sees its SIGTERM).
e2e_end_process() {
    [ -n "$1" ] && kill "$1" 2>/dev/null || return 0
    e2e_until 5 e2e_process_ended "$1" || kill -KILL "$1" 2>/dev/null || true
}

e2e_process_ended() { ! kill -0 "$1" 2>/dev/null; }

# e2e_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds.
e2e_until() {
    seconds=$1
    shift
    tries=$((seconds * 10))
    while [ "$tries" -gt 0 ]; do
        if "$@"; then
            return 0
        fi
        tries=$((tries - 1))
        sleep 0.1
    done
    return 1
}

# A work folder and a display of 1400 x 900; sets DISPLAY.
e2e_begin() {
    [ -x "$E2E_BINARY" ] || e2e_fail "no program at $E2E_BINARY"
    e2e_work=$(mktemp -d)
    trap e2e_cleanup EXIT
    # A test stopped from outside (the runner's time limit) cleans up too.
    trap 'exit 143' TERM INT
    Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$e2e_work/display" \
        >"$e2e_work/xvfb.out" 2>&1 &
    e2e_xvfb_pid=$!
    e2e_until 10 test -s "$e2e_work/display" || e2e_fail "Xvfb did not start"
    DISPLAY=:$(cat "$e2e_work/display")
    export DISPLAY
}

# e2e_helper SECONDS COMMAND...: a helper program of the test in the
# background, ended after SECONDS at the latest and at the test's end.
e2e_helper() {
    seconds=$1
    shift
    timeout "$seconds" "$@" >>"$e2e_work/helpers.out" 2>&1 &
    e2e_helper_pids="$e2e_helper_pids $!"
}

e2e_data_dir() { echo "$e2e_work/data/Tarnquill/Zemlitra"; }
e2e_log_file() { echo "$e2e_work/data/Tarnquill/Zemlitra/logs/zemlitra.log"; }

# e2e_start_app [NAME=VALUE...]: the program with the work folder's data
# folder, English unless the arguments say otherwise; waits for its window
# and sets e2e_window.
e2e_start_app() {
    env -u DBUS_SESSION_BUS_ADDRESS XDG_DATA_HOME="$e2e_work/data" LIBGL_ALWAYS_SOFTWARE=1 \
        LANG=en_US.UTF-8 GTK_THEME=Adwaita "$@" "$E2E_BINARY" >>"$e2e_work/app.out" 2>&1 &
    e2e_app_pid=$!
    e2e_window=$(timeout 20 xdotool search --sync --onlyvisible --class Tarnquill.Zemlitra |
        head -n 1)
    [ -n "$e2e_window" ] || e2e_fail "no window with the class Tarnquill.Zemlitra appeared"
    e2e_until 20 e2e_top_bar_shown || e2e_fail "the top bar never showed"
    # SDL takes a move to 0,0 as no move at all when no other came before
    # it, and would then put every click off by its first position; a step
    # through 1,1 makes it see both.
    for position in "1 1" "0 0"; do
        timeout 10 xdotool windowmove --sync "$e2e_window" $position ||
            e2e_fail "the window did not move to $position"
    done
}

# Ends the program with SIGTERM and checks that it ended well.
e2e_stop_app() {
    kill -TERM "$e2e_app_pid"
    e2e_until 10 e2e_app_ended || e2e_fail "the program did not end after SIGTERM"
    wait "$e2e_app_pid" || e2e_fail "the program ended with a failure status"
    e2e_app_pid=""
    e2e_window=""
}

e2e_app_ended() { e2e_process_ended "$e2e_app_pid"; }

# e2e_resize_window WIDTH HEIGHT: the program's window at that inner size,
# waited for on its screenshots.
e2e_resize_window() {
    xdotool windowsize "$e2e_window" "$1" "$2"
    e2e_until 20 e2e_window_is "$1x$2" || e2e_fail "the window did not become $1 x $2"
}
e2e_window_is() {
    e2e_screenshot "$e2e_work/size.png"
    [ "$(identify -format '%wx%h' "$e2e_work/size.png")" = "$1" ]
}

# e2e_screenshot FILE: the program's window.
e2e_screenshot() {
    import -window "$e2e_window" "$1" || e2e_fail "screenshot failed"
}

# e2e_settled_screenshot FILE: the program's window once two screenshots in
# a row are alike, within 5 s.
e2e_settled_screenshot() {
    e2e_screenshot "$1"
    tries=50
    while [ "$tries" -gt 0 ]; do
        sleep 0.1
        e2e_screenshot "$e2e_work/settling.png"
        changed=$(compare -metric AE "$1" "$e2e_work/settling.png" null: 2>&1 || true)
        [ "${changed%% *}" = 0 ] && return 0
        cp "$e2e_work/settling.png" "$1"
        tries=$((tries - 1))
    done
    e2e_fail "the window never stood still"
}

# e2e_count_colour FILE GEOMETRY COLOUR: pixels of the colour (#RRGGBB) in
# the region (WxH+X+Y) of the picture.
e2e_count_colour() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- | grep -ci "$3" || true
}

# e2e_count_near FILE GEOMETRY COLOUR: pixels within 20% of the colour in
# the region, so that the smoothed edges of text count too.
e2e_count_near() {
    convert "$1" -crop "$2" +repage -fuzz 20% -fill black -opaque "$3" -fill white +opaque black \
        -format '%[fx:round((1-mean)*w*h)]' info:
}

# e2e_shows FILE GEOMETRY COLOUR COUNT: a new screenshot, kept in FILE, has
# at least COUNT pixels of the colour in the region.
e2e_shows() {
    e2e_screenshot "$1"
    [ "$(e2e_count_colour "$1" "$2" "$3")" -ge "$4" ]
}

# e2e_count_dark FILE GEOMETRY: pixels darker than a quarter of full
# brightness in the region (WxH+X+Y) of the picture.
e2e_count_dark() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 25% -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

# e2e_colour_centre FILE GEOMETRY COLOUR: "X Y", the centre of the pixels of
# the colour in the region (WxH+X+Y), in the picture's coordinates; fails
# when there is none.
e2e_colour_centre() {
    left=${2#*+}
    top=${left#*+}
    left=${left%%+*}
    convert "$1" -crop "$2" +repage -depth 8 txt:- | grep -i "$3" |
        awk -F'[,:]' -v left="$left" -v top="$top" \
            '{ x += $1; y += $2; n++ }
             END { if (n == 0) exit 1; printf "%d %d\n", left + x / n, top + y / n }'
}

# The selected tab, right of the product name, is filled with the accent
# colour #D9821A once the splash is over.
e2e_top_bar_shown() { e2e_shows "$e2e_work/bar.png" 930x80+250+0 '#D9821A' 1000; }

# The Make tab's green "Scans perfectly" verdict under the preview; the
# screenshot is left in $e2e_work/shot.png.
e2e_wait_code_scans() {
    e2e_until 20 e2e_shows "$e2e_work/shot.png" 752x200+428+560 '#1F8A4C' 150 ||
        e2e_fail "the green 'Scans perfectly' notice never showed"
}

# The Batch tab's green "Codes ready" badge; the screenshot is left in
# $e2e_work/shot.png.
e2e_wait_codes_ready() {
    e2e_until 20 e2e_shows "$e2e_work/shot.png" 700x120+450+70 '#1F8A4C' 150 ||
        e2e_fail "the 'Codes ready' badge never showed"
}

# e2e_click_accent GEOMETRY WHAT: clicks the accent-filled (primary) button
# in the region (WxH+X+Y) of $e2e_work/shot.png and keeps where in
# e2e_clicked ("X Y"); WHAT names the button when there is none.
e2e_click_accent() {
    e2e_clicked=$(e2e_colour_centre "$e2e_work/shot.png" "$1" '#D9821A') || e2e_fail "no $2"
    e2e_click $e2e_clicked
}

# e2e_type_link LINK: the link typed into the Web address field of the
# Make tab (the form shown at start) until its code scans perfectly.
e2e_type_link() {
    e2e_click 200 290
    e2e_type "$1"
    e2e_wait_code_scans
}

# e2e_log_has TEXT: a line of the log holds the text.
e2e_log_has() { grep -qF -- "$1" "$(e2e_log_file)" 2>/dev/null; }

# e2e_wait_log TEXT [SECONDS]
e2e_wait_log() {
    e2e_until "${2:-20}" e2e_log_has "$1" || e2e_fail "the log never said '$1'"
}

# e2e_wait_file PATH [SECONDS]: the file exists and is no longer growing.
e2e_wait_file() {
    e2e_until "${2:-20}" test -s "$1" || e2e_fail "no file at $1"
}

# e2e_click X Y: a left click at a point of the program's window.
e2e_click() {
    xdotool mousemove --window "$e2e_window" "$1" "$2" click 1
}

# e2e_type TEXT: typed into the focused widget.
e2e_type() { xdotool type --delay 30 -- "$1"; }

# e2e_key KEY...: key presses such as ctrl+s or Return.
e2e_key() { xdotool key --delay 60 "$@"; }

# A visible window of the program other than its main window: a dialog.
e2e_other_window() {
    for id in $(xdotool search --all --onlyvisible --pid "$e2e_app_pid" --name "" 2>/dev/null); do
        if [ "$id" != "$e2e_window" ] && [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits for a file dialog of the program and gives it the keyboard.
e2e_wait_dialog() {
    e2e_until 20 e2e_other_window >/dev/null || e2e_fail "no file dialog appeared"
    dialog=$(e2e_other_window)
    timeout 10 xdotool windowactivate --sync "$dialog" 2>/dev/null ||
        timeout 10 xdotool windowfocus --sync "$dialog" ||
        e2e_fail "the file dialog did not take the keyboard"
}

e2e_no_dialog() { ! e2e_other_window >/dev/null; }

# Presses Return until the dialog has closed: a Return that comes while the
# dialog is still completing the typed name is taken by the completion.
e2e_confirm_dialog() {
    for try in 1 2 3 4 5; do
        e2e_key Return
        if e2e_until 2 e2e_no_dialog; then
            return 0
        fi
    done
    e2e_fail "the file dialog did not close"
}

# e2e_save_dialog PATH [SECONDS]: completes the open save dialog with a full
# path, after SECONDS in it (none unless given), as a person who takes their
# time would.
e2e_save_dialog() {
    e2e_wait_dialog
    sleep "${2:-0}"
    e2e_key ctrl+a
    e2e_type "$1"
    e2e_confirm_dialog
}

# e2e_open_dialog PATH: completes the open file dialog with a full path.
e2e_open_dialog() {
    e2e_wait_dialog
    e2e_key ctrl+l
    e2e_type "$1"
    e2e_confirm_dialog
}
