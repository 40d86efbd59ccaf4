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
The local Gmail sign-in pages of the e-mail tab's sign-in view:

  GET /gmail/signin: a page that moves on to /gmail/done at once (the "sign-in")
  GET /gmail/done: the redirect page; its script variable "data" holds the account's
      address and tokens ("info" "emails" [0] "value", "resp" "access_token", "expires_in",
      "refresh_token")
  GET /gmail/elsewhere: a page with the same "data" at another path (it must not be read)
ENTRIES lists their dispatch entries.
"""
import copy
import json

from aiohttp import web

from tarnserver import registry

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
    return {"success": True, "data": dict(mail_sets(ctx.state)["own"])}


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
    own.update({k: v for k, v in params.items() if k in OWN_MAIL_DEFAULT or k in (
        "mailMethod", "smtpServerProvider", "mail_recipient", "expiresIn", "refreshToken")})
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


def seed_demo(state):
    state.extensions.setdefault(MAIL_KEY, {"own": dict(DEMO_OWN_MAIL), "hollex": json_copy(DEMO_HOLLEX_MAIL)})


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
