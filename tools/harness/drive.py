"""A kelvor-drive process, and a player's steps through it."""
import json
import subprocess

from harness import BIN

TUTORIAL_MOVES = [(0, "4,3"), (2, "3,1"), (1, "2,1")]
TURNS_IN_A_MATCH = 18


class Drive(subprocess.Popen):
    def __init__(self, data, *options, quiet=False):
        command = [BIN / "kelvor-drive", "--data-dir", data, *options]
        log = subprocess.DEVNULL if quiet else None
        super().__init__(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def __exit__(self, failure, *rest):
        super().__exit__(failure, *rest)
        if self.returncode and not failure:
            raise RuntimeError(f"kelvor-drive ended with status {self.returncode}")

    def ask(self, *commands):
        """Runs the commands and gives the last one's answer."""
        for command in commands:
            print(command, file=self.stdin, flush=True)
            answer = json.loads(self.stdout.readline())
            if not answer["ok"]:
                raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def places(self):
        """The centre of every object that shows, by name."""
        return {o["name"]: (round(o["x"]), round(o["y"])) for o in self.ask("see")["objects"]}

    def free_cell(self):
        places = self.places()
        taken = {place for name, place in places.items() if name.startswith("card ")}
        return next(name for name, place in places.items() if name.startswith("cell ") and place not in taken)

    def enter_as_guest(self):
        self.ask("until guest", "wait 1.5", "tap guest", "wait 1.5")

    def play_match(self, first):
        """From the lobby through a single-player match and back."""
        self.ask("tap play")
        guided = TUTORIAL_MOVES if first else []
        for card, cell in guided:
            self.ask("until hint", f'drag "hand {card}" "cell {cell}"')
        # With the assist on, the hint tells when it is the player's turn.
        self.ask("until assist", "wait 0.5", "tap assist")
        for _ in range(TURNS_IN_A_MATCH - len(guided)):
            self.ask("until hint 120")
            self.ask(f'drag "hand 0" "{self.free_cell()}"')
        self.ask('until "score card"', "wait 1")
        if "close ad" in self.places():
            self.ask('tap "close ad"', "wait 1")
        self.ask("tap ok", "until play", "wait 1")

    def top_up(self):
        """Watches an advertisement if the chips would not last through a lost match."""
        chips = next(o["text"] for o in self.ask("see")["objects"] if o["name"] == "chips")
        if int(chips) < 400:
            self.ask("tap +1000", "wait 7", 'tap "close ad"', "wait 1", "tap collect", "wait 2")
