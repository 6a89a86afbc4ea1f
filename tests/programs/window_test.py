"""The installed game in a real window: boot, a real drag, a resize, a pause, an end in mid-match, a closed
terminal, a start that fails, a quit on a full disk and one on a slow disk."""
import json
import signal
import subprocess
import tempfile
from pathlib import Path

from harness import ROOT
from harness.drive import Drive
from harness.window import Display, Game, is_gold, on_button, until


GUEST_NUMBER_KEY = "xzcokzosfjeksnzhjt"


def is_card(colour):
    return min(colour) > 215


def is_felt(colour):
    return colour[1] > 80 and colour[1] > 2 * colour[0]


def card_margin(centre):
    return centre[0] - 49, centre[1] - 40


def survey(data):
    """Where things are, as the same scenes show them without a window."""
    with Drive(data, quiet=True) as drive:
        drive.ask("until guest", "wait 1.5")
        places = drive.places()
        drive.ask("tap guest", "wait 1.5")
        places |= drive.places()
        drive.ask("tap settings", "wait 1")
        switches = drive.places()
        drive.ask("tap close", "wait 1", "tap play", "until hint", "wait 2")
        places["sound"] = switches["sound"]
        return places | drive.places()


def tap_until(game, place, condition, what):
    """A tap that comes while the screen still fades is lost, so it is repeated, as a player's would be."""
    until(lambda: condition() or game.tap(place), what)


def play(game, data, places):
    until(lambda: is_gold(game.colour(on_button(places["login"]))), "the login panel")
    game.locate()
    saved = lambda: json.loads((data / "preferences.json").read_text())
    tap_until(game, on_button(places["guest"]), lambda: GUEST_NUMBER_KEY in saved(), "the guest")
    until(lambda: is_gold(game.colour(on_button(places["play"]))), "the menu")
    tap_until(game, places["play"], lambda: not is_gold(game.colour(on_button(places["play"]))), "the match")
    until(lambda: is_felt(game.colour(places["cell 0,7"])), "the table")
    assert saved()["KelvorGold_Chips"] == 2800

    game.display.xdotool("windowmove", game.window, 20, 20, "windowsize", "--sync", game.window, 900, 720)
    game.locate()
    until(lambda: is_felt(game.colour(places["cell 0,7"])), "the resize")

    # The computer answers the tutorial's first move on this cell, and nothing else ever lands there.
    answered = lambda: is_card(game.colour(card_margin(places["cell 4,1"])))
    until(lambda: answered() or game.drag(places["hand 0"], places["cell 4,3"]), "the computer's answer")

    reminders = data / "notifications.jsonl"
    logged = lambda: reminders.read_text() if reminders.exists() else ""
    for command in ("windowunmap", "windowmap"):
        before = logged()
        game.display.xdotool(command, game.window)
        until(lambda: logged() != before, f"the reminder to follow {command}")
    game.locate()
    until(answered, "the table to come back")

    game.terminate()
    assert game.wait() == 0


def told_in_a_box(display, game, words, known=frozenset(), key="Return", meanwhile=lambda: None, status=None):
    """What the game says at a failure it also says in a box, for a player who started it from the desktop. Gives
    what it said on standard error. The windows `known` are not the box. `key` answers the box once `meanwhile`
    has run; the game then ends with `status`, or any failure."""

    def xdotool(*words):
        return subprocess.run(["xdotool", *words], env=display.environment, capture_output=True, text=True).stdout

    def windows(depth):
        return set(xdotool("search", "--onlyvisible", "--maxdepth", depth, "--class", "").split())

    # The keyboard may still be with the window of the game before. A key that comes before the box listens is
    # lost, so it is pressed again, as a player would.
    def closed(box):
        if game.poll() is not None:
            return True
        xdotool("windowfocus", box, "key", key)
        return False

    try:
        # The box has no class, and nothing but the root window stands beside it.
        box = until(lambda: windows("1") - windows("0") - known, "the box").pop()
        assert game.poll() is None, "the game did not wait for the player to read the box"
        meanwhile()
        until(lambda: closed(box), "the box to close")
        assert game.returncode == status if status is not None else game.returncode != 0, game.returncode
        said = game.stderr.read()
        assert words in said.splitlines()[-1], said
        return said
    finally:
        game.kill()
        game.wait()


def a_start_that_fails(display, data, program):
    game = subprocess.Popen(["flock", data / "lock", program, "--data-dir", data], env=display.environment,
                            stderr=subprocess.PIPE, text=True)
    said = told_in_a_box(display, game, "Another Kelvor")
    assert said.count("\n") == 1, said


def to_the_menu(game, places):
    until(lambda: is_gold(game.colour(on_button(places["login"]))), "the login panel")
    game.locate()
    tap_until(game, on_button(places["guest"]), lambda: is_gold(game.colour(on_button(places["play"]))), "the menu")


def a_closed_terminal(display, data, program, places):
    """The hang-up that closing the terminal sends ends the game as a close of its window does, with the quit's
    save and the reminder that it leaves."""
    with Game(display, data, program=program) as game:
        to_the_menu(game, places)
        reminders = data / "notifications.jsonl"
        before = reminders.read_text().count("\n")
        game.send_signal(signal.SIGHUP)
        assert game.wait() == 0
        assert reminders.read_text().count("\n") == before + 1


def a_quit_on_a_full_disk(display, data, program, places):
    """A folder where the draft of the preferences goes stands for a full disk. The box offers to try again, which
    saves once there is room, or to quit without saving."""
    for key, room in (("Return", True), ("Escape", False)):
        game = Game(display, data / key, program=program, stderr=subprocess.PIPE, text=True)
        until(lambda: is_gold(game.colour(on_button(places["login"]))), "the login panel")
        game.locate()
        blocker = data / key / "preferences.json.new"
        blocker.mkdir()
        to_the_menu(game, places)
        game.terminate()
        if room:
            told_in_a_box(display, game, "", {game.window}, key, meanwhile=blocker.rmdir, status=0)
            assert GUEST_NUMBER_KEY in json.loads((data / key / "preferences.json").read_text())
        else:
            told_in_a_box(display, game, f"Could not save {data / key / 'preferences.json'} (", {game.window}, key)


def a_quit_on_a_slow_disk(display, data, program, places):
    """Each sync takes 1.5 s: the quit keeps the window drawing, dims the game and says that it saves."""
    shim = data.parent / "slow_sync.so"
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", shim, ROOT / "tools/harness/slow_sync.c", "-ldl"], check=True)
    display.environment |= {"LD_PRELOAD": str(shim), "SLOW_SYNC_MS": "1500"}
    try:
        with Game(display, data, program=program) as game:
            to_the_menu(game, places)
            # The switch is saved as the quit begins.
            tap_until(game, places["settings"], lambda: not is_gold(game.colour(on_button(places["play"]))), "the settings")
            game.tap(places["sound"])
            game.terminate()
            # The edge of the notice's panel, which is gold, over a dimmed menu.
            notice = [(0, y) for y in range(104, 116, 2)]
            until(lambda: any(is_gold(game.colour(place)) for place in notice), "the notice")
            assert not is_gold(game.colour(on_button(places["play"])))
            assert game.wait() == 0
    finally:
        display.environment.pop("LD_PRELOAD")


with tempfile.TemporaryDirectory() as work, Display(work) as display:
    work = Path(work)
    subprocess.run(["cmake", "--install", ROOT / "build/release", "--prefix", work / "prefix"], check=True, capture_output=True)
    places = survey(work / "survey")
    with Game(display, work / "data", program=work / "prefix/bin/kelvor") as game:
        play(game, work / "data", places)
    a_closed_terminal(display, work / "data", work / "prefix/bin/kelvor", places)
    a_start_that_fails(display, work / "data", work / "prefix/bin/kelvor")
    a_quit_on_a_full_disk(display, work / "full", work / "prefix/bin/kelvor", places)
    a_quit_on_a_slow_disk(display, work / "slow", work / "prefix/bin/kelvor", places)
print("window: 1 passed, 0 failed")
