#!/bin/sh
# A long link read on the Scan tab shows wrapped in its text box; selecting
# all of it there and pressing Ctrl+C puts exactly the decoded link on the
# clipboard, which another program (xclip) reads, without the wraps.
set -eu
E2E_NAME=scan_copy
. "$(dirname "$0")/lib.sh"

e2e_begin
url=$(awk 'BEGIN { s = "https://corner-cafe.example/menu?"
                   for (i = 0; length(s) < 624; i++) s = s "item" i "=espresso%20doppio&"
                   print substr(s, 1, 624) }')
printf '%s' "$url" >"$e2e_work/decoded.txt"
qrencode -s 4 -m 4 -o "$e2e_work/long link.png" "$url"

e2e_start_app
e2e_key ctrl+4 ctrl+o
e2e_open_dialog "$e2e_work/long link.png"
e2e_wait_log "scan: 1 code(s) found"

# The text box heads the result block, at the top of the central panel.
e2e_click 800 150
e2e_key ctrl+a ctrl+c
copied() {
    xclip -o -selection clipboard >"$e2e_work/copied.txt" 2>/dev/null &&
        cmp -s "$e2e_work/copied.txt" "$e2e_work/decoded.txt"
}
e2e_until 10 copied || e2e_fail "the clipboard holds '$(cat "$e2e_work/copied.txt")'"

e2e_stop_app
echo "scan_copy: passed"
