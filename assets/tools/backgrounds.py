"""The night background and the store's skins. They stay dark and calm: tables and white text lie on them."""
import itertools
import random

from kit.motifs import DEEP_NIGHT, GOLD, SUITS, glow, sparkle, suit
from kit.output import save_art
from kit.svg import at, circle, group, line, linear, mix, path, pen, radial, rect

WIDTH, HEIGHT = 540, 960


def wash(fill):
    return rect(0, 0, WIDTH, HEIGHT, 0, fill)


def staggered(across, down):
    """The points of a brick pattern that covers the picture, each with its row and column."""
    for row, column in itertools.product(range(HEIGHT // down + 2), range(WIDTH // across + 2)):
        yield (column - row % 2 / 2) * across, row * down, row, column


def night():
    signs = [suit(name, "#aab8ff") for name in SUITS]
    pattern = (at(x, y, signs[(row * 3 // 2 + column) % 4], 0.27, 12 if row % 2 else -12)
               for x, y, row, column in staggered(108, 80))
    return wash(radial("#2e4090", "#1b2661", DEEP_NIGHT, cy=0.36, r=0.85)) + group(*pattern, opacity=0.06)


def vignette():
    return wash(radial("#00000000", "#00000014", "#00000099", cy=0.42, r=0.85))


def forest():
    chance = random.Random(1)
    fir = "M0-150L26-96H13L42-46H24L58 10H8V400H-8V10H-58L-24-46H-42L-13-96H-26Z"
    picture = wash(linear("#082a2c", "#17594a", "#0a2f27")) + at(400, 130, glow(260, "#b8ffd8", 0.2))
    for row in range(5):
        colour, ground = mix("#145040", "#041713", row / 4), 330 + 150 * row
        picture += rect(0, ground, WIDTH, HEIGHT, 0, colour) + "".join(
            at(x + chance.uniform(-18, 18), ground, path(fir, colour), chance.uniform(0.6, 0.95) + row * 0.1)
            for x in range(0, WIDTH + 60, 62 + 10 * row))
    return picture + "".join(at(chance.uniform(0, WIDTH), chance.uniform(40, HEIGHT), glow(8, "#e8ff9a", 0.5))
                             for _ in range(36))


def velvet():
    seam = line("M0-60L45 0L0 60L-45 0Z", "#1e030b", 2.5, opacity=0.5)
    cushion = path("M0-60L45 0L0 60L-45 0Z", radial("#8a1f3c", "#701730", "#500e22", cy=0.42, r=0.6)) + seam
    points = [(x, y) for x, y, _, _ in staggered(90, 60)]
    return ("".join(at(x, y, cushion) for x, y in points)
            + "".join(circle(x, y + 60, 3.5, GOLD, opacity=0.4) for x, y in points) + vignette())


def ocean():
    chance = random.Random(3)
    light = linear("#9be8ff24", "#9be8ff00")
    beams = "".join(path(f"M{x} 0h{w}l{w - 90} 700h{-2.4 * w}Z", light) for x, w in ((90, 40), (220, 70), (400, 50)))
    swells = "".join(path(f"M{-50 * i} {690 + 60 * i}q67-36 135 0" + "t135 0" * 5 + "V960H0Z", "#031528", opacity=0.28)
                     for i in range(5))
    bubbles = "".join(circle(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), chance.uniform(3, 13), "#9be8ff22",
                             **pen("#9be8ff", 1.4), opacity=0.2) for _ in range(44))
    return wash(linear("#0d5f80", "#0a3f63", "#072848")) + beams + swells + bubbles


def dusk():
    chance = random.Random(4)
    stars = "".join(at(chance.uniform(0, WIDTH), chance.uniform(0, 620), sparkle(), chance.uniform(0.05, 0.2),
                       opacity=chance.uniform(0.2, 0.6)) for _ in range(80))
    ridges = (path("M0 770L80 690L150 750L270 650L380 760L460 710L540 770V960H0Z", "#45204f")
              + path("M0 800L110 840L210 770L340 850L450 790L540 830V960H0Z", "#2e163f")
              + path("M0 900L140 860L300 920L430 875L540 905V960H0Z", "#190d29"))
    return wash(linear("#190f3a", "#321a5e", "#57256f", "#93405f", "#b55a4a")) + stars + ridges


def onyx():
    ribs = "".join(circle(0, 0, r, **pen("#4a4130", 1.4)) for r in (53, 40, 27))
    shell = circle(0, 0, 54, linear("#292c36", "#15171d", "#15171d")) + ribs
    return "".join(at(x, y, shell) for x, y, _, _ in staggered(108, 48)) + vignette()


BACKGROUNDS = {"night": night, "skin_1": forest, "skin_2": velvet, "skin_3": ocean, "skin_4": dusk, "skin_5": onyx}

if __name__ == "__main__":
    for name, draw in BACKGROUNDS.items():
        save_art(f"backgrounds/{name}", WIDTH, HEIGHT, draw())
