"""The users and privilege profiles of the users app ("ULVO.Tarnwatch.UserPrivilege"), kept per run:
users, profiles, the two lists' stored sorts and a directory synchronisation that ends after a
number of list calls.

  POST /__test__/user-privilege {"users": [...], "profiles": [...], "sortInfo": "name,asc",
                                 "privSortInfo": "id,desc", "syncing": 0, "domain": false,
                                 "overLimit": false, "refuse": {"CreateUser": 400}, "homeEnabled": false,
                                 "uploadRefuse": false, "strongPassword": {...}}
      replaces the store (members left out keep their defaults: no users, the built-in profiles
      1 and 2); "syncing" n answers n list calls with "isDomainSyncing" true; "refuse" maps a
      method to the error code it answers (any method, "CheckUsername", "EditUser", "CreateUser" and
      "EditPrivilege" included); "uploadRefuse" makes photo uploads fail; "CheckUsername" answers
      {"exist": bool}, "CheckPwdrules" and "Detail" carry {"passwdRules": {"strong_password": ...}}
  fixture handlers: "up_call" (every method of the API), "up_photo_upload" (PersonalSettings.Photo
      Upload: the "userPhoto" part's file name comes back as the stored "filename"), "up_sort_set"
      (Sort Set of the modules "user" and "privilege")
ENTRIES lists the dispatch entries of all of them.
"""
import collections
import copy
import datetime
import json
import pickle

from aiohttp import web

from tarnserver import registry, report

KEY = "user_privilege"
API = "ULVO.Tarnwatch.UserPrivilege"
METHODS = ("Enum", "Detail", "CreateUser", "EditUser", "EditPrivilege", "DeleteUser", "DeleteProfile", "Enable",
           "Disable", "UpdateDomain", "CheckPwdrules", "Cancel", "CheckUsername", "CheckHomeEnable", "Download")
ENTRIES = [{"api": API, "method": m, "handler": "up_call"} for m in METHODS] + [
    {"api": "ULVO.Tarnwatch.PersonalSettings.Photo", "method": "Upload", "handler": "up_photo_upload"},
    {"api": "ULVO.Tarnwatch.Sort", "method": "Set", "handler": "up_sort_set"}]
SECTION_KEYS = ("authServerList", "authCamList", "authIOList", "authDoorList", "authEmapList", "authLayoutList",
                "authPrivOper")
# The privilege report's columns, and the account states in the users app's words.
REPORT_COLUMNS = ("User", "Description", "Privilege profile", "Status")
STATUS_TEXTS = {1: "Normal", 2: "Disabled", 3: "Expired", 4: "Expires on"}
STRONG_PASSWORD = {"enable": True, "min_length": 8, "mixed_case": True, "included_numeric_char": True,
                   "included_special_char": False, "exclude_username": True}
# Told of every password EditUser changes, with the user's record and the name its sessions
# logged in with, or None (the demo tells that user's sessions).
PASSWORD_CHANGED = None


def _int(value, default=0):
    if isinstance(value, bool):
        return int(value)
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _text(value):
    return value if isinstance(value, str) else ("" if value is None else str(value))


def builtin_profiles():
    return [{"id": 1, "name": "admin", "desc": "", "privilege": 1, "userNum": 0,
             **{k: [] for k in SECTION_KEYS}},
            {"id": 2, "name": "viewer", "desc": "", "privilege": 2, "userNum": 0,
             **{k: [] for k in SECTION_KEYS}}]


def store(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = fresh({})
    return page


def fresh(body):
    page = {"users": [], "profiles": builtin_profiles(), "sortInfo": "", "privSortInfo": "", "syncing": 0,
            "domain": False, "overLimit": False, "refuse": {}, "homeEnabled": False, "uploadRefuse": False,
            "strongPassword": dict(STRONG_PASSWORD), "next_user": 1, "next_profile": 3, "next_uid": 1025,
            "photos": [], "passwords": {}, "profile_texts": {}}
    for key in ("sortInfo", "privSortInfo", "syncing", "domain", "overLimit", "refuse", "homeEnabled",
                "uploadRefuse", "strongPassword"):
        if key in body:
            page[key] = copy.deepcopy(body[key])
    if "profiles" in body:
        page["profiles"] = [normalize_profile(p) for p in body["profiles"]]
    for user in body.get("users", []):
        add_user(page, user)
    # The passwords users log in with, kept apart from the records the lists show.
    page["passwords"].update({k: v for k, v in body.get("passwords", {}).items() if isinstance(v, str)})
    page["next_profile"] = max([3] + [p["id"] + 1 for p in page["profiles"]])
    return page


def normalize_profile(profile):
    # A profile of a big site lists 100,000 cameras: copied through pickle, several times quicker.
    profile = pickle.loads(pickle.dumps(profile, pickle.HIGHEST_PROTOCOL))
    profile.setdefault("desc", "")
    profile.setdefault("privilege", 2)
    profile.setdefault("userNum", 0)
    for key in SECTION_KEYS:
        profile.setdefault(key, [])
    return profile


def add_user(page, user):
    user = copy.deepcopy(user)
    user.setdefault("id", page["next_user"])
    user.setdefault("uid", page["next_uid"] + user["id"])
    defaults = {"user": "user%d" % user["id"], "fullname": "", "status": 1, "expiredDate": "", "lang": "def",
                "authType": 1, "privProfileId": 2, "photoName": "", "photoWidth": 0, "photoHeight": 0,
                "photoTmstmp": 0, "email": ""}
    for key, value in defaults.items():
        user.setdefault(key, value)
    page["users"].append(user)
    page["next_user"] = max(page["next_user"], user["id"]) + 1
    return user


def profile_of(page, profile_id):
    for profile in page["profiles"]:
        if profile["id"] == profile_id:
            return profile
    return None


EXPIRED, EXPIRES_ON = 3, 4


def stored_status(sent, expired_date, today=None):
    """The state a server keeps of an account the editor disables from a date (it sends 3 with
    "expiredDate"): expired once that day has come, else active until it (4)."""
    if sent != EXPIRED:
        return sent
    today = today or datetime.date.today().strftime("%Y/%m/%d")
    return EXPIRED if not expired_date or expired_date <= today else EXPIRES_ON


def status_text(user):
    """An account's state as the users app words it; one that expires names its date."""
    text = STATUS_TEXTS.get(user.get("status"), "Unknown")
    return "%s %s" % (text, user.get("expiredDate", "")) if user.get("status") == 4 else text


def user_rows(page):
    rows = []
    for user in page["users"]:
        row = dict(user)
        profile = profile_of(page, user["privProfileId"]) or {}
        row["privProfileName"] = profile.get("name", "")
        row["privilege"] = profile.get("privilege", 2)
        rows.append(row)
    return rows


def counts(page):
    rows = user_rows(page)
    status = {1: "normalCnt", 2: "disabledCnt", 3: "expiredCnt", 4: "unexpiredCnt"}
    info = {"managerCnt": 0, "spectatorCnt": 0, "normalCnt": 0, "disabledCnt": 0, "expiredCnt": 0, "unexpiredCnt": 0}
    for row in rows:
        info["managerCnt" if row["privilege"] == 1 else "spectatorCnt"] += 1
        if row["status"] in status:
            info[status[row["status"]]] += 1
    return info


def _json_text(value):
    return json.dumps(value, separators=(",", ":"))


def profile_changed(page, profile_id):
    """A profile's stored members changed (or it is gone): its text is written again when next listed."""
    page.setdefault("profile_texts", {}).pop(profile_id, None)


def profile_text(page, profile, users):
    """A profile as the list reply writes it, with users its number of users, in two pieces of
    UTF-8. A profile of a big site lists 100,000 cameras: five of them written out held the server
    over a second for each list call. Its text without "userNum", which follows every change of a
    user, is kept until the profile changes (`profile_changed`), as a server keeps what it serves
    ready."""
    texts = page.setdefault("profile_texts", {})
    kept = texts.get(profile["id"])
    # The record itself is the key's witness: a profile of the same id stored anew is written anew.
    if kept is None or kept[0] is not profile:
        text = _json_text({k: v for k, v in profile.items() if k != "userNum"})
        kept = texts[profile["id"]] = (profile, (text[:-1] + ("," if len(text) > 2 else "")).encode("utf-8"))
    return [kept[1], b'"userNum":%d}' % users]


def enum_reply(page):
    """The list reply, written as a server writes it: each profile's text as kept (profile_text)."""
    users = collections.Counter(u["privProfileId"] for u in page["users"])
    profiles = []
    for profile in page["profiles"]:
        profiles += ([b","] if profiles else []) + profile_text(page, profile, users[profile["id"]])
    catog = counts(page)
    if page["sortInfo"] is not None:
        catog["sortInfo"] = page["sortInfo"]
    if page["privSortInfo"] is not None:
        catog["privSortInfo"] = page["privSortInfo"]
    syncing = page["syncing"] > 0
    if syncing:
        page["syncing"] -= 1
    rest = _json_text({"catogInfo": catog, "blAccountNumOverLimit": page["overLimit"],
                       "isEnableDomain": page["domain"], "isDomainSyncing": syncing, "total": len(page["users"])})
    body = b"".join([b'{"success":true,"data":{"Account":', _json_text(user_rows(page)).encode("utf-8"),
                     b',"ProfList":['] + profiles + [b"],", rest[1:].encode("utf-8"), b"}"])
    return web.Response(body=body, content_type="application/json")


def sections_of(params):
    """The section texts of a request: {"data": [...]} each; a text that is no such object fails."""
    out = {}
    for key in SECTION_KEYS:
        if key not in params:
            continue
        value = params[key]
        if isinstance(value, str):
            try:
                value = json.loads(value)
            except ValueError:
                return None
        if not isinstance(value, dict) or not isinstance(value.get("data"), list):
            return None
        out[key] = value["data"]
    return out


def apply_profile(page, params):
    """The profile a request names: an existing one by "privProfileId", or a new one from its members."""
    sections = sections_of(params)
    if sections is None:
        return None
    profile_id = _int(params.get("privProfileId"), -1)
    profile = profile_of(page, profile_id)
    if profile is None:
        name = _text(params.get("name"))
        if not name or any(p["name"] == name for p in page["profiles"]):
            return None
        profile = normalize_profile({"id": page["next_profile"], "name": name, "desc": _text(params.get("desc")),
                                     "privilege": _int(params.get("privilege"), 2)})
        page["next_profile"] += 1
        profile.update(sections)
        page["profiles"].append(profile)
        return profile
    if profile_id > 2:
        profile_changed(page, profile_id)
        if "name" in params:
            profile["name"] = _text(params["name"])
        if "desc" in params:
            profile["desc"] = _text(params["desc"])
        if "privilege" in params:
            profile["privilege"] = _int(params["privilege"], profile["privilege"])
        if params.get("editPrivContent") in (True, "true"):
            profile.update(sections)
    return profile


def names_of(params, key="users"):
    return [n for n in _text(params.get(key)).split(",") if n]


def find_user(page, name):
    for user in page["users"]:
        if user["user"] == name:
            return user
    return None


def method_of(ctx):
    inner = ctx.record.get("inner")
    return (inner or {}).get("api_method") or ctx.record.get("api_method")


def fail(code=400):
    return {"success": False, "error": {"code": code}}


@registry.control("user-privilege")
async def set_store(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ctx.state.extensions[KEY] = fresh(body)
    return {"ok": True, "users": len(ctx.state.extensions[KEY]["users"])}


@registry.control("user-privilege-state")
async def get_store(ctx):
    page = store(ctx.state)
    return {"users": user_rows(page), "profiles": page["profiles"], "sortInfo": page["sortInfo"],
            "privSortInfo": page["privSortInfo"], "photos": page["photos"]}


@registry.handler("up_call")
async def up_call(ctx):
    page = store(ctx.state)
    method = method_of(ctx)
    params = ctx.params
    if method in page["refuse"]:
        return fail(_int(page["refuse"][method], 400))
    if method == "Enum":
        return enum_reply(page)
    if method == "Detail":
        user = find_user(page, _text(params.get("userName")))
        if user is None:
            return fail(400)
        rows = [r for r in user_rows(page) if r["user"] == user["user"]]
        return {"success": True, "data": dict(rows[0], passwdRules={"strong_password": page["strongPassword"]})}
    if method == "CheckPwdrules":
        return {"success": True, "data": {"passwdRules": {"strong_password": page["strongPassword"]}}}
    if method == "CheckUsername":
        name = _text(params.get("userName"))
        taken = find_user(page, name) is not None or name.lower() == "admin"
        return {"success": True, "data": {"exist": taken}}
    if method == "CheckHomeEnable":
        return {"success": True, "data": {"blHollexHomeEnable": page["homeEnabled"]}}
    if method == "Cancel":
        page["photos"] = [p for p in page["photos"] if p != _text(params.get("photoName"))]
        return {"success": True}
    if method == "UpdateDomain":
        page["syncing"] = max(page["syncing"], 1)
        return {"success": True}
    if method == "Download":
        # The report is the file the download queue saves: the page itself.
        rows = [u for u in user_rows(page)
                if not names_of(params, "uidList") or str(u["uid"]) in names_of(params, "uidList")]
        body = report.html_table("User Privilege Report", REPORT_COLUMNS, [
            (u["user"], u.get("fullname", ""), u["privProfileName"], status_text(u)) for u in rows])
        return report.file_answer(body, ctx.request)
    if method == "CreateUser":
        name = _text(params.get("userName"))
        if not name or find_user(page, name) is not None or name.lower() == "admin":
            return fail(402)
        if _text(params.get("userPwd")) != _text(params.get("userConfirmPwd")):
            return fail(403)
        profile = apply_profile(page, params)
        if profile is None:
            return fail(400)
        user = {"user": name, "fullname": _text(params.get("userDesc")), "lang": _text(params.get("displayLang")),
                "privProfileId": profile["id"], "status": 1}
        if params.get("photoName"):
            user.update({"photoName": _text(params["photoName"]), "photoWidth": _int(params.get("photoWidth")),
                         "photoHeight": _int(params.get("photoHeight")), "photoTmstmp": 1})
        add_user(page, user)
        page["passwords"][name] = _text(params.get("userPwd"))
        return {"success": True}
    if method == "EditUser":
        user = find_user(page, _text(params.get("userName", params.get("user"))))
        if user is None and "id" in params:
            user = next((u for u in page["users"] if u["id"] == _int(params["id"], -1)), None)
        if user is None:
            return fail(400)
        # "1" and "2" are the pair a client sends for a password it leaves unchanged.
        unchanged = (_text(params.get("userPwd")), _text(params.get("userConfirmPwd"))) == ("1", "2")
        if "userPwd" in params and _text(params["userPwd"]) and not unchanged:
            if _text(params["userPwd"]) != _text(params.get("userConfirmPwd")):
                return fail(403)
            page["passwords"][user["user"]] = _text(params["userPwd"])
            changed_from = user["user"]
        else:
            changed_from = None
        if "newName" in params and _text(params["newName"]):
            if user["user"] in page["passwords"]:
                page["passwords"][_text(params["newName"])] = page["passwords"].pop(user["user"])
            user["user"] = _text(params["newName"])
        for key, target in (("userDesc", "fullname"), ("displayLang", "lang"), ("expiredDate", "expiredDate"),
                            ("email", "email")):
            if key in params:
                user[target] = _text(params[key])
        if "status" in params:
            user["status"] = stored_status(_int(params["status"], user["status"]), user.get("expiredDate", ""))
        if "photoName" in params:
            user["photoName"] = _text(params["photoName"])
            user["photoWidth"] = _int(params.get("photoWidth"))
            user["photoHeight"] = _int(params.get("photoHeight"))
            user["photoTmstmp"] = user.get("photoTmstmp", 0) + 1
        if changed_from is not None and PASSWORD_CHANGED is not None:
            PASSWORD_CHANGED(user, changed_from)
        return {"success": True}
    if method == "EditPrivilege":
        ids = [_int(i, -1) for i in _text(params.get("id")).split(",") if i]
        profile = apply_profile(page, params)
        if profile is None:
            return fail(400)
        for user in page["users"]:
            if user["id"] in ids:
                user["privProfileId"] = profile["id"]
        return {"success": True}
    if method in ("Enable", "Disable"):
        for name in names_of(params):
            user = find_user(page, name)
            if user is None:
                return fail(400)
            user["status"] = 1 if method == "Enable" else 2
        return {"success": True}
    if method == "DeleteUser":
        if _text(params.get("mode")) not in ("1", "2"):
            return fail(400)
        gone = set(names_of(params))
        page["users"] = [u for u in page["users"] if u["user"] not in gone]
        for name in gone:
            page["passwords"].pop(name, None)
        return {"success": True}
    if method == "DeleteProfile":
        ids = {_int(i, -1) for i in _text(params.get("id")).split(",") if i}
        if ids & {1, 2} or any(u["privProfileId"] in ids for u in page["users"]):
            return fail(400)
        page["profiles"] = [p for p in page["profiles"] if p["id"] not in ids]
        for profile_id in ids:
            profile_changed(page, profile_id)
        return {"success": True}
    return fail(103)


@registry.handler("up_photo_upload")
async def up_photo_upload(ctx):
    page = store(ctx.state)
    if page["uploadRefuse"]:
        return fail(400)
    parts = [p for p in ctx.record.get("multipart", []) if p.get("name") == "userPhoto" and p.get("filename")]
    if not parts:
        return fail(101)
    name = "photo_%d_%s" % (len(page["photos"]) + 1, parts[0]["filename"])
    page["photos"].append(name)
    return {"success": True, "data": {"filename": name}}


@registry.handler("up_sort_set")
async def up_sort_set(ctx):
    page = store(ctx.state)
    params = ctx.params
    module = _text(params.get("moduleName"))
    value = _text(params.get("sortInfo"))
    if module == "user":
        page["sortInfo"] = value
    elif module == "privilege":
        page["privSortInfo"] = value
    else:
        return fail(400)
    return {"success": True}


# Statuses a user logs in with: normal, and "unexpired" (an expiry date still ahead).
LOGIN_STATUSES = (1, 4)


def login_allowed(page, name, password):
    """A stored user logs in with the password it was created or last edited with, unless it is
    disabled or expired; a user without a password set here cannot log in."""
    user = find_user(page, name)
    return (user is not None and user["status"] in LOGIN_STATUSES and name in page["passwords"]
            and page["passwords"][name] == password)


def rights_of(page, name):
    """The server information's rights of a stored user: "userPriv" (1 administrator, 2 manager,
    4 viewer) by its profile, and "inaAdvancedPriv", a bit for each advanced operation its profile
    does not grant. None for a name that is no stored user."""
    user = find_user(page, name)
    if user is None:
        return None
    profile = profile_of(page, user["privProfileId"]) or {}
    if profile.get("id") == 1:
        priv = 1
    else:
        priv = 2 if profile.get("privilege", 2) == 1 else 4
    refused = 0
    for entry in profile.get("authPrivOper", []):
        if isinstance(entry, dict) and not entry.get("access", False):
            n = _int(entry.get("objId"), -1)
            if 0 <= n < 64:
                refused |= 1 << n
    return {"userPriv": priv, "inaAdvancedPriv": refused}


# The group each advanced operation belongs to, for the demo's profiles.
ADV_GROUPS = {0: 6, 1: 3, 2: 6, 3: 6, 4: 6, 5: 6, 6: 6, 7: 4, 8: 4, 9: 3, 10: 3, 11: 3, 12: 3, 13: 3, 14: 3,
              15: 6, 16: 6, 17: 0, 18: 0, 19: 1, 20: 1, 21: 2, 22: 2, 23: 4, 24: 6, 25: 8, 26: 8, 27: 9, 28: 9,
              29: 9, 30: 10, 31: 10, 32: 6, **{n: 11 for n in range(33, 50)}, **{n: 13 for n in range(50, 58)}}


def demo_sections(stores, pick):
    """Privilege content over the demo's objects; pick(kind, index) says what a profile grants."""
    servers = stores.get("slavehb", {}).get("slavehb", [])
    cams = stores.get("cameras", {}).get("cameras", [])
    groups = stores.get("grpmnt", {}).get("camGroup", {}).get("data", [])
    layouts = stores.get("layouts", {}).get("layout", [])
    modules = stores.get("iomodules", {}).get("modules", [])
    server_list = [{"type": 10, "objId": 0, "access": pick("server", -1)}]
    server_list += [{"type": 9, "objId": s["id"], "access": pick("server", n)} for n, s in enumerate(servers)]
    cam_list = [{"type": 2, "objId": 0, "groupId": 0, "liveview": pick("cam", -1), "playback": False, "lens": False,
                 "audio": False, "digitalOut": False}]
    for n, c in enumerate(cams):
        grant = pick("cam", n)
        cam_list.append({"type": 0, "objId": c["id"], "groupId": c.get("ownerHbId", 0), "name": c.get("name", ""),
                         "status": c.get("status", 1), "deviceType": c.get("deviceType", 1),
                         "liveview": grant, "playback": grant and n % 2 == 0, "lens": grant and n % 3 == 0,
                         "audio": grant and n % 4 == 0, "digitalOut": False})
    for n, g in enumerate(groups):
        cam_list.append({"type": 1, "objId": g["id"], "groupId": 0, "name": g["name"], "liveview": pick("group", n),
                         "playback": False, "lens": False, "audio": False, "digitalOut": False})
    io_list = [{"type": 8, "objId": 0, "groupId": 0, "access": pick("io", -1)}]
    io_list += [{"type": 7, "objId": m["id"], "groupId": m.get("owner_hb_id", 0), "name": m.get("name", ""),
                 "status": m.get("status", 1), "access": pick("io", n)} for n, m in enumerate(modules)]
    layout_list = [{"type": 6, "objId": 0, "groupId": 0, "edit": False, "access": pick("layout", -1)}]
    layout_list += [{"type": 4, "objId": l["id"], "groupId": 0, "name": l.get("name", ""), "edit": False,
                     "access": pick("layout", n)} for n, l in enumerate(layouts)]
    emap_list = [{"type": 5, "objId": 0, "groupId": 0, "edit": False, "access": pick("emap", -1)},
                 {"type": 3, "objId": 1, "groupId": 0, "name": "Ground floor", "edit": False,
                  "access": pick("emap", 0)},
                 {"type": 3, "objId": 2, "groupId": 0, "name": "First floor", "edit": False,
                  "access": pick("emap", 1)}]
    door_list = [{"type": 12, "objId": 0, "groupId": 0, "authorize": False, "manualLock": False,
                  "manualUnlock": False, "manualAccess": False}]
    oper = [{"type": -1, "objId": n, "groupId": g, "access": pick("adv", n)} for n, g in sorted(ADV_GROUPS.items())]
    return {"authServerList": server_list, "authCamList": cam_list, "authIOList": io_list, "authDoorList": door_list,
            "authEmapList": emap_list, "authLayoutList": layout_list, "authPrivOper": oper}


def demo_body(stores, passwords=None):
    """About fifteen users, local and from the directory, of every status; three with photos; the
    built-in profiles and three made of the demo's servers, cameras, groups, layouts and modules.
    passwords ({name: password}) are the users that can log in: the demo's limited account."""
    everything = demo_sections(stores, lambda kind, n: True)
    nothing = demo_sections(stores, lambda kind, n: False)
    profiles = [dict({"id": 1, "name": "admin", "desc": "", "privilege": 1}, **everything),
                dict({"id": 2, "name": "viewer", "desc": "", "privilege": 2}, **everything),
                dict({"id": 3, "name": "Front desk", "desc": "Entrance cameras and doors",
                      "privilege": 2},
                     **demo_sections(stores, lambda kind, n: kind in ("server", "io") or
                                     (kind == "cam" and 0 <= n < 4) or (kind == "layout" and n in (0, 1)) or
                                     (kind == "adv" and n in (0, 1, 2, 3, 9, 10)))),
                dict({"id": 4, "name": "Night shift", "desc": "", "privilege": 2},
                     **demo_sections(stores, lambda kind, n: kind in ("server", "cam", "group", "layout") or
                                     (kind == "adv" and n in (0, 1, 2, 3, 4, 7)))),
                dict({"id": 5, "name": "Site managers", "desc": "All but deleting recordings", "privilege": 1},
                     **demo_sections(stores, lambda kind, n: not (kind == "adv" and n in (5, 23, 24))))]
    del nothing
    people = [
        ("admin", "System administrator", 1, "", 1, 1, "enu"), ("anna_keller", "Operations lead", 1, "", 5, 1, "ger"),
        ("ben_ortiz", "Front desk", 1, "", 3, 1, "def"), ("carla_ng", "Front desk (weekends)", 4, "2027/03/31", 3, 1,
                                                        "enu"),
        ("dmitri_v", "Night guard", 1, "", 4, 1, "def"), ("eva_lind", "Night guard", 2, "", 4, 1, "sve"),
        ("farid", "", 3, "", 2, 1, "def"), ("grace_o", "Facilities", 1, "", 2, 1, "enu"),
        ("hugo_b", "Contractor, cameras only", 4, "2027/01/15", 4, 1, "fre"),
        ("CORP\\isabel.m", "Regional security", 1, "", 5, 2, "def"), ("CORP\\jon.p", "Auditor", 1, "", 2, 2, "def"),
        ("CORP\\kim.t", "Former staff", 2, "", 2, 2, "def"), ("ldap:lars.e", "IT support", 1, "", 5, 3, "def"),
        ("ldap:mia.r", "Reception", 3, "", 3, 3, "ita"),
        # The demo's limited account: a viewer of the entrance cameras that logs in.
        ("guard", "Front desk guard", 1, "", 3, 1, "enu"),
        # The demo's administrator that logs in with a one-time code.
        ("operator", "Duty operator", 1, "", 1, 1, "enu"),
    ]
    users = []
    for n, (name, desc, status, date, profile, auth, lang) in enumerate(people):
        user = {"id": n + 1, "user": name, "fullname": desc, "status": status, "expiredDate": date,
                "privProfileId": profile, "authType": auth, "lang": lang, "email": ""}
        if n in (1, 3, 4):
            user.update({"photoName": "%s.png" % name, "photoWidth": 120, "photoHeight": 90, "photoTmstmp": 1000 + n})
        users.append(user)
    # Home folders are on, so deleting a local user asks for the acknowledgement.
    return {"users": users, "profiles": profiles, "sortInfo": "name,asc", "privSortInfo": "id,asc",
            "homeEnabled": True, "passwords": dict(passwords or {})}

