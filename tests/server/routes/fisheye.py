"""The fisheye window's calls: a camera's dewarp regions, kept per camera. The demo site serves
its fisheye camera through the same functions.

  POST /__test__/fisheye {"cameras": {"<camera id>": [{"id": 3, "name": "Door", "type": 0,
                                                      "regions": [{"type": 0, "posX": 500,
                                                                   "posY": 500, "zoom": 25}]}]},
                          "fail": {"<method>": code},     that method fails with that code
                          "empty_data": ["Save", ...]}    those methods succeed without data
  Load ("camIdList": ids as text joined with ","; the regions of those cameras in
  "feRegionList", each with its "camId"), Save ("id" 0 creates with the next id, another id
  replaces that region; "regions" must be a JSON array written as text, each view an object
  with int "type", "posX", "posY", "zoom"; the reply tells the region's "id"), Delete ("id": the
  ids as text joined with ","; unknown ids are skipped; the reply tells the ids removed).
  Anything else malformed is code 400.
"""
import copy
import json

from tarnserver import registry
from tarnserver.state import normalize_entry

API = "ULVO.Tarnwatch.Fisheye"
ENTRIES = [{"api": API, "method": m, "handler": "fisheye_call"} for m in ("Load", "Save", "Delete")]
VIEW_KEYS = ("type", "posX", "posY", "zoom")


def _int(value, default=None):
    if isinstance(value, bool):
        return default
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def new_state(cameras=None, fail=None, empty_data=None):
    state = {"cameras": {str(k): copy.deepcopy(v) for k, v in (cameras or {}).items()},
             "fail": dict(fail or {}), "empty_data": list(empty_data or [])}
    ids = [r.get("id", 0) for regions in state["cameras"].values() for r in regions]
    state["next_id"] = max([0] + [i for i in ids if isinstance(i, int)]) + 1
    return state


def _views(text):
    """The views of a save's "regions" text, or None when it is not a list of view objects."""
    if not isinstance(text, str):
        return None
    try:
        views = json.loads(text)
    except ValueError:
        return None
    if not isinstance(views, list) or not views or len(views) > 4:
        return None
    out = []
    for view in views:
        if not isinstance(view, dict) or any(not isinstance(view.get(k), int) for k in VIEW_KEYS):
            return None
        out.append({k: view[k] for k in VIEW_KEYS})
    return out


def call(state, method, params):
    """The reply data of one call, or None for a failure with code 400."""
    if method == "Load":
        text = params.get("camIdList")
        if not isinstance(text, str):
            return None
        ids = [p.strip() for p in text.split(",") if p.strip()]
        if any(_int(i) is None for i in ids):
            return None
        regions = []
        for cam in ids:
            for region in state["cameras"].get(str(_int(cam)), []):
                regions.append(dict(copy.deepcopy(region), camId=_int(cam)))
        return {"feRegionList": regions}
    cam = _int(params.get("camId"))
    if cam is None:
        return None
    regions = state["cameras"].setdefault(str(cam), [])
    if method == "Save":
        region_id = _int(params.get("id"))
        region_type = _int(params.get("type"))
        name = params.get("name")
        views = _views(params.get("regions"))
        if region_id is None or region_type not in range(5) or not isinstance(name, str) or not name.strip() \
                or views is None:
            return None
        record = {"name": name, "type": region_type, "regions": views}
        if region_id == 0:
            record["id"] = state["next_id"]
            state["next_id"] += 1
            regions.append(record)
        else:
            found = next((r for r in regions if r.get("id") == region_id), None)
            if found is None:
                return None
            found.update(record)
            record["id"] = region_id
        return {"id": record["id"]}
    if method == "Delete":
        text = params.get("id")
        if not isinstance(text, str):
            return None
        ids = [_int(p) for p in text.split(",")]
        if not ids or any(i is None for i in ids):
            return None
        removed = [r["id"] for r in regions if r.get("id") in ids]
        regions[:] = [r for r in regions if r.get("id") not in ids]
        return {"id": ",".join(str(i) for i in removed)}
    return None


def answer(state, method, params):
    code = state["fail"].get(method)
    if code:
        return {"success": False, "error": {"code": code}}
    data = call(state, method, params)
    if data is None:
        return {"success": False, "error": {"code": 400}}
    if method in state["empty_data"]:
        return {"success": True}
    return {"success": True, "data": data}


@registry.control("fisheye")
async def set_fisheye(ctx):
    body = ctx.body if isinstance(getattr(ctx, "body", None), dict) else {}
    ctx.state.extensions["fisheye"] = new_state(body.get("cameras"), body.get("fail"), body.get("empty_data"))
    ctx.state.add_entries([normalize_entry(dict(e), "fisheye") for e in ENTRIES])
    return {"ok": True}


@registry.handler("fisheye_call")
async def fisheye_call(ctx):
    state = ctx.state.extensions.setdefault("fisheye", new_state())
    return answer(state, ctx.entry.get("method"), ctx.params)
