"""Recorded media over HTTP.

  GET /media/boxstream?file=<name>[&cut=<bytes>][&junk=<type>][&trickle=<bytes>]
      the file as one progressive box stream (no length, no ranges), as the server
      hands out recordings; cut ends the body early, junk inserts a box of that type
      after the movie box, trickle sends that many bytes at once and the rest one byte
      a second (a box that never ends, its connection open).
  GET /media/recording?file=<name>
      the file with byte ranges (Range: bytes=a-), as a recorded file is downloaded.
Files come from tests/fixtures/media, or first from the folder named by the environment
variable TARN_TEST_MEDIA_DIR (files a test made at run time).
"""
import asyncio
import os
import struct

from aiohttp import web

from tarnserver import registry


def _media_file(name):
    if not name or "/" in name or name.startswith("."):
        return None
    extra = os.environ.get("TARN_TEST_MEDIA_DIR")
    if extra and os.path.isfile(os.path.join(extra, name)):
        return os.path.join(extra, name)
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.normpath(os.path.join(here, "..", "..", "fixtures", "media", name))
    return path if os.path.isfile(path) else None


def _insert_junk(data, kind):
    at = 0
    while at + 8 <= len(data):
        size, box = struct.unpack(">I4s", data[at:at + 8])
        if size < 8:
            break
        at += size
        if box == b"moov":
            junk = struct.pack(">I4s", 16, kind.encode()[:4].ljust(4, b" ")) + b"\0" * 8
            return data[:at] + junk + data[at:]
    return data


@registry.route("GET", "/media/boxstream")
async def box_stream(ctx):
    request = ctx.request
    path = _media_file(request.query.get("file", ""))
    if path is None:
        return web.Response(status=404)
    with open(path, "rb") as f:
        data = f.read()
    if "junk" in request.query:
        data = _insert_junk(data, request.query["junk"])
    if "cut" in request.query:
        data = data[:int(request.query["cut"])]
    trickle = int(request.query["trickle"]) if "trickle" in request.query else len(data)
    resp = web.StreamResponse(headers={"Content-Type": "video/mp4"})
    await resp.prepare(request)
    try:
        for at in range(0, trickle, 4096):
            await resp.write(data[at:min(at + 4096, trickle)])
            await asyncio.sleep(0)
        for at in range(trickle, len(data)):
            await resp.write(data[at:at + 1])
            await asyncio.sleep(1)
    except (ConnectionError, asyncio.CancelledError):
        pass
    return resp


@registry.route("GET", "/media/recording")
async def recording(ctx):
    path = _media_file(ctx.request.query.get("file", ""))
    if path is None:
        return web.Response(status=404)
    return web.FileResponse(path)
