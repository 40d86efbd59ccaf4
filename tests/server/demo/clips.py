"""The demo site's video, made once with Debian's ffmpeg and kept in a cache folder.

Live clips are elementary streams with access unit delimiters and a key picture every
second, looped by the live multipart route; recorded clips are whole MP4 files with their
movie box (the sample index) first, as the server hands out recordings to the players that
seek in them and show their length. A clip
whose file exists is not made again; a half-written one never takes its name.
"""
import asyncio
import os
import subprocess
import sys
import threading
import time
from collections import namedtuple

Clip = namedtuple("Clip", "name source width height fps codec audio")

# Sources that move, each different, so every cell shows that its picture is live.
_SOURCES = {
    "bars": "testsrc2=s={w}x{h}:r={fps}",
    "zoom": "mandelbrot=s={w}x{h}:r={fps}",
    "life": "life=s={qw}x{qh}:r={fps}:mold=10:ratio=0.1:death_color=#203040:life_color=#c0e0ff,"
            "scale={w}x{h}:flags=neighbor,format=yuv420p",
    "rings": "testsrc=s={w}x{h}:r={fps},hue=H=t",
    # The round picture of a fisheye lens looking down: a moving test card wrapped onto a
    # half sphere by ffmpeg's v360 filter, which the client's dewarper flattens again.
    "fisheye": "testsrc=s={w2}x{w}:r={fps},v360=input=e:output=fisheye:h_fov=180:v_fov=180:w={w}:h={h},"
               "format=yuv420p",
}

LIVE = [
    Clip("live_h264_1280x720", "bars", 1280, 720, 25, "h264", False),
    Clip("live_hevc_1920x1080", "zoom", 1920, 1080, 15, "hevc", False),
    Clip("live_h264_640x360_pcmu", "rings", 640, 360, 25, "h264", True),
    Clip("live_hevc_854x480", "life", 854, 480, 15, "hevc", False),
]

# The fisheye camera's live clip: square, as a fisheye sensor gives it.
FISHEYE = Clip("live_h264_960x960_fisheye", "fisheye", 960, 960, 15, "h264", False)

RECORDED = [
    Clip("rec_h264_640x360_a", "bars", 640, 360, 15, "h264", False),
    Clip("rec_h264_640x360_b", "rings", 640, 360, 15, "h264", False),
]

LIVE_SECONDS = 10
RECORDED_SECONDS = 60
# Tests want the demo quickly: a short run of the same clips, in their own files.
SHORT_SECONDS = 2


def live_file(clip, short=False):
    return "%s_%ds.%s" % (clip.name, SHORT_SECONDS if short else LIVE_SECONDS, clip.codec)


def recorded_file(clip, short=False):
    # "indexed": the movie box leads; clips cached in the earlier fragmented form keep their
    # own names and are not taken for these.
    return "%s_%ds_indexed.mp4" % (clip.name, SHORT_SECONDS if short else RECORDED_SECONDS)


def snapshot_file(clip):
    """The picture an alert event of a recorded clip carries as its snapshot."""
    return "%s_snapshot.jpg" % clip.name


def still_file(clip):
    """The still of a live clip that the camera window's rows show as the camera's snapshot."""
    return "%s_still.jpg" % clip.name


def recorded_seconds(short=False):
    return SHORT_SECONDS if short else RECORDED_SECONDS


def _source(clip, seconds):
    graph = _SOURCES[clip.source].format(w=clip.width, h=clip.height, qw=clip.width // 4, qh=clip.height // 4,
                                         w2=clip.width * 2, fps=clip.fps)
    return ["-f", "lavfi", "-i", graph, "-t", str(seconds), "-pix_fmt", "yuv420p"]


def _live_args(clip, seconds):
    gop = clip.fps
    if clip.codec == "hevc":
        enc = ["-c:v", "libx265", "-preset", "ultrafast",
               "-x265-params", "aud=1:keyint=%d:min-keyint=%d:bframes=0:scenecut=0:log-level=error" % (gop, gop),
               "-f", "hevc"]
    else:
        enc = ["-c:v", "libx264", "-preset", "veryfast", "-profile:v", "main", "-bf", "0", "-g", str(gop),
               "-x264-params", "aud=1:keyint=%d:min-keyint=%d:scenecut=0" % (gop, gop), "-f", "h264"]
    return _source(clip, seconds) + enc


def _recorded_args(clip, seconds):
    return _source(clip, seconds) + [
        "-c:v", "libx264", "-preset", "veryfast", "-profile:v", "main", "-bf", "0", "-g", str(clip.fps),
        "-x264-params", "scenecut=0", "-movflags", "+faststart", "-f", "mp4"]


def _snapshot_args(clip):
    # A medium picture, as a server keeps with each event: the clip's first frame at half size.
    graph = _SOURCES[clip.source].format(w=clip.width, h=clip.height, qw=clip.width // 4, qh=clip.height // 4, w2=clip.width * 2,
                                         fps=clip.fps)
    return ["-f", "lavfi", "-i", graph, "-frames:v", "1", "-vf", "scale=%d:%d" % (clip.width // 2, clip.height // 2),
            "-pix_fmt", "yuvj420p", "-q:v", "5", "-f", "image2"]


def _still_args(clip):
    # A frame one second in (every source has moved by then), 320 pixels wide, as a camera's
    # small snapshot for the lists.
    graph = _SOURCES[clip.source].format(w=clip.width, h=clip.height, qw=clip.width // 4, qh=clip.height // 4,
                                         w2=clip.width * 2, fps=clip.fps)
    return ["-f", "lavfi", "-i", graph, "-ss", "1", "-frames:v", "1", "-vf", "scale=320:-2",
            "-pix_fmt", "yuvj420p", "-q:v", "5", "-f", "image2"]


def _make(path, args, log):
    # Demo servers of parallel tests fill one cache: each writes its own partial file, so one
    # never renames a file that another ffmpeg still writes, and the first whole clip wins. A
    # source drawn at random (the game of life) differs at each making, and a server that has
    # read and served the first must find the same bytes in the cache as the tests beside it.
    partial = "%s.%d-%d.part" % (path, os.getpid(), threading.get_ident())
    cmd = ["ffmpeg", "-nostdin", "-loglevel", "error", "-y"] + args + [partial]
    try:
        done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=600)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise RuntimeError("ffmpeg could not make %s: %s" % (os.path.basename(path), e))
    if done.returncode != 0 or not os.path.isfile(partial) or os.path.getsize(partial) == 0:
        _remove(partial)
        raise RuntimeError("ffmpeg could not make %s: %s" % (os.path.basename(path),
                                                              done.stderr.decode(errors="replace").strip()))
    try:
        os.link(partial, path)
    except FileExistsError:
        pass
    except OSError:
        # A file system without hard links: the clip is renamed into place if none is there.
        if not os.path.exists(path):
            os.replace(partial, path)
    finally:
        _remove(partial)


def _remove(path):
    try:
        os.remove(path)
    except OSError:
        pass


def prepare(folder, short=False, log=sys.stderr):
    """Makes the clips that the folder lacks, printing progress; returns the folder."""
    os.makedirs(folder, exist_ok=True)
    seconds_live = SHORT_SECONDS if short else LIVE_SECONDS
    seconds_rec = recorded_seconds(short)
    jobs = [(os.path.join(folder, live_file(c, short)), _live_args(c, seconds_live), c) for c in LIVE + [FISHEYE]]
    jobs += [(os.path.join(folder, recorded_file(c, short)), _recorded_args(c, seconds_rec), c) for c in RECORDED]
    jobs += [(os.path.join(folder, snapshot_file(c)), _snapshot_args(c), c) for c in RECORDED]
    jobs += [(os.path.join(folder, still_file(c)), _still_args(c), c) for c in LIVE + [FISHEYE]]
    missing = [j for j in jobs if not os.path.isfile(j[0])]
    if not missing:
        return folder
    print("demo: making %d video clips with ffmpeg in %s (once; later starts reuse them)"
          % (len(missing), folder), file=log, flush=True)
    for n, (path, args, clip) in enumerate(missing, 1):
        started = time.monotonic()
        print("demo: [%d/%d] %s (%dx%d %s)..." % (n, len(missing), os.path.basename(path), clip.width,
                                                 clip.height, clip.codec.upper()), end="", file=log, flush=True)
        _make(path, args, log)
        print(" %.1f s" % (time.monotonic() - started), file=log, flush=True)
    return folder


# Cuts of the recorded clips a download asked for, kept beside the clips; the oldest go past
# this many.
CUTS_KEPT = 24
_CUT_LOCKS = {}


def cut_file(name, offset_ms, length_ms):
    return "cut_%d_%d_%s" % (offset_ms, length_ms, name)


async def cut(folder, name, offset_ms, length_ms, seconds):
    """The name of a file in folder holding the span [offset, offset + length) of the recorded
    clip name, seconds long, as a server cuts a clip out of a recording; the clip's own name when
    the span is all of it, None when it lies outside. Made once with ffmpeg (the stream copied,
    the clips have a key picture every second), then reused."""
    whole_ms = seconds * 1000
    offset_ms = max(0, int(offset_ms))
    length_ms = min(int(length_ms), whole_ms - offset_ms)
    if length_ms <= 0:
        return None
    if offset_ms == 0 and length_ms >= whole_ms:
        return name
    target = cut_file(name, offset_ms, length_ms)
    path = os.path.join(folder, target)
    lock = _CUT_LOCKS.setdefault(target, asyncio.Lock())
    async with lock:
        if not os.path.isfile(path):
            partial = "%s.%d.part" % (path, os.getpid())
            process = await asyncio.create_subprocess_exec(
                "ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-ss", "%.3f" % (offset_ms / 1000.0),
                "-i", os.path.join(folder, name), "-t", "%.3f" % (length_ms / 1000.0), "-c", "copy",
                "-movflags", "+faststart", "-f", "mp4", partial,
                stdout=asyncio.subprocess.DEVNULL, stderr=asyncio.subprocess.PIPE)
            _, err = await process.communicate()
            if process.returncode != 0 or not os.path.isfile(partial):
                _remove(partial)
                raise RuntimeError("ffmpeg could not cut %s: %s" % (name, err.decode(errors="replace").strip()))
            os.replace(partial, path)
            _drop_old_cuts(folder)
    return target


def _drop_old_cuts(folder):
    cuts = sorted((os.path.getmtime(os.path.join(folder, f)), f) for f in os.listdir(folder)
                  if f.startswith("cut_") and f.endswith(".mp4"))
    for _, f in cuts[:-CUTS_KEPT]:
        _remove(os.path.join(folder, f))
