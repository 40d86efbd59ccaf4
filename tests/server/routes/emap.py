"""E-maps of the test server.

  fixture "handler": "emap_load"   the map of a Load call: a picture of "width" x "height"
      (default 1600 x 800; PNG, its left half red and its right half blue) in base64
      under "imageData", the entry's "items" under "item", "itemTotal" (default: the
      number of items; any JSON value), "filename" (default "map.png"), "hideItemName"
      and "smallItemSize" (default false); "imageData" in the entry replaces the picture;
      "filesize" is copied when given.
  fixture "handler": "layout_dev_load"   the device records of CamLoad / IOModuleLoad:
      one record {"id", "name", "hbId"} per id of the request's "idList", under
      "camera" or "iomodule" by the called method.
"""
import base64
import functools
import struct
import zlib

from tarnserver import registry


@functools.lru_cache(maxsize=4)
def split_picture_png(width, height):
    """A PNG whose left half is red and right half blue."""
    half = width // 2
    row = b"\x00" + b"\xff\x00\x00" * half + b"\x00\x00\xff" * (width - half)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * height, 6)) + chunk(b"IEND", b""))


@registry.handler("emap_load")
async def emap_load(ctx):
    entry = ctx.entry
    items = entry.get("items", [])
    image = entry.get("imageData")
    if image is None:
        image = base64.b64encode(split_picture_png(entry.get("width", 1600), entry.get("height", 800))).decode()
    emap = {
        "id": ctx.params.get("emapIds", 0),
        "hideItemName": entry.get("hideItemName", False),
        "smallItemSize": entry.get("smallItemSize", False),
        "itemTotal": entry.get("itemTotal", len(items)),
        "item": items,
        "filename": entry.get("filename", "map.png"),
        "imageData": image,
    }
    if "filesize" in entry:
        emap["filesize"] = entry["filesize"]
    return {"success": True, "data": {"emap": [emap]}}


@registry.handler("layout_dev_load")
async def layout_dev_load(ctx):
    params = ctx.params
    key = "camera" if params.get("method") == "CamLoad" else "iomodule"
    ids = [int(t) for t in str(params.get("idList", "")).split(",") if t.strip().lstrip("-").isdigit()]
    hb_id = params.get("hbId", 0)
    records = [{"id": i, "name": "%s %d" % (key, i), "hbId": hb_id} for i in ids]
    return {"success": True, "data": {key: records}}
