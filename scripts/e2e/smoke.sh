#!/bin/sh
# The real window opens with its top bar, ends on SIGTERM with a success
# status, and its log begins and ends with the start and close lines.
set -eu
E2E_NAME=smoke
. "$(dirname "$0")/lib.sh"

e2e_begin
e2e_start_app
e2e_stop_app

first=$(head -n 1 "$(e2e_log_file)")
last=$(tail -n 1 "$(e2e_log_file)")
case "$first" in
    *" INFO  Zemlitra 0.2.0 starting") ;;
    *) e2e_fail "first log line is '$first'" ;;
esac
case "$last" in
    *" INFO  Zemlitra closed") ;;
    *) e2e_fail "last log line is '$last'" ;;
esac
echo "smoke: passed"
