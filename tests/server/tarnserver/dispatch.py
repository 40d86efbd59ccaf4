"""Answers every request that is not for the control API: scripted behaviour
first, then extension routes, then the dispatch table."""
import asyncio
import json
import time

from aiohttp import web

from . import grow, registry, turns
from .context import Context
from .envelope import CIPHER_KEY
from .requestlog import build_record

WEBAPI_PREFIX = "/webapi/"
# Where a request keeps its record, so that its answer can be noted in it.
RECORD_KEY = "tarn_record"
# The longest a scripted "hold" keeps an answer back.
HOLD_LIMIT_S = 120
# A scripted "grow" waits here for the answer it rewrites.
GROW_KEY = "tarn_grow"
# The answer to a call of a session the server has ended: the connection has expired.
SESSION_ENDED_CODE = 106
# Cut mid-value, so no JSON reader accepts it.
MALFORMED_BODY = '{"success": true, "data": {"total": '


def json_reply(obj, status=200):
    return web.Response(text=json.dumps(obj, separators=(",", ":")), status=status,
                        content_type="application/json")


def error_reply(code, status=200):
    return json_reply({"success": False, "error": {"code": code}}, status)


async def drop_connection(request):
    # Closing without a byte of reply: the client sees the peer hang up.
    request.protocol.force_close()
    if request.transport is not None:
        request.transport.close()
    raise asyncio.CancelledError()


async def note_answer(request, response):
    """An answer started for a logged request is noted in its record ("answered"). A
    request left without one (its connection closed first) is the one the client's HTTP
    stack sends again on a new connection, so counting answered requests counts what the
    client asked, without those resends."""
    record = request.get(RECORD_KEY)
    # An aborted call's client is gone: nothing it sent is answered.
    if record is not None and not record.get("aborted"):
        record["answered"] = True
        # When the answer began, for benchmarks that time a window from its reply.
        record["answered_at"] = time.time()


def with_status(response, status):
    if status is not None and isinstance(response, web.Response):
        response.set_status(status)
    return response


async def open_envelope(state, record):
    """Parameters the client encrypted with the published key are opened, so
    tests see what was sent; they join the record's params."""
    text = record["query"].get(CIPHER_KEY)
    if text is None:
        return
    try:
        opened = await state.keys.open_envelope(text)
    except ValueError as e:
        record["envelope_error"] = str(e)
        return
    record["envelope"] = opened
    record["params"].pop(CIPHER_KEY, None)
    record["params"].update(opened)


async def apply_script(state, request, record):
    """Returns (response or None, status override or None)."""
    actions = state.take_script(record)
    if not actions:
        return None, None
    if actions.get("delay_ms"):
        await asyncio.sleep(float(actions["delay_ms"]) / 1000.0)
    if actions.get("hold"):
        # Until the test releases it (or resets), so that what a test sees meanwhile does not
        # depend on how fast the machine is; bounded, so that a forgotten hold ends.
        try:
            await asyncio.wait_for(state.hold(actions["hold"]).wait(), HOLD_LIMIT_S)
        except asyncio.TimeoutError:
            pass
    if actions.get("drop"):
        await drop_connection(request)
    status = actions.get("http_status")
    if actions.get("malformed"):
        return web.Response(text=MALFORMED_BODY, status=status or 200, content_type="application/json"), None
    if "reply" in actions:
        return json_reply(actions["reply"], status or 200), None
    if "error_code" in actions:
        return error_reply(actions["error_code"], status or 200), None
    if "grow" in actions:
        request[GROW_KEY] = actions["grow"]
    return None, status


def grown(request, response):
    action = request.get(GROW_KEY)
    return response if action is None else grow.apply(action, response)


async def reply_from_entry(ctx, entry):
    status = entry.get("status", 200)
    if "handler" in entry:
        fn = registry.HANDLERS.get(entry["handler"])
        if fn is None:
            return web.Response(text="no handler named %r" % entry["handler"], status=500)
        result = await fn(ctx)
        if isinstance(result, web.StreamResponse):
            return result
        return web.Response(text=await turns.dumps(result), status=status, content_type="application/json")
    if "body" in entry:
        return web.Response(text=entry["body"], status=status,
                            content_type=entry.get("content_type", "application/json"))
    return json_reply(entry.get("reply", {"success": True}), status)


def ended_session(state, record):
    """Whether the call carries a session the server has ended."""
    sid = (record.get("cookies") or {}).get("id")
    return bool(sid) and sid in state.ended_sessions


async def dispatch_table(state, request, record):
    ctx = Context(state, request, record)
    if ended_session(state, record):
        return error_reply(SESSION_ENDED_CODE)
    path, http_method = record["path"], record["method"]
    entry = state.find_entry(path, http_method, record["api"], record["api_method"], record["version"])
    inner = record.get("inner")
    # A call for a recording server is answered as the inner call, unless a test
    # gave the forwarding call an entry of its own.
    if inner is not None and (entry is None or "api" not in entry):
        entry = state.find_entry(path, http_method, inner["api"], inner["api_method"], inner["version"])
        if entry is None:
            return error_reply(state.unknown_call_code(path, inner["api"], inner["api_method"]))
    if entry is None:
        if path.startswith(WEBAPI_PREFIX):
            return error_reply(state.unknown_call_code(path, record["api"], record["api_method"]))
        return web.Response(text="no fixture for %s" % path, status=404)
    ctx.entry = entry
    return await reply_from_entry(ctx, entry)


async def record_and_script(state, request):
    """Every request is logged first; a scripted answer may then take over.
    Returns (record, response or None, status override or None)."""
    record = await build_record(request, state.take_record_id())
    late = None if record.get("aborted") else state.take_script(record, late=True)
    if late:
        # The call reaches the server only now, after those sent after it: it is logged and
        # answered as the one that came last.
        try:
            await asyncio.wait_for(state.hold(late["late"]).wait(), HOLD_LIMIT_S)
        except asyncio.TimeoutError:
            pass
        # One that came before a reset (which ends the wait) stays the last test's.
        if record["id"] >= state.first_record_id:
            record["id"] = state.take_record_id()
            record["time"] = time.time()
    state.add_record(record)
    request[RECORD_KEY] = record
    if record.get("aborted"):
        # Its client is gone, and its parameters with the body: no route acts on half a call.
        return record, web.Response(status=400, text="the request's body was cut off"), None
    await open_envelope(state, record)
    response, status = await apply_script(state, request, record)
    return record, response, status


def make_route_handler(state, fn):
    async def handle(request):
        record, response, status = await record_and_script(state, request)
        if response is not None:
            return response
        result = await fn(Context(state, request, record))
        response = result if isinstance(result, web.StreamResponse) else json_reply(result)
        return with_status(grown(request, response), status)
    return handle


def make_websocket_handler(state, fn):
    async def handle(request):
        record, response, status = await record_and_script(state, request)
        if response is not None:
            return response
        if status is not None:  # a scripted status refuses the upgrade
            return web.Response(text="refused by script", status=status)
        if ended_session(state, record):
            return web.Response(text="session ended", status=403)
        ws = web.WebSocketResponse()
        await ws.prepare(request)
        await fn(Context(state, request, record), ws)
        return ws
    return handle


def make_catch_all(state):
    async def handle(request):
        record, response, status = await record_and_script(state, request)
        if response is not None:
            return response
        return with_status(grown(request, await dispatch_table(state, request, record)), status)
    return handle
