#!/bin/sh
# Every tab at the smallest window, 720 x 520, in German, in the light and
# the dark look, with content: a link on Make and Print, a batch opened from
# a file, a scanned picture and two saved codes, one without a name. The
# screenshots are kept in build/e2e-screenshots (E2E_SCREENSHOTS) for people
# to look at. Checked on them: the Batch output buttons show without
# scrolling and the sheet preview is at least a third of the window wide.
set -eu
E2E_NAME=screenshots
. "$(dirname "$0")/lib.sh"

SHOTS=${E2E_SCREENSHOTS:-$PWD/build/e2e-screenshots}
ACCENT='#D9821A'  # the primary buttons' fill
SHEET='#BEBEBE'   # the line around the sheet preview's page
mkdir -p "$SHOTS"

# The library of a look: two saved codes, German, the look.
library() {
    cat <<JSON
{"schema": 1, "lang": "De", "last_dir": null, "kits": [], "theme": "$1", "codes": [
 {"name": "Speisekarte", "payload": {"kind": "link", "url": "https://corner-cafe.example/menu"},
  "style": {"fg": [27, 22, 58], "bg": [255, 255, 255], "dots": "Square", "round_corners": false,
            "quiet_zone": 4}},
 {"name": "", "payload": {"kind": "wifi", "ssid": "Gäste", "password": "kaffee-und-kuchen",
  "security": "Wpa", "hidden": false},
  "style": {"fg": [11, 79, 58], "bg": [240, 251, 244], "dots": "Rounded", "round_corners": true,
            "quiet_zone": 4}}]}
JSON
}

# The accent-filled button on the Batch tab's results, right of the side panel.
batch_button_shown() {
    e2e_screenshot "$1"
    [ "$(e2e_count_colour "$1" 430x419+290+58 "$ACCENT")" -ge 300 ]
}

# The width of the page's frame on the Print tab.
sheet_width() {
    convert "$1" -crop 440x419+280+58 +repage -fill black +opaque "$SHEET" -fill white -opaque "$SHEET" \
        -negate -trim -format '%w' info: 2>/dev/null || echo 0
}

e2e_begin
qrencode -s 8 -m 4 -o "$e2e_work/table code.png" 'https://corner-cafe.example/t/7'
printf 'name,url\nTisch 1,https://corner-cafe.example/t/1\nTerrasse,keine Webadresse\n' \
    >"$e2e_work/tische.csv"

for look in Light Dark; do
    mkdir -p "$(e2e_data_dir)"
    library "$look" >"$(e2e_data_dir)/codes.json"
    e2e_start_app LANG=de_DE.UTF-8
    e2e_resize_window 720 520
    shot="$e2e_work/shot.png"
    name=$(echo "$look" | tr 'A-Z' 'a-z')

    e2e_click 200 252
    e2e_type "https://corner-cafe.example/menu"
    # Out of the way, over the bottom line: nothing shows as hovered.
    xdotool mousemove --window "$e2e_window" 700 505
    e2e_key ctrl+4 ctrl+o
    e2e_open_dialog "$e2e_work/table code.png"
    e2e_wait_log "scan: 1 code(s) found"
    e2e_key ctrl+3 ctrl+o
    e2e_open_dialog "$e2e_work/tische.csv"

    e2e_until 10 batch_button_shown "$shot" ||
        e2e_fail "$look: the Batch output buttons are not in view"
    cp "$shot" "$SHOTS/batch-$name.png"

    e2e_key ctrl+1
    e2e_settled_screenshot "$SHOTS/make-$name.png"
    e2e_key ctrl+2
    sheet_wide() {
        e2e_screenshot "$shot"
        [ "$(sheet_width "$shot")" -ge 240 ]
    }
    e2e_until 10 sheet_wide ||
        e2e_fail "$look: the sheet preview is $(sheet_width "$shot") px wide, less than a third"
    cp "$shot" "$SHOTS/print-$name.png"
    e2e_key ctrl+4
    e2e_settled_screenshot "$SHOTS/scan-$name.png"
    e2e_key ctrl+5
    e2e_settled_screenshot "$SHOTS/my-codes-$name.png"
    e2e_stop_app
    rm -rf "$e2e_work/data"
done
echo "screenshots: passed ($SHOTS)"
