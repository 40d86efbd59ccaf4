"""The optimization tabs' camera clock and restart requests: set the camera's clock from the
recording server now (Camera ForceSyncTime) and restart the camera now (Camera ForceRestartCam).
Both are also answered when forwarded to a recording server.

  POST /__test__/camera-optimization {"data": {"<method>": reply data, ...}}
      installs the entries below until the next reset; "data" replaces the reply data of a
      method (DEFAULT_DATA otherwise). Failures are scripted with /__test__/script.

  fixture "handler": "camera_optimization"   {"success": true, "data": the method's reply data}
"""
import copy

from tarnserver import registry
from tarnserver.state import normalize_entry

STATE_KEY = "camera_optimization"

ENTRIES = [
    {"api": "ULVO.Tarnwatch.Camera", "method": "ForceSyncTime", "version": 8, "handler": "camera_optimization"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "ForceRestartCam", "version": 8, "handler": "camera_optimization"},
]

DEFAULT_DATA = {
    "ForceSyncTime": {"settedTime": "2024-03-01 12:00:00"},
    "ForceRestartCam": {},
}


def make_state(body):
    data = copy.deepcopy(DEFAULT_DATA)
    data.update(body.get("data", {}))
    return {"data": data}


@registry.control("camera-optimization")
async def set_camera_optimization(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ctx.state.extensions[STATE_KEY] = make_state(body)
    ctx.state.add_entries([normalize_entry(e, "camera optimization") for e in ENTRIES])
    return {"ok": True}


def method_of(ctx):
    inner = ctx.record.get("inner")
    return (inner or {}).get("api_method") or ctx.record.get("api_method")


@registry.handler("camera_optimization")
async def camera_optimization(ctx):
    state = ctx.state.extensions.get(STATE_KEY) or make_state({})
    return {"success": True, "data": copy.deepcopy(state["data"].get(method_of(ctx), {}))}
