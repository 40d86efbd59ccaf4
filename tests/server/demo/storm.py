"""A storm of every push kind the client listens to, on the big site: each push follows a change
the site makes to its store first, and names a record of its own (a camera, a POS device, an I/O
module, a door station) that no earlier push of its kind named, as a busy site's server tells its
clients of what happens at once in many places.

  POST /__test__/big-site-storm {"pushes": n, "per_second": r}
      starts a storm of n pushes, the kinds in turn, r a second, in the background (a later
      storm or a reset ends it); answers the open push sockets. "big-site-storm-state" tells
      how many were sent and of which kinds; "big-site-requests" {"api", "method"} counts the
      logged requests of a call.
  --demo-big-storm R  (with --demo-big-site) storms at R pushes a second while the demo runs.
"""
import asyncio
import datetime
import time
import zoneinfo

from demo import push, site, status, transactions
from tarnserver import registry

KEY = "big_site_storm"
# The kinds in the order a storm takes them in turn.
KINDS = ("camUpdate", "liveviewAlertUpdate", "taskqueueUpdate", "POSUpdate", "transactionsLogUpdate",
         "intercomLogUpdate", "iomodLogUpdate", "recordingUpdate", "archTaskUpdate")
# Cameras are taken this far apart, so that a storm names cameras of every server and layout.
_STRIDE = 7919
_MOTION = 1


def _handlers():
    # Imported here: the handlers import the demo's other modules.
    from demo import handlers
    return handlers


class Storm:
    """Makes the i-th push of a storm: the change to the site and the message that tells of it."""

    def __init__(self, state, demo):
        self.state = state
        self.demo = demo
        cameras = demo.stores["cameras"]["cameras"]
        self.cameras = [c for c in cameras if not c["deleted"] and not c["isStatusUnrecognized"]]
        self.intercoms = [c for c in self.cameras if c.get("deviceType") == site.INTERCOM_DEVICE_TYPE]
        self.sent = {kind: 0 for kind in KINDS}

    def _pick(self, items, n):
        return items[n * _STRIDE % len(items)] if items else None

    def message(self, i):
        kind = KINDS[i % len(KINDS)]
        n = self.sent[kind]
        made = getattr(self, "_" + kind)(n)
        if made is not None:
            self.sent[kind] += 1
        return kind, made

    def _camUpdate(self, n):
        cam = self._pick(self.cameras, n)
        cam["camStatus"] = 3 if cam["camStatus"] == site.ONLINE else site.ONLINE
        cam["update_time"] = int(time.time())
        self.demo.status.set_camera(cam, status.stream_status(cam))
        return {"camUpdate": {"camRecord": {"updData": {"data": {"cameras": [dict(cam)]}}}}}

    def _liveviewAlertUpdate(self, n):
        cam = self._pick(self.cameras, n)
        self.demo.status.set_alert(cam, _MOTION)
        now = datetime.datetime.now(zoneinfo.ZoneInfo("Asia/Shanghai")).strftime("%Y/%m/%d %H:%M:%S")
        return {"liveviewAlertUpdate": {"alerts": [{"camId": cam["id"], "hbId": cam["ownerHbId"], "reason": "motion",
                                                    "type": _MOTION, "time": now}]}}

    def _taskqueueUpdate(self, n):
        cam = self._pick(self.cameras, n)
        self.demo.messages.camera_lost(cam)
        now = datetime.datetime.now(zoneinfo.ZoneInfo("Asia/Shanghai")).strftime("%Y/%m/%d %H:%M:%S")
        return {"taskqueueUpdate": {"hbTimezone": "Beijing", "hbTime": now}}

    def _pos_page(self):
        return _handlers().route_module("pos_site").site(self.state)

    def _POSUpdate(self, n):
        devices = self._pos_page()["devices"]
        device = self._pick(devices, n)
        if device is None:
            return None
        device["status"] = 3 if device.get("status", 0) == 0 else 0
        return {"POSUpdate": {"POSStatus": [{"updateData": dict(device)}]}}

    def _transactionsLogUpdate(self, n):
        page = self._pos_page()
        device = self._pick(page["devices"], n)
        if device is None:
            return None
        record = transactions.new_sale(page, device, n)
        return {"transactionsLogUpdate": {"transactionslog": [record]}}

    def _intercomLogUpdate(self, n):
        cam = self._pick(self.intercoms, n)
        if cam is None:
            return None
        handlers = _handlers()
        server, camera = cam["ownerHbId"], site.channel_id(cam)
        kept = handlers._intercom_state(self.demo, server, camera)
        entry = handlers.route_module("intercom").add_entry(kept, camera, 4, "", handlers._intercom_snapshot(self.demo))
        kept["last_call"][camera] = entry["timestamp"]
        return {"intercomLogUpdate": {"intercomlog": [dict(entry, hbId=server)]}}

    def _iomodLogUpdate(self, n):
        handlers = _handlers()
        module_route = handlers.route_module("iomodule")
        page = handlers.demo_io_page(self.state)
        module = self._pick(page["modules"], n)
        inputs = [p for p in module.get("io_list", []) if p.get("io_type") == 3] if module else []
        if not inputs:
            return None
        port = inputs[0]
        module_route.set_port_state(page, module, port["idx"], {"state": 0 if port.get("current_state") else 1})
        entry = page["history"][0]
        return {"iomodLogUpdate": {"iomodLog": [dict(entry, HbId=entry["hbId"], blNew=True)]}}

    def _recordingUpdate(self, n):
        rec = self.demo.recordings
        if not rec.cameras:
            return None
        index = n * _STRIDE % len(rec.cameras)
        parts = rec.events(index)
        if not parts:
            return None
        return {"recordingUpdate": {"event": [[dict(parts[-1], is_complete=True)]]}}

    def _archTaskUpdate(self, n):
        arch = _handlers().route_module("archiving")
        changed = arch.advance(self.state, step=1)
        if not changed:
            return None
        record = {"updData": {"data": {"task": [arch.public(t) for t in changed]}}, "delData": {"data": []}}
        return {"archTaskUpdate": {"archTaskRecord": record}}


async def run(state, demo, pushes, per_second, token):
    """Sends the storm's pushes paced from its start (a slow one does not slow the rest); stops
    when another storm or a reset took its place. pushes None: without end."""
    storm = Storm(state, demo)
    started = time.monotonic()
    i = 0
    while pushes is None or i < pushes:
        if state.extensions.get(KEY, {}).get("token") is not token:
            return
        due = started + i / per_second
        wait = due - time.monotonic()
        if wait > 0:
            await asyncio.sleep(wait)
        kind, message = storm.message(i)
        if message is not None:
            await push._send(state, message)
        state.extensions[KEY]["sent"] = dict(storm.sent)
        i += 1


def start(state, demo, pushes, per_second):
    """Starts a storm in the background; one already running ends."""
    token = object()
    state.extensions[KEY] = {"token": token, "sent": {}}
    return asyncio.ensure_future(run(state, demo, pushes, per_second, token))


@registry.control("big-site-storm")
async def big_site_storm(ctx):
    demo = _handlers()._DEMO.get("site")
    if demo is None or getattr(demo, "big", None) is None:
        return {"error": "the demo runs without --demo-big-site"}
    body = ctx.body if isinstance(ctx.body, dict) else {}
    pushes, per_second = int(body.get("pushes", 1000)), float(body.get("per_second", 1000))
    if pushes < 0 or per_second <= 0:
        return {"error": "pushes must be 0 or more and per_second more than 0"}
    start(ctx.state, demo, pushes, per_second)
    return {"sockets": len(push._open_sockets(ctx.state))}


@registry.control("big-site-storm-state")
async def big_site_storm_state(ctx):
    return {"sent": dict(ctx.state.extensions.get(KEY, {}).get("sent", {}))}


@registry.control("big-site-requests")
async def big_site_requests(ctx):
    """How many requests of {"api", "method"} (either left out: any) the log holds, without
    sending the log itself (a big site's requests carry long id lists)."""
    body = ctx.body if isinstance(ctx.body, dict) else {}
    api, method = body.get("api") or None, body.get("method") or None
    count = 0
    for record in ctx.state.records:
        inner = record.get("inner") or {}
        if api is not None and api not in (record.get("api"), inner.get("api")):
            continue
        if method is not None and method not in (record.get("api_method"), inner.get("api_method")):
            continue
        count += 1
    return {"count": count}
