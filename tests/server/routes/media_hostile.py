"""Recorded files served by a broken or hostile server, for the media engine's HTTP byte
source: GET /media/hostile?file=<name>&case=<case>[&patch=<patch>][&after=<bytes>][&hold=<s>]

Files come from where routes/media_recording.py finds them. Range requests (bytes=N-) are
answered with 206 and Content-Range unless the case says otherwise.

case:
  plain          a correct answer (for the patches alone)
  trickle        the head at once, then the body one byte a second
  trickle_head   the status line and head one byte a second
  silent         the head, then nothing
  silent_moov    the bytes up to the end of the movie box, then nothing
  stall          the first `after` bytes (default half the file), then nothing
  long           Content-Length claims 4 GiB more than is sent; the connection stays open
  ignore_range   200 with the whole file, whatever the Range
  wrong_range    206 for a range that starts elsewhere (half the asked offset), with
                 that range's bytes and Content-Range
  no_range       206 without Content-Range
  range_from_0   for a range past byte 0, a 206 whose Content-Range names the asked
                 range but whose body (and Content-Length) is the whole file
  range_late     for a range past byte 0, a 206 whose Content-Range names the asked
                 range but whose body (and Content-Length) starts `late` bytes (default
                 4096) after it
  range_head     for a range past byte 0, a 206 whose Content-Range and Content-Length
                 name the asked range but whose body is the file's first bytes, as many
                 as the range holds

patch (the file is changed before it is served):
  huge_samples   every sample size of every MP4 track claims more bytes than the file holds
  timescale0     every MP4 track's timescale (mdhd) is 0
  avi_rate0      every AVI stream's rate and scale (strh) are 0

A silent answer holds its connection open for `hold` seconds (default 60) or until the
client goes.
"""
import asyncio
import re
import struct
import sys

from aiohttp import web

from tarnserver import registry

MP4_CONTAINERS = {b"moov", b"trak", b"mdia", b"minf", b"stbl", b"edts", b"dinf", b"mvex", b"udta"}
EXTRA_LENGTH = 4 << 30


def _boxes(data, start, end):
    at = start
    while at + 8 <= end:
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        header = 8
        if size == 1 and at + 16 <= end:
            size = struct.unpack(">Q", data[at + 8:at + 16])[0]
            header = 16
        elif size == 0:
            size = end - at
        if size < header or at + size > end:
            return
        yield kind, at, at + header, at + size
        at += size


def _walk_mp4(data, start, end, visit):
    for kind, at, body, stop in _boxes(data, start, end):
        visit(kind, body, stop)
        if kind in MP4_CONTAINERS:
            _walk_mp4(data, body, stop, visit)


def _movie_end(data):
    for kind, _, _, stop in _boxes(data, 0, len(data)):
        if kind == b"moov":
            return stop
    return len(data) // 2


def _patch(data, patch):
    out = bytearray(data)
    if patch == "timescale0":
        def visit(kind, body, stop):
            if kind == b"mdhd":
                at = body + (20 if out[body] == 1 else 12)
                out[at:at + 4] = b"\0\0\0\0"
        _walk_mp4(bytes(out), 0, len(out), visit)
    elif patch == "huge_samples":
        huge = struct.pack(">I", len(out) + 100000)

        def visit(kind, body, stop):
            if kind != b"stsz":
                return
            constant, count = struct.unpack(">II", out[body + 4:body + 12])
            if constant:
                out[body + 4:body + 8] = huge
                return
            for i in range(count):
                at = body + 12 + 4 * i
                if at + 4 <= stop:
                    out[at:at + 4] = huge
        _walk_mp4(bytes(out), 0, len(out), visit)
    elif patch == "avi_rate0":
        for m in re.finditer(b"strh", bytes(out)):
            body = m.start() + 8
            out[body + 20:body + 28] = b"\0" * 8
    return bytes(out)


def _asked_offset(request):
    m = re.fullmatch(r"bytes=(\d+)-", request.headers.get("Range", "").strip())
    return int(m.group(1)) if m else None


async def _hold(seconds):
    try:
        await asyncio.sleep(seconds)
    except asyncio.CancelledError:
        pass


@registry.route("GET", "/media/hostile")
async def hostile(ctx):
    request = ctx.request
    q = request.query
    # The file lookup of routes/media_recording.py (every route file is loaded by now).
    path = sys.modules["tarn_routes_media_recording"]._media_file(q.get("file", ""))
    if path is None:
        return web.Response(status=404)
    with open(path, "rb") as f:
        data = f.read()
    if "patch" in q:
        data = _patch(data, q["patch"])
    case = q.get("case", "plain")
    hold = float(q.get("hold", "60"))
    size = len(data)
    asked = _asked_offset(request)
    headers = {"Content-Type": "video/mp4", "Accept-Ranges": "bytes"}

    if case == "ignore_range":
        return web.Response(status=200, body=data, headers=headers)
    start = asked or 0
    if asked is not None and asked >= size:
        return web.Response(status=416, headers={"Content-Range": "bytes */%d" % size})
    status = 206 if asked is not None else 200
    if case == "wrong_range" and asked:
        start = asked // 2
    if status == 206 and case != "no_range":
        headers["Content-Range"] = "bytes %d-%d/%d" % (start, size - 1, size)
    body = data[start:]
    if asked and case == "range_from_0":
        body = data
    elif asked and case == "range_late":
        body = data[start + int(q.get("late", "4096")):]
    elif asked and case == "range_head":
        body = data[:size - start]
    if case in ("plain", "wrong_range", "no_range", "range_from_0", "range_late", "range_head"):
        return web.Response(status=status, body=body, headers=headers)
    if case == "trickle_head":
        head = "HTTP/1.1 %d Partial\r\nContent-Length: %d\r\n\r\n" % (status, len(body))
        try:
            for c in head.encode("ascii"):
                request.transport.write(bytes([c]))
                await asyncio.sleep(1)
        except (ConnectionError, OSError, AttributeError, asyncio.CancelledError):
            pass
        if request.transport is not None:
            request.transport.close()
        return web.Response(status=499)

    resp = web.StreamResponse(status=status, headers=headers)
    resp.content_length = len(body) + (EXTRA_LENGTH if case == "long" else 0)
    try:
        await resp.prepare(request)
        if case == "trickle":
            for i in range(len(body)):
                await resp.write(body[i:i + 1])
                await asyncio.sleep(1)
        elif case == "silent":
            pass
        else:
            if case == "silent_moov":
                cut = max(0, _movie_end(data) - start)
            elif case == "stall":
                cut = max(0, int(q.get("after", str(size // 2))) - start)
            else:
                cut = len(body)
            if cut:
                await resp.write(body[:cut])
        await _hold(hold)
    except (ConnectionError, OSError, asyncio.CancelledError):
        pass
    return resp
