"""User photos of the test server.

  fixture "handler": "user_photo" (added by the tests that use it)   a PNG of the entry's
      "width" x "height" (default 40 x 30) in one colour, "rgb" (default [0, 200, 0]);
      "photo_body": "junk" answers "size" bytes that are no picture instead, "photo_body": "header"
      a small PNG whose header claims "width" x "height" (a few rows of pixels); "photo_status" other
      than 200 answers that HTTP status without a body.
"""
import struct
import zlib

from aiohttp import web

from tarnserver import registry


def _chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png_header(width, height):
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))


def _png(width, height, rgb):
    row = b"\x00" + bytes(rgb) * width
    raw = zlib.compress(row * height)
    return _png_header(width, height) + _chunk(b"IDAT", raw) + _chunk(b"IEND", b"")


@registry.handler("user_photo")
async def user_photo(ctx):
    status = int(ctx.entry.get("photo_status", 200))
    if status != 200:
        return web.Response(status=status)
    width = int(ctx.entry.get("width", 40))
    height = int(ctx.entry.get("height", 30))
    body = ctx.entry.get("photo_body", "png")
    if body == "junk":
        return web.Response(body=b"\x55" * int(ctx.entry.get("size", 1000)), content_type="image/png")
    if body == "header":
        body = _png_header(width, height) + _chunk(b"IDAT", zlib.compress(bytes(4096))) + _chunk(b"IEND", b"")
        return web.Response(body=body, content_type="image/png")
    rgb = ctx.entry.get("rgb", [0, 200, 0])
    return web.Response(body=_png(width, height, rgb), content_type="image/png")
