"""The avatars that players choose from, and the crowd of faces that the server hands out."""
import itertools
import random

from kit import people
from kit.motifs import GOLD, RED, suit
from kit.output import save_centred, save_picture
from kit.people import Person, backdrop, portrait, shoulders
from kit.svg import at, circle, ellipse, line, linear, mirrored, rect

SIZE = 256
MALE_FACES, FEMALE_FACES, ACCOUNT_FACES = 82, 51, 32


def silhouette():
    pale = "#e6ebf8"
    return backdrop("#7483b8") + shoulders(pale) + rect(-21, 20, 42, 60, 0, pale) + ellipse(0, -12, 52, 60, pale)


def robot():
    steel, light = linear("#f5f8ff", "#bcc8e2"), "#6ff2e0"
    return (backdrop("#5a6fd6") + rect(-20, 44, 40, 34, 0, "#55628a") + shoulders(steel)
            + at(0, 100, suit("heart"), 0.34) + line("M0-60V-88", "#dfe6f7", 7) + circle(0, -94, 12, RED)
            + mirrored(rect(62, -26, 22, 46, 10, GOLD)) + rect(-70, -66, 140, 122, 38, steel)
            + rect(-55, -48, 110, 86, 27, "#182048") + mirrored(ellipse(24, -14, 10, 13, light))
            + line("M-18 13Q0 28 18 13", light, 6))


def strangers(female):
    """The same people in every build. No two share hairstyle, skin and hair colour."""
    chance = random.Random(int(female))
    styles = people.FEMALE_HAIR if female else people.MALE_HAIR
    looks = [(style, skin, colour) for style in styles
             for skin, colour in itertools.product(range(len(people.SKINS)), range(len(people.HAIR_COLOURS)))
             if _stands_out(people.HAIR_COLOURS[colour], people.SKINS[skin])]
    chance.shuffle(looks)
    for look in looks:
        yield Person(female, *look, chance.choice(people.CLOTHES), chance.randrange(len(people.CLOTH_COLOURS)),
                     chance.randrange(len(people.BACKDROPS)), grin=chance.random() < 0.55,
                     glasses=chance.choice([*people.GLASSES] + [""] * 5),
                     beard="" if female else chance.choice([*people.BEARDS] + [""] * 4))


def _stands_out(hair, skin):
    """Hair too near the skin's colour melts into the face at small sizes."""
    return sum(abs(a - b) for a, b in zip(bytes.fromhex(hair[1:]), bytes.fromhex(skin[1:]))) > 90


def save_face(name, person):
    save_picture(f"faces/{name}", SIZE, SIZE, at(SIZE / 2, SIZE / 2, portrait(person)))


def main():
    save_centred("avatars/default", SIZE, silhouette())
    save_centred("avatars/computer", SIZE, robot())
    men, women = strangers(female=False), strangers(female=True)
    for prefix, avatars, crowd, count in (("male", people.MALE_AVATARS, men, MALE_FACES),
                                          ("female", people.FEMALE_AVATARS, women, FEMALE_FACES)):
        for number, person in enumerate(avatars, 1):
            save_centred(f"avatars/{prefix}_{number}", SIZE, portrait(person))
            save_face(f"avatar_{prefix}_{number}.png", person)
        for number in range(1, count + 1):
            save_face(f"{prefix}_{number}.jpg", next(crowd))
    for number, person in enumerate([*people.MALE_AVATARS[:3], *people.FEMALE_AVATARS[:3]]):
        save_centred(f"notifications/char_{number}", SIZE, portrait(person))
    save_centred("notifications/app_large_icon", SIZE, robot())
    for number in range(1, ACCOUNT_FACES + 1):
        save_face(f"face_{number}.png", next(men if number % 2 else women))


if __name__ == "__main__":
    main()
