"""Calls of the web-API request road that need more than a fixed reply.

  fixture "handler": "echo_request"   replies with the raw query and body it got,
                                       and keeps them in the request's record as
                                       "raw_query" and "raw_body" (byte-exact checks)
  fixture "handler": "long_polling"    the task queue's LongPolling: hands out the
                                       replies queued with the control below, one per
                                       call; with none queued, no notices and the
                                       caller's own TimeStamp back
  POST /__test__/long-polling {"TimeStamp": T, "LongPollingData": [...]}
                                       queues one LongPolling reply
"""
from tarnserver import registry


@registry.handler("echo_request")
async def echo_request(ctx):
    body = await ctx.request.read()  # aiohttp keeps the body it already read
    raw_body = body.decode("latin-1")
    raw_query = ctx.request.rel_url.raw_query_string
    ctx.record["raw_body"] = raw_body
    ctx.record["raw_query"] = raw_query
    return {"success": True, "data": {"raw_query": raw_query, "raw_body": raw_body,
                                      "cookie": ctx.request.headers.get("Cookie", "")}}


def _queue(state):
    return state.extensions.setdefault("long_polling", [])


@registry.handler("long_polling")
async def long_polling(ctx):
    queue = _queue(ctx.state)
    if queue:
        return {"success": True, "data": queue.pop(0)}
    stamp = ctx.params.get("TimeStamp", 0)
    return {"success": True, "data": {"TimeStamp": stamp, "LongPollingData": []}}


@registry.control("long-polling")
async def queue_long_polling(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    if "TimeStamp" not in body:
        raise ValueError("long-polling needs a TimeStamp")
    _queue(ctx.state).append({"TimeStamp": body["TimeStamp"],
                              "LongPollingData": body.get("LongPollingData", [])})
    return {"ok": True, "queued": len(_queue(ctx.state))}
