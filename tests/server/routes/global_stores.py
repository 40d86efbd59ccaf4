"""The server state the client's global stores load at login, from a seeded generator
(the same seed gives the same state): 7 recording servers (one failed over, one with
status 14, one in slave mode, one of the embedded model) and the server information.

  POST /__test__/global-stores {"seed": n, "override": {name: reply data, ...}}
      regenerates the state (seed default 10), replaces single replies' data and installs
      the entries of the stores' calls (ENTRIES) until the next reset
  GET-style control "global-stores-state" (POST, empty body) answers the whole state

  fixture "handler": "stores_reply", "reply_of": name   {"success": true, "data": state[name]}
  fixture "handler": "stores_session_script"   the web desktop's session script around
      state["session"] (or the raw text state["session_script"] when set)
"""
import json
import random

from aiohttp import web

from tarnserver import registry
from tarnserver.state import normalize_entry

# The calls of the stores, installed as run-time entries by the "global-stores" control so
# that the shared dispatch table stays as other tests expect it.
ENTRIES = [
    {"api": "ULVO.Tarnwatch.Info", "method": "GetInfo", "handler": "stores_reply", "reply_of": "info"},
    {"api": "ULVO.Tarnwatch.CMS.SlavehbList", "method": "Load", "handler": "stores_reply", "reply_of": "slavehb"},
    {"api": "ULVO.Tarnwatch.UserPrivilege", "method": "LoadOptions", "handler": "stores_reply", "reply_of": "user"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "GetStmKey", "handler": "stores_reply", "reply_of": "stmkeys"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "List", "handler": "stores_reply", "reply_of": "cameras"},
    {"api": "ULVO.Tarnwatch.IOModule", "method": "Enum", "handler": "stores_reply", "reply_of": "iomodules"},
    {"api": "ULVO.Tarnwatch.Transactions.Device", "method": "Enum", "handler": "stores_reply", "reply_of": "posdevices"},
    {"api": "ULVO.Tarnwatch.Preload", "method": "GblStorePreload", "handler": "stores_reply", "reply_of": "grpmnt"},
    {"api": "ULVO.Tarnwatch.Layout", "method": "List", "handler": "stores_reply", "reply_of": "layouts"},
    {"api": "ULVO.Tarnwatch.Layout", "method": "LayoutLoad", "handler": "stores_reply", "reply_of": "layout_details"},
    {"api": "ULVO.Tarnwatch.Preload", "method": "CamExtraSettingsLoad", "handler": "stores_reply", "reply_of": "cam_extra"},
    {"api": "ULVO.Tarnwatch.HomeMode", "method": "GetInfo", "handler": "stores_reply", "reply_of": "homemode"},
    {"api": "ULVO.Tarnwatch.HomeMode", "method": "Switch", "handler": "stores_reply", "reply_of": "homemode_switch"},
    {"api": "ULVO.Tarnwatch.AddOns", "method": "GetAppsStatus", "handler": "stores_reply", "reply_of": "appsstatus"},
    {"api": "ULVO.Tarnwatch.Archiving.Pull", "method": "ListTask", "handler": "stores_reply", "reply_of": "archtasks"},
    {"api": "ULVO.Tarnwatch.Preload", "method": "GetSession", "handler": "stores_session_script"}
]

DEFAULT_SEED = 10
EMBEDDED_MODEL = "TW-E100"


def _servers(rng):
    servers = []
    for i in range(7):
        sid = i + 1
        servers.append({
            "id": sid, "name": "Recorder %02d" % sid, "cookie": "c%d" % sid,
            "ip": "127.0.0.%d" % (10 + sid), "port": 5000 + sid,
            "status": 0, "enable": True, "useHttps": sid % 2 == 0,
            "transactionsEnabled": sid % 3 == 0,
            "curr_dev_num": rng.randint(10, 400), "max_cam_num": 512,
            "hb_model": "TW-%d" % rng.choice((400, 800, 1600)),
            "accessToken": "token-%d" % sid, "volSpace": round(rng.uniform(1.5, 900.5), 2),
            "slave_mode": 0, "failoverServer": "", "failoverStatus": 0,
            "failover_pair_id": -1, "failoverReason": 0,
        })
    # The cases the stores tell apart.
    servers[1]["status"] = 14
    servers[2]["failoverStatus"] = 4
    servers[2]["failover_pair_id"] = 6
    servers[2]["failoverServer"] = "Recorder 06"
    servers[5]["slave_mode"] = 1
    servers[4]["hb_model"] = EMBEDDED_MODEL
    servers[6]["enable"] = False
    servers[6]["status"] = 3
    return servers


def _io_list(rng, count):
    return [{"idx": i, "name": "Port %d" % (i + 1), "io_type": i % 2, "keep_setting": False,
             "current_state": rng.randint(0, 1), "normal_state": 0, "trigger_state": rng.random() < 0.2}
            for i in range(count)]


def _cameras(rng, count):
    """Cameras of the logged-in server (owner 0) and of the 7 recording servers; ids ascend
    per owner. Some are deleted, some unrecognised; some have I/O ports or fisheye data."""
    cameras, delcam = [], []
    next_id = 1
    per_owner = {}
    for n in range(count):
        owner = n % 8
        on_server = per_owner.get(owner, 0) + 1
        per_owner[owner] = on_server
        cam = {
            "id": next_id, "ownerHbId": owner, "camIdOnRecServer": on_server,
            "name": "Cam %d-%04d" % (owner, on_server), "host": "127.0.%d.%d" % (owner, on_server % 250 + 1),
            "port": 80, "vendor": rng.choice(["Axan", "Vivex", "Hanwo"]), "model": "M%d" % rng.randint(100, 999),
            "firmware": "1.%d" % rng.randint(0, 9), "folder": "cam%d" % next_id, "camStatus": rng.choice([1, 1, 1, 3]),
            "deleted": False, "isStatusUnrecognized": False, "privilege": 3, "deviceType": 1,
            "channel_id": "1", "camMountType": 0, "stmFisheyeType": 0,
        }
        next_id += 1
        if n % 97 == 0:
            cam["io_list"] = _io_list(rng, 2)
            cam["io_port_pairing"] = [{"blEnablePairing": True, "cam_id": cam["id"]}, {"blEnablePairing": False}]
        if n % 53 == 0:
            cam["fisheyeParam"] = {"radius": rng.randint(300, 900), "center": [960, 540]}
            cam["feRegionList"] = [{"id": 1, "type": "quad"}]
            cam["stmFisheyeType"] = 1
        if n % 101 == 7:
            cam["isStatusUnrecognized"] = True
        if n % 89 == 5:
            cam["deleted"] = True
        cameras.append(cam)
    for n in range(12):
        owner = n % 8
        delcam.append({"id": next_id, "ownerHbId": owner, "camIdOnRecServer": 9000 + n,
                       "name": "Old %d" % n, "deleted": True, "isStatusUnrecognized": False})
        next_id += 1
    return {"total": len(cameras), "cameras": cameras, "delcam": delcam}


def _io_modules(rng, count):
    modules = []
    for n in range(count):
        owner = n % 8
        modules.append({"id": 5000 + n, "owner_hb_id": owner, "id_on_rec_server": 100 + n,
                        "name": "IO %d" % n, "hostname": "127.0.9.%d" % (n + 1), "port": 502,
                        "vendor": "Modix", "model": "IO-%d" % rng.randint(1, 9), "cap_file_path": "io/%d" % n,
                        "io_list": _io_list(rng, 4)})
    return {"modules": modules}


def _pos_devices(rng, count):
    devices = []
    for n in range(count):
        owner = n % 8
        devices.append({"id": 700 + n, "hb_id": owner, "id_on_rec_server": 40 + n, "name": "Till %d" % n,
                        "pairedcam_enable": True, "pairedcam_id": rng.randint(1, 3000), "pairedcam_stream": 1,
                        "encoding": "UTF-8", "status": rng.choice([0, 3]), "enable": True,
                        "connector": 1, "host": "127.0.8.%d" % (n + 1), "port": 9100,
                        "osd_fontsize": rng.choice([12, 14, 18]), "osd_keep_seconds": 15,
                        "pos_parsing_rule": {"begin": "START", "end": "END"}})
    rng.shuffle(devices)
    return {"data": devices}


def _groups_and_mounts(rng, cameras):
    live = [c for c in cameras if not c["deleted"] and not c["isStatusUnrecognized"]]
    groups = []
    for g in range(100):
        members = rng.sample(live, rng.randint(1, 60))
        groups.append({"id": g + 1, "hbId": 0, "name": "Group %03d" % (g + 1),
                       "camList": [{"id": m["id"], "hbId": m["ownerHbId"], "camIdOnRecServer": m["camIdOnRecServer"],
                                    "name": m["name"], "ip": m["host"], "privilege": 3} for m in members]})
    mounts = []
    for k in range(12):
        mounts.append({"id": k + 1, "hbId": k % 8, "name": "Mount %s" % chr(ord("L") - k), "status": 0,
                       "enable": k != 11,
                       "camlist": [{"id": 80000 + k * 10 + i, "camIdOnRecServer": i + 1, "name": "MCam %d" % i,
                                    "folder": "m%d/%d" % (k, i)} for i in range(5)]})
    mounts[3]["status"] = 1
    return {"camGroup": {"total": len(groups), "data": groups}, "eventmount": mounts}


def _layouts(rng, cameras, groups):
    """40 layouts: type 0 grids of camera channels (some fisheye regions the client dewarps),
    a few group layouts, an e-map and a door channel; their details and extra settings."""
    live = [c for c in cameras if not c["deleted"] and not c["isStatusUnrecognized"]]
    layouts, details = [], []
    for n in range(40):
        lid = n + 1
        channels = []
        for loc, cam in enumerate(rng.sample(live, rng.randint(1, 16))):
            channels.append({"itemType": 0, "id": cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"],
                             "idOnHost": cam["id"], "hbId": cam["ownerHbId"], "regionId": 0, "archId": 0,
                             "mountId": -1, "location": loc * 2, "stmFisheyeType": 0})
        if n % 10 == 3:
            channels.append({"itemType": 0, "id": 1, "idOnHost": 1, "hbId": 0, "regionId": 2, "archId": 0,
                             "mountId": -1, "location": 40, "stmFisheyeType": 0})
        if n % 10 == 4:
            channels.append({"itemType": 1, "id": 5, "location": 41})
        if n % 10 == 5:
            channels.append({"itemType": 2, "id": 9, "itemId": 12, "location": 42})
        layout = {"id": lid, "type": 0 if n % 5 else 1, "name": "Layout %02d" % lid, "Channels": channels,
                  "camGrpId": groups[n]["id"] if n % 8 == 7 else 0}
        layouts.append(layout)
        details.append({"id": lid, "cameraList": [dict(ch, name="Detail %d" % ch["idOnHost"], detail=True)
                                                  for ch in channels if ch["itemType"] == 0]})
    extra = {"feRegion": {"0": [{"id": 1, "feRegionList": [{"id": 0, "regions": [1, 2, 3]}]}]},
             "preset": {"0": [{"id": 1, "presetList": [{"id": 1, "name": "Door"}, {"id": 2, "name": "Gate"}]}]},
             "patrol": {"0": [{"id": 1, "patrolList": [{"id": 1, "name": "Round"}]}]}}
    return {"layout": layouts}, {"layout": details}, extra


def generate(seed):
    rng = random.Random(seed)
    cams = _cameras(rng, 3000)
    grpmnt = _groups_and_mounts(rng, cams["cameras"])
    layouts, details, extra = _layouts(rng, cams["cameras"], grpmnt["camGroup"]["data"])
    state = {
        "layouts": layouts,
        "layout_details": details,
        "cam_extra": extra,
        "cameras": cams,
        "iomodules": _io_modules(rng, 40),
        "posdevices": _pos_devices(rng, 60),
        "grpmnt": grpmnt,
        "info": {
            "userPriv": 1, "inaAdvancedPriv": 0, "uid": 1024, "lang": 0,
            "version": {"major": 9, "minor": 1, "build": 5120}, "HBModelName": "TW-1600",
            "TarnClientMinVersion": "9.0.0", "CMSMinVersion": "9.0.0", "hostname": "central-host",
            "remindHopwireTunnel": False, "unique": "tw-%d" % seed,
        },
        "slavehb": {"total": 7, "slavehb": _servers(rng)},
        "user": {"username": "admin"},
        "homemode": {"on": False, "mode_schedule_on": False, "mobiles": [{"id": 1, "name": "Phone"}]},
        "homemode_switch": {},
        "appsstatus": {"appsStatus": {"Viewdeck": True, "NoSuchApp": True, "Transactions": 1, "Emap": 0}},
        "archtasks": {"task": [
            {"id": t + 1, "name": "Task %d" % (t + 1), "enabled": t != 7, "type": t % 3,
             "status": [0, 2, 3, 6, 7, 2, 1, 4][t], "storageAvailable": t not in (4, 5),
             "cameras": [{"id": c, "newName": "Arch %d-%d" % (t + 1, c)} for c in (7, 3, 11)]}
            for t in range(8)]},
        "stmkeys": {"stmKeys": [{"camId": cid, "stmKey": "sk-%016x" % rng.getrandbits(64)}
                                for cid in range(1, 41)]},
        "session": {"TQ_TIMEZONE": "Beijing", "TQ_HB_TIME": "2024/01/01 12:00:00", "IS_BTRFS": True,
                    "TQ_LANG": "enu"},
    }
    return state


def _state(state):
    ext = state.extensions
    if "global_stores" not in ext:
        ext["global_stores"] = generate(DEFAULT_SEED)
    return ext["global_stores"]


@registry.control("global-stores")
async def set_global_stores(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    data = generate(int(body.get("seed", DEFAULT_SEED)))
    data.update(body.get("override", {}))
    ctx.state.extensions["global_stores"] = data
    ctx.state.add_entries([normalize_entry(dict(e), "global stores") for e in ENTRIES])
    return {"ok": True}


@registry.control("global-stores-state")
async def global_stores_state(ctx):
    return _state(ctx.state)


@registry.handler("stores_reply")
async def stores_reply(ctx):
    return {"success": True, "data": _state(ctx.state)[ctx.entry["reply_of"]]}


@registry.handler("stores_session_script")
async def stores_session_script(ctx):
    state = _state(ctx.state)
    text = state.get("session_script")
    if text is None:
        text = ("var ULVO = ULVO || {}; ULVO.UXB = ULVO.UXB || {};\n"
                "ULVO.UXB.Session = " + json.dumps(state["session"]) + ";\n"
                "ULVO.UXB.Ready = true; // {not json}\n")
    return web.Response(text=text, content_type="application/javascript")
