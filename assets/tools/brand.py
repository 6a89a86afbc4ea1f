"""The logo, the program's icon and the house advertisements."""
from kit.motifs import BLUE, CREAM, DEEP_NIGHT, GOLD, GOLD_LEAF, GREEN, PURPLE, RED, chip, glow, rays, sparkle
from kit.output import save_art, save_centred
from kit.people import FEMALE_AVATARS, MALE_AVATARS, portrait
from kit.props import card, card_back, chip_pile, fan, whole_wheel
from kit.svg import (at, circle, clip, darker, ellipse, group, lighter, line, linear, pen, radial, rect, shadow,
                     text)


def hand_of_three():
    return fan([card("Q", "diamond"), card("K", "spade"), card("J", "heart", side=1)], 15, 790)


def glints(*places):
    return "".join(at(x, y, sparkle(CREAM), size) for x, y, size in places)


def logo():
    def word(drop, fill, **style):
        return text(0, drop, "KELVOR", 186, fill, letter_spacing=2, **style)

    lettering = (group(word(10, DEEP_NIGHT, **pen(DEEP_NIGHT, 30)), filter=shadow(6, 6))
                 + "".join(word(drop, "#96590d", **pen("#96590d", 7)) for drop in (12, 8, 4))
                 + word(0, GOLD_LEAF, **pen("#fff0bd", 2.5)))
    return (at(410, 310, glow(310, GOLD, 0.4)) + at(410, 250, hand_of_three(), 1.04) + at(410, 562, lettering)
            + glints((130, 58, 0.75), (46, 330, 0.55), (676, 52, 0.5), (778, 316, 0.75)))


def app_icon():
    tile = rect(-244, -244, 488, 488, 108, radial("#3d55b8", "#26357a", DEEP_NIGHT, cy=0.4, r=0.8))
    behind = at(-74, 8, card_back(1), 0.95, -16) + at(74, 8, card_back(0), 0.95, 16)
    return (tile + rect(-238, -238, 476, 476, 102, stroke=GOLD_LEAF, stroke_width=12)
            + at(0, 0, behind, 0.94, filter=shadow(7, 6)) + at(0, -4, card("K", "heart"), 1.1, filter=shadow(9, 8))
            + at(138, 142, chip(), 0.64, 14, filter=shadow(6, 6)))


def poster(colour, subject):
    backdrop = rect(-360, -360, 720, 720, 0, radial(lighter(colour, 0.25), colour, darker(colour, 0.5), r=0.75))
    return (backdrop + group(rays(560), opacity=0.35) + subject
            + glints((-292, -286, 1.1), (-220, -322, 0.5), (296, -262, 0.8), (318, 120, 0.6), (-318, 40, 0.6)))


def wheel_poster():
    flying = at(-280, -170, chip(), 0.42, -25) + at(292, -140, chip(BLUE), 0.36, 20) + at(262, 262, chip(), 0.62, 15)
    return poster(PURPLE, at(0, 0, whole_wheel(), 0.66, filter=shadow(14, 14))
                  + at(-190, 206, chip_pile(), 0.86) + group(flying, filter=shadow(5, 6)))


def store_poster():
    return poster("#e8892c", at(0, -146, fan([card_back(n) for n in (4, 1, 3)], 17, 620), 0.92)
                  + at(0, 156, fan([card_back(n) for n in (2, 0)], 16, 740), 0.92))


def online_poster():
    def player(person):
        return group(circle(0, 0, 138, GOLD_LEAF), group(portrait(person), clip_path=clip(circle(0, 0, 127))),
                     filter=shadow(8, 8))

    lines = (ellipse(0, 0, 130, 290) + ellipse(0, 0, 230, 290) + circle(0, 0, 290)
             + line("M0-290V290M-290 0H290M-250-146H250M-250 146H250", CREAM, 4))
    globe = circle(0, 0, 290, linear(lighter(BLUE), darker(BLUE))) + group(lines, opacity=0.35, **pen(CREAM, 4))
    return poster(GREEN, globe + at(-166, -140, player(FEMALE_AVATARS[0]), 0.92, -6)
                  + at(166, -140, player(MALE_AVATARS[0]), 0.92, 6) + at(0, 160, hand_of_three(), 0.84)
                  + at(0, -140, chip(RED), 0.56, filter=shadow(5, 5)))


def main():
    save_art("logo", 820, 640, logo())
    save_centred("app_icon", 512, app_icon())
    for number, draw in enumerate((wheel_poster, store_poster, online_poster)):
        save_centred(f"ads/house_{number}", 720, draw())


if __name__ == "__main__":
    main()
