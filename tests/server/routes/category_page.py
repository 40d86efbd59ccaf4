"""A list page with a category side panel: the records of the page are posted by the
test, and the server counts them by category key, lists them filtered by one entry and
answers polls with the changes since the client's stamps.

  POST /__test__/category-page {"records": [{"id": 1, "categ": {"cam_status": "1"},
                                             "updated": 5}, ...],
                                "timestamp": "17", "auTimestamp": 3, "deleted": [4]}
      replaces the page's records (and the stamps a poll reports)

  fixture "handler": "category_count"  the counts: {key: {"-1": n, entry: n, ...}, "total": n}
  fixture "handler": "category_list"   the records whose categ[filterKey] is filterEntry
      (all when either is absent or "-1"), {"total", "data"}; with an "update"
      member (a poll) also "timestamp", "auInfo", "deleteByRecordId", and the counts
      under "recCntData" "recCnt", and only the records updated after the client's stamps
"""
import json

from tarnserver import registry


def _page(state):
    return state.extensions.setdefault("category_page", {"records": [], "timestamp": "0",
                                                         "auTimestamp": 0, "deleted": []})


def _counts(records):
    counts = {}
    for record in records:
        for key, entry in record.get("categ", {}).items():
            bucket = counts.setdefault(key, {"-1": 0})
            bucket["-1"] += 1
            bucket[str(entry)] = bucket.get(str(entry), 0) + 1
    counts["total"] = len(records)
    return counts


def _filtered(records, params):
    key = params.get("filterKey")
    entry = params.get("filterEntry")
    if key in (None, "", "-1") or entry in (None, "", "-1"):
        return list(records)
    return [r for r in records if str(r.get("categ", {}).get(key)) == str(entry)]


@registry.control("category-page")
async def set_category_page(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = _page(ctx.state)
    page["records"] = list(body.get("records", []))
    page["timestamp"] = str(body.get("timestamp", "0"))
    page["auTimestamp"] = int(body.get("auTimestamp", 0))
    page["deleted"] = list(body.get("deleted", []))
    return {"ok": True, "records": len(page["records"])}


@registry.handler("category_count")
async def category_count(ctx):
    return {"success": True, "data": _counts(_page(ctx.state)["records"])}


@registry.handler("category_list")
async def category_list(ctx):
    page = _page(ctx.state)
    params = ctx.params
    records = _filtered(page["records"], params)
    data = {"total": len(records), "data": [dict(r, categ=None) for r in records]}
    if "update" in params:
        stamps = params["update"]
        if isinstance(stamps, str):
            stamps = json.loads(stamps or "{}")
        known = {int(k): int(v) for k, v in (stamps or {}).items()}
        changed = [r for r in records if r.get("updated", 0) > known.get(int(r.get("id", 0)), -1)]
        data["data"] = [dict(r, categ=None) for r in changed]
        data["timestamp"] = page["timestamp"]
        data["auInfo"] = {"timestamp": page["auTimestamp"]}
        data["deleteByRecordId"] = page["deleted"]
        data["recCntData"] = {"recCnt": _counts(page["records"])}
    return {"success": True, "data": data}
