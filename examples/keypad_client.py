#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Tolvar project
"""Enters darts into a running Tolvar over its phone keypad's channel.

usage: keypad_client.py ADDRESS:PORT PIN|TOKEN DART...
       keypad_client.py 192.168.1.20:8421 1234 T20 T20 D16 undo M

Pairs with the PIN of Tolvar's Phone Keypad window, or with a device's
token made there by "Add a device..." (no PIN then), sends each dart (or
"undo"), and prints what Tolvar answers and the state it sends back.
Needs Debian's python3-websockets.
"""
import asyncio
import json
import sys
import time

import websockets


async def main(address, secret, darts):
    async with websockets.connect(f"ws://{address}/ws") as channel:
        # A device's numbers must go on rising over its reconnections, for
        # Tolvar answers a number it has seen again without acting on it:
        # the milliseconds since 1970 do.
        number = int(time.time() * 1000)

        async def ask(**message):
            nonlocal number
            number += 1
            await channel.send(json.dumps({"n": number, **message}))
            while True:  # the states that come meanwhile, then the answer
                reply = json.loads(await channel.recv())
                if reply["type"] == "state":
                    scores = (f"{p['name']} {p.get('score', p.get('points'))}"
                              for p in reply["players"])
                    print("state", *scores, "turn", " ".join(reply["turn"]) or "-")
                elif reply.get("n") == number:
                    return reply

        if secret.isdigit() and len(secret) == 4:
            print(await ask(type="pin", pin=secret))
        else:
            print(await ask(type="hello", token=secret))
        for dart in darts:
            message = {"type": "undo"} if dart == "undo" else {"type": "dart", "code": dart}
            print(dart, await ask(**message))


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
