"""Door monitoring of the test server: "ULVO.Tarnwatch.AxisAcsCtrler" "Monitor" is a long
poll held until the test releases it (or "hold_ms" of the entry pass, default 20000),
then answered with the door's state; "DoorControl" answers at once.

  POST /__test__/door-monitor {"name", "status", "log": [records], "operation_priv",
                               "release": true}
      sets the door's state (members given replace the old ones) and, with release,
      answers every held Monitor request now; answers the number released
  fixture "handler": "door_monitor"   the held reply: {"status": [{"name", "status"}],
      "log": {"data": log}, "door_priv": [{"operation_priv"}]}
  fixture "handler": "door_control"   {"success": true}, or the entry's "error_code"
"""
import asyncio

from tarnserver import registry


def _door(state):
    return state.extensions.setdefault("door_monitor", {
        "name": "Front door", "status": 0x9, "log": [], "operation_priv": 14, "waiters": set()})


def _reset(state):
    door = state.extensions.pop("door_monitor", None)
    if door:
        for waiter in door["waiters"]:
            waiter.set()


registry.RESET_HOOKS.append(_reset)


@registry.handler("door_monitor")
async def door_monitor(ctx):
    door = _door(ctx.state)
    release = asyncio.Event()
    door["waiters"].add(release)
    try:
        await asyncio.wait_for(release.wait(), ctx.entry.get("hold_ms", 20000) / 1000.0)
    except asyncio.TimeoutError:
        pass
    finally:
        door["waiters"].discard(release)
    return {"success": True, "data": {
        "status": [{"name": door["name"], "status": door["status"]}],
        "log": {"data": door["log"]},
        "door_priv": [{"operation_priv": door["operation_priv"]}]}}


@registry.handler("door_control")
async def door_control(ctx):
    code = ctx.entry.get("error_code")
    if code is not None:
        return {"success": False, "error": {"code": code}}
    return {"success": True}


@registry.control("door-monitor")
async def door_monitor_control(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    door = _door(ctx.state)
    for key in ("name", "status", "log", "operation_priv"):
        if key in body:
            door[key] = body[key]
    released = 0
    if body.get("release"):
        for waiter in list(door["waiters"]):
            waiter.set()
            released += 1
    return {"released": released}
