"""User photos of the test server.

  fixture "handler": "user_photo" (added by the tests that use it)   a PNG of the entry's
      "width" x "height" (default 40 x 30) in one colour, "rgb" (default [0, 200, 0])
"""
import struct
import zlib

from aiohttp import web

from tarnserver import registry


def _png(width, height, rgb):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    row = b"\x00" + bytes(rgb) * width
    raw = zlib.compress(row * height)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


@registry.handler("user_photo")
async def user_photo(ctx):
    width = int(ctx.entry.get("width", 40))
    height = int(ctx.entry.get("height", 30))
    rgb = ctx.entry.get("rgb", [0, 200, 0])
    return web.Response(body=_png(width, height, rgb), content_type="image/png")
