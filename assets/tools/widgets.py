"""Buttons, badges and the chip."""
from kit.motifs import DEEP_NIGHT, GOLD, chip, padlock, rays
from kit.output import save_art, save_centred
from kit.svg import at, circle, linear, rect

BUTTONS = {  # top of the face, its bottom, the lip
    "gold": ("#ffe18b", "#eeac35", "#b0741a"),
    "blue": ("#5599f5", "#2c66cc", "#1c448f"),
    "green": ("#3cc680", "#1f9459", "#13623b"),
    "red": ("#f25c6e", "#c92a42", "#8a182c"),
    "grey": ("#8b94b0", "#5f6887", "#3d445d"),
}


def button(top, bottom, lip):
    sheen = linear("#ffffff8c", "#ffffff00", "#ffffff00", "#ffffff00")
    return (rect(0, 12, 160, 148, 42, lip) + rect(0, 0, 160, 148, 42, linear(top, bottom))
            + rect(1.5, 1.5, 157, 145, 40.5, stroke=sheen, stroke_width=3))


def main():
    for name, colours in BUTTONS.items():
        save_art(f"ui/button_{name}", 160, 160, button(*colours))
    save_centred("ui/chip", 192, chip(), 0.95)
    save_centred("ui/lock_badge", 96,
                 circle(0, 0, 45, DEEP_NIGHT, stroke=GOLD, stroke_width=4) + at(0, -1, padlock(GOLD), 0.52))
    save_centred("ui/rays", 512, rays(256))


if __name__ == "__main__":
    main()
