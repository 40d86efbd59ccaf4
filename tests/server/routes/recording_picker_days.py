"""Recording availability that depends on the day asked for.

A fixture entry with "handler": "recording_picker_day" (api "ULVO.Tarnwatch.RecordingPicker",
method "EnumInterval") answers with the "data" its "days" list holds for the request's
"from" (each item {"from": <day start>, "data": {...}}); a day not listed gets no
recordings ({"cameras": []}).

A fixture entry with "handler": "recording_picker_month" (method "SearchAvaiDate") marks,
among the "day_count" days (42 by default) from the request's "start", those whose start
is listed in the entry's "marked" (seconds, day starts in UTC).
"""
from tarnserver import registry


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


@registry.handler("recording_picker_day")
async def recording_picker_day(ctx):
    entry = ctx.entry or {}
    asked = _int(ctx.params.get("from"), None)
    for day in entry.get("days", []):
        if _int(day.get("from"), None) == asked:
            return {"success": True, "data": day.get("data", {"cameras": []})}
    return {"success": True, "data": {"cameras": []}}


@registry.handler("recording_picker_month")
async def recording_picker_month(ctx):
    entry = ctx.entry or {}
    start = _int(ctx.params.get("start"))
    count = max(0, min(366, _int(ctx.params.get("day_count"), 42)))
    marked = {_int(day) for day in entry.get("marked", [])}
    days = [1 if start + i * 86400 in marked else 0 for i in range(count)]
    return {"success": True, "data": {"search_time": start, "available_day": days}}
