#!/bin/sh
# A list typed into the Batch tab becomes a ZIP through the real save
# dialog: the "Saved" toast shows, every entry is whole and every PNG in it
# reads back as its row.
set -eu
E2E_NAME=batch
. "$(dirname "$0")/lib.sh"

WHITE='#FFFFFF'   # the toast's fill
SITE="https://corner-cafe.example"

e2e_begin
e2e_start_app
shot="$e2e_work/shot.png"
out="$e2e_work/out"
mkdir -p "$out"

e2e_click 443 29            # the Batch tab
e2e_click 200 300           # the input box
e2e_type "Table 1,$SITE/t/1"
e2e_key Return
e2e_type "Table 2,$SITE/t/2"
e2e_key Return
e2e_type "Terrace,$SITE/terrace"

e2e_wait_codes_ready
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/batch-rows.png"

# Save all (ZIP of PNG + SVG): the accent-filled button of the results.
e2e_click_accent 700x400+450+70 "Save all button in the results"
e2e_save_dialog "$out/tables.zip"

# The "Saved" toast: a white box above the bottom line, on the page fill.
e2e_until 30 e2e_shows "$shot" 500x60+340+685 "$WHITE" 2000 ||
    e2e_fail "the 'Saved' toast never showed"
[ -z "${E2E_KEEP:-}" ] || cp "$shot" "$E2E_KEEP/batch-saved.png"
e2e_wait_log "batch saved $out/tables.zip"
e2e_log_has "batch: 3 codes -> $out/tables.zip" || e2e_fail "the run was not logged"

unzip -t "$out/tables.zip" >/dev/null || e2e_fail "unzip -t failed"
unzip -q "$out/tables.zip" -d "$out/files"
expected="001-Table-1.png 001-Table-1.svg 002-Table-2.png 002-Table-2.svg 003-Terrace.png 003-Terrace.svg"
names=$(unzip -Z1 "$out/tables.zip" | tr '\n' ' ')
[ "$names" = "$expected " ] || e2e_fail "entries are '$names'"
read_back=$(zbarimg --raw -q "$out/files/001-Table-1.png" "$out/files/002-Table-2.png" \
    "$out/files/003-Terrace.png" 2>/dev/null | tr '\n' ' ')
want="$SITE/t/1 $SITE/t/2 $SITE/terrace "
[ "$read_back" = "$want" ] || e2e_fail "the codes read '$read_back'"

e2e_stop_app
echo "batch: passed"
