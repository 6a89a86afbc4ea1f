"""Friendly portraits put together from pieces. Each fills a square of 256 about the origin and crops well round."""
from typing import NamedTuple

from .motifs import CREAM, GOLD, INK
from .svg import at, circle, clip, darker, ellipse, group, lighter, line, linear, mirrored, mix, path, pen, polar, rect

SKINS = ("#fbdcc0", "#f3c49c", "#e0a878", "#c68a5a", "#a3693f", "#7d4c2e")
HAIR_COLOURS = ("#231c20", "#3d281c", "#6b4024", "#b2502a", "#e0ac48", "#c3c5cf")
BACKDROPS = ("#6fb7ea", "#f2a3b8", "#8bd6a8", "#ffd27a", "#b7a2f0", "#6fd3d0", "#ffab84", "#a9c0dc")
CLOTH_COLOURS = ("#e8703a", "#6345c8", "#d6334a", "#2f6cd0", "#1f9460", "#2c3550", "#e9b02f", "#148f9c")


class Hair(NamedTuple):
    """Outlines drawn behind the head and over it."""
    behind: str
    over: str


def _curls(radius, size, angles):
    """Round tufts along an arc about the head."""
    return "".join(f"M{polar(radius, a)}m{-size}-18a{size} {size} 0 0 1 {2 * size} 0a{size} {size} 0 0 1 {-2 * size} 0Z"
                   for a in angles)


_SIDE_FRINGE = "M-58 2C-70-104 70-104 58 2Q50-30 24-48Q-4-22-48-22Z"
_CENTRE_PARTING = "M-58 4C-70-106 70-106 58 4Q48-34 0-52Q-48-34-58 4Z"
_HAIRLINE = "M-56-8C-66-102 66-102 56-8Q50-50 0-50Q-50-50-56-8Z"

MALE_HAIR = {
    "crop": Hair("", "M-55-6C-68-102 68-102 55-6L47-20L44-42Q0-54-44-42L-47-20Z"),
    "quiff": Hair("", "M-55-4Q-68-52-46-66Q-44-98 8-94Q34-92 52-100Q60-82 52-66Q66-46 55-4L45-40Q-6-34-40-48Z"),
    "parted": Hair("", "M-55-2Q-72-66-36-74Q-8-98 32-82Q72-68 55-2L46-30Q0-28-28-52Q-46-40-55-2Z"),
    "curls": Hair("", _curls(50, 19, range(-66, 67, 22)) + _curls(54, 10, (-88, 88))),
    "spikes": Hair("", "M-55-4L-62-52L-52-54L-52-78L-34-74L-26-96L-8-82L8-100L20-82L40-90L42-70L60-68L55-4L44-40"
                       "L28-34L18-44L0-36L-12-45L-44-38Z"),
    "shaved": Hair("", "M-55-4Q-60-34-46-48Q-50-26-47-6ZM55-4Q60-34 46-48Q50-26 47-6Z"),
    "mop": Hair("", "M-56-6C-80-110 80-110 56-6L46-34L34-30L30-40Q4-26-14-34L-12-42Q-30-30-46-34Z"),
}
FEMALE_HAIR = {
    "long": Hair("M-60-30C-72 20-84 70-70 104H70C84 70 72 20 60-30Z", _CENTRE_PARTING),
    "bob": Hair("M-60-34Q-84 30-60 58H60Q84 30 60-34Z", "M-59 4C-74-108 74-108 59 4L46-30Q0-38-46-30Z"),
    "bun": Hair("M-27-88a27 25 0 0 1 54 0a27 25 0 0 1-54 0Z", _CENTRE_PARTING),
    "curls": Hair(_curls(60, 27, range(-130, 131, 26)), _HAIRLINE),
    "ponytail": Hair("M26-72C92-104 96-24 84 20Q78 52 92 72C44 62 54 10 46-30Z", _SIDE_FRINGE),
    "waves": Hair("M-58-40Q-78-10-72 14Q-92 42-76 62Q-86 96-44 98H44Q86 96 76 62Q92 42 72 14Q78-10 58-40Z",
                  _SIDE_FRINGE),
    "puffs": Hair(_curls(72, 27, (-48, 48)), _HAIRLINE),
}
BEARDS = {
    "full": "M-54-2C-58 52-26 72 0 72C26 72 58 52 54-2Q46 26 26 21Q0 10-26 21Q-46 26-54-2Z",
    "goatee": "M-25 28Q0 8 25 28Q26 64 0 66Q-26 64-25 28Z",
    "moustache": "M0 18Q20 12 30 30Q10 32 0 25Q-10 32-30 30Q-20 12 0 18Z",
}
GLASSES = {
    "round": circle(22, -6, 17, "#ffffff1c"),
    "square": rect(5, -20, 36, 28, 8, "#ffffff1c"),
}
CLOTHES = ("tee", "vee", "shirt", "jacket", "stripes")


class Person(NamedTuple):
    """The numbers index the colour tables above."""
    female: bool
    hair: str
    skin: int
    hair_colour: int
    clothes: str
    cloth_colour: int
    backdrop: int
    grin: bool = False
    glasses: str = ""
    beard: str = ""


def backdrop(colour):
    return rect(-128, -128, 256, 256, 0, linear(lighter(colour, 0.22), colour))


def shoulders(fill):
    return path("M-100 130C-98 86-62 74-22 68H22C62 74 98 86 100 130Z", fill)


def _body(person):
    cloth, neck = CLOTH_COLOURS[person.cloth_colour], darker(SKINS[person.skin], 0.1)
    crew = path("M-26 68Q0 108 26 68Z", neck) + line("M-27 70Q0 108 27 70", darker(cloth), 6)
    vee = path("M-24 68L0 102L24 68Z", neck)
    details = {
        "tee": crew,
        "vee": vee + line("M-25 70L0 103L25 70", lighter(cloth, 0.45), 6),
        "shirt": vee + mirrored(path("M0 96L22 62L40 74L22 106Z", CREAM)) + circle(0, 114, 3.5, CREAM),
        "jacket": path("M-30 69L-14 130H14L30 69Z", CREAM) + path("M-22 68Q0 102 22 68Z", neck)
                  + mirrored(path("M24 66L48 76L42 96L46 104L12 130Z", darker(cloth, 0.25))),
        "stripes": line("M-99 94H99M-99 112H99", CREAM, 7, clip_path=clip(shoulders(cloth))) + crew,
    }
    return shoulders(linear(cloth, darker(cloth, 0.15))) + rect(-20, 30, 40, 44, 0, neck) + details[person.clothes]


def _mouth(person):
    lips = "#b93a4e" if person.female else "#7a2f28"
    if person.grin:
        return (path("M-18 27Q0 31 18 27Q15 46 0 46Q-15 46-18 27Z", "#6e2028", **pen(lips, 3 if person.female else 1))
                + path("M-15.5 29Q0 32.5 15.5 29L13 36Q0 39-13 36Z", "#ffffff"))
    return line("M-16 30Q0 44 16 30", lips, 5 if person.female else 4)


def _face(person):
    skin, hair = SKINS[person.skin], HAIR_COLOURS[person.hair_colour]
    side = (ellipse(22, -5, 6, 7.5, "#251a1c") + line("M13-23Q22-28 32-22", darker(hair), 3 if person.female else 4.5)
            + ellipse(34, 18, 10, 7, "#f2645f", opacity=0.25))
    if person.female:
        side += line("M25-9L32-12", "#251a1c", 2.5)
    beard = path(BEARDS[person.beard], hair) if person.beard else ""
    if person.beard in ("full", "goatee"):
        beard += path("M-21 27Q0 23 21 27Q19 48 0 48Q-19 48-21 27Z", skin)
    return (mirrored(ellipse(54, 2, 10, 13, darker(skin, 0.06)) + (circle(56, 19, 5, GOLD) if person.female else ""))
            + path("M-53-14C-53-94 53-94 53-14C55 36 28 60 0 60C-28 60-55 36-53-14Z", skin)
            + mirrored(side) + circle(-20, -8, 2.2, "#ffffff") + circle(24, -8, 2.2, "#ffffff")
            + beard + line("M-6 12Q0 18 6 12", mix(skin, "#5a2410", 0.35), 3.5) + _mouth(person))


def portrait(person):
    hair = (FEMALE_HAIR if person.female else MALE_HAIR)[person.hair]
    colour = HAIR_COLOURS[person.hair_colour]
    glasses = ""
    if person.glasses:
        glasses = group(mirrored(GLASSES[person.glasses] + path("M0-10L5-9M40-10L53-13")), **pen(INK, 3.5))
    figure = (path(hair.behind, darker(colour, 0.14)) + _body(person) + _face(person)
              + path(hair.over, colour, **pen(colour, 3)) + glasses)
    return backdrop(BACKDROPS[person.backdrop]) + at(0, 2, figure, 1.04)


MALE_AVATARS = (
    Person(False, "quiff", 1, 1, "tee", 0, 0, grin=True),
    Person(False, "curls", 5, 0, "shirt", 4, 3, grin=True),
    Person(False, "parted", 0, 4, "jacket", 3, 2, glasses="square"),
    Person(False, "crop", 3, 0, "vee", 2, 5, beard="full"),
    Person(False, "spikes", 0, 3, "stripes", 5, 4, grin=True),
    Person(False, "parted", 1, 5, "shirt", 1, 6, glasses="round", beard="moustache"),
    Person(False, "shaved", 4, 0, "jacket", 7, 1, grin=True, beard="goatee"),
    Person(False, "mop", 2, 2, "tee", 6, 7),
)
FEMALE_AVATARS = (
    Person(True, "long", 3, 0, "tee", 1, 1, grin=True),
    Person(True, "waves", 0, 4, "vee", 2, 0),
    Person(True, "curls", 4, 1, "jacket", 7, 3, grin=True),
    Person(True, "bob", 1, 0, "shirt", 2, 2, glasses="round"),
    Person(True, "ponytail", 0, 3, "stripes", 4, 4, grin=True),
    Person(True, "bun", 1, 5, "shirt", 1, 5, glasses="square"),
    Person(True, "puffs", 5, 0, "tee", 6, 6, grin=True),
    Person(True, "bun", 2, 2, "vee", 3, 7),
)
