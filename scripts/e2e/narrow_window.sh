#!/bin/sh
# The smallest window, 720 x 520, in German: the top bar stays inside the
# window, the sticky notice about a damaged library can be closed with its
# "x", and the control under the mouse gets the accent outline.
set -eu
E2E_NAME=narrow_window
. "$(dirname "$0")/lib.sh"

e2e_begin
mkdir -p "$(e2e_data_dir)"
printf '{"codes": [' >"$(e2e_data_dir)/codes.json"
e2e_start_app LANG=de_DE.UTF-8
e2e_resize_window 720 520
shot="$e2e_work/narrow.png"

# count GEOMETRY COLOUR in the last screenshot
count() { e2e_count_colour "$shot" "$1" "$2"; }

# The light look: the bar is white. Its side margins hold nothing but the
# bar's fill, so no piece of the bar runs out of the window.
bar_fits() {
    e2e_screenshot "$shot"
    [ "$(count 17x58+0+0 '#FFFFFF')" -eq $((17 * 58)) ] &&
        [ "$(count 17x58+703+0 '#FFFFFF')" -eq $((17 * 58)) ] &&
        [ "$(count 520x58+100+0 '#D9821A')" -ge 500 ]
}
e2e_until 10 bar_fits || e2e_fail "the top bar does not fit into the window"

# The Settings button stands at the right end. Under the mouse it keeps its
# fill and gains an outline, so its pixels change.
settings=80x40+622+8
cp "$shot" "$e2e_work/idle.png"
xdotool mousemove --window "$e2e_window" 680 28
outlined() {
    e2e_screenshot "$shot"
    changed=$(compare -metric AE "$e2e_work/idle.png[$settings]" "$shot[$settings]" null: 2>&1 ||
        true)
    [ "${changed%% *}" -ge 60 ]
}
e2e_until 10 outlined || e2e_fail "the hovered Settings button has no outline"
[ "$(convert "$shot" -crop $settings +repage -fuzz 35% -fill black +opaque '#D9821A' \
    -fuzz 0 -fill white +opaque black -format '%[fx:round(mean*w*h)]' info:)" -ge 30 ] ||
    e2e_fail "the outline of the hovered Settings button is not in the accent colour"
xdotool mousemove --window "$e2e_window" 360 300

# The notice's close button: the only idle control fill below the bar.
close_box=$(convert "$shot" -crop 720x300+0+200 +repage -fill black +opaque '#F5EFE3' \
    -format '%@' info: 2>/dev/null)
case "$close_box" in
    0x0*) e2e_fail "the notice has no close button inside the window" ;;
esac
w=${close_box%%x*}
rest=${close_box#*x}
h=${rest%%+*}
rest=${rest#*+}
x=${rest%%+*}
y=${rest#*+}
e2e_click $((x + w / 2)) $((200 + y + h / 2))
notice_gone() {
    e2e_screenshot "$shot"
    [ "$(count 720x300+0+200 '#B45309')" -eq 0 ]
}
e2e_until 10 notice_gone || e2e_fail "the notice did not close"

e2e_stop_app
echo "narrow_window: passed"
