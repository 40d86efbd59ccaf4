"""The small camera requests behind the camera editors and wizards: the connection test and the
capability renewal and change (CameraCap CameraTest, RenewCap, ChangeCap), a snapshot in a JSON
reply (CameraCap GetSnapshot with "jsonResponse"), the LAN search (Camera.Search Start, GetInfo),
the privilege profile (UserPrivilege LoadProfile), the space estimate (Camera.VolEval CamVolEval),
the SD card (Camera.Wizard CheckSDCardSize, FormatSDCard) and the audio patterns (AudioPattern List).

  POST /__test__/camera-requests {"data": {"<method>": reply data, ...},
                                  "search": {"pid": n, "pages": [[camera, ...], ...]},
                                  "snapshot": {"img": base64 text, "contentType": text}}
      installs the entries below until the next reset. "data" replaces the reply data of a
      method (DEFAULT_DATA otherwise); each GetInfo of the search answers the next page:
      "camCount" is the number of cameras found so far, "camList" the page's cameras and
      "searchStatus" false on the last page. Failures are scripted with /__test__/script.

  fixture "handler": "camera_request"   {"success": true, "data": the method's reply data}
  fixture "handler": "camera_search"    Start: {"pid"}; GetInfo: the next page
  fixture "handler": "camera_json_snapshot"   {"img", "contentType"}: a 64 x 48 JPEG unless set
"""
import base64
import copy
import sys

from tarnserver import registry
from tarnserver.state import normalize_entry

STATE_KEY = "camera_requests"

ENTRIES = [
    {"api": "ULVO.Tarnwatch.CameraCap", "method": "CameraTest", "version": 1, "handler": "camera_request"},
    {"api": "ULVO.Tarnwatch.CameraCap", "method": "RenewCap", "version": 1, "handler": "camera_request"},
    {"api": "ULVO.Tarnwatch.CameraCap", "method": "ChangeCap", "version": 1, "handler": "camera_request"},
    {"api": "ULVO.Tarnwatch.CameraCap", "method": "GetSnapshot", "version": 1, "handler": "camera_json_snapshot"},
    {"api": "ULVO.Tarnwatch.Camera.Search", "method": "Start", "version": 1, "handler": "camera_search"},
    {"api": "ULVO.Tarnwatch.Camera.Search", "method": "GetInfo", "version": 1, "handler": "camera_search"},
    {"api": "ULVO.Tarnwatch.UserPrivilege", "method": "LoadProfile", "version": 1, "handler": "camera_request"},
    {"api": "ULVO.Tarnwatch.Camera.VolEval", "method": "CamVolEval", "version": 1, "handler": "camera_request"},
    {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "CheckSDCardSize", "version": 1, "handler": "camera_request"},
    {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "FormatSDCard", "version": 1, "handler": "camera_request"},
    {"api": "ULVO.Tarnwatch.AudioPattern", "method": "List", "version": 1, "handler": "camera_request"},
]


def audio_patterns():
    """Three built-in clips, one uploaded sound and a built-in entry of an unknown name."""
    return [
        {"id": 1, "isDefault": True, "length": 3, "name": "Bell", "fmt": ".mp3", "desc": ""},
        {"id": 2, "isDefault": True, "length": 5, "name": "Siren", "fmt": ".mp3", "desc": ""},
        {"id": 3, "isDefault": 1, "length": 2, "name": "Dog bark"},
        {"id": 11, "isDefault": False, "length": 8, "name": "gate-announcement", "fmt": ".wav",
         "desc": "Uploaded at the gate"},
        {"id": 12, "isDefault": True, "length": 4, "name": "Chime 2"},
    ]


def search_pages():
    """Two pages of a LAN search: two cameras, then one more."""
    return [
        [{"vendor": "Axan", "model": "AX-100M", "ip": "127.0.0.21", "port": 80, "mac": "00:11:32:00:00:21"},
         {"vendor": "Vivex", "model": "VX-3200", "ip": "127.0.0.22", "port": 8080, "mac": "00:11:32:00:00:22"}],
        [{"vendor": "Hanwo", "model": "", "ip": "127.0.0.23", "mac": "00:11:32:00:00:23"}],
    ]


def default_data(profile=None):
    return {
        "CameraTest": {"result": 0},
        "RenewCap": {"Isdiff": True},
        "ChangeCap": {},
        "LoadProfile": {"authCamList": profile if profile is not None else []},
        "CamVolEval": {"result": 0, "evalValue": "12428"},
        "CheckSDCardSize": {"status": 0, "size": 31116288, "usedSize": 1048576},
        "FormatSDCard": {"result": 0},
        "List": {"audioPattern": audio_patterns()},
    }


def make_state(body):
    data = default_data()
    data.update(body.get("data", {}))
    search = body.get("search", {})
    return {"data": data, "pid": int(search.get("pid", 7)), "pages": search.get("pages", search_pages()),
            "page": 0, "found": 0, "snapshot": body.get("snapshot")}


def _state(ctx):
    state = ctx.state.extensions.get(STATE_KEY)
    if state is None:
        state = ctx.state.extensions[STATE_KEY] = make_state({})
    return state


@registry.control("camera-requests")
async def set_camera_requests(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ctx.state.extensions[STATE_KEY] = make_state(body)
    ctx.state.add_entries([normalize_entry(e, "camera requests") for e in ENTRIES])
    return {"ok": True}


def method_of(ctx):
    inner = ctx.record.get("inner")
    return (inner or {}).get("api_method") or ctx.record.get("api_method")


def search_reply(state, method):
    """Start gives the search id; each GetInfo the next page, the last one ending the search."""
    if method == "Start":
        state["page"], state["found"] = 0, 0
        return {"success": True, "data": {"pid": state["pid"]}}
    pages = state["pages"]
    page = pages[state["page"]] if state["page"] < len(pages) else []
    state["page"] += 1
    state["found"] += len(page)
    return {"success": True, "data": {"camCount": state["found"], "camList": copy.deepcopy(page),
                                      "searchStatus": state["page"] < len(pages)}}


def snapshot_reply(snapshot):
    if snapshot is None:
        module = sys.modules.get("tarn_routes_camera_snapshot")
        jpeg = module.SNAPSHOT_JPEG if module else b""
        snapshot = {"img": base64.b64encode(jpeg).decode("ascii"), "contentType": "image/jpeg"}
    return {"success": True, "data": dict(snapshot)}


@registry.handler("camera_request")
async def camera_request(ctx):
    return {"success": True, "data": copy.deepcopy(_state(ctx)["data"].get(method_of(ctx), {}))}


@registry.handler("camera_search")
async def camera_search(ctx):
    return search_reply(_state(ctx), method_of(ctx))


@registry.handler("camera_json_snapshot")
async def camera_json_snapshot(ctx):
    return snapshot_reply(_state(ctx)["snapshot"])
