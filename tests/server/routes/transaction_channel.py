"""The POS text channel "/tq_transaction_task/?hbId=&id=": one WebSocket per POS device that
sends the device's receipt text as JSON frames. The request log keeps each upgrade's query
and cookie, so tests read what the client asked for.

  POST /__test__/pos-channel {"frames": [{...}, "text"...]}   send each frame to every open
                                                              channel socket (an object as
                                                              compact JSON, a string as given)
  POST /__test__/pos-channel {"id": n, "frames": [...]}       only to the sockets of device n
  POST /__test__/pos-channel {"close": true}                  drop every open channel socket
  POST /__test__/pos-channel {}                               only count the open sockets
The reply tells how many sockets are open (and were sent to).
"""
import json

from tarnserver import registry

PATH = "/tq_transaction_task/"


def _sockets(state):
    return state.extensions.setdefault("pos_channel_sockets", {})


def _device_id(request):
    try:
        return int(request.query.get("id", "0"))
    except ValueError:
        return 0


@registry.websocket(PATH)
async def pos_channel(ctx, ws):
    sockets = _sockets(ctx.state)
    sockets[ws] = _device_id(ctx.request)
    feed = ctx.state.extensions.get("pos_channel_feed")
    if feed:
        feed(ws, sockets[ws])
    try:
        async for _ in ws:  # the client sends nothing we act on
            pass
    finally:
        _sockets(ctx.state).pop(ws, None)


@registry.on_reset
def _forget(state):
    state.extensions.pop("pos_channel_sockets", None)


async def send_frames(state, frames, device=None):
    sent = 0
    for ws, dev in list(_sockets(state).items()):
        if ws.closed or (device is not None and dev != device):
            continue
        sent += 1
        for frame in frames:
            text = frame if isinstance(frame, str) else json.dumps(frame, separators=(",", ":"))
            try:
                await ws.send_str(text)
            except ConnectionError:
                break
    return sent


@registry.control("pos-channel")
async def pos_channel_control(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    state = ctx.state
    open_sockets = [ws for ws in _sockets(state) if not ws.closed]
    if body.get("close"):
        for ws in open_sockets:
            await ws.close()
        return {"ok": True, "sockets": len(open_sockets)}
    frames = body.get("frames", [])
    device = body.get("id")
    sent = await send_frames(state, frames, int(device) if device is not None else None) if frames else 0
    return {"ok": True, "sockets": len(open_sockets), "sent": sent}
