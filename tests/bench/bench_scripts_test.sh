#!/usr/bin/env bash
# The measuring scripts under bench/ tell a failure as a failure, and the frame-rate comparison explains a
# field only by the rule that moves it. Runs on stand-ins of the programs: no game is played.
#   bench_scripts_test.sh rules
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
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

"$1"
exit $((failures > 0))
