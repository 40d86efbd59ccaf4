"""The camera editor's data of the demo site: every camera's settings under "detailInfo", the
capability of every vendor's models (the Axan models carry stream rules), the vendor and model
list with those capabilities, and the share folders and I/O modules of each server. Built from
the capability fixtures of routes/camera_model.py, so the demo and the tests speak alike."""
import copy

# The fixture each demo vendor's models take after.
VENDOR_CAPS = {"Axan": "Axan AX-4CIF", "Vivex": "Vivex VX-3200", "Hanwo": "Hanwo HW-5500"}


# The time servers a model that takes one is offered, the recording server's own among them:
# a server that says a model takes a time server lists them with it.
NTP_SERVERS = [{"ntpServer": "disable"}, {"ntpServer": "Tarnwatch"}]
# The Vivex models also set the camera's clock, picture and restarts from the editor's
# optimization tabs: the time servers, rotation, exposure control and the OSD defaults.
OPTIMIZATION_CAP = {
    "ntpServerList": NTP_SERVERS, "forceSyncTimeCap": True,
    "rotationList": [{"rotation": r} for r in ("0", "90", "180", "270")],
    "exposureCtrlList": [{"exposureCtrl": e} for e in ("auto", "50", "60", "outdoor")], "defExpCtrl": "auto",
    "osdFormatList": [{"osdFormat": f} for f in ("date", "time", "datetime", "text")],
    "osdPositionList": [{"osdPosition": p} for p in ("top_left", "top_right", "bottom_left")],
    "defOSDFormat": "datetime", "defOSDPosition": "top_left",
}
# An intercom's model: a door station with its lock on relay 1, one doorbell and one input for
# the exit button, as the editor's intercom tab lists them.
INTERCOM_CAP = {"deviceType": 128, "relayPortList": [1], "doorbellNum": 1, "DINum": 1, "DONum": 1,
                "defNamePrefixDI": "DI", "defNamePrefixDO": "DO"}
# Such a camera as saved: synchronised by the recording server every 12 hours, its time stamp
# and orientation set by the editor (every bit of "param_chklist").
OPTIMIZED_CAMERA = {"time_server": "Tarnwatch", "period_sync_time_hour": 12, "param_chklist": 127}


def _model_cap(model_module, caps, vendor, model):
    base = caps.get(VENDOR_CAPS.get(vendor, ""), caps.get("Vivex VX-3200"))
    cap = copy.deepcopy(base)
    cap["id"] = "%s %s" % (vendor, model)
    if vendor == "Vivex":
        cap.update(copy.deepcopy(OPTIMIZATION_CAP))
    elif cap.get("ntpCap") and not cap.get("ntpServerList"):
        cap["ntpServerList"] = copy.deepcopy(NTP_SERVERS)
    return cap


def offer_codec(cap, video_type):
    """A capability that also offers video_type, its streams' choices for it those of the
    capability's first format (a model whose cameras stream that format offers it)."""
    formats = cap.setdefault("videoCapList", [])
    if not formats or any(f.get("vt") == video_type for f in formats):
        return
    first = formats[0]["vt"]
    formats.append(dict(copy.deepcopy(formats[0]), vt=video_type))
    for stream in cap.get("stmCapList", []):
        for key, choices in stream.items():
            if isinstance(choices, list):
                choices += [dict(copy.deepcopy(c), vt=video_type) for c in list(choices)
                            if isinstance(c, dict) and c.get("vt") == first]


# The audio type of a camera that streams G.711 sound, and its bit in a capability's "AudioList".
G711_AUDIO, G711_AUDIO_BIT = 2, 2


def model_caps(model_module, stores):
    """The capability of every vendor-model pair of the site's cameras, offering what the
    cameras of that model stream."""
    caps = model_module.load_caps()
    out = {}
    for cam in stores["cameras"]["cameras"]:
        vendor, model = cam.get("vendor"), cam.get("model")
        if not (vendor and model):
            continue
        key = "%s %s" % (vendor, model)
        if key not in out:
            out[key] = _model_cap(model_module, caps, vendor, model)
        if cam.get("deviceType") == INTERCOM_CAP["deviceType"]:
            out[key].update(copy.deepcopy(INTERCOM_CAP))
        streamed = cam.get(SAVED_DETAIL, {})
        if "camVideoType" in streamed:
            offer_codec(out[key], streamed["camVideoType"])
        if streamed.get("camAudioType") == G711_AUDIO:
            out[key]["AudioList"] = out[key].get("AudioList", 0) | G711_AUDIO_BIT
    return out


def with_detail(model_module, caps, cam):
    """A camera as GetInfo v8 gives it: the site's own keys, and the editor's settings for the
    rest and under "detailInfo"."""
    cap = caps.get("%s %s" % (cam.get("vendor"), cam.get("model"))) or next(iter(caps.values()), None)
    if cap is None:
        return dict(cam)
    full = model_module.camera_record(cam["id"], cap, owner=cam.get("ownerHbId", 0),
                                      id_on_server=cam.get("camIdOnRecServer"), name=cam.get("name"))
    if cap.get("forceSyncTimeCap"):
        full.update(OPTIMIZED_CAMERA)
    full.update({k: v for k, v in cam.items() if k != SAVED_DETAIL})
    full.setdefault("detailInfo", {}).update(cam.get(SAVED_DETAIL, {}))
    return full


def _detail(model_module, cap, cam):
    """The "detailInfo" of with_detail's record alone: the camera window lists every camera of
    the site at once, and the whole record of each (a hundred keys the row never reads) held the
    server's one loop for seconds on a 100,000-camera site."""
    if not cap:
        return cam.get("detailInfo", {})
    detail = dict(cam["detailInfo"]) if "detailInfo" in cam else model_module.detail_info(cam["id"], cap)
    detail.update(cam.get(SAVED_DETAIL, {}))
    return detail


# A site camera's own "detailInfo" settings, kept beside it: the format and sound of what it
# streams, and what its editor saved.
SAVED_DETAIL = "savedDetailInfo"


def save_camera(cam, full, values, address_keys, served_kind):
    """Writes saved settings into a site camera: a key of the full record's top level there,
    any other under its saved "detailInfo", each in the kind the full record served it in
    (served_kind of routes/camera_save.py), so GetInfo serves it back as before."""
    saved = cam.setdefault(SAVED_DETAIL, {})
    detail = full.get("detailInfo", {})
    for key, value in values.items():
        if key in address_keys or key == "detailInfo":
            continue
        if key in full:
            cam[key] = served_kind(full[key], value)
        else:
            saved[key] = served_kind(detail.get(key), value)


# The camera window's video type numbers of the editor's video formats.
VIDEO_TYPES = {"MJPEG": 1, "MPEG4": 2, "H.264": 3, "MXPEG": 5, "H.265": 6, "H.264+": 7, "H.265+": 8}
STREAM_KEYS = (("camResolution", "camFps"), ("camLiveResolution", "camLiveFps"), ("camMobileResolution", "camMobileFps"))


def _recording_share(model_module, server_id, path):
    """(share name, volume, mount type) of the folder a camera records into."""
    folder = next((f for f in model_module.share_folders(server_id) if f["sharePath"] == path), None)
    if folder is not None:
        return folder["shareName"], folder["shareVolume"], folder["mountType"]
    parts = [p for p in str(path or "").split("/") if p]
    return (parts[-1] if parts else ""), (parts[0] if len(parts) > 1 else ""), 0


def listed_details(model_module, caps, cam):
    """What the camera window's row says of a camera, read from the record GetInfo serves (the
    editor's record), so the row and the editor tell the same: video and audio format, the
    storage limits and folder, the streams and how many the model has."""
    cap = caps.get("%s %s" % (cam.get("vendor"), cam.get("model"))) or next(iter(caps.values()), {})
    detail = _detail(model_module, cap, cam)
    share, volume, mount = _recording_share(model_module, cam.get("ownerHbId", 0), detail.get("camRecSharePath"))
    out = {"audioType": detail.get("camAudioType", 0),
           "is_rotated_by_space": detail.get("camIsRotBySpace", False),
           "rotation_by_space": detail.get("camRotBySpace", 0),
           "is_rotated_by_date": detail.get("camIsRotByDate", False),
           "rotation_by_date": detail.get("camRotByDate", 0),
           "camRecShare": share, "camRecVolume": volume, "camRecShareMountType": mount,
           "blThirdStream": cap.get("streamCnt", 1) >= 3,
           "stm_info": [{"type": n, "resolution": detail.get(res, ""), "fps": detail.get(fps, 0)}
                        for n, (res, fps) in enumerate(STREAM_KEYS)]}
    if detail.get("camVideoType") in VIDEO_TYPES:
        out["type"] = VIDEO_TYPES[detail["camVideoType"]]
    return out


def share_folders(model_module, server_id):
    return model_module.share_folders(server_id)
