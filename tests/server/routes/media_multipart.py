"""Live multipart media stream of the recording server, as the media engine reads it.

GET /media/live streams one fixture as an endless multipart/x-mixed-replace response:
one part per video access unit (Content-Type image/...), with G.711 audio parts in
between. The first part carries the "codec" header and the codec configuration
(vdo-extrasize followed by the raw bytes).

Query options:
  file=<name>        fixture in the media folder (default clip_h264.h264)
  codec=<value>      codec header of the first part (default from the file's kind)
  fps=<n>            pictures per second when paced (default 30; a fraction for a
                     picture every few seconds)
  start=<k>          begin with unit k of the file (a stream joined after a key picture);
                     the first part still carries the codec header and configuration
  pace=0             send as fast as the socket takes it
  loops=<n>          play the file n times, then end the response (default endless)
  audio=0            no audio parts
  adoconfig=<text>   audio configuration of the first part ("channels|rate|rest"),
                     sent as ado-extrasize followed by the text's bytes
  nolength=1         parts without Content-Length (the body ends at the boundary)
  chunked=1          chunked transfer encoding
  boundary=<word>    boundary word (default tarnmedia)
  truncate=<k>       cut the body of part k short and drop the connection
  trickle=<k>        send the body of video part k one byte a second (a part that never
                     ends, its connection open)
  drop=<k>           drop the connection after k parts
  once=<token>       apply truncate/drop only on the first request that carries token
  extrasize=<n>      declare n bytes of video configuration (the real bytes padded or cut)
  length=<n>         declare Content-Length n on every video part (hostile test)
  notype=1           parts without Content-Type
  status=<code>      answer with this HTTP status instead of streaming

The test server imports this file and serves the route itself; fixtures come from
tests/fixtures/media and from the folders in ULVO_MEDIA_DIRS (separated by ':').
It also runs alone, for benchmarks that serve their own inputs:
  /usr/bin/python3 media_multipart.py --port-file F [--media-dir DIR]
"""
import argparse
import asyncio
import os
import re
import sys

from aiohttp import web

MEDIA_DIR_KEY = "media_multipart_dirs"
_seen_tokens = set()

KINDS = {
    ".h264": ("H264;PCMU", "image/h264"),
    ".hevc": ("H265;PCMU", "image/h265"),
    ".mjpeg": ("JPEG;PCMU", "image/jpeg"),
    ".m4v": ("MP4V-ES;PCMU", "image/mp4v"),
}


def _split_annexb(data, hevc):
    """Access units of an Annex B stream: a new unit starts at an access unit delimiter,
    or, in a stream without delimiters, with the NAL units (parameter sets, SEI) that
    precede the first slice of a picture."""
    nals = []  # (start of the start code, type, position of the NAL header)
    for m in re.finditer(b"\x00\x00\x01", data):
        hdr = m.end()
        if hdr >= len(data):
            break
        start = m.start() - 1 if m.start() > 0 and data[m.start() - 1] == 0 else m.start()
        t = (data[hdr] >> 1) & 0x3F if hevc else data[hdr] & 0x1F
        nals.append((start, t, hdr))
    aud = 35 if hevc else 9
    starts = [pos for pos, t, _ in nals if t == aud]
    if not starts:
        starts = _picture_starts(data, nals, hevc)
    if not starts:
        return [data], b""
    bounds = starts + [len(data)]
    units = [data[a:b] for a, b in zip(bounds, bounds[1:])]
    # Parameter sets of the first unit form the codec configuration.
    params = (32, 33, 34) if hevc else (7, 8)
    config = b""
    first_end = bounds[1]
    inside = [(pos, t) for pos, t, _ in nals if pos < first_end]
    for k, (pos, t) in enumerate(inside):
        end = inside[k + 1][0] if k + 1 < len(inside) else first_end
        if t in params:
            config += data[pos:end]
    return units, config


def _picture_starts(data, nals, hevc):
    """Where each picture starts: at its first slice (first_mb_in_slice 0, or the first
    slice segment flag), or at the non-VCL NAL units right before it."""
    starts = []
    pending = None
    for pos, t, hdr in nals:
        vcl = t < 32 if hevc else 1 <= t <= 5
        if not vcl:
            if pending is None:
                pending = pos
            continue
        first_bit = hdr + (2 if hevc else 1)
        if first_bit < len(data) and data[first_bit] & 0x80:
            starts.append(pending if pending is not None else pos)
        pending = None
    return starts


def _split_jpeg(data):
    units = []
    i = data.find(b"\xff\xd8")
    while i >= 0:
        e = data.find(b"\xff\xd9", i + 2)
        if e < 0:
            break
        units.append(data[i:e + 2])
        i = data.find(b"\xff\xd8", e + 2)
    return units


def _split_m4v(data):
    units = []
    starts = [i for i in range(len(data) - 3) if data[i:i + 4] == b"\x00\x00\x01\xb6"]
    if not starts:
        return [data], b""
    config = data[:starts[0]]
    prev = 0
    for s in starts[1:]:
        units.append(data[prev:s])
        prev = s
    units.append(data[prev:])
    return units, config


_unit_cache = {}


def load_units(path):
    key = (path, os.path.getmtime(path))
    if key not in _unit_cache:
        _unit_cache[key] = _load_units(path)
    return _unit_cache[key]


def _load_units(path):
    with open(path, "rb") as f:
        data = f.read()
    ext = os.path.splitext(path)[1]
    if ext == ".mjpeg":
        return _split_jpeg(data), b""
    if ext == ".m4v":
        return _split_m4v(data)
    return _split_annexb(data, ext == ".hevc")


def _default_dirs():
    here = os.path.dirname(os.path.abspath(__file__))
    dirs = [d for d in os.environ.get("ULVO_MEDIA_DIRS", "").split(":") if d]
    return dirs + [os.path.normpath(os.path.join(here, "..", "..", "fixtures", "media"))]


def _find_file(dirs, name):
    if "/" in name or name.startswith("."):
        return None
    for d in dirs:
        p = os.path.join(d, name)
        if os.path.isfile(p):
            return p
    return None


async def live(request):
    return await live_stream(request, request.app[MEDIA_DIR_KEY])


def _cert_changed(tls, started_pem):
    return tls is not None and tls.cert_pem != started_pem


async def live_stream(request, dirs, tls=None, options=None):
    """tls: the server's TLS identity; a stream ends when its certificate is swapped,
    as a server that changed its certificate ends the connections made with the old one.
    options: query options that the request's own replace (a fixture's)."""
    q = dict(options or {})
    q.update(request.query)
    started_pem = tls.cert_pem if tls is not None else None
    if "status" in q:
        return web.Response(status=int(q["status"]), text="no stream")
    path = _find_file(dirs, q.get("file", "clip_h264.h264"))
    if path is None:
        return web.Response(status=404, text="no such fixture")
    units, config = load_units(path)
    codec_default, vtype = KINDS.get(os.path.splitext(path)[1], ("H264;PCMU", "image/h264"))
    codec = q.get("codec", codec_default)
    fps = max(0.05, float(q.get("fps", "30")))
    pace = q.get("pace", "1") != "0"
    loops = int(q.get("loops", "0"))
    audio = q.get("audio", "1") != "0"
    nolength = q.get("nolength") == "1"
    chunked = q.get("chunked") == "1"
    boundary = q.get("boundary", "tarnmedia")
    token = q.get("once")
    faulty = True
    if token is not None:
        faulty = token not in _seen_tokens
        _seen_tokens.add(token)
    truncate = int(q.get("truncate", "-1")) if faulty else -1
    trickle = int(q.get("trickle", "-1"))
    drop = int(q.get("drop", "-1")) if faulty else -1
    declared_extra = int(q["extrasize"]) if "extrasize" in q else None
    declared_length = int(q["length"]) if "length" in q else None
    ado_config = q.get("adoconfig", "").encode()

    resp = web.StreamResponse(status=200)
    resp.content_type = "multipart/x-mixed-replace"
    resp.headers["Content-Type"] = "multipart/x-mixed-replace; boundary=%s" % boundary
    if chunked:
        resp.enable_chunked_encoding()
    else:
        resp.force_close()
    await resp.prepare(request)

    start_unit = max(0, int(q.get("start", "0")))
    period = 1.0 / fps
    ts = 1_000_000
    part_no = 0
    loop_no = 0
    loop = asyncio.get_running_loop()
    started = loop.time()
    try:
        while loops <= 0 or loop_no < loops:
            for unit in units[start_unit if loop_no == 0 else 0:]:
                if _cert_changed(tls, started_pem):
                    request.transport.close()
                    return resp
                head = b"--" + boundary.encode() + b"\r\n"
                if q.get("notype") != "1":
                    head += b"Content-Type: " + vtype.encode() + b"\r\n"
                head += b"timestamp: %d\r\n" % ts
                if part_no == 0:
                    head += b"codec: " + codec.encode() + b"\r\n"
                    if config or declared_extra is not None:
                        size = declared_extra if declared_extra is not None else len(config)
                        raw = (config + b"\x00" * size)[:size]
                        head += b"vdo-extrasize: %d\r\n" % size + raw
                    if ado_config:
                        head += b"ado-extrasize: %d\r\n" % len(ado_config) + ado_config
                length = declared_length if declared_length is not None else len(unit)
                if not nolength:
                    head += b"Content-Length: %d\r\n" % length
                head += b"\r\n"
                if part_no == truncate:
                    await resp.write(head + unit[: len(unit) // 2])
                    request.transport.close()
                    return resp
                if part_no == trickle:
                    await resp.write(head)
                    for at in range(len(unit)):
                        await resp.write(unit[at:at + 1])
                        await asyncio.sleep(1)
                await resp.write(head + unit + b"\r\n")
                part_no += 1
                if part_no == drop:
                    request.transport.close()
                    return resp
                if audio:
                    a = b"--" + boundary.encode() + b"\r\n"
                    if q.get("notype") != "1":
                        a += b"Content-Type: audio/basic\r\n"
                    a += b"timestamp: %d\r\n" % ts
                    if not nolength:
                        a += b"Content-Length: 160\r\n"
                    a += b"\r\n" + b"\xff" * 160 + b"\r\n"
                    await resp.write(a)
                ts += int(period * 1_000_000)
                if pace:
                    delay = started + part_no * period - loop.time()
                    if delay > 0:
                        await asyncio.sleep(delay)
            loop_no += 1
        await resp.write(b"--" + boundary.encode() + b"--\r\n")
    except (ConnectionResetError, ConnectionError, asyncio.CancelledError):
        pass
    return resp


def register(app, media_dirs=None):
    app[MEDIA_DIR_KEY] = list(media_dirs or []) + _default_dirs()
    app.router.add_get("/media/live", live)


try:
    from tarnserver import registry

    @registry.route("GET", "/media/live")
    async def _live_route(ctx):
        return await live_stream(ctx.request, _default_dirs(), ctx.state.tls)

    @registry.handler("liveview_play")
    async def _liveview_play(ctx):
        """A camera's live stream as the web API's LiveviewSrc Play call serves it; the
        query options above apply (the default fixture, paced at 30 pictures a second),
        also from the fixture entry's "query" object."""
        return await live_stream(ctx.request, _default_dirs(), ctx.state.tls, ctx.entry.get("query"))
except ImportError:  # run alone
    pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port-file")
    ap.add_argument("--media-dir", action="append", default=[])
    args = ap.parse_args()
    app = web.Application()
    register(app, args.media_dir)

    async def run():
        runner = web.AppRunner(app)
        await runner.setup()
        site = web.TCPSite(runner, "127.0.0.1", 0)
        await site.start()
        port = site._server.sockets[0].getsockname()[1]
        if args.port_file:
            with open(args.port_file + ".tmp", "w") as f:
                f.write(str(port))
            os.replace(args.port_file + ".tmp", args.port_file)
        print(port, flush=True)
        while True:
            await asyncio.sleep(3600)

    try:
        asyncio.run(run())
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
