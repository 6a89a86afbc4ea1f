"""What one address may take of the server, and what is kept for everyone else."""
import asyncio
import contextlib
import json
import re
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
