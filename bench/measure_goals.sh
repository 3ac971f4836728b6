#!/usr/bin/env bash
# Prints the figure of every performance goal in one table, measured on this machine now:
#   bench/measure_goals.sh [BUILD_DIR]
# Headless play (wall time of vork-cli run, medians; the runner's peak memory over 1, 10 and 100 game hours),
# the late save's frame on every tab with and without the screen, its save and load in parts and its string
# size, the 30-day pass, the second after it and the whole catch-up after it with its parts (CPU time of the
# Google Benchmark programs), and under Xvfb, when there is
# one, the desktop's start-up to the first drawn frame, its resident memory and its paced frames' rate and share
# of a core (the default renderer, at 1400 x 720 and in a window scaled to 1750 x 900, and the software
# OpenGL). Wall times depend on what else runs: the load average is printed too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cli="$build/app/cli/vork-cli"
late="$build/bench/late_bench"
desktop="$build/app/desktop/vork"
for tool in "$cli" "$late"; do
  [[ -x "$tool" ]] || { echo "no $tool: build first (cmake --build $build)" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$root"

rows=()
row() { rows+=("| $1 | $2 | $3 | $4 |"); }

# Median wall time in seconds of a command run N times (its output kept from the last run). A run that fails
# stops the script with its output: the time of a failure would read as a figure.
median_wall() {
  local n="$1"
  shift
  local times=()
  for ((i = 0; i < n; ++i)); do
    local start=$EPOCHREALTIME
    if ! "$@" >"$work/out.txt" 2>&1; then
      echo "failed, so not measured: $*" >&2
      cat "$work/out.txt" >&2
      exit 2
    fi
    times+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.4f", b - a}')")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR] = $1} END {printf "%.3f", (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}
speed() { awk -v game="$1" -v wall="$2" 'BEGIN {printf "%.0f", game / wall}'; }

echo "measuring headless play ..." >&2
t=$(median_wall 5 "$cli" run --load bench/fixtures/mid.txt --seconds 3600 --fps 5 --clock 2026-01-01T00:00:00)
row "headless, mid.txt, 3,600 s at 5 fps: >= 10,000x (<= 0.36 s)" "$t s ($(speed 3600 "$t")x)" "median of 5" \
  "vork-cli run --load bench/fixtures/mid.txt --seconds 3600 --fps 5"
t=$(median_wall 5 "$cli" run --seconds 3600 --fps 5 --clock 2026-01-01T00:00:00)
row "headless, a new game, 3,600 s at 5 fps" "$t s ($(speed 3600 "$t")x)" "median of 5" \
  "vork-cli run --seconds 3600 --fps 5"
t=$(median_wall 3 "$cli" run --load bench/fixtures/late.txt --seconds 36000 --fps 3 --clock 2026-01-01T00:00:00)
row "headless, late.txt, 36,000 s at 3 fps: >= 10,000x (<= 3.6 s)" "$t s ($(speed 36000 "$t")x)" "median of 3" \
  "vork-cli run --load bench/fixtures/late.txt --seconds 36000 --fps 3"

# The runner's memory must not grow with game time: its peak over runs ten times apart.
memory_bench="$build/bench/cli_memory_bench"
if [[ -x "$memory_bench" ]]; then
  echo "measuring the headless runner's memory over long runs ..." >&2
  if ! "$memory_bench" --benchmark_format=json >"$work/memory.json" 2>"$work/memory.err"; then
    echo "failed, so not measured: $memory_bench" >&2
    cat "$work/memory.err" >&2
    exit 2
  fi
  figure=$(python3 - "$work/memory.json" <<'EOF'
import json, sys
def run(b):
    hours = f"{b.get('game_hours', 0):,.0f} h"
    return f"{hours}: the run failed" if b.get("error_occurred") else f"{hours} {b.get('peak_MB', 0):.1f} MB"
print(", ".join(run(b) for b in json.load(open(sys.argv[1]))["benchmarks"]))
EOF
  )
  row "headless runner's peak memory, flat over game time" "${figure:-not measured}" \
    "peak resident (ru_maxrss), mid.txt at 5 fps" "cli_memory_bench"
else
  row "headless runner's peak memory" "not measured" "no cli_memory_bench: build the benchmarks" ""
fi

echo "measuring the late save's frame, save, load and month away ..." >&2
if ! "$late" --benchmark_format=json --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  >"$work/late.json" 2>"$work/late.err"; then
  echo "failed, so not measured: $late" >&2
  cat "$work/late.err" >&2
  exit 2
fi
# A goal whose benchmark is missing from the output gets a "not measured" row and the script fails at the end.
missing=0
python3 - "$work/late.json" >"$work/late_rows.txt" <<'EOF' || missing=1
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
missing = []
def name(b): return b["run_name"].split("/iterations:")[0]
def cpu(b):
    ms = b["cpu_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return f"{ms * 1000:.1f} us" if ms < 1 else f"{ms:.3f} ms"
by = {name(b): b for b in runs}
frames = sorted((b for b in runs if name(b).startswith("BM_LateFrameWithScreen/")), key=lambda b: -b["cpu_time"])
def out(goal, figure, how, source): print(f"{goal}\x1f{figure}\x1f{how}\x1f{source}")
def absent(goal, source):
    missing.append(goal)
    out(goal, "NOT MEASURED", "no such benchmark in late_bench's output", source)
if frames:
    top = ", ".join(f"{name(b).split('/')[1]} {cpu(b)}" for b in frames[:3])
    out("frame, 1/30 s, heaviest tab with the screen: <= 50 us", top, "CPU, median of 3",
        "late_bench BM_LateFrameWithScreen/* (the three heaviest)")
    every = ", ".join(f"{name(b).split('/')[1].removesuffix('Feature')} {cpu(b)}" for b in frames)
    out("frame, 1/30 s, every tab with the screen", every, "CPU, median of 3", "late_bench BM_LateFrameWithScreen/*")
else:
    absent("frame, 1/30 s, heaviest tab with the screen: <= 50 us", "late_bench BM_LateFrameWithScreen/*")
if "BM_LateFrame" in by:
    out("frame, 1/30 s, no screen", cpu(by["BM_LateFrame"]), "CPU, median of 3", "late_bench BM_LateFrame")
else:
    absent("frame, 1/30 s, no screen", "late_bench BM_LateFrame")
parts = lambda names: ", ".join(f"{n.replace('BM_LateSave', '').replace('BM_LateLoad', '').lower()} {cpu(by[n])}" for n in names if n in by)
if "BM_LateSave" in by:
    out("save <= 5 ms (snapshot, record, codec)", f"{cpu(by['BM_LateSave'])}: " +
        parts(["BM_LateSaveSnapshot", "BM_LateSaveRecord", "BM_LateSaveCodec"]), "CPU, median of 3",
        "late_bench BM_LateSave*")
    out("save string <= 40 KB", f"{by['BM_LateSave'].get('string_bytes', 0):,.0f} bytes", "", "late_bench BM_LateSave")
else:
    absent("save <= 5 ms and its string <= 40 KB", "late_bench BM_LateSave")
if "BM_LateLoad" in by:
    out("load <= 10 ms (codec, record, snapshot)", f"{cpu(by['BM_LateLoad'])}: " +
        parts(["BM_LateLoadCodec", "BM_LateLoadRecord", "BM_LateLoadSnapshot"]), "CPU, median of 3",
        "late_bench BM_LateLoad*")
else:
    absent("load <= 10 ms", "late_bench BM_LateLoad")
if "BM_LateOfflinePassThirtyDays" in by:
    out("30-day offline pass <= 100 ms", cpu(by["BM_LateOfflinePassThirtyDays"]), "CPU, median of 3",
        "late_bench BM_LateOfflinePassThirtyDays")
else:
    absent("30-day offline pass <= 100 ms", "late_bench BM_LateOfflinePassThirtyDays")
if "BM_LateSecondAfterMonthAway" in by:
    out("the second after the pass (30 frames with the screen)", cpu(by["BM_LateSecondAfterMonthAway"]),
        "CPU, median of 3", "late_bench BM_LateSecondAfterMonthAway")
else:
    absent("the second after the pass", "late_bench BM_LateSecondAfterMonthAway")
def catchup(b):
    c = lambda k: b.get(k, 0)
    def part(k):
        name = k.removesuffix("_frames")
        bank = f" (a bank, {c(name + '_left_after'):,.0f} left at the end)" if name + "_left_after" in b else ""
        return f"{name} {c(k):,.0f}{bank}"
    parts = ", ".join(part(k) for k in sorted(b) if k.endswith("_frames") and not k.startswith("phase:")
                      and k != "frames" and c(k) > 0)
    return (f"{c('frames'):,.0f} frames ({c('game_s'):.1f} s of game time), {c('catchup_ms'):.1f} ms in all; worst frame "
            f"{c('worst_frame_us'):.0f} us (frame {c('worst_frame_at'):.0f}), steady {c('steady_frame_us'):.1f} us; "
            f"frames owed: {parts}" + ("" if c("ended") else "; NOT ENDED within the hour measured"))
for bench, label in (("BM_LateCatchUpAfterMonthAway", "no screen"),
                     ("BM_LateCatchUpAfterMonthAwayWithScreen", "the screen on the spells tab"),
                     ("BM_LateCatchUpAfterMonthAwayEveryPartOpen", "every part opened, no screen")):
    if bench in by:
        out(f"the catch-up after the pass, until nothing is owed ({label})", catchup(by[bench]), "CPU, median of 3",
            f"late_bench {bench}")
    else:
        absent(f"the catch-up after the pass ({label})", f"late_bench {bench}")
sys.exit(1 if missing else 0)
EOF
while IFS=$'\x1f' read -r goal figure how source; do row "$goal" "$figure" "$how" "$source"; done <"$work/late_rows.txt"

if [[ -x "$desktop" ]] && command -v xvfb-run >/dev/null; then
  echo "measuring the desktop under Xvfb ..." >&2
  starts=()
  for ((i = 0; i < 3; ++i)); do
    xvfb-run -a -s "-screen 0 1400x720x24" "$desktop" --load bench/fixtures/late.txt --frames 1 --timing \
      >"$work/desktop.txt" 2>&1 || true
    starts+=("$(sed -n 's/.*first frame drawn \([0-9.]*\) ms.*/\1/p' "$work/desktop.txt")")
  done
  start=$(printf '%s\n' "${starts[@]}" | grep . | sort -g | awk '{a[NR] = $1} END {if (NR) print a[int((NR + 1) / 2)]}') || start=""
  memory=$(sed -n 's/.*resident memory \(.*\) after.*/\1/p' "$work/desktop.txt")
  [[ -n "$start" ]] && start="$start ms" || start="not measured: vork printed no timing"
  row "desktop start-up to the first drawn frame <= 300 ms" "$start" "median of 3, wall" \
    "vork --load bench/fixtures/late.txt --frames 1 --timing"
  row "desktop resident memory <= 150 MB after an hour (taken after the first frame)" "${memory:-not measured}" "" \
    "vork ... --timing (VmRSS)"
  # Paced play on the late save, nobody touching the window: the frames after the first, their rate, the share
  # of a core (every thread's CPU) and the game time they advanced; median of 3 by the share. The first
  # argument is the window's size (WxH), the rest the environment's changes.
  paced() {
    local size=$1 shares=()
    shift
    for ((i = 0; i < 3; ++i)); do
      xvfb-run -a -s "-screen 0 1800x1000x24" env "$@" "$desktop" --load bench/fixtures/late.txt --frames 300 \
        --size "$size" --timing >"$work/paced-$i.txt" 2>&1 || true
      shares+=("$(sed -n 's/.*(\([0-9.]*\) % of a core).*/\1/p' "$work/paced-$i.txt") $i")
    done
    local middle
    middle=$(printf '%s\n' "${shares[@]}" | grep -E '^[0-9.]+ ' | sort -g | awk '{a[NR] = $2} END {if (NR) print a[int((NR + 1) / 2)]}')
    [[ -n "$middle" ]] || { echo "not measured: vork printed no frame timing"; return; }
    sed -n 's/.*frames after the first in \(.*\)/\1/p' "$work/paced-$middle.txt"
  }
  row "desktop, late save, paced under Xvfb, default renderer: 30 frames a second on <= 25 % of a core" \
    "$(paced 1400x720 -u SDL_RENDER_DRIVER)" "median of 3 by the share; the game time is the clock's" \
    "vork --load bench/fixtures/late.txt --frames 300 --timing"
  row "desktop, the same in a window scaled from the canvas (the settings' larger size)" \
    "$(paced 1750x900 -u SDL_RENDER_DRIVER)" "median of 3 by the share" \
    "vork --load bench/fixtures/late.txt --frames 300 --size 1750x900 --timing"
  row "desktop, the same with the software OpenGL (where present)" "$(paced 1400x720 SDL_RENDER_DRIVER=opengl)" \
    "median of 3 by the share; the renderer named is the one SDL made" \
    "SDL_RENDER_DRIVER=opengl vork --load bench/fixtures/late.txt --frames 300 --timing"
else
  row "desktop start-up and memory" "not measured" "no vork binary or no xvfb-run" ""
fi

echo "| goal | figure | how | source |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "machine: $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg); $(date -u '+%Y-%m-%d %H:%M UTC')"
if ((missing)); then
  echo "some goals were not measured: late_bench lacks their benchmarks" >&2
  exit 1
fi
