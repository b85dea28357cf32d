#!/bin/sh
# Starts the Windows game (WINDOWS_GAME) under Wine (VELMORA_WINE) in the
# current folder, for the end-to-end helpers that start "the game".
exec "$VELMORA_WINE" "$WINDOWS_GAME" "$@"
