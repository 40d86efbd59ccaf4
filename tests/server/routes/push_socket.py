"""The push channel "/tq_message_task/": a WebSocket that sends what a test posts.

  POST /__test__/push {"text": "..."}        one text frame, sent as given (may be broken JSON)
  POST /__test__/push {"notices": {...}}     one frame holding these notices
  POST /__test__/push {"close": true}        close every open push socket
The reply tells how many sockets got it. A script rule for the path (for example
http_status 403) refuses the upgrade, so the client falls back to polling.
"""
import json

from tarnserver import registry

PATH = "/tq_message_task/"


def _sockets(state):
    return state.extensions.setdefault("push_sockets", set())


@registry.websocket(PATH)
async def push_socket(ctx, ws):
    sockets = _sockets(ctx.state)
    sockets.add(ws)
    try:
        async for _ in ws:  # the client sends nothing we act on
            pass
    finally:
        _sockets(ctx.state).discard(ws)


@registry.control("push")
async def push(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    sockets = [ws for ws in _sockets(ctx.state) if not ws.closed]
    if body.get("close"):
        for ws in sockets:
            await ws.close()
    elif "text" in body or "notices" in body:
        text = body["text"] if "text" in body else json.dumps(body["notices"], separators=(",", ":"))
        for ws in sockets:
            await ws.send_str(text)
    else:
        raise ValueError("push needs text, notices or close")
    return {"ok": True, "sockets": len(sockets)}
