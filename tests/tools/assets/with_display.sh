#!/bin/sh
# Runs a test program with an X display: the one given, or a private Xvfb that
# is started here and stopped afterwards (xvfb-run -a can race for a display
# number with other servers on a shared machine). -noreset keeps the server
# from resetting, and refusing connections, when the probe disconnects.
set -u
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$@"
fi
number=140
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
done
Xvfb ":$number" -screen 0 640x480x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
tries=0
until xdpyinfo -display ":$number" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "with_display: Xvfb :$number did not start" >&2
        kill "$server" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$number" "$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
exit $status
