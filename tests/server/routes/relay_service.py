"""Stand-ins for the relay service, its echo sites, LAN peers and the hosts a
connection search probes, all on loopback addresses (127.0.0.1 to 127.0.0.9).

  POST /Serv.php                 relay commands ("get_server_info", "request_tunnel",
                                 "get_echo_list"), answered by the newest matching rule
  POST /webman/pingpong.cgi      the reachability probe; per-host behaviour below
  *    /hop/<n>                  302 to /hop/<n-1> (relative); /hop/0 answers with the body it got
  *    /same                     302 to itself, with a body
  *    /to?url=<u>               302 to <u>
  *    /client-ip?value=<v>&name=<header name>   a reply carrying that header
  GET  /bulk?size=<n>            n bytes, byte i being i % 256
  POST /sink                     {"size": bytes received}

Controls (POST /__test__/<name>):
  listen      {"hosts": ["127.0.0.2", ...]}  also serve on these hosts, on this server's port
  relay       {"command", "host"?, "reply"? | "body"?, "status"?, "client_ip"?,
               "delay_ms"?, "location"?, "count"?}   a rule for /Serv.php
  probe       {"host", "delay_ms"?, "status"?}      the probe's behaviour on one host
  echo-site   {"host", "reply": {"ip", "port"}?, "before": [kinds]?, "plain"?: true}
              a UDP echo site; answers each request with the kinds of bad datagram
              in "before" ("short", "foreign", "wrong-kind", "wrong-checksum", "long"),
              then (unless "reply" is left out) with the scripted address. -> {"port"}
  echo-seen   {"port"} -> {"seen": [{"port": client port, "server_id": text}]}
  lan-peer    {"host", "reply_host", "reply_port", "packets": [hex]}  a LAN server that
              answers every datagram with the packets. -> {"port"}
  lan-seen    {"port"} -> {"seen": [{"hex", "port", "time"}]}  time: seconds since created
"""
import asyncio
import hashlib
import json
import os
import socket
import struct
import time

from aiohttp import web
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from tarnserver import registry

ECHO_SIZE = 148
PAYLOAD_SIZE = 128


# UDP endpoints by server state; reset empties the extensions before its hooks run.
_ENDPOINTS = {}


def _ext(state):
    return state.extensions.setdefault("relay_service", {
        "rules": [], "probe": {}, "echo_sites": {}, "lan_peers": {}, "sites": []})


def _keep(state, *transports):
    _ENDPOINTS.setdefault(id(state), []).extend(transports)


def _local_host(request):
    sock = request.transport.get_extra_info("sockname") if request.transport else None
    return sock[0] if sock else ""


# --- echo packets -----------------------------------------------------------------

def _md5hex16(text):
    return hashlib.md5(text).digest()[:8].hex().encode("ascii")


def _derive(nonce, rounds):
    text = b"%04x" % nonce
    for _ in range(rounds):
        text = _md5hex16(text)
    return text


def _key_iv(n1, n2, n3):
    return _derive(n2, (n1 & 15) + 1), _derive(n3, ((n1 >> 4) & 15) + 1)


def _checksum(version, kind, length, flags, n1, n2, n3, payload):
    total = version + kind + length + flags + n1 + n2 + n3 + sum(payload[:min(length, PAYLOAD_SIZE)])
    return total & 0xFFFF


def decode_echo(data):
    """(kind, payload) of a valid packet, or None."""
    if len(data) != ECHO_SIZE:
        return None
    version = data[0]
    kind, length, checksum, flags = struct.unpack("!IHHB", data[4:13])
    n1, n2, n3 = struct.unpack("!HHH", data[14:20])
    payload = data[20:]
    if length > PAYLOAD_SIZE:
        return None
    if flags & 1:
        key, iv = _key_iv(n1, n2, n3)
        plain = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor().update(payload)
        # The padding block is not carried, so a receiver checking padding keeps only
        # what comes before the last block.
        payload = plain[:PAYLOAD_SIZE - 16] + bytes(16)
    if _checksum(version, kind, length, flags, n1, n2, n3, payload) != checksum:
        return None
    return kind, payload[:length]


def encode_echo(kind, payload, encrypt=True, bad_checksum=False):
    n1, n2, n3 = (struct.unpack("!H", os.urandom(2))[0] & 0x7FFF for _ in range(3))
    flags = 1 if encrypt else 0
    field = payload.ljust(PAYLOAD_SIZE, b"\0")
    checksum = _checksum(2, kind, len(payload), flags, n1, n2, n3, field)
    if bad_checksum:
        checksum = (checksum + 1) & 0xFFFF
    if encrypt:
        key, iv = _key_iv(n1, n2, n3)
        padder = padding.PKCS7(128).padder()
        padded = padder.update(field) + padder.finalize()
        encryptor = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
        field = (encryptor.update(padded) + encryptor.finalize())[:PAYLOAD_SIZE]
    return (struct.pack("!B3xIHHBxHHH", 2, kind, len(payload), checksum, flags, n1, n2, n3) + field)


class EchoSite(asyncio.DatagramProtocol):
    def __init__(self, config):
        self.config = config
        self.seen = []
        self.transport = None
        self.foreign = None

    def connection_made(self, transport):
        self.transport = transport

    def datagram_received(self, data, addr):
        decoded = decode_echo(data)
        if decoded is None:
            return
        kind, payload = decoded
        self.seen.append({"port": addr[1], "server_id": payload.split(b"\0")[0].decode("utf-8", "replace")})
        reply = self.config.get("reply")
        answer = b""
        if reply:
            answer = socket.inet_aton(reply["ip"]) + struct.pack("!H", reply["port"])
        plain = bool(self.config.get("plain"))
        for bad in self.config.get("before", []):
            if bad == "short":
                self.transport.sendto(encode_echo(kind, answer, not plain)[:100], addr)
            elif bad == "long":
                self.transport.sendto(encode_echo(kind, answer, not plain) + b"x", addr)
            elif bad == "wrong-kind":
                self.transport.sendto(encode_echo(kind + 1, answer, not plain), addr)
            elif bad == "wrong-checksum":
                self.transport.sendto(encode_echo(kind, answer, not plain, bad_checksum=True), addr)
            elif bad == "foreign":
                # A valid reply, but from another port than the site's.
                self.foreign.sendto(encode_echo(kind, answer, not plain), addr)
        if reply:
            self.transport.sendto(encode_echo(kind, answer, not plain), addr)


class LanPeer(asyncio.DatagramProtocol):
    def __init__(self, config):
        self.config = config
        self.seen = []
        self.transport = None
        self.created = time.monotonic()

    def connection_made(self, transport):
        self.transport = transport

    def datagram_received(self, data, addr):
        self.seen.append({"hex": data.hex(), "port": addr[1], "time": time.monotonic() - self.created})
        target = (self.config.get("reply_host", "127.0.0.1"), int(self.config["reply_port"]))
        for packet in self.config.get("packets", []):
            self.transport.sendto(bytes.fromhex(packet), target)


def _check_loopback(host):
    if not isinstance(host, str) or not host.startswith("127."):
        raise ValueError("test hosts are loopback addresses only, not %r" % (host,))
    return host


# --- relay service ----------------------------------------------------------------

def _take_rule(state, host, command):
    rules = _ext(state)["rules"]
    for rule in reversed(rules):
        if rule.get("command") not in (None, command):
            continue
        if rule.get("host") not in (None, host):
            continue
        if rule.get("count"):
            rule["count"] -= 1
            if rule["count"] == 0:
                rules.remove(rule)
        return rule
    return None


@registry.route("POST", "/Serv.php")
async def serv(ctx):
    raw = (await ctx.request.read()).decode("utf-8", "replace")
    ctx.record["raw_body"] = raw
    host = _local_host(ctx.request)
    ctx.record["local_host"] = host
    try:
        command = json.loads(raw).get("command")
    except (ValueError, AttributeError):
        command = None
    rule = _take_rule(ctx.state, host, command)
    if rule is None:
        return web.Response(text="no relay rule for %s on %s" % (command, host), status=404)
    if rule.get("delay_ms"):
        await asyncio.sleep(rule["delay_ms"] / 1000.0)
    headers = {}
    if rule.get("client_ip"):
        headers["X-HOP-CLIENT-IP"] = rule["client_ip"]
    status = rule.get("status", 200)
    if rule.get("location"):
        headers["Location"] = rule["location"]
        return web.Response(text="moved", status=302, headers=headers)
    if "body" in rule:
        return web.Response(text=rule["body"], status=status, headers=headers, content_type="text/html")
    return web.Response(text=json.dumps(rule.get("reply", {})), status=status, headers=headers,
                        content_type="application/json")


@registry.route("POST", "/webman/pingpong.cgi")
async def pingpong(ctx):
    host = _local_host(ctx.request)
    ctx.record["local_host"] = host
    behaviour = _ext(ctx.state)["probe"].get(host, {})
    if behaviour.get("delay_ms"):
        await asyncio.sleep(behaviour["delay_ms"] / 1000.0)
    return web.Response(text=json.dumps({"success": True, "host": host}), status=behaviour.get("status", 200),
                        content_type="application/json")


async def _hop(ctx):
    n = int(ctx.request.match_info["n"])
    body = (await ctx.request.read()).decode("utf-8", "replace")
    ctx.record["raw_body"] = body
    if n > 0:
        return web.Response(text="hop", status=302, headers={"Location": "%d" % (n - 1)})
    return web.Response(text=json.dumps({"body": body, "method": ctx.request.method}),
                        content_type="application/json")


registry.route("POST", "/hop/{n}")(_hop)


@registry.route("POST", "/same")
async def same(ctx):
    return web.Response(text="same body", status=302, headers={"Location": "/same"})


@registry.route("POST", "/to")
async def redirect_to(ctx):
    return web.Response(text="moved", status=302, headers={"Location": ctx.request.query["url"]})


@registry.route("POST", "/client-ip")
async def client_ip(ctx):
    q = ctx.request.query
    return web.Response(text="ip", headers={q.get("name", "X-HOP-CLIENT-IP"): q["value"]})


@registry.route("GET", "/bulk")
async def bulk(ctx):
    """?size=<bytes>: a body in which byte i is i % 256."""
    size = int(ctx.request.query.get("size", "1048576"))
    response = web.StreamResponse(headers={"Content-Type": "application/octet-stream"})
    response.content_length = size
    await response.prepare(ctx.request)
    chunk = bytes(range(256)) * 256
    sent = 0
    while sent < size:
        n = min(len(chunk), size - sent)
        await response.write(chunk[:n])
        sent += n
    await response.write_eof()
    return response


@registry.route("POST", "/sink")
async def sink(ctx):
    body = await ctx.request.read()
    return {"size": len(body)}


# --- controls ---------------------------------------------------------------------

@registry.control("listen")
async def listen(ctx):
    port = ctx.request.transport.get_extra_info("sockname")[1]
    for host in ctx.body.get("hosts", []):
        _check_loopback(host)
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.bind((host, port))
        site = web.SockSite(ctx.state.runner, sock,
                            ssl_context=ctx.state.tls.context if ctx.state.tls else None, shutdown_timeout=0.5)
        await site.start()
        _ext(ctx.state)["sites"].append(site)
    return {"ok": True, "port": port}


@registry.control("relay")
async def relay(ctx):
    rule = dict(ctx.body)
    if "host" in rule:
        _check_loopback(rule["host"])
    _ext(ctx.state)["rules"].append(rule)
    return {"ok": True}


@registry.control("probe")
async def probe(ctx):
    _ext(ctx.state)["probe"][_check_loopback(ctx.body["host"])] = ctx.body
    return {"ok": True}


async def _open(ctx, protocol, kind):
    """A UDP endpoint of the protocol on the posted host; -> its port."""
    host = _check_loopback(ctx.body["host"])
    transport, _ = await asyncio.get_running_loop().create_datagram_endpoint(lambda: protocol,
                                                                             local_addr=(host, 0))
    _keep(ctx.state, transport)
    port = transport.get_extra_info("sockname")[1]
    _ext(ctx.state)[kind][port] = protocol
    return {"ok": True, "port": port}


def _seen(ctx, kind):
    endpoint = _ext(ctx.state)[kind].get(int(ctx.body["port"]))
    if endpoint is None:
        raise ValueError("no %s on port %s" % (kind, ctx.body["port"]))
    return {"ok": True, "seen": endpoint.seen}


@registry.control("echo-site")
async def echo_site(ctx):
    site = EchoSite(ctx.body)
    site.foreign, _ = await asyncio.get_running_loop().create_datagram_endpoint(
        asyncio.DatagramProtocol, local_addr=(_check_loopback(ctx.body["host"]), 0))
    _keep(ctx.state, site.foreign)
    return await _open(ctx, site, "echo_sites")


@registry.control("echo-seen")
async def echo_seen(ctx):
    return _seen(ctx, "echo_sites")


@registry.control("lan-peer")
async def lan_peer(ctx):
    _check_loopback(ctx.body.get("reply_host", "127.0.0.1"))
    return await _open(ctx, LanPeer(ctx.body), "lan_peers")


@registry.control("lan-seen")
async def lan_seen(ctx):
    return _seen(ctx, "lan_peers")


@registry.on_reset
def close_endpoints(state):
    for transport in _ENDPOINTS.pop(id(state), []):
        transport.close()
