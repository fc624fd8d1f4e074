#!/bin/sh
# The Scan tab reads a photo of a code chosen in the real open dialog after
# Ctrl+4 and Ctrl+O and shows its result block; the scanned link becomes the
# design, and Ctrl+S on the Print tab saves it as a PDF sheet through the
# real save dialog, whose code is read back from the rasterised page.
set -eu
E2E_NAME=scan-print
. "$(dirname "$0")/lib.sh"

e2e_begin
photo="$e2e_work/photo of a code.jpg"
qrencode -s 12 -m 4 -o "$e2e_work/code.png" 'https://example.com/e2e-photo'
convert "$e2e_work/code.png" -bordercolor '#c8b89a' -border 300 -rotate 4 -blur 0x1.2 \
    -attenuate 0.4 +noise Gaussian -resize 1600x -quality 85 "$photo"

e2e_start_app
e2e_key ctrl+4 ctrl+o
e2e_open_dialog "$photo"
e2e_wait_log "scan: 1 code(s) found"

# The result block: its outline and the kind of content in the accent colour
# in the central panel, the scanned picture in the side panel.
block_shown() {
    e2e_screenshot "$e2e_work/scan.png"
    [ "$(e2e_count_colour "$e2e_work/scan.png" 730x600+440+90 '#F0E4CC')" -ge 400 ] &&
        [ "$(e2e_count_colour "$e2e_work/scan.png" 730x600+440+90 '#D9821A')" -ge 30 ] &&
        [ "$(e2e_count_dark "$e2e_work/scan.png" 400x500+14+200)" -ge 1000 ]
}
e2e_until 5 block_shown || e2e_fail "no result block on the Scan tab"
[ -z "${E2E_KEEP:-}" ] || cp "$e2e_work/scan.png" "$E2E_KEEP/scan-result.png"

# "Make a never-expiring copy": the accent-filled button of the block's
# last row.
make_copy=$(e2e_colour_centre "$e2e_work/scan.png" 730x40+440+200 '#D9821A') ||
    e2e_fail "no never-expiring copy button in the result block"
e2e_click $make_copy
e2e_key ctrl+2
# The page of the sheet preview, framed by a grey line.
sheet_shown() {
    e2e_screenshot "$e2e_work/print.png"
    [ "$(e2e_count_colour "$e2e_work/print.png" 730x640+440+80 '#BEBEBE')" -ge 400 ]
}
e2e_until 10 sheet_shown || e2e_fail "no sheet preview on the Print tab"
[ -z "${E2E_KEEP:-}" ] || cp "$e2e_work/print.png" "$E2E_KEEP/print-sheet.png"

pdf="$e2e_work/counter sign.pdf"
e2e_key ctrl+s
e2e_save_dialog "$pdf"
e2e_wait_file "$pdf"
e2e_wait_log "saved $pdf"
qpdf --check "$pdf" >/dev/null || e2e_fail "qpdf finds the PDF damaged"
pdftoppm -r 150 -png "$pdf" "$e2e_work/page"
read_back=$(zbarimg --quiet --raw "$e2e_work"/page*.png 2>/dev/null) ||
    e2e_fail "zbarimg read nothing on the printed sheet"
[ "$read_back" = "https://example.com/e2e-photo" ] || e2e_fail "zbarimg read '$read_back'"

e2e_stop_app
echo "scan-print: passed"
