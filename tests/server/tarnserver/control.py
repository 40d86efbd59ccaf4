"""The control API under /__test__/, for tests only; its own calls are not logged.

  GET  /__test__/requests      the request log (JSON list); ?path=, ?api=, ?method= filter it;
                               a call whose client went away in its body is listed only with
                               ?aborted=1 (marked "aborted": nothing of its body is known)
  POST /__test__/reset         forget the log, the scripts and the entries added at run time
                               (status 500 with "error" when a reset hook failed)
  POST /__test__/script        {rule} or [rules]: behaviour for matching requests
  POST /__test__/fixture       {entry} or [entries]: add to or replace in the dispatch table
  POST /__test__/release       {"name"}: the answers a script rule's "hold" keeps back go
  POST /__test__/swap-cert     present a new certificate from now on (https only)
  GET  /__test__/info          port, scheme, certificate PEM, calls begun so far
  POST /__test__/<name>        extension controls (registry.control)
"""
import json

from aiohttp import web

from . import registry
from .context import Context
from .dispatch import json_reply
from .state import FixtureError, normalize_entry

PREFIX = "/__test__/"


def _list(body):
    return body if isinstance(body, list) else [body]


async def _requests(ctx):
    q = ctx.request.query
    wanted = {"path": q.get("path"), "api": q.get("api"), "api_method": q.get("method")}
    # A call given up in its body reached the server without what it asks: a test reading
    # what the client sent (the last call's parameters, how many were taken in) must not
    # read it, while one checking that nothing was sent asks for it.
    with_aborted = q.get("aborted") == "1"
    out = []
    for record in ctx.state.records:
        if record.get("aborted") and not with_aborted:
            continue
        inner = record.get("inner") or {}
        ok = True
        for field, value in wanted.items():
            if value is not None and record.get(field) != value and inner.get(field) != value:
                ok = False
        if ok:
            out.append(record)
    return out


async def _reset(ctx):
    failed = ctx.state.reset(registry.RESET_HOOKS)
    # The next test would meet a server without what the failed hook installs: its reset
    # fails with what went wrong, where it would otherwise fail later on a call answered 102.
    if failed:
        return json_reply({"ok": False, "error": "; ".join(failed)}, 500)
    return {"ok": True}


async def _script(ctx):
    for rule in _list(ctx.body):
        ctx.state.add_script(rule)
    return {"ok": True, "rules": len(ctx.state.scripts)}


async def _release(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    name = body.get("name")
    if not isinstance(name, str) or not name:
        raise ValueError("release needs the hold's name")
    ctx.state.release(name)
    return {"ok": True}


async def _fixture(ctx):
    entries = [normalize_entry(e, "posted entry") for e in _list(ctx.body)]
    ctx.state.add_entries(entries)
    return {"ok": True}


async def _swap_cert(ctx):
    tls = ctx.state.tls
    if tls is None:
        raise ValueError("the server runs without TLS (start it with --https)")
    tls.renew()
    # Keep-alive connections would go on with the old certificate: close them,
    # so the next request of every client meets the new one.
    # This call's own connection closes once its answer is out.
    current = ctx.request.protocol
    for conn in ctx.state.runner.server.connections:
        if conn is not current:
            conn.close()
    response = json_reply({"ok": True, "certificate": tls.cert_pem.decode("ascii")})
    response.force_close()
    return response


async def _info(ctx):
    sock = ctx.request.transport.get_extra_info("sockname")
    return {"port": sock[1] if sock else 0,
            "scheme": "https" if ctx.state.https else "http",
            "certificate": ctx.state.tls.cert_pem.decode("ascii") if ctx.state.tls else "",
            # Calls whose headers are in, logged or still reading their bodies: a test can wait
            # for a slow call to have begun before it sends the next.
            "calls_begun": ctx.state.next_record_id - 1}


BUILTIN = {
    ("GET", "requests"): _requests,
    ("POST", "reset"): _reset,
    ("POST", "script"): _script,
    ("POST", "fixture"): _fixture,
    ("POST", "release"): _release,
    ("POST", "swap-cert"): _swap_cert,
    ("GET", "info"): _info,
}


def make_control_handler(state):
    async def handle(request):
        name = request.path[len(PREFIX):]
        fn = BUILTIN.get((request.method, name))
        if fn is None and request.method == "POST":
            fn = registry.CONTROLS.get(name)
        if fn is None:
            return json_reply({"ok": False, "error": "no control %s %s" % (request.method, request.path)}, 404)
        body = None
        if request.method == "POST" and request.body_exists:
            try:
                body = json.loads(await request.text() or "null")
            except ValueError as e:
                return json_reply({"ok": False, "error": "body is not JSON: %s" % e}, 400)
        try:
            result = await fn(Context(state, request, body=body))
        except (ValueError, FixtureError, TypeError) as e:
            return json_reply({"ok": False, "error": str(e)}, 400)
        return result if isinstance(result, web.StreamResponse) else json_reply(result)
    return handle
