"""The per-user desktop settings document ("ULVO.Tarnwatch.PersonalSettings.Image").

The server keeps one document per account (reset with the server), the session's: "Load"
answers it as {"data": {"data": document}}, "Save" merges the posted blocks into it member by
member at the top level, "Reset" puts the seeded document back. An account's document starts
as the site's starting document. POST /__test__/personal-settings {"document": {...}} makes
that the starting document of every account (and forgets their own), or with "account" that
account's own; {"shortcut_groups": {"groups": N, "members": M}} in place of "document" makes it a
desktop of N shortcut groups of M members each; POST /__test__/personal-settings-state {"account"} reads that account's
document, without one the document the last call worked on.

Images: fixture "handler": "solid_png" answers a PNG of "width" x "height" filled with
"color" ("#RRGGBB"); "GetWallpaper" and the default wallpaper path use it. With
"declare_width" / "declare_height" its header declares that size over the same few pixels.
"""
import base64
import copy
import functools
import struct
import zlib

from aiohttp import web

from tarnserver import registry

API = "ULVO.Tarnwatch.PersonalSettings.Image"
KEY = "personal_settings"

# A data-URI icon as the desktop keeps for shortcuts of other apps' pages.
_ICON = "data:image/png;base64," + base64.b64encode(b"\x89PNG\r\n\x1a\n").decode()

SEED_DOCUMENT = {
    "Desktop": {
        "ShortcutItems": [
            {"className": "ULVO.TQ.App.Liveview.Instance", "title": "Live View"},
            {"className": "ULVO.TQ.App.Timeline.Instance"},
            {"className": "ULVO.UXB.VirtualGroup", "title": "New Group",
             "subItems": [{"className": "ULVO.TQ.App.Camera.Instance"},
                          {"className": "ULVO.TQ.App.Log.Instance"},
                          {"className": "ULVO.TQ.App.Liveview.Instance", "param": {"itemId": 3},
                           "title": "Lobby", "icon": _ICON, "blIconPathInModule": False}]},
            {"className": "ULVO.TQ.App.System.Instance"},
            {"className": "ULVO.TQ.App.HelpBrowser.Instance"},
        ],
        "appview_order": ["ULVO.TQ.App.Timeline.Instance", "ULVO.TQ.App.Liveview.Instance",
                          "ULVO.TQ.App.Camera.Instance"],
        "rememberWindowState": True,
        "enableDefApp": True,
        "defaultApp": "ULVO.TQ.App.Timeline.Instance",
        "defaultAppFullScreen": False,
        "displayTimeFromClient": False,
        "videoBgColor": 1,
        "dispDuration": 2,
        "dispSnapshot": True,
        "useFFmpegScale": False,
        "preservePlayRate": True,
        "restoreParams": [
            {"className": "ULVO.TQ.App.Liveview.Instance",
             "params": {"windowState": {"maximized": True, "minimized": False,
                                        "pageX": 10, "pageY": 10, "width": 800, "height": 600}}},
            {"className": "ULVO.TQ.App.Camera.Instance",
             "params": {"windowState": {"minimized": True, "pageX": 40, "pageY": 40,
                                        "width": 900, "height": 500}}},
        ],
        "wallpaper": {"wallpaper_type": "history", "customize_color": True, "customize_wallpaper": True,
                      "text_color": "#000000", "background_color": "#202020",
                      "wallpaper_position": "tile", "wallpaper_path": "/volume1/@tarn/wallpaper/a.png",
                      "newImage": True},
        "autoLogoutEnable": True,
        "autoLogoutIdleDuration": 30,
        "autoLogoutRefreshTimer": True,
        "webOnlyOption": {"keep": "me"},
    },
    "taskbar": {
        "pined": [{"appName": "ULVO.TQ.App.Liveview.Instance", "windowName": "ULVO.TQ.App.Liveview.MainWindow"},
                  {"appName": "ULVO.TQ.App.Nowhere.Instance", "windowName": "x"},
                  {"appName": "ULVO.TQ.App.Log.Instance", "windowName": "ULVO.TQ.App.Log.MainWindow"}],
        "enableResourceMonitor": True,
    },
    "ULVO.UXB._Widget.Instance": {
        "modulelist": ["ULVO.TQ.App.Client.Widget"],
        "restoreParams": {"windowState": {"docked": True, "minimized": False}},
        "restoreSizePos": {"fromRestore": True, "height": 300, "pageX": 100, "pageY": 200, "dockPos": -1},
        "webOnly": 7,
    },
    "ULVO.TQ.App.Liveview.Instance": {"restoreSizePos": {"maximized": False, "fromRestore": True,
                                                          "pageX": 15, "pageY": 25, "width": 1024, "height": 700}},
    "ULVO.TQ.App.PersonalSettings.Instance": {"restoreSizePos": {"maximized": False, "fromRestore": True,
                                                                  "pageX": 300, "pageY": 120}},
    "SYNO.SDS.Other.Instance": {"anything": True},
}


def _documents(ext):
    """{account: document}, beside the starting document kept under KEY."""
    return ext.setdefault(KEY + ".accounts", {})


def _account(ctx):
    """The account of the call's session ("" for a call without one)."""
    return ctx.state.sessions.get((ctx.record.get("cookies") or {}).get("id", ""), "")


def _document_of(ext, account):
    if KEY not in ext:
        ext[KEY] = copy.deepcopy(SEED_DOCUMENT)
    documents = _documents(ext)
    if account not in documents:
        documents[account] = copy.deepcopy(ext[KEY])
    ext[KEY + ".last"] = account
    return documents[account]


def _document(ctx):
    return _document_of(ctx.state.extensions, _account(ctx))


@registry.handler("personal_settings_load")
async def load(ctx):
    return {"success": True, "data": {"data": _document(ctx)}}


@registry.handler("personal_settings_save")
async def save(ctx):
    data = (ctx.record.get("params") or {}).get("data")
    if not isinstance(data, dict):
        return {"success": False, "error": {"code": 401}}
    _document(ctx).update(data)
    return {"success": True}


@registry.handler("personal_settings_reset")
async def reset(ctx):
    _documents(ctx.state.extensions)[_account(ctx)] = copy.deepcopy(SEED_DOCUMENT)
    return {"success": True}


@registry.control("personal-settings")
async def set_document(ctx):
    body = ctx.body or {}
    ext = ctx.state.extensions
    document = copy.deepcopy(body.get("document", SEED_DOCUMENT))
    if "shortcut_groups" in body:
        document = _grouped_document(body["shortcut_groups"])
    if "account" in body:
        _documents(ext)[str(body["account"])] = document
    else:
        ext[KEY] = document
        _documents(ext).clear()
    return {"ok": True}


def _grouped_document(spec):
    """A document whose desktop holds spec["groups"] groups of spec["members"] shortcuts each:
    made here, since a document of millions of shortcuts is too large to post."""
    groups, members = int(spec.get("groups", 0)), int(spec.get("members", 0))
    if not 0 <= groups <= 100000 or not 0 <= members <= 10000:
        raise web.HTTPBadRequest(text="shortcut_groups: groups 0-100000, members 0-10000")
    member = "ULVO.TQ.App.Log.Instance"
    items = [{"className": "ULVO.UXB.VirtualGroup", "title": "Group %d" % g,
              "subItems": [{"className": member, "title": str(g * members + m)} for m in range(members)]}
             for g in range(groups)]
    return {"Desktop": {"ShortcutItems": items}}


@registry.control("personal-settings-state")
async def document_state(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ext = ctx.state.extensions
    account = str(body["account"]) if "account" in body else ext.get(KEY + ".last", "")
    return {"ok": True, "document": _document_of(ext, account)}


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


# Made once per size and colour: a test asking a large one for many icons waits for one.
@functools.lru_cache(maxsize=8)
def solid_png(width, height, rgb):
    row = b"\x00" + bytes(rgb) * width
    raw = row * height
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            _chunk(b"IDAT", zlib.compress(raw)) + _chunk(b"IEND", b""))


@registry.handler("solid_png")
async def solid_png_reply(ctx):
    entry = ctx.entry or {}
    color = entry.get("color", "#336699").lstrip("#")
    rgb = tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))
    body = solid_png(int(entry.get("width", 8)), int(entry.get("height", 8)), rgb)
    if "declare_width" in entry or "declare_height" in entry:
        # The header declares another size than the pixels hold: a huge picture in a few bytes.
        ihdr = struct.pack(">IIBBBBB", int(entry.get("declare_width", 8)), int(entry.get("declare_height", 8)),
                           8, 2, 0, 0, 0)
        body = body[:8] + _chunk(b"IHDR", ihdr) + body[8 + 25:]
    return web.Response(body=body, status=entry.get("status", 200), content_type="image/png")
