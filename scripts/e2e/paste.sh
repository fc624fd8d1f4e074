#!/bin/sh
# Texts pasted from another program (xclip) arrive whole: emoji in the Plain
# text field give a PNG through the real save dialog that zbarimg reads as
# exactly those bytes; 60,000 spreadsheet rows (2.7 MB, sent in parts)
# fill the Batch box; a paste over the file limit says so; three rows of
# tab-separated cells give three links in the saved ZIP.
set -eu
E2E_NAME=paste
. "$(dirname "$0")/lib.sh"

WHITE='#FFFFFF'   # the toast's fill
SITE="https://corner-cafe.example"
EMOJI=$(printf 'Hi \360\237\230\200 \342\230\225 \360\237\215\260')  # Hi 😀 ☕ 🍰

e2e_begin
shot="$e2e_work/shot.png"
out="$e2e_work/out"
mkdir -p "$out"
# e2e_offer FILE: another program offers the file's text on the clipboard.
e2e_offer() {
    xclip -selection clipboard -i "$1" 2>>"$e2e_work/xclip.out" || e2e_fail "xclip cannot offer $1"
}

e2e_start_app
printf '%s' "$EMOJI" >"$e2e_work/emoji.txt"
e2e_offer "$e2e_work/emoji.txt"
e2e_click 74 178            # the Plain text chip
e2e_click 200 300           # its Text area
e2e_key ctrl+v
e2e_wait_code_scans
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/paste-emoji.png"
e2e_click_accent 752x140+428+600 "Save PNG button under the verdict"
e2e_save_dialog "$out/emoji.png"
e2e_wait_file "$out/emoji.png"
e2e_wait_log "saved $out/emoji.png"
read_back=$(zbarimg --quiet --raw "$out/emoji.png" 2>/dev/null) || e2e_fail "zbarimg read nothing"
[ "$read_back" = "$EMOJI" ] || e2e_fail "zbarimg read '$read_back', not '$EMOJI'"

# Sixty thousand rows: X11 sends them in parts. The box shows 500 of them.
awk -v site="$SITE" 'BEGIN { for (i = 1; i <= 60000; i++) printf "Row %d\t%s/r/%d\n", i, site, i }' \
    >"$e2e_work/rows.tsv"
e2e_offer "$e2e_work/rows.tsv"
e2e_key ctrl+3
e2e_click 200 300           # the input box
e2e_key ctrl+v
e2e_wait_codes_ready

# More than a batch file may hold: the box keeps its rows and a toast says so.
head -c 6000000 /dev/zero | tr '\0' 'a' >"$e2e_work/huge.txt"
e2e_offer "$e2e_work/huge.txt"
e2e_key ctrl+a ctrl+v
e2e_until 20 e2e_shows "$shot" 500x60+340+685 "$WHITE" 2000 ||
    e2e_fail "a paste over the file limit gave no toast"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/paste-too-large.png"

# Three rows of cells replace the rows: a name, a tab and a link each.
printf 'Table A\t%s/a\nTable B\t%s/b\nTable C\t%s/c\n' "$SITE" "$SITE" "$SITE" >"$e2e_work/cells.tsv"
e2e_offer "$e2e_work/cells.tsv"
e2e_key ctrl+a ctrl+v
e2e_wait_codes_ready
e2e_click_accent 700x400+450+70 "Save all button in the results"
e2e_save_dialog "$out/tables.zip"
e2e_wait_log "batch saved $out/tables.zip" 60
e2e_log_has "batch: 3 codes -> $out/tables.zip" || e2e_fail "the run did not have three rows"
unzip -q "$out/tables.zip" -d "$out/files" || e2e_fail "unzip failed"
read_back=$(zbarimg --raw -q "$out/files/001-Table-A.png" "$out/files/002-Table-B.png" \
    "$out/files/003-Table-C.png" 2>/dev/null | tr '\n' ' ')
[ "$read_back" = "$SITE/a $SITE/b $SITE/c " ] || e2e_fail "the codes read '$read_back'"

e2e_stop_app
echo "paste: passed"
