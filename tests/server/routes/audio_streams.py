"""The sound streams of the client's local players: the action-rule alert sounds and the
audio pattern stream. Both are endless multipart responses scripted by the test.

GET /webapi/entry.cgi?api=ULVO.Tarnwatch.ActionRule&method=SendData2Player&version=1
    the alert stream (fixtures/audio.json names the handler "alert_audio_stream").
GET /webapi/<55 underscores>entry.cgi?api=ULVO.Tarnwatch.AudioPattern&method=PlayPattern...
    and its Redirect form (webAPI={...}): the pattern stream, claimed from the status route.

  POST /__test__/audio-stream {"stream": "alert" | "pattern", "parts": [...],
                               "interval_ms": 20, "repeat": false, "drop_after": n,
                               "status": 200}
      the script for that stream's next requests. A part is
        {"ulaw": n, "header": h}   h header bytes (0x55) then n mu-law bytes of a 1 kHz tone
        {"text": "TQWebClientAO"}  that text
        {"size": n}                n zero bytes
      After the parts the stream stays open and silent (or, with repeat, starts over);
      drop_after closes the connection after that many parts; status answers with that
      HTTP status instead of streaming.
  POST /__test__/audio-stream {"stream": ...}
      the script and every request of that stream so far: "path" (raw, as received),
      "params" (query values, JSON texts decoded; the Redirect's webAPI as an object),
      "open", "parts" sent, "time".
"""
import asyncio
import json
import math
import time

from aiohttp import web

from tarnserver import registry
from tarnserver.requestlog import parse_pairs

BOUNDARY = "tarnaudio"


def _store(state, stream):
    streams = state.extensions.setdefault("audio_streams", {})
    return streams.setdefault(stream, {"script": {}, "requests": []})


@registry.on_reset
def _reset(state):
    state.extensions.pop("audio_streams", None)


def ulaw_encode(sample):
    sign = 0x80 if sample < 0 else 0
    magnitude = min(abs(sample), 32635) + 132
    exponent = 7
    mask = 0x4000
    while exponent > 0 and not magnitude & mask:
        exponent -= 1
        mask >>= 1
    mantissa = (magnitude >> (exponent + 3)) & 0x0F
    return ~(sign | (exponent << 4) | mantissa) & 0xFF


def tone(count):
    return bytes(ulaw_encode(int(8000 * math.sin(2 * math.pi * 1000 * i / 8000))) for i in range(count))


def part_body(part):
    if "text" in part:
        return str(part["text"]).encode("utf-8")
    if "ulaw" in part:
        return b"\x55" * int(part.get("header", 0)) + tone(int(part["ulaw"]))
    return b"\x00" * int(part.get("size", 0))


def _decoded_query(request):
    out = {}
    for name, value in parse_pairs(request.rel_url.raw_query_string, plus_is_space=False).items():
        try:
            out[name] = json.loads(value)
        except ValueError:
            out[name] = value
    return out


async def _serve(ctx, stream):
    request = ctx.request
    store = _store(ctx.state, stream)
    script = dict(store["script"])
    rec = {"path": request.raw_path, "params": _decoded_query(request), "open": True, "parts": 0,
           "time": time.time()}
    store["requests"].append(rec)
    status = int(script.get("status", 200))
    if status != 200:
        rec["open"] = False
        return web.Response(status=status, text="no stream")
    response = web.StreamResponse(
        status=200, headers={"Content-Type": "multipart/x-mixed-replace; boundary=" + BOUNDARY})
    parts = [part_body(p) for p in script.get("parts", [])]
    interval = float(script.get("interval_ms", 20)) / 1000.0
    drop_after = script.get("drop_after")
    try:
        await response.prepare(request)
        index = 0
        while True:
            if index >= len(parts):
                if script.get("repeat") and parts:
                    index = 0
                else:
                    await asyncio.sleep(1)
                    continue
            body = parts[index]
            index += 1
            head = "--%s\r\nContent-Type: audio/basic\r\nContent-Length: %d\r\n\r\n" % (BOUNDARY, len(body))
            await response.write(head.encode("ascii") + body + b"\r\n")
            rec["parts"] += 1
            if drop_after is not None and rec["parts"] >= int(drop_after):
                request.transport.close()
                break
            await asyncio.sleep(interval)
    except (ConnectionError, OSError, asyncio.CancelledError):
        pass
    finally:
        rec["open"] = False
    return response


@registry.handler("alert_audio_stream")
async def alert_audio_stream(ctx):
    return await _serve(ctx, "alert")


def _is_pattern_request(ctx):
    query = _decoded_query(ctx.request)
    if query.get("api") == "ULVO.Tarnwatch.AudioPattern":
        return True
    inner = query.get("webAPI")
    return isinstance(inner, dict) and inner.get("api") == "ULVO.Tarnwatch.AudioPattern"


@registry.stream_claim(_is_pattern_request)
async def pattern_audio_stream(ctx):
    return await _serve(ctx, "pattern")


@registry.control("audio-stream")
async def audio_stream_control(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    stream = body.get("stream", "alert")
    store = _store(ctx.state, stream)
    script = {k: v for k, v in body.items() if k != "stream"}
    if script:
        store["script"] = script
    return {"script": store["script"], "requests": store["requests"]}
