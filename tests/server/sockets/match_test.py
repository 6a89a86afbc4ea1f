"""Whole matches, with the scores counted here from the cards that were played."""
import asyncio
import json
import random
import unittest

from harness import *


def line_points(cards):
    low, middle, high = ranks = sorted(card["KelvorCardValue"] for card in cards)
    one_suit = len({card["CardType"] for card in cards}) == 1
    if low == high:
        return 100
    if ranks in ([low, low + 1, low + 2], [1, 12, 13]):
        return 60 if one_suit else 40
    return 20 if one_suit else 10 if middle in (low, high) else 0


def placement_points(board, row, column):
    lines = [[board.get((row + down * i, column + across * i)) for i in range(first, first + 3)]
             for down, across in ((0, 1), (1, 0), (1, 1), (1, -1)) for first in (-2, -1, 0)]
    points = [p for p in (line_points(line) for line in lines if all(line)) if p]
    return sum(points) * (len(points) + 1 if len(points) > 1 else 1)


class MatchTest(ServerTest):
    async def play(self, client, seat, seats, sleeps_at=None):
        chance, scores, turns = random.Random(seat), [0] * seats, 0
        size = 48 // seats
        hand, undrawn = [0, 1, 2, 3], list(range(4, size))
        await client.raise_event(START_TIMER, {"PlayerIndex": seat})
        if seat == 0:
            await client.raise_event(START_GAME, "Start Game")
        while True:
            event = await client.until("event")
            code, params = event["code"], event["params"]
            if code in (START_GAME, START_TIMER, MOVE_END):
                continue
            data = json.loads(params.get("0") or params["1"])
            if code == CARD_DIST:
                self.assertEqual(len({(card["CardType"], card["Value"]) for card in data}), 52)
                deal, board = data, dict(zip(((2, 3), (3, 3), (2, 2), (3, 2)), data))
            elif code == TOGGLE:
                self.assertEqual(data["AllPlayerScores"], scores)
                if data["PlayerIndex"] != seat or (turns := turns + 1) == sleeps_at:
                    continue
                index = hand.pop(chance.randrange(len(hand)))
                hand, undrawn = hand + undrawn[:1], undrawn[1:]
                row, column = chance.choice([(r, c) for r in range(5) for c in range(8) if (r, c) not in board])
                await client.raise_event(MOVE, {"PlayerIndex": seat, "CardIndex": index, "BoardCol": column,
                                                "BoardRow": row, "Card": deal[4 + seat * size + index]})
            elif code == MOVE and data["CardIndex"] != -1:
                mover, cell = data["PlayerIndex"], (data["BoardRow"], data["BoardCol"])
                self.assertNotIn(cell, board)
                self.assertEqual(data["Card"], deal[4 + mover * size + data["CardIndex"]])
                board[cell] = data["Card"]
                scores[mover] += placement_points(board, *cell)
                await client.raise_event(MOVE_END, {"PlayerIndex": mover})
            elif code != MOVE:
                self.assertEqual((code, data, len(board)), (GAME_END, {"playerScores": scores}, 40))
                return await client.connection.close()

    async def test_members_and_bots_play_to_a_full_board(self):
        self.start("--seed", "7", "--bot-delay", "0.001", "--turn-timeout", "3")
        players = []
        rooms = ((2, 2, None), (2, 1, 3), (3, 2, None), (4, 4, None), (4, 1, None))
        for n, (seats, members, sleeps_at) in enumerate(rooms):
            wish = {"gId": f"{seats}/{members}"}
            # Each room from an address of its own, as a group may have only a few rooms waiting at once.
            clients = [await self.connect(source=loopback(n)) for _ in range(members)]
            # As the game makes a room of the match: once its own search has found none.
            await clients[0].ask("joinRandom", "refused", expect=wish, maxPlayers=seats, plugin="KelvorMatch")
            await clients[0].ask("create", "joined", maxPlayers=seats, properties=wish, listed=["gId"],
                                 plugin="KelvorMatch", playerTtl=10)
            for client in clients[1:]:
                await client.ask("joinLobby", "joinedLobby")
                await client.ask("joinRandom", "joined", expect=wish, maxPlayers=seats)
            players += [self.play(client, seat, seats, sleeps_at) for seat, client in enumerate(clients)]
        await asyncio.gather(*players)
        await self.until_health(0, 0)


if __name__ == "__main__":
    unittest.main()
