"""Device status stream: one long GET answered by an endless multipart response whose
parts are text status messages, one per cycle.

GET /webapi/<55 underscores>entry.cgi?api=ULVO.Tarnwatch.Camera.Status&method=Cycle...
and its central-server form (api=ULVO.Tarnwatch.CMS&method=Redirect&isMFStream=true).
An "Authorization: Basic Og==" header (empty user and password) is accepted like none.

  POST /__test__/cam-status {"messages": [...], "interval_ms": 250, "repeat": true,
                             "drop_after": n, "stall": false, "trickle": false, "status": 200}
      the script for the next streams: the messages in order, one per interval; with
      repeat the last one goes on being sent, else the stream stays open and silent;
      drop_after closes the connection after n parts; stall sends the head only;
      trickle sends the parts one byte a second; status answers with that HTTP status
      instead
  POST /__test__/cam-status {"append": [...]}   more messages for the streams open now
      (sent after theirs, the last one then repeated as before) and for later ones
  POST /__test__/cam-status {}   the script and every stream request so far
      ("path": the raw path and query as received, "open": still connected)
"""
import asyncio

from aiohttp import web

from tarnserver import registry

STATUS_PATH = "/webapi/" + "_" * 55 + "entry.cgi"
BOUNDARY = "tarnstatus"


def _store(state):
    return state.extensions.setdefault("cam_status", {"script": {}, "streams": []})


def _reset(state):
    state.extensions.pop("cam_status", None)


registry.RESET_HOOKS.append(_reset)


def _part(text):
    body = text.encode("utf-8")
    head = "--%s\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n\r\n" % (BOUNDARY, len(body))
    return head.encode("ascii") + body + b"\r\n"


@registry.route("GET", STATUS_PATH)
async def cam_status_stream(ctx):
    claimed = registry.claim_stream(ctx)
    if claimed is not None:
        return await claimed(ctx)
    request = ctx.request
    store = _store(ctx.state)
    script = dict(store["script"])
    rec = {"path": request.raw_path, "open": True, "messages": list(script.get("messages", []))}
    store["streams"].append(rec)
    status = int(script.get("status", 200))
    if status != 200:
        rec["open"] = False
        return web.Response(status=status, text="no stream")
    response = web.StreamResponse(
        status=200, headers={"Content-Type": "multipart/x-mixed-replace; boundary=" + BOUNDARY})
    try:
        await response.prepare(request)
        if script.get("stall"):
            while True:
                await asyncio.sleep(1)
        messages = rec["messages"]
        interval = float(script.get("interval_ms", 250)) / 1000.0
        drop_after = script.get("drop_after")
        sent = 0
        index = 0
        while True:
            if index < len(messages):
                text = messages[index]
                index += 1
            elif script.get("repeat", True) and messages:
                text = messages[-1]
            else:
                await asyncio.sleep(1)
                continue
            part = _part(text)
            if script.get("trickle"):
                for i in range(len(part)):
                    await response.write(part[i:i + 1])
                    await asyncio.sleep(1)
            else:
                await response.write(part)
            sent += 1
            if drop_after is not None and sent >= int(drop_after):
                request.transport.close()
                break
            await asyncio.sleep(interval)
    except (ConnectionError, OSError, asyncio.CancelledError):
        pass
    finally:
        rec["open"] = False
    return response


@registry.control("cam-status")
async def cam_status_control(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    store = _store(ctx.state)
    if "append" in body:
        more = [str(m) for m in body["append"]]
        for stream in store["streams"]:
            if stream["open"]:
                stream["messages"].extend(more)
        store["script"]["messages"] = list(store["script"].get("messages", [])) + more
    elif body:
        store["script"] = body
    return {"script": store["script"], "streams": [{"path": s["path"], "open": s["open"]} for s in store["streams"]]}
