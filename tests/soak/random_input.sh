# Random real input for the soak: keys held and tapped alone and in twos and
# threes, clicks, drags, pointer moves and window resizes down to 1x1.
# Sourced by session.sh after tests/e2e/lib.sh (GAME_WID, game_alive).

MOVE_KEYS=(w a s d)

# at_scale X Y: a point of the 400x400 layout in the current window size.
at_scale() {
    echo $(($1 * WIN_W / 400)) $(($2 * WIN_H / 400))
}

# menu_point: somewhere the menu reacts: START, OPTIONS, the back arrow, a
# volume track; sometimes anywhere at all, inside the window or beyond it.
menu_point() {
    case $((RANDOM % 7)) in
    0) at_scale 200 230 ;;
    1) at_scale 200 320 ;;
    2) at_scale 20 20 ;;
    3) at_scale $((80 + RANDOM % 240)) 100 ;;
    4) at_scale $((80 + RANDOM % 240)) 180 ;;
    5) echo $((RANDOM % (WIN_W + 1))) $((RANDOM % (WIN_H + 1))) ;;
    6) echo $((RANDOM % 1400 - 200)) $((RANDOM % 1400 - 200)) ;;
    esac
}

# knob_point: on a volume knob, where a drag takes it: at 0 (a fresh game's
# volume) or anywhere along its track.
knob_point() {
    local row=$((RANDOM % 2 == 0 ? 100 : 180)) x
    if [ $((RANDOM % 2)) -eq 0 ]; then
        x=$((92 + RANDOM % 17))
    else
        x=$((92 + 2 * (RANDOM % 101) + RANDOM % 17))
    fi
    at_scale $x $row
}

pause() { sleep "0.$(printf '%02d' $((RANDOM % ${1:-30})))"; }

# some_keys N: N different movement keys.
some_keys() {
    local n=$1 keys=("${MOVE_KEYS[@]}") chosen=() i j
    for ((i = 0; i < n && ${#keys[@]} > 0; i++)); do
        j=$((RANDOM % ${#keys[@]}))
        chosen+=("${keys[j]}")
        keys=("${keys[@]:0:j}" "${keys[@]:j+1}")
    done
    echo "${chosen[@]}"
}

press_keys() {
    local keys
    keys=$(some_keys "$1")
    xdotool keydown $keys
    sleep "$2"
    xdotool keyup $keys
}

resize_window() {
    if [ $((RANDOM % 3)) -eq 0 ]; then
        WIN_W=1 WIN_H=1
    else
        WIN_W=$((1 + RANDOM % 900)) WIN_H=$((1 + RANDOM % 900))
    fi
    xdotool windowsize "$GAME_WID" "$WIN_W" "$WIN_H"
}

# A usable size again after a tiny one, so the menu can be reached.
restore_window() {
    WIN_W=$((300 + RANDOM % 500)) WIN_H=$((300 + RANDOM % 500))
    [ $((RANDOM % 3)) -ne 0 ] || WIN_W=400 WIN_H=400
    xdotool windowsize "$GAME_WID" "$WIN_W" "$WIN_H"
}

click_at() {
    xdotool mousemove --window "$GAME_WID" -- $1 mousedown 1
    pause 20
    xdotool mouseup 1
}

drag_from_to() {
    local steps=$((2 + RANDOM % 6)) p
    xdotool mousemove --window "$GAME_WID" -- $1 mousedown 1
    for ((; steps > 0; steps--)); do
        p=$(menu_point)
        xdotool mousemove --window "$GAME_WID" -- $p
        pause 10
    done
    xdotool mouseup 1
}

# One random action.
random_action() {
    local roll=$((RANDOM % 100))
    if [ $roll -lt 28 ]; then
        press_keys 1 "0.0$((RANDOM % 10))"
    elif [ $roll -lt 42 ]; then
        press_keys 1 "$((RANDOM % 2)).$((RANDOM % 10))"
    elif [ $roll -lt 54 ]; then
        press_keys $((2 + RANDOM % 2)) "0.$((RANDOM % 10))"
    elif [ $roll -lt 72 ]; then
        click_at "$(menu_point)"
    elif [ $roll -lt 80 ]; then
        if [ $((RANDOM % 3)) -eq 0 ]; then drag_from_to "$(menu_point)"; else drag_from_to "$(knob_point)"; fi
    elif [ $roll -lt 86 ]; then
        resize_window
        pause 50
        [ $((RANDOM % 2)) -eq 0 ] && press_keys 2 0.2
        restore_window
    elif [ $roll -lt 92 ]; then
        xdotool mousemove --window "$GAME_WID" -- $(menu_point)
    else
        pause 90
    fi
}

# drive_randomly SECONDS: random actions until the time is up,
# checking between them that the game still runs.
drive_randomly() {
    local end=$(($(date +%s) + $1)) actions=0
    WIN_W=400 WIN_H=400
    xdotool windowfocus "$GAME_WID"
    while [ "$(date +%s)" -lt $end ]; do
        random_action
        actions=$((actions + 1))
        game_alive
    done
    note "$actions random actions"
}
