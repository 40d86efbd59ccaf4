"""Demo mode of the test server: a believable site to log in to and look around.

    tarn_test_server.py --demo [--demo-cache DIR] [--demo-short]
        [--demo-password P] [--demo-otp-password P] [--demo-otp-code C]

At start the clips are made (once, into the cache folder), the seeded site is built and
the site's calls are installed as run-time entries (again after a reset). The server then
answers the stores' calls, streams live video for every camera that is online, plays
the recorded parts of the last hour, answers PTZ commands (each printed on the server's
error output) and now and then pushes a notice to every open push socket.
"""
import asyncio
import base64
import os
import sys
import time

from demo import big_site, clips, handlers, messages, push, receipts, recordings, sessions, site, status, storm
from demo import transactions

DEFAULT_CACHE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                              "build", "demo-media"))
DEMO_SEED = 25
# The running archive task moves on by a tenth this often.
ARCHIVING_STEP_SECONDS = 20
# The demo till prints a receipt this often.
RECEIPT_SECONDS = 4
ADMIN = "admin"
OTP_USER = "operator"
# A user of the site's users app with a viewer's profile: what a limited user may not do shows.
LIMITED_USER = "guard"


def add_arguments(parser):
    parser.add_argument("--demo", action="store_true", help="serve the seeded demo site")
    parser.add_argument("--demo-cache", default=os.environ.get("TARN_DEMO_CACHE", DEFAULT_CACHE),
                        help="folder for the demo's video clips (made once)")
    parser.add_argument("--demo-short", action="store_true", help="short clips, for tests")
    parser.add_argument("--demo-no-clips", action="store_true",
                        help="make no video: the site's data and calls only (tests that play nothing)")
    parser.add_argument("--demo-password", default=os.environ.get("TARN_DEMO_PASSWORD", "tarnwatch-demo"),
                        help="password of the demo administrator \"%s\"" % ADMIN)
    parser.add_argument("--demo-otp-password", default=os.environ.get("TARN_DEMO_OTP_PASSWORD", "tarnwatch-otp"),
                        help="password of the demo account \"%s\", which also needs a one-time code" % OTP_USER)
    parser.add_argument("--demo-otp-code", default=os.environ.get("TARN_DEMO_OTP_CODE", "246810"),
                        help="the one-time code that account accepts")
    parser.add_argument("--demo-limited-password",
                        default=os.environ.get("TARN_DEMO_LIMITED_PASSWORD", "tarnwatch-guard"),
                        help="password of the demo account \"%s\", a viewer with a limited profile" % LIMITED_USER)
    parser.add_argument("--demo-push-seconds", type=float, default=push.DEFAULT_PERIOD,
                        help="seconds between pushed notices")
    parser.add_argument("--demo-big-site", action="store_true",
                        help="grow every list to a 100,000-camera site (demo/big_site.py)")
    parser.add_argument("--demo-big-storm", type=float, default=0, metavar="PER_SECOND",
                        help="with --demo-big-site: push every kind of notice, this many a second, all along")


def prepare(args, log=sys.stderr):
    """Makes the clips before the server announces its port, so the first picture never waits."""
    if not args.demo_no_clips:
        clips.prepare(args.demo_cache, args.demo_short, log)
    # The live and recorded media routes read their files from these folders too.
    dirs = [d for d in os.environ.get("ULVO_MEDIA_DIRS", "").split(":") if d]
    os.environ["ULVO_MEDIA_DIRS"] = ":".join([args.demo_cache] + dirs)
    os.environ["TARN_TEST_MEDIA_DIR"] = args.demo_cache


def key_cache(args):
    """The envelope key is made once, beside the clips: a demo start then never waits for it."""
    return os.path.join(args.demo_cache, "envelope-key.pem")


def listen_hosts(args):
    """The further loopback addresses the server answers on: one per recording server."""
    return list(site.RECORDING_HOSTS)


def _recorded_sizes(args):
    names = [clips.recorded_file(c, args.demo_short) for c in clips.RECORDED]
    return {n: os.path.getsize(os.path.join(args.demo_cache, n)) for n in names
            if os.path.isfile(os.path.join(args.demo_cache, n))}


def _snapshots(args):
    """Base64 text of each recorded clip's snapshot, by the clip's file name."""
    out = {}
    for c in clips.RECORDED:
        path = os.path.join(args.demo_cache, clips.snapshot_file(c))
        if os.path.isfile(path):
            with open(path, "rb") as f:
                out[clips.recorded_file(c, args.demo_short)] = base64.b64encode(f.read()).decode("ascii")
    return out


def start(state, port, args, log=sys.stderr):
    """Builds the site for the bound port and installs it; returns the push task's stopper."""
    gs = handlers.route_module("global_stores")
    stores, streams = site.build(gs, DEMO_SEED, port, args.https)
    big = big_site if args.demo_big_site else None
    if big is not None:
        big.grow(stores, streams)
    recording_cameras = [(c, streams[(c["ownerHbId"], site.channel_id(c))]) for c in stores["cameras"]["cameras"]
                         if (c["ownerHbId"], site.channel_id(c)) in streams]
    if big is not None:
        recording_cameras = big.recording_cameras(recording_cameras, clips.recorded_seconds(args.demo_short),
                                                  recordings.HISTORY_SECONDS)
    queue = messages.MessageQueue()
    if big is not None:
        big.seed_messages(queue, [c for c in stores["cameras"]["cameras"] if not c["deleted"]], time.time())
    demo = handlers.Demo(
        stores=stores, streams=streams, short=args.demo_short, cache=args.demo_cache,
        recordings=recordings.Recordings(recording_cameras, args.demo_short, sizes=_recorded_sizes(args),
                                        snapshots=_snapshots(args), site=stores["cameras"]["cameras"]),
        accounts={ADMIN: args.demo_password},
        otp_accounts={OTP_USER: (args.demo_otp_password, args.demo_otp_code)},
        limited_accounts={LIMITED_USER: args.demo_limited_password},
        servers={s["accessToken"]: s["id"] for s in stores["slavehb"]["slavehb"]},
        status=status.StatusTable(stores),
        messages=queue,
        big=big,
        sessions=sessions.SessionTable(),
        call_seconds=push.call_seconds(args.demo_push_seconds),
        log=log)
    handlers.install(state, demo)
    if big is not None:
        # A server's log and users are there before anyone reads them: the big site's week of
        # records, and its profiles listing every camera, made at the first call, held the
        # server's one loop for most of a second then.
        handlers.prepare_stores(state)
        big.keep_heap_aside()
    print("demo: %d recording servers, %d cameras, %d layouts; accounts \"%s\", \"%s\" (with a one-time code) "
          "and \"%s\" (a limited viewer)"
          % (len([s for s in stores["slavehb"]["slavehb"] if not s.get("slave_mode")]), len(stores["cameras"]["cameras"]),
             len(stores["layouts"]["layout"]),
             ADMIN, OTP_USER, LIMITED_USER), file=log, flush=True)
    stop_push = push.start(state, demo, args.demo_push_seconds)
    stop_calls = push.start_calls(state, demo, args.demo_push_seconds, handlers.ring_intercoms)
    stop_archiving = _start_archiving_progress(state, ARCHIVING_STEP_SECONDS if args.demo_push_seconds > 0 else 0)
    handlers.route_module("pos_capture").FEEDER = receipts.capture_feeder()
    stop_till = receipts.start(state, handlers.route_module("transaction_channel"),
                               RECEIPT_SECONDS if args.demo_push_seconds > 0 else 0)
    stop_transactions = transactions.start(state, demo, handlers.route_module("pos_site"),
                                           RECEIPT_SECONDS if args.demo_push_seconds > 0 else 0)

    stop_storm = lambda: None
    if big is not None and args.demo_big_storm > 0:
        stop_storm = storm.start(state, demo, None, args.demo_big_storm).cancel

    def stop():
        stop_storm()
        stop_push()
        stop_archiving()
        stop_till()
        stop_transactions()
        stop_calls()
    return stop


def _start_archiving_progress(state, period):
    """The running archive task moves on while the demo runs, pushed like the real server does."""
    if period <= 0:
        return lambda: None
    arch = handlers.route_module("archiving")
    task = asyncio.ensure_future(arch.ticker(state, period))
    return task.cancel
