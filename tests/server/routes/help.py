"""The help's online side ("ULVO.Tarnwatch.Help"): the contents tree the help window shows
when its source is Online, the knowledge-base search, and a stand-in knowledge-base page.

  "help_tree" (GetTreeList): {"online": true, "onlineURL": "<this server>/", "tree": [...]}; with
      "offline" not false or "node" not "source" the request is refused (error 400)
  "help_search" (GetSearchResult): {"items": [...]}, the tree's pages whose title holds the
      "query" (case-insensitive); an empty query finds nothing
  GET /cgi/knowledgebase?action=findHelpFile&link=<page>&...   a page in the help's style
ENTRIES lists the dispatch entries.
"""
import html

from aiohttp import web

from tarnserver import registry

API = "ULVO.Tarnwatch.Help"
ENTRIES = [{"api": API, "method": "GetTreeList", "handler": "help_tree"},
           {"api": API, "method": "GetSearchResult", "handler": "help_search"}]

PAGES = [
    ("ULVO.TQ.App.PersonalSettings.Instance", "Tarnwatch Desktop", "tqc_desktop.html"),
    ("ULVO.TQ.App.Liveview.Instance", "Live View", "liveview_desc.html"),
    ("ULVO.TQ.App.Camera.Instance", "IP Camera", "ip_camera.html"),
    ("ULVO.TQ.App.Log.Instance", "Log Center", "log.html"),
    ("ULVO.TQ.App.VD.Instance", "Video Wall Decoder", "viewdeck.html"),
]


def _tree():
    nodes = [{"id": pid, "text": title, "link": link, "leaf": True} for pid, title, link in PAGES]
    return [{"id": "online_s0", "text": "Tarnwatch", "children": nodes}]


def _base(ctx):
    return "%s://%s/" % (ctx.request.scheme, ctx.request.host)


@registry.handler("help_tree")
async def help_tree(ctx):
    params = ctx.params
    if str(params.get("offline", "")).lower() != "false" or params.get("node") != "source":
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": {"online": True, "onlineURL": _base(ctx), "tree": _tree()}}


@registry.handler("help_search")
async def help_search(ctx):
    query = str(ctx.params.get("query", "")).strip().lower()
    items = [{"id": pid, "owner": pid.split(":")[0], "title": title, "link": link}
             for pid, title, link in PAGES if query and query in title.lower()]
    return {"success": True, "data": {"items": items}}


@registry.route("GET", "/cgi/knowledgebase")
async def knowledge_base(ctx):
    link = ctx.request.query.get("link", "")
    title = next((t for _, t, l in PAGES if l == link), "Not found")
    body = ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>%s</title>"
            "<style>body{background:#EEEEEE;font-family:sans-serif;color:#36434D;margin:24px}</style>"
            "</head><body><h1>%s</h1><p>Online help: %s</p></body></html>") % (
                html.escape(title), html.escape(title), html.escape(link))
    return web.Response(text=body, content_type="text/html")
