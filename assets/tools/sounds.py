"""Every sound, synthesised. A sound is a list of samples; all are short and peak well below full scale."""
import math
import random
import struct
import wave

from kit.output import destination

RATE = 44100
# Overtones as (multiple of the pitch, strength).
PURE = ((1, 1),)
BELL = ((1, 1), (2, 0.3), (3, 0.1), (4.2, 0.04))
WOOD = ((1, 1), (2.4, 0.3), (3.9, 0.12))
VOICE = ((1, 1), (2, 0.6), (3, 0.35), (4, 0.15))
# Pitches in hertz.
C4, EB4, F4, G4, C5, E5, G5, A5, C6, E6 = 261.6, 311.1, 349.2, 392.0, 523.3, 659.3, 784.0, 880.0, 1046.5, 1318.5


def envelope(index, count, attack, decay):
    """Rises for `attack` seconds, dies away, and ends on zero so that nothing clicks."""
    progress = index / count
    return min(1, index / (attack * RATE)) * math.exp(-decay * progress) * min(1, (1 - progress) * 6)


def tone(pitch, seconds, timbre=BELL, glide=1.0, vibrato=0.0, wobble=7, attack=0.004, decay=5):
    """The pitch ends at `glide` times its start, and wavers by the share `vibrato`, `wobble` times a second."""
    count, phase, samples = int(seconds * RATE), 0.0, []
    for i in range(count):
        phase += math.tau * pitch * glide ** (i / count) * (1 + vibrato * math.sin(math.tau * wobble * i / RATE)) / RATE
        samples.append(envelope(i, count, attack, decay) * sum(level * math.sin(phase * n) for n, level in timbre))
    return samples


def swish(seconds, pitch, glide=1.0, attack=0.01, decay=4):
    """Paper on felt: noise through a band-pass filter centred on the pitch."""
    chance, count, low, band, samples = random.Random(pitch), int(seconds * RATE), 0.0, 0.0, []
    for i in range(count):
        step = 2 * math.sin(math.pi * pitch * glide ** (i / count) / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - 0.9 * band)
        samples.append(2 * band * envelope(i, count, attack, decay))
    return samples


def together(*parts):
    """Mixes (start in seconds, gain, samples)."""
    mixed = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in parts)
    for start, gain, samples in parts:
        for i, sample in enumerate(samples, int(start * RATE)):
            mixed[i] += gain * sample
    return mixed


def run(gap, sounds):
    return together(*((gap * i, 1, samples) for i, samples in enumerate(sounds)))


def melody(gap, pitches, seconds, **style):
    return run(gap, (tone(pitch, seconds, **style) for pitch in pitches))


def card_flick(pitch):
    return together((0, 1, swish(0.09, pitch, 0.6, attack=0.02)), (0.04, 0.35, tone(190, 0.06, PURE, glide=0.7)))


def fanfare():
    chord = melody(0.02, (C5, G5, C6, E6), 1.1)
    return together((0, 1, melody(0.11, (G4, C5, E5, G5), 0.4)), (0.48, 0.6, chord), (0.48, 0.5, tone(C4, 1.1)))


def sounds():
    """Each name with its peak (of full scale) and samples."""
    sob = dict(timbre=VOICE, glide=0.8, vibrato=0.03, attack=0.04, decay=1.5)
    growl = dict(timbre=VOICE, glide=0.78, vibrato=0.14, wobble=34, attack=0.02, decay=1.5)
    return {
        "button_click": (0.3, tone(720, 0.06, WOOD, glide=0.8, attack=0.001)),
        "card_deal_one_by_one": (0.32, card_flick(2200)),
        "card_deal": (0.32, run(0.085, (card_flick(pitch) for pitch in (2000, 2300, 2100, 2500, 2200, 2400)))),
        "card_sort": (0.28, run(0.032, (swish(0.05, 1500 + 130 * i, attack=0.004) for i in range(10)))),
        "client_turn": (0.34, melody(0.11, (E5, A5), 0.45)),
        "lead_win": (0.4, melody(0.07, (C5, E5, G5, C6), 0.45)),
        "trump_break": (0.42, together((0, 0.7, swish(0.2, 700, 4, attack=0.12, decay=1)),
                                       (0.14, 1, tone(140, 0.25, PURE, glide=0.6)),
                                       (0.14, 0.5, melody(0.025, (G4, G5, C6), 0.55)))),
        "match_win": (0.48, fanfare()),
        "lose_match": (0.36, melody(0.22, (G4, F4, EB4, C4), 0.7, attack=0.015)),
        "ticktock": (0.26, together((0, 1, tone(1150, 0.06, WOOD, attack=0.001)),
                                    (0.5, 1, tone(820, 0.07, WOOD, attack=0.001)), (1, 0, []))),
        "emoji_laugh": (0.32, melody(0.125, (520, 560, 500, 460, 420), 0.1, timbre=VOICE, glide=0.85, attack=0.012,
                                     decay=2)),
        "emoji_cry": (0.28, run(0.26, (tone(520, 0.22, **sob), tone(490, 0.22, **sob), tone(460, 0.5, **sob)))),
        "emoji_angry": (0.34, run(0.2, (tone(170, 0.17, **growl), tone(150, 0.38, **growl)))),
        "emoji_wink": (0.3, run(0.09, (tone(600, 0.1, PURE, glide=2, decay=2), tone(E6, 0.3)))),
    }


def save(name, peak, samples):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(destination(f"sounds/{name}.wav")), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"={len(samples)}h", *(round(sample * gain) for sample in samples)))


if __name__ == "__main__":
    for name, (peak, samples) in sounds().items():
        save(name, peak, samples)
