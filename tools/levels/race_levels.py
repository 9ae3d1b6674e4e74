#!/usr/bin/env python3
"""Writes the race levels to assets/levels/parkour_race/. The shapes are drawn here as a few
stage kinds with parameters; the JSON they give is what the game reads. Run from the repository."""
import json
import math
import os

OUT = os.path.join("assets", "levels", "parkour_race")
PAD = 4.0  # half a pad
SPEED = 4.5


def block(at, size, color="path", rot=(0, 0, 0), kind="block"):
    p = {"kind": kind, "at": [round(v, 3) for v in at], "size": [round(v, 3) for v in size]}
    if any(rot):
        p["rotation"] = list(rot)
    if color and kind != "kill":
        p["color"] = color
    return p


def step(to, jump=False, at=0.5):
    s = {"to": [round(v, 3) for v in to]}
    if jump:
        s["jump"] = True
        s["jumpAt"] = round(at, 2)
    return s


def wp(at, size, nxt=None):
    w = {"at": [round(v, 3) for v in at], "size": [round(v, 3) for v in size]}
    if nxt is not None:
        w["next"] = nxt
    return w


def chain(waypoints):
    """Links each waypoint to the one after it; the last leads to the exit pad."""
    for i, w in enumerate(waypoints[:-1]):
        w["next"] = [i + 1]
    return waypoints


def jump_at(d, back=1.0):
    """Take off `back` metres before the edge of the stone being left."""
    return max(0.05, min(0.6, (d - 2.4 - back) / d if d > 0 else 0.3))


def takeoff(frm, to, before):
    """The share of a leg at which to jump: `before` metres from its start."""
    d = math.dist((frm[0], frm[2]), (to[0], to[2]))
    return max(0.03, min(0.9, before / d))


def stones(name, n, gap=1.6, zig=1.2, rise=0.0, color="path", size=2.4):
    pieces, waypoints, route = [], [], []
    z, y = PAD + gap + size / 2, rise
    prev, before = (0.0, 0.0, 0.0), PAD - 0.8
    for i in range(n):
        x = zig * (1 if i % 2 == 0 else -1) if zig else 0.0
        pieces.append(block((x, y - 0.25, z), (size, 0.5, size), color, (0, 12 * (i % 3 - 1), 0)))
        waypoints.append(wp((x, y, z), (0.8, 0.8)))
        route.append(step((x, y, z), True, takeoff(prev, (x, y, z), before)))
        prev, before = (x, y, z), size / 2 - 0.3
        z += size + gap
        y += rise
    exit_ = (0.0, y, prev[2] + size / 2 + gap + PAD)
    route.append(step(exit_, True, takeoff(prev, exit_, before)))
    return {"name": name, "idea": f"{n} stepping stones", "exit": list(exit_), "pieces": pieces,
            "waypoints": chain(waypoints), "route": route}


def run(name, length, width=4.0, kills=0, color="ground"):
    """A straight path; `kills` glowing strips across it to jump."""
    pieces = [block((0, -0.5, PAD + length / 2), (width, 1.0, length), color)]
    waypoints, route = [], []
    if kills:
        spacing = length / (kills + 1)
        for k in range(kills):
            z = PAD + spacing * (k + 1)
            pieces.append(block((0, 0.1, z), (width, 0.2, 0.9), None, kind="kill"))
            waypoints.append(wp((0, 0, z - 1.8), (width - 1.6, 0.8)))
            waypoints.append(wp((0, 0, z + 1.8), (width - 1.6, 0.8)))
            route.append(step((0, 0, z - 1.6)))
            route.append(step((0, 0, z + 1.9), True, 0.12))
    else:
        for k in range(1, int(length // 12) + 1):
            waypoints.append(wp((0, 0, PAD + 12 * k), (width - 1.6, 1.0)))
    exit_ = (0.0, 0.0, PAD + length + PAD)
    route.append(step(exit_))
    return {"name": name, "idea": "a run" + (" over glowing strips" if kills else ""), "exit": list(exit_),
            "pieces": pieces, "waypoints": chain(waypoints), "route": route}


def stairs(name, n, rise=0.8, depth=2.6, width=4.0, color="path"):
    """Blocks stepping up (or down when `rise` is negative); each step up is a jump."""
    pieces, waypoints, route = [], [], []
    z, y = PAD, 0.0
    prev = (0.0, 0.0, 0.0)
    for i in range(n):
        y += rise
        bottom = min(y, 0) - 3.0
        pieces.append(block((0, (y + bottom) / 2, z + depth / 2), (width, y - bottom, depth), color))
        target = (0.0, y, z + depth - 1.0)
        waypoints.append(wp(target, (width - 1.6, 0.6)))
        # A metre short of the riser, so the jump clears it and lands on the tread.
        route.append(step(target, rise > 0, takeoff(prev, target, max(0.0, (z - 1.0) - prev[2]))))
        prev = target
        z += depth
    exit_ = (0.0, y, z + PAD)
    route.append(step(exit_, False))
    return {"name": name, "idea": "steps " + ("up" if rise > 0 else "down"), "exit": list(exit_),
            "pieces": pieces, "waypoints": chain(waypoints), "route": route}


def isles(name, n, gap=1.8, size=4.0, drift=2.0, rise=0.0, color="ground"):
    """Wide platforms with gaps between, drifting side to side."""
    pieces, waypoints, route = [], [], []
    z, y = PAD + gap + size / 2, 0.0
    prev, before = (0.0, 0.0, 0.0), PAD - 0.8
    for i in range(n):
        y += rise
        x = drift * math.sin(i * 1.3)
        pieces.append(block((x, y - 0.5, z), (size, 1.0, size), color))
        waypoints.append(wp((x, y, z), (1.6, 1.2)))
        route.append(step((x, y, z), True, takeoff(prev, (x, y, z), before)))
        prev, before = (x, y, z), size / 2 - 0.6
        z += size + gap
    exit_ = (0.0, y + rise, z - size / 2 + PAD)
    route.append(step(exit_, True, takeoff(prev, exit_, before)))
    return {"name": name, "idea": "islands and gaps", "exit": list(exit_), "pieces": pieces,
            "waypoints": chain(waypoints), "route": route}


def beam(name, length, width=1.8, color="trim", glass=False):
    """A long narrow way; the glass one is a bridge of clear tiles."""
    pieces = []
    if glass:
        panes = int(length // 2)
        for k in range(panes):
            # Tinted see-through tiles that always hold: a race is about speed, not guessing panes.
            pieces.append(block((0, -0.15, PAD + 1 + 2 * k), (width, 0.3, 1.9), "glass"))
    else:
        pieces.append(block((0, -0.3, PAD + length / 2), (width, 0.6, length), color))
    waypoints = [wp((0, 0, PAD + length * f), (0.3, 0.6)) for f in (0.33, 0.66)]
    exit_ = (0.0, 0.0, PAD + length + PAD)
    route = [step((0, 0, PAD + 0.5)), step(exit_)]
    return {"name": name, "idea": "a glass bridge" if glass else "a narrow beam", "exit": list(exit_),
            "pieces": pieces, "waypoints": chain(waypoints), "route": route}


def frames(stages, turns):
    at, yaw, out = (0.0, 0.0, 0.0), 0.0, []
    for stage, turn in zip(stages, turns):
        yaw += turn
        out.append((at, yaw))
        e = stage["exit"]
        a = math.radians(yaw)
        at = (at[0] + e[0] * math.cos(a) + e[2] * math.sin(a), at[1] + e[1], at[2] - e[0] * math.sin(a) + e[2] * math.cos(a))
    out.append((at, yaw))
    return out


def route_length(stages, turns):
    total = 0.0
    for (origin, yaw), stage in zip(frames(stages, turns), stages):
        prev = (0, 0, 0)
        for s in stage["route"]:
            total += math.dist(prev, s["to"])
            prev = s["to"]
    return total


FACADES = ["path", "accent", "trim", "ground", "foliage"]


def scenery(pads, seed, kinds, low=-8.0, city=False):
    """Trees, arches, flags and floating islands beside the course, never on it; over a town, the
    roofs of its buildings instead of islands."""
    import random
    rnd = random.Random(seed)
    pieces = []
    for i, (at, yaw) in enumerate(pads):
        a = math.radians(yaw)
        right = (math.cos(a), 0, -math.sin(a))
        fwd = (math.sin(a), 0, math.cos(a))
        # A flag at each pad's corner, an arch over the start and the finish: tall enough that the
        # follow camera passes under its lintel, not through it.
        pieces.append({"kind": "decor", "decor": "flag", "at": [round(at[0] + 3.4 * right[0] - 3.4 * fwd[0], 3), at[1],
                       round(at[2] + 3.4 * right[2] - 3.4 * fwd[2], 3)], "size": [1, 3.2, 1]})
        if i in (0, len(pads) - 1):
            pieces.append({"kind": "decor", "decor": "arch", "at": [at[0], at[1], at[2]],
                           "size": [7.4, 6.2, 1], "rotation": [0, yaw, 0]})
        for side in (-1, 1):
            for _ in range(2):
                d = rnd.uniform(14, 30) * side
                f = rnd.uniform(-6, 10)
                kind = rnd.choice(kinds)
                pos = [at[0] + d * right[0] + f * fwd[0], at[1] + low + rnd.uniform(-4, 3), at[2] + d * right[2] + f * fwd[2]]
                size = rnd.uniform(6, 12)
                if city:  # the roofs of the town below, in its painted colours
                    pieces.append({"kind": "decor", "decor": "building", "at": [round(v, 2) for v in pos],
                                   "size": [round(size, 1), 60, round(size * rnd.uniform(0.7, 1.2), 1)],
                                   "color": FACADES[(i * 4 + _ + (side > 0) * 2) % len(FACADES)]})
                else:
                    pieces.append({"kind": "decor", "decor": "island", "at": [round(v, 2) for v in pos],
                                   "size": [round(size, 1), round(size * 0.8, 1), round(size, 1)]})
                pos2 = [pos[0], pos[1] + 0.4, pos[2]]
                pieces.append({"kind": "decor", "decor": kind, "at": [round(v, 2) for v in pos2],
                               "size": [1, round(rnd.uniform(3.5, 6.0), 1), 1]})
    return pieces


LEVELS = [
    ("race_01", "Meadow Dash", "summer", ["tree", "tree", "pine"],
     [run("m_run", 14), stones("m_stones", 5), isles("m_isles", 4), run("m_strips", 20, kills=2),
      stairs("m_up", 4), beam("m_beam", 14), isles("m_down", 4, rise=-0.8), stones("m_brook", 5, zig=1.0),
      run("m_home", 16, width=5.0)],
     [0, 0, 35, -50, 40, -30, 25, -35, 30]),
    ("race_02", "Rooftop Rush", "rooftop", ["arch", "pine", "tree"],
     [run("r_roof", 12, width=6.0), isles("r_roofs", 5, gap=2.0, size=5.0, drift=3.0), beam("r_beam", 16, width=1.6),
      stairs("r_vents", 3, rise=0.7, depth=3.0, width=5.0), isles("r_hop", 5, gap=1.8, size=4.0, drift=2.5, rise=-0.5),
      run("r_wires", 22, width=5.0, kills=3), stones("r_ledges", 5, gap=1.5, zig=1.5),
      beam("r_pipe", 14, width=1.8), isles("r_last", 3, gap=2.0, size=5.0, drift=1.5)],
     [0, 90, -90, 0, 90, -90, 45, -45, 0]),
    ("race_03", "Frost Climb", "winter", ["pine", "pine", "tree"],
     [stairs("f_steps", 4, rise=0.8), stones("f_ice", 5, gap=1.4, zig=1.4, rise=0.5),
      stairs("f_terrace", 3, rise=0.9, depth=3.0), isles("f_floes", 5, gap=1.6, rise=0.4),
      beam("f_bridge", 14, width=2.2, glass=True), stones("f_peak", 5, gap=1.4, zig=1.0, rise=0.5),
      run("f_ridge", 16, width=3.5), isles("f_slide", 4, gap=1.6, rise=-0.8), run("f_summit", 12, width=5.0, kills=1)],
     [0, 90, 90, -90, -90, 90, 90, -90, -90]),
    ("race_04", "Lava Run", "volcano", ["pine", "tree"],
     [run("l_road", 18, kills=2), stones("l_rocks", 6, gap=1.6, zig=1.6), run("l_vents", 22, kills=3, width=5.0),
      isles("l_crust", 4, gap=2.0, drift=2.5), stairs("l_cone", 4, rise=0.8),
      stones("l_embers", 5, gap=1.5, zig=1.2, rise=-0.5), beam("l_spine", 14, width=1.8),
      isles("l_flow", 4, gap=1.8, drift=3.0), run("l_gate", 16, kills=2, width=5.0)],
     [0, 45, -70, 60, -45, 70, -40, 50, -30]),
    ("race_05", "Moonlit Loop", "graveyard", ["pine", "arch", "tree"],
     [run("g_path", 12), stones("g_graves", 5, gap=1.5, zig=1.3), beam("g_glass", 14, glass=True),
      isles("g_crypts", 4, gap=1.8, drift=2.0, rise=0.6), run("g_candles", 18, kills=2),
      stairs("g_bell", 3, rise=-1.0, depth=3.0), stones("g_tombs", 5, gap=1.6, zig=1.4),
      isles("g_hill", 4, gap=1.6, drift=1.5, rise=0.5), run("g_gate", 14, width=5.0)],
     [0, 36, 36, 36, 36, 36, 36, 36, 36]),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    names = []
    for name, title, theme, kinds, stages, turns in LEVELS:
        pads = frames(stages, turns)
        length = route_length(stages, turns)
        data = {"name": name, "title": title, "theme": theme, "stages": stages, "turns": turns,
                "scenery": scenery(pads, sum(map(ord, name)), kinds, city=theme == "rooftop")}
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
        names.append(name)
        print(f"{name}: {len(stages) + 1} pads, route {length:.0f} m, about {length / SPEED:.0f} s")
    with open(os.path.join(OUT, "race.json"), "w") as f:
        json.dump({"levels": names}, f, indent=1)


if __name__ == "__main__":
    main()
