#!/bin/sh
# Files that never end or never open: /dev/zero and a FIFO that nobody
# writes to, chosen in the real open dialog as pictures to scan, are refused
# at once. The window goes on drawing: the toast shows within 2 s of the
# dialog's closing, the next dialog opens and Ctrl+1 shows the Make tab.
set -eu
E2E_NAME=special_files
. "$(dirname "$0")/lib.sh"

AMBER='#B45309'   # warning text in the light look
ACCENT='#D9821A'  # the fill of the selected tab

e2e_begin
fifo="$e2e_work/pipe.png"
mkfifo "$fifo"
shot="$e2e_work/shot.png"

now() { date +%s.%N; }

# The toast's text, above the bottom bar; shot_at is when the screenshot
# that shows it began.
toast_shown() {
    shot_at=$(now)
    e2e_screenshot "$shot"
    [ "$(convert "$shot" -crop 1180x140+0+600 +repage -fuzz 25% -fill black +opaque "$AMBER" \
        -fuzz 0 -fill white +opaque black -format '%[fx:round(mean*w*h)]' info:)" -ge 200 ]
}

e2e_start_app
e2e_key ctrl+4
for file in /dev/zero "$fifo"; do
    e2e_key ctrl+o
    e2e_open_dialog "$file"
    closed=$(now)
    e2e_until 10 toast_shown || e2e_fail "no toast after choosing $file"
    late=$(awk -v closed="$closed" -v shown="$shot_at" \
        'BEGIN { if (shown - closed > 2) printf "%.1f", shown - closed }')
    [ -z "$late" ] || e2e_fail "the toast for $file showed $late s after the dialog closed"
    e2e_log_has "WARN  open $file: Not a regular file" ||
        e2e_fail "the log does not give the reason for $file"
    [ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/refused-$(basename "$file").png"
done

e2e_key ctrl+1
e2e_until 10 e2e_shows "$shot" 80x36+262+12 "$ACCENT" 1000 || e2e_fail "Ctrl+1 did not show the Make tab"
e2e_stop_app
echo "special_files: passed"
