"""What one address may take of the server, and what is kept for everyone else."""
import asyncio
import contextlib
import json
import re
import time
import unittest

import websockets

from harness import *


class LimitsTest(ServerTest):
    async def closed_with(self, client):
        await asyncio.wait_for(client.connection.wait_closed(), PATIENCE)
        return client.connection.close_reason

    async def test_one_address_holds_its_share_and_another_is_still_welcome(self):
        # More than may wait at once on the HTTP side: those in the rooms count only there.
        self.start("--connections-per-address", "80")
        for _ in range(80):
            await self.connect()
        refused = await self.connect(hello=False)
        self.assertEqual(await self.closed_with(refused), "too many connections from its address")
        await self.connect(source=loopback(0))
        await self.until_health(81, 0)
        self.assertRegex("\n".join(self.record()),
                         r"(?m)^closed #81 127\.0\.0\.1:\d+: too many connections from its address$")

    async def test_a_full_server_still_says_so_and_answers_health(self):
        self.start(max_files=64)
        for n in range(64):
            member = await self.connect(hello=False, source=loopback(n // 8))
            with contextlib.suppress(websockets.ConnectionClosed):
                await member.ask("hello", "welcome", version="1")
                continue
            break
        self.assertEqual(await self.closed_with(member), "the server is full")
        members = n
        # Half-sent requests hold descriptors too, and still leave enough for the next to be told.
        for n in range(8):
            self.raw_socket(loopback(20 + n)).sendall(b"GET /hea")
        newcomer = await self.connect(hello=False, source=loopback(30))
        self.assertEqual(await self.closed_with(newcomer), "the server is full")
        self.assertEqual(json.loads(self.get("/health", source=loopback(31))[1]), {"connections": members, "rooms": 0})
        self.assertEqual(len(re.findall(r"(?m)^closed #\d+ [\d.]+:\d+: the server is full$", "\n".join(self.record()),
                                        re.M)), 2)

    def reader(self, *messages):
        """A room connection of 127.0.0.1 that never reads, once the address may open another."""
        for _ in range(PATIENCE * 5):
            with contextlib.suppress(AssertionError):
                return self.raw_member(*messages)
            time.sleep(0.2)
        self.fail("no connection")

    async def test_readers_of_one_address_that_never_read_lose_their_slowest_when_together_they_hold_too_much(self):
        # A message here is about 16 KB. What a reader holds unread is what it was sent, less the 40 to 60 KB that
        # the kernel takes once the server has seen its writes end, and until then all of it. Each reader is sent
        # less than its own bound allows, and the 281 readers of 127.0.0.1 together more than their address may
        # hold. Talkers from other addresses keep to their budgets, and read.
        self.start()
        talkers = iter(range(1000))

        async def talker():
            return await self.connect(source=loopback(next(talkers) // 50))

        async def tell(talkers, messages, target):
            async def one(talker, messages):
                for _ in range(messages):
                    await talker.send("call", view=1, method="Talk", args=["x" * 16000], target=target)
                # Answered once the server has handled them, and finished what it wrote of them.
                await talker.ask("leaveLobby", "leftLobby")
            await asyncio.gather(*(one(talker, n) for talker, n in zip(talkers, messages)))

        async def room_of_one_reader(source, messages):
            raw = self.raw_member({"op": "create", "maxPlayers": 4}, source=source)
            room = [await talker() for _ in range(3)]
            for member in room:
                await member.ask("joinRandom", "joined")
            await tell(room, (6, 6, messages - 12), "master")
            return raw, room[0]

        # The address's slowest reader is sent 17 messages and its writes end, so that it holds more than any of
        # the others can, sent 12 each; one of another address is sent 18, and holds the most of all.
        slowest, slowest_room = await room_of_one_reader(None, 17)
        elsewhere = (await room_of_one_reader(loopback(999), 18))[0]
        crowd = []
        for _ in range(28):
            crowd += [await talker() for _ in range(6)]
            await crowd[-6].ask("create", "joined", maxPlayers=16)
            for member in crowd[-5:]:
                await member.ask("joinRandom", "joined")
            for _ in range(10):
                self.reader({"op": "joinRandom"})
            for _ in range(15):
                await crowd[-6].until("entered")
        left = asyncio.ensure_future(slowest_room.until("memberLeft"))
        await tell(crowd, [2] * len(crowd), "others")
        await asyncio.wait_for(left, PATIENCE)
        record = [line for line in self.record() if line.startswith("closed #")]
        self.assertEqual(record[0], f"closed #1 127.0.0.1:{slowest.getsockname()[1]}: "
                                    "too much unread output from its address")
        for line in record:
            self.assertRegex(line, r"^closed #\d+ 127\.0\.0\.1:\d+: too much unread output from its address$")
        self.assertNotIn(f":{elsewhere.getsockname()[1]}:", "\n".join(record))

    def pipeline(self, source, requests):
        """Sends the requests at once on one connection and counts the answers before it is closed."""
        raw = self.raw_socket(source)
        request = b"GET /health HTTP/1.1\r\nHost: x\r\n"
        raw.sendall((request + b"\r\n") * (requests - 1) + request + b"Connection: close\r\n\r\n")
        received = b""
        with contextlib.suppress(ConnectionResetError):
            while chunk := raw.recv(65536):
                received += chunk
        return received.count(b"HTTP/1.1 200")

    def test_http_requests_pay_from_the_budgets_of_their_connection_and_address(self):
        self.start()
        self.assertIn(self.pipeline(loopback(1), 60), range(50, 60))
        # The address has 400 in a burst, and 100 more a second: connections of 50 each take them, and once they
        # are spent the next is closed part way. However slow the machine, that comes long before the 30th.
        answered = []
        while len(answered) < 30 and (not answered or answered[-1] == 50):
            answered.append(self.pipeline(loopback(2), 50))
        self.assertLess(answered[-1], 50)
        self.assertGreaterEqual(sum(answered[:-1]), 390)
        self.assertEqual(self.get("/health", source=loopback(3))[0], 200)
        record = "\n".join(self.record())
        self.assertRegex(record, r"(?m)^closed http #1 127\.0\.1\.2:\d+: too many requests$")
        self.assertRegex(record, r"(?m)^closed http #\d+ 127\.0\.1\.3:\d+: too many requests from its address$")


if __name__ == "__main__":
    unittest.main()
