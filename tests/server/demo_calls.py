"""Calls in the client's form that the demo's save tables share beside test_demo's own: a call
to a recording server forwarded through the central one, and the calls of a logged-in account.
"""
import json
import urllib.parse
import urllib.request

from test_demo import TIMEOUT, call, post


def on_server(base, hb_id, api, method, version=1, **params):
    """The call as the client sends it to server hb_id: to the logged-in server itself (0), or
    wrapped in the central server's "Redirect"."""
    if hb_id == 0:
        return post(base, api, method, version, **params)
    inner = dict(params, api=api, method=method, version=version)
    return post(base, "ULVO.Tarnwatch.CMS", "Redirect", 1, hbId=hb_id, webAPI=inner)


def on_server_data(base, hb_id, api, method, version=1, **params):
    reply = on_server(base, hb_id, api, method, version, **params)
    assert reply.get("success"), "%s %s on server %d failed: %r" % (api, method, hb_id, reply)
    return reply.get("data")


def log_in(base, account, password, code=None):
    """The session id of a login (with its one-time code, for an account that needs one), or None
    when it is refused."""
    extra = {"otp_code": code} if code else {}
    reply = call(base, "ULVO.API.Auth", "Login", 6, path="/webapi/auth.cgi", account=account, passwd=password,
                 **extra)
    return reply["data"]["sid"] if reply.get("success") else None


def as_account(base, sid, api, method, version=1, **params):
    """A POST of the account logged in with session sid."""
    form = {"api": json.dumps(api), "method": json.dumps(method), "version": str(version)}
    form.update({k: json.dumps(v, separators=(",", ":")) for k, v in params.items()})
    request = urllib.request.Request(base + "/webapi/entry.cgi",
                                     data=urllib.parse.urlencode(form, quote_via=urllib.parse.quote).encode(),
                                     method="POST", headers={"Content-Type": "application/x-www-form-urlencoded",
                                                             "Cookie": "id=" + sid})
    with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
        return json.loads(reply.read())


def as_account_data(base, sid, api, method, version=1, **params):
    reply = as_account(base, sid, api, method, version, **params)
    assert reply.get("success"), "%s %s failed: %r" % (api, method, reply)
    return reply.get("data")
