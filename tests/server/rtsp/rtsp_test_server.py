#!/usr/bin/python3
"""RTSP peer for the media tests: GStreamer's RTSP server on 127.0.0.1.

Prints "PORT <n>" once it listens, then serves until stdin closes or it is killed.
Mounts (live test sources, small pictures):
  /h264aac   H.264 + AAC (MPEG4-GENERIC)      /h264pcmu  H.264 + PCMU
  /hevc      HEVC                             /mp4v      MPEG-4 Visual (MP4V-ES)
  /latm      H.264 + AAC as MP4A-LATM         /jpeg      JPEG
  /audio     PCMU only                        /h264      H.264 alone
Switches: --udp-only, --auth basic|digest (user "user", password "secret"),
--session-timeout <s>, --silence-after <s> (video stops after that many seconds,
the session stays open), --size <w>x<h> (picture size, 160x120 unless given),
--shared (all clients of a mount share one pipeline: the server encodes once).
"""
import argparse
import sys
import threading

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtsp", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtsp, GstRtspServer  # noqa: E402

VIDEO = ("videotestsrc is-live=true pattern=ball {limit} ! "
         "video/x-raw,width={width},height={height},framerate=25/1 ! ")
H264 = "x264enc tune=zerolatency speed-preset=ultrafast key-int-max=25 bframes=0 ! rtph264pay name=pay0 pt=96 config-interval=-1"
AAC = ("audiotestsrc is-live=true wave=sine ! audio/x-raw,rate=44100,channels=2 ! "
       "voaacenc bitrate=64000 ! {pay} name=pay1 pt=97")
PCMU = "audiotestsrc is-live=true wave=sine ! audio/x-raw,rate=8000,channels=1 ! mulawenc ! rtppcmupay name={name} pt=0"

MOUNTS = {
    "/h264aac": VIDEO + H264 + " " + AAC.format(pay="rtpmp4gpay"),
    "/latm": VIDEO + H264 + " " + AAC.format(pay="rtpmp4apay"),
    "/h264pcmu": VIDEO + H264 + " " + PCMU.format(name="pay1"),
    "/h264": VIDEO + H264,
    "/hevc": VIDEO + "x265enc tune=zerolatency speed-preset=ultrafast key-int-max=25 ! "
             "rtph265pay name=pay0 pt=96 config-interval=-1",
    "/mp4v": VIDEO + "videoconvert ! avenc_mpeg4 gop-size=25 ! rtpmp4vpay name=pay0 pt=96 config-interval=1",
    "/jpeg": VIDEO + "videoconvert ! video/x-raw,format=I420 ! jpegenc quality=50 ! rtpjpegpay name=pay0 pt=26",
    "/audio": PCMU.format(name="pay0"),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--udp-only", action="store_true")
    parser.add_argument("--auth", choices=["basic", "digest"])
    parser.add_argument("--session-timeout", type=int, default=0)
    parser.add_argument("--silence-after", type=int, default=0)
    parser.add_argument("--size", default="160x120")
    parser.add_argument("--shared", action="store_true")
    args = parser.parse_args()

    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service("0")
    if args.session_timeout:
        def on_client(_server, client):
            client.connect("new-session", lambda _c, session: session.set_timeout(args.session_timeout))
        server.connect("client-connected", on_client)

    if args.auth:
        auth = GstRtspServer.RTSPAuth()
        token = GstRtspServer.RTSPToken()
        token.set_string("media.factory.role", "user")
        if args.auth == "basic":
            auth.add_basic(GstRtspServer.RTSPAuth.make_basic("user", "secret"), token)
            auth.set_supported_methods(GstRtsp.RTSPAuthMethod.BASIC)
        else:
            auth.add_digest("user", "secret", token)
            auth.set_supported_methods(GstRtsp.RTSPAuthMethod.DIGEST)
        server.set_auth(auth)

    limit = "num-buffers=%d" % (args.silence_after * 25) if args.silence_after else ""
    width, height = (int(v) for v in args.size.split("x"))
    mounts = server.get_mount_points()
    for path, launch in MOUNTS.items():
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch("( " + launch.format(limit=limit, width=width, height=height) + " )")
        factory.set_shared(args.shared)
        if args.udp_only:
            factory.set_protocols(GstRtsp.RTSPLowerTrans.UDP)
        if args.auth:
            perm = GstRtspServer.RTSPPermissions()
            perm.add_role_from_structure(Gst.Structure.from_string(
                "user, media.factory.access=(boolean)true, media.factory.construct=(boolean)true")[0])
            factory.set_permissions(perm)
        mounts.add_factory(path, factory)

    loop = GLib.MainLoop()
    server.attach(None)
    print("PORT %d" % server.get_bound_port(), flush=True)

    def watch_stdin():
        sys.stdin.read()
        GLib.idle_add(loop.quit)

    threading.Thread(target=watch_stdin, daemon=True).start()
    loop.run()


if __name__ == "__main__":
    main()
