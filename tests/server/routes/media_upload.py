"""Raw upload sink: the endless talk-back upload of the client's microphone.

POST /webapi/<55 underscores>entry.cgi?api=ULVO.Tarnwatch.AudioOut&method=SetupChannel...
is read as it arrives; the payload is what follows the head of the one multipart part.

  POST /__test__/raw-uploads {}               what every upload brought so far
  POST /__test__/raw-uploads {"close": true}  also close every open upload connection
Each upload: "query", "bytes" (all body bytes), "payload_bytes", "payload" (Base64 of
the first 256 KiB of the payload), "open", "cookie" (the Cookie header), "seconds" (from
the first body bytes to the last, for byte rates), "content_type" and "content_length"
(the request's headers as sent), "part_head" (the body up to the payload, as text),
"delimiters" (boundary lines inside the kept payload) and "pcm" (the first 64 payload bytes
expanded from G.711 mu-law to 16-bit samples, bias 132).
"""
import base64
import time

from aiohttp import web

from tarnserver import registry

UPLOAD_PATH = "/webapi/" + "_" * 55 + "entry.cgi"
PART_HEAD_END = b"application/octet-stream\r\n\r\n"
KEEP = 256 * 1024
BOUNDARY = b"-----------ULVOMULTIPART_BOUNDARY-----------"


def mulaw_to_linear(value):
    """G.711 mu-law expansion of one byte (bias 132), as the camera's speaker hears it."""
    u = ~value & 0xFF
    magnitude = (((u & 0x0F) << 3) + 132) << ((u & 0x70) >> 4)
    return 132 - magnitude if u & 0x80 else magnitude - 132


def _uploads(state):
    return state.extensions.setdefault("raw_uploads", [])


@registry.route("POST", UPLOAD_PATH)
async def raw_upload(ctx):
    request = ctx.request
    rec = {"query": request.query_string, "bytes": 0, "body": bytearray(), "open": True,
           "transport": request.transport, "cookie": request.headers.get("Cookie", ""),
           "first": None, "last": None,
           "content_type": request.headers.get("Content-Type", ""),
           "content_length": request.headers.get("Content-Length", "")}
    _uploads(ctx.state).append(rec)
    try:
        while True:
            chunk = await request.content.readany()
            if not chunk:
                break
            now = time.monotonic()
            if rec["first"] is None:
                rec["first"] = now
            rec["last"] = now
            rec["bytes"] += len(chunk)
            if len(rec["body"]) < KEEP + 4096:
                rec["body"] += chunk
    except (ConnectionError, OSError):
        pass
    finally:
        rec["open"] = False
    return web.Response(text="closed")


def _describe(rec):
    body = bytes(rec["body"])
    at = body.find(PART_HEAD_END)
    payload = body[at + len(PART_HEAD_END):] if at >= 0 else b""
    head_size = at + len(PART_HEAD_END) if at >= 0 else len(body)
    return {
        "query": rec["query"],
        "bytes": rec["bytes"],
        "payload_bytes": max(0, rec["bytes"] - head_size),
        "payload": base64.b64encode(payload[:KEEP]).decode("ascii"),
        "open": rec["open"],
        "cookie": rec["cookie"],
        "seconds": (rec["last"] - rec["first"]) if rec["first"] is not None else 0.0,
        "content_type": rec["content_type"],
        "content_length": rec["content_length"],
        "part_head": body[:head_size].decode("latin-1") if at >= 0 else "",
        "delimiters": payload[:KEEP].count(BOUNDARY),
        "pcm": [mulaw_to_linear(b) for b in payload[:64]],
    }


@registry.control("raw-uploads")
async def raw_uploads(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    uploads = _uploads(ctx.state)
    if body.get("close"):
        for rec in uploads:
            transport = rec.get("transport")
            if transport is not None and not transport.is_closing():
                transport.close()
    return {"uploads": [_describe(rec) for rec in uploads]}
