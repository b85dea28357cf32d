#!/usr/bin/env bash
# Soak: the sanitizer build of the game driven with random real input (keys,
# clicks, drags, resizes down to 1x1) for MINUTES in all, in sessions on the
# shipped data, on hostile data (random floors, settings out of range) and,
# when there is time for it, climbing through the ending. Headless on its own
# Xvfb when no display is set. Fails on a crash, a sanitizer report, a failed
# close or a settings file that is not three integers.
# Usage: scripts/soak.sh [MINUTES]   (default 1; SOAK_SEED repeats a run's
# random choices, SOAK_BUILD picks the build directory, default build-soak)
set -eu
cd "$(dirname "$(readlink -f "$0")")/.."
minutes=${1:-1}
build=${SOAK_BUILD:-build-soak}
./scripts/install-deps.sh

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" \
    --target velmora e2e_xwin

export ALSOFT_DRIVERS=null
# Leak checking stays off: Mesa's software renderer keeps allocations made
# from its JIT code, whose stacks cannot be told apart from ours.
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export VELMORA_GAME=$PWD/$build/velmora E2E_XWIN=$PWD/$build/tests/e2e/e2e_xwin
export E2E_WORK=$PWD/$build/soak VELMORA_DATA=$PWD/data
mkdir -p "$E2E_WORK"

xvfb_pid=
stop_xvfb() { [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; }
trap stop_xvfb EXIT
if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display itself and writes its number.
    rm -f "$E2E_WORK/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$E2E_WORK/display" \
        2>"$E2E_WORK/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$E2E_WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$E2E_WORK/display" ] || { echo "soak.sh: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(cat "$E2E_WORK/display")
fi

# The climb into the ending takes minutes under the sanitizers: it only
# gets a session when the run is long enough to give it one.
ending_seconds=240
seed=${SOAK_SEED:-$(date +%s)}
remaining=$((minutes * 60))
session=0
echo "soak.sh: $minutes min on display $DISPLAY, seed $seed"
while [ $remaining -ge 20 ]; do
    case $((session % 3)) in
    0) scenario=shipped length=$((remaining < 60 ? remaining : 60)) ;;
    1) scenario=hostile length=$((remaining < 60 ? remaining : 60)) ;;
    2) scenario=ending length=$ending_seconds ;;
    esac
    session=$((session + 1))
    if [ "$scenario" = ending ] && [ $remaining -lt $ending_seconds ]; then
        continue
    fi
    # A short run shares its time between the shipped and the hostile data.
    [ $((minutes * 60)) -ge 120 ] || length=$((minutes * 30))
    started=$(date +%s)
    bash tests/soak/session.sh "$scenario" "$length" $((seed + session))
    remaining=$((remaining - ($(date +%s) - started)))
done
echo "soak.sh: $session sessions passed"
