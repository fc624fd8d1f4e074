#!/bin/sh
# Files dragged from another program over the window: the drop overlay with
# its hint shows while they hover, goes when they leave and comes back when
# they return, and a drop hides it and makes the picture the logo. The drag
# comes from a small GTK drag source, over the X drag protocol.
set -eu
E2E_NAME=drop_overlay
. "$(dirname "$0")/lib.sh"

WHITE='#FFFFFF'   # the top bar's fill in the light look, and the hint's text
DIMMED='#737373'  # white under the overlay's black at alpha 140
BAR=120x30+760+22 # the top bar between the tabs and Settings, under the outline
MIDDLE=1140x90+20+345

e2e_begin
e2e_start_app
shot="$e2e_work/shot.png"
logo="$e2e_work/a logo.png"
convert -size 64x64 xc:'#2E7D32' "$logo"

cat >"$e2e_work/drag_source.py" <<'PY'
import sys
import urllib.parse

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk

uri = "file://" + urllib.parse.quote(sys.argv[1])
window = Gtk.Window(title="drag source")
window.set_default_size(180, 90)
window.move(1210, 800)
source = Gtk.Button(label="drag me")
source.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
source.drag_source_add_uri_targets()
source.connect("drag-data-get", lambda widget, context, data, info, time: data.set_uris([uri]))
window.add(source)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
PY
e2e_helper 120 /usr/bin/python3 "$e2e_work/drag_source.py" "$logo"
source_shown() { xdotool search --onlyvisible --name '^drag source$' >/dev/null 2>&1; }
e2e_until 20 source_shown || e2e_fail "the drag source never showed"

overlay_shown() {
    e2e_screenshot "$shot"
    [ "$(e2e_count_colour "$shot" "$BAR" "$DIMMED")" -ge 3000 ] &&
        [ "$(e2e_count_colour "$shot" "$MIDDLE" "$WHITE")" -ge 300 ]
}
overlay_gone() {
    e2e_screenshot "$shot"
    [ "$(e2e_count_colour "$shot" "$BAR" "$WHITE")" -ge 3000 ]
}
overlay_gone || e2e_fail "the overlay shows before any drag"

# Press on the source and move over the window in steps, as a hand would.
xdotool mousemove 1300 845 mousedown 1
for x in 1290 1250 1150 1000 800 600; do
    xdotool mousemove "$x" 420
    sleep 0.1
done
e2e_until 10 overlay_shown || e2e_fail "no drop overlay while the file hovers"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/drop-overlay.png"

# Out of the window, over the source again: the drag left.
for x in 900 1200 1300; do
    xdotool mousemove "$x" 845
    sleep 0.1
done
e2e_until 10 overlay_gone || e2e_fail "the overlay stayed after the drag left"

for x in 1000 800 600; do
    xdotool mousemove "$x" 420
    sleep 0.1
done
e2e_until 10 overlay_shown || e2e_fail "no drop overlay when the file came back"
xdotool mouseup 1
e2e_wait_log "dropped $logo"
e2e_until 10 overlay_gone || e2e_fail "the overlay stayed after the drop"

# The picture became the logo: the "Logo added" toast, a white box low in
# the middle.
logo_added() {
    e2e_screenshot "$shot"
    [ "$(e2e_count_colour "$shot" 300x22+440+704 "$WHITE")" -ge 1500 ]
}
e2e_until 3 logo_added || e2e_fail "no 'Logo added' toast after the drop"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/drop-logo.png"

e2e_stop_app
echo "drop_overlay: passed"
