"""White icons for tinting, each drawn about the middle of a 128 square."""
from kit.motifs import INK, padlock
from kit.output import save_centred
from kit.svg import around, at, circle, ellipse, line, mirrored, path, pen, rect, star

WHITE = "#ffffff"


def stroke(outline, width=12):
    return line(outline, WHITE, width)


def solid(outline, rounding=8):
    return path(outline, WHITE, **pen(WHITE, rounding))


def pierced(outline):
    """Inner outlines are holes."""
    return path(outline, WHITE, fill_rule="evenodd")


def ring(radius, width=10):
    return circle(0, 0, radius, **pen(WHITE, width))


def dot(x, y, radius=7):
    return circle(x, y, radius, WHITE)


ICONS = {
    "back": stroke("M14-38L-24 0L14 38", 18),
    "close": stroke("M-33-33L33 33M33-33L-33 33", 18),
    "settings": ring(29, 22) + around(8, solid("M-9-35L-6.5-50H6.5L9-35Z", 6)),
    "lock": padlock(WHITE),
    "check": stroke("M-41 3L-13 31L42-29", 18),
    "edit": solid("M-45 45L-39 20L10-29L29-10L-20 39Z", 6) + solid("M21-40L28-47L47-28L40-21Z"),
    "plus": stroke("M0-40V40M-40 0H40", 19),
    "play": solid("M-26-40L42 0L-26 40Z", 14),
    "video": pierced("M-40-42H40Q56-42 56-26V26Q56 42 40 42H-40Q-56 42-56 26V-26Q-56-42-40-42ZM-14-22V22L24 0Z"),
    "sound": solid("M-50-15H-30L-4-38V38L-30 15H-50Z") + stroke("M17-17Q29 0 17 17M34-35Q61 0 34 35", 10),
    "vibration": rect(-22, -44, 44, 88, 9, **pen(WHITE, 10)) + dot(0, 29, 5)
                 + mirrored(stroke("M42-28L53-14L42 0L53 14L42 28", 8)),
    "music": stroke("M-18 32V-32M40 22V-44", 10) + solid("M-18-34L40-46V-28L-18-16Z", 10)
             + ellipse(-32, 34, 19, 15, WHITE) + ellipse(26, 24, 19, 15, WHITE),
    "help": ring(51) + stroke("M-16-14C-15-35 17-34 17-14C17-2 0-3 0 10", 11) + dot(0, 28),
    "home": stroke("M-51-2L0-47L51-2") + solid("M-34 9L0-21L34 9V45H14V17H-14V45H-34Z"),
    "restart": stroke("M39 19A42 42 0 1 1 28-30", 14) + solid("M47-46V-10H11Z"),
    "logout": stroke("M2-45H-32Q-44-45-44-33V33Q-44 45-32 45H2M-10 0H48M26-24L50 0L26 24"),
    "user": dot(0, -25, 25) + solid("M-41 46C-41 1 41 1 41 46Z"),
    "info": ring(51) + stroke("M0-3V27", 13) + dot(0, -25, 8),
    "shield": pierced("M0-55Q22-41 46-40V-4Q46 38 0 56Q-46 38-46-4V-40Q-22-41 0-55Z"
                      "M-25 1L-7 20L26-15L17-23L-7 2L-16-7Z"),
    "star": at(0, 4, star(5, 52, 24, WHITE, **pen(WHITE, 9))),
    "trophy": solid("M-27-46H27V-14A27 27 0 0 1-27-14ZM-24 48L-19 38H19L24 48Z") + stroke("M0 12V36", 14)
              + mirrored(stroke("M30-35H51Q53-4 24 0", 8)),
    "globe": ring(51, 9) + ellipse(0, 0, 23, 51, **pen(WHITE, 7)) + stroke("M-47-17H47M-47 17H47", 7),
    "clock": ring(51) + stroke("M0-29V2L21 16", 11),
    "left": stroke("M44 0H-42M-8-36L-44 0L-8 36", 16),
    "right": stroke("M-44 0H42M8-36L44 0L8 36", 16),
    "bulb": solid("M-14 19C-14 5-33 0-33-19A33 33 0 0 1 33-19C33 0 14 5 14 19Z") + stroke("M-14 35H14M-7 50H7", 10),
    "download": stroke("M0-47V16M-26-8L0 18L26-8M-46 24V46H46V24", 13),
    "gift": mirrored(rect(5, -24, 46, 23, 5, WHITE) + rect(5, 6, 38, 46, 5, WHITE)
                     + stroke("M0-27C8-62 45-46 22-28", 8)),
    "warning": pierced("M-10-47Q0-61 10-47L56 34Q62 49 46 49H-46Q-62 49-56 34Z"
                       "M-7-21L-5 16H5L7-21ZM0 24A7 7 0 0 0 0 38A7 7 0 0 0 0 24Z"),
    "hand": path("M-22 14V-48A10.5 10.5 0 0 1-1-48V-16A9 9 0 0 1 17-12A9 9 0 0 1 34-6A8.5 8.5 0 0 1 50-1V24"
                 "Q50 42 39 58H-12Q-24 44-46 15C-54 2-40-7-31 4Z", WHITE, **pen(INK, 6))
            + line("M-1-16V4M17-12V6M34-6V8", INK, 4),
}

if __name__ == "__main__":
    for name, shape in ICONS.items():
        save_centred(f"icons/{name}", 128, shape)
