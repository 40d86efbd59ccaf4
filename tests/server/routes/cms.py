"""The central-management calls of the test server.

  fixture "handler": "cms_hb_search"   "ULVO.Tarnwatch.CMS.HbSearch": "Start" gives a new
      "pid" (from 1, or the entry's "pid"); "GetInfo" answers the entry's "found" servers from
      the request's "offset", at most "per_poll" (default 2) a reply, with "hbCount" and
      "searchStatus" true until the last one is delivered. An unknown "pid" gets error 117.
"""
from tarnserver import registry

STATE_KEY = "cms_search"

ENTRIES = [
    {"api": "ULVO.Tarnwatch.CMS.HbSearch", "method": "Start", "version": 1, "handler": "cms_hb_search"},
    {"api": "ULVO.Tarnwatch.CMS.HbSearch", "method": "GetInfo", "version": 1, "handler": "cms_hb_search"},
]


def method_of(ctx):
    inner = ctx.record.get("inner")
    return (inner or {}).get("api_method") or ctx.record.get("api_method")


def _int(value, default):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def search_reply(found, offset, per_poll):
    """The GetInfo answer for a search that has delivered offset servers so far."""
    offset = max(0, offset)
    batch = found[offset:offset + max(1, per_poll)]
    running = offset + len(batch) < len(found)
    return {"success": True, "data": {"hbList": batch, "hbCount": len(batch), "searchStatus": running}}


@registry.handler("cms_hb_search")
async def cms_hb_search(ctx):
    searches = ctx.state.extensions.setdefault(STATE_KEY, {"next": 1, "running": set()})
    if method_of(ctx) == "Start":
        pid = _int(ctx.entry.get("pid"), searches["next"])
        searches["next"] = max(searches["next"], pid) + 1
        searches["running"].add(pid)
        return {"success": True, "data": {"pid": pid}}
    params = ctx.params
    pid = _int(params.get("pid"), -1)
    if pid not in searches["running"]:
        return {"success": False, "error": {"code": 117}}
    reply = search_reply(ctx.entry.get("found", []), _int(params.get("offset"), 0), _int(ctx.entry.get("per_poll"), 2))
    if not reply["data"]["searchStatus"]:
        searches["running"].discard(pid)
    return reply
