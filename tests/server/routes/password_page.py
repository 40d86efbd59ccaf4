"""The server's own web login page as far as the client's forced password change uses
it: the string table ULVO_WebManager_Strings, the component manager with the login
panel "uxb-login", and the change-password panel ULVO.UXB.ChangeUserPassPage. The
change panel records the account it was opened for and its texts; its "login_now"
step moves the page away from index.cgi.

  GET /index.cgi                 the page (the table and panels appear after "ready_ms")
  GET /index.cgi/welcome         where "login_now" leads
Controls (POST /__test__/<name>):
  password-page  {"ready_ms"?: n}   how long the page takes to build its scripts
  password-page-seen                -> {"opened_for": account or null, "strings": table}
"""
import json

from aiohttp import web

from tarnserver import registry

_PAGE = """<!DOCTYPE html><html><head><title>index</title></head><body><script>
setTimeout(function () {
  window.ULVO_WebManager_Strings = {common: {}, forgot_pass: {}, login: {}, passwd: {}};
  var panels = {'uxb-login': {el: {fadeOut: function (o) { o.callback(); return true; }},
                              destroy: function () { delete panels['uxb-login']; }}};
  window.Ext = {ComponentMgr: {get: function (name) { return panels[name]; }}};
  window.ULVO = {UXB: {ChangeUserPassPage: function (o) {
    fetch('/__test__/password-page-opened', {method: 'POST',
      body: JSON.stringify({opened_for: o.username, strings: window.ULVO_WebManager_Strings})});
    this.el = {fadeIn: function () {}};
    window.loginNow = function () { location.href = '/welcome'; };
  }}};
}, %d);
</script></body></html>"""


def _state(ctx):
    return ctx.state.extensions.setdefault("password_page", {"ready_ms": 0, "seen": {}})


@registry.route("GET", "/index.cgi")
async def index(ctx):
    return web.Response(text=_PAGE % int(_state(ctx)["ready_ms"]), content_type="text/html")


@registry.route("GET", "/welcome")
async def welcome(ctx):
    return web.Response(text="<html><body>welcome</body></html>", content_type="text/html")


@registry.control("password-page")
async def configure(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    _state(ctx)["ready_ms"] = int(body.get("ready_ms", 0))
    return {"success": True}


@registry.control("password-page-opened")
async def opened(ctx):
    _state(ctx)["seen"] = ctx.body if isinstance(ctx.body, dict) else {}
    return {"success": True}


@registry.control("password-page-seen")
async def seen(ctx):
    return _state(ctx)["seen"]
