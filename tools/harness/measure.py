"""The figures behind tools/measure."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

from harness import BIN, ROOT, megabytes, processor_seconds
from harness.drive import Drive
from harness.window import Display, Game, is_gold, on_button, until

QUICK = "--quick" in sys.argv
STARTS = 2 if QUICK else 9
MATCHES = 4 if QUICK else 100
WARM_UP_MATCHES = 2 if QUICK else 10


def report(what, value, unit, target):
    print(f"{what:<52}{value:>9.2f} {unit:<3} target {target:<5g} {'' if value <= target else 'OVER'}", flush=True)


def microseconds(program):
    output = subprocess.run([BIN / program, "--benchmark_format=json"], capture_output=True, check=True).stdout
    scale = {"ns": 1e-3, "us": 1}
    return {run["name"]: run["cpu_time"] * scale[run["time_unit"]] for run in json.loads(output)["benchmarks"]}


def measure_frames():
    runs = microseconds("rules_benchmark") | microseconds("frame_benchmark") | microseconds("scenes_benchmark")
    report("the computer's choice", runs["ChoiceOnAHalfFullBoard"], "µs", 10)
    report("a frame of 1,000 objects and 200 tweens", runs["BusyFrame"], "µs", 300)
    report("a full board's frame", runs["FullBoardFrame"], "µs", 200)
    report("an idle lobby, drawing aside, of a core", runs["IdleLobbyFrame"] * 60 / 1e4, "%", 3)


def measure_matches():
    with tempfile.TemporaryDirectory() as data, Drive(data, quiet=True) as drive:
        drive.enter_as_guest()
        drive.play_match(first=True)
        report("a whole match in kelvor-drive, from the launch", processor_seconds(drive.pid), "s", 1)
        drive.ask(f"shot {data}/shot.png")
        report("kelvor-drive after a shot", megabytes(drive.pid), "MB", 60)
        report("kelvor-drive at its peak", megabytes(drive.pid, "VmHWM"), "MB", 60)
        for match in range(WARM_UP_MATCHES + MATCHES):
            if match == WARM_UP_MATCHES:
                before = megabytes(drive.pid)
            drive.top_up()
            drive.play_match(first=False)
        report(f"growth over {MATCHES} matches", megabytes(drive.pid) - before, "MB", 0.5)


def measure_start():
    with tempfile.TemporaryDirectory() as data, Drive(data, quiet=True) as drive:
        drive.ask("until login", "wait 1.5")
        login = on_button(drive.places()["login"])
    first_frames, lobbies = [], []
    with tempfile.TemporaryDirectory() as work, Display(work) as display:
        for start in range(STARTS):
            until(lambda: not any(display.colour(640, 512)), "an empty screen")
            began = time.monotonic()
            with Game(display, f"{work}/{start}", stderr=subprocess.DEVNULL) as game:
                until(lambda: any(game.colour((0, 0))), "the first frame")
                first_frames.append(time.monotonic() - began)
                until(lambda: is_gold(game.colour(login)), "the lobby")
                lobbies.append(time.monotonic() - began)
    report("first frame under Xvfb", statistics.median(first_frames) * 1000, "ms", 300)
    report("the lobby under Xvfb", statistics.median(lobbies) * 1000, "ms", 1200)


def is_felt(colour):
    return colour[1] > 80 and colour[1] > 2 * colour[0]


def measure_slow_disk():
    """From the launch to the table as a guest, with every sync made 200 ms slower and with none."""
    with tempfile.TemporaryDirectory() as data, Drive(data, quiet=True) as drive:
        drive.ask("until guest", "wait 1.5")
        places = drive.places()
        drive.ask("tap guest", "wait 1.5")
        places |= drive.places()
        drive.ask("tap play", "until hint", "wait 2")
        places |= drive.places()
    sessions = {0: [], 200: []}
    held = {0: [], 200: []}
    with tempfile.TemporaryDirectory() as work, Display(work) as display:
        shim = f"{work}/slow_sync.so"
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", shim, ROOT / "tools/harness/slow_sync.c", "-ldl"],
                       check=True)
        for start in range(2 * STARTS):
            delay = 200 if start % 2 else 0
            data, held_file = f"{work}/{start}", f"{work}/{start}.held"
            until(lambda: not any(display.colour(640, 512)), "an empty screen")
            began = time.monotonic()
            display.environment |= {"LD_PRELOAD": shim, "SLOW_SYNC_MS": str(delay), "SLOW_SYNC_REPORT": held_file}
            with Game(display, data, stderr=subprocess.DEVNULL) as game:
                until(lambda: is_gold(game.colour(on_button(places["login"]))), "the login panel")
                game.locate()
                until(lambda: is_gold(game.colour(on_button(places["play"]))) or game.tap(on_button(places["guest"])),
                      "the menu")
                until(lambda: not is_gold(game.colour(on_button(places["play"]))) or game.tap(places["play"]),
                      "the match")
                until(lambda: is_felt(game.colour(places["cell 0,7"])), "the table")
                sessions[delay].append(time.monotonic() - began)
            held[delay].append(float(open(held_file).read()) if os.path.exists(held_file) else 0)
            for name in ("LD_PRELOAD", "SLOW_SYNC_MS", "SLOW_SYNC_REPORT"):
                display.environment.pop(name)
    longer = statistics.median(sessions[200]) - statistics.median(sessions[0])
    report("launch to the table, 200 ms syncs beyond none", longer, "s", 0.5)
    report("of which frames wait on 200 ms syncs", statistics.median(held[200]), "s", 0.5)
    print(f"  sessions with 200 ms syncs: {sorted(round(s, 2) for s in sessions[200])}", flush=True)
    print(f"  sessions without: {sorted(round(s, 2) for s in sessions[0])}", flush=True)


if "--slow-disk" in sys.argv:
    measure_slow_disk()
    sys.exit()
measure_frames()
measure_matches()
measure_start()
measure_slow_disk()
