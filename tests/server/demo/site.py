"""The demo site: the stores' seeded generator cut down to what a laptop opens quickly.

Three recording servers behind the logged-in one (all reached at this server's own
address), a few dozen cameras of mixed vendors, statuses and groups (one a door intercom),
layouts of 1, 4, 9 and 16 cells, one I/O module and one POS device, and three e-maps (floor
plans with cameras facing several ways, the I/O module's first port, the POS device and links
between the maps). The same seed gives the same site.
"""
import copy
import random
import sys
import time

from demo import camera_data, camera_ids, clips, receipts

CAMERA_COUNT = 36
SERVER_COUNT = 3
# The logged-in server owns cameras too (owner 0).
OWNERS = SERVER_COUNT + 1
ONLINE = 1
CMS_HOST = 1
PLACES = ["Lobby", "Main entrance", "Reception", "Parking north", "Parking south", "Loading dock",
          "Warehouse aisle", "Warehouse gate", "Server room", "Stairwell", "Corridor east", "Corridor west",
          "Cafeteria", "Back door", "Roof", "Garden", "Bike shed", "Office 1", "Office 2", "Meeting room",
          "Lift hall", "Storage", "Workshop", "Yard"]
GRID_TYPES = [(1, "Lobby"), (4, "Entrances"), (9, "Building overview"), (16, "All areas")]
# The camera of the building layout's last cell is a door intercom: its tile shows the door.
INTERCOM_CELL = 8
INTERCOM_DEVICE_TYPE = 128
# That door station is a model of its own (its capability says intercom, camera_data.py), with
# a door lock on its relay, a doorbell and an exit button on its input, as its editor shows.
INTERCOM_CAMERA = {"deviceType": INTERCOM_DEVICE_TYPE, "model": "DS-110", "DINum": 1, "DONum": 1,
                   "door_lock": 1, "doorbell": 1, "rex_button": 1, "acs_duration": 7,
                   "enable_calling_notify": True, "calling_notify_duration": 10, "calling_notify_ado_src_id": 3}
# A server's built-in audio patterns, by id from 1: what a pattern id names is the same on
# every server (a doorbell that rings pattern 3 rings the bell).
BUILT_IN_PATTERNS = ("Alarm Sound", "Alarm beeping", "Bell", "Digital alarm clock beeping", "Warning Signal Danger",
                     "Dog bark", "Emergency SFX", "Mans voice saying Hello", "Siren", "Mans voice saying Stop")


def audio_patterns():
    """The site's audio pattern list: the built-in patterns under their own ids, then one sound
    uploaded at the gate."""
    patterns = [{"id": n, "isDefault": True, "length": 3 + n % 4, "name": name, "fmt": ".mp3", "desc": ""}
                for n, name in enumerate(BUILT_IN_PATTERNS, 1)]
    patterns.append({"id": len(BUILT_IN_PATTERNS) + 1, "isDefault": False, "length": 8, "name": "gate-announcement",
                     "fmt": ".wav", "desc": "Uploaded at the gate"})
    return {"total": len(patterns), "audioPattern": patterns}
DEFAULT_LAYOUT_TYPE = 4
# Video type numbers of layout channels, and the codec names of camera descriptions.
VIDEO_TYPE = {"h264": 3, "hevc": 6}
CODEC_NAME = {"h264": "H.264", "hevc": "H.265"}
# The turning camera: pan, tilt, zoom and a home position (capability bits 1, 2, 4, 8), eight
# directions, and pan, tilt and zoom that move while a button is held (continuous bits 0, 1, 2),
# so every control of the PTZ pad moves it until released.
PTZ_CAMERA = {"ptzCap": 15 | 0x300, "ptzDirection": 8, "ptzContinuous": 7, "presetNum": 16, "ptzHomeType": 6,
              "blPresetSpeed": True, "blPtzShowIcon": True, "ptzSpeedConfig": 1, "autoPan": 1, "autoPanInitPos": -2,
              "autoPanPreSleepTime": 10}
# A live-view analytics setting: motion in the lower half of the picture, tracking frames shown.
ANALYTICS_CAMERA = {"analyticsType": 1, "analyticsSens": 1, "analyticsFrame": True, "analyticsLine": False,
                    "analyticsVirtualFence": False, "analyticsDwellTime": 5, "analyticsObjSize": 2,
                    "analyticsDirection": 0, "analyticsRegion": "0" * 600 + "1" * 600}
# A camera with two digital inputs (the I/O port window sets their normal state) and two outputs,
# and a speaker: the two-way audio window sets its output gain.
DIO_CAMERA = {"DINum": 2, "DONum": 2, "multiDI": True, "setDICap": True, "audioOut": True}
# The outputs of a camera as the I/O port window and the live view's digital-output panel find them.
CAMERA_OUTPUTS = [{"keep_setting": False, "normal_state": 0, "current_state": -1, "relay_port": True,
                   "trigger_state": False, "name": "Door relay"},
                  {"keep_setting": True, "normal_state": 1, "current_state": -1, "relay_port": False,
                   "trigger_state": False, "name": "Siren"}]
# What the PTZ window finds on that camera: its home and four presets, and two patrols over them.
PTZ_PRESETS = [{"name": "Home", "type": 1, "position": 0, "speed": 3},
               {"name": "Door", "type": 0, "position": 1, "speed": 2},
               {"name": "Gate", "type": 0, "position": 2, "speed": 4},
               {"name": "Yard", "type": 0, "position": 3, "speed": 3},
               {"name": "Parking", "type": 0, "position": 5, "speed": 5}]
# A fisheye camera looking down from the ceiling, with three dewarp regions of its own: the
# fisheye window lists them, and the preview flattens the round picture into their views.
FISHEYE_CAMERA = {"fisheyeParam": {"region_limit": "1"}, "camMountType": 0, "stmFisheyeType": 1}
FISHEYE_REGIONS = [
    {"id": 1, "name": "Entrance", "type": 0, "regions": [{"type": 0, "posX": 500, "posY": 300, "zoom": 30}]},
    {"id": 2, "name": "Hall panorama", "type": 1, "regions": [{"type": 1, "posX": 500, "posY": 250, "zoom": 25}]},
    {"id": 3, "name": "Four corners", "type": 4,
     "regions": [{"type": 5, "posX": 250, "posY": 250, "zoom": 25}, {"type": 5, "posX": 750, "posY": 250, "zoom": 25},
                 {"type": 5, "posX": 250, "posY": 750, "zoom": 30}, {"type": 5, "posX": 750, "posY": 750, "zoom": 35}]},
]
PTZ_PATROLS = [{"id": 1, "name": "Entrances", "speed": 3, "stayTime": 10,
                "presetList": [{"name": p["name"], "position": p["position"], "type": 0} for p in PTZ_PRESETS[1:3]]},
               {"id": 2, "name": "Round", "speed": 4, "stayTime": 15,
                "presetList": [{"name": p["name"], "position": p["position"], "type": 0} for p in PTZ_PRESETS[1:]]}]


def recording_host(server_id):
    """The loopback address a recording server answers on. Each has its own: the client sends
    the logged-in server's session, not the recording server's access token, to any address
    that is the logged-in server's host, so a recording server there could not be told apart."""
    return "127.0.0.%d" % (1 + server_id)


# The CMS group's standby failover server: it protects the first recording server and has
# nothing failed over, so nothing masks.
FAILOVER_SERVER_ID = SERVER_COUNT + 1
RECORDING_HOSTS = [recording_host(n + 1) for n in range(SERVER_COUNT)] + [recording_host(FAILOVER_SERVER_ID)]


# What each recording server reports of itself, as the logged-in server's System > Info does
# of its own (routes/system.py): the same packages, a serial number of its own.
SERVER_VERSIONS = {"tq_version": "9.2.0-6120", "rb_version": "2.0.6-0289", "hollex_version": "7.2.1-69057 Update 3"}


def server_serial(server_id):
    return "2270PDN4589%02d" % (21 + server_id)


def _servers(gs, rng, port, https):
    servers = gs._servers(rng)[:SERVER_COUNT]
    for s in servers:
        s["ip"] = recording_host(s["id"])
        s["port"] = port
        s["useHttps"] = https
        s.update(SERVER_VERSIONS, serial_num=server_serial(s["id"]))
        # A failed-over or disconnected server masks every app opened alone, puts a notice over
        # the desktop and shows its cameras offline: not what a first look should meet.
        s.update({"status": 0, "failoverStatus": 0, "failover_pair_id": -1, "failoverServer": ""})
        # Every server of the site runs the Transactions add-on (each answers it enabled), and
        # its record says so: the Transactions app's archive settings list each one.
        s["transactionsEnabled"] = True
        # The last one is locked by the central server: the CMS app shows it so.
        s["cms_locked"] = s is servers[-1]
    return servers


def _failover_server(servers):
    """The standby failover server of the group, shaped like the recording servers' records;
    the first recording server names it as its failover server."""
    fo = copy.deepcopy(servers[0])
    fo.update({"id": FAILOVER_SERVER_ID, "name": "Failover-1", "ip": recording_host(FAILOVER_SERVER_ID),
               "serial_num": server_serial(FAILOVER_SERVER_ID),
               "slave_mode": 1, "cms_locked": False, "curr_dev_num": 0, "curr_cam_num": 0, "failoverServer": "",
               "status": 0, "enable": True, "accessToken": "token-%d" % FAILOVER_SERVER_ID,
               "cookie": "c%d" % FAILOVER_SERVER_ID})
    servers[0]["failoverServer"] = str(FAILOVER_SERVER_ID)
    return fo


def _cameras(gs, rng):
    """The generator's cameras, moved onto this site's servers with fresh per-server ids and
    place names; deleted and unrecognised ones stay, so the lists show every kind."""
    made = gs._cameras(rng, CAMERA_COUNT)
    per_owner = {}
    for n, cam in enumerate(made["cameras"]):
        owner = n % OWNERS
        per_owner[owner] = per_owner.get(owner, 0) + 1
        cam["ownerHbId"] = owner
        cam["camIdOnRecServer"] = per_owner[owner]
        place = PLACES[n % len(PLACES)]
        cam["name"] = place if n < len(PLACES) else "%s %d" % (place, n // len(PLACES) + 1)
        cam["host"] = "127.0.%d.%d" % (owner, per_owner[owner])
        # A deleted camera is no longer connected: a server lists it as deleted, not Normal.
        if cam.get("deleted"):
            cam.update(camStatus=2, enabled=False)
    made["delcam"] = [d for d in made["delcam"] if d["ownerHbId"] < OWNERS]
    for n, d in enumerate(made["delcam"]):
        d["camIdOnRecServer"] = 9000 + n
        # A server keeps a deleted camera's record as it was: its address, port and model.
        like = made["cameras"][n % len(made["cameras"])] if made["cameras"] else {}
        d.setdefault("host", "127.0.%d.%d" % (d["ownerHbId"], 200 + n))
        d.setdefault("port", like.get("port", 80))
        for key in ("vendor", "model", "firmware", "type", "deviceType"):
            if key in like:
                d.setdefault(key, like[key])
    return made


def _live(cameras):
    return [c for c in cameras if not c["deleted"] and not c["isStatusUnrecognized"]]


def channel_id(cam):
    return cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"]


# The 9-cell layout's cell that shows the till over the camera watching it.
POS_CELL_LAYOUT_TYPE = 9
POS_ITEM_TYPE = 5


def _add_pos_cell(layouts, details, shown, device):
    """Turns one cell of the 9-cell layout into the till's POS cell: the camera's video with the
    till's receipt text over it. The till is paired with that camera."""
    grid = next((l for l in layouts if l["type"] == POS_CELL_LAYOUT_TYPE and l.get("camGrpId", -1) < 0), None)
    if grid is None:
        return
    for loc, ch in enumerate(grid["Channels"]):
        cam = next((c for c in shown if (c["ownerHbId"], channel_id(c)) == (ch["hbId"], ch["id"])), None)
        if cam is None or cam["ownerHbId"] != 0 or loc in (0, 1, INTERCOM_CELL) or "analyticsType" in cam:
            continue
        ch.update({"itemType": POS_ITEM_TYPE, "itemId": device["id"], "itemName": device["name"]})
        for detail in details:
            if detail["id"] == grid["id"]:
                detail["cameraList"][loc] = dict(ch, detail=True)
        device["pairedcam_id"] = cam["id"]
        return


def _int_or(value, default):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _channel(cam, clip, location):
    res = "%dx%d" % (clip.width, clip.height)
    ch = {"itemType": 0, "id": channel_id(cam), "idOnHost": cam["id"], "hbId": cam["ownerHbId"],
          "name": cam["name"], "itemName": cam["name"], "location": location, "regionId": 0, "archId": 0,
          "mountId": 0, "videoType": VIDEO_TYPE[clip.codec], "status": cam["camStatus"], "privilege": 3,
          "resolution": res, "enableInstPlay": True, "hasAudio": clip.audio, "audioType": 1 if clip.audio else 0,
          "deviceType": cam.get("deviceType", 1), "stmFisheyeType": 0,
          "stm_info": [{"type": 0, "resolution": res, "fps": clip.fps}], "defLiveProfile": 0}
    outputs = CAMERA_OUTPUTS[:_int_or(cam.get("DONum"), 0)]
    if outputs:
        # The live view lists a camera's outputs from its layout channel (the admin may use them).
        ch.update({"digitalOut": len(outputs), "digitalOutAccess": True,
                   "digitalOutList": [dict(o, idx=i) for i, o in enumerate(outputs)]})
    if cam.get("ptzCap"):
        ch.update({"ptz": cam["ptzCap"], "ptzDirection": cam["ptzDirection"], "ptzContinuous": cam["ptzContinuous"],
                   "presetNum": len(PTZ_PRESETS), "preset": chooser_presets(PTZ_PRESETS),
                   "patrol": chooser_patrols(PTZ_PATROLS)})
    return ch


def pos_events(device_id):
    """The user-defined events the till raises: a voided sale, by its plain text, and a refund
    of any amount, by a regular expression."""
    return [{"define_id": 0, "pos_id": device_id, "id": 1, "content": "VOID", "is_regular": False},
            {"define_id": 1, "pos_id": device_id, "id": 2, "content": "REFUND\\s+[0-9.]+", "is_regular": True}]


def chooser_presets(presets):
    """A camera's presets as a layout channel lists them for the live view's chooser: each by
    the position the camera goes to and its name."""
    return [{"id": p["position"], "name": p["name"]} for p in presets]


def chooser_patrols(patrols):
    return [{"id": p["id"], "name": p["name"]} for p in patrols]


def _channel_camera(ch, by_site, by_server):
    """The site camera a layout cell shows: by its site id, else by its server and its id there."""
    if ch.get("itemType", 0) != 0 or ch.get("archId", 0):
        return None
    if "idOnHost" in ch:
        return by_site.get(ch["idOnHost"])
    return by_server.get((ch.get("hbId", 0), ch.get("id")))


# What a cell keeps of its own when it is listed as its camera stands now: the view of the
# camera it shows and where.
_CELL_OWN = ("location", "regionId", "regionName", "regionType", "mountId")


def _camera_index(stores):
    """The site's cameras (deleted ones aside) by site id and by (server, id there)."""
    cameras = [c for c in stores["cameras"]["cameras"] if not c.get("deleted")]
    return {c["id"]: c for c in cameras}, {(c["ownerHbId"], channel_id(c)): c for c in cameras}


def _cells_now(layout, stores, streams, member, index=None):
    """(cell, camera or None) of each cell of a layout, a camera cell as its camera is now;
    index: _camera_index(stores), made once for many layouts."""
    by_site, by_server = index or _camera_index(stores)
    out = []
    for ch in layout.get(member) or []:
        cam = _channel_camera(ch, by_site, by_server)
        if cam is None:
            out.append((ch, None))
        elif streams is None:
            out.append((dict(ch, name=cam["name"], itemName=cam["name"]), cam))
        else:
            cell = dict(ch)
            cell.update(_channel(cam, streams.get((cam["ownerHbId"], channel_id(cam)), clips.LIVE[0]), 0))
            cell.update({k: ch[k] for k in _CELL_OWN if k in ch})
            out.append((cell, cam))
    return out


def named_now(layouts, stores, streams=None, member="Channels"):
    """Layouts as a server lists them: each camera cell as its camera is now (a camera renamed in
    its editor is renamed in every layout that shows it; with streams, the whole cell the site
    lists for the camera, so a cell the layout editor saved reads as the site's own)."""
    index = _camera_index(stores)
    return [dict(layout, **{member: [cell for cell, _ in _cells_now(layout, stores, streams, member, index)]})
            if member in layout else layout for layout in layouts]


def layout_details(layouts, stores, streams, seeded):
    """The details a server gives of layouts (its LayoutLoad): each camera cell as the camera
    stands now, at the cell's place, and the other cells' details as the site made them."""
    made = {d["id"]: d for d in seeded}
    index = _camera_index(stores)
    out = []
    for layout in layouts:
        cells = [dict(cell, detail=True) for cell, cam in _cells_now(layout, stores, streams, "Channels", index)
                 if cam is not None]
        cells += [d for d in made.get(layout.get("id"), {}).get("cameraList", []) if d.get("itemType", 0) != 0]
        out.append({"id": layout.get("id"), "cameraList": cells})
    return out


def groups_now(groups, stores):
    """Camera groups as a server lists them: each member under its camera's name and address now."""
    by_site = {c["id"]: c for c in stores["cameras"]["cameras"]}
    out = []
    for group in groups:
        members = []
        for member in group.get("camList", []):
            cam = by_site.get(member.get("id"))
            if cam is not None:
                member = dict(member, **{k: cam[c] for k, c in (("name", "name"), ("ip", "host"))
                                         if k in member and c in cam})
            members.append(member)
        out.append(dict(group, camList=members))
    return out


# The grids a camera-group layout takes: the smallest square one that holds its cameras.
SQUARE_GRIDS = [n * n for n in range(1, 11)]


def group_layout(layout, stores, streams):
    """A camera-group layout as the server lists it: one camera channel per member of its group,
    in group order, on the smallest square grid that holds them (a layout of a group that is gone
    or has no members keeps no channel)."""
    out = dict(layout)
    group = next((g for g in stores["grpmnt"]["camGroup"]["data"] if g["id"] == layout.get("camGrpId")), None)
    cameras = {(c["ownerHbId"], c["id"]): c for c in stores["cameras"]["cameras"] if not c.get("deleted")}
    members = []
    for member in (group or {}).get("camList", []):
        cam = cameras.get((member.get("hbId", 0), member.get("id")))
        if cam is not None and len(members) < SQUARE_GRIDS[-1]:
            members.append(cam)
    out["Channels"] = [_channel(cam, streams.get((cam["ownerHbId"], channel_id(cam)), clips.LIVE[0]), n)
                       for n, cam in enumerate(members)]
    out["type"] = next((n for n in SQUARE_GRIDS if n >= len(members)), 1)
    return out


# What a live cell offers that an archive's recordings do not: steering, outputs, presets.
_LIVE_ONLY = ("ptz", "ptzDirection", "ptzContinuous", "presetNum", "preset", "digitalOut", "digitalOutAccess",
              "digitalOutList")


def archive_layout(task, archived, streams):
    """The layout a timeline opens an archive task with: one cell per archived camera, in the
    task's order, on the smallest square grid that holds them. archived: (id in the archive,
    name there, site camera) of each. Its cells are the archive's, on the logged-in server."""
    channels = []
    for n, (arch_cam_id, name, cam) in enumerate(archived[:SQUARE_GRIDS[-1]]):
        clip = streams.get((cam["ownerHbId"], channel_id(cam)), clips.LIVE[0])
        ch = {k: v for k, v in _channel(cam, clip, n).items() if k not in _LIVE_ONLY}
        ch.update({"id": arch_cam_id, "idOnHost": arch_cam_id, "hbId": 0, "archId": task["id"], "name": name,
                   "itemName": name, "status": ONLINE, "enableInstPlay": False})
        channels.append(ch)
    return {"id": 1, "type": next((g for g in SQUARE_GRIDS if g >= len(channels)), 1), "name": task.get("name", ""),
            "Channels": channels, "camGrpId": -1, "isDefault": True, "interval": 10, "emapid": 0, "privilege": 1}


# The e-maps: (id, name, picture size, rooms as x, y, w, h in picture pixels).
EMAP_PLANS = [
    (1, "Ground floor", (1200, 800), [(40, 40, 360, 300), (400, 40, 400, 300), (800, 40, 360, 300),
                                      (40, 460, 560, 300), (600, 460, 560, 300)]),
    (2, "First floor", (1000, 700), [(30, 30, 300, 280), (330, 30, 340, 280), (670, 30, 300, 280),
                                     (30, 390, 940, 280)]),
    (3, "Parking", (1400, 600), [(60, 60, 600, 480), (740, 60, 600, 480)]),
]


def _reference(size):
    """The picture's size in item coordinates: scaled down to fit 494 x 384."""
    w, h = size
    f = max(w / 494.0, h / 384.0, 1.0)
    return int(w / f), int(h / f)


def _demo_io_modules():
    """The I/O modules of the site: the door contacts beside the entrance (four inputs, four
    outputs; the first input is the front door), a siren box switched off and one out of reach."""
    def ports(names):
        out = []
        for i, (name, kind) in enumerate(names):
            port = {"idx": i, "name": name, "io_type": kind, "keep_setting": False, "normal_state": 0,
                    "current_state": 0}
            if kind == 1:
                port["trigger_state"] = False
            out.append(port)
        return out
    door = [("Front door", 3), ("Back door", 3), ("Garage door", 3), ("Window sensor", 3),
            ("Door strike", 1), ("Siren", 1), ("Floodlight", 1), ("Buzzer", 1)]
    return [
        {"id": 5000, "owner_hb_id": 0, "id_on_rec_server": 100, "name": "Door contacts", "hostname": "127.0.9.1",
         "port": 80, "vendor": "AXIS", "model": "A9188", "username": "root", "password": "",
         "cap_file_path": "io/0", "enabled": True, "status": 1, "io_list": ports(door)},
        {"id": 5001, "owner_hb_id": 0, "id_on_rec_server": 101, "name": "Siren box", "hostname": "127.0.9.2",
         "port": 1025, "vendor": "Advantech", "model": "ADAM-6060", "username": "root", "password": "",
         "cap_file_path": "io/1", "enabled": False, "status": 7,
         "io_list": ports([("Alarm input", 3), ("Siren", 1)])},
        {"id": 5002, "owner_hb_id": 0, "id_on_rec_server": 102, "name": "Loading bay", "hostname": "127.0.9.3",
         "port": 80, "vendor": "AXIS", "model": "P8221", "username": "root", "password": "",
         "cap_file_path": "io/2", "enabled": True, "status": 3,
         "io_list": ports([("Dock sensor", 3), ("Dock light", 1)])},
    ]


def _emaps(live, iomodule, pos):
    """The site's maps: the logged-in server's cameras spread over the plans, each facing a
    direction of its own (online, disconnected and disabled ones alike) and named on a side of
    its own, with the I/O module's first port and the POS device on the ground floor and links
    between the floors; no name covers another item or its name."""
    local = [c for c in live if c["ownerHbId"] == 0]
    maps = []
    for n, (emap_id, name, size, rooms) in enumerate(EMAP_PLANS):
        rw, rh = _reference(size)
        items = []
        for k, cam in enumerate(local[n::len(EMAP_PLANS)][:6]):
            items.append({"type": 0, "name": cam["name"], "hbId": 0, "uniqueId": cam["id"], "id": cam["id"],
                          "camIdOnRec": cam["camIdOnRecServer"], "deviceType": cam.get("deviceType", 1),
                          "status": cam["camStatus"], "direction": (k * 3 + n * 2) % 8,
                          "txtPos": (0, 1, 3, 2)[k % 4],
                          "iconCenterX": int(rw * (0.15 + 0.2 * k)), "iconCenterY": int(rh * (0.3 + 0.35 * (k % 2)))})
        links = [m for m in EMAP_PLANS if m[0] != emap_id]
        for k, (other, other_name, _, _) in enumerate(links):
            # Along the bottom edge, names to the right, far enough apart that the names
            # never meet (a name below would leave the lowest plan).
            items.append({"type": 1, "name": other_name, "hbId": 0, "uniqueId": other, "id": other, "status": 0,
                          "txtPos": 3, "iconCenterX": int(rw * (0.06 + 0.45 * k)), "iconCenterY": int(rh * 0.9)})
        if emap_id == 1:
            items.append({"type": 3, "name": iomodule["io_list"][0]["name"], "hbId": 0, "uniqueId": iomodule["id"],
                          "id": iomodule["id"], "idOnRec": iomodule["id_on_rec_server"], "portIdx": 0,
                          "status": 1, "txtPos": 3, "iconCenterX": int(rw * 0.5), "iconCenterY": int(rh * 0.55)})
            items.append({"type": 4, "name": pos["name"], "hbId": 0, "uniqueId": pos["id"], "id": pos["id"],
                          "camId": pos["pairedcam_id"], "camName": "", "status": pos["status"], "txtPos": 0,
                          "iconCenterX": int(rw * 0.82), "iconCenterY": int(rh * 0.15)})
        maps.append({"id": emap_id, "name": name, "width": size[0], "height": size[1], "rooms": rooms,
                     "filename": "%s.png" % name.lower().replace(" ", "_"), "items": items})
    return maps


def _demo_doors(live):
    """The door controllers of the site: the entrance controller with its two doors paired to
    the first two cameras, the warehouse controller whose doors have no camera yet, and the
    garage controller, out of reach."""
    # A door names its camera as the logged-in server does: the camera's id across the group
    # ("cam_id") and its owner ("cam_hb_id"); a controller keeps a door open for "access_time"
    # seconds after a card, "long_access_time" for those with the longer grant.
    def door(door_id, name, token, status, cam=None):
        return {"id": door_id, "name": name, "token": token, "status": status,
                "enable_cam": cam is not None, "cam_id": cam["id"] if cam else 0,
                "cam_hb_id": cam["ownerHbId"] if cam else 0, "access_time": 7, "long_access_time": 20,
                "auth_profile_schedule": [{"direction": d, "schedule": "1" * 336, "custom_auth": ""} for d in (0, 1)]}

    def points(ctrler_id, doors):
        out = []
        for d in doors:
            for direction in (0, 1):
                out.append({"id": len(out) + 1, "type": 0, "direction": direction, "ctrler_id": ctrler_id,
                            "door_id": d["id"], "door_name": d["name"], "door_token": d["token"]})
        return out

    entrance = [door(11, "Main entrance", "tok-11", 0x4, live[0]), door(12, "Lobby door", "tok-12", 0x8, live[1])]
    warehouse = [door(21, "Loading bay", "tok-21", 0x4), door(22, "Cold store", "tok-22", 0x1)]
    garage = [door(31, "Garage gate", "tok-31", 0x8000)]
    day = 86400
    now = int(time.time()) // day * day
    # Monday to Friday (the grid's rows start on Sunday), 08:00 to 19:00.
    office = "".join(("1" if 16 <= h < 38 and 1 <= d <= 5 else "0") for d in range(7) for h in range(48))
    rules = [
        {"id": 1, "name": "Staff all hours", "start_date": 0, "expired_date": 0, "status": "normal",
         "description": "Every door, every day", "door_ids": "11,12,21,22",
         "recurr_sch": {"enable_start_time": False, "enable_end_time": False, "recurr_str": "1" * 336},
         "incl_sch": {"enable_start_time": False, "evt_array": []},
         "excl_sch": {"enable_start_time": False, "evt_array": []}},
        {"id": 2, "name": "Office hours", "start_date": now - 30 * day, "expired_date": 0, "status": "normal",
         "description": "Weekdays 08:00 to 19:00", "door_ids": "11,12",
         "recurr_sch": {"enable_start_time": True, "start_time": now - 30 * day, "enable_end_time": False,
                        "until_day": now + day, "recurr_str": office},
         "incl_sch": {"enable_start_time": True,
                      "evt_array": [{"start_time": now + 5 * day + 9 * 3600, "end_time": now + 5 * day + 13 * 3600}]},
         "excl_sch": {"enable_start_time": True,
                      "evt_array": [{"start_time": now + 10 * day, "end_time": now + 11 * day}]}},
        {"id": 3, "name": "Contractors", "start_date": now - 90 * day, "expired_date": now - 10 * day,
         "status": "expired", "description": "", "door_ids": "21",
         "recurr_sch": {"enable_start_time": True, "start_time": now - 90 * day, "enable_end_time": True,
                        "until_day": now - 10 * day, "recurr_str": office},
         "incl_sch": {"enable_start_time": False, "evt_array": []},
         "excl_sch": {"enable_start_time": False, "evt_array": []}},
    ]
    return {"rules": rules, "controllers": [
        {"id": 1, "name": "Entrance controller", "host": "127.0.8.11", "port": 80, "model": "A1001",
         "mac_addr": "00:40:8C:10:00:11", "status": 0, "username": "root", "door": entrance,
         "idpoint": points(1, entrance)},
        {"id": 2, "name": "Warehouse controller", "host": "127.0.8.12", "port": 80, "model": "A1601",
         "mac_addr": "00:40:8C:10:00:12", "status": 0, "username": "root", "door": warehouse,
         "idpoint": points(2, warehouse)},
        {"id": 3, "name": "Garage controller", "host": "127.0.8.13", "port": 8080, "model": "A1001",
         "mac_addr": "00:40:8C:10:00:13", "status": 1, "username": "operator", "door": garage,
         "idpoint": points(3, garage)},
    ], "logs": _demo_door_logs(entrance, warehouse, live)}


def _demo_door_logs(entrance, warehouse, live):
    """A day of the door log, every 20 minutes, newest first: cardholders let in or refused at
    the entrance and the warehouse, a forced door and a tamper alarm now and then, a dropped
    events note. Entries of the last hour at the entrance, whose doors have recording cameras,
    can be played."""
    people = [("Alice Chen", "alice.jpg"), ("Bruno Weber", ""), ("", "Anonymous"), ("Dana Okafor", "")]
    logs = []
    now = int(time.time())
    for n in range(72):
        at = now - 60 - n * 1200
        at_entrance = n % 3 != 2
        door = (entrance if at_entrance else warehouse)[n % 2]
        ctrler = 1 if at_entrance else 2
        name, photo = people[n % len(people)]
        entry = {"id": 1000 + n, "ctrler_id": ctrler, "tmstmp": at, "update_time": at, "door_id": door["id"],
                 "src_name": door["name"], "src_type": 6, "owner_name": name, "owner_type": 1, "photo_name": photo,
                 "evt_type": 1, "log_level": 1}
        if n % 9 == 4:
            entry.update(evt_type=4, log_level=2)  # access denied
        elif n % 11 == 6:
            entry.update(evt_type=30, log_level=2, owner_name=door["name"], owner_type=6, photo_name="",
                         owner_info={"status": 0x1000})  # forced open
        elif n % 17 == 9:
            entry.update(evt_type=42, log_level=2, owner_name="Reader", owner_type=8, owner_direct=0,
                         owner_idpt_type=0, photo_name="")  # reader tampered
        elif n == 23:
            entry.update(evt_type=36, owner_name="", owner_type=5, photo_name="", src_name="", src_type=5,
                         owner_info={"log_num": 5})
        cam = next((c for c in live if c["id"] == door.get("cam_id", 0)), None)
        if at_entrance and cam and now - at < 3600:
            # The log names the camera both ways: across the group and on its recording server.
            entry.update(playback=True, cam_hb_id=door["cam_hb_id"], cam_id=cam["id"],
                         cam_id_on_server=channel_id(cam))
        logs.append(entry)
    return logs


def count_server_cameras(stores):
    """Each recording server's record counts the cameras the site holds on it (deleted ones
    aside), as a server reports its devices: the central management rows show that count."""
    held = [c for c in stores["cameras"].get("cameras", []) if not c.get("deleted")]
    for server in stores["slavehb"].get("slavehb", []):
        count = sum(1 for c in held if c.get("ownerHbId") == server.get("id"))
        server["curr_dev_num"] = count
        server["curr_cam_num"] = count


def build(gs, seed, port, https):
    """The stores' state for the site and the live clip of every camera that streams,
    keyed by (server id, camera id as the stream call names it)."""
    rng = random.Random(seed)
    state = gs.generate(seed)  # the parts of the generator's state kept as they are
    servers = _servers(gs, rng, port, https)
    servers.append(_failover_server(servers))
    cams = _cameras(gs, rng)
    live = _live(cams["cameras"])
    # What each camera's recordings take on its server, the same in the camera window and in
    # an archive task's camera list.
    for owner in range(OWNERS):
        for n, cam in enumerate(c for c in live if c["ownerHbId"] == owner):
            cam["volume_space"] = round(12.5 + 3.25 * n, 3)
    # The first layouts show online cameras that stream; one of them turns.
    shown = [c for c in live if "fisheyeParam" not in c][:16]
    for cam in shown:
        cam["camStatus"] = ONLINE
    shown[0].update(PTZ_CAMERA)
    shown[INTERCOM_CELL].update(INTERCOM_CAMERA)
    # The second camera has two digital inputs that change state (demo/handlers.py) and two outputs.
    shown[1].update(DIO_CAMERA)
    # A camera of the logged-in server watches its yard for motion (client-side analytics).
    next(c for c in shown[2:] if c["ownerHbId"] == 0 and c is not shown[INTERCOM_CELL]).update(ANALYTICS_CAMERA)
    # One disconnected camera failed its connection test on the password (status 16): the camera
    # window shows it with its warning icon and hint.
    next(c for c in cams["cameras"] if not c["deleted"] and c["camStatus"] == 3)["camStatus"] = 16

    # The fisheye camera: a camera of the logged-in server that no layout shows.
    fisheye = next(c for c in live if c["ownerHbId"] == 0 and c not in shown and "fisheyeParam" not in c)
    fisheye.update(FISHEYE_CAMERA, camStatus=ONLINE)
    fisheye.pop("feRegionList", None)
    fisheye["name"] = "Atrium fisheye"

    # The 4-cell layout shows every kind of clip; the other online cameras take them in turn.
    streams = {}
    online = shown + [c for c in live if c["camStatus"] == ONLINE and c not in shown]
    for n, cam in enumerate(online):
        streams[(cam["ownerHbId"], channel_id(cam))] = clips.LIVE[n % len(clips.LIVE)]
    streams[(fisheye["ownerHbId"], channel_id(fisheye))] = clips.FISHEYE
    # A camera's record tells its video type: the preview players of the camera apps refuse a
    # camera whose type is unknown. Its editor's record says the same of its video and sound.
    for cam in online + [fisheye]:
        clip = streams[(cam["ownerHbId"], channel_id(cam))]
        cam["type"] = VIDEO_TYPE[clip.codec]
        cam.setdefault(camera_data.SAVED_DETAIL, {}).update(
            camVideoType=CODEC_NAME[clip.codec], camAudioType=camera_data.G711_AUDIO if clip.audio else 0)

    layouts, details = [], []
    for lid, (grid, title) in enumerate(GRID_TYPES, 1):
        channels = []
        for loc, cam in enumerate(shown[:grid]):
            clip = streams.get((cam["ownerHbId"], channel_id(cam)), clips.LIVE[0])
            channels.append(_channel(cam, clip, loc))
        layouts.append({"id": lid, "type": grid, "name": title, "Channels": channels, "camGrpId": -1,
                        "isDefault": grid == DEFAULT_LAYOUT_TYPE, "isFixAspectRatio": False, "interval": 10,
                        "emapid": 0})
        details.append({"id": lid, "cameraList": [dict(ch, detail=True) for ch in channels]})
    # A sequence that tours the grids and a layout that shows the first camera group.
    layouts.append({"id": len(layouts) + 1, "type": 0, "name": "Site tour", "camGrpId": -1, "isDefault": False,
                    "isFixAspectRatio": False, "interval": 10, "emapid": 0,
                    "Channels": [{"itemType": 6, "id": l["id"], "name": l["name"], "location": n}
                                 for n, l in enumerate(list(layouts))]})
    layouts.append({"id": len(layouts) + 1, "type": 4, "name": "Outdoor group", "camGrpId": 1, "isDefault": False,
                    "isFixAspectRatio": False, "interval": 10, "emapid": 0, "Channels": []})

    groups = []
    for g, name in enumerate(["Outdoor", "Indoor", "Warehouse"]):
        members = live[g::3]
        groups.append({"id": g + 1, "hbId": 0, "name": name,
                       "camList": [{"id": m["id"], "hbId": m["ownerHbId"], "camIdOnRecServer": m["camIdOnRecServer"],
                                    "name": m["name"], "ip": m["host"], "privilege": 3} for m in members]})

    iomodules = {"modules": _demo_io_modules()}
    pos = gs._pos_devices(rng, 1)
    # The till's address is one an editor accepts (a loopback address is not a POS device's):
    # one of the documentation range, which only the server would reach and the demo never does.
    for d in pos["data"]:
        d.update({"hb_id": 0, "name": "Till 1", "pairedcam_id": shown[1]["id"], "status": 0, "connector": 0,
                  "host": "192.0.2.21", "port": 9100, "osd_fontcolor": "#00FF00", "osd_bg_color": "#000000",
                  "osd_bg_trans": 40, "osd_fontsize": 14, "osd_fontstyle": 1, "osd_keep_seconds": 30,
                  "pos_parsing_rule": receipts.PARSING_RULE})
    _add_pos_cell(layouts, details, shown, pos["data"][0])
    # The entrances layout names the ground floor: the live view's e-map button opens it.
    for layout in layouts:
        if layout["type"] == DEFAULT_LAYOUT_TYPE:
            layout["emapid"] = EMAP_PLANS[0][0]

    state.update({
        "slavehb": {"total": len(servers), "slavehb": servers},
        "cameras": cams,
        "layouts": {"layout": layouts},
        "layout_details": {"layout": details},
        "grpmnt": {"camGroup": {"total": len(groups), "data": groups}, "eventmount": []},
        "iomodules": iomodules,
        "doors": _demo_doors(live),
        "posdevices": pos,
        "stmkeys": {"stmKeys": [{"camId": c["id"], "stmKey": "sk-%016x" % rng.getrandbits(64)} for c in live]},
        "emaps": _emaps(live, iomodules["modules"][0], pos["data"][0]),
    })
    # The door access add-on is installed and on.
    state["appsstatus"] = {"appsStatus": dict(state.get("appsstatus", {}).get("appsStatus", {}), AxisAcsCtrler=True)}
    # The Transactions add-on is on too.
    state["appsstatus"]["appsStatus"]["Transactions"] = True
    # A server recent enough for this client, managing the recording servers above.
    state["info"].update({"hostname": "demo-site", "version": {"major": 9, "minor": 2, "small": 0, "build": 6120},
                          "TarnClientMinVersion": "1.0.0-0100", "CMSMinVersion": "9.2.0-6120"})
    # The decoders' lowest firmware: the demo's old RK410 falls below it.
    state["info"].update({"RK410MinVersion": "1.2.0-2000", "RK620MinVersion": "1.2.0-3000"})
    state["cms"] = {"central_enable": True, "central_mode": CMS_HOST, "central_rec_status": 0,
                    "central_failover_status": 0, "central_failover_reason": 0, "enable_video_relay": False,
                    "central_locked": False}
    count_server_cameras(state)
    return state, streams


def detailed(cam, caps):
    """The camera with the editor's settings (camera_data.with_detail), when the route is there."""
    model_module = sys.modules.get("tarn_routes_camera_model")
    return camera_data.with_detail(model_module, caps, cam) if model_module and caps else cam


def camera_info(stores, streams, ids, server=0, stream_info=False):
    """Camera descriptions, deleted ones too, as the server asked numbers its cameras: the
    logged-in server every camera of the site by its site id, a recording server the cameras
    it owns by its own ids, each described under that id. Those that stream tell their live
    video; asked for their streams, each tells them as its editor's record holds them."""
    every = stores["cameras"]["cameras"] + stores["cameras"]["delcam"]
    caps = stores.get("camera_caps", {})
    model_module = sys.modules.get("tarn_routes_camera_model")
    out = []
    for cam in every:
        if server == 0:
            own = cam["id"]
        elif cam.get("ownerHbId", 0) == server:
            own = camera_ids.id_on_owner(cam)
        else:
            continue
        if own not in ids:
            continue
        record = dict(detailed(cam, caps), mute=False, volume=50)
        if server != 0:
            # The recording server owns the camera and knows it by its own id alone.
            record.update(id=own, ownerHbId=0, camIdOnRecServer=own)
        if stream_info and model_module is not None and caps:
            streams_of = camera_data.listed_details(model_module, caps, cam)
            record.update({k: streams_of[k] for k in ("blThirdStream", "stm_info")})
        clip = streams.get((cam["ownerHbId"], channel_id(cam))) if "camIdOnRecServer" in cam else None
        if clip is not None:
            record["additional"] = {"video": {"liveResolution": "%dx%d" % (clip.width, clip.height),
                                              "videoCodec": CODEC_NAME[clip.codec], "hasAudio": clip.audio}}
        out.append(record)
    return {"cameras": out, "total": len(out)}
