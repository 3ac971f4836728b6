#!/usr/bin/env bash
# Plays one game-hour of a save at two frame rates and lists every saved field whose value differs.
#   bench/compare_fps.sh [BUILD_DIR] [SAVE] [FPS_A] [FPS_B] [SECONDS]
# Defaults: build, bench/fixtures/mid.txt, 5, 30, 3600. Both runs start from the same clock and seed, so a
# field that differs is moved by something that runs once a frame (or by the frame's length itself).
# Inventory and other fields that hold JSON text are compared inside, member by member.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
save="${2:-$root/bench/fixtures/mid.txt}"
fpsA="${3:-5}"
fpsB="${4:-30}"
seconds="${5:-3600}"
cli="$build/app/cli/vork-cli"
[[ -x "$cli" ]] || { echo "no $cli: build first" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for fps in "$fpsA" "$fpsB"; do
  "$cli" run --load "$save" --seconds "$seconds" --fps "$fps" --clock 2026-01-01T00:00:00 \
    --save "$work/run$fps.txt" >"$work/summary$fps.txt"
  "$cli" decode "$work/run$fps.txt" >"$work/decoded$fps.json"
done

python3 - "$work/decoded$fpsA.json" "$work/decoded$fpsB.json" "$fpsA" "$fpsB" <<'EOF'
import json, re, sys

def flat(value, path, out):
    # Text that is itself JSON (the inventory strings) is opened up, so a changed stack names its item.
    if isinstance(value, str) and value[:1] in "{[":
        try:
            value = json.loads(value)
        except ValueError:
            pass
    if isinstance(value, dict):
        for k, v in value.items():
            flat(v, f"{path}.{k}" if path else k, out)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            flat(v, f"{path}[{i}]", out)
        if not value:
            out[path] = "[]"
    else:
        out[path] = value

a, b = {}, {}
flat(json.load(open(sys.argv[1])), "", a)
flat(json.load(open(sys.argv[2])), "", b)
# Why a field may move with the frame rate: the game's steps that run once a frame (or fewer than their
# period asks when a frame is long). A differing field that matches none of these is a fault to look into.
RULES = [
    (r"^(metaData\.(checksum|saveTime)|record\.SaveTime)",
     "start-up: the scene change and the load take a count of frames beside their two 1 s waits, so the "
     "save is stamped later at a low frame rate (and the checksum covers that time)"),
    (r"^record\.((Mana|Stats|Income)(Level|MeditationBonus|CurrentExpBD|ExpToLevelBD|TotalExpBD)|"
     r"TotalMeditationLevel|TotalSlaveMeditationExpBD|CST(Mana|Stats|Income)LevelCurrent|CSTTotalExpCurrentBD)",
     "meditation pays at most one 0.05 s tick a frame and one level a track a frame"),
    (r"^record\.Boost\w*Power",
     "demon boosts are recomputed each frame from the meditation bonuses (follows meditation)"),
    (r"^record\.(CurrentManaBD|TotalManaBD|ManaCreatedCurrentBD|TotalManaGeneratedBD|ManaRefillCurrentBD|"
     r"ManaPowerCurrentBD|NextLifeManaBD|NextLifeManaNeedBD)",
     "mana per tick and mana power take the mana boosts (follows meditation); next-life needs every 0.05 s, "
     "at most once a frame"),
    (r"^record\.(Training\[\d+\]|Training(Str|Def)\w*|TrainingDamageBD|TrainingDefenseBD)",
     "training power is mana x mana power a tick (follows the mana power), and the levels it buys"),
    (r"^record\.(CurrentSoul|TotalSoul|CurrentSpirit|TotalSpirit|SoulMax)",
     "soul progress from meditation level-ups and adventure kills; one soul converted a frame at most"),
    (r"^record\.(Battle\w*|TrainingDmgTakenCurrentBD|TrainingTotalDmgCurrentBD|EventCandy|PetCurrentExp|"
     r"PetTotalExp|ExpReward)",
     "random draws in another order: a frame's due timers fire before its Update steps (the fight's ten "
     "0.02 s steps a frame at 5 fps); the hero's stats are taken once a frame"),
]

def rule(field):
    for pattern, why in RULES:
        if re.match(pattern, field):
            return why
    return "NO RULE KNOWN: look into it"

differ = [k for k in sorted(a.keys() | b.keys()) if a.get(k) != b.get(k)]
print(f"{len(a)} saved values; {len(differ)} differ between {sys.argv[3]} and {sys.argv[4]} frames a second")
print(f"| field | {sys.argv[3]} fps | {sys.argv[4]} fps | why |")
print("|---|---|---|---|")
for k in differ:
    if k.startswith("metaData.checksum[") and not k.endswith("[0]"):
        continue  # one row for the digest
    shown = "metaData.checksum (16 bytes)" if k.startswith("metaData.checksum") else k
    print(f"| {shown} | {a.get(k, '(absent)')} | {b.get(k, '(absent)')} | {rule(k)} |")
unexplained = [k for k in differ if rule(k).startswith("NO RULE")]
print(f"{len(unexplained)} differing fields without a known rule")
EOF
for fps in "$fpsA" "$fpsB"; do echo "summary at $fps fps: $(tr '\n' ' ' <"$work/summary$fps.txt")"; done
