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
    ({name: password}); then others are refused with "refuse_code" (default 400)."""
    if "envelope_error" in ctx.record:
        return {"success": False, "error": {"code": ctx.entry.get("refuse_code", 400)}}
    # Credentials are plain text as typed, never JSON.
    params = dict(ctx.query)
    params.update(ctx.record.get("envelope", {}))
    accounts = ctx.entry.get("accounts")
    account, password = params.get("account"), params.get("passwd")
    if isinstance(accounts, dict) and accounts.get(account) != password:
        return {"success": False, "error": {"code": ctx.entry.get("refuse_code", 400)}}
    sid = secrets.token_urlsafe(24)
    ctx.state.sessions[sid] = account
    data = {"sid": sid}
    if ctx.entry.get("did") is not None:
        data["did"] = ctx.entry["did"]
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
