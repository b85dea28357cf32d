# Hostile data for the soak: random level files mixed into the climb and
# settings files out of any sensible range. Sourced by session.sh; every
# choice comes from bash's RANDOM, so a session's seed repeats its data.

# Cell codes a random board draws from: every real code, unknown ones, blank
# and padded fields, numbers where codes belong.
HOSTILE_CODES=(. . . . W O H S T P x "" " W" w 999 -1 $'\t' 'OO')
# Numbers for count and block lines: in range, just outside it, beyond 32 bits, text.
HOSTILE_NUMBERS=(10 10 10 0 3 9 11 -1 7 99999999999 -2147483648 2147483647 abc "" " 4" "+5x")

pick() {
    local -n from=$1
    echo "${from[RANDOM % ${#from[@]}]}"
}

# random_board FILE: a CSV that looks like a level, mostly playable, never sure.
random_board() {
    local rows=$((RANDOM % 5 == 0 ? 8 + RANDOM % 5 : 10)) row cell cells line
    {
        printf '%s' "$(pick HOSTILE_NUMBERS)"
        for ((row = 0; row < rows; row++)); do
            cells=$((RANDOM % 6 == 0 ? 8 + RANDOM % 5 : 10))
            line=
            for ((cell = 0; cell < cells; cell++)); do
                line+="${line:+,}$(pick HOSTILE_CODES)"
            done
            printf '\n%s' "$line"
        done
        for ((row = RANDOM % 6; row > 0; row--)); do
            printf '\n%s,%s' "$(pick HOSTILE_NUMBERS)" "$(pick HOSTILE_NUMBERS)"
        done
        [ $((RANDOM % 2)) -eq 0 ] || printf '\r\n'
    } >"$1"
}

# random_level FILE: random bytes, a random board, or a shipped floor with
# bytes overwritten at random places.
random_level() {
    local kind=$((RANDOM % 4)) n
    case $kind in
    0) head -c $((RANDOM % 700)) /dev/urandom >"$1" ;;
    1 | 2) random_board "$1" ;;
    3)
        for ((n = RANDOM % 8 + 1; n > 0; n--)); do
            printf '%s' "$(pick HOSTILE_CODES)" |
                dd of="$1" bs=1 seek=$((RANDOM % 230)) conv=notrunc status=none
        done
        ;;
    esac
}

# hostile_levels DIR: about a third of the floors replaced by random files,
# one in ten missing (the default floor).
hostile_levels() {
    local level file
    for ((level = 1; level <= 30; level++)); do
        file="$1/level_$level.csv"
        case $((RANDOM % 10)) in
        0) rm -f "$file" ;;
        1 | 2 | 3) random_level "$file" ;;
        esac
    done
}

# hostile_settings FILE: a settings file no game wrote.
hostile_settings() {
    case $((RANDOM % 8)) in
    0) printf -- '-5\n99999999999\ntext' ;;
    1) printf -- '99999999999\n-5\n7' ;;
    2) printf 'text\n\n' ;;
    3) printf -- '1000\n-1000\n-1\n' ;;
    4) printf -- '2147483647\n-2147483648\n2' ;;
    5) head -c $((RANDOM % 64)) /dev/urandom ;;
    6) printf '' ;;
    7) printf '%s\n' 50 50 0 1 2 3 4 ;;
    esac >"$1"
}
