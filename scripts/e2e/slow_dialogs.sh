#!/bin/sh
# A person who takes their time in the real save dialog still sees the
# message that follows it: 8 s in it, then a folder that cannot be written
# (not even by root: /proc takes no new files) shows "Couldn't save the
# file", and 4 s in it before a good save show "Saved".
set -eu
E2E_NAME=slow_dialogs
. "$(dirname "$0")/lib.sh"

AMBER='#B45309'   # a warning toast's text in the light look
WHITE='#FFFFFF'   # a toast's fill in the light look
# Inside the toast, below the export row.
TOAST=300x22+440+704

e2e_begin
e2e_start_app
shot="$e2e_work/shot.png"
out="$e2e_work/out"
mkdir -p "$out"

e2e_type_link "https://example.com/menu"
[ "$(e2e_count_colour "$shot" "$TOAST" "$WHITE")" -eq 0 ] ||
    e2e_fail "the toast's place is white before any toast"

e2e_key ctrl+s
e2e_save_dialog /proc/menu.png 8
warned() { e2e_screenshot "$shot"; [ "$(e2e_count_near "$shot" "$TOAST" "$AMBER")" -ge 200 ]; }
e2e_until 3 warned ||
    e2e_fail "no 'Couldn't save the file' toast after 8 s in the dialog"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/slow-dialog-failed.png"
e2e_wait_log "write /proc/menu.png: "
toast_gone() { e2e_screenshot "$shot"; [ "$(e2e_count_colour "$shot" "$TOAST" "$WHITE")" -eq 0 ]; }
e2e_until 10 toast_gone || e2e_fail "the warning toast never went"

e2e_key ctrl+s
e2e_save_dialog "$out/menu.png" 4
e2e_until 2 e2e_shows "$shot" "$TOAST" "$WHITE" 2000 ||
    e2e_fail "no 'Saved' toast after 4 s in the dialog"
[ "$(e2e_count_near "$shot" "$TOAST" "$AMBER")" -eq 0 ] || e2e_fail "the toast is a warning"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/slow-dialog-saved.png"
e2e_wait_log "saved $out/menu.png"
zbarimg --quiet --raw "$out/menu.png" >/dev/null 2>&1 || e2e_fail "the saved PNG does not scan"

e2e_stop_app
echo "slow_dialogs: passed"
