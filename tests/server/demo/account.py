"""The options of the account a session belongs to ("ULVO.Tarnwatch.UserPrivilege" "LoadOptions"
and "SaveOptions"), as the options window reads and writes them: its name, its description (the
users app's "fullname" of the same account) and a new password, which the account's next login
needs. Every account of the site is a user of the users app: a description saved here shows
there, and the other way round.

The password of the demo's own accounts (the administrators, whose passwords come from the
command line) changes in the server state, so a reset gives them their first passwords again;
a users-app user's password changes where the users app keeps it. Either way the sessions of
that account are told, as a server tells them (the users app's edits of a password too).
"""
from demo.rights import as_int as _int
from tarnserver import registry

KEY = "demo_own_passwords"
# The descriptions of the demo's own accounts that no users-app user holds (the users app renamed
# it), kept beside the passwords.
DESCRIPTIONS_KEY = "demo_own_descriptions"
# A new password and its confirmation that differ.
MISMATCH = 3009
NOT_PERMITTED = {"success": False, "error": {"code": 105}}

_HOOKS = {}


def install(demo_of, user_store, route_module, password_changed):
    """demo_of(): the site; user_store(state): the users app's store; route_module(name): a route
    file's module; password_changed(state, account, user record or None): tells the account's
    sessions that its password changed."""
    _HOOKS.update(demo_of=demo_of, user_store=user_store, route_module=route_module,
                  password_changed=password_changed)


def entries():
    api = "ULVO.Tarnwatch.UserPrivilege"
    return [{"api": api, "method": "LoadOptions", "handler": "demo_options"},
            {"api": api, "method": "SaveOptions", "handler": "demo_options"}]


def password_of(state, account, first):
    """The password a demo account logs in with now: the one saved in its options, else first."""
    return state.extensions.get(KEY, {}).get(account, first)


def _account(ctx):
    return ctx.state.sessions.get(ctx.record["cookies"].get("id", ""), "admin")


def _unchanged_pair():
    saved = _HOOKS["route_module"]("user_options")
    return saved.UNCHANGED_PASSWORD, saved.UNCHANGED_CONFIRM


def options_of(state, account):
    """The account's options as the server answers them: a local account edits its description and
    password; a directory account's come from its directory."""
    users = _HOOKS["route_module"]("user_privilege")
    page = _HOOKS["user_store"](state)
    user = users.find_user(page, account)
    if user is None:
        user = {"fullname": state.extensions.get(DESCRIPTIONS_KEY, {}).get(account, "")}
    local = _int(user.get("authType"), 1) == 1
    return {"username": account, "fullname": user.get("fullname", ""), "editable": local,
            "disallowchpasswd": False, "passwdRules": {"strong_password": page["strongPassword"]}}


@registry.handler("demo_options")
async def demo_options(ctx):
    account = _account(ctx)
    if ctx.entry.get("method") == "LoadOptions":
        return {"success": True, "data": options_of(ctx.state, account)}
    demo = _HOOKS["demo_of"]()
    users = _HOOKS["route_module"]("user_privilege")
    page = _HOOKS["user_store"](ctx.state)
    p = ctx.params
    own = account in demo.accounts or account in demo.otp_accounts
    user = users.find_user(page, account)
    if user is None and own:
        user = {"authType": 1}
    # An account saves its own options only, and a directory account none.
    if p.get("userName") != account or user is None or _int(user.get("authType"), 1) != 1:
        demo.say("options save of %r by %r refused" % (p.get("userName"), account))
        return NOT_PERMITTED
    password, confirm = p.get("userPwd"), p.get("userConfirmPwd")
    changed = password is not None and (password, confirm) != _unchanged_pair()
    if changed and (not isinstance(password, str) or not password or password != confirm):
        return {"success": False, "error": {"code": MISMATCH}}
    if isinstance(p.get("userDesc"), str):
        user["fullname"] = p["userDesc"]
        if users.find_user(page, account) is None:
            ctx.state.extensions.setdefault(DESCRIPTIONS_KEY, {})[account] = p["userDesc"]
    if changed:
        if own:
            ctx.state.extensions.setdefault(KEY, {})[account] = password
        else:
            page["passwords"][account] = password
        _HOOKS["password_changed"](ctx.state, account, users.find_user(page, account))
    demo.say("options of %r saved%s" % (account, ", with a new password" if changed else ""))
    return {"success": True}
