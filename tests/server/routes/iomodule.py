"""The I/O modules of the I/O module app ("ULVO.Tarnwatch.IOModule"), kept per run: a module store
with ports and their live states, the vendor list with capabilities, the network search for
modules, camera pairings and the port history's archive settings.

  POST /__test__/iomodule-store {"modules": [...], "vendors": [...], "found": [...], "pairings": {...},
                                 "append": false}
      replaces (or, with "append", extends) the modules; a module's missing members get defaults
      (status 1, enabled, port 80, "io_list" of 4 inputs and 4 outputs); "vendors" replaces the
      vendor list ([{"vendor", "model_no", "ntpCap"}]); "found" the addresses a search finds;
      "pairings" maps a module id to its pairing records
  POST /__test__/iomodule-state answers {"modules": [the stored modules, passwords included]}
  POST /__test__/iomodule-input {"id": 3, "idx": 0, "state": 1}
      sets a digital input (or, with "trigger", an output) and wakes the held PollingDI calls

  fixture handlers: "iom_enum" (Enum; with "update" the list's poll: the modules changed since
  the client's stamps, the ids deleted, the counts), "iom_count" (CountByCategory), "iom_command"
  (Enable, Disable, Delete over "iomlist"), "iom_save" (Save: a new module for id 0, else the
  module changed), "iom_test_conn" (TestConn: the address must not be empty), "iom_vendors"
  (EnumVendorModel), "iom_cap" (GetCap), "iom_ports" (EnumPort), "iom_polling_di" (PollingDI:
  held until an input differs from what the client shows, at most "timeOut" ms, 10 s, or 2 s in
  a demo), "iom_port_setting" (PortSetting), "iom_polling_do" (PollingDO), "iom_pairing"
  (GetCamPairing), "iom_archive_get" / "iom_archive_set" (the history's archive settings),
  "iom_search" (IOModule.Search Start and InfoGet: the found modules over three polls),
  "iom_log_list" (EnumLog), "iom_log_count" (LogCountByCategory by day, module and server),
  "iom_log_clear" (ClearLog) and "iom_log_download" (DownloadLog, an HTML report) over the port
  history: every change of a port's state is an entry, newest first
ENTRIES lists the dispatch entries of all of them.
"""
import asyncio
import json
import time

from tarnserver import registry, report, stored_secret

KEY = "iomodules"
API = "ULVO.Tarnwatch.IOModule"
SEARCH_API = "ULVO.Tarnwatch.IOModule.Search"
ENTRIES = [{"api": API, "method": m, "handler": h} for m, h in (
    ("Enum", "iom_enum"), ("CountByCategory", "iom_count"), ("Enable", "iom_command"),
    ("Disable", "iom_command"), ("Delete", "iom_command"), ("Save", "iom_save"), ("TestConn", "iom_test_conn"),
    ("EnumVendorModel", "iom_vendors"), ("GetCap", "iom_cap"), ("EnumPort", "iom_ports"),
    ("PollingDI", "iom_polling_di"), ("PortSetting", "iom_port_setting"), ("PollingDO", "iom_polling_do"),
    ("GetCamPairing", "iom_pairing"), ("GetArchiveSetting", "iom_archive_get"),
    ("SetArchiveSetting", "iom_archive_set"), ("EnumLog", "iom_log_list"),
    ("LogCountByCategory", "iom_log_count"), ("ClearLog", "iom_log_clear"), ("DownloadLog", "iom_log_download"))] + [
    {"api": SEARCH_API, "method": m, "handler": "iom_search"} for m in ("Start", "InfoGet")]

DEFAULT_VENDORS = [
    {"vendor": "AXIS", "model_no": "P8221", "ntpCap": True, "defPort": "80"},
    {"vendor": "AXIS", "model_no": "A9188", "ntpCap": True, "defPort": "80"},
    {"vendor": "Advantech", "model_no": "ADAM-6050", "ntpCap": False, "defPort": "1025"},
    {"vendor": "Advantech", "model_no": "ADAM-6060", "ntpCap": False, "defPort": "1025"},
]
ARCHIVE_DEFAULTS = {"kept_days": 30, "limit_by_size": False, "size_limit_mb": 1, "limit_by_num": False,
                    "num_limit": 10000, "archive": False, "archive_path": "", "archive_in_text": False,
                    "compress_archive": False}


def _int(value, default=0):
    if isinstance(value, bool):
        return int(value)
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _text(value):
    return value if isinstance(value, str) else ("" if value is None else str(value))


def store(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = {"modules": [], "vendors": [dict(v) for v in DEFAULT_VENDORS], "found": [],
                                        "pairings": {}, "deleted": [], "auTimestamp": 0, "next_id": 1,
                                        "archive": {}, "searches": {}, "event": asyncio.Event(),
                                        "history": [], "next_log": 1}
    return page


def default_ports(inputs=4, outputs=4):
    ports = [{"idx": i, "name": "Input %d" % (i + 1), "io_type": 3, "normal_state": 0, "current_state": 0}
             for i in range(inputs)]
    ports += [{"idx": inputs + i, "name": "Output %d" % (i + 1), "io_type": 1, "normal_state": 0,
               "trigger_state": False, "current_state": 0} for i in range(outputs)]
    return ports


def normalize(module, number):
    module = dict(module)
    module.setdefault("id", number)
    module["id"] = _int(module["id"], number)
    defaults = {"enabled": True, "name": "Module %d" % module["id"], "vendor": "AXIS", "model": "P8221",
                "hostname": "127.0.9.%d" % (module["id"] % 250 + 1), "port": 80, "path": "", "username": "root",
                "password": "", "update_time": int(time.time()), "owner_hb_id": 0, "id_on_rec_server": 0,
                "status_on_rec_server": 1, "status_flags": 0, "cap_file_path": "", "is_deleted": False,
                "enable_ntp": False, "time_server": ""}
    for key, value in defaults.items():
        module.setdefault(key, value)
    module.setdefault("status", 1 if module["enabled"] else 7)
    if "io_list" not in module:
        module["io_list"] = default_ports()
    return module


def add_modules(page, modules):
    for module in modules:
        page["modules"].append(normalize(module, page["next_id"]))
        page["next_id"] = max(page["next_id"], page["modules"][-1]["id"]) + 1


def touch(page, module):
    module["update_time"] = max(int(time.time()), module.get("update_time", 0) + 1)
    page["event"].set()
    page["event"] = asyncio.Event()


@registry.control("iomodule-store")
async def set_store(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = store(ctx.state)
    if not body.get("append"):
        page["modules"] = []
        page["next_id"] = 1
    add_modules(page, body.get("modules", []))
    if "vendors" in body:
        page["vendors"] = list(body["vendors"])
    if "found" in body:
        page["found"] = list(body["found"])
    page["pairings"].update({str(k): v for k, v in body.get("pairings", {}).items()})
    return {"ok": True, "modules": len(page["modules"])}


@registry.control("iomodule-state")
async def module_state(ctx):
    return {"modules": store(ctx.state)["modules"]}


def find(page, module_id):
    for module in page["modules"]:
        if module["id"] == _int(module_id, -1):
            return module
    return None


@registry.control("iomodule-input")
async def set_input(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = store(ctx.state)
    module = find(page, body.get("id"))
    if module is None:
        return {"ok": False}
    set_port_state(page, module, _int(body.get("idx"), -1), body)
    return {"ok": True}


def log_port_change(page, module, port, active, when=None):
    """A history entry for a port that went active or inactive; a deactivation says how long
    the port was active."""
    when = int(time.time()) if when is None else when
    kind = port.get("io_type")
    event = (3 if active else 4) if kind == 3 else (1 if active else 2)
    since = port.get("_active_since")
    port["_active_since"] = when if active else None
    paired = next((r for r in page["pairings"].get(str(module["id"]), [])
                   if r.get("port_idx") == port.get("idx") and r.get("blEnablePairing")), None)
    page["history"].insert(0, {
        "id": page["next_log"], "iomodule_id": module["id"], "iomodule_name": module["name"],
        "port_idx": port.get("idx"), "port_name": port.get("name", ""), "port_type": kind, "type": event,
        "active_time": 0 if active or since is None else max(0, when - since), "timestamp": when,
        "hbId": module["owner_hb_id"], "pairedCamHbId": paired.get("cam_owner_hb_id", 0) if paired else 0,
        "pairedCamId": paired.get("cam_id", 0) if paired else 0,
        "pairedCamIdOnRec": paired.get("cam_id", 0) if paired else 0})
    page["next_log"] += 1


def set_port_state(page, module, idx, change):
    for port in module["io_list"]:
        if port.get("idx") == idx:
            before = port.get("current_state")
            if "state" in change:
                port["current_state"] = _int(change["state"])
            if "trigger" in change:
                port["trigger_state"] = bool(change["trigger"])
                port["current_state"] = 1 if change["trigger"] else 0
            if port.get("current_state") != before:
                log_port_change(page, module, port, port.get("current_state") == 1, change.get("at"))
    touch(page, module)


def counts(modules):
    status = {"-1": len(modules), "1": 0, "3": 0, "7": 0, "12": 0}
    brand = {"-1": len(modules)}
    for m in modules:
        key = str(m["status"]) if m["status"] in (1, 3, 7) else "12"
        status[key] += 1
        brand[m["vendor"]] = brand.get(m["vendor"], 0) + 1
    return {"total": len(modules), "iomodule_status": status, "iomodule_brand": brand}


def listed(page, params):
    owner = params.get("ownerHbId")
    modules = [m for m in page["modules"] if not m["is_deleted"] or params.get("blIncludeDeleted")]
    if owner is not None and _int(owner, -1) >= 0 and params.get("update") is None:
        modules = [m for m in modules if m["owner_hb_id"] == _int(owner)]
    return modules


def stamps(value):
    """The client's newest update time per owner server: a JSON object, or its text."""
    if isinstance(value, str):
        try:
            value = json.loads(value or "{}")
        except ValueError:
            value = {}
    return {_int(k): _int(v) for k, v in (value if isinstance(value, dict) else {}).items()}


def public(module):
    """A module as a reply carries it: its stored password as the placeholder."""
    return dict(module, password=stored_secret.shown(module.get("password")))


@registry.handler("iom_enum")
async def enum_modules(ctx):
    page = store(ctx.state)
    params = ctx.params
    modules = listed(page, params)
    if params.get("update") is None:
        return {"success": True, "data": {"modules": [public(m) for m in modules], "total": len(modules)}}
    kept = stamps(params.get("update"))
    changed = [public(m) for m in modules if m["update_time"] > kept.get(m["owner_hb_id"], 0)]
    since = _int(params.get("auActionTimestamp"))
    deleted = [d["id"] for d in page["deleted"] if d["at"] > since]
    return {"success": True, "data": {
        "modules": changed, "total": len(changed),
        "auInfo": {"deleteByRecordId": {"data": deleted}, "timestamp": page["auTimestamp"]},
        "recCntData": {"recCnt": counts(modules), "total": len(modules)}}}


@registry.handler("iom_count")
async def count_modules(ctx):
    return {"success": True, "data": counts(listed(store(ctx.state), ctx.params))}


@registry.handler("iom_command")
async def command(ctx):
    page = store(ctx.state)
    method = ctx.record.get("api_method") or ""
    inner = ctx.record.get("inner")
    if inner:
        method = inner.get("api_method", method)
    ids = [_int(p, -1) for p in _text(ctx.params.get("iomlist")).split(",") if p.strip()]
    if not ids or any(find(page, i) is None for i in ids):
        return {"success": False, "error": {"code": 400}}
    for module_id in ids:
        module = find(page, module_id)
        if method == "Delete":
            page["modules"].remove(module)
            page["auTimestamp"] += 1
            page["deleted"].append({"id": module_id, "at": page["auTimestamp"]})
            continue
        module["enabled"] = method == "Enable"
        module["status"] = 1 if module["enabled"] else 7
        touch(page, module)
    return {"success": True}


@registry.handler("iom_save")
async def save(ctx):
    page = store(ctx.state)
    params = ctx.params
    name = _text(params.get("name"))
    if not name or not _text(params.get("ip")):
        return {"success": False, "error": {"code": 400}}
    module_id = _int(params.get("id"))
    module = find(page, module_id) if module_id else None
    if module_id and module is None:
        return {"success": False, "error": {"code": 400}}
    if module is None:
        module = normalize({"id": page["next_id"], "io_list": []}, page["next_id"])
        page["next_id"] += 1
        page["modules"].append(module)
    module.update({"name": name, "hostname": _text(params.get("ip")), "port": _int(params.get("port"), 80),
                   "vendor": _text(params.get("vendor")), "model": _text(params.get("model")),
                   "username": _text(params.get("userName")),
                   "password": stored_secret.kept(_text(params.get("passWord")), module.get("password", "")),
                   "owner_hb_id": _int(params.get("ownerHbId")), "enable_ntp": bool(params.get("ntpEnable")),
                   "time_server": _text(params.get("timeServer"))})
    if "enabled" in params:
        module["enabled"] = bool(params["enabled"])
        module["status"] = 1 if module["enabled"] else 7
    entries = params.get("DIOdata")
    if isinstance(entries, list) and entries:
        ports = {p.get("idx"): p for p in module["io_list"]}
        for entry in entries:
            port = ports.setdefault(entry.get("idx"), {"idx": entry.get("idx"), "current_state": 0})
            port["name"] = _text(entry.get("name"))
            port["io_type"] = _int(entry.get("type"), port.get("io_type", 3))
            if "keep" in entry:
                port["keep_setting"] = bool(entry["keep"])
            if "normal" in entry:
                port["normal_state"] = _int(entry["normal"])
        module["io_list"] = sorted(ports.values(), key=lambda p: _int(p.get("idx")))
    pairings = params.get("CamPairing")
    if isinstance(pairings, list):
        page["pairings"][str(module["id"])] = pairings
    touch(page, module)
    return {"success": True, "data": {"id": module["id"]}}


@registry.handler("iom_test_conn")
async def test_conn(ctx):
    if not _text(ctx.params.get("ip")) and not _text(ctx.params.get("hostname")):
        return {"success": False, "error": {"code": 400}}
    return {"success": True}


@registry.handler("iom_vendors")
async def vendors(ctx):
    return {"success": True, "data": {"IOModel": [{"vendor": v["vendor"], "model_no": v["model_no"]}
                                                  for v in store(ctx.state)["vendors"]]}}


@registry.handler("iom_cap")
async def capability(ctx):
    page = store(ctx.state)
    wanted = "%s %s" % (_text(ctx.params.get("vendor")), _text(ctx.params.get("model")))
    caps = []
    for v in page["vendors"]:
        key = "%s %s" % (v["vendor"], v["model_no"])
        if key != wanted and wanted.strip():
            continue
        caps.append({"id": key, "ntpCap": bool(v.get("ntpCap")), "ntpServerList": ["pool.ntp.example"],
                     "defPort": v.get("defPort", "80"), "defUser": "root", "defPass": v.get("defPass", ""),
                     "IONum": 8, "setDI": True, "setDO": True})
    return {"success": True, "data": {"iomoduleCap": caps}}


@registry.handler("iom_ports")
async def ports(ctx):
    page = store(ctx.state)
    module = find(page, ctx.params.get("Id", ctx.params.get("id")))
    return {"success": True, "data": module["io_list"] if module else default_ports()}


def _input_states(module):
    return {p.get("idx"): (1 if p.get("current_state") == 1 else 0) for p in module["io_list"]
            if p.get("io_type") == 3}


@registry.handler("iom_polling_di")
async def polling_di(ctx):
    page = store(ctx.state)
    module = find(page, ctx.params.get("Id"))
    if module is None:
        return {"success": False, "error": {"code": 400}}
    shown = {}
    for entry in ctx.params.get("list") or []:
        if isinstance(entry, dict):
            shown[entry.get("idx")] = _int(entry.get("trigger"))
    limit = min(_int(ctx.params.get("timeOut"), 10000), 10000) / 1000.0
    deadline = time.monotonic() + limit
    while True:
        states = _input_states(module)
        if any(shown.get(idx, -1) != state for idx, state in states.items()):
            break
        left = deadline - time.monotonic()
        if left <= 0:
            break
        try:
            await asyncio.wait_for(page["event"].wait(), left)
        except asyncio.TimeoutError:
            break
    return {"success": True, "data": {"list": [{"idx": i, "trigger": s} for i, s in _input_states(module).items()]}}


@registry.handler("iom_port_setting")
async def port_setting(ctx):
    page = store(ctx.state)
    module = find(page, ctx.params.get("id"))
    if module is None:
        return {"success": False, "error": {"code": 400}}
    for entry in ctx.params.get("DIOdata") or []:
        if isinstance(entry, dict) and "trigger_state" in entry:
            set_port_state(page, module, entry.get("idx"), {"trigger": bool(entry["trigger_state"])})
    return {"success": True}


@registry.handler("iom_polling_do")
async def polling_do(ctx):
    page = store(ctx.state)
    module = find(page, ctx.params.get("Id"))
    idx = _int(ctx.params.get("idx"), -1)
    state = 0
    for port in (module or {}).get("io_list", []):
        if port.get("idx") == idx:
            state = _int(port.get("current_state"))
    return {"success": True, "data": {"current_state": state}}


@registry.handler("iom_pairing")
async def pairing(ctx):
    page = store(ctx.state)
    module_id = _int(ctx.params.get("Id"), -1)
    records = page["pairings"].get(str(module_id))
    if records is None:
        module = find(page, module_id)
        count = len(module["io_list"]) if module else 8
        records = [{"iomodule_id": module_id, "port_idx": i, "blEnablePairing": False, "cam_owner_hb_id": 0,
                    "cam_id": 0} for i in range(count)]
    return {"success": True, "data": records}


@registry.handler("iom_archive_get")
async def archive_get(ctx):
    page = store(ctx.state)
    server = str(_int((ctx.record.get("inner") or {}).get("hbId")))
    settings = dict(ARCHIVE_DEFAULTS, **page["archive"].get(server, {}))
    settings["archive_path_valid"] = bool(settings["archive_path"]) or not settings["archive"]
    return {"success": True, "data": {"log_archive_cfg": settings}}


@registry.handler("iom_archive_set")
async def archive_set(ctx):
    page = store(ctx.state)
    server = str(_int((ctx.record.get("inner") or {}).get("hbId")))
    settings = ctx.params.get("log_archive_cfg")
    if not isinstance(settings, dict):
        return {"success": False, "error": {"code": 400}}
    page["archive"][server] = {k: v for k, v in settings.items() if k in ARCHIVE_DEFAULTS}
    return {"success": True}


@registry.handler("iom_search")
async def search(ctx):
    page = store(ctx.state)
    method = (ctx.record.get("inner") or {}).get("api_method") or ctx.record.get("api_method")
    if method == "Start":
        pid = len(page["searches"]) + 1
        page["searches"][pid] = 0
        return {"success": True, "data": {"pid": pid}}
    pid = _int(ctx.params.get("pid"))
    if pid not in page["searches"]:
        return {"success": False, "error": {"code": 400}}
    page["searches"][pid] += 1
    polls = page["searches"][pid]
    found = page["found"]
    offset = _int(ctx.params.get("offset"))
    shown = found[:len(found) * polls // 3] if polls < 3 else found
    return {"success": True, "data": {"moduleList": shown[offset:], "searchStatus": polls < 3}}


def _id_list(value):
    """The ids of a comma-separated text or a single number; None when no list is given."""
    if isinstance(value, bool) or value is None or value == "":
        return None
    if isinstance(value, int):
        return {value}
    return {_int(p, -1) for p in _text(value).split(",") if p.strip()}


def history_of(page, params, with_day=True):
    entries = page["history"]
    start, end = _int(params.get("from")), _int(params.get("to"))
    modules, ports, events = (_id_list(params.get(k)) for k in ("ioModuleIds", "port", "eventType"))
    server = _int(params.get("hbId"), 0)
    keyword = _text(params.get("keyword"))
    chosen = []
    for e in entries:
        if with_day and start and e["timestamp"] < start:
            continue
        if with_day and end and e["timestamp"] >= end:
            continue
        if modules is not None and e["iomodule_id"] not in modules:
            continue
        if ports is not None and e["port_idx"] not in ports:
            continue
        if events is not None and e["type"] not in events:
            continue
        if server > 0 and e["hbId"] != server:
            continue
        if keyword and keyword not in e["iomodule_name"] and keyword not in e["port_name"]:
            continue
        chosen.append(e)
    return chosen


@registry.handler("iom_log_list")
async def log_list(ctx):
    page = store(ctx.state)
    entries = history_of(page, ctx.params)
    start = max(0, _int(ctx.params.get("start")))
    limit = max(0, _int(ctx.params.get("limit"), 50))
    return {"success": True, "data": {"logs": entries[start:start + limit], "total": len(entries)}}


@registry.handler("iom_log_count")
async def log_count(ctx):
    page = store(ctx.state)
    entries = history_of(page, ctx.params)
    date = {"-1": len(entries)}
    modules = {"-1": len(entries)}
    servers = {}
    for e in entries:
        moment = time.gmtime(e["timestamp"])
        day = date.setdefault(time.strftime("%Y/%m/%d", moment), {"-1": 0, "am": 0, "pm": 0})
        day["-1"] += 1
        day["am" if moment.tm_hour < 12 else "pm"] += 1
        module = modules.setdefault(str(e["iomodule_id"]), {"-1": 0})
        module["-1"] += 1
        servers[str(e["hbId"])] = servers.get(str(e["hbId"]), 0) + 1
    return {"success": True, "data": {"date": date, "iomodule_name": modules, "server": servers,
                                      "total": len(entries)}}


@registry.handler("iom_log_clear")
async def log_clear(ctx):
    page = store(ctx.state)
    gone = {id(e) for e in history_of(page, ctx.params)}
    page["history"] = [e for e in page["history"] if id(e) not in gone]
    return {"success": True}


# The report's texts, as the history list shows an entry: its event, its port and what kind of
# port it is.
EVENT_TEXTS = {1: "Activated", 2: "Deactivated", 3: "Activated", 4: "Deactivated"}
PORT_TYPE_TEXTS = {1: "Digital Output", 3: "Digital Input"}
REPORT_COLUMNS = ("Time", "Event", "Port", "Port Type", "Active Time")


def _duration(seconds):
    if seconds <= 0:
        return "--:--:--"
    return "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


def report_rows(entries, offset_minutes):
    """The report's rows: the time on the client's clock (minutes east of UTC), the event, the
    port with its module, its kind and how long it was active."""
    return [(report.time_text(e["timestamp"], offset_minutes=offset_minutes), EVENT_TEXTS.get(e["type"], ""),
             "%s(%s)" % (e["port_name"], e["iomodule_name"]), PORT_TYPE_TEXTS.get(e["port_type"], ""),
             _duration(_int(e.get("active_time")))) for e in entries]


@registry.handler("iom_log_download")
async def log_download(ctx):
    page = store(ctx.state)
    body = report.html_table("I/O Module Log", REPORT_COLUMNS,
                             report_rows(history_of(page, ctx.params), _int(ctx.params.get("timezoneOffset"))))
    return report.file_answer(body, ctx.request)
