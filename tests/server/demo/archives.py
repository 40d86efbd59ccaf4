"""The demo's archive tasks as the logged-in server keeps them: each pulls from one server of
the site, whose source login lists the cameras it owns by its own ids, with its own serial; an
archive holds its cameras under those ids, and its timeline plays what they recorded."""
from demo import camera_ids
from demo.rights import as_int as _int

# The logged-in server's own address: a source login there lists its cameras.
OWN_ADDRESS = "127.0.0.1"


def source_cameras(stores, server_id):
    """The cameras a source login to a server of the site lists: those it owns, by its own ids."""
    live = [c for c in stores["cameras"]["cameras"]
            if c.get("ownerHbId", 0) == server_id and not c.get("deleted") and not c.get("isStatusUnrecognized")]
    return [{"id": camera_ids.id_on_owner(c), "newName": c.get("name", "Camera"), "ip": c.get("host", ""),
             "volumeSpace": "%.3f" % float(c.get("volume_space", 0)), "vendor": c.get("vendor", ""),
             "model": c.get("model", ""), "channel": 1, "port": c.get("port", 80), "status": 1}
            for c in live]


def source_logins(stores, serial_of):
    """A source login per address of the site, the logged-in server's and each recording
    server's: its cameras and its own serial (serial_of(server id), the one its tasks carry)."""
    servers = [{"id": 0, "ip": OWN_ADDRESS}] + stores["slavehb"]["slavehb"]
    return {s["ip"]: {"loginCode": 0, "cameras": source_cameras(stores, s["id"]), "hbSerial": serial_of(s["id"]),
                      "didCode": "demo-device-code"} for s in servers}


def keep_source_cameras(tasks, logins):
    """Each task keeps some of its source's cameras, so its editor finds them at the source."""
    for n, task in enumerate(tasks):
        cameras = logins.get(task["hostname"], {}).get("cameras", [])
        kept = [dict(c) for c in cameras[n % len(cameras):][:3 + n]] if cameras else []
        task["cameras"] = kept
        task["camIds"] = ",".join(str(c["id"]) for c in kept)
        task["blAllCam"] = not kept


def source_server(stores, task):
    """The server an archive task pulls from: the one at its address, else the one it names."""
    by_address = {s["ip"]: s["id"] for s in stores["slavehb"]["slavehb"]}
    by_address[OWN_ADDRESS] = 0
    return by_address.get(task.get("hostname"), _int(task.get("srcHbId"), -1))


def archived_cameras(stores, task):
    """(id in the archive, name there, site camera) of each camera an archive task keeps: its
    chosen cameras, or every camera of its source."""
    server = source_server(stores, task)
    cameras = stores["cameras"]["cameras"]
    chosen = [c for c in task.get("cameras") or [] if isinstance(c, dict)]
    if task.get("blAllCam") or not chosen:
        chosen = source_cameras(stores, server)
    out = []
    for c in chosen:
        cam = camera_ids.of_channel(cameras, server, _int(c.get("id"), -1))
        if cam is not None:
            out.append((camera_ids.id_on_owner(cam), str(c.get("newName") or cam["name"]), cam))
    return out


def live_source(stores, task, source):
    """A recording source of an archive's cameras read as the cameras the archive pulled from,
    and {site id: id in the archive} to name them back."""
    archived = {arch_cam_id: cam for arch_cam_id, _name, cam in archived_cameras(stores, task)}
    asked = [archived[_int(c, -1)] for c in source.get("camList") or [] if _int(c, -1) in archived]
    # The archive's cameras all come from one server.
    hb_id = asked[0]["ownerHbId"] if asked else 0
    names = {cam["id"]: arch_cam_id for arch_cam_id, cam in archived.items()}
    return dict(source, hbId=hb_id, archId=0, camList=[cam["id"] for cam in asked]), names


def as_archived(entry, arch_id, names):
    """A camera's day as the archive holds it: on the logged-in server, under the archive's ids."""
    out = dict(entry, hbId=0, archId=arch_id, camera_id=names.get(entry["camera_id"], entry["camera_id"]))
    out["event"] = [dict(e, hbId=0, archId=arch_id) for e in entry["event"]]
    return out
