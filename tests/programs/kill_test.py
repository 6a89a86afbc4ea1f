"""Kills the app 200 times while it is saving, at seeded moments. Every saved file must stay readable."""
import json
import random
import tempfile
from pathlib import Path

from harness.drive import Drive

KILLS = 200
# Each of these writes a file: the switches; the preferences and the reminders; the balance.
SAVES = ["tap settings", "wait 0.5", *["tap sound", "pause", "resume", "tap vibration"] * 6, "tap close", "wait 0.5",
         "tap +1000", "wait 7", 'tap "close ad"', "wait 1", "tap collect", "wait 2", "tap play", "wait 12"]
ENTER = ["until guest", "wait 1.5", "tap guest", "wait 1.5"]
SCRIPT = [*ENTER, *SAVES]


def check(data):
    for file in data.iterdir():
        assert not file.name.endswith(".damaged"), f"{file.name} was set aside"
        if file.suffix in (".json", ".settings"):
            json.loads(file.read_text())
        elif file.suffix == ".jsonl":
            for line in file.read_text().splitlines():
                json.loads(line)


chance = random.Random(1)
with tempfile.TemporaryDirectory() as data:
    for _ in range(KILLS):
        drive = Drive(data, quiet=True)
        answers = chance.randrange(len(SCRIPT))
        # It works on through the script, so the kill lands somewhere in the commands after these.
        drive.stdin.write("\n".join(ENTER) + "\n")
        drive.stdin.flush()
        for _ in range(min(answers, len(ENTER))):
            assert json.loads(drive.stdout.readline())["ok"]
        if answers >= len(ENTER):
            # A reward that an earlier kill left unpaid is offered again once the player is in.
            while "collect" in drive.places():
                drive.ask("tap collect", "wait 2")
            drive.stdin.write("\n".join(SAVES) + "\n")
            drive.stdin.flush()
            for _ in range(answers - len(ENTER)):
                assert json.loads(drive.stdout.readline())["ok"]
        sum(range(chance.randrange(30000)))
        drive.kill()
        drive.communicate()
        check(Path(data))
    with Drive(data) as drive:
        drive.enter_as_guest()
    check(Path(data))
print("kills: 1 passed, 0 failed")
