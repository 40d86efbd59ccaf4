"""Replies that need more than a fixed JSON object: login, logout and the
encryption information. Fixture files point at them by name."""
import secrets

from . import registry


@registry.handler("encryption_getinfo")
async def encryption_getinfo(ctx):
    return {"success": True, "data": await ctx.state.keys.info()}


@registry.handler("auth_login")
async def auth_login(ctx):
    """Gives a session id. Over http the credentials come in an envelope, opened
    with the request (dispatch.open_envelope). An entry may list "accounts"
    ({name: password}); then others are refused with "refuse_code" (default 400).
    "otp", "did" and "must_change" add the second factor, the trusted device and the
    forced password change (403/404, 410)."""
    if "envelope_error" in ctx.record:
        return {"success": False, "error": {"code": ctx.entry.get("refuse_code", 400)}}
    # Credentials are plain text as typed, never JSON.
    params = dict(ctx.query)
    params.update(ctx.record.get("envelope", {}))
    accounts = ctx.entry.get("accounts")
    account, password = params.get("account"), params.get("passwd")
    if isinstance(accounts, dict) and accounts.get(account) != password:
        return {"success": False, "error": {"code": ctx.entry.get("refuse_code", 400)}}
    # A second factor: "otp" is the code every account must give, unless the request
    # carries the trusted device id "did". No code: 403; a wrong one: 404.
    otp = ctx.entry.get("otp")
    did = ctx.entry.get("did")
    if otp is not None and (did is None or params.get("device_id") != did):
        code = params.get("otp_code")
        if not code:
            return {"success": False, "error": {"code": 403}}
        if code != otp:
            return {"success": False, "error": {"code": 404}}
    # "must_change": accounts that must change their password before they log in.
    if account in ctx.entry.get("must_change", []):
        return {"success": False, "error": {"code": 410}}
    sid = secrets.token_urlsafe(24)
    ctx.state.sessions[sid] = account
    data = {"sid": sid}
    # With a second factor the device id is handed out only when the device is to be trusted.
    if did is not None and (otp is None or params.get("enable_device_token") == "yes"):
        data["did"] = did
    return {"success": True, "data": data}


@registry.handler("auth_logout")
async def auth_logout(ctx):
    ctx.state.sessions.pop(ctx.record["cookies"].get("id", ""), None)
    return {"success": True}


@registry.handler("echo")
async def echo(ctx):
    """Answers with what arrived; handy for checking how a client builds a call."""
    data = {"params": ctx.params, "cookies": ctx.record["cookies"]}
    if ctx.record.get("inner") is not None:
        data["hbId"] = ctx.record["inner"]["hbId"]
    return {"success": True, "data": data}
