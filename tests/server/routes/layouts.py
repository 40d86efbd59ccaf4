"""Layouts the layout editor edits, kept per test.

  fixture "handler": "layout_list"      List: the layouts of the call's "appType" and
      "archId" under "layout"; seeded once from the entry's "layouts" ({"<appType>" or
      "<appType>/<archId>": [records]}).
  fixture "handler": "layout_save"      LayoutSave: stores the saved layout (a new id for
      id -1, after the highest) the way List gives it back ("Channels" from "camList",
      "emapid", "customPosList" as arrays, "isFixAspectRatio") and answers the next "actionTime".
  fixture "handler": "layout_delete"    LayoutDelete: removes the layouts of "idList".
  fixture "handler": "layout_sort_info" LayoutLoadDefault: the stored "sortInfo" of the
      app's module (the entry's "sortInfo", default "name,asc").
  fixture "handler": "sort_set"         Sort Set: stores "sortInfo" under "moduleName".
  fixture "handler": "vd_layout_enum"   Viewdeck Layout Enum: the decoder's ("vdId")
      layouts under "data", seeded from the entry's "decoders" ({"<vdId>": [records]}),
      and its sort info.
  fixture "handler": "vd_layout_save" / "vd_layout_delete"   Viewdeck Save and Delete
      ("channelList" kept as given; "id" of Delete a comma-separated text).
POST /__test__/layout-state answers {"layouts", "decoders", "sort"} as stored.
"""
import copy
import json

from tarnserver import registry

KEY = "layout_editor"
MODULES = {0: "liveview_layout", 1: "timeline_layout"}
# site_id_of(hb_id, cam_id): the site id of the camera a saved cell names by its server and its
# id there, or None; a site that knows its cameras installs it (the demo). Without it a cell's
# id stands for both.
SITE_ID_OF = None


@registry.on_reset
def _reset(state):
    state.extensions.pop(KEY, None)


def _state(ctx):
    store = ctx.state.extensions.get(KEY)
    if store is None:
        store = {"layouts": {}, "decoders": {}, "sort": {}, "action": 1000, "seeded": set()}
        ctx.state.extensions[KEY] = store
    entry = ctx.entry or {}
    for key, records in (entry.get("layouts") or {}).items():
        if ("l", key) not in store["seeded"]:
            store["seeded"].add(("l", key))
            store["layouts"].setdefault(key if "/" in key else key + "/0", copy.deepcopy(records))
    for key, records in (entry.get("decoders") or {}).items():
        if ("d", key) not in store["seeded"]:
            store["seeded"].add(("d", key))
            store["decoders"].setdefault(str(key), copy.deepcopy(records))
    return store


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _list_key(params):
    return "%d/%d" % (_int(params.get("appType")), max(0, _int(params.get("archId"))))


def _rects(text):
    numbers = [_int(t) for t in str(text or "").split(",") if t.strip()]
    return [numbers[i:i + 4] for i in range(0, len(numbers) - len(numbers) % 4, 4)]


def _ids(text):
    return [_int(t) for t in str(text or "").split(",") if t.strip().lstrip("-").isdigit()]


def _next_action(store):
    store["action"] += 1
    return store["action"]


def _channel(cam):
    channel = {"itemType": cam.get("itemType", 0), "location": cam.get("location", 0),
               "hbId": cam.get("hbId", 0), "name": cam.get("camName", ""), "hbName": cam.get("hbName", ""),
               "mountId": cam.get("mountId", 0), "archId": cam.get("archId", 0),
               "regionId": cam.get("regionId", 0), "regionName": cam.get("regionName", ""),
               "regionType": cam.get("regionType", 0)}
    if channel["itemType"] in (2, 5):
        channel.update({"itemId": cam.get("itemId", 0), "id": cam.get("camId", 0)})
    elif channel["itemType"] == 6:
        channel.update({"id": cam.get("id", 0), "name": cam.get("name", "")})
    else:
        # An archive's cell names its camera by the archive's id alone.
        live = SITE_ID_OF is not None and not channel["archId"]
        site_id = SITE_ID_OF(channel["hbId"], cam.get("camId", 0)) if live else None
        channel.update({"id": cam.get("camId", 0), "idOnHost": cam.get("camId", 0) if site_id is None else site_id})
    return channel


@registry.handler("layout_list")
async def layout_list(ctx):
    store = _state(ctx)
    return {"success": True, "data": {"layout": store["layouts"].get(_list_key(ctx.params), [])}}


@registry.handler("layout_save")
async def layout_save(ctx):
    store = _state(ctx)
    p = ctx.params
    layouts = store["layouts"].setdefault(_list_key(p), [])
    lid = _int(p.get("id"), -1)
    record = next((l for l in layouts if l.get("id") == lid), None)
    if record is None:
        lid = max([l.get("id", 0) for l in layouts] + [0]) + 1
        record = {"id": lid, "privilege": 1}
        layouts.append(record)
    cams = p.get("camList")
    if isinstance(cams, str):
        cams = json.loads(cams or "[]")
    record.update({"name": p.get("name", ""), "type": _int(p.get("type"), 4), "camGrpId": _int(p.get("camGrpId"), -1),
                   "isDefault": bool(p.get("isDefault")), "isFixAspectRatio": bool(p.get("isFixAspectRatio")),
                   "emapid": _int(p.get("emapId"), 0),
                   "interval": _int(p.get("interval"), 10), "customPosList": _rects(p.get("customPosList")),
                   "Channels": [_channel(c) for c in cams or []]})
    if record["camGrpId"] == 0 and record["type"] != -2:
        record["camGrpId"] = -1
    return {"success": True, "data": {"id": lid, "actionTime": _next_action(store)}}


@registry.handler("layout_delete")
async def layout_delete(ctx):
    store = _state(ctx)
    key = _list_key(ctx.params)
    gone = set(_ids(ctx.params.get("idList")))
    store["layouts"][key] = [l for l in store["layouts"].get(key, []) if l.get("id") not in gone]
    return {"success": True, "data": {"actionTime": _next_action(store)}}


@registry.handler("layout_sort_info")
async def layout_sort_info(ctx):
    store = _state(ctx)
    module = MODULES.get(_int(ctx.params.get("appType")), "liveview_layout")
    default = (ctx.entry or {}).get("sortInfo", "name,asc")
    return {"success": True, "data": {"sortInfo": store["sort"].get(module, default)}}


@registry.handler("sort_set")
async def sort_set(ctx):
    store = _state(ctx)
    store["sort"][str(ctx.params.get("moduleName", ""))] = str(ctx.params.get("sortInfo", ""))
    return {"success": True}


@registry.handler("vd_layout_enum")
async def vd_layout_enum(ctx):
    store = _state(ctx)
    vd = str(_int(ctx.params.get("vdId")))
    default = (ctx.entry or {}).get("sortInfo", "name,asc")
    return {"success": True, "data": {"data": store["decoders"].get(vd, []),
                                      "sortInfo": store["sort"].get("vd_layout", default)}}


@registry.handler("vd_layout_save")
async def vd_layout_save(ctx):
    store = _state(ctx)
    p = ctx.params
    layouts = store["decoders"].setdefault(str(_int(p.get("vdId"))), [])
    lid = _int(p.get("id"), -1)
    record = next((l for l in layouts if l.get("id") == lid), None)
    if record is None:
        lid = max([l.get("id", 0) for l in layouts] + [0]) + 1
        record = {"id": lid}
        layouts.append(record)
    channels = p.get("channelList")
    if isinstance(channels, str):
        channels = json.loads(channels or "[]")
    record.update({"name": p.get("name", p.get("layoutName", "")), "layoutType": _int(p.get("layoutType"), 6),
                   "camGrpId": _int(p.get("camGrpId"), -1), "isDefault": bool(p.get("isDefault")),
                   "isFixAspectRatio": bool(p.get("isFixAspectRatio")), "channelList": channels or [],
                   "customPosList": _rects(p.get("customPosList"))})
    return {"success": True, "data": {"id": lid, "actionTime": _next_action(store)}}


@registry.handler("vd_layout_delete")
async def vd_layout_delete(ctx):
    store = _state(ctx)
    vd = str(_int(ctx.params.get("vdId")))
    gone = set(_ids(ctx.params.get("id")))
    store["decoders"][vd] = [l for l in store["decoders"].get(vd, []) if l.get("id") not in gone]
    return {"success": True, "data": {"actionTime": _next_action(store)}}


@registry.control("layout-state")
async def layout_state(ctx):
    store = ctx.state.extensions.get(KEY) or {"layouts": {}, "decoders": {}, "sort": {}}
    return {"ok": True, "layouts": store["layouts"], "decoders": store["decoders"], "sort": store["sort"]}
