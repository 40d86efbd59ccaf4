"""Notices the demo site pushes now and then to every open push socket: a camera going
offline and coming back (each also a message of the task-queue list), a motion alert on a
camera of the first layouts, and a task-queue notice with the server's clock; and, in a loop of
their own, the doorbell calls of the intercoms whose log the client has read."""
import asyncio
import datetime
import json
import zoneinfo

# Seconds between the notices, unless the demo is started with another period.
DEFAULT_PERIOD = 20.0
OFFLINE = 3
ONLINE = 1
MOTION = 1  # alert-type bit
# The status stream's code for a camera that cannot be reached.
DISCONNECTED = 0


def _camera_update(cam, status):
    record = dict(cam, camStatus=status)
    return {"camUpdate": {"camRecord": {"updData": {"data": {"cameras": [record]}}}}}


def _flaky_camera(demo, cameras):
    """The camera in the last cell of the largest layout: seen in live view, but never in the
    default layout, whose pictures stay up."""
    # Grids only: the site's sequence names layouts and its camera-group layout has no cells.
    grids = [l for l in demo.stores["layouts"]["layout"] if l["type"] != 0 and l.get("camGrpId", -1) < 0]
    largest = max(grids, key=lambda l: l["type"]) if grids else None
    if largest and largest["Channels"]:
        last = largest["Channels"][-1]
        for cam in cameras:
            if (cam["ownerHbId"], cam["id"]) == (last["hbId"], last["idOnHost"]):
                return cam
    return cameras[-1] if cameras else None


def notices(demo):
    """The round of notices, in order, each with what it changes on the site; the loop repeats it."""
    cameras = [c for c in demo.stores["cameras"]["cameras"] if not c["deleted"] and c["camStatus"] == ONLINE]
    layout = demo.stores["layouts"]["layout"][1]["Channels"] if len(demo.stores["layouts"]["layout"]) > 1 else []
    flaky = _flaky_camera(demo, cameras)
    watched = layout[0] if layout else None
    # The watched cell's camera record (a channel names it by server and camera id).
    alerted = next((c for c in cameras if watched is not None
                    and (c["ownerHbId"], c["id"]) == (watched["hbId"], watched["idOnHost"])), None)
    out = []

    def alert(alert_type):
        if alerted is not None:
            demo.status.set_alert(alerted, alert_type)

    def offline():
        demo.status.set_camera(flaky, DISCONNECTED)
        demo.messages.camera_lost(flaky)

    def back():
        demo.status.set_camera(flaky, ONLINE)
        demo.messages.camera_back(flaky)

    if flaky is not None:
        out.append(("camera %r goes offline" % flaky["name"], _camera_update(flaky, OFFLINE), offline))
    if watched is not None:
        out.append(("motion on %r" % watched["name"], {"liveviewAlertUpdate": {
            "alerts": [{"camId": watched["idOnHost"], "hbId": watched["hbId"], "reason": "motion",
                        "type": MOTION, "time": None}]}},
                    lambda: alert(MOTION)))
    if flaky is not None:
        out.append(("camera %r is back" % flaky["name"], _camera_update(flaky, ONLINE), back))
    # The camera in alert stays so until the last notice of the round.
    out.append(("task-queue notice", {"taskqueueUpdate": {"hbTimezone": "Beijing", "hbTime": None}}, lambda: alert(0)))
    return out


def _stamp(message):
    """Fills in the times that must be current when the notice leaves."""
    now = datetime.datetime.now(zoneinfo.ZoneInfo("Asia/Shanghai"))
    text = json.dumps(message)
    message = json.loads(text)
    for alert in message.get("liveviewAlertUpdate", {}).get("alerts", []):
        alert["time"] = int(now.timestamp())
    if "taskqueueUpdate" in message:
        message["taskqueueUpdate"]["hbTime"] = now.strftime("%Y/%m/%d %H:%M:%S")
    return message


async def cameras_changed(state, cameras):
    """The push that follows a command on cameras (enable, disable, delete, a save of the
    editor, an add): their records as they stand now, as the server sends it to every client."""
    message = {"camUpdate": {"camRecord": {"updData": {"data": {"cameras": [dict(c) for c in cameras]}}}}}
    return await _send(state, message)


async def event_tasks(state, tasks, accounts=None, **notices):
    """The push that follows a change another client should know of: its event tasks as a
    task-queue notice, with the notices of that change's own kind (name: data); to the sessions
    of the accounts given only (None: to every session)."""
    return await _send(state, dict(notices, taskqueueUpdate={"taskqueue": [dict(t) for t in tasks]}), accounts)


def _open_sockets(state, accounts=None):
    """The open push sockets, or those that sessions of the accounts opened. A socket knows the
    session it was opened with (routes/push_socket.py); a session that has ended has no account."""
    sockets = [ws for ws in state.extensions.get("push_sockets", set()) if not ws.closed]
    if accounts is None:
        return sockets
    owners = state.extensions.get("push_socket_sessions", {})
    return [ws for ws in sockets if state.sessions.get(owners.get(ws, "")) in accounts]


async def _send(state, message, accounts=None):
    sockets = _open_sockets(state, accounts)
    text = json.dumps(message, separators=(",", ":"))
    for ws in sockets:
        try:
            await ws.send_str(text)
        except (ConnectionError, RuntimeError):
            pass
    return len(sockets)


async def _loop(state, demo, period):
    round_ = notices(demo)
    n = 0
    while True:
        await asyncio.sleep(period)
        what, message, change = round_[n % len(round_)]
        if change is not None:
            change()
        sent = await _send(state, _stamp(message))
        if sent:
            demo.say("pushed: %s (%d socket%s)" % (what, sent, "" if sent == 1 else "s"))
        n += 1


# A doorbell call now and then, as visitors come: every 18th round of notices, six minutes with
# the demo's 20 s notices.
CALL_ROUNDS = 18


def call_seconds(period):
    """The time between doorbell calls for notices every period seconds (0: no calls)."""
    return period * CALL_ROUNDS if period > 0 else 0


async def _call_loop(state, demo, gap, ring):
    while True:
        await asyncio.sleep(gap)
        for entry in ring(demo, gap):
            sent = await _send(state, {"intercomLogUpdate": {"intercomlog": [entry]}})
            if sent:
                demo.say("pushed: doorbell call at camera %s on server %d (%d socket%s)"
                         % (entry["camera_id"], entry["hbId"], sent, "" if sent == 1 else "s"))


def start_calls(state, demo, period, ring):
    """Starts the doorbell calls (ring gives the new entries); returns a function that stops them."""
    if period <= 0:
        return lambda: None
    task = asyncio.ensure_future(_call_loop(state, demo, call_seconds(period), ring))
    return task.cancel


def start(state, demo, period):
    """Starts the loop on the running event loop; returns a function that stops it."""
    if period <= 0:
        return lambda: None
    task = asyncio.ensure_future(_loop(state, demo, period))
    return task.cancel
