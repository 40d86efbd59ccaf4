"""The camera editor's data of the demo site: every camera's settings under "detailInfo", the
capability of every vendor's models (the Axan models carry stream rules), the vendor and model
list with those capabilities, and the share folders and I/O modules of each server. Built from
the capability fixtures of routes/camera_model.py, so the demo and the tests speak alike."""
import copy

# The fixture each demo vendor's models take after.
VENDOR_CAPS = {"Axan": "Axan AX-4CIF", "Vivex": "Vivex VX-3200", "Hanwo": "Hanwo HW-5500"}


# The Vivex models also set the camera's clock, picture and restarts from the editor's
# optimization tabs: the time servers (the recording server's own among them), rotation,
# exposure control and the OSD defaults.
OPTIMIZATION_CAP = {
    "ntpServerList": [{"ntpServer": "disable"}, {"ntpServer": "Tarnwatch"}], "forceSyncTimeCap": True,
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
    return cap


def model_caps(model_module, stores):
    """The capability of every vendor-model pair of the site's cameras."""
    caps = model_module.load_caps()
    out = {}
    for cam in stores["cameras"]["cameras"]:
        vendor, model = cam.get("vendor"), cam.get("model")
        if vendor and model and "%s %s" % (vendor, model) not in out:
            out["%s %s" % (vendor, model)] = _model_cap(model_module, caps, vendor, model)
        if cam.get("deviceType") == INTERCOM_CAP["deviceType"]:
            out["%s %s" % (vendor, model)].update(copy.deepcopy(INTERCOM_CAP))
    return out


def with_detail(model_module, caps, cam):
    """A camera as GetInfo v8 gives it: the site's own keys, and the editor's settings for the
    rest and under "detailInfo"."""
    cap = caps.get("%s %s" % (cam.get("vendor"), cam.get("model"))) or next(iter(caps.values()), None)
    if cap is None:
        return dict(cam)
    full = model_module.camera_record(cam["id"], cap, owner=cam.get("ownerHbId", 0),
                                      id_on_server=cam.get("camIdOnRecServer"), name=cam.get("name"))
    if cap.get("ntpServerList"):
        full.update(OPTIMIZED_CAMERA)
    full.update({k: v for k, v in cam.items() if k != SAVED_DETAIL})
    full.setdefault("detailInfo", {}).update(cam.get(SAVED_DETAIL, {}))
    return full


# The "detailInfo" settings the camera editor saved for a site camera, kept beside it.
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


def share_folders(model_module, server_id):
    return model_module.share_folders(server_id)
