#!/usr/bin/env python3
"""Writes every level made from code: the checkpoint courses' stage and course files under
assets/levels, then the race levels (tools/levels/race_levels.py).

Each stage design is a function of a difficulty d (0 easy .. 1 hardest) that returns its pieces,
its autopilot route and the next pad's centre. Gaps and climbs are sized from the avatar's reach
(3.4 m level, 3.0 m at 1 m up): about 60 % of it for easy stages, 85 % for the hardest. Frame: the
entry pad's centre is the origin, its top at y = 0.5, the stage runs along +z.

Run it after changing a design: python3 tools/levels/make_levels.py
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")
TOP = 0.5      # the pads' top
PAD = 4.0      # half a pad
REACH = 3.4    # level jump, edge to edge


def lerp(a, b, t):
    return a + (b - a) * t


def gap(d):
    """Edge-to-edge gap of a level jump at difficulty d. Take-off before the edge and landing past
    it add about 0.6 m, so the jump itself asks 55 % .. 85 % of the reach."""
    return round(REACH * lerp(0.38, 0.66, d), 2)


class Stage:
    def __init__(self, name, idea, design=None):
        self.name, self.idea = name, idea
        # The design it comes from is the function that made it, unless told.
        self.design = design or sys._getframe(1).f_code.co_name
        self.pieces, self.route = [], []
        self.exit = [0, 0, 24]

    def block(self, at, size, color="path", kind="block", **extra):
        piece = {"kind": kind, "at": [round(v, 3) for v in at], "size": [round(v, 3) for v in size]}
        if color and kind in ("block", "mover", "spinner", "fade"):
            piece["color"] = color
        piece.update(extra)
        self.pieces.append(piece)
        return len(self.pieces) - 1

    def step(self, to, **extra):
        step = {"to": [round(v, 3) for v in to]}
        step.update(extra)
        self.route.append(step)

    def end(self, z, y=0.0, x=0.0):
        """The next pad at (x, y, z); the route walks onto it."""
        self.exit = [round(x, 3), round(y, 3), round(z, 3)]
        self.step([x, y + TOP, z])

    def decor(self, kind, at, size):
        self.pieces.append({"kind": "decor", "at": at, "size": size, "decor": kind})

    def hint(self, grow, at, zone):
        """A sign by the way; in the growing course the player inside `zone` (x and z extents, about
        the sign) is shown the grow or shrink hint."""
        self.pieces.append({"kind": "hint", "at": [round(v, 3) for v in at], "size": [zone[0], 2.2, zone[1]],
                            "text": "grow" if grow else "shrink"})

    def data(self):
        # Runners walk the same way: a waypoint on every step of the route but the last (the pad).
        # A ride is no waypoint: a runner on a mover waits to be carried near the next one.
        steps = [st for st in self.route[:-1] if not st.get("ride")]
        waypoints = []
        for i, st in enumerate(steps):
            w = {"at": st["to"], "size": [st.get("_size", 1.0)] * 2}
            if i + 1 < len(steps):
                w["next"] = [i + 1]
            waypoints.append(w)
        for i, st in enumerate(steps):
            if "_on" not in st:
                continue
            mover = self.pieces[st["_on"]]
            home, end = st["to"], [a + b for a, b in zip(st["to"], mover["path"][-1])]
            # Wait at the edge until the mover is home, then on it until it is near the way off.
            if i > 0:
                slack = st.get("_wait_radius", 1.0)
                waypoints[i - 1].update(waitForDistance=True, radius=round(dist(steps[i - 1]["to"], home) + slack, 2))
            nxt = steps[i + 1]["to"] if i + 1 < len(steps) else self.exit
            waypoints[i].update(on=st["_on"], waitForDistance=True, radius=round(dist(end, nxt) + 1.2, 2))
        route = [{k: v for k, v in st.items() if not k.startswith("_")} for st in self.route]
        out = {"name": self.name, "design": self.design, "idea": self.idea, "exit": self.exit,
               "pieces": self.pieces, "route": route}
        if waypoints:
            out["waypoints"] = waypoints
        return out


def dist(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


def jump_leg(stage, start_z, edge_z, to, margin=0.45):
    """A leg from `start_z` to `to` whose jump leaves `margin` before `edge_z`. Before a wall or a
    kill strip the margin is larger: the body's front (0.4 m ahead of its centre) must not touch."""
    leg = max(0.5, abs(to[2] - start_z))
    at = min(0.9, max(0.05, (edge_z - margin - start_z) / leg))
    stage.step(to, jump=True, jumpAt=round(at, 3))


# ---------------------------------------------------------------- designs

def stones(name, d, size=2.4, count=5, rise=0.0):
    s = Stage(name, "stepping stones over the drop, each a jump apart")
    g = gap(d)
    size = lerp(size, size * 0.7, d)
    z, y, prev_edge, start = PAD, 0.0, PAD, 0.0
    for i in range(count):
        y += rise
        c = prev_edge + g + size / 2
        x = (0.8 if i % 2 else -0.8) * d
        s.block([x, y, c], [size, 1, size])
        jump_leg(s, start, prev_edge, [x, y + TOP, c])
        prev_edge, start = c + size / 2, c
    s.end(prev_edge + g * 0.8 + PAD, y)
    s.route[-1]["jump"] = True
    s.route[-1]["jumpAt"] = round(min(0.9, (prev_edge - 0.35 - start) / (s.exit[2] - start)), 3)
    return s


def beam(name, d, length=16.0):
    s = Stage(name, "a long narrow beam: steer straight")
    w = lerp(2.4, 1.0, d)
    s.block([0, 0, PAD + length / 2], [w, 1, length])
    s.step([0, TOP, PAD + 1.0])
    s.step([0, TOP, PAD + length - 0.8])
    s.end(PAD + length + PAD)
    return s


def stairs(name, d, count=5):
    s = Stage(name, "a staircase of blocks, one jump up each")
    rise = lerp(0.8, 1.15, d)
    depth = lerp(3.0, 2.0, d)
    g = lerp(0.4, 1.4, d)
    z, y, start = PAD, 0.0, 0.0
    for i in range(count):
        y += rise
        c = z + g + depth / 2
        s.block([0, y - 2.0, c], [3.0, 5.0, depth], color="trim" if i % 2 else "path")
        jump_leg(s, start, z, [0, y + 2.5 - 2.0, c])
        z, start = c + depth / 2, c
    s.end(z + g + PAD, y)
    s.route[-1]["jump"] = True
    s.route[-1]["jumpAt"] = round(min(0.9, (z - 0.35 - start) / (s.exit[2] - start)), 3)
    return s


def ramp(name, d):
    s = Stage(name, "a ramp up to a terrace, with rails of kill on its sides" if d > 0.3 else "a gentle ramp up")
    length, rise = 12.0, lerp(3.0, 4.5, d)
    import math
    angle = math.degrees(math.atan2(rise, length))
    slope = math.hypot(length, rise)
    s.block([0, rise / 2, PAD + length / 2 + 1], [4.0, 0.6, slope], rotation=[-angle, 0, 0])
    s.block([0, rise - 0.5 + 0.2, PAD + length + 3], [6.0, 1.4, 4.0])
    if d > 0.3:
        for x in (-2.6, 2.6):
            s.block([x, rise / 2 + 0.3, PAD + length / 2 + 1], [0.6, 0.6, slope], kind="kill", rotation=[-angle, 0, 0])
    s.step([0, TOP, PAD + 1.5])
    s.step([0, rise + TOP, PAD + length + 2.5])
    s.end(PAD + length + 5 + PAD, rise)
    return s


def kill_strips(name, d, count=4):
    s = Stage(name, "a runway crossed by glowing red strips to hop over")
    length = 4 + count * 4.0
    s.block([0, 0, PAD + length / 2], [5.0, 1, length])
    depth = lerp(1.0, 1.6, d)
    start = 0.0
    for i in range(count):
        c = PAD + 3 + i * 4.0
        s.block([0, 0.55, c], [5.0, 0.2, depth], kind="kill")
        jump_leg(s, start, c - depth / 2, [0, TOP, c + depth / 2 + 1.2], margin=0.85)
        start = c + depth / 2 + 1.2
    s.end(PAD + length + PAD)
    return s


def checkers(name, d):
    s = Stage(name, "a checkerboard of kill tiles: follow the winding safe squares")
    tile = lerp(2.6, 2.1, d)
    rows, cols = 7, 3
    # The safe way, cell by cell, each next to the last (never corner to corner).
    way = [(0, 1), (1, 1), (1, 0), (2, 0), (3, 0), (3, 1), (4, 1), (4, 2), (5, 2), (6, 2), (6, 1)]
    for r in range(rows):
        for c in range(cols):
            at = [(c - 1) * tile, 0, PAD + tile / 2 + r * tile]
            s.block(at, [tile, 1, tile], color="path" if (r + c) % 2 else "trim",
                    kind="block" if (r, c) in way else "kill")
    for r, c in way:
        s.step([(c - 1) * tile, TOP, PAD + tile / 2 + r * tile])
    s.end(PAD + rows * tile + PAD)
    return s


def zigzag(name, d):
    s = Stage(name, "beams that zigzag left and right")
    w = lerp(2.0, 1.1, d)
    points = [(0, PAD), (4, PAD + 5), (-3, PAD + 11), (2, PAD + 17), (0, PAD + 20)]
    import math
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, z1 - z0) + w
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        s.block([(x0 + x1) / 2, 0, (z0 + z1) / 2], [w, 1, length], rotation=[0, yaw, 0])
        s.block([x1, 0, z1], [w * 1.4, 1, w * 1.4], color="trim")
    # Onto the first beam square from the pad's edge: a diagonal from the pad's centre misses it.
    s.step([0, TOP, PAD - 0.6])
    for x, z in points[1:]:
        s.step([x, TOP, z])
    s.end(PAD + 20 + PAD)
    return s


def hurdles(name, d, count=4):
    s = Stage(name, "low walls across the path to jump")
    length = 4 + count * 4.5
    s.block([0, 0, PAD + length / 2], [4.0, 1, length], color="ground")
    h = lerp(0.6, 1.0, d)
    start = 0.0
    for i in range(count):
        c = PAD + 3.5 + i * 4.5
        s.block([0, 0.5 + h / 2, c], [4.0, h, 0.5], color="accent")
        jump_leg(s, start, c - 0.25, [0, TOP, c + 1.6], margin=0.85)
        start = c + 1.6
    s.end(PAD + length + PAD)
    return s


def lift(name, d):
    s = Stage(name, "a lift up to a high ledge: step on, ride, step off")
    rise = lerp(5.0, 8.0, d)
    s.block([0, 0, PAD + 2.5], [4, 1, 5])
    lift_at = s.block([0, 0, PAD + 7.5], [3.5, 0.6, 3.5], kind="mover", path=[[0, rise, 0]],
                      legSeconds=lerp(3.0, 2.2, d), pauseSeconds=lerp(2.5, 1.8, d))
    s.block([0, rise, PAD + 12], [5, 1, 5])
    s.step([0, TOP, PAD + 4.2])
    s.step([0, 0.3, PAD + 7.5], board=True, _on=lift_at)
    s.step([0, rise + 0.3, PAD + 7.5], ride=True)
    s.step([0, rise + TOP, PAD + 12])
    s.end(PAD + 14.5 + PAD, rise)
    return s


def shuttle(name, d, bridge=False):
    s = Stage(name, "a platform that shuttles across the drop")
    span = lerp(9.0, 14.0, d)
    s.block([0, 0, PAD + 2], [4, 1, 4])
    ferry = s.block([0, 0, PAD + 6], [3.5, 0.6, 3.5], kind="mover", path=[[0, 0, span]],
                    legSeconds=lerp(3.5, 2.5, d), pauseSeconds=lerp(2.5, 1.8, d))
    far = PAD + 6 + span + 4
    s.block([0, 0, far], [4, 1, 4])
    s.step([0, TOP, PAD + 3.2])
    s.step([0, 0.3, PAD + 6], board=True, _on=ferry)
    s.step([0, 0.3, PAD + 6 + span], ride=True)
    s.step([0, TOP, far])
    if bridge:  # walked off, no jump: the landing runs up to the next pad
        s.end(far + 2 + PAD)
        return s
    s.end(far + 2 + 1.5 + PAD)
    s.route[-1]["jump"] = True
    s.route[-1]["jumpAt"] = 0.2
    return s


def turntable(name, d):
    s = Stage(name, "a turning disc of platforms: cross it through the middle")
    s.block([0, 0, PAD + 2], [3, 1, 4])
    s.block([0, 0, PAD + 4 + 5], [10, 0.8, 10], kind="spinner", spin=lerp(25, 55, d))
    s.block([0, 0, PAD + 16], [3, 1, 4])
    s.step([0, TOP, PAD + 3.5])
    s.step([0, TOP, PAD + 9])
    s.step([0, TOP, PAD + 15])
    s.end(PAD + 18 + PAD)
    return s


def glass(name, d, rows=5):
    s = Stage(name, "a glass bridge: only one pane of each pair holds")
    strong = [0, 1, 1, 0, 1, 0]
    pane, g = 2.6, lerp(1.0, 1.6, d)
    edge, start, x0 = PAD, 0.0, 0.0
    for r in range(rows):
        c = edge + g + pane / 2
        for side in (0, 1):
            s.pieces.append({"kind": "glass", "at": [(-1.5 if side == 0 else 1.5), 0.3, round(c, 3)],
                             "size": [pane, 0.1, pane], "breakable": side != strong[r]})
        x = -1.5 if strong[r] == 0 else 1.5
        # A sideways hop is a longer jump: leave a little earlier.
        jump_leg(s, start, edge, [x, TOP, c], margin=0.45 + 0.15 * abs(x - x0))
        edge, start, x0 = c + pane / 2, c, x
    s.end(edge + g + PAD)
    s.route[-1]["jump"] = True
    s.route[-1]["jumpAt"] = round(min(0.9, (edge - 0.45 - start) / (s.exit[2] - start)), 3)
    return s


def fades(name, d, count=5):
    s = Stage(name, "tiles that fade away under you: keep moving")
    g = lerp(0.8, 1.6, d)
    size = 2.6
    z, start = PAD, 0.0
    for i in range(count):
        c = z + g + size / 2
        s.block([0, 0, c], [size, 0.6, size], kind="fade", color="accent", fadeSeconds=round(lerp(1.8, 1.1, d), 2))
        jump_leg(s, start, z, [0, TOP - 0.2, c])
        z, start = c + size / 2, c
    s.end(z + g + PAD)
    s.route[-1]["jump"] = True
    s.route[-1]["jumpAt"] = round(min(0.9, (z - 0.35 - start) / (s.exit[2] - start)), 3)
    return s


def teleport(name, d):
    s = Stage(name, "a gap too wide to jump: the teleporter takes you across")
    s.block([0, 0, PAD + 3], [5, 1, 6])
    s.block([0, 2, PAD + 22], [5, 1, 6])
    s.pieces.append({"kind": "teleporter", "at": [0, TOP, PAD + 4.5], "size": [2, 0.2, 2], "link": len(s.pieces) + 1})
    s.pieces.append({"kind": "teleporter", "at": [0, 2 + TOP, PAD + 20.0], "size": [2, 0.2, 2], "link": len(s.pieces) - 1})
    s.step([0, TOP, PAD + 2.5])  # short of the teleporter: the next leg walks over it
    s.step([0, 2 + TOP, PAD + 23.5])
    s.end(PAD + 25 + PAD, 2)
    return s


def planet(name, d):
    """A teleporter sends you onto a little world that turns slowly about the way on; run over its
    top, feet to the ground, from the pole facing you to the far one, whose teleporter sends you on.
    Its poles keep still, so the teleporters stand on them; the top slides sideways under you."""
    s = Stage(name, "a teleporter to a little turning world: run over it to the teleporter on its far side")
    radius = round(lerp(4.5, 5.5, d), 2)
    near, height = PAD + 9 + radius, 2.5  # the centre: 3 m beyond the first platform, 2 m above it
    far = near + radius + 3  # the far platform's near edge
    s.block([0, 0, PAD + 3], [5, 1, 6])
    s.block([0, 0, far + 3], [5, 1, 6])
    base = len(s.pieces)
    # Ground in, on the near pole, on the far pole, ground out; each linked with its partner.
    pads = [([0, TOP, PAD + 4.5], [0, 0, 0]), ([0, height, near - radius], [-90, 0, 0]),
            ([0, height, near + radius], [90, 0, 0]), ([0, TOP, far + 1.5], [0, 0, 0])]
    for i, (at, rotation) in enumerate(pads):
        s.pieces.append({"kind": "teleporter", "at": [round(v, 3) for v in at], "size": [2, 0.2, 2],
                         "rotation": rotation, "link": base + (i ^ 1)})
    s.pieces.append({"kind": "planet", "at": [0, height, round(near, 3)], "size": [2 * radius] * 3,
                     "in": base, "out": base + 2})
    s.step([0, TOP, PAD + 2.5])  # short of the teleporter: the next leg walks over it
    s.step([0, height, near - radius])  # the near pole, where it lands
    s.step([0, height + radius, near])  # over the top
    s.step([0, TOP, far + 4.5])  # down to the far pole, and from its partner on
    s.end(far + 6 + PAD)
    return s


def tunnel_ramp(name, d):
    """No jump: ramps and a winding ledge, a walk with care."""
    s = Stage(name, "a narrow ledge that winds round a pillar, no jump needed")
    w = lerp(2.0, 1.2, d)
    s.block([0, 3, PAD + 9], [6, 8, 6], color="ground")
    s.block([-3 - w / 2, 0, PAD + 9], [w, 1, 12])
    s.block([0, 0, PAD + 15 + w / 2], [6 + 2 * w, 1, w])
    s.block([0, 0, PAD + 1], [w * 1.5, 1, 2])
    s.block([-1.5 - w / 2, 0, PAD + 2 + w / 2], [3 + w, 1, w])
    s.step([0, TOP, PAD + 1])
    s.step([0, TOP, PAD + 2 + w / 2])  # round the corner, not across the drop
    s.step([-3 - w / 2, TOP, PAD + 2 + w / 2])
    s.step([-3 - w / 2, TOP, PAD + 15 + w / 2])
    s.step([0, TOP, PAD + 15 + w / 2])
    s.block([0, 0, PAD + 16.5 + w], [w * 1.5, 1, 3])
    s.end(PAD + 18 + w + PAD)
    return s


def pistons(name, d):
    """No jump: red pistons slide out of their housings across the walkway in turn; wait for one to
    go back in, then walk past before it comes out again."""
    s = Stage(name, "red pistons slide across the walkway: cross each lane while it is clear")
    width, length = 6.0, 16.0
    s.block([0, 0, PAD + length / 2], [width, 1, length], color="ground")
    # Its first three metres out run inside the housing: time to cross after it starts out.
    hidden = 3.0
    stroke, depth, tall = width + 0.6 + hidden, 1.2, 1.6
    s.step([0, TOP, PAD + 1.5])
    for k, lane in enumerate((PAD + 5.0, PAD + 11.0)):
        sign = -1 if k == 0 else 1
        housing = width + 0.4 + hidden + 0.4
        s.block([sign * (width / 2 + 0.2 + housing / 2), TOP + tall / 2, lane], [housing, tall + 0.4, depth + 0.6],
                color="trim")
        piston = s.block([sign * stroke, TOP + tall / 2, lane], [width + 0.4, tall, depth], kind="mover", deadly=True,
                         path=[[-sign * stroke, 0, 0]], legSeconds=round(lerp(2.0, 1.6, d), 2),
                         pauseSeconds=round(lerp(3.0, 2.4, d), 2))
        # Runners stand close together at the edge and set off once the piston is all but home.
        s.step([0, TOP, lane - 2.2], _size=0.5)
        s.step([0, TOP, lane + 1.8], clear=True, _on=piston, _wait_radius=0.45)
    s.end(PAD + length + PAD)
    return s


def ladder_up(stage, face_z, foot_y, h, x=0.0, width=1.2):
    """A ladder on a wall face at `face_z`, from a floor at `foot_y` up `h` metres; the route walks
    into it, climbs and steps off on top."""
    stage.pieces.append({"kind": "ladder", "at": [x, round(foot_y, 3), round(face_z - 0.2, 3)],
                         "size": [width, round(h, 3), 0.2]})
    stage.step([x, foot_y, face_z - 0.8])
    stage.step([x, foot_y + h, face_z + 1.0])


def crypt(name, d):
    s = Stage(name, "climb the crypt's ladder, leap to the next tomb's roof")
    h = lerp(3.0, 4.5, d)
    g = gap(d)
    # Fire posts for a gate: a lintel over the way in would stand between the camera and the avatar.
    for x in (-2.0, 2.0):
        s.decor("brazier", [x, TOP, PAD + 1.2], [1, 2.4, 1])
    s.block([0, 0, PAD + 3], [5, 1, 6], color="ground")
    s.block([0, h / 2, PAD + 8], [5, h + 1, 4], color="trim")
    ladder_up(s, PAD + 6, TOP, h)
    far = PAD + 10 + g
    s.block([0, h / 2, far + 2], [5, h + 1, 4], color="trim")
    jump_leg(s, PAD + 7, PAD + 10, [0, h + TOP, far + 1.5])
    for x, z in ((-3.4, PAD + 2), (3.4, PAD + 4.5), (-3.2, PAD + 5)):
        s.decor("sign", [x, TOP, z], [1, 1.6, 1])
    s.end(far + 4 + PAD, h)
    return s


def scythe(name, d):
    s = Stage(name, "a scythe sweeps a round floor: keep to the rim, clear of its blade")
    import math
    radius, blade = 5.0, lerp(2.6, 3.0, d)
    centre = PAD + 1.5 + radius
    s.block([0, 0, PAD + 0.75], [3, 1, 1.5], color="ground")
    s.block([0, 0, centre], [2 * radius, 1, 2 * radius], color="path")
    s.block([0, 0.85, centre], [2 * blade, 0.4, 0.5], kind="spinner", spin=lerp(40, 70, d), deadly=True)
    s.block([0, 0, centre + radius + 0.75], [3, 1, 1.5], color="ground")
    # Round the right-hand rim, a waypoint every 30 degrees, close enough that no leg cuts inwards.
    rim = radius - 0.9
    for k in range(7):
        a_ = math.radians(-90 + 30 * k)
        s.step([round(rim * math.cos(a_), 3), TOP, round(centre + rim * math.sin(a_), 3)], _size=0.6)
    s.end(centre + radius + 1.5 + PAD)
    return s


def basalt(name, d):
    s = Stage(name, "ladders up two basalt columns out of the lava")
    h = lerp(2.5, 3.5, d)
    s.block([0, -4.5, PAD + 8], [12, 1, 16], kind="kill")  # the lava below
    s.block([0, 0, PAD + 2], [4, 1, 4], color="ground")
    s.block([0, h / 2, PAD + 6], [4, h + 1, 4], color="trim")
    ladder_up(s, PAD + 4, TOP, h)
    s.block([0, h, PAD + 10], [3, 2 * h + 1, 4], color="trim")
    ladder_up(s, PAD + 8, h + TOP, h)
    s.end(PAD + 12 + PAD, 2 * h)
    return s


def fire_wheels(name, d):
    s = Stage(name, "fire wheels turn at the runway's edges: weave between them")
    reach = lerp(3.6, 4.1, d)
    s.block([0, 0, PAD + 12], [7, 1, 24], color="path")
    spin = lerp(45, 75, d)
    wheels = ((3.5, PAD + 6), (-3.5, PAD + 13), (3.5, PAD + 20))
    for i, (x, z) in enumerate(wheels):
        s.block([x, 0.85, z], [2 * reach, 0.4, 0.5], kind="spinner", spin=spin if i % 2 else -spin, deadly=True)
    # Past each wheel on the far side of the runway from its hub.
    s.step([0, TOP, PAD + 1.5])
    for x, z in wheels:
        lane = -2.7 if x > 0 else 2.7
        s.step([lane, TOP, z - 2.0], _size=0.5)
        s.step([lane, TOP, z + 2.0], _size=0.5)
    s.step([0, TOP, PAD + 23.5])
    s.end(PAD + 24 + PAD)
    return s


def lava_flow(name, d, count=3):
    s = Stage(name, "up the volcano's flank, hopping the lava flows that cross it")
    import math
    length, rise = 16.0, lerp(2.0, 3.0, d)
    angle = math.degrees(math.atan2(rise, length))
    slope = math.hypot(length, rise)
    k = rise / length
    s.block([0, rise / 2, PAD + length / 2], [5.0, 1.0, slope], color="ground", rotation=[-angle, 0, 0])
    s.block([0, rise, PAD + length + 2], [5.0, 1.0, 4.0], color="path")
    depth = lerp(1.0, 1.4, d)
    start = 0.0
    for i in range(count):
        c = PAD + 4 + i * 4.5
        s.block([0, c * k - PAD * k + 0.55, c], [5.0, 0.2, depth], kind="kill", rotation=[-angle, 0, 0])
        land = c + depth / 2 + 1.3
        jump_leg(s, start, c - depth / 2, [0, (land - PAD) * k + TOP, land], margin=0.9)
        start = land
    s.step([0, rise + TOP, PAD + length + 1.5])
    s.end(PAD + length + 4 + PAD, rise)
    return s


def chimney(name, d):
    s = Stage(name, "up the house by its ladder, along the roof, up the chimney")
    h = lerp(3.0, 4.0, d)
    s.block([0, 0, PAD + 1.5], [4, 1, 3], color="ground")
    s.block([0, h / 2, PAD + 6], [6, h + 1, 6], color="trim")
    ladder_up(s, PAD + 3, TOP, h)
    s.block([0, h + 1.5, PAD + 8], [2.4, 2.0, 2], color="accent")
    ladder_up(s, PAD + 7, h + TOP, 2.0)
    for x in (-4.5, 4.5):
        s.decor("pine", [x, TOP, PAD + 2], [2, 4.5, 2])
    s.end(PAD + 9 + PAD, h + 2.0)
    return s


def sleigh(name, d):
    s = Stage(name, "a sleigh carries you out and round the corner: ride it")
    out, side = lerp(7.0, 10.0, d), lerp(6.0, 8.0, d)
    s.block([0, 0, PAD + 2], [4, 1, 4], color="ground")
    ride = s.block([0, 0, PAD + 6], [3.5, 0.6, 3.5], kind="mover", path=[[0, 0, out], [side, 0, out]],
                   legSeconds=lerp(3.0, 2.2, d), pauseSeconds=lerp(2.5, 1.8, d))
    s.block([side, 0, PAD + 6 + out + 4], [4, 1, 4], color="ground")
    s.step([0, TOP, PAD + 3.2])
    s.step([0, 0.3, PAD + 6], board=True, _on=ride)
    s.step([side, 0.3, PAD + 6 + out], ride=True)
    s.step([side, TOP, PAD + 6 + out + 4])
    s.end(PAD + 6 + out + 6 + PAD, 0, side)
    return s


def presents(name, d, count=5):
    s = Stage(name, "a pile of presents, up and down and side to side")
    g = gap(d) * 0.85
    z, y, start, x0 = PAD, 0.0, 0.0, 0.0
    for i in range(count):
        y += (0.9 if i % 2 == 0 else -0.4)
        x = 0.9 if i % 2 else -0.9
        size = 2.6
        c = z + g + size / 2
        s.block([x, y - 1.0, c], [size, 3.0, size], color="foliage" if i % 2 else "accent")
        s.decor("ribbon", [x, y - 1.0, c], [size, 3.0, size])  # wrapped with a bow on top
        jump_leg(s, start, z, [x, y + TOP, c], margin=0.45 + 0.15 * abs(x - x0))
        z, start, x0 = c + size / 2, c, x
    s.end(z + g + PAD, y)
    s.route[-1]["jump"] = True
    s.route[-1]["jumpAt"] = round(min(0.9, (z - 0.5 - start) / (s.exit[2] - start)), 3)
    return s


def ladder_wall(name, d):
    """No jump: a ladder up a wall, then walk on to the pad."""
    s = Stage(name, "a ladder up a high wall: climb, no jump needed")
    h = lerp(3.0, 5.0, d)
    s.block([0, 0, PAD + 2], [4, 1, 4], color="ground")
    s.block([0, h / 2, PAD + 7], [4, h + 1, 6], color="trim")
    ladder_up(s, PAD + 4, TOP, h)
    s.end(PAD + 10 + PAD, h)
    return s


def maze(name, d):
    """No jump: a walled maze on a floor; the way winds left and right."""
    s = Stage(name, "a hedge maze: find the winding way through")
    cell, rows, cols = 3.0, 5, 4
    width, depth = cols * cell, rows * cell
    s.block([0, 0, PAD + depth / 2], [width, 1, depth], color="ground")
    wall = lambda x, z, sx, sz: s.block([x, 1.25, z], [sx, 1.5, sz], color="foliage")
    x0 = -width / 2
    # Cross walls, each with one opening, alternating sides: the way snakes.
    for r in range(1, rows):
        z = PAD + r * cell
        gap_col = (cols - 1) if r % 2 else 0
        for c in range(cols):
            if c != gap_col:
                wall(x0 + (c + 0.5) * cell, z, cell, 0.4)
    for x in (x0, -x0):
        wall(x, PAD + depth / 2, 0.4, depth)
    s.step([0, TOP, PAD + cell / 2])
    for r in range(1, rows):
        gap_col = (cols - 1) if r % 2 else 0
        x = x0 + (gap_col + 0.5) * cell
        s.step([x, TOP, PAD + r * cell - cell / 2])
        s.step([x, TOP, PAD + r * cell + cell / 2])
    s.step([0, TOP, PAD + depth - cell / 2])
    s.end(PAD + depth + PAD)
    return s


# ---------------------------------------------------------------- courses

def write(stage):
    with open(os.path.join(ROOT, "stages", stage.name + ".json"), "w") as f:
        json.dump(stage.data(), f, indent=1)
        f.write("\n")


def course(name, theme, stages, turns):
    for s in stages:
        write(s)
    entries = [{"stage": s.name, "turn": turns.get(i, 0)} for i, s in enumerate(stages)]
    with open(os.path.join(ROOT, "courses", name + ".json"), "w") as f:
        json.dump({"name": name, "theme": theme, "stages": entries}, f, indent=1)
        f.write("\n")


def easy():
    order = [
        lambda n, d: beam(n, d), lambda n, d: stones(n, d), lambda n, d: stairs(n, d), lambda n, d: ramp(n, d),
        lambda n, d: kill_strips(n, d), lambda n, d: zigzag(n, d), lambda n, d: hurdles(n, d), lambda n, d: lift(n, d),
        lambda n, d: turntable(n, d), lambda n, d: checkers(n, d), lambda n, d: shuttle(n, d),
        lambda n, d: stones(n, d, count=6, rise=0.4), lambda n, d: teleport(n, d), lambda n, d: fades(n, d),
        lambda n, d: stones(n, d, rise=0.5),
    ]
    # A little past halfway, in place of one of the many runs of stepping stones: the little world.
    special = {16: lambda n, d: planet(n, d)}
    stages = []
    for i in range(30):
        d = round(i / 29, 3)
        design = special.get(i, order[i % len(order)])
        stages.append(design(f"easy_{i + 1:02d}", d))
    # Turn at every fifth pad, left and right in turn, so the course snakes and never meets itself.
    turns = {i: (90 if (i // 5) % 2 else -90) for i in range(5, 30, 5)}
    course("easy_obby", "summer", stages, turns)


def themed(name, theme, prefix, designs, turn_every, turn, last=None):
    """Twenty stages cycling through `designs`; `last`, when given, makes the final one."""
    stages = []
    for i in range(20):
        d = round(i / 19, 3)
        design = last if last and i == 19 else designs[i % len(designs)]
        stages.append(design(f"{prefix}_{i + 1:02d}", d))
    turns = {i: (turn if (i // turn_every) % 2 else -turn) for i in range(turn_every, 20, turn_every)}
    course(name, theme, stages, turns)


def tunnel(name, d, s=None):
    """Grow course: a tunnel too low for size 1; shrink to pass."""
    s = s or Stage(name, "a tunnel too low to stand in: shrink to get through")
    length = lerp(8.0, 14.0, d)
    s.block([0, 0, PAD + 2 + length / 2], [5, 1, length + 4], color="ground")
    s.block([0, 0.5 + 1.25 + 1.0, PAD + 2 + length / 2], [5, 2.0, length], color="trim")  # clearance 1.25 m
    for x in (-2.25, 2.25):
        s.block([x, 2.0, PAD + 2 + length / 2], [0.5, 3.0, length], color="trim")
    s.hint(False, [3.2, TOP, PAD + 1], [7.5, 3.0])
    s.step([0, TOP, PAD + 0.8])
    s.step([0, TOP, PAD + 2 + length + 0.8], size=0.5)
    return s, PAD + 2 + length + 2


def grow_wall(name, d):
    s = Stage(name, "a wall too high to jump: grow big and leap it")
    h = lerp(2.8, 3.4, d)
    s.block([0, 0, PAD + 3], [6, 1, 6], color="ground")
    s.block([0, h / 2, PAD + 8], [6, h + 1, 4], color="path")
    s.block([0, -1.5, PAD + 4.5], [6, 1, 1], color="trim")
    s.hint(True, [3.6, TOP, PAD + 1], [8.0, 3.0])
    s.step([0, TOP, PAD + 1.0], size=2.0)
    s.step([0, h + TOP, PAD + 8.5], jump=True, jumpAt=0.2)
    s.end(PAD + 10 + PAD, h)
    return s


def grow_gap(name, d, s=None, start=PAD):
    s = s or Stage(name, "a gap too wide for small legs: grow and jump it")
    g = lerp(4.4, 5.6, d)
    s.block([0, 0, start + 2], [5, 1, 4], color="ground")
    far = start + 4 + g + 2
    s.block([0, 0, far], [5, 1, 4], color="path")
    s.hint(True, [3.4, TOP, start + 1.5], [7.8, 3.0])
    s.step([0, TOP, start + 1.0], size=2.0)
    s.step([0, TOP, far], jump=True, jumpAt=round((3.0 - 1.2) / (far - start - 1.0), 3))
    s.end(far + 2 + PAD)
    return s


def grow_course():
    stages = []
    for i in range(15):
        d = round(i / 14, 3)
        name = f"grow_{i + 1:02d}"
        kind = i % 4
        if kind == 0:
            s, end = tunnel(name, d)
            s.end(end + PAD)
        elif kind == 1:
            s = grow_wall(name, d)
        elif kind == 2:
            s = grow_gap(name, d)
        else:
            s, end = tunnel(name, d, Stage(name, "shrink through a tunnel, then grow to leap a gap", "tunnel_gap"))
            grow_gap(name, d, s, end)
        stages.append(s)
    course("grow_obby", "summer", stages, {i: (90 if (i // 4) % 2 else -90) for i in range(4, 15, 4)})


def others():
    themed("horror_obby", "graveyard", "horror", [
        lambda n, d: stones(n, d, size=2.2), lambda n, d: crypt(n, d), lambda n, d: checkers(n, d),
        lambda n, d: glass(n, d), lambda n, d: fades(n, d), lambda n, d: scythe(n, d), lambda n, d: hurdles(n, d),
        lambda n, d: teleport(n, d), lambda n, d: kill_strips(n, d)], 4, 90)
    themed("lava_obby", "volcano", "lava", [
        lambda n, d: kill_strips(n, d), lambda n, d: basalt(n, d), lambda n, d: stones(n, d, rise=0.5),
        lambda n, d: fire_wheels(n, d), lambda n, d: shuttle(n, d), lambda n, d: checkers(n, d),
        lambda n, d: lift(n, d), lambda n, d: lava_flow(n, d), lambda n, d: stairs(n, d)], 5, 60)
    themed("noel_obby", "winter", "noel", [
        lambda n, d: zigzag(n, d), lambda n, d: chimney(n, d), lambda n, d: turntable(n, d),
        lambda n, d: sleigh(n, d), lambda n, d: stones(n, d), lambda n, d: presents(n, d),
        lambda n, d: ramp(n, d), lambda n, d: hurdles(n, d), lambda n, d: fades(n, d)], 4, 90)
    themed("nojump_obby", "summer", "nojump", [
        lambda n, d: beam(n, d), lambda n, d: zigzag(n, d), lambda n, d: ramp(n, d), lambda n, d: ladder_wall(n, d),
        lambda n, d: lift(n, d), lambda n, d: maze(n, d), lambda n, d: tunnel_ramp(n, d),
        lambda n, d: shuttle(n, d, bridge=True), lambda n, d: turntable(n, d), lambda n, d: teleport(n, d)], 5, 90,
        last=lambda n, d: pistons(n, d))


def main():
    os.makedirs(os.path.join(ROOT, "stages"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "courses"), exist_ok=True)
    easy()
    others()
    grow_course()
    # The race levels come from their own module, which writes from the repository's root.
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import race_levels
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    race_levels.main()


if __name__ == "__main__":
    main()
