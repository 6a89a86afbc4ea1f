"""Whatever one connection does costs only that connection."""
import asyncio
import contextlib
import json
import os
import re
import subprocess
import time
import unittest

import websockets

from harness import *


class HostileTest(ServerTest):
    async def test_bad_frames_and_floods_end_only_their_sender(self):
        self.start()
        host = await self.connect()
        await host.ask("create", "joined", maxPlayers=2)
        for frames in (["rubbish"], ['{"op":"leave"'], [b'{"op":"leave"}'], ["[" * 16000],
                       ['{"op":"leave"}' + " " * 17000], ['{"op":"leaveLobby"}'] * 2000):
            with self.subTest(frames[0][:20]):
                guest = await self.connect()
                await guest.ask("joinRandom", "joined")
                with contextlib.suppress(websockets.ConnectionClosed):
                    for frame in frames:
                        await guest.connection.send(frame)
                await asyncio.wait_for(guest.connection.wait_closed(), PATIENCE)
                await host.until("memberLeft")
        for data in (b"\xff" * 64, b"\x81\xff" + b"\x7f" * 12, b"\x89\x80\0\0\0\0" * 2000):
            with self.subTest(data[:4]):
                raw = self.raw_member({"op": "joinRandom"})
                await host.until("entered")
                raw.sendall(data)
                await host.until("memberLeft")
                raw.close()
        cut = self.raw_member({"op": "joinRandom"})
        await host.until("entered")
        cut.sendall(b"\x81\x90\0\0\0\0{")
        cut.close()
        await host.until("memberLeft")
        await host.connection.close()
        await self.until_health(0, 0)
        broken, flood = "a broken frame, or one over 16 KiB", "too many frames"
        self.assertEqual([re.sub(r"^closed #\d+ 127\.0\.0\.1:\d+: ", "", line) for line in self.record()],
                         ["not a message"] * 4 + [broken, flood, broken, broken, flood])

    async def test_every_frame_costs_its_sender(self):
        self.start()
        host = await self.connect()
        await host.ask("create", "joined", maxPlayers=2)
        loop = asyncio.get_running_loop()
        text = json.dumps({"op": "leaveLobby"}).encode()
        one_byte = b"".join(frame(0x0 if i else 0x1, text[i:i + 1], fin=i == len(text) - 1) for i in range(len(text)))
        empty = frame(0x0, fin=False) * 1000
        for opening, then, per_second in ((frame(0x1, fin=False), empty, None), (b"", one_byte, 45)):
            with self.subTest(per_second):
                raw = self.raw_member({"op": "joinRandom"})
                await host.until("entered")
                raw.setblocking(False)
                started = time.monotonic()
                await loop.sock_sendall(raw, opening)
                left = asyncio.ensure_future(host.until("memberLeft"))
                with contextlib.suppress(OSError):
                    for sent in range(1, 1000):
                        await loop.sock_sendall(raw, then)
                        wait = started + sent / per_second - time.monotonic() if per_second else 0
                        await asyncio.wait([left], timeout=max(wait, 0))
                        if left.done() or time.monotonic() - started > 1:
                            break
                await asyncio.wait_for(left, started + 1 - time.monotonic())
                raw.close()
        self.assertEqual(len(re.findall(r"^closed #\d+ 127\.0\.0\.1:\d+: too many frames$",
                                        "\n".join(self.record()), re.M)), 2)

    async def test_a_flood_of_bad_frames_fills_only_a_few_lines_a_second(self):
        self.start()
        started = time.monotonic()
        for n in range(300):
            self.raw_member(source=loopback(n // 50)).sendall(frame(0x1, b"rubbish"))
        await self.until_health(0, 0)
        lines = self.record()
        seconds = time.monotonic() - started
        summed = [int(re.fullmatch(r"\.\.\. and (\d+) more lines in the last second", line)[1])
                  for line in lines if line.startswith("...")]
        self.assertEqual(len(lines) - len(summed) + sum(summed), 300)
        self.assertLessEqual(len(lines), 11 * (seconds + 1))

    async def test_a_reader_that_never_reads_is_dropped(self):
        self.start()
        self.raw_member({"op": "create", "maxPlayers": 5})
        await self.until_health(1, 1)
        talkers = [await self.connect() for _ in range(4)]
        for talker in talkers:
            await talker.ask("joinRandom", "joined")
        # Each keeps to its own budget; together they send the reader far more than it may leave unread.
        for _ in range(8):
            for talker in talkers:
                await talker.send("call", view=1, method="Talk", args=["x" * 16000], target="master")
        await talkers[0].until("memberLeft")
        await self.until_health(4, 1)
        self.assertRegex("\n".join(self.record()), r"^closed #1 127\.0\.0\.1:\d+: too much unread output$")

    async def test_running_out_of_descriptors_neither_spins_nor_ends_the_server(self):
        def cpu_seconds():
            with open(f"/proc/{self.server.pid}/stat") as stat:
                return sum(map(int, stat.read().split()[13:15])) / os.sysconf("SC_CLK_TCK")

        self.start(max_files=32)
        member = await self.connect()
        await member.ask("joinLobby", "joinedLobby")
        crowd = [self.raw_socket() for _ in range(64)]
        before = cpu_seconds()
        await asyncio.sleep(1)
        self.assertLess(cpu_seconds() - before, 0.3)
        await member.ask("joinLobby", "joinedLobby")
        for raw in crowd:
            raw.close()
        await self.until_health(1, 0)

    async def test_a_port_in_use_gets_one_line_and_a_signal_closes_everything(self):
        self.start()
        second = subprocess.run([SERVER, "--listen", f"127.0.0.1:{self.port}"], capture_output=True, text=True,
                                timeout=PATIENCE)
        self.assertEqual((second.returncode, second.stdout, second.stderr), (
            1, "", f"kelvor-server: cannot listen on 127.0.0.1:{self.port}: Address already in use\n"))
        host, guest = await self.connect(), await self.connect()
        await host.ask("create", "joined", maxPlayers=2)
        await guest.ask("joinRandom", "joined")
        self.server.terminate()
        await asyncio.wait_for(guest.connection.wait_closed(), PATIENCE)
        self.assertEqual(self.server.wait(PATIENCE), 0)


if __name__ == "__main__":
    unittest.main()
