"""The "grow" script action: the normal answer of a call with one of its lists made long,
so that tests and benchmarks get replies of 100,000 rows from the site's own few.

  {"api": ..., "method": ..., "grow": {"member": "cameras", "rows": 100000,
                                       "ids": ["id"], "total": "total"}}

member  where the list is, from the reply's "data": member names and list indexes joined
        by dots ("data", "modules.0.io_list"); "" is "data" itself
rows    the list's new length: its elements repeated in turn (a list of none stays empty)
ids     the members of each element that must stay unique (default ["id"]): a copy gets
        its element's number plus a multiple of one more than the largest number
total   a member beside the list that is set to the new length (optional)
"""
import json

from aiohttp import web


def check(grow):
    """Refuses a bad action when the rule is scripted, not on some later request."""
    if not isinstance(grow, dict):
        raise ValueError("grow must be a JSON object")
    unknown = set(grow) - {"member", "rows", "ids", "total"}
    if unknown:
        raise ValueError("unknown grow fields: %s" % ", ".join(sorted(unknown)))
    rows = grow.get("rows")
    if not isinstance(rows, int) or isinstance(rows, bool) or not 0 <= rows <= 5000000:
        raise ValueError("grow.rows must be a number from 0 to 5000000")
    if not isinstance(grow.get("member", ""), str):
        raise ValueError("grow.member must be a text")
    ids = grow.get("ids", ["id"])
    if not isinstance(ids, list) or not all(isinstance(i, str) for i in ids):
        raise ValueError("grow.ids must be a list of member names")
    if not isinstance(grow.get("total", ""), str):
        raise ValueError("grow.total must be a member name")


def _container(reply, member):
    """The object holding the list and the list's key (or index) in it."""
    parent, key = reply, "data"
    for step in [s for s in member.split(".") if s]:
        node = parent[key]
        parent, key = node, int(step) if isinstance(node, list) else step
    return parent, key


def _grown(items, rows, ids):
    if not items:
        return items
    stride = 1 + max((e.get(k) for e in items if isinstance(e, dict) for k in ids
                      if isinstance(e.get(k), int) and not isinstance(e.get(k), bool)), default=0)
    out = []
    for n in range(rows):
        element = items[n % len(items)]
        turn = n // len(items)
        if turn and isinstance(element, dict):
            element = dict(element)
            for k in ids:
                value = element.get(k)
                if isinstance(value, int) and not isinstance(value, bool):
                    element[k] = value + turn * stride
        out.append(element)
    return out


def apply(grow, response):
    """The answer with its list grown; an answer that is no JSON object with such a list is
    left as it was."""
    if not isinstance(response, web.Response) or response.body is None:
        return response
    try:
        reply = json.loads(response.text)
        parent, key = _container(reply, grow.get("member", ""))
        items = parent[key]
    except (ValueError, KeyError, IndexError, TypeError):
        return response
    if not isinstance(items, list):
        return response
    parent[key] = _grown(items, grow["rows"], grow.get("ids", ["id"]))
    if grow.get("total") and isinstance(parent, dict):
        parent[grow["total"]] = grow["rows"]
    return web.Response(text=json.dumps(reply, separators=(",", ":")), status=response.status,
                        content_type="application/json")
