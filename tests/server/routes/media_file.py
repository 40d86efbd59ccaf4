"""Files over HTTP with byte ranges, as the media engine's HTTP byte source reads them.

GET /media/file serves a body whose byte i is i % 251, so any slice of it shows where
it was cut from. The request's Range header is kept in the request log as usual.

Query options:
  size=<n>       body length (default 1000)
  ranges=0       ignore Range and always send the whole body with 200
  nolength=1     no Content-Length: the body goes chunked
  status=<code>  answer with this status and a short text instead

  Range: bytes=N-   206 with the bytes from N on (Content-Range bytes N-E/S);
                    416 when N lies past the end
"""
import re

from aiohttp import web

from tarnserver import registry


def body_bytes(size):
    return bytes(i % 251 for i in range(size))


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
    if q.get("nolength") != "1":
        return web.Response(status=status, body=body, headers=headers)
    resp = web.StreamResponse(status=status, headers=headers)
    resp.enable_chunked_encoding()
    await resp.prepare(request)
    await resp.write(body)
    await resp.write_eof()
    return resp
