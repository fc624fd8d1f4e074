#!/bin/sh
# The smallest window, 720 x 520, in German: the export buttons of a code
# that scans flow onto further rows under the preview, the panel scrolls down
# to them, and the last one, "Drucken…" (Print it…), switches to the Print
# tab, which shows the code on its sheet.
set -eu
E2E_NAME=narrow_export
. "$(dirname "$0")/lib.sh"

GREEN='#1F8A4C'    # the verdict's badge and text in the light look
ACCENT='#D9821A'   # the current tab's fill
BUTTON='#F5EFE3'   # the fill of an idle plain button in the light look
SHEET='#BEBEBE'    # the line around the sheet preview's page
CENTRAL=292x419+428+58

e2e_begin
e2e_start_app LANG=de_DE.UTF-8
e2e_resize_window 720 520
shot="$e2e_work/shot.png"

# The Web address field of the Link form, the form shown at start, under
# three rows of German kind chips.
e2e_click 200 252
e2e_type "https://example.com/menu"
e2e_until 20 e2e_shows "$shot" "$CENTRAL" "$GREEN" 100 ||
    e2e_fail "the green verdict never showed"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/narrow-export-top.png"

# The current tab's fill, from the left: Make, then Print once it is chosen.
tab_x() { e2e_colour_centre "$shot" 520x40+200+9 "$ACCENT" | cut -d' ' -f1; }
make_x=$(tab_x) || e2e_fail "no current tab in the top bar"

# The mouse wheel over the preview scrolls down to the last row of buttons,
# which holds only the last button.
xdotool mousemove --window "$e2e_window" 560 300
for notch in 1 2 3 4 5 6 7 8 9 10; do
    xdotool click 5
done
last_row() {
    e2e_screenshot "$shot"
    e2e_colour_centre "$shot" 270x40+432+422 "$BUTTON" >/dev/null
}
e2e_until 10 last_row || e2e_fail "no button at the bottom of the scrolled preview"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/narrow-export-bottom.png"
print_it=$(e2e_colour_centre "$shot" 270x40+432+422 "$BUTTON")
e2e_click $print_it

print_shown() {
    e2e_screenshot "$shot"
    [ "$(e2e_count_colour "$shot" "$CENTRAL" "$SHEET")" -ge 300 ] &&
        [ "$(tab_x)" -gt $((make_x + 40)) ]
}
e2e_until 10 print_shown || e2e_fail "the Print tab did not open"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/narrow-export-print.png"

e2e_stop_app
echo "narrow_export: passed"
