"""A large answer written out between turns of the server's one loop.

A real server answers its other clients while it writes a list of 100,000 records; the test
server runs every call on one asyncio loop, so an answer dumped in one go held every other call
(and every other client's probe) for as long as the dump took: up to a second and a half for the
big site's POS devices. The text written here is byte for byte what json.dumps(obj,
separators=(",", ":")) writes."""
import asyncio
import json

SEPARATORS = (",", ":")
# Records of a long list written between two turns of the loop.
PER_TURN = 2000
# A list up to this long has its members written one by one (a few large records, such as
# privilege profiles listing every camera); a longer one is written a part at a time.
FEW = 64


class _Writer:
    def __init__(self):
        self.out = []
        self.since_turn = 0

    async def step(self, weight):
        self.since_turn += weight
        if self.since_turn >= PER_TURN:
            self.since_turn = 0
            await asyncio.sleep(0)

    async def write(self, value):
        if isinstance(value, dict) and value and all(isinstance(k, str) for k in value):
            self.out.append("{")
            # Taken first: another call may change the record between two turns.
            for n, (key, member) in enumerate(list(value.items())):
                if n:
                    self.out.append(",")
                self.out.append(json.dumps(key))
                self.out.append(":")
                await self.write(member)
            self.out.append("}")
        elif isinstance(value, list) and len(value) > FEW:
            value = list(value)
            self.out.append("[")
            for start in range(0, len(value), PER_TURN):
                if start:
                    self.out.append(",")
                self.out.append(json.dumps(value[start:start + PER_TURN], separators=SEPARATORS)[1:-1])
                await self.step(PER_TURN)
            self.out.append("]")
        elif isinstance(value, list) and any(isinstance(v, (dict, list)) for v in value):
            self.out.append("[")
            for n, member in enumerate(value):
                if n:
                    self.out.append(",")
                await self.write(member)
            self.out.append("]")
        else:
            self.out.append(json.dumps(value, separators=SEPARATORS))
            await self.step(1)


async def dumps(obj):
    """json.dumps(obj, separators=(",", ":")), yielding to the loop between parts."""
    writer = _Writer()
    await writer.write(obj)
    return "".join(writer.out)


async def each(items):
    """The items one by one, with a turn of the loop after every PER_TURN of them (for work on
    each record of a site-sized list)."""
    for n, item in enumerate(list(items)):
        if n and n % PER_TURN == 0:
            await asyncio.sleep(0)
        yield item


async def parts(items):
    """The items in parts of PER_TURN, with a turn of the loop after the work on each part."""
    items = list(items)
    for start in range(0, len(items), PER_TURN):
        if start:
            await asyncio.sleep(0)
        yield items[start:start + PER_TURN]
