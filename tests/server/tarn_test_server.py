#!/usr/bin/python3
"""Local stand-in for the Tarnwatch server's web API, for tests and demo runs.

Run with Debian's interpreter (it has aiohttp and cryptography):
    /usr/bin/python3 tests/server/tarn_test_server.py [--https] [--port-file F]
        [--cert-out F] [--fixtures DIR] [--demo ...] [--map-port-file F --map-cert-out F]

Binds 127.0.0.1 on a port the system picks (in demo mode also 127.0.0.2 to
127.0.0.4 on that port, the recording servers), prints that port as the first line
of its output and writes it to --port-file. Replies come from the JSON files in
the fixtures folder and from tests/server/routes/*.py; tests steer it through
the control API under /__test__/ (tarnserver/control.py). It stops on SIGTERM or
SIGINT, and by itself when the process that started it goes away.

With --map-port-file it also answers over HTTPS, with a certificate of its own written
to --map-cert-out, on a second port of 127.0.0.1 written to that file: the map service's
stand-in (routes/homemode.py) for a plain-HTTP demo, whose client reaches the map service
over HTTPS only.
"""
import argparse
import asyncio
import glob
import importlib.util
import os
import signal
import socket
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from aiohttp import web  # noqa: E402

import demo  # noqa: E402

from tarnserver import builtin, registry  # noqa: E402,F401  (builtin registers its handlers)
from tarnserver.control import PREFIX, make_control_handler  # noqa: E402
from tarnserver.dispatch import make_catch_all, make_route_handler, make_websocket_handler, note_answer  # noqa: E402
from tarnserver.envelope import EncryptionKeys  # noqa: E402
from tarnserver.state import FixtureError, ServerState  # noqa: E402
from tarnserver.tls import TlsIdentity, write_atomically  # noqa: E402

PARENT_POLL_SECONDS = 0.5
# Uploads of recordings and maps can be large; the log only measures them.
MAX_BODY = 2 * 1024 * 1024 * 1024


def load_route_files(folder):
    for path in sorted(glob.glob(os.path.join(folder, "*.py"))):
        name = "tarn_routes_" + os.path.splitext(os.path.basename(path))[0]
        found = importlib.util.spec_from_file_location(name, path)
        module = importlib.util.module_from_spec(found)
        sys.modules[name] = module
        found.loader.exec_module(module)


def build_app(state):
    app = web.Application(client_max_size=MAX_BODY)
    app.on_response_prepare.append(note_answer)
    app.router.add_route("*", PREFIX + "{name:.*}", make_control_handler(state))
    for path, fn in registry.WEBSOCKETS.items():
        app.router.add_route("GET", path, make_websocket_handler(state, fn))
    for method, path, fn in registry.ROUTES:
        app.router.add_route(method, path, make_route_handler(state, fn))
    app.router.add_route("*", "/{tail:.*}", make_catch_all(state))
    return app


async def watch_parent(stop):
    parent = os.getppid()
    while not stop.is_set():
        if os.getppid() != parent:
            print("the starting process is gone; stopping", file=sys.stderr)
            stop.set()
            return
        try:
            await asyncio.wait_for(stop.wait(), PARENT_POLL_SECONDS)
        except asyncio.TimeoutError:
            pass


def bind_sockets(extra_hosts, attempts=20):
    """A socket on 127.0.0.1 on a port the system picks, and one on each further loopback
    address on that same port (the demo's recording servers); a port taken on one of those
    addresses is given up for another."""
    for _ in range(attempts):
        first = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        first.bind(("127.0.0.1", 0))
        socks = [first]
        try:
            for host in extra_hosts:
                sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
                socks.append(sock)
                sock.bind((host, first.getsockname()[1]))
            return socks
        except OSError as error:
            last = error
            for sock in socks:
                sock.close()
    raise OSError("no port free on %s: %s" % (", ".join(["127.0.0.1"] + list(extra_hosts)), last))


async def start_map_service(runner, args):
    """The same routes over HTTPS on a second port, for the map service's stand-in."""
    tls = TlsIdentity(args.map_cert_out)
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.bind(("127.0.0.1", 0))
    site = web.SockSite(runner, sock, ssl_context=tls.context, shutdown_timeout=0.5)
    await site.start()
    write_atomically(args.map_port_file, b"%d\n" % sock.getsockname()[1])
    return tls


async def serve(args):
    state = ServerState(args.fixtures, https=args.https)
    state.keys = EncryptionKeys(args.rsa_key_cache or (demo.key_cache(args) if args.demo else None))
    if args.https:
        state.tls = TlsIdentity(args.cert_out)

    runner = web.AppRunner(build_app(state), access_log=None, handle_signals=False)
    await runner.setup()
    state.runner = runner
    socks = bind_sockets(demo.listen_hosts(args) if args.demo else [])
    for sock in socks:
        site = web.SockSite(runner, sock, ssl_context=state.tls.context if state.tls else None,
                            shutdown_timeout=0.5)
        await site.start()
    port = socks[0].getsockname()[1]
    map_tls = await start_map_service(runner, args) if args.map_port_file else None
    stop_demo = demo.start(state, port, args) if args.demo else None

    stop = asyncio.Event()
    loop = asyncio.get_running_loop()
    for sig in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(sig, stop.set)

    if args.port_file:
        write_atomically(args.port_file, b"%d\n" % port)
    print(port, flush=True)

    watcher = asyncio.ensure_future(watch_parent(stop))
    await stop.wait()
    watcher.cancel()
    if stop_demo:
        stop_demo()
    await runner.cleanup()
    if state.tls:
        state.tls.close()
    if map_tls:
        map_tls.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port-file", help="write the chosen port to this file")
    parser.add_argument("--https", action="store_true", help="serve TLS with a fresh self-signed certificate")
    parser.add_argument("--cert-out", help="write the certificate (PEM) to this file, again after each swap")
    parser.add_argument("--map-port-file", help="also serve HTTPS on a second port (the map service) and write it here")
    parser.add_argument("--map-cert-out", help="write that port's certificate (PEM) to this file")
    parser.add_argument("--fixtures", default=os.path.join(HERE, "fixtures"), help="folder of dispatch files")
    parser.add_argument("--rsa-key-cache", default=os.environ.get("TARN_RSA_KEY_CACHE"),
                        help="read the envelope key from this PEM file, making and writing it when missing")
    parser.add_argument("--routes", default=os.path.join(HERE, "routes"), help="folder of route files")
    demo.add_arguments(parser)
    args = parser.parse_args()
    try:
        load_route_files(args.routes)
        if args.demo:
            demo.prepare(args)
        asyncio.run(serve(args))
    except FixtureError as e:
        print("bad fixture: %s" % e, file=sys.stderr)
        return 2
    except RuntimeError as e:
        print("cannot start: %s" % e, file=sys.stderr)
        return 2
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
