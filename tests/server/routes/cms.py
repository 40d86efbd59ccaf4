"""The central-management calls of the test server.

  fixture "handler": "cms_hb_search"   "ULVO.Tarnwatch.CMS.HbSearch": "Start" gives a new
      "pid" (from 1, or the entry's "pid"); "GetInfo" answers the entry's "found" servers from
      the request's "offset", at most "per_poll" (default 2) a reply, with "hbCount" and
      "searchStatus" true until the last one is delivered. An unknown "pid" gets error 117.

  fixture "handler": "cms_server_command"   "ULVO.Tarnwatch.CMS.SlavehbList" "Load" and the
      commands over the group's servers: the entry's "servers" (or, when the global stores
      hold a "slavehb" list, that one), kept until reset. "Load" answers the servers of the
      request's "slaveMode" (left out or negative: all) with "total"; "Enable", "Disable", "Delete", "Lock"
      and "Unlock" act on the ids of "slavehblist", "LockAll" and "UnlockAll" on every
      recording server. An entry "error_code" refuses the command with that code.

  fixture "handler": "cms_failover_command"   "ULVO.Tarnwatch.CMS.Failover" "ManualFailover",
      "ManualRestore", "StopRecovering" ("HbId") and "ReplaceServer" ("failoverHbId",
      "targetHbId") over the same servers: a manual failover pairs the recording server with
      a standby failover server that protects it; a restore or a stopped restoration clears
      the pair; a replacement removes the protected server and, when the failover server
      itself takes its place, turns it into a recording server. An entry "error_code"
      refuses the call.

  fixture "handler": "cms_wizard"   "ULVO.Tarnwatch.CMS.SlavehbWizard" over the same servers:
      "Load" ("hbId") answers the server's page data (error 117 for an unknown id); "Test"
      answers the entry's "test_status" (default 0), and status 5 with "loginCode" 403 while
      the entry has an "otp_code"; "Save" refuses a missing code with "errors"."loginCode" 403 and a wrong
      one with 404, refuses an address and port already in the group with error 117, then
      adds the server (new id) or, for a known "slavehbId", changes it. "Test" echoes the
      "slavehbName" as "name" and the "mac" without colons; "test_fail_macs" and
      "save_fail_names" refuse those servers with error 117.

  fixture "handler": "cms_addons"   "ULVO.Tarnwatch.AddOns" "List" of a recording server,
      reached through the host's redirect: the entry's "addons" maps a server id (text) to
      the add-on services enabled there (others are listed as disabled); "delays" maps a
      server id to milliseconds the answer waits.

  fixture "handler": "cms_migration"   "ULVO.Tarnwatch.Camera" "MigrationEnum" (version 7)
      answers the migration tasks (first the entry's "tasks") from "start", at most "limit",
      with "total"; every answer first moves each running task on by the entry's "step"
      percent (default 25) and finishes it at 100. "MigrationCancel" removes the tasks of
      "taskIds"; "Migrate" starts a task per camera of "camIdList" towards "serverId".
      "ULVO.Tarnwatch.CMS" "BatCheckSambaService" answers the entry's "all_samba" (default
      true).

  fixture "handler": "cms_role"   this server's own CMS role, kept in the global stores' "cms"
      record: "ULVO.Tarnwatch.CMS" "ApplyOption" stores the mode, relay type and prevent-changes
      setting and answers the record; "CheckSambaEnabled" answers the entry's "samba" (default
      true); "LockSelf" stores "locked"; "ULVO.Tarnwatch.CMS.GetHbStatus" "UnPair" clears the
      pairing and "TestHostHb" answers the entry's "test_error" code, or stores the host
      address and port when "saveHostIp" is set.

  fixture "handler": "cms_failover_setting"   "ULVO.Tarnwatch.CMS.Failover" "LoadSetting"
      answers the stored settings (first the entry's "settings"), "SaveSetting" stores the
      ten keys it is given.

A change of the group's servers (a command, a failover call, a wizard's save) is handed to
SERVERS_CHANGED(state, ids) when it is set (the demo, which tells every client of it).
"""
import asyncio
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
# SERVERS_CHANGED(state, ids): told of the servers a call changed (sorted ids); None: nobody is.
SERVERS_CHANGED = None

ENTRIES = [
    {"api": "ULVO.Tarnwatch.CMS.HbSearch", "method": "Start", "version": 1, "handler": "cms_hb_search"},
    {"api": "ULVO.Tarnwatch.CMS.HbSearch", "method": "GetInfo", "version": 1, "handler": "cms_hb_search"},
]
# The list and its commands, and the failover settings; a demo or a test installs them.
LIST_ENTRIES = [{"api": "ULVO.Tarnwatch.CMS.SlavehbList", "method": m, "version": 1, "handler": "cms_server_command"}
                for m in ("Load",) + SERVER_COMMANDS]
FAILOVER_COMMANDS = ("ManualFailover", "ManualRestore", "StopRecovering", "ReplaceServer")
FAILOVER_ENTRIES = [{"api": "ULVO.Tarnwatch.CMS.Failover", "method": m, "version": 1, "handler": "cms_failover_command"}
                    for m in FAILOVER_COMMANDS]
WIZARD_ENTRIES = [{"api": "ULVO.Tarnwatch.CMS.SlavehbWizard", "method": m, "version": 1, "handler": "cms_wizard"}
                  for m in ("Load", "Test", "Save")]
ADDON_ENTRIES = [{"api": "ULVO.Tarnwatch.AddOns", "method": "List", "version": 1, "handler": "cms_addons"}]
MIGRATION_ENTRIES = ([{"api": "ULVO.Tarnwatch.Camera", "method": m, "version": 7, "handler": "cms_migration"}
                      for m in ("MigrationEnum", "MigrationCancel", "Migrate")]
                     + [{"api": "ULVO.Tarnwatch.CMS", "method": "BatCheckSambaService", "version": 1,
                         "handler": "cms_migration"}])
ROLE_ENTRIES = ([{"api": "ULVO.Tarnwatch.CMS", "method": m, "version": 1, "handler": "cms_role"}
                 for m in ("ApplyOption", "CheckSambaEnabled", "LockSelf")]
                + [{"api": "ULVO.Tarnwatch.CMS.GetHbStatus", "method": m, "version": 1, "handler": "cms_role"}
                   for m in ("UnPair", "TestHostHb")])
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


class _Watch:
    """Tells SERVERS_CHANGED of the servers whose records a call added, changed or removed."""

    def __init__(self, ctx, servers):
        self.ctx, self.servers = ctx, servers
        self.before = {s.get("id"): copy.deepcopy(s) for s in servers}

    def done(self):
        after = {s.get("id"): s for s in self.servers}
        ids = {i for i in set(self.before) | set(after) if self.before.get(i) != after.get(i)}
        if SERVERS_CHANGED is not None and ids:
            SERVERS_CHANGED(self.ctx.state, sorted(ids))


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
        # The client's server list asks with -1: every server, whatever its mode.
        mode = _int(ctx.params.get("slaveMode"), -1)
        listed = [s for s in servers if mode < 0 or s.get("slave_mode", 0) == mode]
        return {"success": True, "data": {"slavehb": copy.deepcopy(listed), "total": len(listed)}}
    if "error_code" in ctx.entry:
        return {"success": False, "error": {"code": ctx.entry["error_code"]}}
    if method not in SERVER_COMMANDS:
        return {"success": False, "error": {"code": 103}}
    watch = _Watch(ctx, servers)
    apply_command(servers, method, _ids(ctx.params.get("slavehblist")))
    watch.done()
    return {"success": True}


def _by_id(servers, sid):
    return next((s for s in servers if s.get("id") == sid), None)


def _protects(failover, server):
    text = str(server.get("failoverServer") or "")
    parts = [p for p in text.split(",") if p.strip()]
    return bool(parts) and (text == "-2" or str(failover.get("id")) in parts)


def _unpair(servers, server):
    if server is None:
        return
    partner = _by_id(servers, server.get("failover_pair_id"))
    for s in (server, partner):
        if s is not None:
            s.update({"failoverStatus": 0, "failoverReason": 0, "failover_pair_id": -1, "recoverProgress": -1,
                      "status_flags": 0})


def apply_failover(servers, method, params):
    """Changes the records as the host would once the failover call has run; False when the
    call names no server it can act on."""
    if method == "ReplaceServer":
        failover = _by_id(servers, _int(params.get("failoverHbId"), -1))
        if failover is None or failover.get("failoverStatus", 0) not in (1, 4):
            return False
        replaced = _by_id(servers, failover.get("failover_pair_id"))
        target = _int(params.get("targetHbId"), -1)
        if replaced is not None:
            servers.remove(replaced)
        _unpair(servers, failover)
        if target == failover.get("id"):
            failover["slave_mode"] = 0
        return True
    server = _by_id(servers, _int(params.get("HbId"), -1))
    if server is None:
        return False
    if method == "ManualFailover":
        standby = next((s for s in servers if s.get("slave_mode") == 1 and s.get("status", 0) == 0
                        and s.get("failoverStatus", 0) == 0 and _protects(s, server)), None)
        if standby is None:
            return False
        for s, pair in ((server, standby), (standby, server)):
            s.update({"failoverStatus": 4, "failoverReason": 4, "failover_pair_id": pair["id"], "status_flags": 0})
        return True
    _unpair(servers, server)
    return True


@registry.handler("cms_failover_command")
async def cms_failover_command(ctx):
    if "error_code" in ctx.entry:
        return {"success": False, "error": {"code": ctx.entry["error_code"]}}
    method = method_of(ctx)
    if method not in FAILOVER_COMMANDS:
        return {"success": False, "error": {"code": 103}}
    servers = _servers(ctx)
    watch = _Watch(ctx, servers)
    if not apply_failover(servers, method, ctx.params):
        return {"success": False, "error": {"code": 117}}
    watch.done()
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


def page_data(server, servers):
    """What "Load" answers for a group member: the page keys of its record."""
    failovers = [{"id": s.get("id"), "name": s.get("name", "")} for s in servers if s.get("slave_mode", 0) == 1]
    return {"slavehbId": server.get("id", 0), "slavehbName": server.get("name", ""),
            "slavehbIP": server.get("ip", ""), "slavehbPort": _int(server.get("port"), 5000),
            "slavehbModel": server.get("hb_model", ""), "slavehbVersion": server.get("version", ""),
            "slavehbEnable": "1" if server.get("enable", True) else "0",
            "slavehbCamCnt": _int(server.get("curr_cam_num"), 0), "adminUsername": "admin", "adminPasswd": "",
            "hopwireId": server.get("hopwireId", ""), "connectType": _int(server.get("connectType"), 0),
            "useHttps": bool(server.get("useHttps", False)), "cms_locked": bool(server.get("cms_locked", False)),
            "cms_masked": bool(server.get("cms_masked", False)),
            "failoverServer": str(server.get("failoverServer") or ""), "allFailoverServer": failovers}


def save_server(servers, params):
    """Adds or changes the server the wizard saved; False when its address and port are taken."""
    sid = _int(params.get("slavehbId"), 0)
    ip = str(params.get("slavehbIP", ""))
    port = _int(params.get("slavehbPort"), 5000)
    if any(s.get("id") != sid and s.get("ip") == ip and _int(s.get("port"), -1) == port for s in servers):
        return False
    record = _by_id(servers, sid) if sid else None
    if record is None:
        new_id = max([s.get("id", 0) for s in servers] + [0]) + 1
        record = {"id": new_id, "accessToken": "token-%d" % new_id, "status": 0, "status_flags": 0,
                  "enable": True, "failoverStatus": 0, "failoverReason": 0, "failover_pair_id": -1,
                  "recoverProgress": -1, "curr_cam_num": _int(params.get("slavehbCamCnt"), 0),
                  "hb_model": params.get("slavehbModel", ""), "version": params.get("slavehbVersion", ""),
                  "slave_mode": _int(params.get("slaveMode"), 0)}
        servers.append(record)
    record.update({"name": params.get("slavehbName", ""), "ip": ip, "port": port,
                   "useHttps": bool(params.get("useHttps", False)), "connectType": _int(params.get("connectType"), 0),
                   "hopwireId": params.get("hopwireId", "")})
    for key in ("cms_locked", "cms_masked", "failoverServer"):
        if key in params:
            record[key] = params[key]
    return True


@registry.handler("cms_wizard")
async def cms_wizard(ctx):
    servers = _servers(ctx)
    method = method_of(ctx)
    otp = ctx.entry.get("otp_code")
    if method == "Load":
        server = _by_id(servers, _int(ctx.params.get("hbId"), -1))
        if server is None:
            return {"success": False, "error": {"code": 117}}
        return {"success": True, "data": page_data(server, servers)}
    if method == "Test":
        # An account that needs a code cannot log in without one: a status and loginCode 403.
        if str(ctx.params.get("mac", "")) in ctx.entry.get("test_fail_macs", []):
            return {"success": False, "error": {"code": 117}}
        status = _int(ctx.entry.get("test_status"), 5 if otp is not None else 0)
        # A batch verification is matched back by the server's MAC address, sent without colons.
        return {"success": True, "data": {"status": status, "loginCode": 403 if otp is not None else 0,
                                          "name": ctx.params.get("slavehbName", ""),
                                          "mac": str(ctx.params.get("mac", "")).replace(":", "")}}
    if otp is not None:
        given = ctx.params.get("otpCode")
        if not isinstance(given, int):
            return {"success": False, "error": {"code": 105, "errors": {"loginCode": 403}}}
        if given != otp:
            return {"success": False, "error": {"code": 105, "errors": {"loginCode": 404}}}
    watch = _Watch(ctx, servers)
    if ctx.params.get("slavehbName") in ctx.entry.get("save_fail_names", []) or not save_server(servers, ctx.params):
        return {"success": False, "error": {"code": 117}}
    watch.done()
    return {"success": True}


ADDON_SERVICES = (2, 3, 4, 5, 7, 9)


@registry.handler("cms_addons")
async def cms_addons(ctx):
    inner = ctx.record.get("inner") or {}
    hb = str(_int(inner.get("hbId"), 0))
    delay = _int((ctx.entry.get("delays") or {}).get(hb), 0)
    if delay > 0:
        await asyncio.sleep(delay / 1000.0)
    enabled = set((ctx.entry.get("addons") or {}).get(hb, []))
    return {"success": True, "data": {"list": [{"service": n, "info": {"blEnabled": n in enabled}}
                                               for n in ADDON_SERVICES]}}


MIGRATION_KEY = "cms_migration"


def advance_tasks(tasks, step):
    for t in tasks:
        if t.get("status") in (0, 1):
            progress = min(100.0, float(t.get("progress", 0) or 0) + step)
            t["progress"] = progress
            t["status"] = 2 if progress >= 100 else 1


def _migrated(state, cam_id):
    """The name, address and server of a camera that moves, as the site's cameras have them
    (the stores' when they are served, else a made-up camera of that id)."""
    stores = state.extensions.get("global_stores")
    cameras = stores.get("cameras", {}).get("cameras", []) if isinstance(stores, dict) else []
    cam = next((c for c in cameras if c.get("id") == cam_id), None)
    if cam is None:
        return {"name": "Camera %d" % cam_id, "ip": "127.0.0.%d" % (100 + cam_id % 100), "from": 0}
    return {"name": cam.get("name", ""), "ip": cam.get("host", cam.get("ip", "")),
            "from": _int(cam.get("ownerHbId"), 0)}


@registry.handler("cms_migration")
async def cms_migration(ctx):
    tasks = ctx.state.extensions.setdefault(MIGRATION_KEY, copy.deepcopy(ctx.entry.get("tasks", [])))
    method = method_of(ctx)
    params = ctx.params
    if method == "BatCheckSambaService":
        return {"success": True, "data": {"allSambaEnabled": bool(ctx.entry.get("all_samba", True))}}
    if method == "MigrationCancel":
        ids = _ids(params.get("taskIds"))
        tasks[:] = [t for t in tasks if t.get("id") not in ids]
        return {"success": True}
    if method == "Migrate":
        cams = [c for c in _ids(params.get("camIdList"))]
        next_id = max([t.get("id", 0) for t in tasks] + [0]) + 1
        for n, cam in enumerate(sorted(cams)):
            tasks.append(dict(_migrated(ctx.state, cam), id=next_id + n, to=_int(params.get("serverId"), 0),
                              occupied="1.5", rotation_by_space="0", is_rotated_by_space=False, status=0, progress=0))
        return {"success": True}
    advance_tasks(tasks, float(ctx.entry.get("step", 25)))
    start = max(0, _int(params.get("start"), 0))
    limit = max(0, _int(params.get("limit"), 50))
    return {"success": True, "data": {"camInfo": copy.deepcopy(tasks[start:start + limit]), "total": len(tasks)}}


def _cms_record(ctx):
    stores = ctx.state.extensions.get("global_stores")
    if isinstance(stores, dict) and isinstance(stores.get("cms"), dict):
        return stores["cms"]
    return ctx.state.extensions.setdefault("cms_role", {"central_enable": True, "central_mode": 1})


@registry.handler("cms_role")
async def cms_role(ctx):
    record = _cms_record(ctx)
    params = ctx.params
    method = method_of(ctx)
    if method == "CheckSambaEnabled":
        return {"success": True, "data": {"sambaEnabled": bool(ctx.entry.get("samba", True))}}
    if method == "ApplyOption":
        record.update({"central_mode": _int(params.get("central_mode"), 0),
                       "central_video_relay_type": _int(params.get("central_video_relay_type"), 0),
                       "central_rec_mask_mode": bool(params.get("central_rec_mask_mode", False)),
                       "central_enable": True})
        return {"success": True, "data": dict(record)}
    if method == "LockSelf":
        record["central_locked"] = bool(params.get("locked", False))
        return {"success": True}
    if method == "UnPair":
        record.update({"central_paired_host_name": "", "central_locked": False})
        return {"success": True}
    if "test_error" in ctx.entry:
        return {"success": False, "error": {"code": ctx.entry["test_error"]}}
    if params.get("saveHostIp"):
        record.update({"central_host_ip": str(params.get("hostIp", "")), "central_host_port": _int(params.get("hostPort"), 0)})
    return {"success": True}
