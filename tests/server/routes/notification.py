"""The notification settings of a server ("ULVO.Tarnwatch.Notification"), kept per run: the
advanced options that the Notification app's Advanced tab reads and saves.

  POST /__test__/notification-advanced {...}: replaces the advanced options (members as
      "GetAdvSetting" answers them)

  fixture handlers: "notify_get_adv" (GetAdvSetting), "notify_set_adv" (SetAdvSetting: the five
  keys of the form, all required, the interval in seconds from 60; "blFirstOpen" is false after it)
ENTRIES lists their dispatch entries.
"""
from tarnserver import registry

KEY = "notification_advanced"
API = "ULVO.Tarnwatch.Notification"
DEFAULT = {"blSyncHollexNotify": False, "blCompactMsg": False, "tq_pkg_name": "Tarnwatch",
           "company_name": "Tarn", "CompactMsgInterval": 60, "blHollexJoinCMS": False, "blFirstOpen": False}
SAVED_KEYS = ("blSyncHollexNotify", "blCompactMsg", "tq_pkg_name", "company_name", "CompactMsgInterval")
ENTRIES = [{"api": API, "method": "GetAdvSetting", "handler": "notify_get_adv"},
           {"api": API, "method": "SetAdvSetting", "handler": "notify_set_adv"}]


def advanced(state):
    return state.extensions.setdefault(KEY, dict(DEFAULT))


@registry.control("notification-advanced")
async def set_notification_advanced(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ctx.state.extensions[KEY] = dict(DEFAULT, **body)
    return {"ok": True}


@registry.handler("notify_get_adv")
async def notify_get_adv(ctx):
    return {"success": True, "data": dict(advanced(ctx.state))}


@registry.handler("notify_set_adv")
async def notify_set_adv(ctx):
    params = ctx.params
    if any(k not in params for k in SAVED_KEYS):
        return {"success": False, "error": {"code": 400}}
    interval = params["CompactMsgInterval"]
    if not isinstance(interval, int) or isinstance(interval, bool) or interval < 60:
        return {"success": False, "error": {"code": 400}}
    settings = advanced(ctx.state)
    settings.update({k: params[k] for k in SAVED_KEYS})
    settings["blFirstOpen"] = False
    return {"success": True}
