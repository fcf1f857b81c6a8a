#!/usr/bin/python3
"""The game's authored levels: the hundred one-shot levels and the 360 daily levels.

Writes, under assets/Level/ (or the folder given):
  LevelType_100.txt, LevelValue_100.txt, LevelConfig_100.txt        the one-shot levels, one per line
  ReplaceReverseFuckYouLevelType.txt, ...Value.txt, ...Config.txt   the daily levels (ids 1 to 360)
  LevelAim_100.txt                                                  each one-shot level's surest aim (the bot's)
  LevelDataVersion.txt                                              the content version of the level database

The one-shot targets and aims come from play: tools/one_shot_tuning.txt holds, per level, the target
and the surest aim that brickfall_level_tool found by playing every aim on the real board. A level
the file does not name keeps the target drawn from its share of breakable bricks and aims straight up.

    /usr/bin/python3 tools/gen_levels.py [out_folder]

Standard library only; fixed seed, no clock: a second run writes the same bytes.

A level is drawn as pictures of seven columns (top row first) in the characters below; the
generator turns them into cell codes and gives every brick its number. A brick's number is its
hit count and also picks its colour (the level palette of nine colours, indexed as the bricks do
it), so numbers are chosen to paint the picture in the colours it asks for while rising with the
level's difficulty.
"""
import json
import os
import random
import sys

SEED = 20261224
CONTENT_VERSION = 3
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINE_END = "\r\n"
COLUMNS = 7
ONE_SHOT_LEVELS = 100
DAILY_LEVELS = 360
ONE_SHOT_MAX_FLOORS = 10
DAILY_NAMES = ("ReplaceReverseFuckYouLevelConfig", "ReplaceReverseFuckYouLevelType",
               "ReplaceReverseFuckYouLevelValue")

# Picture characters. Triangles are named by the corner that is filled:
# L = bottom-left (code -1), J = bottom-right (-2), F = top-left (-3), 7 = top-right (-4).
BRICK_CODES = {"#": 1, "L": -1, "J": -2, "F": -3, "7": -4}
PROPERTY_CODES = {"B": 15, "R": 16, "C": 17, "X": 18}  # bomb, row, column, cross-laser bricks
FIXED_CODES = {".": 0, "_": 4, ":": 7, "+": 2, "$": 3, "H": 5, "I": 19}
# Items with two codes each; a level uses one of them.
ITEM_CODES = {"f": (6, 14), "r": (8, 11), "c": (9, 12), "x": (10, 13)}
MIRROR = {"L": "J", "J": "L", "F": "7", "7": "F", "R": "R", "C": "C"}
# The level bricks' palette (assets/Textures/palette.json, "brick_challenge"), by index.
BLUE, SKY, TEAL, GREEN, GOLD, ORANGE, ROSE, MAGENTA, PURPLE = range(9)
PALETTE_SIZE = 9
with open(os.path.join(ROOT, "assets", "Textures", "palette.json")) as palette_file:
    assert len(json.load(palette_file)["brick_challenge"]) == PALETTE_SIZE, "the level palette changed: repaint"


def colour_of(value, row):
    """The palette index a level brick shows for its number (doubled when above its floor number)."""
    return (value if value > row + 1 else value - 1) % PALETTE_SIZE


def value_for(hits, row, colour):
    """The smallest number not below hits that shows the colour."""
    v = max(1, hits)
    while colour_of(v, row) != colour:
        v += 1
    return v


class Motif:
    """A picture: rows top first, an optional colour layer (digits 0-8, others keep the scheme)."""

    def __init__(self, name, art, scheme, colours=None, first=1):
        self.name = name
        self.rows = [r for r in art.strip("\n").split("\n")]
        assert all(len(r) == COLUMNS for r in self.rows), name
        self.scheme = scheme
        self.colours = colours.strip("\n").split("\n") if colours else None
        if self.colours:
            assert len(self.colours) == len(self.rows) and all(len(r) == COLUMNS for r in self.colours), name
        self.first = first  # the first one-shot level that may use it


def M(name, art, scheme, colours=None, first=1):
    return Motif(name, art, scheme, colours, first)


# "?" is an item the level chooses, "P" a property brick it chooses.
TREE = M("tree", """
...#...
..J#L..
.J#?#L.
..J#L..
.J###L.
J##?##L
...#...
...#...
""", ("solid", GREEN), """
...4...
..333..
.33.33.
..333..
.33333.
333.333
...5...
...5...
""")

ONE_SHOT_MOTIFS = [
    M("pyramid", """
...#...
..J#L..
.J###L.
J#####L
#######
""", ("rows", [GOLD, ORANGE, ORANGE, ROSE, MAGENTA])),
    M("heart", """
J#L.J#L
#######
#######
7#####F
.7###F.
..7#F..
""", ("solid", ROSE), """
6676766
6666666
6666666
6666666
.66666.
..666..
"""),
    M("diamond", """
..J#L..
.J###L.
J##?##L
7#####F
.7###F.
..7#F..
""", ("rings", [SKY, TEAL, BLUE, PURPLE])),
    M("arrow", """
..J#L..
.J###L.
J##?##L
..###..
..###..
..###..
.?...?.
""", ("rows", [GREEN, GREEN, GREEN, TEAL, TEAL, TEAL, TEAL])),
    M("smile", """
.J###L.
J#####L
##.#.##
#######
#.###.#
7#...#F
.7###F.
""", ("solid", GOLD), """
.44444.
4444444
44.4.44
4444444
4.666.4
44...44
.44444.
"""),
    M("house", """
...#...
..J#L..
.J###L.
J#####L
.#.#.#.
.#?#?#.
.#####.
""", ("rows", [ROSE, ROSE, ROSE, ROSE, GOLD, GOLD, ORANGE])),
    TREE,
    M("stripes", """
#######
.......
#######
..?.?..
#######
.......
#######
""", ("rows", [BLUE, BLUE, SKY, SKY, TEAL, TEAL, GREEN])),
    M("checker", """
#.#.#.#
.#.#.#.
#.#?#.#
.#.#.#.
#.#.#.#
.#.#.#.
""", ("cols", [ROSE, GOLD, ROSE, GOLD, ROSE, GOLD, ROSE])),
    M("bomb_core", """
.#####.
##...##
#..P..#
#.?#?.#
#..#..#
##...##
.#####.
""", ("rings", [ORANGE, GOLD, ROSE, ROSE]), first=8),
    M("cup", """
J#####L
#.....#
#..?..#
7#...#F
.7###F.
...#...
.#####.
""", ("solid", GOLD), first=3),
    M("rocket", """
...#...
..J#L..
..#?#..
..###..
..#?#..
.J###L.
J#.#.#L
.......
..$.$..
""", ("rows", [ROSE, SKY, SKY, SKY, SKY, SKY, ROSE, ROSE, ROSE]), """
...6...
..111..
..1.1..
..111..
..1.1..
.11111.
6.6.6.6
.......
.......
"""),
    M("castle", """
#.#.#.#
#######
#.###.#
#######
##I?I##
##I.I##
IIIPIII
""", ("rows", [PURPLE, PURPLE, MAGENTA, MAGENTA, BLUE, BLUE, BLUE]), first=12),
    M("fish", """
.......
.J##L.J
J#.##L#
###?###
7####F#
.7##F.7
.......
""", ("solid", ORANGE), """
.......
.55555.
55.5555
5555555
5555555
.5555.5
.......
"""),
    M("key", """
.J#L...
J#.#L..
7#.#F..
.7#F...
..#....
..##...
..#....
..##...
""", ("solid", GOLD), first=4),
    M("ghost", """
.J###L.
J#####L
#.#?#.#
#######
#######
#######
F7#F7#F
""", ("solid", PURPLE), """
.88888.
8888888
8.888.8
8888888
8888888
8888888
8888888
"""),
    M("crown", """
#..#..#
#L.#.J#
##J#L##
#######
#?#P#?#
#######
""", ("solid", GOLD), """
4..4..4
44.4.44
4444444
4444444
6.6.6.6
4444444
""", first=10),
    M("funnel", """
#L...J#
##L.J##
###.###
##?.?##
#F...7#
F.....7
.......
""", ("rings", [TEAL, SKY, BLUE, BLUE])),
    M("pillars", """
I.#.#.I
I.#.#.I
I.#?#.I
I.###.I
I.#.#.I
I.#P#.I
I.....I
""", ("rows", [BLUE, SKY, TEAL, GREEN, GOLD, ORANGE, ROSE]), first=14),
    M("mushroom", """
.J###L.
J#.#.#L
#######
7#####F
..#?#..
..###..
.J###L.
""", ("solid", ROSE), """
.66666.
66.6.66
6666666
6666666
..4.4..
..444..
.44444.
"""),
    M("zigzag", """
#L.....
7#L....
.7#L...
..7#L..
..?7#L.
.....7#
.......
#L..?..
7#L....
""", ("rows", [MAGENTA, MAGENTA, PURPLE, PURPLE, BLUE, BLUE, BLUE, SKY, SKY]), first=6),
    M("laser_gate", """
#######
#######
...r...
#######
#######
...c...
#######
""", ("rows", [BLUE, SKY, SKY, TEAL, GREEN, GREEN, GOLD]), first=11),
    M("chain", """
#P###P#
#######
.......
###P###
#######
.......
#P###P#
""", ("rows", [ROSE, ORANGE, ORANGE, GOLD, GREEN, GREEN, TEAL]), first=18),
    M("maze", """
IIII#II
#####?I
I#IIIII
##?####
IIIII#I
#######
I#IIIII
""", ("solid", TEAL), first=24),
    M("butterfly", """
L.....J
#L...J#
##L#J##
###?###
##F#7##
#F...7#
F.....7
""", ("cols", [MAGENTA, PURPLE, BLUE, GOLD, BLUE, PURPLE, MAGENTA]), first=5),
    M("anchor", """
..J#L..
..#.#..
..7#F..
.###?##
...#...
L..#..J
7#L#J#F
.7###F.
""", ("solid", SKY), first=9),
    M("umbrella", """
...#...
.J###L.
J#####L
#######
F.7#F.7
...#...
..?#...
..7F...
""", ("rows", [ROSE, ROSE, ORANGE, GOLD, GOLD, BLUE, BLUE, BLUE]), first=7),
    M("cross", """
..###..
..#P#..
#######
#P#?#P#
#######
..#P#..
..###..
""", ("rings", [ROSE, ORANGE, GOLD, GOLD]), first=16),
    M("bridge", """
#######
#######
#F.?.7#
#.....#
#I...I#
III.III
""", ("rows", [ORANGE, ORANGE, GOLD, GOLD, GOLD, GOLD]), first=20),
    M("star", """
...#...
..J#L..
#######
.7###F.
.J#?#L.
J#F.7#L
#F...7#
""", ("solid", GOLD), """
...4...
..444..
5444445
.44444.
.44.44.
445.544
45...54
"""),
    M("vault", """
IIIIIII
I#####I
I#P?P#I
I#####I
I##.##I
III.III
""", ("rings", [GOLD, ORANGE, ROSE, ROSE]), first=30),
    M("cat", """
L.....J
#L...J#
#######
#.###.#
###?###
7#.#.#F
.7###F.
""", ("solid", ORANGE), """
5.....5
55...55
5555555
5.555.5
5556555
55.5.55
.55555.
""", first=2),
    M("waves", """
J#L.J#L
#F7#F7#
.......
J#L.J#L
#F7?F7#
.......
J#L.J#L
#F7#F7#
""", ("rows", [SKY, SKY, SKY, TEAL, TEAL, TEAL, BLUE, BLUE]), first=13),
    M("spiral", """
#######
......#
#####.#
#.?.#.#
#.###.#
#.....#
#######
""", ("rings", [PURPLE, MAGENTA, ROSE, GOLD]), first=22),
    M("target", """
.J###L.
J#...#L
#..P..#
#.?#?.#
#..#..#
7#...#F
.7###F.
""", ("rings", [ROSE, GOLD, ROSE, GOLD]), first=26),
    M("robot", """
..J#L..
.#####.
.#.#.#.
.#####.
J#?P?#L
.#####.
.#...#.
.I...I.
""", ("rows", [ROSE, SKY, SKY, SKY, BLUE, BLUE, BLUE, BLUE]), first=34),
]

# The daily pictures, one set per month (the calendar's season), and the patterns between them.
DAILY_THEMES = {
    1: [M("snowflake", """
#..#..#
.#.#.#.
..###..
###?###
..###..
.#.#.#.
#..#..#
""", ("solid", SKY)), M("snowman", """
..###..
..#.#..
..###..
.J#?#L.
.#####.
J##?##L
#######
""", ("solid", SKY), """
..000..
..1.1..
..151..
.11111.
.11111.
1111111
1111111
""")],
    2: [M("heart", """
J#L.J#L
#######
###?###
7#####F
.7###F.
..7#F..
""", ("solid", ROSE)), M("ribbon", """
#L...J#
##L.J##
###?###
##F.7##
#F...7#
""", ("solid", MAGENTA))],
    3: [M("clover", """
.J#.#L.
.##.##.
..#?#..
.##.##.
.7#.#F.
...#...
...#...
""", ("solid", GREEN)), M("kite", """
...#...
..J#L..
.J#?#L.
..7#F..
...7...
...#...
..#....
""", ("rows", [GOLD, ORANGE, ROSE, ROSE, MAGENTA, SKY, SKY]))],
    4: [M("umbrella", """
.J###L.
J#####L
###?###
F.7#F.7
...#...
...#...
..7F...
""", ("rows", [ROSE, ORANGE, GOLD, GOLD, BLUE, BLUE, BLUE])), M("rain", """
.#...#.
.......
...#...
#.....#
..#?#..
.......
.#...#.
""", ("solid", SKY))],
    5: [M("flower", """
..#.#..
.#####.
##.?.##
.#####.
..#.#..
...#...
.J.#.L.
""", ("solid", MAGENTA), """
..8.8..
.87778.
87.?.78
.87778.
..8.8..
...3...
.3.3.3.
"""), M("tulip", """
.#.#.#.
.#####.
.#####.
..#?#..
...#...
.L.#.J.
..L#J..
""", ("rows", [ROSE, ROSE, ROSE, ROSE, GREEN, GREEN, GREEN]))],
    6: [M("sun", """
#..#..#
.J###L.
.##?##.
##...##
.##.##.
.7###F.
#..#..#
""", ("solid", GOLD)), M("sailboat", """
...L...
...#L..
...##L.
...#?#L
...#...
#######
7#####F
""", ("rows", [SKY, SKY, SKY, SKY, ORANGE, ORANGE, BLUE]))],
    7: [M("icecream", """
..J#L..
.J###L.
.#####.
.##?##.
.7###F.
..7#F..
...#...
""", ("rows", [ROSE, ROSE, MAGENTA, MAGENTA, GOLD, GOLD, GOLD])), M("palm", """
J#L.J#L
#.#L#.#
...#...
...#?..
...#...
..###..
#######
""", ("rows", [GREEN, GREEN, ORANGE, ORANGE, ORANGE, GOLD, GOLD]))],
    8: [M("fish", """
.......
.J##L.J
J#.##L#
###?###
7####F#
.7##F.7
""", ("solid", ORANGE)), M("wave", """
J#L.J#L
#F7#F7#
.......
.J#?#L.
J#F.7#L
""", ("solid", SKY))],
    9: [M("apple", """
...#...
..J#...
.J###L.
###?###
#######
7#####F
.7#.#F.
""", ("rows", [GREEN, GREEN, ROSE, ROSE, ROSE, ROSE, ROSE])), M("leaf", """
...J#L.
..J###.
.J##?#.
.####F.
.#7#F..
.#.....
#......
""", ("solid", GOLD))],
    10: [M("pumpkin", """
...#...
.J###L.
#.###.#
###?###
#.....#
7#.#.#F
.7###F.
""", ("solid", ORANGE)), M("bat", """
#L...J#
##L#J##
###?###
#F###7#
F.7#F.7
""", ("solid", PURPLE))],
    11: [M("acorn", """
...#...
.J###L.
#######
.#####.
.##?##.
.7###F.
..7#F..
""", ("rows", [ORANGE, ORANGE, ORANGE, GOLD, GOLD, GOLD, GOLD])), M("mushroom", """
.J###L.
J#.#.#L
#######
..#?#..
..###..
""", ("rows", [ROSE, ROSE, ROSE, GOLD, GOLD]))],
    12: [TREE, M("gift", """
.J#.#L.
..7#F..
#######
###?###
#######
###.###
#######
""", ("cols", [ROSE, ROSE, ROSE, GOLD, ROSE, ROSE, ROSE]))],
}

# Early one-shot levels drawn by hand, in place of the rotation's picture, where the picture alone
# broke whole under almost any aim. Each is (picture, hit scale on the level's usual numbers).
# They take their numbers from their own seed, so the other levels keep theirs.
ONE_SHOT_REDRAWN = {
    5: (M("cottage", """
..J#L..
.J###L.
J#####L
#######
#.#?#.#
#######
##.?.##
##...##
""", ("rows", [ROSE, ORANGE, ORANGE, GOLD, GOLD, GOLD, SKY, SKY])), 1.5),
    10: (M("castle", """
#.#.#.#
#######
##P#P##
#######
#.###.#
#######
##...##
##...##
""", ("rows", [PURPLE, PURPLE, MAGENTA, BLUE, BLUE, SKY, SKY, SKY])), 1.3),
    14: (M("iron gate", """
I##.##I
I#####I
I##P##I
I#####I
I##.##I
I#####I
I.#?#.I
I.....I
""", ("rows", [BLUE, SKY, TEAL, GREEN, GOLD, ORANGE, ROSE, ROSE])), 1.1),
    15: (M("goblet", """
#######
J#####L
7#####F
.7#?#F.
..7#F..
...#...
..J#L..
.#####.
""", ("rows", [GOLD, GOLD, GOLD, ORANGE, ORANGE, ORANGE, GOLD, GOLD])), 0.9),
    17: (M("tulip", """
J.J#L.L
##P#P##
7#####F
.7###F.
...#...
J..#..L
7L.#.JF
..J#L..
..###..
""", ("rows", [ROSE, ROSE, ROSE, ROSE, GREEN, GREEN, GREEN, ORANGE, ORANGE])), 0.8),
    19: (M("toadstool", """
.J###L.
J##P##L
#######
#.###.#
7#####F
..#?#..
..###..
..###..
.#####.
""", ("rows", [ROSE, ROSE, ROSE, ROSE, ROSE, GOLD, GOLD, GOLD, GREEN])), 0.8),
}

DAILY_PATTERNS = [
    ["#.#.#.#"], [".#.#.#."], ["##...##"], ["#..#..#"], ["J#L.J#L"], ["#F7#F7#"],
    ["###.###"], [".#####."], ["#.....#"], ["..###.."], ["#L...J#"], ["7#...#F"],
    ["#.?.?.#"], ["..#?#.."], ["##.?.##"],
]

ONE_SHOT_FILLERS = [["..?.?.."], ["?.....?"], [".?...?."], ["...?..."]]


def mirror(rows):
    return ["".join(MIRROR.get(ch, ch) for ch in reversed(r)) for r in rows]


def scheme_colour(scheme, row, col, height, shift):
    kind, table = scheme
    if kind == "solid":
        c = table
    elif kind == "rows":
        c = table[row % len(table)]
    elif kind == "cols":
        c = table[col % len(table)]
    else:  # rings: distance from the picture's middle
        dr = abs(row - (height - 1) / 2.0)
        dc = abs(col - 3)
        c = table[min(len(table) - 1, int(max(dr, dc)))]
    return (c + shift) % PALETTE_SIZE


class Unlocks:
    """What a one-shot level may hold, introduced one kind at a time."""

    ITEMS = [(1, "$"), (1, "+"), (5, "H"), (11, "r"), (15, "c"), (19, "x"), (23, "f")]
    PROPERTIES = [(8, "B"), (17, "R"), (27, "C"), (37, "X")]

    def __init__(self, level):
        self.items = [ch for first, ch in self.ITEMS if level >= first]
        self.properties = [ch for first, ch in self.PROPERTIES if level >= first]


class LevelBuilder:
    """Turns picture rows (top first) into the type and value floors of one level (bottom first)."""

    def __init__(self, rng, board_rows, hits_at, allowed_items, properties, daily):
        self.rng = rng
        self.board_rows = board_rows  # picture rows, top first, each (chars, colours or None, scheme, height, row_in_motif)
        self.hits_at = hits_at
        self.items = allowed_items
        self.properties = properties
        self.daily = daily
        self.item_codes = {k: rng.choice(v) for k, v in ITEM_CODES.items()}
        self.empty_codes = [0, 0, 0, 0, 4, 7] if rng.random() < 0.3 else [0]

    def cell(self, ch, floor, col, colour):
        if ch == "?":
            ch = self.rng.choice(self.items)
        if ch == "P":
            ch = self.rng.choice(self.properties) if self.properties else "#"
        if ch in BRICK_CODES or ch in PROPERTY_CODES:
            code = BRICK_CODES.get(ch, PROPERTY_CODES.get(ch))
            hits = self.hits_at(floor, col)
            if ch in PROPERTY_CODES:
                hits = max(1, int(hits * 0.6))  # a property brick should go off during the volley
            elif ch not in "#":
                hits = max(1, int(hits * 0.8))
            return code, value_for(hits, floor, colour)
        if ch in ITEM_CODES:
            return self.item_codes[ch], 0
        code = FIXED_CODES[ch]
        if code == 0:
            code = self.rng.choice(self.empty_codes)
        return code, 0

    def build(self):
        floors = len(self.board_rows)
        types, values = [], []
        for floor in range(floors):
            chars, colours, scheme, height, row_in_motif, shift = self.board_rows[floors - 1 - floor]
            type_row, value_row = [], []
            for col, ch in enumerate(chars):
                c = colours[col] if colours and colours[col].isdigit() else None
                colour = (int(c) + shift) % PALETTE_SIZE if c is not None else scheme_colour(
                    scheme, row_in_motif, col, height, shift)
                code, value = self.cell(ch, floor, col, colour)
                type_row.append(code)
                value_row.append(value)
            types.append(type_row)
            values.append(value_row)
        return types, values


def motif_rows(motif, flip, shift):
    rows = mirror(motif.rows) if flip else list(motif.rows)
    colours = None
    if motif.colours:
        colours = [r[::-1] for r in motif.colours] if flip else list(motif.colours)
    h = len(rows)
    return [(rows[i], colours[i] if colours else None, motif.scheme, h, i, shift) for i in range(h)]


def encode(floors):
    return ",".join(";".join(str(v) for v in floor) for floor in floors)


def breakable(types, values, daily):
    top = 14 if daily else 18
    return sum(1 for tr, vr in zip(types, values) for t, v in zip(tr, vr)
               if v > 0 and (-4 <= t <= -1 or t == 1 or 15 <= t <= top))


# Per one-shot level, a factor on its brick numbers where the median aim broke too little for the
# level's place on the curve (its target is at least a third of its bricks, and the median aim should
# reach 90 % of it at level 1, falling evenly to 60 % at level 100: brickfall_level_tool's rule);
# fitted to the medians the level tool measured. The numbers are drawn as before, so no other level
# changes.
ONE_SHOT_STRENGTH = {30: 0.80, 33: 0.96, 38: 0.65, 40: 0.89, 41: 0.90, 42: 0.87, 44: 0.95, 46: 0.43,
    47: 0.90, 49: 0.76, 50: 0.86, 53: 0.83, 55: 0.82, 56: 0.59, 58: 0.58, 59: 0.65, 61: 0.88, 62: 0.80,
    64: 0.74, 65: 0.67, 69: 0.80, 70: 0.84, 71: 0.55, 72: 0.79, 76: 0.96, 77: 0.77, 78: 0.50, 79: 0.47,
    80: 0.39, 81: 0.90, 82: 0.72, 83: 0.75, 84: 0.39, 85: 0.58, 86: 0.34, 87: 0.45, 88: 0.68, 89: 0.45,
    90: 0.58, 91: 0.38, 92: 0.47, 93: 0.44, 95: 0.47, 96: 0.72, 97: 0.92, 98: 0.67, 99: 0.46, 100: 0.57}


def one_shot_levels(rng):
    levels = []
    recent = []
    for n in range(ONE_SHOT_LEVELS):
        level = n + 1
        t = n / (ONE_SHOT_LEVELS - 1)
        unlocks = Unlocks(level)
        # Each new kind of motif is shown the first time it can be, then the pictures rotate.
        fresh = [m for m in ONE_SHOT_MOTIFS if m.first <= level and m.name not in [r for r in recent]]
        newest = [m for m in fresh if m.first == level]
        motif = newest[0] if newest else rng.choice(fresh)
        recent = (recent + [motif.name])[-8:]
        flip = rng.random() < 0.5
        shift = 0 if level <= 20 or rng.random() < 0.5 else rng.randrange(PALETTE_SIZE)
        rows = motif_rows(motif, flip, shift)
        # Later levels stack a second, smaller band of bricks or items above the picture.
        room = ONE_SHOT_MAX_FLOORS - len(rows)
        if room > 0 and level > 3:
            extra = []
            if t > 0.25 and room >= 2 and rng.random() < 0.6:
                pattern = rng.choice(DAILY_PATTERNS[:12])
                extra.append((pattern[0], None, ("rows", [rng.randrange(PALETTE_SIZE)]), 1, 0, 0))
            extra.append((rng.choice(ONE_SHOT_FILLERS)[0], None, ("solid", BLUE), 1, 0, 0))
            rows = extra[:room] + rows
        base = (2 + 58 * t ** 1.25) * ONE_SHOT_STRENGTH.get(level, 1.0)

        def hits_at(floor, col, base=base):
            return max(1, int(round(base * (0.85 + 0.05 * floor) * rng.uniform(0.85, 1.15))))

        builder = LevelBuilder(rng, rows, hits_at, unlocks.items, unlocks.properties, daily=False)
        types, values = builder.build()
        if level in ONE_SHOT_REDRAWN:
            types, values = redrawn_level(level, base, unlocks)
        if level in ONE_SHOT_WITHOUT_IRON:
            turn_iron_into_bricks(types, values, lambda floor, column: True)
        open_iron_pockets(types, values)
        assert not iron_traps(types), (level, iron_traps(types))
        bricks = breakable(types, values, daily=False)
        share = 0.92 - 0.4 * t
        target = max(1, int(round(bricks * share)))
        levels.append((types, values, f"{level},{len(types)},{bricks},{target}"))
    return levels


IRON = FIXED_CODES["I"]
# The most iron cells a floor holds: at least five cells of every floor stay open, so no floor is a
# keyhole that only a lucky aim gets through.
MAX_IRON_PER_FLOOR = 2
# The floors (from the bottom) that may hold iron: never the lowest, whose bricks every aim meets
# first, and never high up, where a ball caught between iron and the bricks or the ceiling takes
# for ever to come down.
IRON_FLOORS = (1, 2)


def iron_columns(floor):
    return [c for c, code in enumerate(floor) if code == IRON]


def side_by_side(columns):
    return not columns or max(columns) - min(columns) + 1 == len(set(columns))


def iron_traps(types):
    """Where a ball could bounce for ever, found by the rules that keep one-shot iron safe (the level
    tool plays every aim to prove it): iron stands only on IRON_FLOORS, never in a wall column (a ball running down the
    wall would bounce between it and the ceiling); a floor's iron cells stand side by side, and so do
    those of any two neighbouring floors taken together (a ball skimming the line between them meets
    both), so a ball moving sideways meets a side wall, which gives it back some vertical speed, and
    never only iron, which does not; a column's iron cells stand one on another (no pocket for a ball
    moving straight up and down between two of them); no floor holds more than MAX_IRON_PER_FLOOR."""
    found = []
    last = COLUMNS - 1
    for c in range(COLUMNS):
        if not side_by_side([f for f, floor in enumerate(types) if floor[c] == IRON]):
            found.append(("iron apart in a column", c))
    for f, floor in enumerate(types):
        columns = iron_columns(floor)
        if columns and f not in IRON_FLOORS:
            found.append(("iron on a floor that may not hold it", f))
        if 0 in columns or last in columns:
            found.append(("iron at a wall", f))
        if not side_by_side(columns):
            found.append(("iron apart", f))
        if f + 1 < len(types) and not side_by_side(columns + iron_columns(types[f + 1])):
            found.append(("iron apart across floors", f))
        if len(columns) > MAX_IRON_PER_FLOOR:
            found.append(("keyhole", f))
    return found


# One-shot levels whose iron the level tool still found a ball caught over for good (bouncing
# straight up and down between it and the ceiling), although the rules above hold: their iron is
# turned into bricks too.
ONE_SHOT_WITHOUT_IRON = {87}


def median_number(types, values):
    numbers = sorted(v for tr, vr in zip(types, values) for t, v in zip(tr, vr) if t == 1 and v > 0)
    return numbers[len(numbers) // 2] if numbers else 1


def turn_iron_into_bricks(types, values, where):
    """Turns the iron cells for which where(floor, column) holds into bricks of the level's median number."""
    number = median_number(types, values)
    for f, (floor, value_row) in enumerate(zip(types, values)):
        for c, code in enumerate(floor):
            if code == IRON and where(f, c):
                floor[c] = BRICK_CODES["#"]
                value_row[c] = number


def open_iron_pockets(types, values):
    """Turns the iron that iron_traps would find into bricks of the level's median number: floor by
    floor from the bottom, each floor of IRON_FLOORS keeps its widest block of iron off the walls (the middle one
    when two are as wide), at most MAX_IRON_PER_FLOOR cells from its middle, and only when that
    block stands side by side with what the floor below kept; each column keeps its lowest stack of
    iron. Turning iron into bricks may part a floor's block again, so it goes on until nothing is found."""
    while iron_traps(types):
        keep_floor_blocks(types, values)
        keep_lowest_stacks(types, values)


def keep_lowest_stacks(types, values):
    """In each column, the iron above the first gap over its lowest iron cell goes."""
    tops = {}
    for c in range(COLUMNS):
        rows = [f for f, floor in enumerate(types) if floor[c] == IRON]
        top = rows[0] if rows else 0
        while top + 1 in rows:
            top += 1
        tops[c] = top
    turn_iron_into_bricks(types, values, lambda f, c: f > tops[c])


def keep_floor_blocks(types, values):
    kept = set()
    below = []
    for f, floor in enumerate(types):
        runs, run = [], []
        for c in range(1, COLUMNS - 1):
            if floor[c] == IRON:
                run.append(c)
            elif run:
                runs.append(run)
                run = []
        if run:
            runs.append(run)
        keep = []
        if runs and f in IRON_FLOORS:
            middle = (COLUMNS - 1) / 2
            keep = max(runs, key=lambda r: (len(r), -abs(sum(r) / len(r) - middle)))
            while len(keep) > MAX_IRON_PER_FLOOR:
                keep = keep[1:] if abs(keep[0] - middle) >= abs(keep[-1] - middle) else keep[:-1]
            if not side_by_side(keep + below):
                keep = []
        kept.update((f, c) for c in keep)
        below = keep
    turn_iron_into_bricks(types, values, lambda f, c: (f, c) not in kept)


def redrawn_level(level, base, unlocks):
    """A hand-drawn one-shot level, built after the level it replaces so the shared seed runs on unchanged."""
    motif, scale = ONE_SHOT_REDRAWN[level]
    rng = random.Random(SEED * 1000 + level)

    def hits_at(floor, col):
        return max(1, int(round(base * scale * (0.85 + 0.05 * floor) * rng.uniform(0.85, 1.15))))

    rows = motif_rows(motif, False, 0)
    return LevelBuilder(rng, rows, hits_at, unlocks.items, unlocks.properties, daily=False).build()


def daily_picture(rng, month, day):
    """The month's own pictures on the 1st, the weekly steps, the finale and every even day; a picture
    of the general set, made daily (no iron, no property bricks), on the other days."""
    themes = DAILY_THEMES[month]
    if day % 2 == 0 or day in (1, 7, 21, 30):
        return themes[(day // 2) % len(themes)], True
    general = [m for m in ONE_SHOT_MOTIFS if not any("I" in r for r in m.rows)]
    m = rng.choice(general)
    return Motif(m.name, "\n".join(r.replace("P", "#") for r in m.rows), m.scheme,
                 "\n".join(m.colours) if m.colours else None), False


def daily_band(rng):
    """A band of two or three floors of one pattern in one colour, sometimes alternating with its mirror."""
    pattern = rng.choice(DAILY_PATTERNS)[0]
    colour = rng.randrange(PALETTE_SIZE)
    alternate = rng.random() < 0.4
    rows = []
    for k in range(rng.choice((2, 2, 3))):
        chars = mirror([pattern])[0] if alternate and k % 2 else pattern
        rows.append((chars, None, ("solid", colour), 1, 0, 0))
    return rows


# Per month, a factor on the daily brick strength, fitted to the margins the level tool measured.
MONTH_STRENGTH = (1.28, 0.93, 1.60, 1.38, 1.31, 1.11, 1.20, 1.01, 0.97, 0.87, 1.00, 0.94)


# Per daily level, a factor on its brick strength where the bot at its strongest came within one floor
# of the dead line (brickfall_level_tool --daily), so that every day keeps a margin of two floors.
# The numbers are drawn as before, so no other level changes.
DAILY_STRENGTH = {103: 0.8, 133: 0.8, 149: 0.64, 182: 0.64, 193: 0.8, 194: 0.8, 202: 0.8, 207: 0.8, 210: 0.8, 217: 0.8,
    222: 0.8, 237: 0.85, 240: 0.64, 243: 0.85, 251: 0.8, 261: 0.8, 281: 0.8, 315: 0.8, 344: 0.64, 355: 0.8, 360: 0.5}


def daily_levels(rng):
    levels = []
    empty = ("." * COLUMNS, None, ("solid", BLUE), 1, 0, 0)
    for level_id in range(1, DAILY_LEVELS + 1):
        month = (level_id - 1) // 30 + 1
        day = (level_id - 1) % 30 + 1
        year = (level_id - 1) / (DAILY_LEVELS - 1)
        # Through the year the levels grow taller and harder; within a month the 7th, 14th, 21st and
        # 28th are a step harder, the 30th is the month's finale and the 1st a gentle start.
        bump = 1.0
        if day % 7 == 0:
            bump = 1.2
        if day == 30:
            bump = 1.35
        if day == 1:
            bump = 0.85
        floors_wanted = min(25, int(round((12 + 11 * year) * (0.9 + 0.1 * bump))) + (2 if day == 30 else 0))
        picture, themed = daily_picture(rng, month, day)
        flip = day % 4 in (2, 3)
        # The season's pictures keep their own colours; the general ones take a new coat now and then.
        shift = 0 if themed or day <= 15 else (day % 3) * 3
        rows = motif_rows(picture, flip, shift)
        # Floor 1 reaches the dead line after the first volley, so it holds one light pattern; floor 0
        # stands across the dead line at the start and is left empty.
        below = [(rng.choice(DAILY_PATTERNS[:12])[0], None, ("solid", rng.randrange(PALETTE_SIZE)), 1, 0, 0)]
        above = []
        while len(rows) + len(below) + len(above) + 1 < floors_wanted:
            room = floors_wanted - (len(rows) + len(below) + len(above) + 1)
            if room >= 8 and rng.random() < 0.35:
                second = DAILY_THEMES[month][(day // 2 + 1) % len(DAILY_THEMES[month])]
                above = motif_rows(second, not flip, 0) + [empty] + above
                continue
            band = daily_band(rng)[:room]
            above = band + above
            if room - len(band) >= 2 and rng.random() < 0.5:
                above = [empty] + above
        stack = above + rows + below + [empty]
        # The brick strength starts high enough that January already asks for some care, and rises
        # through the year so that the margin the bot keeps to the dead line (brickfall_level_tool
        # --daily) falls month by month without a step; the month's own pictures make some months
        # harder than their place in the year, which MONTH_STRENGTH evens out.
        base = (8.5 + 15.5 * year ** 0.9) * bump * MONTH_STRENGTH[month - 1] * DAILY_STRENGTH.get(level_id, 1.0)

        def hits_at(floor, col, base=base):
            return max(1, int(round(base * (0.55 + 0.09 * floor) * rng.uniform(0.85, 1.15))))

        items = ["+", "$", "H", "f", "r", "c", "x"] if month > 1 else ["+", "$", "H", "r"]
        builder = LevelBuilder(rng, stack, hits_at, items, [], daily=True)
        types, values = builder.build()
        bricks = breakable(types, values, daily=True)
        target = max(1, int(round(bricks * 0.8)))
        levels.append((types, values, f"{level_id},{len(types)},{bricks},{target}"))
    return levels


TUNING = os.path.join(ROOT, "tools", "one_shot_tuning.txt")


def read_tuning(path=TUNING):
    """level -> (target, aim) from the level tool's file; lines starting with # are comments."""
    tuning = {}
    if not os.path.exists(path):
        return tuning
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            level, target, aim = (int(x) for x in line.split(","))
            tuning[level] = (target, aim)
    return tuning


def tuned(one_shot, tuning):
    """The one-shot levels with their played targets, and each level's aim."""
    levels, aims = [], []
    for types, values, config in one_shot:
        cols = config.split(",")
        target, aim = tuning.get(int(cols[0]), (int(cols[3]), 90))
        levels.append((types, values, ",".join(cols[:3] + [str(target)])))
        aims.append(str(aim))
    return levels, aims


def write_lines(folder, name, lines):
    with open(os.path.join(folder, name + ".txt"), "w", newline="") as out:
        out.write("".join(line + LINE_END for line in lines))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "Level")
    os.makedirs(folder, exist_ok=True)
    one_shot, aims = tuned(one_shot_levels(random.Random(SEED)), read_tuning())
    daily = daily_levels(random.Random(SEED + 1))
    write_lines(folder, "LevelType_100", [encode(t) for t, _, _ in one_shot])
    write_lines(folder, "LevelValue_100", [encode(v) for _, v, _ in one_shot])
    write_lines(folder, "LevelConfig_100", [c for _, _, c in one_shot])
    write_lines(folder, "LevelAim_100", aims)
    config, types, values = DAILY_NAMES
    write_lines(folder, config, [c for _, _, c in daily])
    write_lines(folder, types, [encode(t) for t, _, _ in daily])
    write_lines(folder, values, [encode(v) for _, v, _ in daily])
    write_lines(folder, "LevelDataVersion", [str(CONTENT_VERSION)])


if __name__ == "__main__":
    main()
