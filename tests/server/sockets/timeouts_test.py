"""Connections that fall silent, in real time: the server's own clock is the only one it has."""
import re
import unittest

from harness import *


class TimeoutsTest(ServerTest):
    async def test_the_silent_are_dropped_and_those_who_answer_pings_stay(self):
        self.start()
        quiet, mute = await self.connect(), await self.connect(hello=False)
        self.raw_member({"op": "create", "maxPlayers": 2})
        half_a_request = self.raw_socket()
        half_a_request.sendall(b"GET /hea")
        # A kept-alive connection whose second request never ends is no quiet one.
        half_a_second = self.raw_socket()
        half_a_second.sendall(b"GET /health HTTP/1.1\r\nHost: x\r\n\r\nGET /hea")
        await self.until_health(3, 1)
        await self.until_health(2, 1)
        await mute.connection.wait_closed()
        self.assertEqual(half_a_request.recv(1), b"")
        self.assertRegex(half_a_second.recv(1024), rb"^HTTP/1.1 200 OK\r\n")
        self.assertEqual(half_a_second.recv(1), b"")
        await self.until_health(1, 0, seconds=30)
        await quiet.ask("joinLobby", "joinedLobby")
        self.assertEqual(sorted(re.sub(r" 127\.0\.0\.1:\d+:", ":", line) for line in self.record()),
                         ["closed #2: no hello", "closed #3: no answer to a ping",
                          "closed http #4: no whole request within 10 s",
                          "closed http #5: no whole request within 10 s"])


if __name__ == "__main__":
    unittest.main()
