#!/usr/bin/env bash
# The measuring scripts under bench/ tell a failure as a failure, and the frame-rate comparison explains a
# field only by the rule that moves it. Runs on stand-ins of the programs: no game is played.
#   bench_scripts_test.sh goals|rules|rounds
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A build folder whose vork-cli and late_bench are the given shell bodies.
stand_in() {
  local dir="$work/$1"
  mkdir -p "$dir/app/cli" "$dir/bench"
  printf '#!/bin/sh\n%s\n' "$2" >"$dir/app/cli/vork-cli"
  printf '#!/bin/sh\n%s\n' "$3" >"$dir/bench/late_bench"
  chmod +x "$dir/app/cli/vork-cli" "$dir/bench/late_bench"
  echo "$dir"
}

goals() {
  local dir out
  # A run that fails must not be timed as a figure.
  dir=$(stand_in cli_fails 'echo "cannot load the save" >&2; exit 1' 'echo "{\"benchmarks\": []}"')
  out=$(bash "$root/bench/measure_goals.sh" "$dir" 2>"$work/err1")
  [[ $? -ne 0 ]] || fail "a failing vork-cli run still ends in success"
  grep -q "cannot load the save" "$work/err1" || fail "the failing run's own message is not shown"
  grep -q "x)" <<<"$out" && fail "a failing run was reported as a speed: $out"

  # A benchmark program that fails is told, with its error.
  dir=$(stand_in bench_fails 'exit 0' 'echo "no fixture" >&2; exit 3')
  bash "$root/bench/measure_goals.sh" "$dir" >/dev/null 2>"$work/err2" && fail "a failing late_bench ends in success"
  grep -q "no fixture" "$work/err2" || fail "late_bench's error is not shown"

  # Benchmarks missing from its output are rows that say so, and the script fails; a desktop that prints no
  # timing is a row that says so too, not the end of the script.
  dir=$(stand_in bench_empty 'exit 0' 'echo "{\"benchmarks\": []}"')
  mkdir -p "$dir/app/desktop"
  printf '#!/bin/sh\nexit 1\n' >"$dir/app/desktop/vork"
  chmod +x "$dir/app/desktop/vork"
  out=$(bash "$root/bench/measure_goals.sh" "$dir" 2>/dev/null)
  [[ $? -ne 0 ]] || fail "goals without a figure still end in success"
  [[ $(grep -c "NOT MEASURED" <<<"$out") -eq 9 ]] || fail "each goal without its benchmark gets a row: $out"
  if command -v xvfb-run >/dev/null; then
    grep -q "first drawn frame.*not measured: vork printed no timing" <<<"$out" || fail "no start-up row: $out"
  fi

  # A catch-up still owed at the end of the frames measured says so, beside what it did measure.
  local catchup='{"name": "BM_LateCatchUpAfterMonthAway/iterations:5_median", "run_name": "BM_LateCatchUpAfterMonthAway/iterations:5", "aggregate_name": "median", "cpu_time": 90, "time_unit": "ms", "frames": 108000, "game_s": 3600, "ended": 0, "catchup_ms": 900, "worst_frame_us": 210, "worst_frame_at": 3, "steady_frame_us": 7.5, "owed_kills_frames": 718, "crafting_frames": 259201, "crafting_left_after": 2.5e6, "phase:owed_kills_frames": 718}'
  dir=$(stand_in bench_catchup 'exit 0' "echo '{\"benchmarks\": [$catchup]}'")
  out=$(bash "$root/bench/measure_goals.sh" "$dir" 2>/dev/null)
  grep -q "until nothing is owed (no screen) | 108,000 frames (3600.0 s of game time), 900.0 ms in all;.*owed_kills 718.*NOT ENDED" \
    <<<"$out" || fail "the catch-up row: $out"
  grep -q "crafting 259,201 (a bank, 2,500,000 left at the end)" <<<"$out" || fail "the bank in the catch-up row: $out"
  grep -q "phase:" <<<"$out" && fail "the phases are not parts: $out"
}

rules() {
  local field got
  # field, and the start of the reason it must get ("NO RULE" for a field no rule explains)
  while read -r field want; do
    got=$(python3 "$root/bench/compare_fps.py" --explain "$field")
    [[ "$got" == "$field: $want"* ]] || fail "$got (want $want)"
  done <<'TABLE'
metaData.checksum[3] start-up
record.SaveTime.ticks start-up
record.StatsTotalExpBD.mantissa meditation
record.BoostManaPowerPower100 demon
record.NextLifeManaNeedBD.mantissa mana
record.Training[11].PowerBD.mantissa training
record.TrainingStrLevelCurrent training
record.SoulMax soul
record.BattleTotalKillCurrent random
record.BattleTotalKillTarget NO RULE
record.BattleLevelLevel NO RULE
record.Training[0].Name NO RULE
record.TrainingStrLevelTarget NO RULE
record.BoostManaPowerCurrentSlaves NO RULE
record.ManaLevelSpare NO RULE
TABLE
}

rounds() {
  local dir="$work/empty_build" bad
  mkdir -p "$dir"
  # A rounds argument that is not a whole number is refused before anything runs; bash arithmetic would
  # otherwise evaluate it, command substitutions in an array subscript included.
  for bad in "a[\$(touch $work/ran)]" 0 5x -1; do
    bash "$root/bench/bigvalue_vs_js.sh" "$dir" "$bad" >/dev/null 2>"$work/err" && fail "rounds '$bad' accepted"
    grep -q "ROUNDS must be a whole number" "$work/err" || fail "rounds '$bad' not told: $(cat "$work/err")"
  done
  [[ -e "$work/ran" ]] && fail "the rounds argument was run as a command"
  # A whole number passes the check (and the script then stops at the missing benchmark program).
  bash "$root/bench/bigvalue_vs_js.sh" "$dir" 5 >/dev/null 2>"$work/err"
  grep -q "build the benchmarks first" "$work/err" || fail "rounds 5 refused: $(cat "$work/err")"
}

"$1"
exit $((failures > 0))
