"""The night background and the store's skins. They stay dark and calm: tables and white text lie on them."""
import itertools

from kit.motifs import DEEP_NIGHT, SUITS, suit
from kit.output import save_art
from kit.svg import at, group, radial, rect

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


BACKGROUNDS = {"night": night}

if __name__ == "__main__":
    for name, draw in BACKGROUNDS.items():
        save_art(f"backgrounds/{name}", WIDTH, HEIGHT, draw())
