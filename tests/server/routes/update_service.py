"""Stand-in for the maker's update service (client version query and installer
download), answered from rules the test sets. Serve it over HTTPS (--https): the client
refuses plain HTTP at every hop.

  GET /update/<anything>   the newest rule whose "path" matches the request path
                           (without query) answers; 404 without one. The request log
                           keeps the query as sent under "raw_query".

Controls (POST /__test__/<name>):
  update-rule  {"path", "count"?, "status"?, "delay_ms"?,
                "location"?            a redirect (status 302 unless given) with a small body,
                "json"? | "body"?      a JSON or text answer,
                "file_size"?           a file of that many bytes, byte i = (7 * i + 3) % 251,
                "honor_range"?: true   answer "Range: bytes=<n>-" with 206 and the rest,
                "stall_after"?, "stall_ms"?   stop sending after that many bytes for that long}
               A list of rules is taken as well. "count" limits a rule to its next n uses.
"""
import asyncio
import re

from aiohttp import web

from tarnserver import registry


def _rules(state):
    return state.extensions.setdefault("update_service", {"rules": []})["rules"]


def file_bytes(size):
    return bytes((7 * i + 3) % 251 for i in range(size))


@registry.control("update-rule")
async def add_rule(ctx):
    body = ctx.body
    rules = body if isinstance(body, list) else [body]
    for rule in rules:
        if isinstance(rule, dict) and "path" in rule:
            _rules(ctx.state).append(dict(rule))
    return {"rules": len(_rules(ctx.state))}


def _take(state, path):
    for rule in reversed(_rules(state)):
        if rule["path"] != path:
            continue
        if "count" in rule:
            if rule["count"] <= 0:
                continue
            rule["count"] -= 1
        return rule
    return None


async def _send_file(request, rule):
    data = file_bytes(int(rule["file_size"]))
    start = 0
    status = int(rule.get("status", 200))
    headers = {"Content-Type": "application/octet-stream"}
    match = re.match(r"bytes=(\d+)-$", request.headers.get("Range", ""))
    if match and rule.get("honor_range") and int(match.group(1)) < len(data):
        start = int(match.group(1))
        status = 206
        headers["Content-Range"] = "bytes %d-%d/%d" % (start, len(data) - 1, len(data))
    response = web.StreamResponse(status=status, headers=headers)
    response.content_length = len(data) - start
    await response.prepare(request)
    stall_after = rule.get("stall_after")
    sent = start
    chunk = 4096
    while sent < len(data):
        end = min(len(data), sent + chunk)
        if stall_after is not None and sent - start < stall_after <= end - start:
            end = start + stall_after
        await response.write(data[sent:end])
        sent = end
        if stall_after is not None and sent - start == stall_after:
            await asyncio.sleep(rule.get("stall_ms", 60000) / 1000.0)
            stall_after = None
    await response.write_eof()
    return response


async def _update(ctx):
    request = ctx.request
    ctx.record["raw_query"] = request.rel_url.raw_query_string
    rule = _take(ctx.state, request.path)
    if rule is None:
        return web.Response(text="no update rule for %s" % request.path, status=404)
    if rule.get("delay_ms"):
        await asyncio.sleep(rule["delay_ms"] / 1000.0)
    if "location" in rule:
        return web.Response(text="moved to %s" % rule["location"], status=int(rule.get("status", 302)),
                            headers={"Location": rule["location"]})
    if "file_size" in rule:
        return await _send_file(request, rule)
    status = int(rule.get("status", 200))
    if "json" in rule:
        return web.json_response(rule["json"], status=status)
    return web.Response(text=rule.get("body", ""), status=status)


registry.route("GET", "/update/{tail:.*}")(_update)
