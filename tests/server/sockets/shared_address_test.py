"""Players behind one shared address, beside strangers on it, and what is turned away."""
import asyncio
import socket
import unittest

from harness import *

SHARED = loopback(5)


class SharedAddressTest(ServerTest):
    def kept_alive(self, source, path="/health"):
        """A connection that asks once, is answered, and stays open."""
        raw = self.raw_socket(source)
        raw.sendall(f"GET {path} HTTP/1.1\r\nHost: x\r\n\r\n".encode())
        self.assertIn(b" 200 ", raw.recv(4096))
        return raw

    def answer(self, raw, request=b"GET /health HTTP/1.1\r\nHost: x\r\n\r\n"):
        """The status line and headers of the answer to one request, however the connection ends."""
        raw.sendall(request)
        received = b""
        while b"\r\n\r\n" not in received and (chunk := raw.recv(4096)):
            received += chunk
        return received.split(b"\r\n\r\n")[0].decode()

    async def test_quiet_kept_alive_connections_of_an_address_shut_none_of_its_players_out(self):
        self.start()
        held = [self.kept_alive(SHARED) for _ in range(64)]
        for _ in range(10):
            self.kept_alive(SHARED)
            await self.connect(source=SHARED)
        for raw in held:
            self.assertEqual(self.answer(raw).split("\r\n")[0], "HTTP/1.1 200 OK")
        self.assertNotIn("127.0.1.6", "\n".join(self.record()))

    async def test_when_descriptors_run_short_the_quietest_kept_alive_connections_go_first(self):
        # 112 sockets, 28 of them HTTP's share: quiet ones from many addresses take them all.
        self.start(max_files=128)
        held = [self.kept_alive(loopback(10 + n % 8)) for n in range(112)]
        newcomer = await self.connect(source=loopback(30))
        self.assertEqual(await newcomer.ask("joinLobby", "joinedLobby"), {"op": "joinedLobby"})
        self.assertEqual(self.get("/health", source=loopback(31))[0], 200)
        # The first held were the quietest; the last are still answered.
        self.assertEqual(held[0].recv(100), b"")
        self.assertEqual(self.answer(held[-1]).split("\r\n")[0], "HTTP/1.1 200 OK")
        record = "\n".join(self.record())
        self.assertRegex(record, r"(?m)^closed http #1 127\.0\.1\.11:\d+: quiet, and its descriptor was needed$")
        self.assertNotRegex(record, "too many connections")

    def test_a_connection_turned_away_is_told_so_in_http(self):
        self.start()
        # Requests under way count against their address, and the next connection from it is told to wait.
        for _ in range(64):
            self.raw_socket(SHARED).sendall(b"GET /hea")
        head = self.answer(self.raw_socket(SHARED))
        self.assertRegex(head, r"^HTTP/1.1 503 Service Unavailable\r\n")
        self.assertIn("\r\nRetry-After: 1\r\n", head)
        self.assertEqual(self.get("/health", source=loopback(6))[0], 200)
        self.assertRegex("\n".join(self.record()),
                         r"(?m)^closed http #65 127\.0\.1\.6:\d+: too many connections from its address$")

    async def test_connections_that_ask_for_nothing_turn_away_no_honest_one_and_asking_pays_for_being_new(self):
        self.start()
        for _ in range(400):
            socket.create_connection((self.host, self.port), source_address=(SHARED, 0)).close()
        await self.connect(source=SHARED)
        # The next address has 200 new connections in a burst, and 100 more a second: connections that ask once
        # take them until one is refused. However slow the machine, that comes long before the 3000th.
        heads = []
        while len(heads) < 3000 and (not heads or heads[-1].startswith("HTTP/1.1 200 OK\r\n")):
            with self.raw_socket(loopback(6)) as raw:
                heads.append(self.answer(raw))
        self.assertRegex(heads[-1], r"^HTTP/1.1 429 Too Many Requests\r\n")
        self.assertIn("\r\nRetry-After: 1\r\n", heads[-1])
        self.assertGreaterEqual(len(heads), 201)
        record = "\n".join(self.record())
        self.assertRegex(record, r"(?m)^closed http #\d+ 127\.0\.1\.7:\d+: too many new connections from its address$")
        self.assertNotIn("127.0.1.6:", record)


if __name__ == "__main__":
    unittest.main()
