"""The cardholders of the door access app ("ULVO.Tarnwatch.AxisAcsCtrler"), kept per run.

  POST /__test__/cardholder-site {"cardholders": [...], "append": false, "progress": [0, 40, 100],
                                  "last_card": {"card_num": "", "card_raw": ""}}
      replaces (or extends) the cardholders (missing members get defaults); "progress" is the
      sequence a process's polls answer (its last value repeats); answers the count
  POST /__test__/cardholder-fail {"method": "SaveCardHolder", "code": 519, "times": 1}
      the next "times" calls of that method fail with that error code (0 clears)
  POST /__test__/cardholder-state {}   the cardholders and the processes as kept

  fixture handler "cardholder" for every method of ENTRIES:
    EnumCardHolder: "start", "limit" (0 and -1: all), "filterStatus" with "blStatus", "sortInfo"
      ("first_name,asc", "last_name,desc", "last_access,...", "id,..."), "blTimeFrom"/"filterTimeFrom",
      "blTimeTo"/"filterTimeTo" (last access within), "blKeyword"/"filterKeyword" (percent-encoded,
      any text member, case-insensitive); answers {"data", "total"}
    CountByCategoryCardHolder: {"status": {"-1", "0", "1", "2"}} under the same filters
    DelCardHolder {"arrayJson": [{"id"}]}, BlockCardHolder {"arrayJson": [ids]} (each id's
      blocked flag turns over), SaveCardHolder / AddCardHolder {"arrayJson": [record]} (a
      "photo" data URL becomes a stored photo; a duplicate name or card fails with 519; a new
      access rule added with the cardholder, its "acsrule_obj", joins the door site's access
      rules and becomes the cardholder's rule)
    SyncAllCtrlerCardHolder, ImportCardHolder, BatEditCardHolder: a process, answered {"pid"}
      (an import's "importCardHdrList" must be a list of objects of text members; a row replaces
      the cardholder of its card number, the information and credentials but the card reset, or
      is added; a row named like another cardholder is left out)
    UploadCardHolder: the multipart part "cardHolderFile" (a text file up to 64 KiB) read as
      CSV, answered {"cardHolderData": [[four texts], ...]} (blank lines left out, short rows
      padded); no such part 101, a file too large or unreadable as CSV 400
    GetActProgress {"pid"}: the next value of the progress sequence; ActProgressDone {"pid"}
    RetrieveLastCard {"idPtId", "ctrlerId"}: the "last_card" of the site
    BatEditCardHolder {"srcCardHolderId", "attrConditionMask" ("department,validTo"),
      "applyCardHolderIdList" ("12,15"; -1: every cardholder but the source)}: copies the
      attributes at once, then runs as a process; a missing source, an unknown key or a
      malformed id fails with 400
A cardholder's "status" follows from it: 2 blocked, 1 past its enabled "valid_until", else 0.
"""
import csv
import io
import json
import sys
import time
import urllib.parse

from tarnserver import registry

KEY = "cardholder_site"
API = "ULVO.Tarnwatch.AxisAcsCtrler"
METHODS = ("EnumCardHolder", "CountByCategoryCardHolder", "DelCardHolder", "BlockCardHolder", "SaveCardHolder",
           "AddCardHolder", "SyncAllCtrlerCardHolder", "GetActProgress", "ActProgressDone", "RetrieveLastCard",
           "ImportCardHolder", "BatEditCardHolder", "UploadCardHolder")
ENTRIES = [{"api": API, "method": m, "handler": "cardholder"} for m in METHODS]
TEXT_KEYS = ("name", "first_name", "last_name", "description", "employ_no", "department", "title", "extension",
             "email", "card_num", "card_raw", "acsrule_name_list")
SORT_KEYS = {"first_name": "first_name", "last_name": "last_name", "last_access": "last_access", "id": "id"}


def _int(value, default=0):
    if isinstance(value, bool):
        return int(value)
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _text(value):
    return value if isinstance(value, str) else ("" if value is None else str(value))


def _bool(value):
    return value is True or _text(value).lower() == "true" or value == 1


def _json(value):
    if isinstance(value, str):
        try:
            return json.loads(value)
        except ValueError:
            return None
    return value


def site(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = {"cardholders": [], "next_id": 1, "fail": {}, "progress": [0, 40, 100],
                                        "processes": {}, "next_pid": 100, "last_card": {"card_num": "",
                                                                                        "card_raw": ""},
                                        "photo_stamp": 1}
    return page


def full_name(first, last):
    return " ".join(p for p in (_text(first), _text(last)) if p)


def normalize(page, record):
    record = dict(record)
    record["id"] = _int(record.get("id"), page["next_id"])
    page["next_id"] = max(page["next_id"], record["id"]) + 1
    defaults = {"first_name": "", "last_name": "", "description": "", "enable_valid_from": False, "valid_from": 0,
                "enable_valid_until": False, "valid_until": 0, "last_access": 0, "employ_no": "",
                "department": "", "title": "", "extension": "", "email": "", "pin": "", "facility_code": "",
                "card_num": "", "card_raw": "", "acsrule_ids": "", "acsrule_name_list": "", "blocked": False,
                "photo_name": "", "photo_tmstmp": 0, "photo_width": 0, "photo_height": 0,
                "enable_long_access_time": False}
    for key, value in defaults.items():
        record.setdefault(key, value)
    record["name"] = record.get("name") or full_name(record["first_name"], record["last_name"])
    return record


def status_of(record, now=None):
    if record.get("blocked"):
        return 2
    now = time.time() if now is None else now
    if record.get("enable_valid_until") and _int(record.get("valid_until")) and _int(record["valid_until"]) < now:
        return 1
    return 0


def listed(record):
    out = dict(record)
    out["status"] = status_of(record)
    return out


def add_cardholders(page, records):
    for record in records:
        page["cardholders"].append(normalize(page, record))


def failure(page, method):
    fail = page["fail"].get(method)
    if not fail or fail.get("times", 0) <= 0:
        return None
    fail["times"] -= 1
    return {"success": False, "error": {"code": fail["code"]}}


def method_of(ctx):
    inner = ctx.record.get("inner")
    return (inner or ctx.record).get("api_method") or ""


def matches(record, params):
    if _bool(params.get("blTimeFrom")) and _int(record.get("last_access")) < _int(params.get("filterTimeFrom")):
        return False
    if _bool(params.get("blTimeTo")) and _int(record.get("last_access")) > _int(params.get("filterTimeTo")):
        return False
    if _bool(params.get("blKeyword")):
        word = urllib.parse.unquote(_text(params.get("filterKeyword"))).lower()
        if word and not any(word in _text(record.get(k)).lower() for k in TEXT_KEYS):
            return False
    return True


def filtered(page, params):
    return [listed(r) for r in page["cardholders"] if matches(r, params)]


def sort_records(records, info):
    field, _, order = _text(info).partition(",")
    key = SORT_KEYS.get(field)
    if key is None:
        return records
    numeric = key in ("id", "last_access")
    return sorted(records, key=lambda r: (_int(r.get(key)) if numeric else _text(r.get(key)).lower(), r["id"]),
                  reverse=order == "desc")


def enum(page, params):
    records = filtered(page, params)
    if _bool(params.get("blStatus")):
        records = [r for r in records if r["status"] == _int(params.get("filterStatus"), -1)]
    records = sort_records(records, params.get("sortInfo"))
    total = len(records)
    start = max(0, _int(params.get("start")))
    limit = _int(params.get("limit"), 0)
    page_of = records[start:] if limit <= 0 else records[start:start + limit]
    return {"success": True, "data": {"data": page_of, "total": total}}


def counts(page, params):
    records = filtered(page, params)
    status = {"-1": len(records), "0": 0, "1": 0, "2": 0}
    for r in records:
        status[str(r["status"])] += 1
    return {"success": True, "data": {"status": status, "total": len(records)}}


def find(page, cardholder_id):
    for record in page["cardholders"]:
        if record["id"] == _int(cardholder_id, -1):
            return record
    return None


def clash(page, record, own_id):
    """Another cardholder with the same full name, card number or raw card."""
    for other in page["cardholders"]:
        if other["id"] == own_id:
            continue
        if _text(record.get("name")) and other["name"] == record.get("name"):
            return True
        for key in ("card_num", "card_raw"):
            if _text(record.get(key)) and _text(other.get(key)) == _text(record.get(key)):
                return True
    return False


def store_photo(page, record):
    photo = record.pop("photo", None)
    if _bool(record.pop("del_photo", False)):
        record.update(photo_name="", photo_tmstmp=0, photo_width=0, photo_height=0)
    if isinstance(photo, str) and photo.startswith("data:image/"):
        page["photo_stamp"] += 1
        record["photo_name"] = "cardholder-%d.png" % record["id"]
        record["photo_tmstmp"] = page["photo_stamp"]


def _rule_ids(value):
    """The "acsrule_ids" a server keeps: ids joined with "," (the wizard of a new rule sends [0])."""
    if isinstance(value, list):
        return ",".join(str(_int(v, -1)) for v in value if _int(v, -1) > 0)
    return _text(value)


def door_rule_sink(state):
    """Adds an access rule to the door site's rules (routes/door.py), answering its id; None when
    the run has no door site."""
    door = sys.modules.get("tarn_routes_door")
    if door is None:
        return None

    def add(rule):
        page = door.site(state)
        door.add_rules(page, [dict({k: v for k, v in rule.items() if k != "id"}, id=page["next_rule"])])
        return page["rules"][-1]["id"]
    return add


def _attach_new_rule(record, rule, add_rule):
    """A cardholder added with a new access rule ("acsrule_obj") gets that rule, stored with the
    door site's rules, as its own: its id and name replace the 0 the wizard sends."""
    if isinstance(rule, dict) and rule and add_rule is not None:
        record["acsrule_ids"] = str(add_rule(rule))
        record["acsrule_name_list"] = _text(rule["name"])


def save(page, params, adding, add_rule=None):
    records = _json(params.get("arrayJson"))
    if not isinstance(records, list) or not records or not all(isinstance(r, dict) for r in records):
        return {"success": False, "error": {"code": 400}}
    for data in records:
        data = dict(data)
        # The server names and stamps stored photos itself.
        for key in ("status", "photo_name", "photo_tmstmp"):
            data.pop(key, None)
        if adding:
            data.pop("id", None)
            data["name"] = data.get("name") or full_name(data.get("first_name"), data.get("last_name"))
            if not data["name"] or clash(page, data, -1):
                return {"success": False, "error": {"code": 519 if data["name"] else 400}}
            rule = data.get("acsrule_obj")
            if isinstance(rule, dict) and rule and not _text(rule.get("name")):
                return {"success": False, "error": {"code": 400}}
            record = normalize(page, {k: v for k, v in data.items() if k not in ("photo", "del_photo",
                                                                                 "acsrule_obj")})
            record["acsrule_ids"] = _rule_ids(record["acsrule_ids"])
            _attach_new_rule(record, rule, add_rule)
            page["cardholders"].append(record)
            if isinstance(data.get("photo"), str):
                record["photo"] = data["photo"]
                store_photo(page, record)
            continue
        record = find(page, data.get("id"))
        if record is None:
            return {"success": False, "error": {"code": 400}}
        if clash(page, data, record["id"]):
            return {"success": False, "error": {"code": 519}}
        record.update({k: v for k, v in data.items() if k != "id"})
        store_photo(page, record)
    return {"success": True}


IMPORT_MEMBERS = ("first_name", "last_name", "pin", "card_num")


def upload(ctx):
    parts = [p for p in ctx.record.get("multipart", []) if p.get("name") == "cardHolderFile" and p.get("filename")]
    if not parts:
        return {"success": False, "error": {"code": 101}}
    text = parts[0].get("text")
    if not isinstance(text, str):
        return {"success": False, "error": {"code": 400}}
    rows = []
    try:
        for row in csv.reader(io.StringIO(text.lstrip("\ufeff"), newline="")):
            if not any(cell.strip() for cell in row):
                continue
            rows.append((row + [""] * 4)[:4])
    except csv.Error:
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": {"cardHolderData": rows}}


# What an imported row replaces in the cardholder it matches: everything of the editor's
# information page (photo included) and of the credentials but the card number it matched on.
REPLACED_ON_IMPORT = ("description", "employ_no", "department", "title", "extension", "email", "facility_code",
                      "card_raw")


def import_rows(page, params):
    """Each row replaces the cardholder holding its card number, or is added. Names stay unique:
    a row named like another cardholder than the one it replaces is left out, so a row that only
    shares a name never rewrites that cardholder (nor does a later row on the same card)."""
    rows = _json(params.get("importCardHdrList"))
    if not isinstance(rows, list) or not all(isinstance(r, dict) and all(isinstance(r.get(k), str)
                                                                         for k in IMPORT_MEMBERS) for r in rows):
        return False
    for row in rows:
        fields = {k: row[k] for k in IMPORT_MEMBERS}
        name = full_name(fields["first_name"], fields["last_name"])
        card = fields["card_num"]
        target = next((r for r in page["cardholders"] if card and r.get("card_num") == card), None)
        if any(r is not target and r.get("name") == name for r in page["cardholders"]):
            continue
        if target is None:
            page["cardholders"].append(normalize(page, dict(fields, name=name)))
            continue
        target.update({k: "" for k in REPLACED_ON_IMPORT})
        target.update(fields, name=name, photo_name="", photo_tmstmp=0, photo_width=0, photo_height=0)
    return True


def start_process(page, kind, params):
    pid = page["next_pid"]
    page["next_pid"] += 1
    page["processes"][str(pid)] = {"kind": kind, "polls": 0, "done": False, "params": params}
    return {"success": True, "data": {"pid": pid}}


@registry.control("cardholder-site")
async def set_site(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = site(ctx.state)
    if not body.get("append"):
        page["cardholders"] = []
        page["next_id"] = 1
    add_cardholders(page, body.get("cardholders", []))
    if isinstance(body.get("progress"), list) and body["progress"]:
        page["progress"] = body["progress"]
    if isinstance(body.get("last_card"), dict):
        page["last_card"] = body["last_card"]
    return {"ok": True, "cardholders": len(page["cardholders"])}


@registry.control("cardholder-fail")
async def set_fail(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    site(ctx.state)["fail"][_text(body.get("method"))] = {"code": _int(body.get("code")),
                                                          "times": _int(body.get("times"), 1)}
    return {"ok": True}


@registry.control("cardholder-state")
async def get_state(ctx):
    page = site(ctx.state)
    return {"cardholders": [listed(r) for r in page["cardholders"]], "processes": page["processes"]}


@registry.handler("cardholder")
async def cardholder(ctx):
    page = site(ctx.state)
    method = method_of(ctx)
    failed = failure(page, method)
    if failed:
        return failed
    params = ctx.params
    if method == "BatEditCardHolder":
        return batch_edit(page, params)
    if method == "EnumCardHolder":
        return enum(page, params)
    if method == "CountByCategoryCardHolder":
        return counts(page, params)
    if method == "DelCardHolder":
        items = _json(params.get("arrayJson"))
        if not isinstance(items, list) or not items:
            return {"success": False, "error": {"code": 400}}
        ids = {_int(i.get("id"), -1) for i in items if isinstance(i, dict)}
        page["cardholders"] = [r for r in page["cardholders"] if r["id"] not in ids]
        return {"success": True}
    if method == "BlockCardHolder":
        ids = _json(params.get("arrayJson"))
        if not isinstance(ids, list) or not ids:
            return {"success": False, "error": {"code": 400}}
        for cardholder_id in ids:
            record = find(page, cardholder_id)
            if record is not None:
                record["blocked"] = not record.get("blocked")
        return {"success": True}
    if method in ("SaveCardHolder", "AddCardHolder"):
        return save(page, params, method == "AddCardHolder", door_rule_sink(ctx.state))
    if method == "UploadCardHolder":
        return upload(ctx)
    if method == "ImportCardHolder" and not import_rows(page, params):
        return {"success": False, "error": {"code": 400}}
    if method in ("SyncAllCtrlerCardHolder", "ImportCardHolder", "BatEditCardHolder"):
        return start_process(page, method, dict(params))
    if method == "GetActProgress":
        process = page["processes"].get(str(_int(params.get("pid"), -1)))
        if process is None:
            return {"success": False, "error": {"code": 400}}
        sequence = page["progress"]
        value = sequence[min(process["polls"], len(sequence) - 1)]
        process["polls"] += 1
        return {"success": True, "data": {"progress": value} if value is not None else {}}
    if method == "ActProgressDone":
        process = page["processes"].get(str(_int(params.get("pid"), -1)))
        if process is None:
            return {"success": False, "error": {"code": 400}}
        process["done"] = True
        return {"success": True}
    if method == "RetrieveLastCard":
        return {"success": True, "data": dict(page["last_card"])}
    return {"success": False, "error": {"code": 103}}


def _reset(state):
    state.extensions.pop(KEY, None)


registry.RESET_HOOKS.append(_reset)


def _photo_png(name, width=120, height=90):
    """A drawn head and shoulders on a ground whose colours follow from the photo's name."""
    import struct
    import zlib
    seed = sum((i + 1) * ord(c) for i, c in enumerate(name))
    ground = (150 + seed % 80, 170 + seed // 7 % 60, 185 + seed // 13 % 50)
    skin = (224 - seed // 3 % 60, 186 - seed // 5 % 70, 150 - seed // 11 % 60)
    shirt = (40 + seed // 17 % 160, 60 + seed // 19 % 120, 90 + seed // 23 % 130)
    hair = (30 + seed // 29 % 90, 20 + seed // 31 % 60, 10 + seed // 37 % 40)
    cx, cy, r = width / 2.0, height * 0.4, height * 0.2
    rows = []
    for y in range(height):
        row = bytearray(b"\x00")
        for x in range(width):
            colour = ground
            if ((x - cx) / (width * 0.36)) ** 2 + ((y - height * 1.05) / (height * 0.4)) ** 2 <= 1:
                colour = shirt
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                colour = hair if y < cy - r * 0.45 else skin
            row += bytes(colour)
        rows.append(bytes(row))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


@registry.handler("cardholder_photo")
async def cardholder_photo(ctx):
    """PersonalSettings.Photo Load: cardholders' photos ("cardholder-<id>.png") drawn, any other
    photo as the "user_photo" handler answers it."""
    from aiohttp import web
    name = _text(ctx.params.get("filename") or ctx.query.get("filename"))
    if not name.startswith("cardholder-"):
        return await registry.HANDLERS["user_photo"](ctx)
    return web.Response(body=_photo_png(name), content_type="image/png")


# The record members each batch attribute key copies.
BATCH_ATTRS = {"description": ("description",), "department": ("department",), "title": ("title",),
               "pinNumber": ("pin",), "validFrom": ("enable_valid_from", "valid_from"),
               "validTo": ("enable_valid_until", "valid_until"),
               "longAccessDuration": ("enable_long_access_time",),
               "accessRule": ("acsrule_ids", "acsrule_name_list")}


def batch_edit(page, params):
    source = find(page, params.get("srcCardHolderId"))
    keys = [k for k in _text(params.get("attrConditionMask")).split(",")]
    parts = [p for p in _text(params.get("applyCardHolderIdList")).split(",")]
    if source is None or not keys or any(k not in BATCH_ATTRS for k in keys) or not all(
            p.lstrip("-").isdigit() for p in parts):
        return {"success": False, "error": {"code": 400}}
    ids = {int(p) for p in parts}
    targets = [r for r in page["cardholders"] if r["id"] != source["id"] and (-1 in ids or r["id"] in ids)]
    for record in targets:
        for key in keys:
            for member in BATCH_ATTRS[key]:
                record[member] = source.get(member)
    return start_process(page, "BatEditCardHolder", dict(params, applied=[r["id"] for r in targets]))
