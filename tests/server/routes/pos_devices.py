"""The POS devices a client adds and edits ("ULVO.Tarnwatch.Transactions.Device" Save,
GetEventConf, SetEventConf, GetEncodingList) and the Transactions add-on of each server
("ULVO.Tarnwatch.AddOns" GetInfo and Enable for service 7), kept per run.

Save takes "objectJson" (a record): id 0 adds a device under the next id, another id replaces
that device where it stands in the lists. The record is kept in the server's kinds (the port
the pages send as text is a number) with the device's real state (normal, disconnected, or
disabled when saved disabled) in place of the "configuring" the pages send; a member that does
not read as its kind answers error 401. GetEventConf {"id"} answers {"data": [events]};
SetEventConf takes "arrayJson" and keeps each event under its "pos_id", a new one (id 0) under
an id of its own; an entry's "events" {device id: [definitions]} are there from the start. A server's add-on is enabled unless told otherwise. When the run has the
stores' POS device list (routes/global_stores.py, the demo), a saved device goes into that list
too, so "Enum" lists it, and new ids follow the ids already there; so does the POS app's stateful site (routes/pos_site.py) where the run has one. Each save is followed, as on a
server, by the POSUpdate push of the saved record to every open push socket, after the reply.

  POST /__test__/pos-devices {"addon": {"2": false}}        the add-on state of servers
  POST /__test__/pos-devices {"enable_fail": 117}           Enable fails with that code (0: not)
  POST /__test__/pos-devices {}                             answers {"devices": [...],
                                                            "events": {id: [...]}, "addon": {...}}
"""
import asyncio
import json

from tarnserver import registry

API = "ULVO.Tarnwatch.Transactions.Device"
ADDONS = "ULVO.Tarnwatch.AddOns"
ENCODINGS = [["UTF-8", ""], ["BIG5", "LANG_CHT"], ["SHIFT_JIS", "LANG_JPN"], ["ISO-8859-1", ""]]
ENTRIES = [{"api": API, "method": m, "handler": "pos_devices"} for m in (
    "Save", "GetEventConf", "SetEventConf", "GetEncodingList")] + [
    {"api": ADDONS, "method": m, "handler": "pos_addons"} for m in ("GetInfo", "Enable")]


def store(state, entry=None):
    """The devices' store of this run; the entry's "events" ({device id: [definitions]}, the
    user-defined events a site's devices have) seed it when it is made."""
    page = state.extensions.get("pos_devices")
    if page is None:
        page = state.extensions["pos_devices"] = {"devices": {}, "next": 1, "events": {}, "next_event": 1,
                                                  "addon": {}, "enable_fail": 0}
        for ident, events in ((entry or {}).get("events") or {}).items():
            page["events"][int(ident)] = [dict(e) for e in events]
            page["next_event"] = max([page["next_event"]] + [int(e["id"]) + 1 for e in events])
    return page


def _decoded(value):
    if isinstance(value, str):
        try:
            return json.loads(value)
        except ValueError:
            return None
    return value


def _method(ctx):
    inner = ctx.record.get("inner")
    return (inner or {}).get("api_method") or ctx.record.get("api_method") or ""


def _server(ctx):
    inner = ctx.record.get("inner")
    return int((inner or {}).get("hbId") or 0)


async def _push_saved(state, record):
    text = json.dumps({"POSUpdate": {"POSStatus": [{"updateData": record}]}}, separators=(",", ":"))
    for ws in [ws for ws in state.extensions.get("push_sockets", set()) if not ws.closed]:
        try:
            await ws.send_str(text)
        except (ConnectionError, RuntimeError):
            pass


def _listed_devices(state):
    stores = state.extensions.get("global_stores")
    if not isinstance(stores, dict):
        return []
    listed = stores.get("posdevices", {}).get("data") if isinstance(stores.get("posdevices"), dict) else None
    return listed if isinstance(listed, list) else []


# The record's members a server keeps as numbers and as flags; the edit pages send the port as
# text ("0" for a blank one), and the others in these kinds already.
INT_MEMBERS = ("hb_id", "id", "status", "trans_source", "connector", "port", "baudrate", "databits", "stopbits",
               "paritycheck", "flowcontrol", "pairedcam_id", "pairedcam_stream", "osd_position", "osd_textalign",
               "osd_fontsize", "osd_fontstyle", "osd_bg_trans", "osd_keep_seconds", "osd_clear_trigger")
BOOL_MEMBERS = ("enable", "pairedcam_enable", "osd_enable")
STATUS_NORMAL, STATUS_DISCONNECTED, STATUS_DISABLED = 0, 1, 2


def _as_int(value):
    if isinstance(value, bool):
        return None
    if isinstance(value, int):
        return value
    if isinstance(value, str) and value.strip().lstrip("-").isdigit():
        return int(value)
    return None


def stored_device(sent, kept):
    """The record a server keeps of a saved device: the members kept before (those the pages do
    not send), the sent ones in the server's own kinds, and the device's state as the server
    knows it rather than the "configuring" the pages always send. None when a member does not
    read as its kind."""
    out = dict(kept or {})
    for key, value in sent.items():
        if key in INT_MEMBERS:
            value = _as_int(value)
            if value is None:
                return None
        elif key in BOOL_MEMBERS:
            if not isinstance(value, (bool, int)):
                return None
            value = bool(value)
        out[key] = value
    known = _as_int((kept or {}).get("status"))
    if not out.get("enable", True):
        out["status"] = STATUS_DISABLED
    elif known in (STATUS_NORMAL, STATUS_DISCONNECTED):
        out["status"] = known
    else:
        out["status"] = STATUS_NORMAL
    return out


def _keep_in_place(devices, record):
    """record in place of the device of its id (the list keeps its order), or added at the end."""
    for n, device in enumerate(devices):
        if device.get("id") == record["id"]:
            devices[n] = record
            return
    devices.append(record)


@registry.handler("pos_devices")
async def pos_devices(ctx):
    page = store(ctx.state, ctx.entry)
    method = _method(ctx)
    if method == "Save":
        device = _decoded(ctx.params.get("objectJson"))
        if not isinstance(device, dict):
            return {"success": False, "error": {"code": 401}}
        listed = _listed_devices(ctx.state)
        pos_site = ctx.state.extensions.get("pos_site")
        site_devices = pos_site["devices"] if isinstance(pos_site, dict) else []
        ident = _as_int(device.get("id") or 0)
        if ident is None:
            return {"success": False, "error": {"code": 401}}
        known = next((d for d in site_devices + listed if d.get("id") == ident), None) if ident else None
        saved = stored_device(dict(device, id=ident), page["devices"].get(ident) or known)
        if saved is None:
            return {"success": False, "error": {"code": 401}}
        if ident == 0:
            ident = max([page["next"]] + [int(d.get("id") or 0) + 1 for d in listed + site_devices])
            page["next"] = ident + 1
            saved["id"] = ident
        page["devices"][ident] = saved
        if isinstance(pos_site, dict):
            # The POS app's site (routes/pos_site.py), where the run has one, lists it too.
            kept = dict(next((d for d in site_devices if d.get("id") == ident), {}), **saved)
            kept.setdefault("id_on_rec_server", ident)
            _keep_in_place(site_devices, kept)
            pos_site["next_device"] = max(pos_site.get("next_device", 1), ident + 1)
        if listed is not None and isinstance(listed, list):
            kept = dict(next((d for d in listed if d.get("id") == ident), {}), **saved)
            if kept.get("hb_id", 0) == 0:
                kept["id_on_rec_server"] = ident
            _keep_in_place(listed, kept)
        pushed = dict(saved)
        pushed.setdefault("hb_id", _server(ctx))
        pushed.setdefault("id_on_rec_server", ident)
        asyncio.get_event_loop().call_soon(lambda: asyncio.ensure_future(_push_saved(ctx.state, pushed)))
        return {"success": True, "data": {"id": ident}}
    if method == "GetEventConf":
        ident = int(ctx.params.get("id") or 0)
        return {"success": True, "data": {"data": page["events"].get(ident, [])}}
    if method == "SetEventConf":
        events = _decoded(ctx.params.get("arrayJson"))
        if not isinstance(events, list):
            return {"success": False, "error": {"code": 401}}
        events = [dict(e) for e in events if isinstance(e, dict)]
        # A new event (id 0) gets an id of its own, as the server stores it.
        for event in events:
            if int(event.get("id") or 0) <= 0:
                event["id"] = page["next_event"]
            page["next_event"] = max(page["next_event"], int(event["id"])) + 1
        for ident in {int(e.get("pos_id") or 0) for e in events}:
            page["events"][ident] = [e for e in events if int(e.get("pos_id") or 0) == ident]
        return {"success": True, "data": {}}
    if method == "GetEncodingList":
        return {"success": True, "data": {"encoding": ENCODINGS}}
    return {"success": False, "error": {"code": 103}}


@registry.handler("pos_addons")
async def pos_addons(ctx):
    page = store(ctx.state)
    server = str(_server(ctx))
    if int(ctx.params.get("service") or 0) != 7:
        # Other add-ons than Transactions are there and enabled.
        return {"success": True, "data": {"blEnabled": True}}
    if _method(ctx) == "Enable":
        if page["enable_fail"]:
            return {"success": False, "error": {"code": page["enable_fail"]}}
        page["addon"][server] = True
        return {"success": True, "data": {}}
    return {"success": True, "data": {"blEnabled": page["addon"].get(server, True)}}


@registry.control("pos-devices")
async def pos_devices_control(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = store(ctx.state)
    if "addon" in body:
        page["addon"].update({str(k): bool(v) for k, v in body["addon"].items()})
    if "enable_fail" in body:
        page["enable_fail"] = int(body["enable_fail"])
    return {"ok": True, "devices": list(page["devices"].values()),
            "events": {str(k): v for k, v in page["events"].items()}, "addon": page["addon"]}
