"""Alert events of the recording servers, kept per server and changed by the client's
actions, so incremental updates and deletions can be followed.

  POST /__test__/alert-events {"records": [{"id": 1, "hbId": 0, "startTime": 100, ...}],
                               "timestamp": 5}
      replaces every event (each gets "update_time" 1 unless given) and the action stamp
  POST /__test__/alert-events {"upsert": [...], "delete": [[hbId, id], ...], "reload": true}
      adds or replaces events (their "update_time" becomes a new stamp), removes events
      as the server would (a deletion of the newest stamp), or notes a deletion that
      asks for a full reload ("<hbId>_-1")
  POST /__test__/alert-events {}   the events now held

  fixture "handler": "alert_enum"   Enum: newest first, "limit" (default 50) of them and
      "total"; with "update" (JSON text {hbId: time}) only events of a server changed after
      its time; "auInfo" with the action stamp and the deletions after "auActionTimestamp"
  fixture "handler": "alert_lock" / "alert_unlock"   "archived" of "idList" on "hbId"
  fixture "handler": "alert_clear_selected"   removes the unlocked events of "idList"
      ({hbId: "1,2"}); "alert_clear": every unlocked event
"""
import json

from tarnserver import registry


def _store(state):
    return state.extensions.setdefault("alert_events", {"records": [], "stamp": 1, "deleted": []})


@registry.on_reset
def _reset(state):
    state.extensions.pop("alert_events", None)


def _key(record):
    return (int(record.get("hbId", 0)), int(record.get("id", 0)))


def _delete(store, keys, stamp_each=True):
    kept = [r for r in store["records"] if _key(r) not in keys]
    for hb, rid in keys:
        store["stamp"] += 1
        store["deleted"].append({"stamp": store["stamp"], "id": "%d_%d" % (hb, rid)})
    store["records"] = kept


@registry.control("alert-events")
async def alert_events(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    store = _store(ctx.state)
    if "records" in body:
        store["records"] = [dict({"update_time": 1}, **r) for r in body["records"]]
        store["stamp"] = int(body.get("timestamp", store["stamp"]))
        store["deleted"] = []
    for record in body.get("upsert", []):
        store["stamp"] += 1
        record = dict(record, update_time=store["stamp"])
        store["records"] = [r for r in store["records"] if _key(r) != _key(record)] + [record]
    if body.get("delete"):
        _delete(store, {(int(hb), int(rid)) for hb, rid in body["delete"]})
    if body.get("reload"):
        store["stamp"] += 1
        store["deleted"].append({"stamp": store["stamp"], "id": "0_-1"})
    return {"records": store["records"], "timestamp": store["stamp"]}


@registry.handler("alert_enum")
async def alert_enum(ctx):
    store = _store(ctx.state)
    params = ctx.params
    records = sorted(store["records"], key=lambda r: -int(r.get("startTime", 0)))
    total = len(records)
    deleted = []
    if "update" in params:
        known = params["update"]
        if isinstance(known, str):
            known = json.loads(known or "{}")
        known = {int(k): int(v) for k, v in (known or {}).items()}
        records = [r for r in records if int(r.get("update_time", 0)) > known.get(int(r.get("hbId", 0)), -1)]
        since = int(params.get("auActionTimestamp", 0))
        deleted = [{"id": d["id"]} for d in store["deleted"] if d["stamp"] > since]
    limit = int(params.get("limit", 50))
    return {"success": True, "data": {"history": records[:limit], "total": total,
                                      "auInfo": {"timestamp": store["stamp"],
                                                 "deleteByRecordId": {"data": deleted}}}}


def _ids(text):
    return {int(piece) for piece in str(text).split(",") if piece.strip()}


def _set_archived(ctx, value):
    store = _store(ctx.state)
    hb = int(ctx.params.get("hbId", 0))
    ids = _ids(ctx.params.get("idList", ""))
    for record in store["records"]:
        if _key(record)[0] == hb and _key(record)[1] in ids:
            record["archived"] = value
            store["stamp"] += 1
            record["update_time"] = store["stamp"]
    return {"success": True}


@registry.handler("alert_lock")
async def alert_lock(ctx):
    return _set_archived(ctx, True)


@registry.handler("alert_unlock")
async def alert_unlock(ctx):
    return _set_archived(ctx, False)


@registry.handler("alert_clear_selected")
async def alert_clear_selected(ctx):
    store = _store(ctx.state)
    id_list = ctx.params.get("idList", {})
    if isinstance(id_list, str):
        id_list = json.loads(id_list or "{}")
    keys = set()
    for hb, text in (id_list or {}).items():
        keys |= {(int(hb), rid) for rid in _ids(text)}
    keys = {k for k in keys if any(_key(r) == k and not r.get("archived") for r in store["records"])}
    _delete(store, keys)
    return {"success": True}


@registry.handler("alert_clear")
async def alert_clear(ctx):
    store = _store(ctx.state)
    _delete(store, {_key(r) for r in store["records"] if not r.get("archived")})
    return {"success": True}
