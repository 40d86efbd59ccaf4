"""E-maps the e-map app lists, shows and edits, kept per test (one store per server id).

  fixture "handler": "emap_store"   every method of ULVO.Tarnwatch.Emap and Emap.Image:
      List     {"total", "emap"}: each map's "id", "name", "filename", "filesize",
               "imgWidth", "imgHeight", "privilege", "hideItemName", "smallItemSize",
               "imageData" when "includeImage" is true, and "item" with "itemTotal" when
               "includeItems" is true (the live view's alert lists read the cameras of a
               layout's e-maps from it).
      Load     {"emap": [the map with "item" and "itemTotal"]} for "emapIds"; a missing map
               answers error 418, or an empty "emap" list when the entry says
               "missing": "empty".
      Save     "emapIds" -1 adds a map (a new id after the highest), another id replaces
               that map's name, options and "items"."list" (and its picture when "imgData"
               is sent); error 418 for a missing map. Answers the next "actionTime".
      Delete   removes the maps of "emapIds" ("3,7"); answers the next "actionTime".
      CheckEmapValid   "itemStatus" 0 for an existing "emapId", 1 for a missing one.
      Emap.Image Load  the picture bytes of "emapId" or of "filename" (404 when missing).
  The store is seeded once from the entry's "maps": records with "id", "name", "items",
  "privilege" (default 1) and the picture: "imageData" (base64), or "rooms" (a floor plan of
  "width" x "height", default 988 x 600, with rooms [[x, y, w, h], ...]), or else a
  picture split red and blue (emap.split_picture_png). "servers": {"<hbId>": maps} seeds
  the maps of recording servers.
Every Save and Delete also queues the change as an e-map event task (type 2, "param1" the
map ids, "param2" the action time), which event_tasks(state) hands out for the task
queue's "taskqueue" list; or, when EVENT_SINK(type, param1, param2) is set (the demo, whose
queue holds the site's other event tasks too), hands it there.
POST /__test__/emap-state answers {"<hbId>": [maps as stored, without picture bytes]}.
An item tells of its device as the device stands when the map is loaded, whatever the saved
item held: a link to another map has that map's name and status 0; the demo sets
DEVICE_NOW(state, hbId, item) to give a device's members ({"name", "status", "camIdOnRec", ...}
as the site has them now; None keeps what was stored).
"""
import base64
import copy
import json
import struct
import sys
import zlib

from aiohttp import web

from tarnserver import registry, turns



def split_picture_png(width, height):
    # The route files load in name order, so emap.py is in already.
    return sys.modules["tarn_routes_emap"].split_picture_png(width, height)

KEY = "emap_store"
# The demo's members of an item's device as it stands (a dict), or None; tests keep the stored ones.
DEVICE_NOW = None
# A link item's type: it opens another map.
LINK_ITEM = 1
# Where the event tasks of changes go, or None: kept here for event_tasks(state).
EVENT_SINK = None


@registry.on_reset
def _reset(state):
    state.extensions.pop(KEY, None)


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _png(width, height, pixel_rows):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    raw = b"".join(b"\x00" + row for row in pixel_rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def floor_plan_png(width, height, rooms):
    """A floor plan: a pale floor, dark outer walls and room walls, door gaps in the middle of each wall."""
    floor, wall = b"\xf4\xf1\xe8", b"\x3c\x46\x50"
    grid = [bytearray(floor * width) for _ in range(height)]

    def paint(x0, y0, x1, y1):
        for y in range(max(0, y0), min(height, y1)):
            row = grid[y]
            for x in range(max(0, x0), min(width, x1)):
                row[3 * x:3 * x + 3] = wall

    def clear(x0, y0, x1, y1):
        for y in range(max(0, y0), min(height, y1)):
            row = grid[y]
            for x in range(max(0, x0), min(width, x1)):
                row[3 * x:3 * x + 3] = floor

    t = max(3, width // 200)
    for x, y, w, h in [(0, 0, width, height)] + [tuple(r) for r in rooms]:
        paint(x, y, x + w, y + t)
        paint(x, y + h - t, x + w, y + h)
        paint(x, y, x + t, y + h)
        paint(x + w - t, y, x + w, y + h)
        if (x, y) != (0, 0):
            gap = max(12, min(w, h) // 6)
            clear(x + w // 2 - gap // 2, y + h - t, x + w // 2 + gap // 2, y + h)
    return _png(width, height, [bytes(r) for r in grid])


_PLANS = {}


def _picture(record):
    if "imageData" in record:
        data = base64.b64decode(record["imageData"])
        width, height = record.get("imgWidth", 0), record.get("imgHeight", 0)
        if data[:8] == b"\x89PNG\r\n\x1a\n" and not width:
            width, height = struct.unpack(">II", data[16:24])
        return data, width, height, record.get("filename", "map.png")
    width, height = record.get("width", 988), record.get("height", 600)
    if "rooms" in record:
        # Maps drawn from the same plan share its picture (a big site has thousands of them).
        key = (width, height, json.dumps(record.get("rooms", [])))
        if key not in _PLANS:
            _PLANS[key] = floor_plan_png(width, height, record.get("rooms", []))
        return _PLANS[key], width, height, record.get("filename", "floor.png")
    return split_picture_png(width, height), width, height, record.get("filename", "map.png")


def _stored(record):
    data, width, height, filename = _picture(record)
    return {
        "id": record["id"], "name": record.get("name", "Map %d" % record["id"]),
        "filename": filename, "filesize": len(data), "imgWidth": width, "imgHeight": height,
        "privilege": record.get("privilege", 1), "hideItemName": record.get("hideItemName", False),
        "smallItemSize": record.get("smallItemSize", False), "item": copy.deepcopy(record.get("items", [])),
        "picture": data,
    }


def _hb_id(ctx):
    inner = ctx.record.get("inner") if ctx.record else None
    return str(_int((inner or {}).get("hbId"), 0))


def _state(ctx):
    store = ctx.state.extensions.get(KEY)
    if store is None:
        store = {"servers": {}, "action": 1000, "seeded": False, "events": []}
        ctx.state.extensions[KEY] = store
    entry = ctx.entry or {}
    if not store["seeded"]:
        store["seeded"] = True
        store["servers"]["0"] = [_stored(m) for m in entry.get("maps", [])]
        for hb, maps in (entry.get("servers") or {}).items():
            store["servers"][str(hb)] = [_stored(m) for m in maps]
    return store


def _find(maps, emap_id):
    for m in maps:
        if m["id"] == emap_id:
            return m
    return None


def _by_id(maps):
    """The maps by id, the first of an id (as _find finds it)."""
    out = {}
    for m in maps:
        out.setdefault(m["id"], m)
    return out


# Each picture's text, made once: the big site's 10,000 maps share three pictures, and encoding
# one per map held the server's loop for every list asked with its images.
_PICTURE_TEXTS = {}


def _picture_text(picture):
    text = _PICTURE_TEXTS.get(picture)
    if text is None:
        if len(_PICTURE_TEXTS) >= 64:
            _PICTURE_TEXTS.clear()
        text = _PICTURE_TEXTS[picture] = base64.b64encode(picture).decode()
    return text


def _record(m, image, items):
    out = {k: v for k, v in m.items() if k not in ("picture", "item")}
    if image:
        out["imageData"] = _picture_text(m["picture"])
    if items:
        out["item"] = copy.deepcopy(m["item"])
        out["itemTotal"] = len(m["item"])
    return out


def _with_devices_now(state, record, hb_id, maps_by_id):
    for item in record.get("item", []):
        if _int(item.get("type"), -1) == LINK_ITEM:
            linked = maps_by_id.get(_int(item.get("uniqueId", item.get("id")), -1))
            now = {"name": linked["name"], "status": 0} if linked else None
        else:
            now = DEVICE_NOW(state, hb_id, item) if DEVICE_NOW else None
        if now:
            item.update(now)
    return record


def _next_action(store, ids):
    store["action"] += 1
    if EVENT_SINK is not None:
        EVENT_SINK(2, ids, str(store["action"]))
    else:
        store["events"].append({"id": 500 + len(store["events"]), "type": 2, "param1": ids,
                                "param2": str(store["action"]), "param3": ""})
    return store["action"]


def event_tasks(state):
    """The e-map changes so far, as event tasks of the task queue."""
    store = state.extensions.get(KEY)
    return [dict(e) for e in store["events"]] if store else []


def _error(code):
    return {"success": False, "error": {"code": code}}


@registry.handler("emap_store")
async def emap_store(ctx):
    store = _state(ctx)
    maps = store["servers"].setdefault(_hb_id(ctx), [])
    p = ctx.params
    api = (ctx.record.get("inner") or ctx.record).get("api", "")
    method = (ctx.record.get("inner") or ctx.record).get("api_method", "")
    if api.endswith("Emap.Image"):
        m = _find(maps, _int(p.get("emapId"), -1))
        if m is None and "filename" in p:
            m = next((x for x in maps if x["filename"] == p["filename"]), None)
        if m is None:
            return web.Response(status=404)
        return web.Response(body=m["picture"], content_type="image/png")
    if method == "List":
        image, items = bool(p.get("includeImage", False)), bool(p.get("includeItems", False))
        by_id = _by_id(maps)
        listed = [_with_devices_now(ctx.state, _record(m, image, items), _int(_hb_id(ctx)), by_id)
                  async for m in turns.each(maps)]
        return {"success": True, "data": {"total": len(maps), "emap": listed}}
    if method == "Load":
        m = _find(maps, _int(p.get("emapIds"), -1))
        if m is None:
            if (ctx.entry or {}).get("missing") == "empty":
                return {"success": True, "data": {"emap": []}}
            return _error(418)
        loaded = _record(m, bool(p.get("includeImage", False)), bool(p.get("includeItems", False)))
        return {"success": True, "data": {"emap": [_with_devices_now(ctx.state, loaded, _int(_hb_id(ctx)),
                                                                     _by_id(maps))]}}
    if method == "Save":
        emap_id = _int(p.get("emapIds"), -1)
        if emap_id == -1:
            emap_id = max([m["id"] for m in maps] + [0]) + 1
            m = {"id": emap_id, "privilege": 1, "filename": "", "filesize": 0, "imgWidth": 0, "imgHeight": 0,
                 "picture": b"", "item": []}
            maps.append(m)
        else:
            m = _find(maps, emap_id)
            if m is None:
                return _error(418)
        m["name"] = p.get("name", m.get("name", ""))
        m["hideItemName"] = bool(p.get("hideItemName", False))
        m["smallItemSize"] = bool(p.get("smallItemSize", False))
        items = p.get("items") or {}
        m["item"] = copy.deepcopy(items.get("list", [])) if isinstance(items, dict) else []
        if "imgData" in p:
            m["picture"] = base64.b64decode(p["imgData"])
            m["filesize"] = len(m["picture"])
            m["filename"] = p.get("imgName", "map.png")
            m["imgWidth"], m["imgHeight"] = _int(p.get("imgWidth")), _int(p.get("imgHeight"))
        return {"success": True, "data": {"id": emap_id, "actionTime": _next_action(store, str(emap_id))}}
    if method == "Delete":
        gone = {_int(t, -1) for t in str(p.get("emapIds", "")).split(",")}
        maps[:] = [m for m in maps if m["id"] not in gone]
        return {"success": True, "data": {"actionTime": _next_action(store, str(p.get("emapIds", "")))}}
    if method == "CheckEmapValid":
        return {"success": True, "data": {"itemStatus": 0 if _find(maps, _int(p.get("emapId"), -1)) else 1}}
    return _error(103)


@registry.control("emap-state")
async def emap_state(ctx):
    store = ctx.state.extensions.get(KEY) or {"servers": {}}
    return {hb: [{k: v for k, v in m.items() if k != "picture"} for m in maps] for hb, maps in store["servers"].items()}
