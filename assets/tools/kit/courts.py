"""The portraits on court cards, each in a square of 200 about the origin.

They must tell apart when tiny, so each has its own outline: the king a wide gold crown and a white
beard, the queen a bell of long hair, the jack a slanted cap with a feather.
"""
from .motifs import BLUE, CREAM, GOLD, GOLD_LEAF, GREEN, INK, PURPLE, RED
from .svg import at, circle, ellipse, line, mirrored, path, pen, rect

SKIN = "#fbd3ac"
EDGE = pen(INK, 4)
ROBES = {"red": RED, "black": "#34446f"}


def _part(outline, fill):
    return path(outline, fill, **EDGE)


def _head():
    return _part("M-37-30V2C-37 56 37 56 37 2V-30Z", SKIN) + mirrored(
        ellipse(16, -1, 4.5, 5.5, INK) + ellipse(24, 14, 7, 5, "#f0807a", opacity=0.55))


def king(colour):
    robe, white = ROBES[colour], "#f4f5fa"
    return (_part("M-94 96Q-96 46-30 38H30Q96 46 94 96Z", robe)
            + mirrored(_part("M30 38Q52 40 66 48L46 96H14Z", GOLD) + _part("M34-32Q62-22 56 8Q66 34 38 38Z", white))
            + _head()
            + _part("M-39 8Q-26 24 0 18Q26 24 39 8C52 50 26 80 0 92C-26 80-52 50-39 8Z", white)
            + ellipse(0, 37, 9, 6, "#b8394a")
            + mirrored(path("M0 18Q16 12 32 32Q10 40 0 27Z", white, **pen(INK, 3)) + line("M9-14Q18-17 26-12", INK, 4))
            + ellipse(0, 13, 7, 6, "#eda985")
            + _part("M-44-34Q-50-78 0-76Q50-78 44-34Z", robe)
            + _part("M-48-30L-66-78L-28-54L0-86L28-54L66-78L48-30Z", GOLD_LEAF)
            + rect(-52, -39, 104, 16, 6, GOLD, **EDGE)
            + mirrored(circle(66, -79, 8, GOLD, **EDGE)) + circle(0, -88, 8, GOLD, **EDGE)
            + _part("M0-66L9-54L0-43L-9-54Z", robe))


def queen(colour):
    robe = RED if colour == "red" else PURPLE
    hair = "#c4512a" if colour == "red" else "#2f2c4a"
    pearls = "".join(circle(x, 74 - x * x / 50, 4.5, CREAM, **pen(INK, 2)) for x in range(-24, 25, 8))
    return (_part("M0-58C-50-58-60-22-62 6C-64 30-86 38-78 62Q-70 82-40 78H40Q70 82 78 62C86 38 64 30 62 6"
                  "C60-22 50-58 0-58Z", hair)
            + _part("M-68 96Q-68 62-26 56H26Q68 62 68 96Z", robe)
            + _part("M-13 36Q-12 54-34 58Q-26 88 0 90Q26 88 34 58Q12 54 13 36Z", SKIN) + pearls
            + _head()
            + path("M0-38Q-18-20-42-12L-44-36L0-50L44-36L42-12Q18-20 0-38Z", hair)
            + mirrored(line("M19 0L26-1M10-11Q17-16 24-12", INK, 2.5) + circle(40, 22, 6, GOLD, **pen(INK, 2.5)))
            + path("M-14 21Q-5 21 0 23Q5 21 14 21Q0 42-14 21Z", RED)
            + _part("M-32-44L-40-72Q-22-60-16-64Q-6-70 0-84Q6-70 16-64Q22-60 40-72L32-44Q0-54-32-44Z", GOLD_LEAF)
            + mirrored(circle(40, -74, 6, CREAM, **pen(INK, 3))) + circle(0, -88, 7, CREAM, **pen(INK, 3))
            + circle(0, -62, 5.5, robe))


def jack(colour):
    robe, cap = ROBES[colour], GREEN if colour == "red" else BLUE
    hair = "#e8a93c" if colour == "red" else "#6b4226"
    return (_part("M-74 96Q-76 56-26 48H26Q76 56 74 96Z", robe)
            + rect(-9, 60, 18, 36, 0, GOLD, **EDGE)
            + _part("M-44-30Q-58 6-48 28Q0 40 48 28Q58 6 44-30Z", hair)
            + mirrored(_part("M0 58L14 38L42 50L24 76Z", CREAM))
            + _head()
            + line("M-13 23Q2 35 15 21", INK, 4) + line("M0 7Q5 12 0 14", "#d08d66", 3)
            + _part("M-40-8L-42-34H42L40-14Q22-14 12-24Q-8-8-40-8Z", hair)
            + _part("M22-44C22-84 58-98 92-94C88-64 64-40 22-44Z", RED if colour == "red" else CREAM)
            + line("M28-48Q50-74 76-84", INK, 3)
            + _part("M-46-22C-100-26-74-76-10-74C36-73 66-54 46-34Z", cap)
            + at(0, -31, rect(-49, -7, 98, 14, 7, GOLD, **EDGE), turn=-7) + circle(30, -42, 9, GOLD, **EDGE))


def joker():
    return (_part("M-66 96Q-66 60-26 52H26Q66 60 66 96Z", PURPLE)
            + _part("M-30 38L-72 62L-38 66L-38 88L-13 72L0 94L13 72L38 88L38 66L72 62L30 38Z", GOLD)
            + _head()
            + path("M-20 20Q0 27 20 20Q14 38 0 38Q-14 38-20 20Z", "#ffffff", **pen(INK, 3.5))
            + circle(0, 11, 7.5, RED)
            + _part("M-24-30Q-26-68 0-86Q26-68 24-30Z", GREEN)
            + _part("M0-26C-10-78-78-84-86-26Q-60-52-40-20Z", RED)
            + _part("M0-26C10-78 78-84 86-26Q60-52 40-20Z", PURPLE)
            + rect(-44, -30, 88, 14, 7, GOLD, **EDGE)
            + mirrored(circle(86, -20, 9, GOLD, **EDGE)) + circle(0, -87, 9, GOLD, **EDGE))
