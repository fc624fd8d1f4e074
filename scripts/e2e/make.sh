#!/bin/sh
# The main road: a link typed into the Make tab scans perfectly, Save PNG
# goes through the real save dialog and writes a 1200 px code that reads
# back as the link, and a code saved to My codes is there after a restart.
set -eu
E2E_NAME=make
. "$(dirname "$0")/lib.sh"

LINK="https://example.com/menu"
ACCENT='#D9821A'  # the fill of the primary buttons

e2e_begin
e2e_start_app
shot="$e2e_work/shot.png"
out="$e2e_work/out"
mkdir -p "$out"

e2e_type_link "$LINK"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/make-scans-perfectly.png"

# Save PNG: the accent-filled button of the export row, under the verdict.
e2e_click_accent 752x140+428+600 "Save PNG button under the verdict"
save_png=$e2e_clicked
e2e_save_dialog "$out/menu"
e2e_wait_file "$out/menu.png"
e2e_wait_log "saved $out/menu.png"

size=$(identify -format '%wx%h' "$out/menu.png")
[ "$size" = "1200x1200" ] || e2e_fail "the PNG is $size, not 1200x1200"
read_back=$(zbarimg --quiet --raw "$out/menu.png" 2>/dev/null) || e2e_fail "zbarimg read nothing"
[ "$read_back" = "$LINK" ] || e2e_fail "zbarimg read '$read_back'"

# Save to My codes: the fifth button of the row, right of Copy image.
e2e_screenshot "$shot"
set -- $save_png
e2e_click $(($1 + 441)) "$2"
codes="$(e2e_data_dir)/codes.json"
saved_code() { grep -qF "\"url\": \"$LINK\"" "$codes" 2>/dev/null; }
e2e_until 10 saved_code || e2e_fail "codes.json never held the code"

e2e_stop_app
e2e_start_app
saved_code || e2e_fail "codes.json lost the code"

# The My codes tab: one card with its thumbnail and its accent Open button.
e2e_click 606 29
card_shown() {
    e2e_screenshot "$shot"
    [ "$(e2e_count_colour "$shot" 240x260+18+76 '#1B163A')" -ge 2000 ] &&
        [ "$(e2e_count_colour "$shot" 240x320+18+76 "$ACCENT")" -ge 300 ]
}
e2e_until 20 card_shown || e2e_fail "My codes never showed the saved card"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/make-my-codes.png"
e2e_stop_app
echo "make: passed"
