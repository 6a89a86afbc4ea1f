"""A running kelvor-server, and a client of it written from docs/server.md alone."""
import asyncio
import http.client
import json
import os
import resource
import socket
import subprocess
import tempfile
import unittest

import websockets

SERVER = os.environ["KELVOR_SERVER"]
PATIENCE = 20
START_GAME, CARD_DIST, MOVE, TOGGLE, MOVE_END, HALT, START_TIMER, GAME_END = 1, 20, 30, 40, 50, 60, 80, 99


def loopback(n):
    """The nth of many loopback addresses, which the server tells apart as it would players' own."""
    return f"127.0.{1 + n // 250}.{1 + n % 250}"


def frame(opcode, payload=b"", fin=True):
    """A client's frame, masked with zeros, of at most 125 bytes."""
    return bytes([0x80 * fin | opcode, 0x80 | len(payload), 0, 0, 0, 0]) + payload


class Client:
    def __init__(self, connection):
        self.connection = connection

    async def send(self, op, **fields):
        await self.connection.send(json.dumps({"op": op, **fields}))

    async def raise_event(self, code, content):
        await self.send("raise", code=code, content=content if isinstance(content, str) else json.dumps(content))

    async def until(self, op):
        while (message := json.loads(await asyncio.wait_for(self.connection.recv(), PATIENCE)))["op"] != op:
            pass
        return message

    async def ask(self, op, answer, **fields):
        await self.send(op, **fields)
        return await self.until(answer)


class ServerTest(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        asyncio.get_running_loop().set_debug(False)

    def start(self, *options, max_files=None, host="127.0.0.1"):
        def limit():
            resource.setrlimit(resource.RLIMIT_NOFILE, (max_files, max_files))

        self.stderr = tempfile.TemporaryFile("w+")
        self.addCleanup(self.stderr.close)
        self.host = host
        self.server = subprocess.Popen([SERVER, "--listen", f"[{host}]:0", *options], stdout=subprocess.PIPE,
                                       stderr=self.stderr, text=True, preexec_fn=limit if max_files else None)
        self.addCleanup(self.stop)
        line = self.server.stdout.readline()
        self.assertRegex(line, r"^listening on [\d.:\[\]]+:\d+\n$")
        self.port = int(line.split(":")[-1])

    def stop(self):
        if not self.server.stdout.closed:
            self.server.terminate()
            self.server.communicate(timeout=PATIENCE)
        self.assertEqual(self.server.returncode, 0)

    def record(self):
        """Stops the server and returns the lines of its record. Whether the tests' address was slowed for taking
        more than its share of the server's time hangs on how fast the machine runs the server, so those lines
        are left out."""
        self.stop()
        self.stderr.seek(0)
        return [line for line in self.stderr.read().splitlines() if not line.startswith("slowed ")]

    def get(self, path, method="GET", source=None):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=PATIENCE,
                                                source_address=(source, 0) if source else None)
        connection.request(method, path)
        answer = connection.getresponse()
        result = answer.status, answer.read()
        connection.close()
        return result

    async def until_health(self, connections, rooms, seconds=PATIENCE):
        wanted = {"connections": connections, "rooms": rooms}
        for _ in range(seconds * 20):
            if (health := json.loads(self.get("/health")[1])) == wanted:
                return
            await asyncio.sleep(0.05)
        self.assertEqual(health, wanted)

    async def connect(self, hello=True, source=None):
        host = f"[{self.host}]" if ":" in self.host else self.host
        connection = await websockets.connect(f"ws://{host}:{self.port}/rooms", max_queue=None, ping_interval=None,
                                              local_addr=(source, 0) if source else None)
        self.addAsyncCleanup(connection.close)
        client = Client(connection)
        if hello:
            await client.ask("hello", "welcome", version="1", nickname="Tester")
        return client

    def raw_socket(self, source=None):
        raw = socket.socket()
        self.addCleanup(raw.close)
        raw.settimeout(PATIENCE)
        raw.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        if source:
            raw.bind((source, 0))
        raw.connect((self.host, self.port))
        return raw

    def raw_member(self, *messages, source=None):
        """A WebSocket that says hello and the messages, and never reads or answers again."""
        raw = self.raw_socket(source)
        raw.sendall(b"GET /rooms HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    b"Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n")
        self.assertIn(b" 101 ", raw.recv(1024))
        for message in ({"op": "hello", "version": "1"}, *messages):
            raw.sendall(frame(0x1, json.dumps(message).encode()))
        return raw
