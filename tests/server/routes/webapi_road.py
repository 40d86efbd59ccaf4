"""Calls of the web-API request road that need more than a fixed reply.

  fixture "handler": "echo_request"   replies with the raw query and body it got,
                                       and keeps them in the request's record as
                                       "raw_query" and "raw_body" (byte-exact checks)
  fixture "handler": "long_polling"    the task queue's LongPolling: hands out the
                                       replies queued with the control below, one per
                                       call; with none queued, no notices and the
                                       caller's own TimeStamp back
  POST /__test__/long-polling {"TimeStamp": T, "LongPollingData": [...]}
                                       queues one LongPolling reply

Replies that never end, for the client's time and size limits (each bounded, so
the server itself never waits for good):
  fixture "handler": "stall"           sends nothing for "hold_s" seconds (default
                                       300), then the usual success
  fixture "handler": "trickle"         starts a JSON reply at once, then one byte
                                       every "interval_ms" (default 200) for at
                                       most "hold_s" seconds
  fixture "handler": "gzip_bomb"       a gzip-encoded success whose body inflates to
                                       "inflated_mb" MiB (default 512) from about 1 MB
  fixture "handler": "endless_blanks"   the start of a JSON reply, then blanks between its
                                       tokens (no text ever ends) as fast
                                       as the client takes them, no length announced,
                                       for at most "max_mb" MiB (default 3072) or until
                                       the client leaves; the record gets "sent_mb"
  fixture "handler": "announced_length" headers announcing a body of "announce" bytes
                                       (default 2147483648), the start of a JSON reply,
                                       then nothing more for at most "hold_s" seconds
                                       (default 30); the record gets "held_s", how long
                                       the client stayed
"""
import asyncio
import zlib

from aiohttp import web

from tarnserver import registry


@registry.handler("echo_request")
async def echo_request(ctx):
    body = await ctx.request.read()  # aiohttp keeps the body it already read
    raw_body = body.decode("latin-1")
    raw_query = ctx.request.rel_url.raw_query_string
    ctx.record["raw_body"] = raw_body
    ctx.record["raw_query"] = raw_query
    return {"success": True, "data": {"raw_query": raw_query, "raw_body": raw_body,
                                      "cookie": ctx.request.headers.get("Cookie", "")}}


def _queue(state):
    return state.extensions.setdefault("long_polling", [])


@registry.handler("long_polling")
async def long_polling(ctx):
    queue = _queue(ctx.state)
    if queue:
        return {"success": True, "data": queue.pop(0)}
    stamp = ctx.params.get("TimeStamp", 0)
    return {"success": True, "data": {"TimeStamp": stamp, "LongPollingData": []}}


@registry.control("long-polling")
async def queue_long_polling(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    if "TimeStamp" not in body:
        raise ValueError("long-polling needs a TimeStamp")
    _queue(ctx.state).append({"TimeStamp": body["TimeStamp"],
                              "LongPollingData": body.get("LongPollingData", [])})
    return {"ok": True, "queued": len(_queue(ctx.state))}


@registry.handler("stall")
async def stall(ctx):
    await asyncio.sleep(float(ctx.entry.get("hold_s", 300)))
    return {"success": True}


@registry.handler("trickle")
async def trickle(ctx):
    response = web.StreamResponse(status=200, headers={"Content-Type": "application/json"})
    await response.prepare(ctx.request)
    await response.write(b'{"success": true, "data": "')
    interval = float(ctx.entry.get("interval_ms", 200)) / 1000.0
    deadline = asyncio.get_running_loop().time() + float(ctx.entry.get("hold_s", 300))
    try:
        while asyncio.get_running_loop().time() < deadline:
            await asyncio.sleep(interval)
            await response.write(b"a")
        await response.write(b'"}')
        await response.write_eof()
    except (ConnectionResetError, asyncio.CancelledError):
        pass
    return response


@registry.handler("announced_length")
async def announced_length(ctx):
    response = web.StreamResponse(status=200, headers={"Content-Type": "application/json"})
    response.content_length = int(ctx.entry.get("announce", 2147483648))
    await response.prepare(ctx.request)
    loop = asyncio.get_running_loop()
    started = loop.time()
    try:
        await response.write(b'{"success": true, "data": ')
        # Waits until the client leaves (or the hold ends); the body never comes.
        deadline = started + float(ctx.entry.get("hold_s", 30))
        transport = ctx.request.transport
        while loop.time() < deadline and transport is not None and not transport.is_closing():
            await asyncio.sleep(0.05)
    except (ConnectionResetError, asyncio.CancelledError):
        pass
    ctx.record["held_s"] = round(loop.time() - started, 3)
    return response


@registry.handler("endless_blanks")
async def endless_blanks(ctx):
    response = web.StreamResponse(status=200, headers={"Content-Type": "application/json"})
    response.enable_chunked_encoding()
    await response.prepare(ctx.request)
    block = b" " * (1 << 20)
    sent = 0
    try:
        await response.write(b'{"success": true, "data": ')
        transport = ctx.request.transport
        while sent < int(ctx.entry.get("max_mb", 3072)) and transport is not None and not transport.is_closing():
            await response.write(block)
            sent += 1
    except (ConnectionResetError, asyncio.CancelledError):
        pass
    ctx.record["sent_mb"] = sent
    return response


_BOMBS = {}


def _bomb(inflated_mb):
    if inflated_mb not in _BOMBS:
        packer = zlib.compressobj(9, zlib.DEFLATED, 31)  # gzip wrapping
        parts = [packer.compress(b'{"success": true, "data": "')]
        block = b"a" * (1 << 20)
        for _ in range(inflated_mb):
            parts.append(packer.compress(block))
        parts.append(packer.compress(b'"}'))
        parts.append(packer.flush())
        _BOMBS[inflated_mb] = b"".join(parts)
    return _BOMBS[inflated_mb]


@registry.handler("gzip_bomb")
async def gzip_bomb(ctx):
    body = _bomb(int(ctx.entry.get("inflated_mb", 512)))
    return web.Response(body=body, status=200,
                        headers={"Content-Type": "application/json", "Content-Encoding": "gzip"})
