#!/bin/sh
# A library of 3000 saved codes, every second one with a 400 px logo: My
# codes shows within a second of Ctrl+5, a switch to Print right after it is
# drawn within a second too, and back on My codes the visible thumbnails are
# there within a second.
set -eu
E2E_NAME=large_library
. "$(dirname "$0")/lib.sh"

e2e_begin
mkdir -p "$(e2e_data_dir)"
logo="$e2e_work/logo.png"
convert -size 400x400 xc:none -fill '#C0392B' -draw 'circle 200,200 200,12' \
    -fill white -draw 'rectangle 0,172 400,228' "$logo"
python3 - "$logo" "$(e2e_data_dir)/codes.json" <<'EOF'
import base64, json, sys
logo = base64.b64encode(open(sys.argv[1], "rb").read()).decode()
codes = []
for i in range(3000):
    code = {
        "name": f"Table {i}",
        "payload": {"kind": "link", "url": f"https://cafe.example/menu/table-{i}"},
        "style": {"fg": [27, 22, 58], "bg": [255, 255, 255], "dots": "Square",
                  "round_corners": False, "quiet_zone": 4},
    }
    if i % 2 == 1:
        code["logo_png"] = logo
    codes.append(code)
library = {"schema": 1, "lang": "En", "codes": codes, "last_dir": None, "kits": [],
           "theme": "Light"}
json.dump(library, open(sys.argv[2], "w"), indent=2)
EOF
e2e_start_app
xdotool mousemove --window "$e2e_window" 600 760
shot="$e2e_work/tabs.png"
# A line through the middle of the tab buttons.
tabs=430x1+250+29

# Where the selected tab is: the middle of the accent fill on that line.
selected_x() {
    e2e_screenshot "$shot"
    at=$(e2e_colour_centre "$shot" "$tabs" '#D9821A') || return 1
    echo "${at%% *}"
}
make_x=$(selected_x) || e2e_fail "no tab is selected"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# within_second NAME COMMAND...: COMMAND succeeds within a second.
within_second() {
    name=$1
    shift
    start=$(now_ms)
    until "$@"; do
        [ $(($(now_ms) - start)) -le 1000 ] || e2e_fail "no $name after a second"
    done
    took=$(($(now_ms) - start))
    [ "$took" -le 1000 ] || e2e_fail "$name after $took ms"
    echo "large_library: $name after $took ms"
}

my_codes_selected() { [ "$(selected_x)" -gt $((make_x + 250)) ]; }
print_selected() {
    x=$(selected_x)
    [ "$x" -gt $((make_x + 30)) ] && [ "$x" -lt $((make_x + 150)) ]
}
# Pixels of the code colour over the grid: the modules of the thumbnails.
thumbnails_shown() {
    e2e_screenshot "$shot"
    modules=$(convert "$shot" -crop 1140x560+20+90 +repage -fill black +opaque '#1B163A' \
        -fill white -opaque '#1B163A' -format '%[fx:round(mean*w*h)]' info:)
    [ "$modules" -ge 20000 ]
}

e2e_key ctrl+5
within_second "My codes" my_codes_selected
e2e_key ctrl+2
within_second "Print after My codes" print_selected
e2e_key ctrl+5
within_second "the visible thumbnails" thumbnails_shown

cp "$shot" /tmp/i21/last.png
e2e_stop_app
echo "large_library: passed"
