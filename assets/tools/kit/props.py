"""Whole objects that appear both on their own and inside larger pictures, each drawn about the origin."""
import itertools

from .courts import jack, king, queen
from .motifs import (BLUE, CREAM, DARK_GOLD, GOLD, GOLD_LEAF, GREEN, INK, ORANGE, PURPLE, RED, TEAL,
                     blank_card, chip, glow, sparkle, suit)
from .svg import (around, at, circle, clip, darker, group, line, linear, path, pen, radial, rect, sector, shadow,
                  star, text)


def card(rank, suit_name, side=-1):
    """A court card, 240 x 320, with its index on the left (-1) or the right (1), whichever shows in a fan."""
    colour = "red" if suit_name in ("diamond", "heart") else "black"
    court = {"K": king, "Q": queen, "J": jack}[rank]
    index = text(0, -90, rank, 70, RED if colour == "red" else INK) + at(0, -55, suit(suit_name), 0.38)
    picture = group(court(colour), transform=f"scale({-side} 1)")  # the jack's feather leans away from the index
    return blank_card() + at(0, 53, picture, 0.95) + at(82 * side, -3, index)


def fan(cards, spread, reach):
    """Cards turned `spread` degrees apart about a point `reach` below the middle one, which lies on top."""
    middle = (len(cards) - 1) / 2
    outermost_first = sorted(range(len(cards)), key=lambda i: -abs(i - middle))
    return "".join(at(0, reach, at(0, -reach, cards[i]), turn=(i - middle) * spread, filter=shadow(7, 5))
                   for i in outermost_first)


def _tiled(shape, across, down):
    places = itertools.product(range(-8, 9), range(-5, 6))
    return "".join(at((column + row % 2 / 2) * across, row * down, shape) for row, column in places)


def _medallion(fill, emblem):
    return circle(0, 0, 58, fill, stroke=GOLD, stroke_width=7) + emblem


def _royal_back():
    lattice = _tiled(path("M0-20L15 0L0 20L-15 0Z", stroke="#ff9aa6", stroke_width=2), 30, 20)
    return RED, group(lattice, opacity=0.45) + _medallion("#8f1429", text(1, 27, "K", 76, GOLD_LEAF))


def _wave_back():
    scale = circle(0, 0, 30, "#2259b8") + "".join(circle(0, 0, r, **pen("#7db8ff", 2.5)) for r in (29, 19, 9))
    compass = at(0, 0, star(4, 34, 11, "#7db8ff"), turn=45) + star(4, 48, 12, CREAM) + circle(0, 0, 6, GOLD)
    return BLUE, _tiled(scale, 60, 20) + _medallion("#143a80", compass)


def _clover_back():
    plaid = "".join(rect(i * 56 - 12, -240, 24, 480, 0, "#053d24") + rect(i * 56 + 27, -240, 2, 480, 0, "#d8ffdf")
                    for i in range(-4, 5))
    weave = at(0, 0, plaid, turn=45, opacity=0.3) + at(0, 0, plaid, turn=-45, opacity=0.3)
    return GREEN, weave + _medallion("#0d5533", at(0, -1, suit("club", GOLD_LEAF), 0.72))


def _moon_back():
    stars = ((-62, -104, 0.5), (52, -112, 0.3), (70, -62, 0.45), (-72, -30, 0.25), (-58, 92, 0.4), (8, 116, 0.25),
             (64, 96, 0.55), (-4, -92, 0.2), (34, -8, 0.75), (76, 30, 0.2))
    moon = path("M8-60A60 60 0 1 0 56 28A52 52 0 0 1 8-60Z", GOLD_LEAF)
    return darker(PURPLE, 0.2), (glow(130, "#e0b8ff", 0.5) + moon
                                 + "".join(at(x, y, sparkle(CREAM), size) for x, y, size in stars))


def _onyx_back():
    beams = around(36, line("M0-60V-200", GOLD, 1.8), 5)
    return "#22252f", (group(beams, opacity=0.6) + path("M0-112L80 0L0 112L-80 0Z", "#14161d", **pen(GOLD, 5))
                       + path("M0-94L67 0L0 94L-67 0Z", **pen(GOLD, 1.5)) + at(0, -3, suit("spade", GOLD_LEAF), 0.72))


def _sun_back():
    return ORANGE, (around(12, sector(220, 15, "#ffd166", opacity=0.55)) + star(12, 80, 56, CREAM)
                    + circle(0, 0, 50, GOLD_LEAF, **pen("#d9641e", 4)) + at(0, 3, suit("heart"), 0.58))


BACKS = (_royal_back, _wave_back, _clover_back, _moon_back, _onyx_back, _sun_back)


def card_back(number):
    colour, design = BACKS[number]()
    field = rect(-107, -147, 214, 294, 15, linear(colour, darker(colour, 0.25)))
    return (blank_card() + field + group(design, clip_path=clip(field))
            + rect(-98, -138, 196, 276, 9, stroke=GOLD, stroke_width=3))


def wheel_disc(prize):
    """Radius 380; sector 0 is centred at the top and the others follow clockwise. Each shows the prize."""
    colours = (RED, BLUE, GREEN, PURPLE, darker(ORANGE, 0.06), TEAL, "#cf4494", "#4653c9")
    sectors = "".join(at(0, 0, sector(380, 45, colour), turn=45 * i) for i, colour in enumerate(colours))
    shading = circle(0, 0, 380, radial("#00000059", "#00000014", "#ffffff0f", "#ffffff14", "#00000029"))
    tokens = around(8, group(prize, filter=shadow(3, 2)))
    return sectors + shading + around(8, path("M0 0V-380", stroke=CREAM, stroke_width=5), 22.5) + tokens


def wheel_rim():
    """From radius 366 to 410."""
    bulb = glow(23, "#fffbe0", 1) + circle(0, 0, 10.5, radial("#ffffff", "#fff3c0"), **pen(DARK_GOLD, 2))
    return (circle(0, 0, 362, stroke="#000000", stroke_width=12, opacity=0.2)
            + circle(0, 0, 388, stroke=DARK_GOLD, stroke_width=43)
            + circle(0, 0, 388, stroke=GOLD_LEAF, stroke_width=36)
            + around(24, at(0, -388, bulb), 7.5))


def wheel_pointer():
    """Points down; about 100 x 140."""
    return group(path("M0 68L-37 0A44 44 0 1 1 37 0Z", GOLD_LEAF, **pen("#7c4a08", 5)),
                 circle(0, -23, 22, radial("#ff8492", RED, "#a01830", cx=0.38, cy=0.32, r=0.7), **pen(DARK_GOLD, 3)),
                 filter=shadow(3, 3))


def wheel_hub():
    """Radius 70."""
    return group(circle(0, 0, 68, GOLD_LEAF, **pen(DARK_GOLD, 4)), circle(0, 0, 50, linear("#d8952a", "#ffe08a")),
                 at(0, 2, star(5, 36, 17, CREAM, **pen(DARK_GOLD, 3))), filter=shadow(3, 3))


def whole_wheel():
    prize = at(0, -250, star(5, 56, 27, GOLD_LEAF, **pen(CREAM, 6)))
    return wheel_disc(prize) + wheel_rim() + at(0, 0, wheel_hub(), 1.2) + at(0, -392, wheel_pointer(), 1.2)


def _lying_chip(colour, turn):
    side = "M-100 0V24A100 42 0 0 0 100 24V0Z"
    marks = "".join(rect(x + turn, 0, width, 70, 0, CREAM) for x, width in ((-92, 16), (-42, 30), (22, 30), (78, 16)))
    shade = linear("#00000073", "#00000014", "#00000029", "#00000080", x2=1, y2=0)
    return (path(side, colour) + group(marks, clip_path=clip(path(side)))
            + path(side, shade, **pen(darker(colour, 0.5), 2.5))
            + group(at(0, 0, chip(colour), turn=turn * 2), transform="scale(1 .42)"))


def chip_pile():
    """About 340 wide and 300 high."""
    def stack(colour, height):
        return "".join(at((i * 5 % 3 - 1) * 3, -25 * i, _lying_chip(colour, (i * 7 % 5 - 2) * 5))
                       for i in range(height))

    return (at(6, 34, stack(RED, 9), 0.72) + at(-96, 78, stack(BLUE, 6), 0.72) + at(96, 84, stack(GREEN, 4), 0.72)
            + at(-4, 88, chip(), 0.66, -12, filter=shadow(4, 3)))
