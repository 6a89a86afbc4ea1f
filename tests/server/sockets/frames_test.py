"""Every frame costs its sender what the limits say, whole or in parts, and no more."""
import json
import re
import socket
import struct
import unittest

from harness import *

# What a connection may send at once: the burst and the one it is sending.
ALLOWANCE = 201
# What the server may hold unread when it counts headers, in bytes, and how many it counts to a frame.
HELD, HEADER = 6 + 8 + 125, 8


def long_frame(opcode, payload, fin=True):
    """A client's frame of 126 to 65535 bytes, masked with zeros: its header is 8 bytes."""
    return bytes([0x80 * fin | opcode, 0x80 | 126]) + struct.pack("!H", len(payload)) + b"\0" * 4 + payload


def read_until_end(raw):
    """All the server sends until it ends the connection; None when it resets it."""
    got = b""
    try:
        while chunk := raw.recv(65536):
            got += chunk
    except ConnectionResetError:
        return None
    return got


def read_until(raw, text, times=1):
    """What the server sends until `text` has come `times` times, or it ends the connection."""
    got = b""
    while got.count(text) < times and (chunk := raw.recv(65536)):
        got += chunk
    return got


class FramesTest(ServerTest):
    def closed_for(self, reason):
        return len(re.findall(rf"^closed #\d+ 127\.0\.0\.1:\d+: {reason}$", "\n".join(self.record()), re.M))

    def test_empty_frames_count_by_their_headers(self):
        self.start()
        hello = len(json.dumps({"op": "hello", "version": "1"}))
        # The hello, the opening of a message and its empty parts, as the server counts them.
        counted = lambda parts: (6 + hello + 6 + 6 * parts - hello - HELD) // HEADER
        under = next(parts for parts in range(1000) if counted(parts) >= ALLOWANCE - 15)
        over = next(parts for parts in range(1000) if counted(parts) >= ALLOWANCE + 15)
        for parts, closed in ((under, False), (over, True)):
            with self.subTest(parts=parts):
                raw = self.raw_member()
                raw.sendall(frame(0x1, fin=False) + frame(0x0, fin=False) * parts
                            + frame(0x0, b'{"op":"leaveLobby"}'))
                if closed:
                    self.assertIn(b"too many frames", read_until_end(raw) or b"")
                else:
                    self.assertIn(b"leftLobby", read_until(raw, b"leftLobby"))
                raw.close()
        self.assertEqual(self.closed_for("too many frames"), 1)

    def test_each_part_of_a_message_counts_once(self):
        self.start()
        parts = [b'{"op":"leaveLobby","padding":"' + b"x" * 130, b"y" * 130, b"z" * 130 + b'"}']
        message = (long_frame(0x1, parts[0], fin=False) + long_frame(0x0, parts[1], fin=False)
                   + long_frame(0x0, parts[2]))
        for messages, closed in ((ALLOWANCE // 3 - 15, False), (ALLOWANCE // 3 + 15, True)):
            with self.subTest(messages=messages):
                raw = self.raw_member()
                raw.sendall(message * messages)
                if closed:
                    self.assertIn(b"too many frames", read_until_end(raw) or b"")
                else:
                    self.assertEqual(read_until(raw, b"leftLobby", messages).count(b"leftLobby"), messages)
                    raw.shutdown(socket.SHUT_WR)
                    self.assertNotIn(b"too many frames", read_until_end(raw) or b"")
                raw.close()
        self.assertEqual(self.closed_for("too many frames"), 1)

    def test_a_member_told_to_go_that_keeps_sending_is_cut_off(self):
        self.start()
        chunk = frame(0x2, b"x" * 125) * 64
        for more, answers in ((8 * 1024, True), (None, False)):
            with self.subTest(more=more):
                raw = self.raw_member()
                raw.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 4096)
                raw.sendall(frame(0x1, b"rubbish"))
                self.assertIn(b"not a message", raw.recv(4096) + raw.recv(4096))
                if answers:
                    # A little more, then the answer to the close: the close ends as it should.
                    raw.sendall(chunk[:more] + frame(0x8, struct.pack("!H", 1000)))
                    self.assertIsNotNone(read_until_end(raw))
                else:
                    # Only about one request's worth more is read; without that cut the server would read on
                    # for a whole second.
                    sent = 0
                    with self.assertRaises(OSError):
                        while sent < 64 * 1024 * 1024:
                            raw.sendall(chunk)
                            sent += len(chunk)
                    self.assertLess(sent, 4 * 1024 * 1024)
                raw.close()


if __name__ == "__main__":
    unittest.main()
