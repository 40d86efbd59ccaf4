"""The central-management calls of the test server.

  fixture "handler": "cms_hb_search"   "ULVO.Tarnwatch.CMS.HbSearch": "Start" gives a new
      "pid" (from 1, or the entry's "pid"); "GetInfo" answers the entry's "found" servers from
      the request's "offset", at most "per_poll" (default 2) a reply, with "hbCount" and
      "searchStatus" true until the last one is delivered. An unknown "pid" gets error 117.

  fixture "handler": "cms_server_command"   "ULVO.Tarnwatch.CMS.SlavehbList" "Load" and the
      commands over the group's servers: the entry's "servers" (or, when the global stores
      hold a "slavehb" list, that one), kept until reset. "Load" answers the servers of the
      request's "slaveMode" (left out: all) with "total"; "Enable", "Disable", "Delete", "Lock"
      and "Unlock" act on the ids of "slavehblist", "LockAll" and "UnlockAll" on every
      recording server. An entry "error_code" refuses the command with that code.

  fixture "handler": "cms_failover_setting"   "ULVO.Tarnwatch.CMS.Failover" "LoadSetting"
      answers the stored settings (first the entry's "settings"), "SaveSetting" stores the
      ten keys it is given.
"""
import copy

from tarnserver import registry

STATE_KEY = "cms_search"
SERVERS_KEY = "cms_servers"
SETTINGS_KEY = "cms_failover_setting"
SETTING_KEYS = ("blEnableAutoFailover", "disconTm", "checkStorageErr", "storageErrCond", "checkTQPkgSts",
                "checkTQUninstall", "checkTQDisable", "blEnableAutoRestore", "camCap", "synRecording")
DEFAULT_SETTINGS = {"blEnableAutoFailover": True, "disconTm": 300, "checkStorageErr": True, "storageErrCond": 0,
                    "checkTQPkgSts": True, "checkTQUninstall": True, "checkTQDisable": True,
                    "blEnableAutoRestore": False, "camCap": 0, "synRecording": True}
SERVER_COMMANDS = ("Enable", "Disable", "Delete", "Lock", "Unlock", "LockAll", "UnlockAll")

ENTRIES = [
    {"api": "ULVO.Tarnwatch.CMS.HbSearch", "method": "Start", "version": 1, "handler": "cms_hb_search"},
    {"api": "ULVO.Tarnwatch.CMS.HbSearch", "method": "GetInfo", "version": 1, "handler": "cms_hb_search"},
]
# The list and its commands, and the failover settings; a demo or a test installs them.
LIST_ENTRIES = [{"api": "ULVO.Tarnwatch.CMS.SlavehbList", "method": m, "version": 1, "handler": "cms_server_command"}
                for m in ("Load",) + SERVER_COMMANDS]
SETTING_ENTRIES = [{"api": "ULVO.Tarnwatch.CMS.Failover", "method": m, "version": 1, "handler": "cms_failover_setting"}
                   for m in ("LoadSetting", "SaveSetting")]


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


def _servers(ctx):
    """The group's server records: the global stores' list when there is one, else the entry's."""
    stores = ctx.state.extensions.get("global_stores")
    if isinstance(stores, dict) and isinstance(stores.get("slavehb"), dict):
        return stores["slavehb"].setdefault("slavehb", [])
    if SERVERS_KEY not in ctx.state.extensions:
        ctx.state.extensions[SERVERS_KEY] = copy.deepcopy(ctx.entry.get("servers", []))
    return ctx.state.extensions[SERVERS_KEY]


def _ids(text):
    return {int(p) for p in str(text or "").split(",") if p.strip().lstrip("-").isdigit()}


def apply_command(servers, method, ids):
    """Changes the records as the host would once the command has run; the busy bits the
    client shows meanwhile are its own."""
    targets = [s for s in servers if method in ("LockAll", "UnlockAll") and s.get("slave_mode", 0) == 0
               or s.get("id") in ids]
    if method == "Delete":
        servers[:] = [s for s in servers if s not in targets]
        return
    for s in targets:
        if method in ("Enable", "Disable"):
            s["enable"] = method == "Enable"
            s["status"] = 0 if method == "Enable" else 1
        elif method in ("Lock", "LockAll", "Unlock", "UnlockAll"):
            s["cms_locked"] = method in ("Lock", "LockAll")
        s["status_flags"] = 0


@registry.handler("cms_server_command")
async def cms_server_command(ctx):
    servers = _servers(ctx)
    method = method_of(ctx)
    if method == "Load":
        mode = ctx.params.get("slaveMode")
        listed = [s for s in servers if mode is None or s.get("slave_mode", 0) == _int(mode, 0)]
        return {"success": True, "data": {"slavehb": copy.deepcopy(listed), "total": len(listed)}}
    if "error_code" in ctx.entry:
        return {"success": False, "error": {"code": ctx.entry["error_code"]}}
    if method not in SERVER_COMMANDS:
        return {"success": False, "error": {"code": 103}}
    apply_command(servers, method, _ids(ctx.params.get("slavehblist")))
    return {"success": True}


@registry.handler("cms_failover_setting")
async def cms_failover_setting(ctx):
    stored = ctx.state.extensions.setdefault(SETTINGS_KEY, dict(ctx.entry.get("settings", DEFAULT_SETTINGS)))
    if method_of(ctx) == "SaveSetting":
        for key in SETTING_KEYS:
            if key in ctx.params:
                stored[key] = ctx.params[key]
        return {"success": True}
    return {"success": True, "data": dict(stored)}
