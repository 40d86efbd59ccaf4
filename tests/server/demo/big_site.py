"""The big site (--demo-big-site): the demo site grown to what a 100,000-camera site lists, so
that every list the client reads is as long as the product supports.

The normal site stays inside it as it is (its servers, cameras, layouts, groups, maps, modules,
devices and records keep their ids and answers); the big site adds, after them and in the kinds
the normal site serves them:

  100,000 cameras across the four servers (copies of the normal site's plain cameras, each with
          ids, a name and an address of its own, one in a hundred a door station; the online
          ones stream a demo clip)
  a camera group of every camera (100,000 members)
  1,000 layouts of 16 cells
  10,000 task-queue messages, 1,000 desktop shortcuts, 10,000 e-maps, 10,000 I/O modules,
  100,000 POS devices, and 100,000 log, recording, snapshot and transaction rows

The alert settings list answers for every camera the client asks of (100,000 rows). What is
costly to make and seldom read is made when first asked (an e-map's picture, a recording's
rows). `storm_frames` gives a storm of every push kind the client listens to, each frame naming
a record of its own and following a change the site made to it.

Python's cycle collector walks every object it tracks at a full collection: the big site's
millions of records, which live as long as the server, held the server's loop for half a second
each time, about every second and a half while the client's lists were asked for. What outlives
a full collection is set aside from later ones (`keep_heap_aside`), as a real server's store is
not walked while it answers.
"""
import gc
import pickle

from demo import clips, site

CAMERAS = 100000
LAYOUTS = 1000
LAYOUT_CELLS = 16
MESSAGES = 10000
SHORTCUTS = 1000
EMAPS = 10000
IOMODULES = 10000
POS_DEVICES = 100000
ROWS = 100000
# One copy in this many is a door station.
INTERCOM_EVERY = 100
# The group of every camera, after the normal site's three.
ALL_CAMERAS_GROUP = "Whole site"
# Normal-site cameras that are one of a kind (steered, a door station, a fisheye, with inputs,
# analysed, refusing its password) are not copied: the big site's copies are plain cameras.
_SPECIAL = ("ptzCap", "fisheyeParam", "analyticsType", "DINum")


def _plain(cam):
    return (not cam.get("deleted") and not cam.get("isStatusUnrecognized") and cam.get("camStatus") != 16
            and cam.get("deviceType", 1) != site.INTERCOM_DEVICE_TYPE and not any(k in cam for k in _SPECIAL))


def _copies(templates, count):
    """count deep copies of the templates in turn, each a record of its own (unpickling a
    template's bytes is several times quicker than copying it member by member)."""
    blobs = [pickle.dumps(t, pickle.HIGHEST_PROTOCOL) for t in templates]
    return [pickle.loads(blobs[n % len(blobs)]) for n in range(count)]


def _grow_cameras(stores, streams):
    cams = stores["cameras"]
    normal = cams["cameras"]
    plain = [c for c in normal if _plain(c)]
    next_id = 1 + max(c["id"] for c in normal + cams["delcam"])
    per_owner = {}
    for cam in normal:
        per_owner[cam["ownerHbId"]] = max(per_owner.get(cam["ownerHbId"], 0), cam["camIdOnRecServer"])
    made = _copies(plain, CAMERAS - len(normal))
    for k, cam in enumerate(made):
        n = len(normal) + k
        owner = n % site.OWNERS
        per_owner[owner] += 1
        cam["id"] = next_id + k
        cam["ownerHbId"] = owner
        cam["camIdOnRecServer"] = per_owner[owner]
        cam["name"] = "%s %d" % (site.PLACES[n % len(site.PLACES)], n // len(site.PLACES) + 1)
        cam["host"] = "127.%d.%d.%d" % (10 + owner, per_owner[owner] // 250 % 250, per_owner[owner] % 250 + 1)
        cam["folder"] = "cam%d" % cam["id"]
        if k % INTERCOM_EVERY == INTERCOM_EVERY - 1:
            # A site this big has door stations at many doors: the doorbell calls ring at them.
            cam.update(site.INTERCOM_CAMERA)
        if cam["camStatus"] == site.ONLINE:
            streams[(owner, site.channel_id(cam))] = clips.LIVE[n % len(clips.LIVE)]
    normal.extend(made)
    cams["total"] = len(normal)
    keys = stores["stmkeys"]["stmKeys"]
    keys.extend({"camId": c["id"], "stmKey": "sk-%016x" % (0x5eed0000 + c["id"])} for c in made)
    return made


def _grow_groups(stores, cameras):
    groups = stores["grpmnt"]["camGroup"]
    live = [c for c in cameras if not c["deleted"] and not c["isStatusUnrecognized"]]
    groups["data"].append({
        "id": 1 + max(g["id"] for g in groups["data"]), "hbId": 0, "name": ALL_CAMERAS_GROUP,
        "camList": [{"id": m["id"], "hbId": m["ownerHbId"], "camIdOnRecServer": m["camIdOnRecServer"],
                     "name": m["name"], "ip": m["host"], "privilege": 3} for m in live]})
    groups["total"] = len(groups["data"])


def _grow_layouts(stores, streams, made):
    layouts = stores["layouts"]["layout"]
    details = stores["layout_details"]["layout"]
    online = [c for c in made if c["camStatus"] == site.ONLINE]
    next_id = 1 + max(l["id"] for l in layouts)
    for k in range(LAYOUTS - len(layouts)):
        lid = next_id + k
        channels = []
        for loc in range(LAYOUT_CELLS):
            cam = online[(k * LAYOUT_CELLS + loc) % len(online)]
            channels.append(site._channel(cam, streams[(cam["ownerHbId"], site.channel_id(cam))], loc))
        layouts.append({"id": lid, "type": LAYOUT_CELLS, "name": "Area %04d" % (k + 1), "Channels": channels,
                        "camGrpId": -1, "isDefault": False, "isFixAspectRatio": False, "interval": 10, "emapid": 0})
        details.append({"id": lid, "cameraList": [dict(ch, detail=True) for ch in channels]})


def _grow_emaps(stores, made):
    maps = stores["emaps"]
    plans = list(maps)
    local = [c for c in made if c["ownerHbId"] == 0]
    next_id = 1 + max(m["id"] for m in maps)
    for k in range(EMAPS - len(plans)):
        plan = plans[k % len(plans)]
        emap = {key: value for key, value in plan.items() if key != "items"}
        emap.update(id=next_id + k, name="%s %d" % (plan["name"], k // len(plans) + 2))
        # The plan's cameras' places, each taken by a camera of the big site's own.
        emap["items"] = []
        for n, item in enumerate(i for i in plan["items"] if i["type"] == 0):
            cam = local[(k * 6 + n) % len(local)]
            emap["items"].append(dict(item, name=cam["name"], uniqueId=cam["id"], id=cam["id"],
                                      camIdOnRec=cam["camIdOnRecServer"], status=cam["camStatus"]))
        maps.append(emap)


def _grow_iomodules(stores):
    modules = stores["iomodules"]["modules"]
    normal = list(modules)
    made = _copies(normal, IOMODULES - len(normal))
    for k, module in enumerate(made):
        n = len(normal) + k
        module.update(id=5000 + n, id_on_rec_server=100 + n, owner_hb_id=0, name="%s %d" % (module["name"], n),
                      hostname="127.9.%d.%d" % (n // 250 % 250, n % 250 + 1), cap_file_path="io/%d" % n)
    modules.extend(made)


def _grow_pos_devices(stores, cameras):
    devices = stores["posdevices"]["data"]
    normal = list(devices)
    live = [c for c in cameras if not c["deleted"] and c["ownerHbId"] == 0]
    # A device's members are plain values but its parsing rule, which the normal site's
    # devices share too and a save replaces whole.
    made = [dict(normal[n % len(normal)]) for n in range(POS_DEVICES - len(normal))]
    # After the normal site's devices and the kiosk the transactions add beside them.
    first = 2 + max(d["id"] for d in normal)
    for k, device in enumerate(made):
        n = len(normal) + k
        # Addresses of the documentation range, which the demo never reaches, a port each.
        device.update(id=first + k, id_on_rec_server=first + k, name="Till %d" % (n + 1),
                      host="192.0.2.%d" % (n % 250 + 1), port=9100 + n // 250,
                      pairedcam_id=live[n % len(live)]["id"])
    devices.extend(made)


def grow(stores, streams):
    """Grows the normal site's stores (site.build) and live clips to the big site, in place."""
    made = _grow_cameras(stores, streams)
    _grow_groups(stores, stores["cameras"]["cameras"])
    _grow_layouts(stores, streams, made)
    _grow_emaps(stores, made)
    _grow_iomodules(stores)
    _grow_pos_devices(stores, stores["cameras"]["cameras"])
    site.count_server_cameras(stores)


def _set_survivors_aside(phase, info):
    if phase == "stop" and info["generation"] == 2:
        gc.freeze()


def keep_heap_aside():
    """Sets what lives now aside from the collector's walks, and so on after each full collection:
    later ones walk only what came since. Garbage in cycles among what was set aside stays; the
    site's records are freed by their counts of references, as almost every object is."""
    gc.collect()
    gc.freeze()
    if _set_survivors_aside not in gc.callbacks:
        gc.callbacks.append(_set_survivors_aside)


def recording_cameras(cameras, part_seconds, history_seconds):
    """The first of the cameras that stream, as many as record ROWS parts over the history
    (and more as the demo runs): a site records on every camera, but the demo plays back
    what a list of that length needs."""
    per_camera = max(1, history_seconds // max(1, part_seconds))
    return cameras[:max(1, -(-ROWS // per_camera))]


def seed_messages(queue, cameras, now):
    """MESSAGES connection messages, a camera of its own each, newest last, a minute apart."""
    queue.limit = MESSAGES
    for n in range(MESSAGES):
        cam = cameras[n % len(cameras)]
        lost = n % 2 == 0
        queue.add("msg_cam_conn_lost" if lost else "msg_cam_conn_recovered", cam["ownerHbId"], 2, [cam["name"]],
                  2 if lost else 1, cam["id"], at=now - 60 * (MESSAGES - n))


def add_shortcuts(document, maps):
    """The desktop's shortcuts to the first maps, as a user drags them there, to SHORTCUTS in all."""
    items = document["Desktop"]["ShortcutItems"]
    for emap in maps[:max(0, SHORTCUTS - len(items))]:
        items.append({
            "className": "ULVO.TQ.App.Emap.Instance", "title": emap["name"], "removable": True,
            "icon": "/webapi/entry.cgi?api=ULVO.Tarnwatch.Emap.Image&method=Load&version=1&filename=%s"
                    % emap["filename"],
            "param": {"blIconPathInModule": False, "blCmsApp": True, "itemId": emap["id"], "hbId": 0,
                      "interactionData": {"type": 1, "id": emap["id"], "hbId": 0}},
            "launchParams": {"emap:emap_viewer": {"className": "ULVO.TQ.App.EmapViewer.Instance",
                                                  "emapId": emap["id"], "ownerHbId": 0}}})
    return document
