"""The camera editor's data of the demo site: every camera's settings under "detailInfo", the
capability of every vendor's models (the Axan models carry stream rules), the vendor and model
list with those capabilities, and the share folders and I/O modules of each server. Built from
the capability fixtures of routes/camera_model.py, so the demo and the tests speak alike."""
import copy

# The fixture each demo vendor's models take after.
VENDOR_CAPS = {"Axan": "Axan AX-4CIF", "Vivex": "Vivex VX-3200", "Hanwo": "Hanwo HW-5500"}


def _model_cap(model_module, caps, vendor, model):
    base = caps.get(VENDOR_CAPS.get(vendor, ""), caps.get("Vivex VX-3200"))
    cap = copy.deepcopy(base)
    cap["id"] = "%s %s" % (vendor, model)
    return cap


def model_caps(model_module, stores):
    """The capability of every vendor-model pair of the site's cameras."""
    caps = model_module.load_caps()
    out = {}
    for cam in stores["cameras"]["cameras"]:
        vendor, model = cam.get("vendor"), cam.get("model")
        if vendor and model and "%s %s" % (vendor, model) not in out:
            out["%s %s" % (vendor, model)] = _model_cap(model_module, caps, vendor, model)
    return out


def with_detail(model_module, caps, cam):
    """A camera as GetInfo v8 gives it: the site's own keys, and the editor's settings for the
    rest and under "detailInfo"."""
    cap = caps.get("%s %s" % (cam.get("vendor"), cam.get("model"))) or next(iter(caps.values()), None)
    if cap is None:
        return dict(cam)
    full = model_module.camera_record(cam["id"], cap, owner=cam.get("ownerHbId", 0),
                                      id_on_server=cam.get("camIdOnRecServer"), name=cam.get("name"))
    full.update({k: v for k, v in cam.items() if k != SAVED_DETAIL})
    full.setdefault("detailInfo", {}).update(cam.get(SAVED_DETAIL, {}))
    return full


# The "detailInfo" settings the camera editor saved for a site camera, kept beside it.
SAVED_DETAIL = "savedDetailInfo"


def save_camera(cam, full, values, address_keys):
    """Writes saved settings into a site camera: a key of the full record's top level there,
    any other under its saved "detailInfo"."""
    saved = cam.setdefault(SAVED_DETAIL, {})
    for key, value in values.items():
        if key in address_keys or key == "detailInfo":
            continue
        if key in full:
            cam[key] = value
        else:
            saved[key] = value


def share_folders(model_module, server_id):
    return model_module.share_folders(server_id)
