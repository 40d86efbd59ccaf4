#!/usr/bin/python3
"""What the demo site saves is what it reads back, for the site's own families: central
management failover, door log settings, e-maps, layouts, camera groups, access rules, privilege
profiles, POS events and notification schedules. Each is saved with every member its window
changes, in the form the client sends it, then read back with the call the window reads it with
and compared member by member in the kind the site served it in.

Run by CTest beside test_demo_saves.py, whose helpers it shares."""
import base64
import os
import struct
import sys
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import test_demo_saves as saves  # noqa: E402
from test_demo import call, control, data, post  # noqa: E402
from test_demo_saves import _json_text, rows_of, saved, site_camera  # noqa: E402

FAILOVER_API = "ULVO.Tarnwatch.CMS.Failover"
DOOR_API = "ULVO.Tarnwatch.AxisAcsCtrler"
EMAP_API = "ULVO.Tarnwatch.Emap"
LAYOUT_API = "ULVO.Tarnwatch.Layout"
GROUP_API = "ULVO.Tarnwatch.Camera.Group"
USER_API = "ULVO.Tarnwatch.UserPrivilege"
POS_API = "ULVO.Tarnwatch.Transactions.Device"
SCHEDULE_API = "ULVO.Tarnwatch.Notification.Schedule"


def failover_save(base):
    """The CMS failover settings page: its ten members, the disconnection time in seconds."""
    before = data(base, FAILOVER_API, "LoadSetting")
    sent = {"blEnableAutoFailover": not before["blEnableAutoFailover"], "disconTm": before["disconTm"] + 300,
            "checkStorageErr": not before["checkStorageErr"], "storageErrCond": 1 - before["storageErrCond"],
            "checkTQPkgSts": not before["checkTQPkgSts"], "checkTQUninstall": not before["checkTQUninstall"],
            "checkTQDisable": not before["checkTQDisable"], "blEnableAutoRestore": not before["blEnableAutoRestore"],
            "camCap": 1 - before["camCap"], "synRecording": not before["synRecording"]}
    saved(base, FAILOVER_API, "SaveSetting", **sent)
    return rows_of("failover", sent, data(base, FAILOVER_API, "LoadSetting"), before)


def _flipped(flags):
    return "".join("1" if c == "0" else "0" for c in flags)


def door_log_settings_save(base):
    """The door app's Advanced tab: the log and alarm flags of one controller."""
    before = next(c for c in data(base, DOOR_API, "EnumLogConfig")["data"] if c["id"] == 2)
    sent = {"id": 2, "log_evt": _flipped(before["log_evt"]), "log_alarm": _flipped(before["log_alarm"])}
    saved(base, DOOR_API, "SaveLogConfig", data=sent)
    after = next(c for c in data(base, DOOR_API, "EnumLogConfig")["data"] if c["id"] == 2)
    other = next(c for c in data(base, DOOR_API, "EnumLogConfig")["data"] if c["id"] == 1)
    return (rows_of("door log", {k: sent[k] for k in ("log_evt", "log_alarm")}, after, before)
            + [("door log of another controller kept", before["log_evt"], other["log_evt"], None)])


def _png(width, height, rgb):
    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xffffffff)
    raw = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def emap_load(base, emap_id):
    return data(base, EMAP_API, "Load", emapIds=emap_id, includeImage=False, includeItems=True)["emap"][0]


def emap_save(base):
    """The e-map editor's "Save" of a map: its name, options, a new picture and every item
    moved, turned and its name placed elsewhere; each item goes back as the editor holds it."""
    before = emap_load(base, 2)
    items = []
    for n, item in enumerate(before["item"]):
        sent = dict(item, iconCenterX=item["iconCenterX"] + 7, iconCenterY=item["iconCenterY"] + 3,
                    txtPos=(item.get("txtPos", 0) + 1) % 4, ItemIdOnRec=item.get("camIdOnRec", -1),
                    blIOPort=False)
        if item["type"] == 0:
            sent["direction"] = (item.get("direction", 0) + 1) % 8
        items.append(sent)
    picture = _png(600, 400, (30, 90, 150))
    sent = {"emapIds": before["id"], "name": before["name"] + " east", "items": {"list": items},
            "hideItemName": not before["hideItemName"], "smallItemSize": not before["smallItemSize"],
            "byteSize": len(picture), "imgData": base64.b64encode(picture).decode("ascii"), "imgName": "east.png",
            "imgWidth": 600, "imgHeight": 400}
    reply = post(base, EMAP_API, "Save", 1, **sent)
    assert reply.get("success"), reply
    after = emap_load(base, 2)
    rows = rows_of("e-map", {"name": sent["name"], "hideItemName": sent["hideItemName"],
                             "smallItemSize": sent["smallItemSize"], "imgWidth": 600, "imgHeight": 400,
                             "filename": "east.png", "filesize": len(picture)}, after, before)
    for sent_item, got, old in zip(items, after["item"], before["item"]):
        changed = {k: sent_item[k] for k in ("iconCenterX", "iconCenterY", "txtPos", "direction") if k in sent_item}
        rows += rows_of("e-map item %s" % old["name"], changed, got, old)
    with urllib_open(base, "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Emap.Image%22&method=%22Load%22&version=1"
                           "&emapId=2") as reply:
        rows.append(("e-map picture", picture, reply.read(), b""))
    return rows


def urllib_open(base, path):
    import urllib.request
    return urllib.request.urlopen(base + path, timeout=20)


def layouts(base, app_type=0):
    return data(base, LAYOUT_API, "List", 2, appType=app_type, archId=0)["layout"]


def _editor_channel(channel, location):
    """A cell as the layout editor sends it: the camera by its server and its id there."""
    return {"itemId": channel["id"], "itemType": 0, "camName": channel["name"], "camId": channel["id"],
            "hbId": channel["hbId"], "location": location, "mountId": 0, "archId": 0, "hbName": "",
            "regionId": 0, "regionType": 0, "regionName": "", "resolution": channel.get("resolution", "")}


def layout_save(base):
    """The layout editor's "LayoutSave" of the live view's four-cell layout: its name, flags, map,
    interval and cells (the order turned round, the last cell another camera of the site)."""
    before = next(l for l in layouts(base) if l["type"] == 4 and l["camGrpId"] < 0)
    shown = {(c["hbId"], c["id"]) for c in before["Channels"]}
    other = next(c for l in layouts(base) if l["type"] == 16 for c in l["Channels"]
                 if c["itemType"] == 0 and (c["hbId"], c["id"]) not in shown)
    cells = list(reversed(before["Channels"]))[:-1] + [other]
    sent = {"id": before["id"], "appType": 0, "archId": 0, "camGrpId": -1, "isDefault": not before["isDefault"],
            "isFixAspectRatio": not before.get("isFixAspectRatio", False), "emapId": 3 if before["emapid"] != 3 else 2,
            "interval": before["interval"] + 5, "name": before["name"] + " east", "type": before["type"],
            "camList": [_editor_channel(c, n) for n, c in enumerate(cells)], "customPosList": ""}
    reply = post(base, LAYOUT_API, "LayoutSave", 2, **sent)
    assert reply.get("success"), reply
    after = next(l for l in layouts(base) if l["id"] == before["id"])
    rows = rows_of("layout", {"name": sent["name"], "isDefault": sent["isDefault"],
                              "isFixAspectRatio": sent["isFixAspectRatio"], "emapid": sent["emapId"],
                              "interval": sent["interval"]}, after, before)
    got = {c["location"]: (c["hbId"], c["id"], c["name"]) for c in after["Channels"]}
    was = {c["location"]: (c["hbId"], c["id"], c["name"]) for c in before["Channels"]}
    for n, cell in enumerate(cells):
        rows.append(("layout cell %d" % n, (cell["hbId"], cell["id"], cell["name"]), got.get(n), was.get(n)))
    # A saved cell is listed whole, with every member the site lists a cell with, in its kind.
    site_cell = other
    saved_cell = next(c for c in after["Channels"] if c["location"] == len(cells) - 1)
    rows.append(("layout cell listed whole", sorted(site_cell), sorted(k for k in saved_cell if k in site_cell),
                 None))
    rows.append(("layout cell kinds", {k: type(v).__name__ for k, v in site_cell.items() if k in saved_cell},
                 {k: type(saved_cell[k]).__name__ for k in site_cell if k in saved_cell}, None))
    # The live view plays a cell from its details: the camera new to the layout has them too.
    details = data(base, LAYOUT_API, "LayoutLoad", 2, appType=0, archId=0, idList=str(before["id"]))["layout"]
    detail = next((d for d in details if d["id"] == before["id"]), {"cameraList": []})
    played = {(c["hbId"], c["id"]): c for c in detail["cameraList"]}
    rows.append(("layout details of the new cell's camera", other["videoType"],
                 played.get((other["hbId"], other["id"]), {}).get("videoType", "<missing>"), None))
    return rows


def camera_groups(base):
    return data(base, GROUP_API, "Enum")["data"]


def _member(cam):
    """A group member as the group editor sends it."""
    return {"id": cam["id"], "hbId": cam["ownerHbId"], "camIdOnRecServer": cam["camIdOnRecServer"], "hbName": "",
            "name": cam["name"]}


def camera_group_save(base):
    """The camera group editor's "Save": a group renamed with another description and other
    members, and a new group; both read back by the editor and by every group list."""
    before = next(g for g in camera_groups(base) if g["id"] == 2)
    listed = [c for c in data(base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"] if not c.get("deleted")]
    held = {m["id"] for m in before["camList"]}
    chosen = [c for c in listed if c["id"] not in held][:3]
    sent = {"id": 2, "name": before["name"] + " east", "desc": "Rooms on the east side",
            "camList": [_member(c) for c in chosen]}
    saved(base, GROUP_API, "Save", groupList=[sent])
    added = post(base, GROUP_API, "Save", 1, groupList=[{"id": -1, "name": "Night round", "desc": "After hours",
                                                          "camList": [_member(chosen[0])]}])
    new_id = added["data"]["groupList"][0]["id"]
    after = {g["id"]: g for g in camera_groups(base)}
    preload = {g["id"]: g for g in data(base, "ULVO.Tarnwatch.Preload", "GblStorePreload")["camGroup"]["data"]}
    rows = rows_of("camera group", {"name": sent["name"], "desc": sent["desc"]}, after[2], before)
    rows.append(("camera group members", [c["id"] for c in chosen], [m["id"] for m in after[2]["camList"]],
                 [m["id"] for m in before["camList"]]))
    # Each member as the site lists a group's members, in the site's kinds.
    for cam, member in zip(chosen, after[2]["camList"]):
        expected = {"id": cam["id"], "hbId": cam["ownerHbId"], "camIdOnRecServer": cam["camIdOnRecServer"],
                    "name": cam["name"], "ip": cam["host"]}
        rows.append(("camera group member %d" % cam["id"], expected, {k: member.get(k) for k in expected}, None))
    rows.append(("group list name", sent["name"], preload.get(2, {}).get("name"), before["name"]))
    rows.append(("new group in the editor", "Night round", after.get(new_id, {}).get("name"), None))
    rows.append(("new group in the group lists", "Night round", preload.get(new_id, {}).get("name"), None))
    rows.append(("new group's member address", chosen[0]["host"],
                 preload.get(new_id, {"camList": [{}]})["camList"][0].get("ip"), None))
    saved(base, GROUP_API, "Delete", id=str(new_id))
    rows.append(("deleted group gone", False, new_id in {g["id"] for g in camera_groups(base)}, None))
    return rows


def access_rules(base):
    return data(base, DOOR_API, "EnumAccessRule")["data"]


def access_rule_save(base):
    """The access rule editor's "SaveAccessRule" of a rule: every page's members as the editor
    sends them (its whole record), and the wizard's "AddAccessRule" of a new one."""
    before = next(r for r in access_rules(base) if r["id"] == 1)
    doors = sorted({d["id"] for d in data(base, DOOR_API, "ListDoor")})
    week = "".join(str((d + h // 8) % 2) for d in range(7) for h in range(48))
    once = {"enable_start_time": True, "evt_array": [{"start_time": 1767225600, "until_day": 1767225600,
                                                      "end_time": 1767261600}]}
    rule = dict(before, name=before["name"] + " east", description="East doors on weekdays",
                door_ids=",".join(str(d) for d in doors[-2:]),
                recurr_sch={"enable_start_time": True, "start_time": 1767225600, "enable_end_time": True,
                            "until_day": 1798761600, "recurr_str": week},
                incl_sch=once, excl_sch=dict(once, evt_array=[dict(once["evt_array"][0], start_time=1767312000,
                                                                   until_day=1767312000, end_time=1767348000)]))
    saved(base, DOOR_API, "SaveAccessRule", data=rule)
    after = next(r for r in access_rules(base) if r["id"] == 1)
    rows = rows_of("access rule", {k: rule[k] for k in ("name", "description", "door_ids", "recurr_sch", "incl_sch",
                                                         "excl_sch")}, after, before)
    new = dict(rule, name="Cleaners", description="Evenings")
    new.pop("id")
    added = post(base, DOOR_API, "AddAccessRule", 1, data=new)
    assert added.get("success"), added
    listed = next((r for r in access_rules(base) if r["name"] == "Cleaners"), {})
    rows += rows_of("new access rule", {k: new[k] for k in ("description", "door_ids", "recurr_sch")}, listed, {})
    # A name another rule has is refused as a name in use, added or saved; the rule keeps its own.
    taken = post(base, DOOR_API, "AddAccessRule", 1, data=dict(new, name="Office hours"))
    rows.append(("second Office hours refused", 419, taken.get("error", {}).get("code"), None))
    renamed = post(base, DOOR_API, "SaveAccessRule", 1, data=dict(rule, name="Office hours"))
    rows.append(("rename to Office hours refused", 419, renamed.get("error", {}).get("code"), None))
    rows.append(("one Office hours", 1, sum(r["name"] == "Office hours" for r in access_rules(base)), None))
    return rows


def profiles(base):
    return data(base, USER_API, "Enum", start=0, limit=-1, enumMode=0, status="1,2,3,4", privilege=4)["ProfList"]


SECTIONS = ("authServerList", "authCamList", "authIOList", "authDoorList", "authEmapList", "authLayoutList",
            "authPrivOper")


def _toggled(objects):
    """A section with every right of its objects turned over, as the privilege editor's boxes do."""
    out = []
    for obj in objects:
        obj = dict(obj)
        for key, value in obj.items():
            if isinstance(value, bool):
                obj[key] = not value
        out.append(obj)
    return out


def profile_save(base):
    """The privilege profile editor's "EditPrivilege" of a profile of the site: its name,
    description, privilege and each section with every right changed (sections as JSON texts)."""
    before = next(p for p in profiles(base) if p["name"] == "Night shift")
    sections = {k: _toggled(before.get(k, [])) for k in SECTIONS}
    sent = {"name": "Night patrol", "desc": "Rounds after hours", "privilege": 1 if before["privilege"] != 1 else 2,
            "privProfileId": before["id"], "editPrivContent": True,
            **{k: _json_text({"data": v}) for k, v in sections.items()}}
    saved(base, USER_API, "EditPrivilege", **sent)
    after = next(p for p in profiles(base) if p["id"] == before["id"])
    return rows_of("profile", dict({k: sent[k] for k in ("name", "desc", "privilege")},
                                   **{k: v for k, v in sections.items() if v}), after, before)


def _compound(*entries):
    return {"stop_when_error": False, "mode": "sequential", "compound": list(entries)}


def pos_events_save(base):
    """The POS device edit window's events page, sent as the window sends it (a compound call
    with "SetEventConf"): two new events, then each changed."""
    till = next(d for d in data(base, POS_API, "Enum", 1)["data"] if d["name"].startswith("Till"))
    before = data(base, POS_API, "GetEventConf", id=till["id"])["data"]
    new = [{"define_id": 1, "pos_id": till["id"], "id": 0, "content": "VOID", "is_regular": False},
           {"define_id": 2, "pos_id": till["id"], "id": 0, "content": "REFUND.*", "is_regular": True}]
    reply = post(base, "ULVO.Entry.Request", "request", 1, **_compound(
        {"api": POS_API, "method": "SetEventConf", "version": 1, "arrayJson": _json_text(before + new)}))
    assert reply.get("success") and not reply["data"].get("has_fail"), reply
    first = data(base, POS_API, "GetEventConf", id=till["id"])["data"]
    rows = [("POS events", len(before) + 2, len(first), len(before))]
    rows.append(("POS events have ids of their own", True,
                 len({e["id"] for e in first}) == len(first) and all(e["id"] > 0 for e in first), None))
    changed = [dict(e, content=e["content"] + "2", is_regular=not e["is_regular"], define_id=e["define_id"] + 2)
               for e in first]
    post(base, "ULVO.Entry.Request", "request", 1, **_compound(
        {"api": POS_API, "method": "SetEventConf", "version": 1, "arrayJson": _json_text(changed)}))
    after = {e["id"]: e for e in data(base, POS_API, "GetEventConf", id=till["id"])["data"]}
    for sent, old in zip(changed, first):
        rows += rows_of("POS event %d" % sent["id"], {k: sent[k] for k in ("content", "is_regular", "define_id")},
                        after.get(sent["id"], {}), old)
    return rows


def notification_schedule_save(base):
    """The schedule batch edit's "SetBatchSchedule": event types, the sources of each kind and
    the weekly schedule. The client reads no schedule back; the site keeps what it accepted."""
    week = [[{"schedule": str((d + h) % 2)} for h in range(48)] for d in range(7)]
    sent = {"eventTypes": "0,1,15,38", "filter": 7, "cameraIds": "1,2", "cameraGroupIds": "1",
            "ioModuleIds": "5000", "ctrlerIds": "1", "transDevIds": "700", "schedule": week}
    saved(base, SCHEDULE_API, "SetBatchSchedule", **sent)
    kept = control(base, "notification-schedule")["batches"][-1]
    return rows_of("notification schedule", sent, kept, {})


FAMILIES = [
    ("CMS failover", failover_save), ("door log settings", door_log_settings_save), ("e-map", emap_save),
    ("layouts", layout_save), ("camera groups", camera_group_save), ("access rules", access_rule_save),
    ("privilege profiles", profile_save), ("POS events", pos_events_save),
    ("notification schedules", notification_schedule_save),
]


class TestDemoSiteSaves(saves.ServedDemo):
    assertReadBack = saves.TestDemoSaves.assertReadBack

    def test_every_site_family_reads_back_as_saved(self):
        for family, save in FAMILIES:
            with self.subTest(family=family):
                self.assertReadBack(save(self.base))


if __name__ == "__main__":
    unittest.main(verbosity=2)
