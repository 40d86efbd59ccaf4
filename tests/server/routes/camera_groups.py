"""The camera groups of the camera group editor: Camera.Group Enum, Save and Delete over the groups
of the global stores' generator (or the groups given), kept until the next reset.

  POST /__test__/camera-groups {"groups": [group objects]}   (left out: the generator's groups)
      installs the entries below. A group is {"id", "name", "desc", "camList": [{"id", "hbId",
      "camIdOnRecServer", "name"}]}. Failures are scripted with /__test__/script.

  fixture "handler": "camera_group_enum"     {"data": the groups, "total"}
  fixture "handler": "camera_group_save"     "groupList"[0] stored: id -1 makes a new group with the
                                             next id, any other id replaces that group;
                                             answers {"groupList": [{"id"}]}
  fixture "handler": "camera_group_delete"   "id": "3,5" removes those groups
"""
import copy
import sys

from tarnserver import registry
from tarnserver.state import normalize_entry

STATE_KEY = "camera_groups"

ENTRIES = [
    {"api": "ULVO.Tarnwatch.Camera.Group", "method": "Enum", "version": 1, "handler": "camera_group_enum"},
    {"api": "ULVO.Tarnwatch.Camera.Group", "method": "Save", "version": 1, "handler": "camera_group_save"},
    {"api": "ULVO.Tarnwatch.Camera.Group", "method": "Delete", "version": 1, "handler": "camera_group_delete"},
]

GROUP_CAMERA_KEYS = ("id", "hbId", "camIdOnRecServer", "name")


def generated_groups(seed=None):
    """The global stores' camera groups, with the members the editor reads."""
    stores = sys.modules.get("tarn_routes_global_stores")
    if stores is None:
        return []
    data = stores.generate(seed if seed is not None else stores.DEFAULT_SEED)
    return [{"id": g["id"], "name": g["name"], "desc": g.get("desc", ""),
             "camList": [{k: c[k] for k in GROUP_CAMERA_KEYS if k in c} for c in g["camList"]]}
            for g in data["grpmnt"]["camGroup"]["data"]]


def _state(ctx):
    groups = ctx.state.extensions.get(STATE_KEY)
    if groups is None:
        groups = ctx.state.extensions[STATE_KEY] = generated_groups()
    return groups


@registry.control("camera-groups")
async def set_camera_groups(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    groups = body.get("groups")
    ctx.state.extensions[STATE_KEY] = copy.deepcopy(groups) if groups is not None else generated_groups()
    ctx.state.add_entries([normalize_entry(e, "camera groups") for e in ENTRIES])
    return {"ok": True, "groups": len(ctx.state.extensions[STATE_KEY])}


def method_of(ctx):
    inner = ctx.record.get("inner")
    return (inner or {}).get("api_method") or ctx.record.get("api_method")


def enum_reply(groups):
    return {"success": True, "data": {"data": copy.deepcopy(groups), "total": len(groups)}}


def save(groups, params):
    """Stores the first group of "groupList"; the saved group's id, or None for a bad request."""
    listed = params.get("groupList")
    if not isinstance(listed, list) or not listed or not isinstance(listed[0], dict):
        return None
    group = listed[0]
    stored = {"id": group.get("id", -1), "name": group.get("name", ""), "desc": group.get("desc", ""),
              "camList": [{k: c.get(k) for k in GROUP_CAMERA_KEYS} for c in group.get("camList", [])
                          if isinstance(c, dict)]}
    if stored["id"] == -1:
        stored["id"] = max([g["id"] for g in groups] + [0]) + 1
        groups.append(stored)
    else:
        for n, g in enumerate(groups):
            if g["id"] == stored["id"]:
                groups[n] = stored
                break
        else:
            return None
    return stored["id"]


def delete(groups, params):
    ids = {int(p) for p in str(params.get("id", "")).split(",") if p.strip().lstrip("-").isdigit()}
    groups[:] = [g for g in groups if g["id"] not in ids]
    return ids


@registry.handler("camera_group_enum")
async def camera_group_enum(ctx):
    return enum_reply(_state(ctx))


@registry.handler("camera_group_save")
async def camera_group_save(ctx):
    saved = save(_state(ctx), ctx.params)
    if saved is None:
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": {"groupList": [{"id": saved}]}}


@registry.handler("camera_group_delete")
async def camera_group_delete(ctx):
    delete(_state(ctx), ctx.params)
    return {"success": True}
