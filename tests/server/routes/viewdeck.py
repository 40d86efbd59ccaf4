"""The video-wall decoders ("ULVO.Tarnwatch.Viewdeck", "ULVO.Tarnwatch.Viewdeck.Search"), kept
per run: the registered decoders with their states, the commands that change them, and a LAN
search that finds decoders over several polls.

  POST /__test__/viewdeck-store {"decoders": [...], "found": [...], "settle_polls": 2}
      replaces the decoders (missing members get defaults) and the decoders a LAN search finds;
      a decoder being configured (status 1 or 6) turns normal after "settle_polls" list calls
  Without a store call the six demo decoders and three found ones below are served.

  fixture handlers: "vd_enum" (Enum: {"VD": [...]}), "vd_command" (Delete, Enable, Disable, Lock,
  Unlock over "vdlists", decimal ids joined by ","; an empty or malformed list is error 400),
  "vd_search" (Search Start, InfoGet: "vdList", the found decoders from "offset" on, one
  more found per poll; Stop), "vd_search_ip" (SearchIP: the found decoder of "ip", else
  "success" false), "vd_time" (System TimeGet: the time zones and the server's own)
ENTRIES lists the dispatch entries of all of them.
"""
import copy

from tarnserver import registry

KEY = "viewdeck"
API = "ULVO.Tarnwatch.Viewdeck"
SEARCH_API = "ULVO.Tarnwatch.Viewdeck.Search"
ENTRIES = [{"api": API, "method": m, "handler": h} for m, h in (
    ("Enum", "vd_enum"), ("Delete", "vd_command"), ("Enable", "vd_command"), ("Disable", "vd_command"),
    ("Lock", "vd_command"), ("Unlock", "vd_command"))] + [
    {"api": SEARCH_API, "method": m, "handler": "vd_search"} for m in ("Start", "InfoGet", "Stop")] + [
    {"api": SEARCH_API, "method": "SearchIP", "handler": "vd_search_ip"}]
TIME_ENTRY = {"api": "ULVO.Tarnwatch.System", "method": "TimeGet", "handler": "vd_time"}

# The decoders' network: an address set by hand comes with its gateway and name server, as the
# settings editor requires of one.
SITE_NETWORK = {"mask": "255.255.255.0", "gateway": "192.168.10.1", "dns": "192.168.10.1"}
DEMO_DECODERS = [
    {"id": 1, "name": "Lobby Wall", "ip": "192.168.10.41", "platform": "RK410", "version": "1.3.0-2210",
     "macAddr": "00:11:32:A0:10:41", "status": 0, "enable": True, "maxch": 16, **SITE_NETWORK},
    {"id": 2, "name": "Control Room", "ip": "192.168.10.42", "platform": "RK620", "version": "1.3.0-3120",
     "macAddr": "00:11:32:A0:10:42", "status": 1, "enable": True, "maxch": 36, **SITE_NETWORK},
    {"id": 3, "name": "Gate House", "ip": "0.0.0.0", "platform": "RK410", "version": "1.3.0-2210",
     "macAddr": "00:11:32:A0:10:43", "status": 2, "enable": True, "dhcp": True, "maxch": 16, **SITE_NETWORK},
    {"id": 4, "name": "Old Hall", "ip": "192.168.10.44", "platform": "RK410", "version": "1.0.0-1890",
     "macAddr": "00:11:32:A0:10:44", "status": 11, "enable": True, "maxch": 9, **SITE_NETWORK},
    {"id": 5, "name": "Vault Monitors", "ip": "192.168.10.45", "platform": "RK620", "version": "1.3.0-3120",
     "macAddr": "00:11:32:A0:10:45", "status": 0, "enable": True, "lock": True, "maxch": 36, **SITE_NETWORK},
    {"id": 6, "name": "Annex", "ip": "192.168.10.46", "platform": "RK410", "version": "1.3.0-2210",
     "macAddr": "00:11:32:A0:10:46", "status": 5, "enable": False, "maxch": 16, **SITE_NETWORK},
]
DEMO_FOUND = [
    {"name": "RK620-Store", "ip": "192.168.10.51", "platform": "RK620", "version": "1.3.0-3120",
     "macAddr": "00:11:32:A0:10:51", "lock": False, "mask": "255.255.255.0", "gateway": "192.168.10.1"},
    {"name": "RK410-Dock", "ip": "192.168.10.52", "platform": "RK410", "version": "1.3.0-2210",
     "macAddr": "00:11:32:A0:10:52", "lock": True, "mask": "255.255.255.0", "gateway": "192.168.10.1"},
    {"name": "RK25-Basement", "ip": "192.168.10.53", "platform": "RK25", "version": "0.9.0-0800",
     "macAddr": "00:11:32:A0:10:53", "lock": False, "mask": "255.255.255.0", "gateway": "192.168.10.1"},
]
DEFAULTS = {"name": "", "ip": "", "mask": "255.255.255.0", "gateway": "", "dns": "", "dhcp": False, "macAddr": "",
            "platform": "RK410", "version": "", "maxch": 16, "enable": True, "status": 0, "hbStatus": 0,
            "lock": False, "defLayout": "", "timezone": "Amsterdam", "language": "enu", "capFlags": 0,
            "ownerHbId": 0, "idOnRecServer": 0, "tqMinVer": ""}
TIME_ZONES = [{"display": "(GMT) Greenwich Mean Time", "value": "Greenwich"},
              {"display": "(GMT+01:00) Amsterdam, Berlin", "value": "Amsterdam"},
              {"display": "(GMT+08:00) Taipei", "value": "Taipei"}]


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _normalize(decoder, number):
    out = dict(DEFAULTS)
    out.update(decoder)
    out["id"] = _int(out.get("id", number), number)
    return out


def store(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = {
            "decoders": [_normalize(d, n + 1) for n, d in enumerate(copy.deepcopy(DEMO_DECODERS))],
            "found": copy.deepcopy(DEMO_FOUND), "settle_polls": 3, "polls": {}, "searches": {}}
    return page


@registry.control("viewdeck-store")
async def set_store(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = store(ctx.state)
    if "decoders" in body:
        page["decoders"] = [_normalize(d, n + 1) for n, d in enumerate(body["decoders"])]
    if "found" in body:
        page["found"] = list(body["found"])
    page["settle_polls"] = _int(body.get("settle_polls", page["settle_polls"]), 3)
    page["polls"] = {}
    return {"ok": True, "decoders": len(page["decoders"])}


@registry.handler("vd_enum")
async def enum_decoders(ctx):
    page = store(ctx.state)
    for decoder in page["decoders"]:
        if decoder["status"] in (1, 6):
            seen = page["polls"].get(decoder["id"], 0) + 1
            page["polls"][decoder["id"]] = seen
            if seen > page["settle_polls"]:
                decoder["status"] = 0
    return {"success": True, "data": {"VD": copy.deepcopy(page["decoders"])}}


def _method(ctx):
    """The web-API method of the call (of the inner call when forwarded)."""
    record = ctx.record.get("inner") or ctx.record
    return record.get("api_method")


def _ids(params):
    text = params.get("vdlists")
    if not isinstance(text, str) or not text:
        return None
    try:
        return [int(part) for part in text.split(",")]
    except ValueError:
        return None


@registry.handler("vd_command")
async def command(ctx):
    page = store(ctx.state)
    ids = _ids(ctx.params)
    if ids is None:
        return {"success": False, "error": {"code": 400}}
    method = _method(ctx)
    chosen = [d for d in page["decoders"] if d["id"] in ids]
    if method == "Delete":
        page["decoders"] = [d for d in page["decoders"] if d["id"] not in ids]
    for decoder in chosen:
        if method == "Enable":
            decoder["enable"], decoder["status"] = True, 0 if decoder["status"] == 5 else decoder["status"]
        elif method == "Disable":
            decoder["enable"], decoder["status"] = False, 5
        elif method == "Lock":
            decoder["lock"] = True
        elif method == "Unlock":
            decoder["lock"] = False
    return {"success": True}


@registry.handler("vd_search")
async def search(ctx):
    page = store(ctx.state)
    method = _method(ctx)
    key = "lan"
    if method == "Start":
        page["searches"][key] = 0
        return {"success": True}
    if method == "Stop":
        page["searches"].pop(key, None)
        return {"success": True}
    polls = page["searches"].get(key)
    if polls is None:
        return {"success": False, "error": {"code": 400}}
    polls += 1
    page["searches"][key] = polls
    offset = max(0, _int(ctx.params.get("offset"), 0))
    shown = page["found"][:polls]
    return {"success": True, "data": {"vdList": copy.deepcopy(shown[offset:])}}


@registry.handler("vd_search_ip")
async def search_ip(ctx):
    page = store(ctx.state)
    ip = ctx.params.get("ip")
    for found in page["found"] + page["decoders"]:
        if found.get("ip") == ip:
            return {"success": True, "data": {"success": True, "vdInfo": copy.deepcopy(found)}}
    return {"success": True, "data": {"success": False}}


@registry.handler("vd_time")
async def time_get(ctx):
    return {"success": True, "data": [{"success": True, "data": {"zonedata": TIME_ZONES}},
                                      {"success": True, "data": {"timezone": "Amsterdam"}}]}


# Adding and editing decoders: "Add" {"data": {...}} registers a decoder that is being
# configured (it settles like the others) with the layout it was given; "Edit" {"data": {...}}
# changes the decoder of "vdId". A name or address another decoder has is error 400.
ENTRIES += [{"api": API, "method": m, "handler": "vd_save"} for m in ("Add", "Edit")]


def _taken(page, data, own_id):
    for decoder in page["decoders"]:
        if decoder["id"] == own_id:
            continue
        if data.get("name") and decoder["name"] == data.get("name"):
            return True
        if data.get("newIP") and data.get("dhcp") != "DHCP" and decoder["ip"] == data.get("newIP"):
            return True
    return False


def _apply(decoder, data):
    decoder["name"] = data.get("name", decoder["name"])
    decoder["dhcp"] = data.get("dhcp") == "DHCP"
    if not decoder["dhcp"] and data.get("newIP"):
        decoder["ip"] = data["newIP"]
    for member, key in (("mask", "subnet"), ("gateway", "gateway"), ("dns", "dns"), ("timezone", "timezone"),
                        ("language", "language"), ("macAddr", "mac"), ("version", "version")):
        if isinstance(data.get(key), str) and data.get(key):
            decoder[member] = data[key]
    for member in ("maxch", "capFlags"):
        if member in data:
            decoder[member] = _int(data[member], decoder[member])


@registry.handler("vd_save")
async def save_decoder(ctx):
    page = store(ctx.state)
    data = ctx.params.get("data")
    if not isinstance(data, dict):
        return {"success": False, "error": {"code": 400}}
    method = _method(ctx)
    if method == "Add":
        if _taken(page, data, None):
            return {"success": False, "error": {"code": 400}}
        number = max([d["id"] for d in page["decoders"]] + [0]) + 1
        decoder = _normalize({"id": number, "ip": data.get("ip", ""), "platform": data.get("platform", ""),
                              "status": 1, "defLayout": data.get("layoutName", "")}, number)
        _apply(decoder, data)
        page["decoders"].append(decoder)
        return {"success": True, "data": {"vdId": number}}
    own = _int(data.get("vdId"), 0)
    chosen = [d for d in page["decoders"] if d["id"] == own]
    if not chosen or _taken(page, data, own):
        return {"success": False, "error": {"code": 400}}
    _apply(chosen[0], data)
    return {"success": True}

