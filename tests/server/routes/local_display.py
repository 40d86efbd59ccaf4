"""The automatic login of a recorder's local display ("ULVO.Tarnwatch.LocalDisplay"), kept per run.

  GetAutoLogin   {"staySignedIn", "userName", "password"}: the stored password leaves as the
                 placeholder "########" (empty when none is stored), as a server never hands
                 out a password
  SetAutoLogin   "staySignedIn", "userName" and "password" (sent in the envelope); the
                 placeholder keeps the stored password
  CheckLogin     whether "userName" and "password" may log in (the placeholder stands for the
                 stored password): LOGIN_OK(state, user, password) when set (the demo's accounts),
                 else whether they are the stored ones; error 400 when not
  seed(state, record) sets what is stored before the first call (the demo's display logs in
  as its limited viewer); without it nothing is stored.
ENTRIES lists the dispatch entries.
"""
from tarnserver import registry

KEY = "local_display"
API = "ULVO.Tarnwatch.LocalDisplay"
PLACEHOLDER = "########"
ENTRIES = [{"api": API, "method": m, "handler": "local_display"} for m in ("GetAutoLogin", "SetAutoLogin",
                                                                             "CheckLogin")]
# LOGIN_OK(state, user, password): whether an account may log in with that password; None: only the
# stored account.
LOGIN_OK = None


def seed(state, record):
    state.extensions[KEY] = {"staySignedIn": bool(record.get("staySignedIn")),
                             "userName": str(record.get("userName", "")), "password": str(record.get("password", ""))}


def stored(state):
    return state.extensions.setdefault(KEY, {"staySignedIn": False, "userName": "", "password": ""})


def _text(value):
    return value if isinstance(value, str) else ""


def _is_true(value):
    return value is True or value == 1 or (isinstance(value, str) and value.lower() in ("true", "1"))


@registry.handler("local_display")
async def local_display(ctx):
    page = stored(ctx.state)
    method = ctx.entry.get("method")
    params = ctx.params
    if method == "GetAutoLogin":
        return {"success": True, "data": {"staySignedIn": page["staySignedIn"], "userName": page["userName"],
                                          "password": PLACEHOLDER if page["password"] else ""}}
    if "envelope_error" in ctx.record:
        return {"success": False, "error": {"code": 400}}
    sent = _text(params.get("password"))
    password = page["password"] if sent == PLACEHOLDER else sent
    if method == "CheckLogin":
        user = _text(params.get("userName"))
        if LOGIN_OK is not None:
            ok = bool(LOGIN_OK(ctx.state, user, password))
        else:
            ok = bool(password) and (user, password) == (page["userName"], page["password"])
        return {"success": True} if ok else {"success": False, "error": {"code": 400}}
    page.update(staySignedIn=_is_true(params.get("staySignedIn")), userName=_text(params.get("userName")),
                password=password)
    return {"success": True}
