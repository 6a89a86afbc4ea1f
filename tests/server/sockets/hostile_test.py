"""Whatever one connection does costs only that connection."""
import asyncio
import contextlib
import os
import subprocess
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

    async def test_a_reader_that_never_reads_is_dropped(self):
        self.start()
        host = await self.connect()
        await host.ask("create", "joined", maxPlayers=2)
        self.raw_member({"op": "joinRandom"})
        await host.until("entered")
        for _ in range(40):
            await host.send("call", view=1, method="Talk", args=["x" * 16000], target="others")
        await host.until("memberLeft")
        await self.until_health(1, 1)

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
