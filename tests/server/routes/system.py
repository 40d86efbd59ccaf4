"""The server information of the System app ("ULVO.Tarnwatch.System" "Info"), kept per run: the
recorder's hardware, versions, time settings and external devices, and, for {"type": "storage"},
its volumes and drives. The defaults are a believable recorder: a four-bay unit with a UPS on
USB, two volumes over four drives.

  POST /__test__/system-store {"info": {...}, "storage": {...}, "replace": false, "fail": 0}
      merges (or, with "replace", replaces) the information and the storage data; "fail" makes
      that many following Info calls fail with error 117
  POST /__test__/system-tick {"seconds": 10}
      moves the recorder's clock and uptime on

  POST /__test__/system-time {"time": {...}, "zones": [...], "set_fail": 0, "sync_fail": 0, "shape": null}
      merges the time settings ("date" "yyyy/M/d", "hour", "minute", "second", "timezone", "server",
      "enable_ntp"), replaces the zone list, makes that many following TimeSet or SyncNtp calls fail,
      and with "shape" answers TimeGet with that value as its data instead

  fixture handlers: "sys_info" (Info: the information, or the storage data for "type" "storage";
  every reply carries the uptime as "h:m:s" and the time as the recorder's clock), "sys_time_get"
  (TimeGet: the zone list and the settings, an array of two), "sys_time_set" (TimeSet: the
  "TimeSetting" object becomes the settings; "change_time" sets the clock), "sys_sync_ntp"
  (SyncNtp: the clock is set from the "server"), "sys_firmware" (GetFirmwareInfo, AutoUpdateEnable,
  AutoUpdateDisable and CheckUpgradeEnv), "sys_package" (ULVO.Core.Package.Installation "install" of a
  download or of a downloaded "path", "status", "cancel", and ULVO.Core.Package.Installation.Download
  "check"): a download advances by "step" (0.25) per status call until it is finished with its
  "taskid"; a cancel finishes it without one.

  "sys_network" (ULVO.Core.Network.Ethernet and ULVO.Core.Network.Bond "list" and "set",
  ULVO.Core.Network.Router.Gateway.List "get" and "set", ULVO.Core.Package "get"): the interfaces
  eth0, eth1 (unplugged) and bond0 over eth2 and eth3; a "set" changes the interface and, with a redirect set, answers
  {"redirect": true, "ip_list", "port"}; the package then reports "stopping", "starting" and
  "running" on successive polls.

  POST /__test__/system-network {"ethernet": [...], "bond": [...], "redirect": {"ip_list": [...],
                                 "port": "5001"} | null, "fail": {"list": n, "set": n, "get": n},
                                 "package": ["stopping", "running"]}
      replaces the interfaces, the redirect of the next "set", failures and the package's states

  POST /__test__/system-firmware {"version": ..., "upgrade": {...} | null, "autoupdate": bool,
                                  "step": 0.25, "fail": {"method": count}}
      sets the installed version, the update on offer (null: the update service is unreachable),
      the download's step, and makes that many following calls of a method fail
  "sys_utilization" (ULVO.Core.System.Utilization "get", {"type": "current", "resource": [...]}):
  the recorder's load now, of the resources asked for (all three when none are named): "cpu"
  (system and user load in percent), "memory" (real usage in percent) and "network" (bytes per
  second received and sent by each connected interface, then their sum as device "total"); the
  load moves on with each call, as a busy recorder's does.

ENTRIES lists the dispatch entries.
"""
import copy
import datetime
import time
import zoneinfo

from tarnserver import registry

KEY = "system_info"
API = "ULVO.Tarnwatch.System"
ENTRIES = [{"api": API, "method": m, "handler": h} for m, h in (
    ("Info", "sys_info"), ("TimeGet", "sys_time_get"), ("TimeSet", "sys_time_set"), ("SyncNtp", "sys_sync_ntp"),
    ("GetFirmwareInfo", "sys_firmware"), ("AutoUpdateEnable", "sys_firmware"), ("AutoUpdateDisable", "sys_firmware"),
    ("CheckUpgradeEnv", "sys_firmware"))] + [
    {"api": "ULVO.Core.Package.Installation", "method": m, "handler": "sys_package"} for m in ("install", "status", "cancel")] + [
    {"api": "ULVO.Core.Package.Installation.Download", "method": "check", "handler": "sys_package"}] + [
    {"api": a, "method": m, "handler": "sys_network"} for a, m in (
        ("ULVO.Core.Network.Ethernet", "list"), ("ULVO.Core.Network.Ethernet", "set"),
        ("ULVO.Core.Network.Bond", "list"), ("ULVO.Core.Network.Bond", "set"),
        ("ULVO.Core.Network.Router.Gateway.List", "get"), ("ULVO.Core.Network.Router.Gateway.List", "set"),
        ("ULVO.Core.Package", "get"))] + [
    {"api": "ULVO.Core.System.Utilization", "method": "get", "handler": "sys_utilization"}]


def _port(name, ip, gateway, status="connected", speed=1000, type_="lan"):
    return {"ifname": name, "type": type_, "use_dhcp": False, "ip": ip, "mask": "255.255.255.0", "gateway": gateway,
            "dns": "192.168.1.1", "ipv6": ["fe80::211:32ff:fe%02x:1a2b" % int(name[-1])], "is_default_gateway": name == "eth0",
            "enable_ha_ip": False, "enable_vlan": False, "vlan_id": 0, "mtu": 1500, "status": status,
            "speed": speed if status == "connected" else -1, "duplex": True, "error": False}


DEFAULT_ETHERNET = [_port("eth0", "192.168.1.20", "192.168.1.1"),
                    _port("eth1", "", "", status="disconnected")]
DEFAULT_BOND = [dict(_port("bond0", "10.10.0.20", "10.10.0.1", speed=2000, type_="bond"),
                     slaves=[_port("eth2", "", ""), _port("eth3", "", "")])]

DOWNLOAD_TASK = "@VIREDIV_DOWNLOAD_Tarnwatch"
DEFAULT_UPGRADE = {"version": "9.2.1-6133", "link": "https://update.tarnwatch.example/Tarnwatch-9.2.1-6133.pkg",
                   "size": 187432960, "checksum": "5d41402abc4b2a76b9719d911017c592", "blupgrade": True,
                   "beta": False, "installing": False, "progress": 0}

DEFAULT_ZONES = [
    {"display": "(GMT) Greenwich Mean Time: London, Lisbon", "value": "London"},
    {"display": "(GMT+01:00) Amsterdam, Berlin, Rome, Stockholm, Vienna", "value": "Amsterdam"},
    {"display": "(GMT+02:00) Athens, Helsinki, Kyiv", "value": "Athens"},
    {"display": "(GMT+08:00) Taipei", "value": "Taipei"},
    {"display": "(GMT-05:00) Eastern Time (US & Canada)", "value": "EST5EDT"},
]

TB = 1024 ** 4
GB = 1024 ** 3

DEFAULT_INFO = {
    "serial": "2270PDN458921", "model": "TW-NVR1640", "cpu_vendor": "INTEL", "cpu_family": "Celeron",
    "cpu_series": "J4125", "cpu_clock_speed": 2000, "cpu_num": 1, "cpu_cores": "4", "ram_size": 16384,
    "support_rp": False, "rp1": 1, "rp2": 1, "eunit": [], "sys_temp": 45, "sys_tempwarn": False,
    "firmware_ver": "Hollex 7.2.1-69057 Update 3", "tq_version": "9.2.0-6120", "ld_version": "4.1.2-0417",
    "rb_version": "2.0.6-0289", "enabled_ntp": True, "ntp_server": "pool.ntp.org",
    "time_zone": "Amsterdam", "time_zone_desc": "(GMT+01:00) Amsterdam, Berlin, Rome, Stockholm, Vienna",
    "usb_dev": [{"cls": "ups", "producer": "APC", "product": "Back-UPS ES 700", "level": 0}],
    "sata_dev": [], "sd_dev": [],
}

DEFAULT_STORAGE = {
    "vol_info": [
        {"name": "volume_1", "status": "normal", "desc": "Recordings", "used_size": str(int(5.2 * TB)),
         "total_size": str(int(7.2 * TB))},
        {"name": "volume_2", "status": "normal", "desc": "Archive", "used_size": str(int(6.6 * TB)),
         "total_size": str(int(7.2 * TB))},
    ],
    "hdd_info": [
        {"order": 1, "model": "WD40PURZ-85TTDY0", "temp": 36, "capacity": str(4 * 1000 ** 4), "status": "normal",
         "volume": "volume_1"},
        {"order": 2, "model": "WD40PURZ-85TTDY0", "temp": 37, "capacity": str(4 * 1000 ** 4), "status": "normal",
         "volume": "volume_1"},
        {"order": 3, "model": "ST4000VX016-3CV104", "temp": 39, "capacity": str(4 * 1000 ** 4), "status": "normal",
         "volume": "volume_2"},
        {"order": 4, "model": "ST4000VX016-3CV104", "temp": 41, "capacity": str(4 * 1000 ** 4),
         "status": "unc_warning", "volume": "volume_2"},
    ],
}

START_UPTIME = 12 * 86400 + 7 * 3600 + 41 * 60 + 5


def store(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = {"info": copy.deepcopy(DEFAULT_INFO), "storage": copy.deepcopy(DEFAULT_STORAGE),
                                        "fail": 0, "uptime": START_UPTIME,
                                        "clock": datetime.datetime(2026, 1, 5, 13, 45, 12),
                                        "time": {"timezone": "Amsterdam", "server": "pool.ntp.org",
                                                 "enable_ntp": "ntp"},
                                        "zones": copy.deepcopy(DEFAULT_ZONES), "set_fail": 0, "sync_fail": 0,
                                        "shape": None,
                                        "firmware": {"version": "9.2.0-6120", "autoupdate": False,
                                                     "upgrade": copy.deepcopy(DEFAULT_UPGRADE), "step": 0.25,
                                                     "fail": {}, "task": None, "installed": None},
                                        "network": {"ethernet": copy.deepcopy(DEFAULT_ETHERNET),
                                                    "bond": copy.deepcopy(DEFAULT_BOND), "redirect": None,
                                                    "fail": {}, "package": ["stopping", "starting", "running"],
                                                    "polls": 0,
                                                    "order": {"ipv4": ["eth0", "bond0"], "ipv6": ["eth0", "bond0"]}}}
    return page


def clock(page):
    """The recorder's clock as it reads now: where it was set, and, on a running clock, moved on
    by the time since."""
    if page.get("clock_runs"):
        return page["clock"] + datetime.timedelta(seconds=int(time.time() - page["clock_at"]))
    return page["clock"]


def set_clock(page, value):
    page["clock"] = value
    page["clock_at"] = time.time()


def run_clock(state, zone, display, iana):
    """The recorder's clock keeps the site's time: now in that zone, running on (its uptime too),
    the zone set in its time settings and information (a site that serves its clock, the demo's)."""
    page = store(state)
    page["clock_runs"] = True
    page["clock_started"] = time.time()
    set_clock(page, datetime.datetime.now(zoneinfo.ZoneInfo(iana)).replace(tzinfo=None, microsecond=0))
    page["time"]["timezone"] = zone
    if all(z["value"] != zone for z in page["zones"]):
        page["zones"].append({"display": display, "value": zone})
    page["info"].update(time_zone=zone, time_zone_desc=display)


def _uptime(seconds):
    return "%d:%d:%d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


@registry.control("system-store")
async def set_system_store(ctx):
    page = store(ctx.state)
    body = ctx.body or {}
    for part in ("info", "storage"):
        if isinstance(body.get(part), dict):
            if body.get("replace"):
                page[part] = copy.deepcopy(body[part])
            else:
                page[part].update(copy.deepcopy(body[part]))
    if "fail" in body:
        page["fail"] = int(body.get("fail") or 0)
    return {"ok": True}


@registry.control("system-tick")
async def system_tick(ctx):
    page = store(ctx.state)
    seconds = int((ctx.body or {}).get("seconds", 10))
    page["uptime"] += seconds
    page["clock"] += datetime.timedelta(seconds=seconds)
    return {"ok": True}


@registry.handler("sys_info")
async def sys_info(ctx):
    page = store(ctx.state)
    if page["fail"] > 0:
        page["fail"] -= 1
        return {"success": False, "error": {"code": 117}}
    params = ctx.params if isinstance(ctx.params, dict) else {}
    if params.get("type") == "storage":
        return {"success": True, "data": copy.deepcopy(page["storage"])}
    data = copy.deepcopy(page["info"])
    running = int(time.time() - page["clock_started"]) if page.get("clock_runs") else 0
    data.setdefault("up_time", _uptime(page["uptime"] + running))
    data.setdefault("time", clock(page).strftime("%Y-%m-%d %H:%M:%S"))
    return {"success": True, "data": data}


@registry.control("system-time")
async def set_system_time(ctx):
    page = store(ctx.state)
    body = ctx.body or {}
    if isinstance(body.get("time"), dict):
        settings = dict(body["time"])
        if "date" in settings:
            y, m, d = (int(p) for p in str(settings.pop("date")).split("/"))
            set_clock(page, clock(page).replace(year=y, month=m, day=d))
        for unit in ("hour", "minute", "second"):
            if unit in settings:
                set_clock(page, clock(page).replace(**{unit: int(settings.pop(unit))}))
        page["time"].update(settings)
    if isinstance(body.get("zones"), list):
        page["zones"] = copy.deepcopy(body["zones"])
    for key in ("set_fail", "sync_fail"):
        if key in body:
            page[key] = int(body[key] or 0)
    if "shape" in body:
        page["shape"] = body["shape"]
    return {"ok": True}


def _time_data(page):
    now = clock(page)
    return dict(page["time"], date="%d/%d/%d" % (now.year, now.month, now.day), hour=now.hour,
                minute=now.minute, second=now.second)


@registry.handler("sys_time_get")
async def sys_time_get(ctx):
    page = store(ctx.state)
    if page["shape"] is not None:
        return {"success": True, "data": page["shape"]}
    return {"success": True, "data": [{"data": {"zonedata": copy.deepcopy(page["zones"])}}, {"data": _time_data(page)}]}


@registry.handler("sys_time_set")
async def sys_time_set(ctx):
    page = store(ctx.state)
    if page["set_fail"] > 0:
        page["set_fail"] -= 1
        return {"success": False, "error": {"code": 117}}
    setting = ctx.params.get("TimeSetting") if isinstance(ctx.params, dict) else None
    if not isinstance(setting, dict):
        return {"success": False, "error": {"code": 101}}
    page["time"]["timezone"] = str(setting.get("timezone", ""))
    page["time"]["enable_ntp"] = "manual" if setting.get("enable_ntp") == "manual" else "ntp"
    if page["time"]["enable_ntp"] == "ntp":
        page["time"]["server"] = str(setting.get("server", ""))
    elif setting.get("change_time") is True:
        y, m, d = (int(p) for p in str(setting.get("date", "2026/1/1")).split("/"))
        set_clock(page, datetime.datetime(y, m, d, int(setting.get("hour", 0)), int(setting.get("minute", 0)),
                                          int(setting.get("second", 0))))
    return {"success": True}


@registry.handler("sys_sync_ntp")
async def sys_sync_ntp(ctx):
    page = store(ctx.state)
    if page["sync_fail"] > 0:
        page["sync_fail"] -= 1
        return {"success": False, "error": {"code": 117}}
    return {"success": True}


@registry.control("system-firmware")
async def set_system_firmware(ctx):
    firmware = store(ctx.state)["firmware"]
    body = ctx.body or {}
    for key in ("version", "autoupdate", "step"):
        if key in body:
            firmware[key] = body[key]
    if "upgrade" in body:
        firmware["upgrade"] = None if body["upgrade"] is None else dict(DEFAULT_UPGRADE, **body["upgrade"])
    if isinstance(body.get("fail"), dict):
        firmware["fail"] = dict(body["fail"])
    return {"ok": True}


def _failing(firmware, method):
    left = firmware["fail"].get(method, 0)
    if left > 0:
        firmware["fail"][method] = left - 1
        return True
    return False


@registry.handler("sys_firmware")
async def sys_firmware(ctx):
    firmware = store(ctx.state)["firmware"]
    method = ctx.record.get("api_method")
    if _failing(firmware, method):
        return {"success": False, "error": {"code": 117}}
    if method == "AutoUpdateEnable":
        firmware["autoupdate"] = True
        return {"success": True}
    if method == "AutoUpdateDisable":
        firmware["autoupdate"] = False
        return {"success": True}
    if method == "CheckUpgradeEnv":
        return {"success": True}
    data = {"basicInfo": {"version": firmware["version"], "additional": {"autoupdate": firmware["autoupdate"]}}}
    if firmware["upgrade"] is not None:
        upgrade = dict(firmware["upgrade"])
        task = firmware["task"]
        if task is not None and not task["finished"]:
            upgrade["progress"] = task["progress"]
        data["upgradeInfo"] = upgrade
    return {"success": True, "data": data}


@registry.handler("sys_package")
async def sys_package(ctx):
    firmware = store(ctx.state)["firmware"]
    method = ctx.record.get("api_method")
    params = ctx.params if isinstance(ctx.params, dict) else {}
    if _failing(firmware, method):
        return {"success": False, "error": {"code": 117}}
    task = firmware["task"]
    if method == "install" and "path" in params:
        firmware["installed"] = params.get("path")
        return {"success": True}
    if method == "install":
        firmware["task"] = {"progress": 0.0, "finished": False, "done": False, "url": params.get("url")}
        return {"success": True, "data": {"taskid": DOWNLOAD_TASK}}
    if method == "status":
        if task is None:
            return {"success": True, "data": {"finished": True}}
        if not task["finished"]:
            task["progress"] = min(1.0, task["progress"] + float(firmware["step"]))
            if task["progress"] >= 1.0:
                task.update(finished=True, done=True)
        if task["finished"]:
            return {"success": True, "data": dict({"finished": True}, **({"taskid": DOWNLOAD_TASK} if task["done"] else {}))}
        return {"success": True, "data": {"finished": False, "progress": task["progress"] + 0.0001}}
    if method == "cancel":
        if task is not None:
            task.update(finished=True, done=False)
        return {"success": True}
    if method == "check":
        if task is None or not task["done"]:
            return {"success": False, "error": {"code": 4501}}
        return {"success": True, "data": {"filename": "/volume1/@tmp/@package/Tarnwatch/Tarnwatch.pkg"}}
    return {"success": False, "error": {"code": 103}}


@registry.control("system-network")
async def set_system_network(ctx):
    network = store(ctx.state)["network"]
    body = ctx.body or {}
    for key in ("ethernet", "bond", "package"):
        if isinstance(body.get(key), list):
            network[key] = copy.deepcopy(body[key])
    if "redirect" in body:
        network["redirect"] = copy.deepcopy(body["redirect"])
    if isinstance(body.get("fail"), dict):
        network["fail"] = dict(body["fail"])
    network["polls"] = 0
    return {"ok": True}


def _interfaces(network):
    for entry in network["bond"] + network["ethernet"]:
        yield entry
        for slave in entry.get("slaves", []):
            yield slave


@registry.handler("sys_network")
async def sys_network(ctx):
    network = store(ctx.state)["network"]
    api, method = ctx.record.get("api"), ctx.record.get("api_method")
    params = ctx.params if isinstance(ctx.params, dict) else {}
    key = "list" if method == "list" else method
    if network["fail"].get(key, 0) > 0:
        network["fail"][key] -= 1
        return {"success": False, "error": {"code": 117}}
    if api == "ULVO.Core.Package":
        states = network["package"] or ["running"]
        status = states[min(network["polls"], len(states) - 1)]
        network["polls"] += 1
        return {"success": True, "data": {"id": "Tarnwatch", "additional": {"status": status}}}
    if api == "ULVO.Core.Network.Router.Gateway.List":
        iptype = str(params.get("iptype", "ipv4"))
        if method == "set":
            names = params.get("ifnames")
            if not isinstance(names, list):
                return {"success": False, "error": {"code": 101}}
            network["order"][iptype] = [str(n) for n in names]
            return {"success": True}
        gateways = {e["ifname"]: e.get("gateway", "") for e in _interfaces(network)}
        return {"success": True, "data": {"configs": [
            {"ifname": n, "gateway": gateways.get(n, ""), "priority": i} for i, n in enumerate(network["order"].get(iptype, []))]}}
    kind = "bond" if api == "ULVO.Core.Network.Bond" else "ethernet"
    if method == "list":
        return {"success": True, "data": copy.deepcopy(network[kind])}
    configs = params.get("configs")
    if not isinstance(configs, list) or not configs or not isinstance(configs[0], dict):
        return {"success": False, "error": {"code": 101}}
    config = configs[0]
    for entry in network[kind]:
        if entry["ifname"] == config.get("ifname"):
            entry.update({k: v for k, v in config.items() if k != "ifname"})
            break
    else:
        return {"success": False, "error": {"code": 4300}}
    if network["redirect"] is not None:
        redirect = dict(network["redirect"], redirect=True)
        network["redirect"] = None
        network["polls"] = 0
        return {"success": True, "data": redirect}
    return {"success": True, "data": {"redirect": False}}


# The load of the recorder over a minute of polls (one every 5 s): a recorder that records all
# day has a steady base with a spike now and then.
_CPU_STEPS = (14, 17, 15, 22, 31, 19, 16, 15, 18, 24, 17, 15)
_RX_STEPS = (2.1, 2.4, 2.2, 3.0, 4.6, 2.8, 2.3, 2.2, 2.5, 3.4, 2.4, 2.2)


def utilization(page, resources):
    """The load the recorder reports for one poll, and the poll counted."""
    n = page.setdefault("utilization_polls", 0)
    page["utilization_polls"] = n + 1
    step = n % len(_CPU_STEPS)
    cpu = _CPU_STEPS[step]
    out = {"type": "current", "time": int(time.time())}
    if "cpu" in resources:
        out["cpu"] = {"system_load": cpu // 3, "user_load": cpu - cpu // 3, "other_load": 1,
                      "1min_load": cpu + 3, "5min_load": cpu + 1, "15min_load": cpu}
    if "memory" in resources:
        total = 16 * 1024 * 1024
        usage = 38 + step % 4
        out["memory"] = {"real_usage": usage, "memory_size": total, "total_real": total,
                         "avail_real": total * (100 - usage) // 100, "cached": total // 8, "buffer": total // 64}
    if "network" in resources:
        network = page["network"]
        connected = [e["ifname"] for e in network["ethernet"] + network["bond"] if e.get("status") == "connected"]
        devices = []
        for i, name in enumerate(connected or ["eth0"]):
            rx = int(_RX_STEPS[step] * 1024 * 1024 / (i + 1))
            devices.append({"device": name, "rx": rx, "tx": rx // 9})
        devices.append({"device": "total", "rx": sum(d["rx"] for d in devices),
                        "tx": sum(d["tx"] for d in devices)})
        out["network"] = devices
    return out


@registry.handler("sys_utilization")
async def sys_utilization(ctx):
    params = ctx.params if isinstance(ctx.params, dict) else {}
    asked = params.get("resource")
    resources = {str(r) for r in asked} if isinstance(asked, list) and asked else {"cpu", "memory", "network"}
    return {"success": True, "data": utilization(store(ctx.state), resources)}
