#!/usr/bin/env python3
"""Measures the month's goals from the simulator's reports in docs/balance/.

    docs/balance/goals.py [FOLDER]     (default: the folder of this script)

Reads FOLDER/{greedy,prestige,idle}/summary.md (the milestones) and series.csv (the samples) and
prints the measured values of each goal, one line per goal and run, as the README's table
lists them. Only the Python standard library is used.
"""
import csv
import os
import re
import sys

DAY = 24 * 3600
BOSSES = 36


def seconds(text):
    h, m, s = text.split(":")
    return int(h) * 3600 + int(m) * 60 + int(s)


def hours(value):
    return f"{value / 3600:.1f} h"


def milestones(folder):
    """Per run title ("prestige · 种子 1"): the list of (seconds, kind, text, value)."""
    runs = {}
    current = None
    in_all = False
    with open(os.path.join(folder, "summary.md"), encoding="utf-8") as summary:
        for line in summary:
            heading = re.match(r"^## (.+)$", line)
            if heading and "·" in heading.group(1):
                current = heading.group(1).strip()
                runs[current] = []
                in_all = False
            elif line.startswith("### "):
                in_all = line.strip() == "### 全部里程碑"
            elif in_all and current and re.match(r"^\| \d+:\d\d:\d\d \|", line):
                cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
                runs[current].append((seconds(cells[0]), cells[1], cells[2], cells[3]))
    return runs


def samples(folder):
    """Per seed: the list of (seconds, boss_id, gene_points, fragments)."""
    runs = {}
    with open(os.path.join(folder, "series.csv"), encoding="utf-8") as series:
        for row in csv.DictReader(series):
            runs.setdefault(row["seed"], []).append(
                (float(row["game_time_s"]), int(row["boss_id"]), int(row["gene_points"]),
                 int(row["memory_fragments"])))
    return runs


def first_kills(events):
    return [(t, text) for t, kind, text, _ in events if kind == "击败boss"]


def wall_of(events, played):
    """The first boss that held for 12 hours: (its name, the time it was reached, how long)."""
    kills = first_kills(events)
    names = [name for _, name in kills]
    for i, (t, _) in enumerate(kills):
        end = kills[i + 1][0] if i + 1 < len(kills) else played
        if end - t >= 12 * 3600:
            return i + 1, t, end - t, names
    return None, None, None, names


def new_milestones(events):
    """Milestones new to the run: first kills, the first room, reincarnations, a memory of a
    boss no memory came from before."""
    seen = set()
    times = []
    for t, kind, text, _ in events:
        if kind in ("击败boss", "建造孵化室", "简单轮回", "完整轮回"):
            times.append(t)
        elif kind == "获得记忆" and text not in seen:
            seen.add(text)
            times.append(t)
    return times


def longest_gap(times, start, end):
    points = [start] + sorted(t for t in times if start <= t <= end) + [end]
    return max(b - a for a, b in zip(points, points[1:]))


def paybacks(events, series):
    """For each reborn past the first hour: (time back at the boss it left, time first taken to
    reach that boss)."""
    first_at = {}
    for t, boss, _, _ in series:
        first_at.setdefault(boss, t)
    result = []
    for t, kind, _, _ in events:
        if kind != "重生" or t < 3600:
            continue
        before = [s for s in series if s[0] < t]
        if not before:
            continue
        left = before[-1][1]
        back = next((s[0] for s in series if s[0] > t and s[1] >= left), None)
        resets = [e[0] for e in events if e[1] in ("重生", "简单轮回", "完整轮回") and e[0] > t]
        if back is not None and resets and back > resets[0]:
            back = None
        result.append((None if back is None else back - t, first_at.get(left, 0)))
    return result


def cycles(events, series):
    """The best boss of each cycle between complete reincarnations."""
    cuts = [0] + [t for t, kind, _, _ in events if kind == "完整轮回"] + [float("inf")]
    return [max((boss for t, boss, _, _ in series if a <= t < b), default=0)
            for a, b in zip(cuts, cuts[1:])]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    data = {bot: (milestones(os.path.join(root, bot)), samples(os.path.join(root, bot)))
            for bot in ("greedy", "prestige", "idle")}
    walls = {}
    for title, events in data["greedy"][0].items():
        seed = title.split("种子")[-1].strip()
        played = data["greedy"][1][seed][-1][0]
        index, reached, held, _ = wall_of([e for e in events if e[0] <= 2 * DAY], 2 * DAY)
        walls[seed] = index
        if index is None:
            print(f"greedy seed {seed}: no boss held it 12 h within two days")
        else:
            print(f"greedy seed {seed}: the wall stands after {index} bosses, reached "
                  f"{hours(reached)}, held {hours(held)}")
    for title, events in data["prestige"][0].items():
        seed = title.split("种子")[-1].strip()
        series = data["prestige"][1][seed]
        played = series[-1][0]
        kills = first_kills(events)
        wall = walls.get(seed)
        passed = kills[wall][0] if wall is not None and len(kills) > wall else None
        print(f"prestige seed {seed}: passes the greedy wall at "
              f"{'never' if passed is None else hours(passed)}; {len(kills)} bosses; last new "
              f"boss {kills[-1][1]} at {hours(kills[-1][0])}; last boss "
              f"{'reached' if len(kills) >= BOSSES else 'not reached'}")
        gap = longest_gap([t for t, _ in kills], 0, min(played, 21 * DAY))
        print(f"prestige seed {seed}: longest wait for a new boss in 21 days {hours(gap)}")
        print(f"prestige seed {seed}: longest stretch without a new milestone "
              f"{hours(longest_gap(new_milestones(events), 0, played))}")
        pays = paybacks(events, series)
        good = sum(1 for back, first in pays if back is not None and back < first)
        print(f"prestige seed {seed}: reborns past the first hour {len(pays)}, back at the boss "
              f"left faster than the first climb {good}")
        print(f"prestige seed {seed}: best boss per complete-reincarnation cycle "
              f"{cycles(events, series)}")
        genes = sum(int(v.split()[-1].replace(",", "")) for _, k, _, v in events if k == "重生")
        frags = sum(int(v.split()[-1].replace(",", ""))
                    for _, k, _, v in events if k in ("简单轮回", "完整轮回"))
        days = played / DAY
        print(f"prestige seed {seed}: end balance gene points {series[-1][2]:,} against a day's "
              f"income {genes / days:,.0f}; fragments {series[-1][3]:,} against "
              f"{frags / days:,.0f}")
    for title, events in data["idle"][0].items():
        seed = title.split("种子")[-1].strip()
        print(f"idle seed {seed}: {len(first_kills(events))} of {BOSSES} bosses")


if __name__ == "__main__":
    main()
