"""The reward wheel, and the emblems of the lobby and of matchmaking."""
from kit.motifs import BLUE, CREAM, DEEP_NIGHT, GOLD_LEAF, RED, chip, sparkle
from kit.output import save_art, save_centred
from kit.props import card_back, chip_pile, fan, wheel_disc, wheel_hub, wheel_pointer, wheel_rim, whole_wheel
from kit.svg import at, circle, clip, darker, group, linear, path, pen, shadow, star, text


def versus():
    disc = circle(0, 0, 86, linear(BLUE, darker(BLUE, 0.35)))
    red_half = path("M26-90L-26 90H90V-90Z", linear(RED, darker(RED, 0.35)))
    letters = text(-2, 33, "VS", 96, DEEP_NIGHT, **pen(DEEP_NIGHT, 14)) + text(-2, 33, "VS", 96, CREAM)
    return (star(16, 117, 96, GOLD_LEAF, **pen("#a86a12", 3)) + disc + group(red_half, clip_path=clip(disc))
            + circle(0, 0, 86, **pen(DEEP_NIGHT, 5)) + group(letters, transform="skewX(-10)", filter=shadow(2, 3)))


def main():
    save_centred("wheel/disc", 760, wheel_disc(at(0, -158, chip(), 0.36)))
    save_centred("wheel/rim", 820, wheel_rim())
    save_centred("wheel/hub", 160, wheel_hub())
    save_art("wheel/pointer", 120, 160, at(60, 78, wheel_pointer()))
    save_centred("wheel/icon", 192, at(0, 30, whole_wheel()), 0.212)
    glints = at(-120, -110, sparkle(), 0.8) + at(128, -70, sparkle(), 0.55) + at(100, -140, sparkle(), 0.35)
    save_centred("ui/chip_stack", 360, chip_pile() + glints)
    save_centred("ui/store_icon", 192, at(0, -12, fan([card_back(n) for n in (1, 0, 3)], 19, 230)), 0.395)
    save_centred("ui/versus", 240, versus())


if __name__ == "__main__":
    main()
