# shellcheck shell=sh
# The soak sessions' check of the settings file the game wrote: three lines,
# each an integer, and no line feed after the last. Sourced by session.sh and
# by its own test (tests/scripts/scripts_test.sh).
# check_settings_file FILE: status 0 when FILE is so, else 1 with the reason.
check_settings_file() {
    [ -f "$1" ] || { echo "no settings file written"; return 1; }
    # Every line is looked at; the END block alone decides the status, so a
    # bad line cannot be overridden by a right count.
    awk '!/^-?[0-9]+$/ { bad = 1 } END { exit (bad || NR != 3) }' "$1" || {
        echo "the settings file is not three integers: $(od -c "$1" | head -3)"
        return 1
    }
    [ "$(tail -c 1 "$1" | od -An -c | tr -d ' ')" != '\n' ] || {
        echo "the settings file ends in a line feed"
        return 1
    }
}
