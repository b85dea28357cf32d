#!/usr/bin/env bash
# End-to-end: playing floors with W/A/S/D in the real window: walking,
# pushing blocks, walls, ladders, holes, teleport pads and raised spikes.
# Each scenario writes its own floors; the player starts on row 8, column 8
# of floor 1 and keeps its cell from floor to floor.
set -eu
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

FLOORS='.,.,.,.,.,.,.,.,.,.'
WALLS='O,O,O,O,O,O,O,O,O,O'
PADS='T,T,T,T,T,T,T,T,T,T'

# start_board ROW COLUMN COLOUR: starts the game, START from the menu, then
# waits until the first floor shows the given cell in the given colour.
start_board() {
    start_game
    enter_board "$@"
}

case $1 in
walk-push)
    # Floor 1: a block at row 7, column 7 under a hole at row 5; a wall at
    # row 6, column 8; a block at row 8, column 5 with a wall behind it.
    write_level 1 $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS \
        '.,.,.,.,.,.,.,H,.,.' '.,.,.,.,.,.,.,.,O,.' $FLOORS '.,.,.,.,O,.,.,.,.,.' $FLOORS \
        '7,7' '5,8'
    make_fixture_data
    start_board 8 8 "$PLAYER"
    expect_cells "7 7 $BLOCK block" "5 7 $HOLE hole" "6 8 $WALL wall" "8 5 $BLOCK block"
    move a 8 7
    expect_cells "8 8 $FLOOR left-cell" "7 7 $BLOCK block-unmoved"
    # Walking into the block pushes it onto the floor beyond.
    move w 7 7
    expect_cells "6 7 $BLOCK pushed-block" "8 7 $FLOOR left-cell"
    # Pushed onto the hole, it falls through and is gone; the hole stays.
    move w 6 7
    expect_cells "5 7 $HOLE hole-after-fall" "7 7 $FLOOR left-cell"
    # A wall stops the player.
    press d
    wait_stable
    expect_cells "6 7 $PLAYER player-stays" "6 8 $WALL wall"
    # A block with a wall behind it does not move, nor does the player.
    move s 7 7
    move s 8 7
    move a 8 6
    press a
    wait_stable
    expect_cells "8 6 $PLAYER player-stays" "8 5 $BLOCK block-stays" \
        "8 4 $WALL wall"
    close_expecting_success
    ;;
ladder-hole)
    # Floor 1 has a wall along its top row, floor 2 a row of pads, so the top
    # row tells the floors apart. A ladder on floor 1 beside the start, a hole
    # on floor 2 beside the ladder's cell.
    write_level 1 $WALLS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS \
        '.,.,.,.,.,.,.,W,.,.' $FLOORS
    write_level 2 $PADS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS \
        '.,.,.,.,.,.,H,.,.,.' $FLOORS
    make_fixture_data
    start_board 0 0 "$WALL"
    # Up the ladder: floor 2, the player on the same cell.
    press a
    wait_cell 0 0 "$TELEPORT"
    wait_stable
    expect_cells "8 7 $PLAYER player-on-floor-2" "8 6 $HOLE hole" "0 5 $TELEPORT floor-2-top"
    # Into the hole: back on floor 1, standing beside the ladder.
    press a
    wait_cell 0 0 "$WALL"
    wait_stable
    expect_cells "8 6 $PLAYER player-on-floor-1" "8 7 $LADDER ladder" "8 8 $FLOOR start-cell"
    close_expecting_success
    ;;
teleport-spikes)
    # Spikes rise on every third move. Floor 2: a pad at row 8, column 6
    # with a wall on column 5; spikes at row 3, column 3 (to watch the phase)
    # and at row 6, column 4, reached by the fifth move, when they rise.
    write_level 1 $WALLS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS $FLOORS \
        '.,.,.,.,.,.,.,W,.,.' $FLOORS
    write_level 2 $PADS $FLOORS $FLOORS '.,.,.,S,.,.,.,.,.,.' $FLOORS $FLOORS \
        '.,.,.,.,S,.,.,.,.,.' $FLOORS '.,.,.,.,.,O,T,.,.,.' $FLOORS
    make_fixture_data
    start_board 0 0 "$WALL"
    press a # move 1: onto the ladder
    wait_cell 0 0 "$TELEPORT"
    wait_stable
    expect_cells "8 7 $PLAYER player" "3 3 $SPIKE_DOWN spikes-after-move-1"
    move a 8 6 # move 2: onto the pad; the spikes rise
    expect_cells "3 3 $SPIKE_UP spikes-after-move-2" "6 4 $SPIKE_UP spikes-after-move-2"
    # Move 3: from the pad the player jumps two cells, over the wall.
    move a 8 4
    expect_cells "8 5 $WALL wall-jumped-over" "8 6 $TELEPORT pad" "3 3 $SPIKE_DOWN spikes-after-move-3"
    move w 7 4 # move 4
    # Move 5 arrives on spikes as they rise: down to floor 1, same cell.
    press w
    wait_cell 0 0 "$WALL"
    wait_stable
    expect_cells "6 4 $PLAYER player-on-floor-1" "8 7 $LADDER ladder" "3 3 $FLOOR floor-1"
    close_expecting_success
    ;;
*)
    fail "unknown scenario $1"
    ;;
esac
note "passed"
