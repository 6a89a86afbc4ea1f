"""Two app processes play each other through one kelvor-server, over real sockets."""
import contextlib
import math
import subprocess
import tempfile
import threading

from harness import BIN
from harness.drive import Drive

SPEED = 10
MOST_GLANCES = 4000
CHIPS_AT_TABLE = 3300


class App(Drive):
    def __init__(self, folder, name, *options, quiet=False):
        super().__init__(folder, *options, quiet=quiet)
        self.folder, self.name = folder, name
        self.objects = {}

    def glance(self):
        self.objects = {each["name"]: each for each in self.ask("wait 0.4", "see")["objects"]}

    def log_in(self):
        self.ask("until login", "wait 1", "tap login", "until continue", "wait 1", f"type {self.name}",
                "tap continue", "until collect", "wait 1", "tap collect", "wait 4")

    def text(self, name):
        return self.objects[name]["text"]

    def centres(self, prefix):
        return {name: (each["x"], each["y"]) for name, each in self.objects.items() if name.startswith(prefix)}

    def board(self):
        cards = self.centres("card ")
        return {cell: card for cell, at in self.centres("cell ").items() if "," in cell
                for card in cards if math.dist(at, cards[card]) < 8}

    def try_to_play(self):
        """A hand that is not on turn ignores the drag."""
        taken = self.board()
        free = [cell for cell in self.centres("cell ") if "," in cell and cell not in taken]
        if free and "hand 0" in self.objects:
            self.ask(f'drag "hand 0" "{free[0]}"')

    def faces(self):
        """The pixels in the middle of the player's and the opponent's portraits."""
        file = f"{self.folder}/shot.png"
        self.ask(f"shot {file}")
        _, size, _, pixels = subprocess.check_output(["pngtopnm", file]).split(b"\n", 3)
        width, height = map(int, size.split())

        def middle(portrait):
            x = round(width / 2 + portrait["x"] * width / 1080)
            y = round(height / 2 - portrait["y"] * height / 1920)
            reach = width // 27
            return b"".join(pixels[3 * (row * width + x - reach):3 * (row * width + x + reach)]
                            for row in range(y - reach, y + reach))

        return [middle(self.objects[name]) for name in ("portrait", "opponent portrait")]


def alike(face, other):
    return sum(abs(a - b) for a, b in zip(face, other)) / len(face) < 8


def until_both_show(apps, target, meanwhile=lambda app: None):
    # An app's clock runs only while it has a command, so taking turns keeps the two in step.
    for _ in range(MOST_GLANCES):
        for app in apps:
            app.glance()
            meanwhile(app)
        if all(target in app.objects for app in apps):
            return
    raise AssertionError(f"{target} never showed")


def meet(ada, ben):
    apps = (ada, ben)
    for app in apps:
        app.log_in()
    ada.ask('tap "play online"', "wait 3")
    ben.ask('tap "play online"')
    until_both_show(apps, "opponent name")
    until_both_show(apps, "hand 0")
    assert [app.text("opponent name") for app in apps] == ["Ben", "Ada"]


def play(ada, ben):
    apps = (ada, ben)
    meet(ada, ben)
    (adas_own, adas_opponent), (bens_own, bens_opponent) = ada.faces(), ben.faces()
    assert alike(adas_own, bens_opponent) and alike(bens_own, adas_opponent) and not alike(adas_own, bens_own)

    until_both_show(apps, "score card", App.try_to_play)
    assert len(ada.board()) == 40 and ada.board() == ben.board()
    scores = [app.text("player score") for app in apps]
    assert scores == [ben.text("opponent score"), ada.text("opponent score")]
    first, second = (int(score.split()[-1]) for score in scores)
    gains = [int(app.text("chips")) - CHIPS_AT_TABLE for app in apps]
    assert gains == ([400, -200] if first >= second else [-200, 400]), gains
    print(f"Ada {first}, Ben {second}; chips {gains}")


def run(stranger=None):
    """A whole match; or, beside a stranger who makes rooms of the match by hand and leaves each as somebody
    enters (cycle) or holds ten (hold), the two meet at the table all the same."""
    with contextlib.ExitStack() as stack:
        command = [BIN / "kelvor-server", "--listen", "127.0.0.1:0", "--seed", "1"]
        server = stack.enter_context(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
        stack.callback(server.terminate)
        address = server.stdout.readline().split()[-1]
        if stranger:
            version = subprocess.check_output([BIN / "kelvor-drive", "--version"], text=True).split()[-1]
            command = [BIN / "kelvor-load", "--server", address, "--stranger", stranger, "--searchers", "0",
                       "--seconds", "600", "--version", version]
            load = stack.enter_context(subprocess.Popen(command, stdout=subprocess.DEVNULL))
            stack.callback(load.terminate)
        players = []
        for seed, name in enumerate(("Ada", "Ben"), 1):
            folder = stack.enter_context(tempfile.TemporaryDirectory())
            players.append(stack.enter_context(App(folder, name, "--seed", str(seed), "--server", address, "--speed", str(SPEED))))
        (meet if stranger else play)(*players)
        if stranger:
            print(f"Ada and Ben met beside a stranger who does {stranger}")


def crowd(count=20):
    """Games behind one address, each with its kept-alive HTTP connections, sit in the lobby and press Play
    online in pairs: every one meets one of the others, and the server turns none of their connections away."""
    with contextlib.ExitStack() as stack:
        record = stack.enter_context(tempfile.TemporaryFile("w+"))
        command = [BIN / "kelvor-server", "--listen", "127.0.0.1:0", "--seed", "1"]
        server = stack.enter_context(subprocess.Popen(command, stdout=subprocess.PIPE, stderr=record, text=True))
        stack.callback(server.terminate)
        address = server.stdout.readline().split()[-1]
        names = [f"Player{number}" for number in range(count)]
        apps = [stack.enter_context(App(stack.enter_context(tempfile.TemporaryDirectory()), name, "--seed",
                                        str(number), "--server", address, "--speed", str(SPEED), quiet=True))
                for number, name in enumerate(names)]
        met, lobby = {}, threading.Barrier(count)

        def play_online(number, app):
            app.log_in()
            lobby.wait()
            # Pairs four seconds apart, the second of each three seconds after the first.
            pair, second = divmod(number, 2)
            app.ask("wait 20", f"wait {4 * pair + 3 * second}", 'tap "play online"')
            for _ in range(MOST_GLANCES):
                app.glance()
                notices = [each["text"] for each in app.objects.values() if "try again" in (each["text"] or "")]
                if notices or "hand 0" in app.objects:
                    met[app.name] = notices[0] if notices else app.text("opponent name")
                    return

        threads = [threading.Thread(target=play_online, args=each) for each in enumerate(apps)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        elsewhere = {name: opponent for name, opponent in met.items() if opponent not in names}
        assert len(met) == count and not elsewhere, (len(met), elsewhere)
        record.seek(0)
        turned_away = [line for line in record if " http " in line or line.startswith("closed ")]
        assert not turned_away, turned_away[:5]
        print(f"{count} games behind one address met each other")


run()
run("cycle")
run("hold")
crowd()
print("players: 4 passed, 0 failed")
