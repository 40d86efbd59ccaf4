"""The anonymous capture of a POS device's raw text ("ULVO.Tarnwatch.Transactions.Device"
ConnectAnonymousDevice, GetAnonymousDeviceData, Pause-, Resume-, ClearAnonymousDeviceData and
DisconnectAnonymousDevice), fed by a scripted device: each poll hands out the text the device
"sent" since the last one.

  POST /__test__/pos-capture {"feed": ["chunk", ...]}   each later poll takes the next chunk
                                                        (the last one repeats when "repeat")
  POST /__test__/pos-capture {"encoding_error": 2, "suggested": [["BIG5", "cht"]]}
                                                        polls fail with that error until
                                                        {"encoding_error": 0}
  POST /__test__/pos-capture {}                         answers the open captures:
                                                        {"captures": {token: {...}}}
A capture remembers its device record, its encoding, whether it is paused and the text it
collected; a poll of a paused capture hands out nothing new. A poll with an unknown token
fails with error 400; the methods of ENTRIES take a per-call script (error_code) as usual.
"""
import json

from tarnserver import registry

API = "ULVO.Tarnwatch.Transactions.Device"
# A device the server runs for every capture (the demo's till): fn(capture) -> the text it sent
# since the last poll; None leaves the scripted feed alone.
FEEDER = None
ENTRIES = [{"api": API, "method": m, "handler": "pos_capture"} for m in (
    "ConnectAnonymousDevice", "GetAnonymousDeviceData", "PauseAnonymousDevice", "ResumeAnonymousDevice",
    "ClearAnonymousDeviceData", "DisconnectAnonymousDevice")]


def store(state):
    page = state.extensions.get("pos_capture")
    if page is None:
        page = state.extensions["pos_capture"] = {"captures": {}, "next": 1, "feed": [], "repeat": False,
                                                  "encoding_error": 0, "suggested": []}
    return page


def _fail(code, errors=None):
    error = {"code": code}
    if errors is not None:
        error["errors"] = errors
    return {"success": False, "error": error}


@registry.handler("pos_capture")
async def pos_capture(ctx):
    page = store(ctx.state)
    params = ctx.params
    method = ctx.record.get("api_method") or ""
    inner = ctx.record.get("inner")
    if inner:
        method = inner.get("api_method", method)
    if method == "ConnectAnonymousDevice":
        device = params.get("objectJson")
        if isinstance(device, str):
            try:
                device = json.loads(device)
            except ValueError:
                return _fail(401)
        if not isinstance(device, dict):
            return _fail(401)
        token = "cap-%d" % page["next"]
        page["next"] += 1
        page["captures"][token] = {"device": device, "paused": False, "text": "", "encodings": []}
        return {"success": True, "data": {"deviceToken": token}}
    token = params.get("deviceToken")
    capture = page["captures"].get(token)
    if capture is None:
        return _fail(400)
    if method == "GetAnonymousDeviceData":
        capture["encodings"].append(params.get("encoding"))
        if page["encoding_error"]:
            return _fail(100, {"encoding_error": page["encoding_error"], "suggested_encoding": page["suggested"]})
        if not capture["paused"] and FEEDER is not None:
            capture["text"] += FEEDER(capture)
        elif not capture["paused"] and page["feed"]:
            chunk = page["feed"][0] if page["repeat"] and len(page["feed"]) == 1 else page["feed"].pop(0)
            capture["text"] += chunk
        return {"success": True, "data": {"content": capture["text"]}}
    if method == "PauseAnonymousDevice":
        capture["paused"] = True
    elif method == "ResumeAnonymousDevice":
        capture["paused"] = False
    elif method == "ClearAnonymousDeviceData":
        capture["text"] = ""
    elif method == "DisconnectAnonymousDevice":
        page["captures"].pop(token, None)
    return {"success": True, "data": {}}


@registry.control("pos-capture")
async def pos_capture_control(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = store(ctx.state)
    if "feed" in body:
        page["feed"] = [str(c) for c in body["feed"]]
        page["repeat"] = bool(body.get("repeat"))
    if "encoding_error" in body:
        page["encoding_error"] = int(body["encoding_error"])
        page["suggested"] = body.get("suggested", [])
    return {"ok": True, "captures": {t: {k: v for k, v in c.items()} for t, c in page["captures"].items()}}
