"""Settings the demo site keeps as a server does, read back as they were saved:

- per recording server, the live view's advanced alert settings ("ULVO.Tarnwatch.Alert.Setting"
  "GetAdvSetting", "SetAdvSetting"): how an alert shows and how long its history is kept;
- per account, the display settings of the live view and the timeline
  ("ULVO.Tarnwatch.PersonalSettings.Layout" "LoadSetting", "SaveSetting": labels on the cells and
  a fixed picture ratio) and the buttons of each joystick model ("ULVO.Tarnwatch.JoystickSetting"
  "Get", "Save"), whose change every client is told of.

A save that sends a member of another kind, or a number out of its range, is refused with 400
and changes nothing. Everything is kept in the server state, so a reset starts afresh.
install() hands in how a call's server and account are found.
"""
from tarnserver import registry

KEY = "demo_kept_settings"
ALERT_API = "ULVO.Tarnwatch.Alert.Setting"
LAYOUT_API = "ULVO.Tarnwatch.PersonalSettings.Layout"
JOYSTICK_API = "ULVO.Tarnwatch.JoystickSetting"

# A camera in alert flashes its tile's frame and icon; no sound, no pop-up. The alert log is kept
# a month, its recordings a week, the archive folder without a size limit.
ALERT_DEFAULTS = {"enableBeep": False, "enableIconFlash": True, "frameType": 2, "maxPopout": 0,
                  "logRotDay": 30, "recRotDay": 7, "blRecRotBySize": False, "recRotSize": 100}
# The members of the advanced alert settings: their kind and, for numbers, their range.
ALERT_MEMBERS = {"enableBeep": bool, "enableIconFlash": bool, "blRecRotBySize": bool, "frameType": (0, 2),
                 "maxPopout": (0, 5), "logRotDay": (1, 90), "recRotDay": (1, 90), "recRotSize": (1, 500)}
# The live view (app type 0) and the timeline (1) answer their display settings under names of
# their own. The live view shows the cells' names from the start; so does the timeline.
DISPLAY_NAMES = {0: ("liveview_info", "liveview_fixed_ratio"), 1: ("timeline_info", "timeline_fixed_ratio")}
DISPLAY_DEFAULTS = {"liveview_info": True, "liveview_fixed_ratio": False, "timeline_info": True,
                    "timeline_fixed_ratio": False}
REFUSED = {"success": False, "error": {"code": 400}}

_HOOKS = {}


def install(server_of, account_of, say, joystick_changed):
    """server_of(ctx): the recording server a call is for (0: the logged-in one);
    account_of(ctx): the account of the call's session; say(text): a line of the demo's log;
    joystick_changed(): tells every client that joystick settings changed, so each reloads its own."""
    _HOOKS.update(server_of=server_of, account_of=account_of, say=say, joystick_changed=joystick_changed)


def entries():
    return [{"api": ALERT_API, "method": m, "handler": "demo_alert_advanced"} for m in ("GetAdvSetting",
                                                                                       "SetAdvSetting")] + \
        [{"api": LAYOUT_API, "method": m, "handler": "demo_display_settings"} for m in ("LoadSetting",
                                                                                       "SaveSetting")] + \
        [{"api": JOYSTICK_API, "method": m, "handler": "demo_joystick_settings"} for m in ("Get", "Save")]


def _kept(state, part):
    return state.extensions.setdefault(KEY, {}).setdefault(part, {})


def _is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def _fits(kind, value):
    if kind is bool:
        return isinstance(value, bool)
    return _is_int(value) and kind[0] <= value <= kind[1]


def alert_settings(state, server):
    return _kept(state, "alert").setdefault(server, dict(ALERT_DEFAULTS))


@registry.handler("demo_alert_advanced")
async def demo_alert_advanced(ctx):
    """The server's advanced alert settings; a save sends them all ("maxPopout" only when the
    page read it) and keeps the members it sends."""
    server = _HOOKS["server_of"](ctx)
    kept = alert_settings(ctx.state, server)
    if ctx.entry.get("method") == "GetAdvSetting":
        return {"success": True, "data": dict(kept)}
    sent = {k: ctx.params[k] for k in ALERT_MEMBERS if k in ctx.params}
    required = set(ALERT_MEMBERS) - {"maxPopout"}
    if not required <= set(sent) or not all(_fits(ALERT_MEMBERS[k], v) for k, v in sent.items()):
        _HOOKS["say"]("alert SetAdvSetting on server %d refused: %r" % (server, ctx.params))
        return REFUSED
    kept.update(sent)
    _HOOKS["say"]("alert SetAdvSetting on server %d: beep %s, icon %s, frame %d, pop-ups %d, logs %d days, "
                  "recordings %d days" % (server, kept["enableBeep"], kept["enableIconFlash"], kept["frameType"],
                                          kept["maxPopout"], kept["logRotDay"], kept["recRotDay"]))
    return {"success": True}


def display_settings(state, account):
    return _kept(state, "display").setdefault(account, dict(DISPLAY_DEFAULTS))


@registry.handler("demo_display_settings")
async def demo_display_settings(ctx):
    """The account's display settings of both apps; a save names its app ("appType" 0 or 1)
    with "showInfo" and "fixedRatio"."""
    account = _HOOKS["account_of"](ctx)
    kept = display_settings(ctx.state, account)
    if ctx.entry.get("method") == "LoadSetting":
        return {"success": True, "data": dict(kept)}
    p = ctx.params
    app = p.get("appType")
    if not _is_int(app) or app not in DISPLAY_NAMES or not all(
            isinstance(p.get(k), bool) for k in ("showInfo", "fixedRatio")):
        return REFUSED
    info, ratio = DISPLAY_NAMES[app]
    kept.update({info: p["showInfo"], ratio: p["fixedRatio"]})
    _HOOKS["say"]("display settings of %r, app %d: labels %s, fixed ratio %s"
                  % (account, app, p["showInfo"], p["fixedRatio"]))
    return {"success": True}


def joystick_settings(state, account):
    return _kept(state, "joystick").setdefault(account, {})


@registry.handler("demo_joystick_settings")
async def demo_joystick_settings(ctx):
    """The account's saved setting of each joystick model: "Get" answers those of the models
    its "joystickModelList" names (a model never saved is left out, and the client keeps its
    factory setting); "Save" keeps "options" (text) and "speedControl" (0 or 1) of "model"."""
    account = _HOOKS["account_of"](ctx)
    kept = joystick_settings(ctx.state, account)
    p = ctx.params
    if ctx.entry.get("method") == "Get":
        asked = p.get("joystickModelList")
        names = [n for n in asked.split(",") if n] if isinstance(asked, str) else []
        return {"success": True, "data": {"joystick": [dict(kept[n], modelName=n) for n in names if n in kept]}}
    model, options, speed = p.get("model"), p.get("options"), p.get("speedControl")
    if not isinstance(model, str) or not model or not isinstance(options, str) or speed not in (0, 1) \
            or isinstance(speed, bool):
        return REFUSED
    kept[model] = {"options": options, "speedControl": speed}
    _HOOKS["say"]("joystick setting of %r for %s saved" % (account, model))
    _HOOKS["joystick_changed"]()
    return {"success": True}
