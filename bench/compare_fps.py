#!/usr/bin/env python3
# The comparison behind bench/compare_fps.sh: two decoded saves of one run at two frame rates, every saved
# value that differs, and the step behind each.
#   compare_fps.py DECODED_A DECODED_B FPS_A FPS_B
#   compare_fps.py --explain FIELD...   (the rule each field falls under, one a line)
import json
import re
import sys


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


# Why a field may move with the frame rate: the game's steps that run once a frame (or fewer than their
# period asks when a frame is long). A differing field that matches none of these is a fault to look into.
# Each rule names the very fields it explains (anchored at both ends), so a field of the same family that
# moves for another reason is not counted as explained.
RULES = [
    (r"^(metaData\.(checksum\[\d+\]|saveTime\.\w+)|record\.SaveTime\.\w+)$",
     "start-up: the scene change and the load take a count of frames beside their two 1 s waits, so the "
     "save is stamped later at a low frame rate (and the checksum covers that time)"),
    (r"^record\.((Mana|Stats|Income)(Level|MeditationBonus|(CurrentExp|ExpToLevel|TotalExp)BD\.\w+)|"
     r"TotalMeditationLevel|TotalSlaveMeditationExpBD\.\w+|CST(Mana|Stats|Income)LevelCurrent|"
     r"CSTTotalExpCurrentBD\.\w+)$",
     "meditation pays at most one 0.05 s tick a frame and one level a track a frame"),
    (r"^record\.Boost(Defense|Strength|Stats|Mana|ManaPower|ManaRefill|Exp|Gold|Income)Power(100)?$",
     "demon boosts are recomputed each frame from the meditation bonuses (follows meditation)"),
    (r"^record\.(CurrentMana|TotalMana|ManaCreatedCurrent|TotalManaGenerated|ManaRefillCurrent|"
     r"ManaPowerCurrent|NextLifeMana|NextLifeManaNeed)BD\.\w+$",
     "mana per tick and mana power take the mana boosts (follows meditation); next-life needs every 0.05 s, "
     "at most once a frame"),
    (r"^record\.(Training\[\d+\]\.(Level|(Mana|Power|Bonus|Value)BD\.\w+)|Training(Str|Def)(Level|Bonus)Current|"
     r"Training(Damage|Defense)BD\.\w+)$",
     "training power is mana x mana power a tick (follows the mana power), and the levels it buys"),
    (r"^record\.(CurrentSoul|TotalSoul|CurrentSpirit|TotalSpirit|SoulMax)$",
     "soul progress from meditation level-ups and adventure kills; one soul converted a frame at most"),
    (r"^record\.(Battle\w+Current|(TrainingDmgTakenCurrent|TrainingTotalDmgCurrent)BD\.\w+|EventCandy|"
     r"PetCurrentExp|PetTotalExp|ExpReward)$",
     "random draws in another order: a frame's due timers fire before its Update steps (the fight's ten "
     "0.02 s steps a frame at 5 fps); the hero's stats are taken once a frame"),
]


def rule(field):
    for pattern, why in RULES:
        if re.match(pattern, field):
            return why
    return "NO RULE KNOWN: look into it"


def main(args):
    if args[:1] == ["--explain"]:
        for field in args[1:]:
            print(f"{field}: {rule(field)}")
        return 0
    a, b = {}, {}
    flat(json.load(open(args[0])), "", a)
    flat(json.load(open(args[1])), "", b)
    differ = [k for k in sorted(a.keys() | b.keys()) if a.get(k) != b.get(k)]
    print(f"{len(a)} saved values; {len(differ)} differ between {args[2]} and {args[3]} frames a second")
    print(f"| field | {args[2]} fps | {args[3]} fps | why |")
    print("|---|---|---|---|")
    for k in differ:
        if k.startswith("metaData.checksum[") and not k.endswith("[0]"):
            continue  # one row for the digest
        shown = "metaData.checksum (16 bytes)" if k.startswith("metaData.checksum") else k
        print(f"| {shown} | {a.get(k, '(absent)')} | {b.get(k, '(absent)')} | {rule(k)} |")
    unexplained = [k for k in differ if rule(k).startswith("NO RULE")]
    print(f"{len(unexplained)} differing fields without a known rule")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
