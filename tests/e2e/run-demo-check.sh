#!/usr/bin/env bash
# scripts/run.sh --demo leaves no gauge simulator behind, however the program
# ends: closed, failed, killed or crashed, also after the process run.sh
# started as was killed from outside. run.sh runs from a copy of itself beside stand-ins
# for installing and building, with the real gauge-sim and a stand-in
# program that notes its process id and port and then ends as told.
#   run-demo-check.sh SOURCE_DIR GAUGE_SIM
set -uo pipefail
src="$(realpath "$1")"
real_sim="$(realpath "$2")"

work="$(mktemp -d)"
started=()   # every process this check started, to be ended at the end
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/root/scripts" "$work/build/app" "$work/build/tools/gauge-sim" "$work/run"
cp "$src/scripts/run.sh" "$work/root/scripts/run.sh"
for stub in install-deps.sh build.sh; do
  printf '#!/bin/sh\nexit 0\n' >"$work/root/scripts/$stub"
done
cat >"$work/build/tools/gauge-sim/gauge-sim" <<EOF
#!/bin/sh
echo \$\$ >"$work/run/sim.pid"
exec "$real_sim" "\$@"
EOF
# The program: DEMO_END says how it ends; "outside" waits to be killed.
cat >"$work/build/app/quorvel" <<EOF
#!/bin/sh
echo "\$*" >"$work/run/program.args"
echo \$\$ >"$work/run/program.pid"
sleep 0.3
case "\$DEMO_END" in
  exit0) exit 0 ;;
  exit3) exit 3 ;;
  outside*) exec sleep 30 ;;
  *) kill -"\$DEMO_END" \$\$; sleep 5 ;;
esac
EOF
chmod +x "$work/root/scripts/"*.sh "$work/build/tools/gauge-sim/gauge-sim" "$work/build/app/quorvel"

alive() {   # a zombie counts as ended
  [ -r "/proc/$1/stat" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]
}
wait_for() {   # wait_for SECONDS COMMAND...: true once the command is
  local i
  for i in $(seq $(($1 * 10))); do
    "${@:2}" && return 0
    sleep 0.1
  done
  return 1
}
ended() { ! alive "$1"; }

failures=0
# How the program ends | what is done from outside to the process run.sh started as
cases=(
  "exit0|"
  "exit3|"
  "KILL|"
  "TERM|"
  "SEGV|"
  "outside-kill|KILL"
  "outside-term|TERM"
  "outside-hangup|HUP"
)
for case in "${cases[@]}"; do
  how="${case%%|*}"
  outside="${case#*|}"
  rm -f "$work/run/"*
  (cd "$work/run" && exec env DEMO_END="$how" QUORVEL_BUILD_DIR="$work/build" QUORVEL_DATABASE=sqlite:unused \
    "$work/root/scripts/run.sh" --demo >"$work/run.log" 2>&1) &
  runner=$!
  started+=("$runner")
  if ! wait_for 10 test -s "$work/run/program.pid"; then
    echo "run-demo-check: $how: the program was not started"; cat "$work/run.log"
    failures=$((failures + 1)); continue
  fi
  sim_pid="$(cat "$work/run/sim.pid")"
  program_pid="$(cat "$work/run/program.pid")"
  started+=("$sim_pid" "$program_pid")
  grep -q -- '--port /dev/' "$work/run/program.args" \
    || { echo "run-demo-check: $how: the program was not offered the simulator's port"; failures=$((failures + 1)); }
  if [ -n "$outside" ]; then
    # Then the program is closed, should it still run.
    kill -"$outside" "$runner" 2>/dev/null
    sleep 0.3
    kill -TERM "$program_pid" 2>/dev/null
  fi
  if ! wait_for 5 ended "$program_pid"; then
    echo "run-demo-check: $how: the program did not end"
    failures=$((failures + 1))
  elif ! wait_for 5 ended "$sim_pid"; then
    echo "run-demo-check: $how: the simulator (process $sim_pid) still runs after the program ended"
    failures=$((failures + 1))
  else
    echo "run-demo-check: $how: the simulator stopped with the program"
  fi
  for pid in "$sim_pid" "$program_pid" "$runner"; do kill -KILL "$pid" 2>/dev/null; done
  wait "$runner" 2>/dev/null
done
# The simulator on its own: it watches a process that is not its parent, and
# refuses one that has ended already.
sleep 30 &
watched=$!
started+=("$watched")
"$real_sim" --exit-with-pid "$watched" >/dev/null &
sim_pid=$!
started+=("$sim_pid")
sleep 0.6
if ! alive "$sim_pid"; then
  echo "run-demo-check: the simulator stopped while the process it watches still runs"
  failures=$((failures + 1))
fi
kill -KILL "$watched"
wait "$watched" 2>/dev/null
if ! wait_for 5 ended "$sim_pid"; then
  echo "run-demo-check: the simulator still runs after the process it watched was killed"
  failures=$((failures + 1))
fi
wait "$sim_pid" 2>/dev/null
if timeout 5 "$real_sim" --exit-with-pid "$watched" >/dev/null 2>&1; [ $? -ne 1 ]; then
  echo "run-demo-check: --exit-with-pid of an ended process was not refused"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "run-demo-check: $failures failure(s)"; exit 1; }
echo "run-demo-check: all good"
