"""The push channel "/tq_message_task/": a WebSocket that sends what a test posts.

  POST /__test__/push {"text": "..."}        one text frame, sent as given (may be broken JSON)
  POST /__test__/push {"notices": {...}}     one frame holding these notices
  POST /__test__/push {"close": true}        close every open push socket
  POST /__test__/push {"fill_mb": n}         one frame {"camUpdate": "aaa..."} of about n MiB, made here
  POST /__test__/push {"silent": true}       sockets opened from now on read nothing and so
                                             answer no ping (a connection dead after its
                                             handshake); false: back to normal
  POST /__test__/push {"storm": {"frames": [{...}, ...], "per_second": n, "after_ms": d}}
                                             a storm: each object one frame of its notices, sent
                                             to the sockets open at each frame's time, n a second
                                             (default 1000), in the background, d ms after the
                                             reply (default 0; the frames are made before it);
                                             "storm_sent" in a later reply counts those sent
The reply tells how many sockets got it (a storm: how many are open as it starts). A script
rule for the path (for example http_status 403) refuses the upgrade, so the client falls back
to polling. close_session(state, sid) closes the sockets a session opened, as a server does
once it has ended that session.
"""
import asyncio
import json

from tarnserver import registry

PATH = "/tq_message_task/"


def _sockets(state):
    return state.extensions.setdefault("push_sockets", set())


def _owners(state):
    """The session id each open socket was opened with."""
    return state.extensions.setdefault("push_socket_sessions", {})


async def close_session(state, sid):
    for ws, owner in list(_owners(state).items()):
        if owner == sid and not ws.closed:
            await ws.close()


@registry.websocket(PATH)
async def push_socket(ctx, ws):
    sockets = _sockets(ctx.state)
    sockets.add(ws)
    _owners(ctx.state)[ws] = (ctx.record.get("cookies") or {}).get("id", "")
    try:
        if ctx.state.extensions.get("push_silent"):
            # Reading is what answers pings: a socket that never reads never answers.
            for _ in range(600):
                if ws.closed or not ctx.state.extensions.get("push_silent"):
                    break
                await asyncio.sleep(0.1)
            return
        async for _ in ws:  # the client sends nothing we act on
            pass
    finally:
        _sockets(ctx.state).discard(ws)
        _owners(ctx.state).pop(ws, None)


async def _storm(state, token, texts, per_second, after_s):
    """Sends the frames paced from the storm's start, so a slow frame does not slow the rest; a
    reset or a later storm ends it."""
    loop = asyncio.get_running_loop()
    await asyncio.sleep(after_s)
    started = loop.time()
    for n, text in enumerate(texts):
        if state.extensions.get("push_storm") is not token:
            return
        due = started + n / per_second
        if due > loop.time():
            await asyncio.sleep(due - loop.time())
        for ws in [ws for ws in _sockets(state) if not ws.closed]:
            try:
                await ws.send_str(text)
            except ConnectionError:
                pass
        state.extensions["push_storm_sent"] = n + 1


@registry.control("push")
async def push(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    sockets = [ws for ws in _sockets(ctx.state) if not ws.closed]
    if "storm" in body:
        storm = body["storm"]
        if not isinstance(storm, dict) or not isinstance(storm.get("frames"), list):
            raise ValueError("storm needs a list of frames")
        per_second = float(storm.get("per_second", 1000))
        after_s = float(storm.get("after_ms", 0)) / 1000
        if per_second <= 0 or after_s < 0:
            raise ValueError("storm per_second must be above 0, after_ms not below")
        texts = [json.dumps(frame, separators=(",", ":")) for frame in storm["frames"]]
        token = object()
        ctx.state.extensions["push_storm"] = token
        ctx.state.extensions["push_storm_sent"] = 0
        asyncio.ensure_future(_storm(ctx.state, token, texts, per_second, after_s))
    elif "silent" in body:
        ctx.state.extensions["push_silent"] = bool(body["silent"])
    elif body.get("close"):
        for ws in sockets:
            await ws.close()
    elif "text" in body or "notices" in body or "fill_mb" in body:
        if "fill_mb" in body:
            text = '{"camUpdate":"' + "a" * (int(body["fill_mb"]) << 20) + '"}'
        elif "text" in body:
            text = body["text"]
        else:
            text = json.dumps(body["notices"], separators=(",", ":"))
        for ws in sockets:
            try:
                await ws.send_str(text)
            except ConnectionError:
                pass  # a client that refuses a frame closes its socket under it
    else:
        raise ValueError("push needs text, notices or close")
    return {"ok": True, "sockets": len(sockets), "storm_sent": ctx.state.extensions.get("push_storm_sent", 0)}
