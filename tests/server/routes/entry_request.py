"""The compound call "ULVO.Entry.Request" "request": its "compound" entries run one by one
through the dispatch table, as separate calls would, and the reply holds each entry's own
result in order under "result" (with "has_fail"); the call itself succeeds even when an entry
fails. Each entry is also logged as a request of its own, with "compound_of" set to the
compound call's record id, so tests read what every entry asked.

  POST /__test__/entry-request {"fail": {"SetEventConf": 117}}   entries of that method fail
                                                                with that code (until reset)
"""
import json

from tarnserver import registry
from tarnserver.context import Context

API = "ULVO.Entry.Request"
ENTRIES = [{"api": API, "method": "request", "handler": "entry_request"}]


def _failures(state):
    return state.extensions.setdefault("entry_request_fail", {})


def _entry_params(entry):
    params = {}
    for key, value in entry.items():
        if key in ("api", "method", "version"):
            continue
        if isinstance(value, str):
            try:
                value = json.loads(value)
            except ValueError:
                pass
        params[key] = value
    return params


@registry.handler("entry_request")
async def entry_request(ctx):
    compound = ctx.params.get("compound")
    if isinstance(compound, str):
        try:
            compound = json.loads(compound)
        except ValueError:
            compound = None
    if not isinstance(compound, list):
        return {"success": False, "error": {"code": 101}}
    results = []
    for entry in compound:
        if not isinstance(entry, dict):
            results.append({"success": False, "error": {"code": 101}})
            continue
        api, method, version = entry.get("api", ""), entry.get("method", ""), entry.get("version", 1)
        sub = {"id": ctx.state.take_record_id(), "path": ctx.record.get("path"), "method": "POST", "api": api,
               "api_method": method, "version": version, "params": _entry_params(entry), "query": {},
               "cookies": ctx.record.get("cookies", {}), "compound_of": ctx.record.get("id")}
        ctx.state.add_record(sub)
        code = _failures(ctx.state).get(method)
        if code:
            results.append({"success": False, "error": {"code": int(code)}})
            continue
        found = ctx.state.find_entry(sub["path"], "POST", api, method, version)
        if found is None:
            results.append({"success": False, "error": {"code": 102}})
        elif "handler" in found:
            fn = registry.HANDLERS.get(found["handler"])
            reply = await fn(Context(ctx.state, ctx.request, sub, found)) if fn else {"success": False}
            results.append(reply if isinstance(reply, dict) else {"success": True})
        else:
            results.append(found.get("reply", {"success": True}))
    return {"success": True, "data": {"has_fail": any(not r.get("success", False) for r in results),
                                      "result": results}}


@registry.control("entry-request")
async def entry_request_control(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    if "fail" in body:
        _failures(ctx.state).clear()
        _failures(ctx.state).update({str(k): int(v) for k, v in body["fail"].items()})
    return {"ok": True, "fail": _failures(ctx.state)}
