"""Files over HTTP with byte ranges, as the media engine's HTTP byte source reads them.

GET /media/file serves a body whose byte i is i % 251, so any slice of it shows where
it was cut from. The request's Range header is kept in the request log as usual.

Query options:
  size=<n>       body length (default 1000)
  ranges=0       ignore Range and always send the whole body with 200
  nolength=1     no Content-Length: the body goes chunked
  status=<code>  answer with this status and a short text instead
  piece=<n>      send the body in pieces of n bytes ...
  pause=<ms>     ... with this pause before each piece after the first (default 100)
  cut=<n>        send only the first n bytes of the body, then close the connection
                 (Content-Length still gives the whole body)

  Range: bytes=N-   206 with the bytes from N on (Content-Range bytes N-E/S);
                    416 when N lies past the end
"""
import asyncio
import re

from aiohttp import web

from tarnserver import registry


def body_bytes(size):
    return (bytes(range(251)) * (size // 251 + 1))[:size]


@registry.route("GET", "/media/file")
async def media_file(ctx):
    request = ctx.request
    q = request.query
    if "status" in q:
        return web.Response(status=int(q["status"]), text="no file")
    size = int(q.get("size", "1000"))
    start = 0
    status = 200
    headers = {"Content-Type": "application/octet-stream", "Accept-Ranges": "bytes"}
    m = re.fullmatch(r"bytes=(\d+)-", request.headers.get("Range", "").strip())
    if m and size > 0 and q.get("ranges") != "0":
        start = int(m.group(1))
        if start >= size:
            return web.Response(status=416, headers={"Content-Range": "bytes */%d" % size})
        status = 206
        headers["Content-Range"] = "bytes %d-%d/%d" % (start, size - 1, size)
    body = body_bytes(size)[start:]
    piece = int(q.get("piece", "0"))
    cut = int(q["cut"]) if "cut" in q else None
    if q.get("nolength") != "1" and piece <= 0 and cut is None:
        return web.Response(status=status, body=body, headers=headers)
    resp = web.StreamResponse(status=status, headers=headers)
    if q.get("nolength") == "1":
        resp.enable_chunked_encoding()
    else:
        resp.content_length = len(body)
    await resp.prepare(request)
    sent = body if cut is None else body[:cut]
    step = piece if piece > 0 else max(1, len(sent))
    pause = int(q.get("pause", "100")) / 1000.0
    try:
        for at in range(0, len(sent), step):
            if at:
                await asyncio.sleep(pause)
            await resp.write(sent[at:at + step])
    except (ConnectionError, OSError):
        return resp  # the client went away
    if cut is not None:
        # Close after what was written has gone out, without ending the body: the
        # client sees it break off.
        if request.transport is not None:
            request.transport.close()
        return resp
    await resp.write_eof()
    return resp
