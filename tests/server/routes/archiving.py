"""The archive tasks of the logged-in server (ULVO.Tarnwatch.Archiving.Pull v1), kept per test.

  fixture "handler": "archiving_tasks"   every method of the api:
      ListTask        {"task": [the stored tasks, ids ascending]}
      EnableTask, DisableTask   "id" ("3,1") sets "enabled" of those tasks
      DeleteTask      "id" removes those tasks ("keepRec" 0 or 1 is only logged)
      SaveTask        without "id": a new task (next id after the highest), "enabled" as sent,
                      status 0; with "id": the members sent replace the stored ones (a partial
                      save such as the bandwidth window's); a "passwd" or "didCode" sent
                      empty keeps the stored one. Error 400 for an unknown id.
                      "port", "sizeLimitGB" and "dayLimit" come as text and are stored as ints;
                      the cameras page's "camInfo" records are kept as the task's "cameras",
                      and "blAllCam" tells whether "camIds" names none (all cameras).
      LoginSourceHB   the entry's "login": {"loginCode": n (0 ok), "cameras": [...], "hbSerial",
                      "didCode"}; "logins": a list of those, used one per call, the last again;
                      "sources": {"<hostname>": login}, the login of the source the call's
                      "hostname" (or the stored task "id"'s) names, error 400 for another host;
                      SOURCES(state), when set (the demo), gives those logins as the sources
                      stand at the call, so a camera added to a server is listed at its login.
                      Success answers {"didCode", "hbSerial", "data": {"cameras"}}; a loginCode
                      answers error 400 with "errors": {"loginCode"}; "error": n answers error n
      BatchEditTask   copies "attrs" onto the tasks "taskIds" names ("-1", the all row, names
                      every task), but for the members one-time tasks (types 1 and 2) do not
                      have, which they keep; answers {"pid": entry's "pid" (default 7)};
                      "batch_error": n answers error n and changes nothing
      GetBatchEditProgress   {"progress": next of the entry's "progress" (default [30, 99, 100]),
                      the last again}; a value "fail" answers error 117
      BatchEditProgressDone  {}
  The store is seeded once from the entry's "tasks". Every change is pushed to the open push
  sockets as archTaskUpdate ("updData" with the changed tasks, "delData" with removed ids),
  as the real server does; the stored "didCode" and "passwd" never leave in a reply or push.
POST /__test__/archiving-state answers {"tasks": [the stored tasks], "pushes": n}.
"""
import asyncio
import copy
import json

from tarnserver import registry

KEY = "archiving"
API = "ULVO.Tarnwatch.Archiving.Pull"
METHODS = ["ListTask", "EnableTask", "DisableTask", "DeleteTask", "SaveTask", "LoginSourceHB",
           "BatchEditTask", "GetBatchEditProgress", "BatchEditProgressDone"]
ENTRIES = [{"api": API, "method": m, "handler": "archiving_tasks"} for m in METHODS]
SECRET_MEMBERS = ("didCode", "passwd")
# SOURCES(state): {hostname: login} as the sources stand now, in place of the entry's "sources".
SOURCES = None
INT_TEXT_MEMBERS = ("port", "sizeLimitGB", "dayLimit")
# What a batch edit does not copy onto a one-time task: its schedule, space limit, rotation and
# overlap rule belong to scheduled tasks only.
ONE_TIME_TYPES = (1, 2)
SCHEDULED_ONLY_MEMBERS = ("schedule", "blLimitBySize", "sizeLimitGB", "blRotateFile", "blSrcRecNoOverlap")


def _store(state, entry):
    store = state.extensions.get(KEY)
    if store is None:
        store = {"tasks": {}, "pushes": 0, "logins": 0, "polls": 0}
        for task in (entry or {}).get("tasks", []):
            store["tasks"][int(task["id"])] = copy.deepcopy(task)
        state.extensions[KEY] = store
    return store


def public(task):
    """A task as the server hands it out."""
    return {k: v for k, v in task.items() if k not in SECRET_MEMBERS}


def _ids(value):
    if isinstance(value, int):
        return [value]
    return [int(p) for p in str(value or "").split(",") if p.strip().lstrip("-").isdigit()]


async def push(state, changed=(), removed=()):
    """archTaskUpdate to every open push socket."""
    record = {"updData": {"data": {"task": [public(t) for t in changed]}},
              "delData": {"data": [{"id": i} for i in removed]}}
    text = json.dumps({"archTaskUpdate": {"archTaskRecord": record}}, separators=(",", ":"))
    store = state.extensions.get(KEY)
    if store is not None:
        store["pushes"] += 1
    for ws in [ws for ws in state.extensions.get("push_sockets", set()) if not ws.closed]:
        try:
            await ws.send_str(text)
        except (ConnectionError, RuntimeError):
            pass


def source_host(store, params):
    """The address a source login goes to: the one the call names, else its stored task's."""
    host = params.get("hostname")
    if not host and _ids(params.get("id")):
        host = store["tasks"].get(_ids(params.get("id"))[0], {}).get("hostname")
    return str(host or "")


def stored_task(state, task_id):
    """The stored task of that id, or None."""
    store = state.extensions.get(KEY)
    return (store or {}).get("tasks", {}).get(task_id)


def batch_edit(store, params):
    """Copies the batch edit's attributes onto the tasks it names; returns the tasks changed."""
    attrs = params.get("attrs")
    if not isinstance(attrs, dict):
        return []
    ids = _ids(params.get("taskIds"))
    targets = sorted(store["tasks"]) if -1 in ids else [i for i in ids if i in store["tasks"]]
    changed = []
    for task_id in targets:
        task = store["tasks"][task_id]
        one_time = task.get("type") in ONE_TIME_TYPES
        copied = {k: v for k, v in attrs.items() if not (one_time and k in SCHEDULED_ONLY_MEMBERS)}
        if copied:
            task.update(copy.deepcopy(copied))
            changed.append(task)
    return changed


def _error(code):
    return {"success": False, "error": {"code": code}}


def _ok(data=None):
    return {"success": True, "data": data if data is not None else {}}


def _save(store, params):
    task_id = params.get("id")
    fields = {k: v for k, v in params.items() if k not in ("api", "method", "version", "_sid")}
    for name in INT_TEXT_MEMBERS:
        if isinstance(fields.get(name), str) and fields[name].lstrip("-").isdigit():
            fields[name] = int(fields[name])
    if "protocol" in fields and isinstance(fields["protocol"], bool):
        fields["protocol"] = 1 if fields["protocol"] else 0
    # The cameras page names the archived cameras: their records, or no id for all of them.
    if "camInfo" in fields:
        chosen = fields.pop("camInfo")
        fields["cameras"] = [dict(c) for c in chosen if isinstance(c, dict)] if isinstance(chosen, list) else []
    if isinstance(fields.get("camIds"), str):
        fields["blAllCam"] = fields["camIds"] == ""
    if task_id is None:
        new_id = max(store["tasks"], default=0) + 1
        task = {"status": 0, "storageAvailable": True, "occupiedSize": 0, "progressPercent": 0,
                "transmissionSpeed": -1, "migrating": False}
        task.update(fields)
        task["id"] = new_id
        store["tasks"][new_id] = task
        return task
    task = store["tasks"].get(int(task_id))
    if task is None:
        return None
    # The source password and device code never leave the server, so an editor sends back
    # what it could not load, "": such a save keeps what is stored.
    for name in SECRET_MEMBERS:
        if fields.get(name) == "" and task.get(name):
            del fields[name]
    task.update(fields)
    task["id"] = int(task_id)
    return task


@registry.handler("archiving_tasks")
async def archiving_tasks(ctx):
    store = _store(ctx.state, ctx.entry)
    params = dict(ctx.params)
    method = (ctx.record.get("inner") or ctx.record).get("api_method", "")
    if method == "ListTask":
        return _ok({"task": [public(store["tasks"][i]) for i in sorted(store["tasks"])]})
    if method in ("EnableTask", "DisableTask"):
        changed = []
        for i in _ids(params.get("id")):
            if i in store["tasks"]:
                store["tasks"][i]["enabled"] = method == "EnableTask"
                changed.append(store["tasks"][i])
        await push(ctx.state, changed=changed)
        return _ok()
    if method == "DeleteTask":
        removed = [i for i in _ids(params.get("id")) if store["tasks"].pop(i, None) is not None]
        await push(ctx.state, removed=removed)
        return _ok()
    if method == "SaveTask":
        task = _save(store, params)
        if task is None:
            return _error(400)
        await push(ctx.state, changed=[task])
        return _ok({"id": task["id"]})
    if method == "LoginSourceHB":
        logins = ctx.entry.get("logins") or [ctx.entry.get("login", {"loginCode": 0, "cameras": []})]
        login = logins[min(store["logins"], len(logins) - 1)]
        store["logins"] += 1
        sources = SOURCES(ctx.state) if SOURCES is not None else ctx.entry.get("sources")
        if sources is not None:
            login = sources.get(source_host(store, params), {"error": 400})
        if login.get("error"):
            return _error(int(login["error"]))
        if login.get("loginCode"):
            return {"success": False, "error": {"code": 400, "errors": {"loginCode": int(login["loginCode"])}}}
        reply = {k: login[k] for k in ("hbSerial", "didCode") if k in login}
        reply["data"] = {"cameras": login.get("cameras", [])}
        return _ok(reply)
    if method == "BatchEditTask":
        if "batch_error" in ctx.entry:
            return _error(int(ctx.entry["batch_error"]))
        store["polls"] = 0
        changed = batch_edit(store, params)
        if changed:
            await push(ctx.state, changed=changed)
        return _ok({"pid": ctx.entry.get("pid", 7)})
    if method == "GetBatchEditProgress":
        steps = ctx.entry.get("progress", [30, 99, 100])
        step = steps[min(store["polls"], len(steps) - 1)]
        store["polls"] += 1
        if step == "fail":
            return _error(117)
        return _ok({"progress": step})
    if method == "BatchEditProgressDone":
        return _ok()
    return _error(103)


def advance(state, step=10):
    """Moves every running task on by step percent; one that reaches 100 is up to date (or,
    run once, completed). Returns the tasks changed."""
    store = state.extensions.get(KEY)
    if store is None:
        return []
    changed = []
    for task in store["tasks"].values():
        if task.get("enabled") and task.get("status") == 1:
            task["progressPercent"] = min(100, int(task.get("progressPercent", 0)) + step)
            task["occupiedSize"] = int(task.get("occupiedSize", 0)) + 37 * (1 << 20)
            if task["progressPercent"] >= 100:
                task["status"] = 2
                task["transmissionSpeed"] = -1
            changed.append(task)
        elif task.get("enabled") and task.get("status") == 2 and task.get("type") == 3 \
                and task.get("restartsAfterUpToDate"):
            # A scheduled task starts its next round.
            task.update({"status": 1, "progressPercent": 0, "transmissionSpeed": 1536})
            changed.append(task)
    return changed


async def ticker(state, period):
    """Pushes the progress of the running tasks every period seconds (the demo's site)."""
    while True:
        await asyncio.sleep(period)
        changed = advance(state)
        if changed:
            await push(state, changed=changed)


def source_serial(server_id):
    """The serial number of a server of the demo's site."""
    return "TW%08d" % (1000 + server_id)


def demo_tasks(servers, port, now):
    """The demo site's archive tasks, pulling from its recording servers: one archiving at 40 %,
    a completed one-time task, one whose source is disconnected, a disabled one and one whose
    share folder is unavailable. They store into the recording share folders the demo's servers
    list (routes/camera_model.py), but for that last one, whose USB share is gone."""
    def source(n):
        s = servers[n % len(servers)]
        return {"hostname": s["ip"], "port": port, "username": "admin", "srcHbId": s["id"],
                "hbSerial": source_serial(s["id"])}
    week = "0" * 16 + "1" * 16 + "0" * 16
    bandwidth = ("4" * 16 + "2" * 20 + "3" * 12) * 7
    base = {"blCustomFolder": False, "blLimitBySize": True, "blRotateFile": True, "blUseRecDet": False,
            "bwSchedule": bandwidth, "bandwidthLimit1": 2048, "bandwidthLimit2": 512, "blAllCam": False,
            "customFolder": "", "dayLimit": 30, "sizeLimitGB": 500, "execTime": 0, "migrating": False,
            "protocol": 0, "recDetType": "", "recMode": "1,10,2,5,8,9,3,4", "recSchedule": "1" * 336,
            "recStartTm": 0, "recEndTm": 0, "schedule": week * 7, "storagePath": "/volume1/surveillance",
            "storageAvailable": True, "currentSpeedLimit": 0, "waitingEvtCnt": 0, "transmissionSpeed": -1,
            "progressPercent": 0, "blSrcRecNoOverlap": False}
    rows = [
        {"name": "Lobby nightly", "type": 3, "enabled": True, "status": 1, "progressPercent": 40,
         "transmissionSpeed": 2048, "occupiedSize": 182 * (1 << 30), "restartsAfterUpToDate": True},
        {"name": "Incident at the loading dock", "type": 2, "enabled": True, "status": 2,
         "execTime": now - 86400, "recStartTm": now - 2 * 86400, "recEndTm": now - 2 * 86400 + 5400,
         "occupiedSize": 14 * (1 << 30) + (1 << 29), "storagePath": "/volume2/rec"},
        {"name": "Warehouse weekly", "type": 3, "enabled": True, "status": 3, "occupiedSize": 61 * (1 << 30)},
        {"name": "Parking archive", "type": 3, "enabled": False, "status": 0, "occupiedSize": 0},
        {"name": "Roof cameras", "type": 3, "enabled": True, "status": 0, "storageAvailable": False,
         "storagePath": "/volume2/usbshare", "occupiedSize": 3 * (1 << 30)},
    ]
    tasks = []
    for n, row in enumerate(rows):
        task = dict(base)
        task.update(source(n))
        task.update(row)
        task["id"] = n + 1
        task["cameras"] = [{"id": c, "newName": "%s %d" % (row["name"].split()[0], c)} for c in range(1, 4 + n)]
        task["camIds"] = ",".join(str(c["id"]) for c in task["cameras"])
        tasks.append(task)
    return tasks


@registry.control("archiving-state")
async def archiving_state(ctx):
    store = ctx.state.extensions.get(KEY) or {"tasks": {}, "pushes": 0}
    return {"tasks": [store["tasks"][i] for i in sorted(store["tasks"])], "pushes": store["pushes"]}
