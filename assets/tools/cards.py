"""The pieces from which the game assembles its cards."""
from kit.courts import ROBES, jack, joker, king, queen
from kit.motifs import SUITS, blank_card, suit
from kit.output import save_art, save_centred
from kit.props import BACKS, card_back
from kit.svg import at


def save_card(name, shape):
    save_art(f"cards/{name}", 240, 320, at(120, 160, shape))


def main():
    save_card("face", blank_card())
    for number in range(len(BACKS)):
        save_card(f"back_{number}", card_back(number))
    for name in SUITS:
        save_centred(f"cards/{name}", 160, suit(name), 1.58)
    for name, portrait in {"jack": jack, "queen": queen, "king": king}.items():
        for colour in ROBES:
            save_centred(f"cards/{name}_{colour}", 200, portrait(colour))
    save_centred("cards/joker", 200, joker())


if __name__ == "__main__":
    main()
