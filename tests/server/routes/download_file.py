"""Files for the client's download queue: the web-API download calls and a plain GET.

Every answer is the same scripted file, whose byte i is (i * 7 + i // 251) % 256,
so a slice shows where it was cut from and a file joined from two requests can be
compared with the source. The fixture file download.json sends the thirteen web-API
download calls here (handler "download_file"); GET /download/file serves it as a
plain address.

POST /__test__/download sets how the next answers behave (kept until reset or the
next call; members left out take their defaults):
  size=<n>            file length (default 200000)
  ignore_range=true   answer a Range with the whole file and 200
  drop_after=<n>      close the connection after n body bytes of this answer
  error_code=<n>      answer with a web-API error object {"success": false, ...}
  throttle_bps=<n>    send at most n bytes per second
  status=<code>       answer with this HTTP status and a short text
  nolength=true       no Content-Length: the body goes chunked

  Range: bytes=N-     206 with bytes N.. (Content-Range bytes N-E/S); 416 past the end
POST /__test__/download-sha256 gives the SHA-256 of the scripted file, hex.
"""
import asyncio
import hashlib
import re

from aiohttp import web

from tarnserver import registry

CHUNK = 16384


_FILES = {}


def file_bytes(size):
    # Made once per size. The pattern repeats every 128 blocks of 251 bytes, so one
    # period is built and repeated.
    if size not in _FILES:
        period = bytes(((i * 7) + (i // 251)) % 256 for i in range(128 * 251))
        _FILES.clear()
        _FILES[size] = (period * (size // len(period) + 1))[:size]
    return _FILES[size]


def _config(state):
    return state.extensions.setdefault("download", {})


async def _serve(ctx):
    request = ctx.request
    cfg = dict(_config(ctx.state))
    if "status" in cfg:
        return web.Response(status=int(cfg["status"]), text="no file")
    if "error_code" in cfg:
        return web.json_response({"success": False, "error": {"code": int(cfg["error_code"])}})
    size = int(cfg.get("size", 200000))
    start = 0
    status = 200
    headers = {"Content-Type": "application/octet-stream", "Accept-Ranges": "bytes"}
    m = re.fullmatch(r"bytes=(\d+)-", request.headers.get("Range", "").strip())
    if m and not cfg.get("ignore_range"):
        start = int(m.group(1))
        if start >= size:
            return web.Response(status=416, headers={"Content-Range": "bytes */%d" % size})
        status = 206
        headers["Content-Range"] = "bytes %d-%d/%d" % (start, size - 1, size)
    body = file_bytes(size)[start:]
    resp = web.StreamResponse(status=status, headers=headers)
    if cfg.get("nolength"):
        resp.enable_chunked_encoding()
    else:
        resp.content_length = len(body)
    await resp.prepare(request)
    drop_after = cfg.get("drop_after")
    throttle = int(cfg.get("throttle_bps", 0))
    sent = 0
    while sent < len(body):
        step = CHUNK
        if drop_after is not None:
            step = min(step, int(drop_after) - sent)
            if step <= 0:
                # What was written reaches the client first; then the connection is
                # reset, as a lost connection ends, before the body is complete.
                await asyncio.sleep(0.3)
                request.protocol.force_close()
                if request.transport is not None:
                    request.transport.abort()
                raise asyncio.CancelledError()
        if throttle > 0:
            step = min(step, max(1, throttle // 10))
        piece = body[sent:sent + step]
        await resp.write(piece)
        sent += len(piece)
        if throttle > 0:
            await asyncio.sleep(len(piece) / float(throttle))
    await resp.write_eof()
    return resp


@registry.handler("download_file")
async def download_file(ctx):
    return await _serve(ctx)


@registry.route("GET", "/download/file")
async def download_get(ctx):
    return await _serve(ctx)


@registry.control("download")
async def download_control(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    cfg = _config(ctx.state)
    cfg.clear()
    cfg.update(body)
    return {"success": True}


@registry.control("download-sha256")
async def download_sha256(ctx):
    size = int(_config(ctx.state).get("size", 200000))
    return {"sha256": hashlib.sha256(file_bytes(size)).hexdigest(), "size": size}
