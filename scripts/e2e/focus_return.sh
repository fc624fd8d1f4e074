#!/bin/sh
# The first shortcut after a file dialog is not lost when the keyboard comes
# back to the window: Ctrl+O is held until the logo dialog has the keyboard
# and let go there, the dialog is closed, and the next Ctrl+O opens it again.
# Once without a window manager, where no change of focus reaches the
# window, and once under Openbox, as on a desktop.
set -eu
E2E_NAME=focus_return
. "$(dirname "$0")/lib.sh"

e2e_dialog_closes() {
    e2e_key Escape
    e2e_until 5 e2e_no_dialog || e2e_fail "$1: the dialog did not close"
}

# Three times: the release of Ctrl+O goes to the dialog, then a whole Ctrl+O
# after it closed must open the dialog again.
shortcut_after_dialog() {
    for try in 1 2 3; do
        xdotool keydown ctrl+o
        e2e_wait_dialog
        xdotool keyup ctrl+o
        e2e_dialog_closes "$1"
        e2e_key ctrl+o
        e2e_until 5 e2e_other_window >/dev/null ||
            e2e_fail "$1: Ctrl+O after the dialog was lost (try $try)"
        e2e_wait_dialog
        e2e_dialog_closes "$1"
    done
}

e2e_begin
e2e_start_app
shortcut_after_dialog "without a window manager"
e2e_stop_app

e2e_helper 120 openbox --sm-disable
# A window manager that runs marks the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
e2e_until 10 wm_running || e2e_fail "Openbox did not start"
e2e_start_app
shortcut_after_dialog "under Openbox"
e2e_stop_app
echo "focus_return: passed"
