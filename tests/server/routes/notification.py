"""The notification settings of a server ("ULVO.Tarnwatch.Notification"), kept per run: the
advanced options that the Notification app's Advanced tab reads and saves.

  POST /__test__/notification-advanced {...}: replaces the advanced options (members as
      "GetAdvSetting" answers them)

  fixture handlers: "notify_get_adv" (GetAdvSetting), "notify_set_adv" (SetAdvSetting: the five
  keys of the form, all required, the interval in seconds from 60; "blFirstOpen" is false after it)
The e-mail settings, kept twice as the server keeps them:

  POST /__test__/notification-email {"own": {...}, "hollex": {...}}: replaces either set
      (members as the own "GetSetting" and the Hollex "get" answer them; the Hollex set may
      hold "smtp_auth" "pass", which "get" never hands out)
  POST /__test__/notification-email {}: both sets as stored now (every call answers them)

  fixture handlers: "notify_mail_get", "notify_mail_set" (the own set: "attachSnapshot",
  "enableInterval" and "msgInterval" required, the rest taken as sent; "msgInterval" 1 to
  10000), "notify_mail_test" (SendTestMail: fails with 507 while the own set is signed in
  to Gmail without a refresh token, else succeeds when mail is on), "hollex_mail_get",
  "hollex_mail_set" ("mail" must be two strings; "smtp_auth" "pass" kept when absent, the
  placeholder "########" refused)
The push-service settings and paired devices, kept twice as well:

  POST /__test__/notification-push {"own": {...}, "hollex_mail": {...}, "hollex_mobile": bool,
      "verified": [addresses], "own_devices": [...], "hollex_devices": [...]}: replaces what
      is given; every call answers the state
  fixture handlers: "push_get", "push_set" (own set; "unverifiedMails" names the recipients
  not in "verified"), "push_verify" (SendVerificationMail, "mailAccounts" required),
  "push_test", "push_list_devices", "push_unpair" ("targetIds" must be a string),
  "hollex_push_mail_get", "hollex_push_mail_set" ("mail" one or two strings),
  "hollex_push_status" ("verified_mail"), "hollex_push_verify", "hollex_push_conf_get",
  "hollex_push_conf_set", "hollex_push_devices", "hollex_push_unpair" ("target_id_list" a
  string)

The local Gmail sign-in pages of the e-mail tab's sign-in view:

  GET /gmail/signin: a page that moves on to /gmail/done at once (the "sign-in")
  GET /gmail/done: the redirect page; its script variable "data" holds the account's
      address and tokens ("info" "emails" [0] "value", "resp" "access_token", "expires_in",
      "refresh_token")
  GET /gmail/elsewhere: a page with the same "data" at another path (it must not be read)
The schedule batch edit, per recording server (0 the logged-in one; a forwarded call is
the inner call's server):

  POST /__test__/notification-schedule {"servers": {"<id>": {"filters": [...], "authCamList": [...],
      "authIOList": [...], "doors": [...], "trans": [...]}}}: replaces the named servers'
      sources (a server not named keeps its own; absent members are the defaults below)
  POST /__test__/notification-schedule {}: every server's state, with "batches": the
      "SetBatchSchedule" bodies it accepted, oldest first

  fixture handlers: "notify_filter_get" (Notification.Filter Get: {"list": filters}),
  "notify_load_profile" (UserPrivilege LoadProfile: "authCamList", "authIOList"),
  "notify_door_enum" (AxisAcsCtrler Enum: {"data": doors}), "notify_trans_enum"
  (Transactions.Device Enum: {"data": trans}), "notify_set_batch_schedule" (SetBatchSchedule:
  "eventTypes" and the five id lists strings of comma-separated numbers or "", "filter" the
  int 7, "schedule" 7 arrays of 48 {"schedule": "<digit>"}; anything else fails with 400)
ENTRIES lists their dispatch entries.
"""
import copy
import json

from aiohttp import web

from tarnserver import registry, stored_secret

KEY = "notification_advanced"
API = "ULVO.Tarnwatch.Notification"
DEFAULT = {"blSyncHollexNotify": False, "blCompactMsg": False, "tq_pkg_name": "Tarnwatch",
           "company_name": "Tarn", "CompactMsgInterval": 60, "blHollexJoinCMS": False, "blFirstOpen": False}
SAVED_KEYS = ("blSyncHollexNotify", "blCompactMsg", "tq_pkg_name", "company_name", "CompactMsgInterval")
MAIL_KEY = "notification_email"
MAIL_API = "ULVO.Tarnwatch.Notification.Email"
HOLLEX_MAIL_API = "ULVO.Core.Notification.Mail.Conf"
OWN_MAIL_DEFAULT = {"mailEnable": False, "primaryEmail": "", "secondaryEmail": "", "subjectPrefix": "",
                    "smtpServer": "", "smtpServerPort": 25, "auth": True, "authUserName": "", "authPassword": "",
                    "ssl": True, "senderName": "", "senderMail": "", "oauthApply": False,
                    "attachSnapshot": True, "enableInterval": False, "msgInterval": 1}
HOLLEX_MAIL_DEFAULT = {"enable_mail": False, "mail": ["", ""], "subject_prefix": "",
                       "smtp_info": {"server": "", "port": 25, "ssl": True},
                       "smtp_auth": {"enable": True, "user": "", "pass": ""},
                       "sender_name": "", "sender_mail": "", "enable_oauth": False, "send_welcome_mail": False}
PLACEHOLDER = "########"
ENTRIES = [{"api": API, "method": "GetAdvSetting", "handler": "notify_get_adv"},
           {"api": API, "method": "SetAdvSetting", "handler": "notify_set_adv"},
           {"api": MAIL_API, "method": "GetSetting", "handler": "notify_mail_get"},
           {"api": MAIL_API, "method": "SetSetting", "handler": "notify_mail_set"},
           {"api": MAIL_API, "method": "SendTestMail", "handler": "notify_mail_test"},
           {"api": HOLLEX_MAIL_API, "method": "get", "handler": "hollex_mail_get"},
           {"api": HOLLEX_MAIL_API, "method": "set", "handler": "hollex_mail_set"}]
PUSH_KEY = "notification_push"
PUSH_API = "ULVO.Tarnwatch.Notification.PushService"
HOLLEX_PUSH_MAIL_API = "ULVO.Core.Notification.Push.Mail"
HOLLEX_PUSH_CONF_API = "ULVO.Core.Notification.Push.Conf"
HOLLEX_PUSH_MOBILE_API = "ULVO.Core.Notification.Push.Mobile"
OWN_PUSH_DEFAULT = {"ulvoMailEnable": False, "primaryEmail": "", "secondaryEmail": "", "mobileEnable": False,
                    "attachSnapshot": True, "enableInterval": False, "msgInterval": 1}
ENTRIES += [{"api": PUSH_API, "method": "GetSetting", "handler": "push_get"},
            {"api": PUSH_API, "method": "SetSetting", "handler": "push_set"},
            {"api": PUSH_API, "method": "SendVerificationMail", "handler": "push_verify"},
            {"api": PUSH_API, "method": "SendTestMessage", "handler": "push_test"},
            {"api": PUSH_API, "method": "ListMobileDevice", "handler": "push_list_devices"},
            {"api": PUSH_API, "method": "UnpairMobileDevice", "handler": "push_unpair"},
            {"api": HOLLEX_PUSH_MAIL_API, "method": "get", "handler": "hollex_push_mail_get"},
            {"api": HOLLEX_PUSH_MAIL_API, "method": "set", "handler": "hollex_push_mail_set"},
            {"api": HOLLEX_PUSH_MAIL_API, "method": "status", "handler": "hollex_push_status"},
            {"api": HOLLEX_PUSH_MAIL_API, "method": "send_verify", "handler": "hollex_push_verify"},
            {"api": HOLLEX_PUSH_CONF_API, "method": "get", "handler": "hollex_push_conf_get"},
            {"api": HOLLEX_PUSH_CONF_API, "method": "set", "handler": "hollex_push_conf_set"},
            {"api": HOLLEX_PUSH_MOBILE_API, "method": "list", "handler": "hollex_push_devices"},
            {"api": HOLLEX_PUSH_MOBILE_API, "method": "unpair", "handler": "hollex_push_unpair"}]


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


def mail_sets(state):
    return state.extensions.setdefault(MAIL_KEY, {"own": dict(OWN_MAIL_DEFAULT),
                                                  "hollex": json_copy(HOLLEX_MAIL_DEFAULT)})


def json_copy(value):
    return copy.deepcopy(value)


def is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


@registry.control("notification-email")
async def notification_email(ctx):
    sets = mail_sets(ctx.state)
    body = ctx.body if isinstance(ctx.body, dict) else None
    if body:
        if isinstance(body.get("own"), dict):
            sets["own"] = dict(OWN_MAIL_DEFAULT, **body["own"])
        if isinstance(body.get("hollex"), dict):
            sets["hollex"] = dict(json_copy(HOLLEX_MAIL_DEFAULT), **json_copy(body["hollex"]))
    return json_copy(sets)


@registry.handler("notify_mail_get")
async def notify_mail_get(ctx):
    own = mail_sets(ctx.state)["own"]
    return {"success": True, "data": dict(own, authPassword=stored_secret.shown(own.get("authPassword")))}


@registry.handler("notify_mail_set")
async def notify_mail_set(ctx):
    params = ctx.params
    if any(k not in params for k in ("attachSnapshot", "enableInterval", "msgInterval")):
        return {"success": False, "error": {"code": 400}}
    if not is_int(params["msgInterval"]) or not 1 <= params["msgInterval"] <= 10000:
        return {"success": False, "error": {"code": 400}}
    if "smtpServerPort" in params and (not is_int(params["smtpServerPort"])
                                       or not 1 <= params["smtpServerPort"] <= 65535):
        return {"success": False, "error": {"code": 400}}
    own = mail_sets(ctx.state)["own"]
    stored = own.get("authPassword", "")
    own.update({k: v for k, v in params.items() if k in OWN_MAIL_DEFAULT or k in (
        "mailMethod", "smtpServerProvider", "mail_recipient", "expiresIn", "refreshToken")})
    own["authPassword"] = stored_secret.kept(own.get("authPassword", ""), stored)
    return {"success": True}


@registry.handler("notify_mail_test")
async def notify_mail_test(ctx):
    own = mail_sets(ctx.state)["own"]
    if own.get("oauthApply") and not own.get("refreshToken"):
        return {"success": False, "error": {"code": 507}}
    if not own.get("mailEnable"):
        return {"success": False, "error": {"code": 400, "errors": {"param1": "Mail notification is off"}}}
    return {"success": True}


@registry.handler("hollex_mail_get")
async def hollex_mail_get(ctx):
    data = json_copy(mail_sets(ctx.state)["hollex"])
    data.get("smtp_auth", {}).pop("pass", None)
    return {"success": True, "data": data}


@registry.handler("hollex_mail_set")
async def hollex_mail_set(ctx):
    params = ctx.params
    mail = params.get("mail")
    if not isinstance(mail, list) or len(mail) != 2 or not all(isinstance(m, str) for m in mail):
        return {"success": False, "error": {"code": 400}}
    auth = params.get("smtp_auth")
    if auth is not None and (not isinstance(auth, dict) or auth.get("pass") == PLACEHOLDER):
        return {"success": False, "error": {"code": 400}}
    hollex = mail_sets(ctx.state)["hollex"]
    for key in ("mail", "enable_mail", "subject_prefix", "sender_name", "sender_mail", "send_welcome_mail",
                "enable_oauth", "smtp_oauth"):
        if key in params:
            hollex[key] = json_copy(params[key])
    if isinstance(params.get("smtp_info"), dict):
        hollex["smtp_info"] = dict(hollex.get("smtp_info", {}), **params["smtp_info"])
    if auth is not None:
        hollex["smtp_auth"] = dict(hollex.get("smtp_auth", {}), **auth)
    if "enable_oauth" not in params:
        hollex["enable_oauth"] = False
    return {"success": True}


# The demo site's sets: the application mails the harbour office through its own server, and
# Hollex (shown once the advanced tab syncs with it) mails the night shift through Outlook.
DEMO_OWN_MAIL = dict(OWN_MAIL_DEFAULT, mailEnable=True, primaryEmail="office@harbour.example",
                     secondaryEmail="security@harbour.example", subjectPrefix="[Tarnwatch]",
                     smtpServer="mail.harbour.example", smtpServerPort=587, authUserName="tarnwatch",
                     authPassword="demo-password", senderName="Harbour cameras",
                     senderMail="cameras@harbour.example", enableInterval=True, msgInterval=5)
DEMO_HOLLEX_MAIL = dict(json_copy(HOLLEX_MAIL_DEFAULT), enable_mail=True, mail=["night@harbour.example", ""],
                        subject_prefix="[Hollex]",
                        smtp_info={"server": "smtp.office365.com", "port": 587, "ssl": True},
                        smtp_auth={"enable": True, "user": "night@harbour.example", "pass": "demo-password"},
                        sender_mail="night@harbour.example")


DEMO_PUSH = {
    "own": dict(OWN_PUSH_DEFAULT, ulvoMailEnable=True, primaryEmail="office@harbour.example",
                secondaryEmail="new.guard@harbour.example", mobileEnable=True),
    "hollex_mail": {"enable_mail": True, "mail": ["night@harbour.example"]}, "hollex_mobile": True,
    # The new guard has not confirmed the address yet: the tab shows the note and polls.
    "verified": ["office@harbour.example", "night@harbour.example"],
    "own_devices": [{"targetId": 4101, "appVersion": "3.2.1", "deviceName": "Harbour office phone",
                     "firmwareVersion": "Android 14"},
                    {"targetId": 4102, "appVersion": "3.1.0", "deviceName": "Night shift tablet",
                     "firmwareVersion": "iPadOS 17.4"}],
    "hollex_devices": [{"targetId": 77, "appVersion": "2.0.4", "deviceName": "Admin phone",
                        "firmwareVersion": "iOS 17.5"}],
    "sent_verify": []}


def seed_demo(state):
    state.extensions.setdefault(MAIL_KEY, {"own": dict(DEMO_OWN_MAIL), "hollex": json_copy(DEMO_HOLLEX_MAIL)})
    state.extensions.setdefault(PUSH_KEY, json_copy(DEMO_PUSH))


GMAIL_DATA = {"info": {"emails": [{"value": "ops@gmail.example"}]},
              "resp": {"access_token": "access-1", "expires_in": 3600, "refresh_token": "refresh-1"}}


def _page(script):
    return web.Response(text="<html><body><script>%s</script>signed in</body></html>" % script,
                        content_type="text/html")


@registry.route("GET", "/gmail/signin")
async def gmail_signin(ctx):
    target = ctx.request.query.get("to", "/gmail/done")
    return _page("window.location.replace(%s);" % json.dumps(target))


@registry.route("GET", "/gmail/done")
async def gmail_done(ctx):
    return _page("var data = %s;" % json.dumps(GMAIL_DATA))


@registry.route("GET", "/gmail/elsewhere")
async def gmail_elsewhere(ctx):
    return _page("var data = %s;" % json.dumps(GMAIL_DATA))


def push_state(state):
    return state.extensions.setdefault(PUSH_KEY, {
        "own": dict(OWN_PUSH_DEFAULT), "hollex_mail": {"enable_mail": False, "mail": []},
        "hollex_mobile": False, "verified": [], "own_devices": [], "hollex_devices": [], "sent_verify": []})


def _unverified(push, mails):
    return ",".join(m for m in mails if m and m not in push["verified"])


def _own_push_reply(push):
    own = push["own"]
    return dict(own, unverifiedMails=_unverified(push, [own["primaryEmail"], own["secondaryEmail"]]))


@registry.control("notification-push")
async def notification_push(ctx):
    push = push_state(ctx.state)
    body = ctx.body if isinstance(ctx.body, dict) else {}
    if isinstance(body.get("own"), dict):
        push["own"] = dict(OWN_PUSH_DEFAULT, **body["own"])
    for key in ("hollex_mail", "hollex_mobile", "verified", "own_devices", "hollex_devices"):
        if key in body:
            push[key] = json_copy(body[key])
    return json_copy(push)


@registry.handler("push_get")
async def push_get(ctx):
    return {"success": True, "data": _own_push_reply(push_state(ctx.state))}


@registry.handler("push_set")
async def push_set(ctx):
    params = ctx.params
    if any(k not in params for k in ("attachSnapshot", "enableInterval", "msgInterval")):
        return {"success": False, "error": {"code": 400}}
    if not is_int(params["msgInterval"]) or not 1 <= params["msgInterval"] <= 10000:
        return {"success": False, "error": {"code": 400}}
    push = push_state(ctx.state)
    push["own"].update({k: v for k, v in params.items() if k in OWN_PUSH_DEFAULT})
    return {"success": True, "data": {"unverifiedMails": _own_push_reply(push)["unverifiedMails"]}}


@registry.handler("push_verify")
async def push_verify(ctx):
    accounts = ctx.params.get("mailAccounts")
    if not isinstance(accounts, str) or not accounts:
        return {"success": False, "error": {"code": 400}}
    push_state(ctx.state)["sent_verify"].append(accounts)
    return {"success": True}


@registry.handler("push_test")
async def push_test(ctx):
    own = push_state(ctx.state)["own"]
    return {"success": bool(own["ulvoMailEnable"] or own["mobileEnable"])}


def _device_list(devices, hollex):
    names = (("target_id", "app_version", "device_name", "firmware_version") if hollex
             else ("targetId", "appVersion", "deviceName", "firmwareVersion"))
    plain = ("targetId", "appVersion", "deviceName", "firmwareVersion")
    return [{n: d[p] for n, p in zip(names, plain) if p in d} for d in devices]


def _unpair(devices, value):
    if not isinstance(value, str) or not value.lstrip("-").isdigit():
        return False
    before = len(devices)
    devices[:] = [d for d in devices if str(d.get("targetId")) != value]
    return len(devices) < before


@registry.handler("push_list_devices")
async def push_list_devices(ctx):
    return {"success": True, "data": {"list": _device_list(push_state(ctx.state)["own_devices"], False)}}


@registry.handler("push_unpair")
async def push_unpair(ctx):
    ok = _unpair(push_state(ctx.state)["own_devices"], ctx.params.get("targetIds"))
    return {"success": True} if ok else {"success": False, "error": {"code": 400}}


@registry.handler("hollex_push_mail_get")
async def hollex_push_mail_get(ctx):
    return {"success": True, "data": json_copy(push_state(ctx.state)["hollex_mail"])}


@registry.handler("hollex_push_mail_set")
async def hollex_push_mail_set(ctx):
    mail = ctx.params.get("mail")
    if (not isinstance(mail, list) or not 1 <= len(mail) <= 2 or not all(isinstance(m, str) for m in mail)
            or not isinstance(ctx.params.get("enable_mail"), bool)):
        return {"success": False, "error": {"code": 400}}
    push_state(ctx.state)["hollex_mail"] = {"enable_mail": ctx.params["enable_mail"], "mail": mail}
    return {"success": True}


@registry.handler("hollex_push_status")
async def hollex_push_status(ctx):
    push = push_state(ctx.state)
    verified = [m for m in push["hollex_mail"].get("mail", []) if m in push["verified"]]
    return {"success": True, "data": {"verified_mail": verified}}


@registry.handler("hollex_push_verify")
async def hollex_push_verify(ctx):
    push_state(ctx.state)["sent_verify"].append("hollex")
    return {"success": True}


@registry.handler("hollex_push_conf_get")
async def hollex_push_conf_get(ctx):
    return {"success": True, "data": {"mobile_enable": push_state(ctx.state)["hollex_mobile"]}}


@registry.handler("hollex_push_conf_set")
async def hollex_push_conf_set(ctx):
    if not isinstance(ctx.params.get("mobile_enable"), bool):
        return {"success": False, "error": {"code": 400}}
    push_state(ctx.state)["hollex_mobile"] = ctx.params["mobile_enable"]
    return {"success": True}


@registry.handler("hollex_push_devices")
async def hollex_push_devices(ctx):
    return {"success": True, "data": {"list": _device_list(push_state(ctx.state)["hollex_devices"], True)}}


@registry.handler("hollex_push_unpair")
async def hollex_push_unpair(ctx):
    ok = _unpair(push_state(ctx.state)["hollex_devices"], ctx.params.get("target_id_list"))
    return {"success": True} if ok else {"success": False, "error": {"code": 400}}


# ---- the schedule batch edit ----

SCHEDULE_KEY = "notification_schedule"
FILTER_API = "ULVO.Tarnwatch.Notification.Filter"
SCHEDULE_API = "ULVO.Tarnwatch.Notification.Schedule"
ENTRIES += [{"api": FILTER_API, "method": "Get", "handler": "notify_filter_get"},
            {"api": SCHEDULE_API, "method": "SetBatchSchedule", "handler": "notify_set_batch_schedule"},
            {"api": "ULVO.Tarnwatch.AxisAcsCtrler", "method": "Enum", "handler": "notify_door_enum"}]
# LoadProfile and the transaction devices' Enum have entries of their own already (the camera
# requests, the global stores); tests that want these answers add them.
SOURCE_ENTRIES = [{"api": "ULVO.Tarnwatch.UserPrivilege", "method": "LoadProfile", "handler": "notify_load_profile"},
                  {"api": "ULVO.Tarnwatch.Transactions.Device", "method": "Enum", "handler": "notify_trans_enum"}]

# The event group of each notification event type, by what the type is about: 1 the system
# (fans, heat, the snapshot store, failed notices), 2 cameras, 3 I/O modules, 4 video-wall
# decoders, 5 servers, 6 access control, 8 transactions, 9 the archive vault.
EVENT_GROUPS = {1: [24, 25, 36, 66, 67, 68], 2: list(range(0, 15)) + [69, 70], 3: [15, 16, 17, 18, 19],
                4: [20, 21, 22, 23, 75], 5: list(range(26, 36)), 6: list(range(38, 50)) + [71, 73, 74],
                8: [51, 52, 53, 54], 9: list(range(56, 66)) + [72]}


def event_group(event_type):
    """The group a server lists an event type under; None for a type it does not know."""
    return next((group for group, types in EVENT_GROUPS.items() if event_type in types), None)


# The server application's own filter: (group, event types, channel bits). The daily archive
# report (72) and an event type the client does not know (90) are listed as a server lists them.
DEFAULT_FILTER_GROUPS = [(1, [66, 67, 68], 1), (2, [0, 1, 2, 4, 5, 6, 7], 5), (3, [15, 16, 17], 1),
                         (5, [28, 29, 30, 31], 3), (6, [38, 42, 43, 44], 4), (8, [51, 52], 1),
                         (9, [56, 64, 72], 1), (1, [90], 0)]


def default_filters():
    return [{"eventGroupType": group, "eventType": event, "filter": bits}
            for group, events, bits in DEFAULT_FILTER_GROUPS for event in events]


def default_sources():
    return {"filters": default_filters(),
            "authCamList": [{"type": 2, "objId": 0, "groupingId": 0, "objName": ""},
                            {"type": 0, "objId": 1, "groupingId": 0, "status": 1, "objName": "Lobby"},
                            {"type": 0, "objId": 2, "groupingId": 0, "status": 1, "objName": "Yard",
                             "isFisheye": True},
                            {"type": 1, "objId": 4, "groupingId": 0, "objName": "Entrance group"}],
            "authIOList": [{"type": 8, "objId": 0, "groupingId": 0, "objName": ""},
                           {"type": 7, "objId": 3, "groupingId": 0, "status": 1, "access": True,
                            "objName": "Gate I/O"}],
            "doors": [{"id": 1, "grp_id": 0, "name": "Front door controller", "status": 1}],
            "trans": [{"id": 2, "hb_id": 0, "name": "Till 1", "status": 0}]}


def schedule_state(state):
    return state.extensions.setdefault(SCHEDULE_KEY, {"servers": {}, "batches": []})


def server_sources(state, server):
    servers = schedule_state(state)["servers"]
    return servers.setdefault(str(server), default_sources())


def _call_server(ctx):
    inner = ctx.record.get("inner") if ctx.record else None
    if inner is not None and is_int(inner.get("hbId")):
        return inner["hbId"]
    return 0


@registry.control("notification-schedule")
async def notification_schedule(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    sched = schedule_state(ctx.state)
    for server, sources in (body.get("servers") or {}).items():
        merged = default_sources()
        merged.update(sources if isinstance(sources, dict) else {})
        sched["servers"][str(server)] = merged
    return json_copy(sched)


@registry.handler("notify_filter_get")
async def notify_filter_get(ctx):
    return {"success": True, "data": {"list": json_copy(server_sources(ctx.state, _call_server(ctx))["filters"])}}


@registry.handler("notify_load_profile")
async def notify_load_profile(ctx):
    sources = server_sources(ctx.state, _call_server(ctx))
    return {"success": True, "data": {"authCamList": json_copy(sources["authCamList"]),
                                      "authIOList": json_copy(sources["authIOList"])}}


@registry.handler("notify_door_enum")
async def notify_door_enum(ctx):
    return {"success": True, "data": {"data": json_copy(server_sources(ctx.state, _call_server(ctx))["doors"])}}


@registry.handler("notify_trans_enum")
async def notify_trans_enum(ctx):
    return {"success": True, "data": {"data": json_copy(server_sources(ctx.state, _call_server(ctx))["trans"])}}


ID_KEYS = ("eventTypes", "cameraIds", "cameraGroupIds", "ioModuleIds", "ctrlerIds", "transDevIds")


def _id_list(value):
    if not isinstance(value, str):
        return False
    return value == "" or all(part.isdigit() for part in value.split(","))


def _schedule_ok(schedule):
    if not isinstance(schedule, list) or len(schedule) != 7:
        return False
    for day in schedule:
        if not isinstance(day, list) or len(day) != 48:
            return False
        for cell in day:
            if not isinstance(cell, dict) or set(cell) != {"schedule"}:
                return False
            if not isinstance(cell["schedule"], str) or not cell["schedule"].isdigit():
                return False
    return True


@registry.handler("notify_set_batch_schedule")
async def notify_set_batch_schedule(ctx):
    params = ctx.params
    if not all(_id_list(params.get(k)) for k in ID_KEYS) or not params.get("eventTypes"):
        return {"success": False, "error": {"code": 400}}
    if not is_int(params.get("filter")) or params["filter"] != 7 or not _schedule_ok(params.get("schedule")):
        return {"success": False, "error": {"code": 400}}
    batch = {k: params[k] for k in ID_KEYS + ("filter", "schedule")}
    batch["server"] = _call_server(ctx)
    schedule_state(ctx.state)["batches"].append(batch)
    return {"success": True}
