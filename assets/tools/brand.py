"""The logo."""
from kit.motifs import GOLD_LEAF, blank_card, suit
from kit.output import save_art
from kit.svg import at, text

if __name__ == "__main__":
    fan = "".join(at(410, 900, at(0, -690, blank_card() + at(0, 0, suit(s), 1.4)), turn=t)
                  for s, t in (("heart", -15), ("spade", 0), ("diamond", 15)))
    save_art("logo", 820, 640, fan + text(410, 590, "KELVOR", 190, GOLD_LEAF))
