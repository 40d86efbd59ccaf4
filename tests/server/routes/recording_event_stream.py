"""Recorded events as the recording player fetches them.

A fixture entry with "handler": "recording_event_stream" (api "ULVO.Tarnwatch.Stream",
method "EventStream") answers GET /webapi/entry.cgi with a media file and byte ranges
(206), as the server hands out a recording. The entry's "files" maps event ids (as
text) to file names; "file" serves one file for every event. Files are looked up as
routes/media_recording.py does (TARN_TEST_MEDIA_DIR first, then tests/fixtures/media).
An unknown event gets 404.
"""
import sys

from aiohttp import web

from tarnserver import registry


def _lookup(name):
    # The file lookup of routes/media_recording.py, loaded before this file.
    return sys.modules["tarn_routes_media_recording"]._media_file(name)


@registry.handler("recording_event_stream")
async def recording_event_stream(ctx):
    entry = ctx.entry or {}
    event = str(ctx.params.get("eventId", ctx.query.get("eventId", "")))
    name = (entry.get("files") or {}).get(event, entry.get("file", ""))
    path = _lookup(name)
    if path is None:
        return web.Response(status=404)
    return web.FileResponse(path, headers={"Content-Type": "video/mp4"})
