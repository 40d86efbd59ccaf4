"""The add-on packages of a server ("ULVO.Tarnwatch.AddOns"), kept per run and per server
("hbId" of a recording server's call, "0" for the logged-in one): each service's package with its
version, developer, run state and auto-update, an update on offer whose download on the server
rises by "step" percent per progress poll, the install of the downloaded or an uploaded package,
run and stop, the restore to the default version, and the manual upload with its package check.

  fixture handler "addons" for GetUpdateInfo, GetInfo, CheckUpdateInfo, DownloadStart,
  DownloadProgress, DownloadCancel, SetAutoUpdate, Enable, Disable, CheckEnableDone, Restore,
  Update, Upload and GetPkgInfo; "addons_samba" for ULVO.Tarnwatch.CMS "CheckSambaEnabled".

  DownloadProgress answers {"status": 1, "percent": p} while the download runs, then
  {"status": 2, "percent": 100} once; CheckUpdateInfo tells 2 (an update), 4 (downloading), 6
  (installing, for "installing" polls after Update) or 1 (nothing). Upload keeps the uploaded
  part "addonsQvkFile" and answers {"path", "name"}; GetPkgInfo of a name holding "downgrade",
  "invalid" or "oldtq" answers the errinfo keys "forbid_downgrade", "invalid_file" and
  "tq_ver_too_old", of any other name the package's version, developer, path and service.

  A fixture entry's "step" sets the download's step until a control call gives another.

  POST /__test__/addons {"packages": {"<service>": {...}}, "hb": "0", "step": 35,
                         "fail": {"<method>": n | {"count": n, "code": c, "errors": {...}}},
                         "samba": true, "replace": false}
      merges (or replaces) the packages of a server, the download step, and makes that many
      following calls of a method fail with the code and "errors" given (default 117)
ENTRIES lists the dispatch entries.
"""
import copy

from tarnserver import registry

KEY = "addons_site"
API = "ULVO.Tarnwatch.AddOns"
METHODS = ("GetUpdateInfo", "GetInfo", "CheckUpdateInfo", "DownloadStart", "DownloadProgress", "DownloadCancel",
           "SetAutoUpdate", "Enable", "Disable", "CheckEnableDone", "Restore", "Update", "Upload", "GetPkgInfo")
ENTRIES = [{"api": API, "method": m, "handler": "addons"} for m in METHODS] + [
    {"api": "ULVO.Tarnwatch.CMS", "method": "CheckSambaEnabled", "handler": "addons_samba"}]


def _package(version, enabled, auto=None, update=None, default=None):
    return {"version": version, "maintainer": "Ulvomark Inc.", "enabled": enabled, "autoUpdate": auto,
            "update": update, "default": default or version, "download": None, "installing": 0}


DEFAULT_PACKAGES = {
    "1": _package("8.1.0-1120", True, auto=False, update="8.2.0-1204", default="7.4.0-0930"),
    "2": _package("3.2.0-0410", False),
    "3": _package("2.1.0-0215", True),
    "4": _package("1.3.0-0107", False),
    "5": _package("1.0.2-0042", False),
    "6": _package("2.4.0-0318", True, auto=True, default="2.0.0-0101"),
    "7": _package("1.6.1-0520", True),
}


def store(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = {"servers": {}, "step": None, "fail": {}, "samba": True, "uploads": {}}
    return page


def _server(page, hb):
    servers = page["servers"]
    if hb not in servers:
        servers[hb] = copy.deepcopy(DEFAULT_PACKAGES)
    return servers[hb]


def _hb(ctx):
    inner = ctx.record.get("inner") if ctx.record else None
    try:
        return str(int((inner or {}).get("hbId", 0)))
    except (TypeError, ValueError):
        return "0"


def _method(ctx):
    inner = ctx.record.get("inner")
    return (inner or {}).get("api_method") or ctx.record.get("api_method")


def _params(ctx):
    return ctx.params if isinstance(ctx.params, dict) else {}


def _service(params):
    value = params.get("service")
    return str(value) if isinstance(value, int) and not isinstance(value, bool) else None


def _failing(page, method):
    rule = page["fail"].get(method)
    if rule is None:
        return None
    if isinstance(rule, int):
        rule = {"count": rule}
    if rule.get("count", 0) <= 0:
        return None
    rule["count"] -= 1
    page["fail"][method] = rule
    error = {"code": rule.get("code", 117)}
    if "errors" in rule:
        error["errors"] = rule["errors"]
    return {"success": False, "error": error}


def _update_status(package):
    if package["installing"] > 0:
        return 6
    if package["download"] is not None:
        return 4
    return 2 if package["update"] else 1


@registry.control("addons")
async def set_addons(ctx):
    page = store(ctx.state)
    body = ctx.body or {}
    hb = str(body.get("hb", "0"))
    if isinstance(body.get("packages"), dict):
        packages = _server(page, hb)
        if body.get("replace"):
            packages.clear()
        for service, value in body["packages"].items():
            merged = dict(packages.get(str(service)) or _package("1.0.0-0001", False))
            merged.update(value or {})
            packages[str(service)] = merged
    if isinstance(body.get("step"), int):
        page["step"] = body["step"]
    if isinstance(body.get("fail"), dict):
        page["fail"] = copy.deepcopy(body["fail"])
    if "samba" in body:
        page["samba"] = bool(body["samba"])
    return {"ok": True}


@registry.handler("addons_samba")
async def addons_samba(ctx):
    page = store(ctx.state)
    failed = _failing(page, "CheckSambaEnabled")
    return failed or {"success": True, "data": {"sambaEnabled": page["samba"]}}


def _pkg_info(upload):
    name = upload.get("name", "")
    for word, key, params in (("downgrade", "forbid_downgrade", ("Rigbook", "8.0.0-100", "7.0.0-90")),
                              ("invalid", "invalid_file", ()), ("oldtq", "tq_ver_too_old", ("9.3.0",))):
        if word in name:
            errinfo = {"key": key}
            errinfo.update({"param%d" % (i + 1): p for i, p in enumerate(params)})
            return {"success": False, "error": {"code": 400, "errors": {"errinfo": errinfo}}}
    return {"success": True, "data": {"version": "8.3.0-1310", "maintainer": "Ulvomark Inc.",
                                      "filePath": upload["path"], "service": 1}}


@registry.handler("addons")
async def addons(ctx):
    page = store(ctx.state)
    method = _method(ctx)
    failed = _failing(page, method)
    if failed:
        return failed
    packages = _server(page, _hb(ctx))
    params = _params(ctx)
    if method == "GetUpdateInfo":
        return {"success": True, "data": {"newUpdateCnt": sum(1 for p in packages.values() if p["update"])}}
    if method == "Upload":
        parts = [p for p in ctx.record.get("multipart", []) if p.get("name") == "addonsQvkFile" and p.get("filename")]
        if not parts:
            return {"success": False, "error": {"code": 101}}
        name = parts[0]["filename"]
        upload = {"path": "/volume1/@tmp/addons/%s" % name, "name": name}
        page["uploads"][upload["path"]] = upload
        return {"success": True, "data": upload}
    if method == "GetPkgInfo":
        upload = page["uploads"].get(params.get("path"))
        if upload is None:
            return {"success": False, "error": {"code": 400, "errors": {"errinfo": {"key": "empty_file_path"}}}}
        return _pkg_info(upload)
    if method == "Update":
        path = params.get("filePath")
        service = _service(params)
        if service is None or service not in packages or not isinstance(path, str):
            return {"success": False, "error": {"code": 101}}
        package = packages[service]
        if path:
            if path not in page["uploads"]:
                return {"success": False, "error": {"code": 400}}
            package["version"] = "8.3.0-1310"
        elif package["update"]:
            package["version"] = package["update"]
        package.update(update=None, download=None, installing=1)
        return {"success": True}
    service = _service(params)
    if service is None or service not in packages:
        return {"success": False, "error": {"code": 101}}
    package = packages[service]
    if method == "GetInfo":
        data = {"Info": {"version": package["version"], "maintainer": package["maintainer"]},
                "blEnabled": package["enabled"]}
        if package["autoUpdate"] is not None:
            data["autoUpdate"] = package["autoUpdate"]
        return {"success": True, "data": data}
    if method == "CheckUpdateInfo":
        status = _update_status(package)
        if package["installing"] > 0:
            package["installing"] -= 1
        return {"success": True, "data": {"status": status}}
    if method == "DownloadStart":
        if not package["update"]:
            return {"success": False, "error": {"code": 400}}
        package["download"] = 0
        return {"success": True}
    if method == "DownloadProgress":
        if package["download"] is None:
            return {"success": True, "data": {"status": 0, "percent": 0}}
        if package["download"] >= 100:
            package["download"] = None
            return {"success": True, "data": {"status": 2, "percent": 100}}
        percent = package["download"]
        step = page["step"] or (ctx.entry or {}).get("step") or 35
        package["download"] = min(100, percent + step)
        return {"success": True, "data": {"status": 1, "percent": percent}}
    if method == "DownloadCancel":
        package["download"] = None
        return {"success": True}
    if method == "SetAutoUpdate":
        if not isinstance(params.get("blEnable"), bool):
            return {"success": False, "error": {"code": 101}}
        package["autoUpdate"] = params["blEnable"]
        return {"success": True}
    if method in ("Enable", "Disable"):
        if not isinstance(params.get("serviceName"), str) or not isinstance(params.get("description"), str):
            return {"success": False, "error": {"code": 101}}
        package["enabled"] = method == "Enable"
        return {"success": True}
    if method == "CheckEnableDone":
        return {"success": True}
    if method == "Restore":
        package["version"] = package["default"]
        return {"success": True}
    return {"success": False, "error": {"code": 103}}
