"""The palette and the small shapes that recur across the art, each drawn about the origin."""
from .svg import around, at, circle, darker, lighter, line, linear, path, radial, rect, sector

NIGHT, DEEP_NIGHT, INK, CREAM = "#26357a", "#0c1130", "#1d2433", "#fff8e7"
GOLD, DARK_GOLD, RED = "#f6c453", "#a86a12", "#d6334a"
BLUE, GREEN, PURPLE, ORANGE, TEAL = "#3a7be0", "#27a866", "#7c4fd0", "#f0823a", "#17a5b0"
GOLD_LEAF = linear("#ffe9a3", GOLD, "#e39f2c")

# Each fits a square of side 100.
SUITS = {
    "club": "M-13-8A22 22 0 1 1 13-8A22 22 0 1 1 4 19Q6 38 18 48H-18Q-6 38-4 19A22 22 0 1 1-13-8Z",
    "diamond": "M0-49Q17-21 40 0Q17 21 0 49Q-17 21-40 0Q-17-21 0-49Z",
    "heart": "M0 46C-14 28-47 9-47-18C-47-46-11-54 0-25C11-54 47-46 47-18C47 9 14 28 0 46Z",
    "spade": "M0-49C13-29 45-14 45 10C45 33 16 39 4 21Q6 38 18 48H-18Q-6 38-4 21C-16 39-45 33-45 10"
             "C-45-14-13-29 0-49Z",
}


def suit(name, fill=None):
    """A suit sign, in its own colour unless another is given."""
    own = linear("#e8455a", "#c5223b") if name in ("diamond", "heart") else linear("#333d55", "#151a27")
    return path(SUITS[name], fill or own)


def chip(colour=RED):
    """A poker chip of radius 100."""
    return (circle(0, 0, 100, darker(colour, 0.3))
            + circle(0, 0, 96, linear(lighter(colour, 0.12), darker(colour, 0.08)))
            + around(8, sector(96, 19, CREAM))
            + circle(0, 0, 71, colour)
            + circle(0, 0, 64, stroke=CREAM, stroke_width=3.5, stroke_dasharray="9 7.755")
            + circle(0, 0, 54, GOLD_LEAF, stroke=DARK_GOLD, stroke_width=3)
            + at(0, -1, suit("spade", "#c4841c"), 0.6))


def padlock(colour):
    """About 100 high, with the keyhole cut out."""
    body = "M-28-12H28Q40-12 40 0V38Q40 50 28 50H-28Q-40 50-40 38V0Q-40-12-28-12ZM-4 21V34H4V21A9.5 9.5 0 1 0-4 21Z"
    return line("M-23-10V-23A23 23 0 0 1 23-23V-10", colour, 12) + path(body, colour, fill_rule="evenodd")


def sparkle(fill="#ffffff"):
    """A four-point star of radius 30."""
    return path("M0-30Q3-3 30 0Q3 3 0 30Q-3 3-30 0Q-3-3 0-30Z", fill)


def glow(radius, colour, opacity):
    return circle(0, 0, radius, radial(colour, colour + "66", colour + "14", colour + "00"), opacity=opacity)


def rays(radius, count=14):
    """White beams that fade outward."""
    fade = radial("#ffffff", "#ffffff80", "#ffffff00", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius)
    return around(count, sector(radius, 180 / count, fade))


def blank_card():
    """240 x 320."""
    return rect(-119, -159, 238, 318, 24, linear("#ffffff", "#fffdf7", "#f3ecda"), stroke="#c9c1ad", stroke_width=2)
