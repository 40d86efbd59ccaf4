"""The two-way audio window's calls: a camera's audio output settings, kept per camera. The demo
site serves its cameras through the same functions.

  POST /__test__/audio-settings {"cameras": {"<camera id>": {"keepSetting": false,
                                    "gainList": [{"gain": "1"}, ...], "total": 2,
                                    "gainRangeMin": 0, "gainRangeMax": 0, "outputGain": "1",
                                    "gainUnit": "dB"}},
                                 "fail": {"<method>": code}}     that method fails with that code
  EnumSetting ("camId": the stored settings, or none of them for an unknown camera: keep off,
  no list, no range, gain ""), SaveSetting (stores "keepSetting" and, when sent, "outputGain";
  code 400 unless "keepSetting" is a JSON bool and "outputGain", when sent, a string).
"""
import copy

from tarnserver import registry
from tarnserver.state import normalize_entry

API = "ULVO.Tarnwatch.AudioOut"
ENTRIES = [{"api": API, "method": m, "handler": "audio_settings_call"} for m in ("EnumSetting", "SaveSetting")]
DEFAULT = {"keepSetting": False, "gainList": [], "total": 0, "gainRangeMin": 0, "gainRangeMax": 0, "outputGain": ""}


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def new_state(cameras=None, fail=None):
    return {"cameras": {str(k): copy.deepcopy(v) for k, v in (cameras or {}).items()}, "fail": dict(fail or {})}


def call(state, method, params):
    cam = state["cameras"].setdefault(str(_int(params.get("camId"), -1)), copy.deepcopy(DEFAULT))
    if method == "EnumSetting":
        return copy.deepcopy(cam)
    if method == "SaveSetting":
        if not isinstance(params.get("keepSetting"), bool):
            return None
        if "outputGain" in params and not isinstance(params["outputGain"], str):
            return None
        cam["keepSetting"] = params["keepSetting"]
        if "outputGain" in params:
            cam["outputGain"] = params["outputGain"]
        return {}
    return None


def answer(state, method, params):
    code = state["fail"].get(method)
    if code:
        return {"success": False, "error": {"code": code}}
    data = call(state, method, params)
    if data is None:
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": data}


@registry.control("audio-settings")
async def set_audio_settings(ctx):
    body = ctx.body if isinstance(getattr(ctx, "body", None), dict) else {}
    ctx.state.extensions["audio-settings"] = new_state(body.get("cameras"), body.get("fail"))
    ctx.state.add_entries([normalize_entry(dict(e), "audio-settings") for e in ENTRIES])
    return {"ok": True}


@registry.handler("audio_settings_call")
async def audio_settings_call(ctx):
    state = ctx.state.extensions.setdefault("audio-settings", new_state())
    return answer(state, ctx.entry.get("method"), ctx.params)
