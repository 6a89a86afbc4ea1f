"""The HTTP routes, with the faces that the build installs."""
import contextlib
import http.client
import pathlib
import re
import tempfile
import time
import unittest

from harness import *


class HttpTest(ServerTest):
    def test_serves_the_records_and_faces_and_nothing_else(self):
        records = self.enterContext(tempfile.TemporaryDirectory())
        for name in ("config.json", "secret.json"):
            pathlib.Path(records, name).write_text('{"a":1}')
        self.start("--records", records)
        self.assertEqual(self.get("/config.json?fresh=1"), (200, b'{"a":1}'))
        self.assertEqual(self.get("/features.json"), (200, b"{}"))

        bots = [self.get(f"/bots/{kind}/{kind}_image_{n}.jpg", source=loopback(n))
                for kind, count in (("male", 82), ("female", 51)) for n in range(1, count + 1)]
        self.assertEqual({(status, body[:2]) for status, body in bots}, {(200, b"\xff\xd8")})
        self.assertEqual(len(set(bots)), 133)
        players = [self.get(f"/faces/id{n}.png", source=loopback(n)) for n in range(200)]
        self.assertEqual({(status, body[:4]) for status, body in players}, {(200, b"\x89PNG")})
        self.assertGreater(len(set(players)), 24)
        self.assertEqual(self.get("/faces/id7.png"), players[7])
        portraits = [self.get(f"/avatars/{kind}_{n}.png") for kind in ("male", "female") for n in range(1, 9)]
        self.assertEqual({(status, body[:4]) for status, body in portraits}, {(200, b"\x89PNG")})
        self.assertEqual(len(set(portraits)), 16)

        for path in ("/", "/rooms", "/secret.json", "/../config.json", "/faces/.png", "/faces/../../x.png",
                     "/bots/male/male_image_0.jpg", "/bots/male/male_image_01.jpg", "/bots/male/male_image_83.jpg",
                     "/bots/female/female_image_52.jpg", "/bots/male/female_image_1.jpg", "/avatars/male_9.png",
                     "/avatars/female_0.png", "/avatars/male_1.jpg", "/avatars/default.png"):
            self.assertEqual(self.get(path)[0], 404, path)
        self.assertEqual(self.get("/health", "POST")[0], 404)
        self.raw_socket().sendall(b"GET /" + b"x" * 9000)
        self.assertEqual(self.get("/health"), (200, b'{"connections":0,"rooms":0}'))

    def test_each_refusal_is_on_the_record_and_what_is_served_is_not(self):
        self.start()
        self.assertEqual(self.get("/nothing")[0], 404)
        self.assertEqual(self.get("/health", "POST")[0], 404)
        for request in (b"GET /" + b"x" * 9000, b"\x16\x03\x01 no request\r\n\r\n"):
            raw = self.raw_socket()
            raw.sendall(request)
            with contextlib.suppress(ConnectionResetError):
                self.assertEqual(raw.recv(1), b"")
        self.assertEqual(self.get("/health")[0], 200)
        # The paths asked for are the peer's own text, and stay out of it.
        self.assertEqual(sorted(re.sub(r"#\d+ 127\.0\.0\.1:\d+", "#N", line) for line in self.record()),
                         ["closed http #N: a request over 8 KiB", "closed http #N: not an HTTP request",
                          "refused http #N: no such address", "refused http #N: not a GET"])

    async def test_a_peer_on_ipv6_is_named_with_brackets_around_its_address(self):
        self.start(host="::1")
        self.assertEqual(self.get("/nothing")[0], 404)
        member = await self.connect(hello=False)
        port = member.connection.local_address[1]
        await member.connection.send("rubbish")
        await member.connection.wait_closed()
        record = "\n".join(self.record())
        self.assertRegex(record, rf"(?m)^closed #1 \[::1\]:{port}: not a message$")
        self.assertRegex(record, r"(?m)^refused http #1 \[::1\]:\d+: no such address$")

    def test_holds_back_a_connections_later_probes(self):
        self.start()
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=PATIENCE)
        self.addCleanup(connection.close)
        began = time.monotonic()
        for _ in range(2):
            connection.request("GET", "/probe")
            answer = connection.getresponse()
            self.assertEqual((answer.status, answer.read()), (204, b""))
        self.assertGreaterEqual(time.monotonic() - began, 2)


if __name__ == "__main__":
    unittest.main()
