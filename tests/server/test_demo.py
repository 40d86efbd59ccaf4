#!/usr/bin/python3
"""Checks of the test server's demo site: it answers the calls a client makes after login
with a believable site, streams live and recorded video and pushes notices.

Run by CTest; the short clips are made once into $ULVO_BINARY_DIR/demo-media-short."""
import asyncio
import base64
import datetime
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import types
import unittest
import urllib.parse
import urllib.request
import zoneinfo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import aiohttp  # noqa: E402

from demo import clips, recordings, site  # noqa: E402

SERVER = os.path.join(HERE, "tarn_test_server.py")
CACHE = os.path.join(os.environ.get("ULVO_BINARY_DIR", tempfile.gettempdir()), "demo-media-short")
TIMEOUT = 20


def _json(value):
    return json.dumps(value, separators=(",", ":"))


def _encode(query):
    return urllib.parse.urlencode(query, quote_via=urllib.parse.quote)


def _cached_stills():
    """The cameras' stills in the media cache, each picture's bytes with its file name. Read them
    once the server has answered with its pictures: the demo makes a still when it first serves
    it, and the tests beside this one share the folder it is made in."""
    stills = {}
    for name in os.listdir(CACHE):
        if name.endswith("_still.jpg"):
            with open(os.path.join(CACHE, name), "rb") as f:
                stills[f.read()] = name
    return stills


def call(base, api, method, version=1, path="/webapi/entry.cgi", **params):
    """A web-API GET in the client's form: names and JSON values quoted as JSON text."""
    query = {"api": _json(api), "method": _json(method), "version": str(version)}
    query.update({k: v if isinstance(v, str) and k in ("account", "passwd", "otp_code") else _json(v)
                  for k, v in params.items()})
    url = base + path + "?" + _encode(query)
    with urllib.request.urlopen(url, timeout=TIMEOUT) as reply:
        return json.loads(reply.read())


def post(base, api, method, version=1, **params):
    """A web-API POST in the client's form (the form values are JSON texts), for bodies too long
    for a query."""
    form = {"api": _json(api), "method": _json(method), "version": str(version)}
    form.update({k: _json(v) for k, v in params.items()})
    request = urllib.request.Request(base + "/webapi/entry.cgi", data=_encode(form).encode(), method="POST",
                                     headers={"Content-Type": "application/x-www-form-urlencoded"})
    with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
        return json.loads(reply.read())


def downloaded(base, api, method, version=1, headers=None, **params):
    """A file of the client's download queue: (content type, the body it writes into the file)."""
    form = {"api": _json(api), "method": _json(method), "version": str(version)}
    form.update({k: _json(v) for k, v in params.items()})
    request = urllib.request.Request(base + "/webapi/entry.cgi", data=_encode(form).encode(), method="POST",
                                     headers=dict({"Content-Type": "application/x-www-form-urlencoded"},
                                                  **(headers or {})))
    with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
        return reply.headers.get("Content-Type", ""), reply.read()


def control(base, name, body=None):
    """A call of the test server's control API (tests only): its JSON answer."""
    request = urllib.request.Request(base + "/__test__/" + name, data=json.dumps(body or {}).encode(), method="POST",
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
        return json.loads(reply.read())


def data(base, api, method, version=1, **params):
    reply = call(base, api, method, version, **params)
    assert reply.get("success"), "%s %s failed: %r" % (api, method, reply)
    return reply["data"]


def read_stream(url, size, enough=lambda data: False, headers=None):
    """The first size bytes of a streamed reply (the stream itself never ends), or fewer once
    enough(bytes so far) holds."""
    with urllib.request.urlopen(urllib.request.Request(url, headers=headers or {}), timeout=TIMEOUT) as reply:
        out = b""
        while len(out) < size and not enough(out):
            chunk = reply.read1(size - len(out))
            if not chunk:
                break
            out += chunk
        return reply.headers.get("Content-Type", ""), out


def stream_url(base, api, method, params, hb_id=0, token=None, relayed=False):
    """The address of a stream as the client builds it: relayed through the logged-in server
    (the inner call named in "webAPI") or straight to the server with its access token."""
    if relayed and hb_id:
        inner = dict(params, api=api, method=method, version=1)
        query = {"api": _json("ULVO.Tarnwatch.CMS"), "method": _json("Redirect"), "version": "1",
                 "hbId": str(hb_id), "webAPI": _json(inner)}
    else:
        query = {"api": _json(api), "method": _json(method), "version": "1"}
        query.update({k: _json(v) for k, v in params.items()})
        if token:
            query["_sid"] = _json(token)
    return base + "/webapi/entry.cgi?" + _encode(query)


class DemoServer:
    def __init__(self, *extra):
        self.log = tempfile.NamedTemporaryFile(prefix="demo-server-", suffix=".log", delete=False)
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", SERVER, "--demo", "--demo-short", "--demo-cache", CACHE] + list(extra),
            stdout=subprocess.PIPE, stderr=self.log, text=True)
        line = self.proc.stdout.readline()
        if not line.strip().isdigit():
            # The log goes with stop(): read it first, so that the failure says why.
            why = self.log_text()
            self.stop()
            raise RuntimeError("demo server did not start: %s" % why)
        self.port = int(line)
        self.base = "http://127.0.0.1:%d" % self.port

    def log_text(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.proc.stdout.close()
        self.log.close()
        os.remove(self.log.name)


class DemoSessions:
    """Calls of an account's session on the demo at self.base."""

    def session_call(self, sid, api, method, version=1, **params):
        query = {"api": _json(api), "method": _json(method), "version": str(version)}
        query.update({k: _json(v) for k, v in params.items()})
        request = urllib.request.Request(self.base + "/webapi/entry.cgi?" + _encode(query),
                                         headers={"Cookie": "id=" + sid})
        with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
            return json.loads(reply.read())

    def session_post(self, sid, api, method, version=1, **params):
        """A call of a session with its parameters in a form body, for those too long for a query."""
        form = {"api": _json(api), "method": _json(method), "version": str(version)}
        form.update({k: _json(v) for k, v in params.items()})
        request = urllib.request.Request(self.base + "/webapi/entry.cgi", data=_encode(form).encode(), method="POST",
                                         headers={"Cookie": "id=" + sid,
                                                  "Content-Type": "application/x-www-form-urlencoded"})
        with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
            return json.loads(reply.read())

    def log_in(self, account, password):
        reply = call(self.base, "ULVO.API.Auth", "Login", 6, path="/webapi/auth.cgi", account=account,
                     passwd=password)
        return reply["data"]["sid"] if reply.get("success") else None

    def guard_call(self, sid, hb_id, api, method, **params):
        """A call of the guard's session, forwarded to a recording server when hb_id is not 0."""
        if hb_id:
            inner = dict(params, api=api, method=method, version=1)
            return self.session_call(sid, "ULVO.Tarnwatch.CMS", "Redirect", 1, hbId=hb_id, webAPI=inner)
        return self.session_call(sid, api, method, 1, **params)

    def limited_user(self, admin, name, operations, privilege=2, **sections_given):
        """A user with a profile of its own: "Front desk"'s cameras and layouts with only the
        advanced operations given, a viewer's (privilege 2) or a manager's (1); sections_given
        replace the profile's lists of those names. Its session id."""
        profiles = self.session_call(admin, "ULVO.Tarnwatch.UserPrivilege", "Enum")["data"]["ProfList"]
        front = next(p for p in profiles if p["name"] == "Front desk")
        sections = {k: _json({"data": front[k]}) for k in ("authServerList", "authCamList", "authIOList",
                                                           "authDoorList", "authEmapList", "authLayoutList")}
        sections["authPrivOper"] = _json({"data": [{"type": -1, "objId": n, "access": n in operations}
                                                   for n in range(58)]})
        sections.update({k: _json({"data": v}) for k, v in sections_given.items()})
        created = self.session_post(admin, "ULVO.Tarnwatch.UserPrivilege", "CreateUser", userName=name,
                                    userPwd="Pass-word-1", userConfirmPwd="Pass-word-1", userDesc="",
                                    displayLang="def", privProfileId=-1, name=name + " profile",
                                    privilege=privilege, **sections)
        self.assertTrue(created["success"], created)
        self.addCleanup(self.session_call, admin, "ULVO.Tarnwatch.UserPrivilege", "DeleteUser", users=name, mode="1")
        return self.log_in(name, "Pass-word-1")


class TestDemoSite(DemoSessions, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Notices every 0.3 s, so the push check waits briefly.
        cls.server = DemoServer("--demo-push-seconds", "0.3")
        cls.base = cls.server.base

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_door_records_name_their_camera_as_the_group_does_and_are_valid_for_the_editor(self):
        api = "ULVO.Tarnwatch.AxisAcsCtrler"
        controllers = data(self.base, api, "Enum", 1, start=0, limit=50)["data"]
        cameras = {c["id"]: c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, start=0, limit=500,
                                                blIncludeDeletedCam=True)["cameras"]}
        paired = []
        for controller in controllers:
            for door in controller["door"]:
                # The editor's durations are 1 to 65535 seconds.
                self.assertTrue(1 <= door["access_time"] <= 65535 and 1 <= door["long_access_time"] <= 65535)
                if door["enable_cam"]:
                    cam = cameras[door["cam_id"]]
                    self.assertEqual(cam["ownerHbId"], door["cam_hb_id"])
                    paired.append(door)
        # One door is paired with a camera of a recording server, whose own id there differs.
        remote = [d for d in paired if d["cam_hb_id"] != 0]
        self.assertTrue(remote and cameras[remote[0]["cam_id"]]["camIdOnRecServer"] != remote[0]["cam_id"])
        for entry in data(self.base, api, "ListLog", 1, start=0, limit=100)["data"]:
            if entry["playback"]:
                cam = cameras[entry["cam_id"]]
                on_server = cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"]
                self.assertEqual((entry["cam_hb_id"], entry["cam_id_on_server"]), (cam["ownerHbId"], on_server))

    def test_profiles_and_pos_devices_are_valid_for_their_editors(self):
        reply = data(self.base, "ULVO.Tarnwatch.UserPrivilege", "Enum", start=0, limit=-1, enumMode=0,
                     status="1,2,3,4", privilege=4, blGetSortInfo=True)
        self.assertTrue(all(len(p["desc"]) <= 32 for p in reply["ProfList"]))
        # A POS device's address is a dotted address the editor takes: 1 to 223, not 127 (a web-API
        # device may have none).
        tills = data(self.base, "ULVO.Tarnwatch.Transactions.Device", "Enum", 1)["data"]
        self.assertTrue(any(t["host"] for t in tills))
        for till in [t for t in tills if t["host"] or t["connector"] != 2]:
            parts = [int(p) for p in till["host"].split(".")]
            self.assertEqual(len(parts), 4)
            self.assertTrue(1 <= parts[0] <= 223 and parts[0] != 127 and parts[3] != 0, till["host"])

    def test_users_app_lists_users_of_every_status_and_the_sites_profiles(self):
        reply = data(self.base, "ULVO.Tarnwatch.UserPrivilege", "Enum", start=0, limit=-1, enumMode=0,
                     status="1,2,3,4", privilege=4, blGetSortInfo=True)
        users = reply["Account"]
        self.assertGreaterEqual(len(users), 12)
        self.assertEqual({u["status"] for u in users}, {1, 2, 3, 4})
        self.assertEqual({u["authType"] for u in users} >= {1, 2}, True)
        self.assertEqual(sum(1 for u in users if u["photoName"]), 3)
        profiles = {p["id"]: p for p in reply["ProfList"]}
        self.assertTrue({1, 2, 3, 4, 5} <= set(profiles))
        self.assertTrue(any(o["type"] == 0 and o["liveview"] for o in profiles[3]["authCamList"]))
        self.assertEqual(len(profiles[5]["authPrivOper"]), 58)
        self.assertEqual(reply["catogInfo"]["managerCnt"] + reply["catogInfo"]["spectatorCnt"], len(users))

    def test_profile_list_follows_every_change_of_a_profile_and_its_users(self):
        """The list reply's profiles are written once and kept: each change of a profile (its name,
        type and sections, a new one, one deleted) and of its users lists anew, read twice, and a
        profile left alone lists as it did."""
        api = "ULVO.Tarnwatch.UserPrivilege"
        admin = self.log_in("admin", "tarnwatch-demo")

        def profiles():
            for _ in range(2):
                listed = {p["id"]: p for p in self.session_call(admin, api, "Enum")["data"]["ProfList"]}
            return listed

        def sections(cams):
            kept = {k: _json({"data": before[3][k]}) for k in ("authServerList", "authIOList", "authDoorList",
                                                                "authEmapList", "authLayoutList", "authPrivOper")}
            return dict(kept, authCamList=_json({"data": cams}))

        before = profiles()
        cams = [dict(o, liveview=False) for o in before[3]["authCamList"]]
        created = self.session_post(admin, api, "CreateUser", userName="cache.check", userPwd="Pass-word-1",
                                    userConfirmPwd="Pass-word-1", userDesc="", displayLang="def", privProfileId=-1,
                                    name="Cache check", privilege=2, desc="", **sections(before[3]["authCamList"]))
        self.assertTrue(created["success"], created)
        self.addCleanup(self.session_call, admin, api, "DeleteUser", users="cache.check", mode="1")
        new = next(p for p in profiles().values() if p["name"] == "Cache check")
        self.assertEqual((new["userNum"], new["authCamList"]), (1, before[3]["authCamList"]))
        rows = [("renamed, sections kept", dict(name="Cache renamed", privilege=1, desc="d", editPrivContent=False),
                 {"name": "Cache renamed", "privilege": 1, "desc": "d", "authCamList": before[3]["authCamList"]}),
                ("sections changed", dict(name="Cache renamed", privilege=1, desc="d", editPrivContent=True),
                 {"name": "Cache renamed", "authCamList": cams})]
        for what, sent, expected in rows:
            with self.subTest(change=what):
                edited = self.session_post(admin, api, "EditPrivilege", privProfileId=new["id"], **sent,
                                           **sections(cams))
                self.assertTrue(edited["success"], edited)
                after = profiles()
                self.assertEqual({k: after[new["id"]][k] for k in expected}, expected)
                self.assertEqual(after[3], before[3])
        user = next(u for u in self.session_call(admin, api, "Enum")["data"]["Account"] if u["user"] == "cache.check")
        moved = self.session_post(admin, api, "EditPrivilege", id=str(user["id"]), privProfileId=3,
                                  name=before[3]["name"], privilege=before[3]["privilege"], desc=before[3]["desc"],
                                  editPrivContent=False, **sections(cams))
        self.assertTrue(moved["success"], moved)
        after = profiles()
        self.assertEqual((after[new["id"]]["userNum"], after[3]["userNum"]), (0, before[3]["userNum"] + 1))
        self.assertEqual(after[3]["authCamList"], before[3]["authCamList"])
        self.assertTrue(self.session_call(admin, api, "DeleteUser", users="cache.check", mode="1")["success"])
        self.assertTrue(self.session_call(admin, api, "DeleteProfile", id=str(new["id"]))["success"])
        self.assertEqual(profiles(), before)

    def layouts(self):
        return data(self.base, "ULVO.Tarnwatch.Layout", "List", 2)["layout"]

    def servers(self):
        return data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load")["slavehb"]

    def test_login_takes_the_demo_accounts_only(self):
        rows = [  # account, password, code, expected error (None: a session)
            ("admin", "tarnwatch-demo", None, None),
            ("admin", "wrong", None, 400),
            ("nobody", "tarnwatch-demo", None, 400),
            ("operator", "tarnwatch-otp", None, 403),
            ("operator", "tarnwatch-otp", "000000", 404),
            ("operator", "tarnwatch-otp", "246810", None),
            ("operator", "tarnwatch-demo", "246810", 400),
            ("guard", "tarnwatch-guard", None, None),
            ("guard", "tarnwatch-demo", None, 400),
            # A user of the users app without a password given there, and a disabled one.
            ("ben_ortiz", "", None, 400),
            ("eva_lind", "tarnwatch-guard", None, 400),
        ]
        for account, password, code, error in rows:
            with self.subTest(account=account, password=password, code=code):
                params = {"account": account, "passwd": password}
                if code:
                    params["otp_code"] = code
                reply = call(self.base, "ULVO.API.Auth", "Login", 6, path="/webapi/auth.cgi", **params)
                if error is None:
                    self.assertTrue(reply["success"], reply)
                    # The session's calls are that account's.
                    request = urllib.request.Request(
                        self.base + "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.UserPrivilege%22"
                        "&method=%22LoadOptions%22&version=1", headers={"Cookie": "id=" + reply["data"]["sid"]})
                    with urllib.request.urlopen(request, timeout=TIMEOUT) as options:
                        self.assertEqual(json.loads(options.read())["data"]["username"], account)
                else:
                    self.assertEqual(reply, {"success": False, "error": {"code": error}})

    def test_limited_account_has_its_profiles_rights(self):
        sid = self.log_in("guard", "tarnwatch-guard")
        self.assertTrue(sid)
        info = self.session_call(sid, "ULVO.Tarnwatch.Info", "GetInfo")["data"]
        # A viewer: only the live view, recording and snapshot operations of "Front desk".
        self.assertEqual(info["userPriv"], 4)
        granted = {0, 1, 2, 3, 9, 10}
        for n in range(58):
            with self.subTest(operation=n):
                self.assertEqual(bool(info["inaAdvancedPriv"] >> n & 1), n not in granted)
        admin = self.session_call(self.log_in("admin", "tarnwatch-demo"), "ULVO.Tarnwatch.Info", "GetInfo")["data"]
        self.assertEqual((admin["userPriv"], admin["inaAdvancedPriv"]), (1, 0))

    def test_user_created_in_the_users_app_logs_in_with_its_profile_until_disabled(self):
        admin = self.log_in("admin", "tarnwatch-demo")
        created = self.session_call(admin, "ULVO.Tarnwatch.UserPrivilege", "CreateUser", userName="zoe.limited",
                                    userPwd="Zoe-pass-1", userConfirmPwd="Zoe-pass-1", userDesc="", displayLang="def",
                                    privProfileId=4)
        self.assertTrue(created["success"], created)
        self.assertIsNone(self.log_in("zoe.limited", "wrong"))
        sid = self.log_in("zoe.limited", "Zoe-pass-1")
        self.assertTrue(sid)
        options = self.session_call(sid, "ULVO.Tarnwatch.UserPrivilege", "LoadOptions")["data"]
        self.assertEqual(options["username"], "zoe.limited")
        info = self.session_call(sid, "ULVO.Tarnwatch.Info", "GetInfo")["data"]
        self.assertEqual(info["userPriv"], 4)
        # "Night shift" may lock recordings (4) but not delete them (5).
        self.assertEqual((info["inaAdvancedPriv"] >> 4 & 1, info["inaAdvancedPriv"] >> 5 & 1), (0, 1))
        # A new password takes over from the old one; a disabled user cannot log in.
        edited = self.session_call(admin, "ULVO.Tarnwatch.UserPrivilege", "EditUser", userName="zoe.limited",
                                   userPwd="Zoe-pass-2", userConfirmPwd="Zoe-pass-2")
        self.assertTrue(edited["success"], edited)
        self.assertIsNone(self.log_in("zoe.limited", "Zoe-pass-1"))
        self.assertTrue(self.log_in("zoe.limited", "Zoe-pass-2"))
        self.assertTrue(self.session_call(admin, "ULVO.Tarnwatch.UserPrivilege", "Disable",
                                          users="zoe.limited")["success"])
        self.assertIsNone(self.log_in("zoe.limited", "Zoe-pass-2"))
        self.session_call(admin, "ULVO.Tarnwatch.UserPrivilege", "DeleteUser", users="zoe.limited", mode="1")

    def guard_and_admin(self):
        return self.log_in("guard", "tarnwatch-guard"), self.log_in("admin", "tarnwatch-demo")

    def test_limited_account_is_listed_only_the_cameras_and_layouts_of_its_profile(self):
        guard, admin = self.guard_and_admin()
        every = self.session_call(admin, "ULVO.Tarnwatch.Camera", "List", 8, basic=True)["data"]["cameras"]
        # "Front desk" grants the site's first four cameras: live view to all, playback to the
        # first and third, lens control to the first and fourth, audio to the first.
        granted = {every[0]["id"]: 15, every[1]["id"]: 1, every[2]["id"]: 3, every[3]["id"]: 5}
        rows = [  # privCamType, the cameras listed (id: privilege bits)
            (None, granted),
            (1, granted),
            (2, {k: v for k, v in granted.items() if v & 2}),
        ]
        for kind, expected in rows:
            with self.subTest(privCamType=kind):
                params = {"basic": True} if kind is None else {"basic": True, "privCamType": kind}
                listed = self.session_call(guard, "ULVO.Tarnwatch.Camera", "List", 8, **params)["data"]
                self.assertEqual({c["id"]: c["privilege"] for c in listed["cameras"]}, expected)
                self.assertEqual(listed["total"], len(expected))
        window = self.session_call(guard, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, privilege=True,
                                   start=0, limit=100)["data"]["cameras"]
        self.assertEqual({c["id"]: (c["blLiveviewPriv"], c["blAudioPriv"]) for c in window},
                         {k: (True, bool(v & 8)) for k, v in granted.items()})
        info = self.session_call(guard, "ULVO.Tarnwatch.Camera", "GetInfo", 8,
                                 cameraIds=",".join(str(c["id"]) for c in every[:6]))["data"]["cameras"]
        self.assertEqual({c["id"] for c in info}, set(granted))
        groups = self.session_call(guard, "ULVO.Tarnwatch.Preload", "GblStorePreload")["data"]["camGroup"]["data"]
        self.assertTrue(all(m["id"] in granted for g in groups for m in g["camList"]))
        # The Lobby and Entrances layouts, to view only, with the channels of granted cameras.
        layouts = self.session_call(guard, "ULVO.Tarnwatch.Layout", "List", 2)["data"]["layout"]
        self.assertEqual([(l["name"], l["privilege"]) for l in layouts], [("Lobby", 0), ("Entrances", 0)])
        admin_entrances = [l for l in self.layouts() if l["name"] == "Entrances"][0]["Channels"]
        entrances = layouts[1]["Channels"]
        self.assertEqual([c["idOnHost"] for c in entrances],
                         [c["idOnHost"] for c in admin_entrances if c["idOnHost"] in granted])
        self.assertLess(len(entrances), len(admin_entrances))
        for ch in entrances:
            bits = granted[ch["idOnHost"]]
            with self.subTest(channel=ch["name"]):
                self.assertEqual(ch["privilege"], bits)
                self.assertEqual(ch["enableInstPlay"], bool(bits & 2))
                if not bits & 4:
                    self.assertFalse(ch.get("ptz", 0))
                if not bits & 8:
                    # No sound, and no audio format for the tile's audio icon to show.
                    self.assertFalse(ch["hasAudio"])
                    self.assertEqual(ch.get("audioType", 0), 0)
                if not bits & 16:
                    self.assertFalse(ch.get("digitalOutAccess", False))
        # The turning camera, the one with outputs and the one with a microphone keep them for
        # the administrator only.
        self.assertTrue(any(c.get("ptz") for c in admin_entrances))
        self.assertTrue(any(c.get("audioType") and not granted.get(c["idOnHost"], 8) & 8 for c in admin_entrances))
        self.assertTrue(any(c.get("digitalOutAccess") for c in admin_entrances))
        details = self.session_call(guard, "ULVO.Tarnwatch.Layout", "LayoutLoad", 1)["data"]["layout"]
        self.assertEqual([d["id"] for d in details], [l["id"] for l in layouts])

    def test_limited_account_is_refused_what_its_profile_does_not_grant(self):
        guard, admin = self.guard_and_admin()
        every = self.session_call(admin, "ULVO.Tarnwatch.Camera", "List", 8, basic=True)["data"]["cameras"]
        admin_entrances = [l for l in self.layouts() if l["name"] == "Entrances"][0]["Channels"]
        ptz = next(c for c in admin_entrances if c.get("ptz"))
        outputs = next(c for c in admin_entrances if c.get("digitalOutAccess"))
        hidden = next(c for c in admin_entrances if c["idOnHost"] not in [x["id"] for x in every[:4]])
        granted = next(c for c in admin_entrances if c["idOnHost"] in [x["id"] for x in every[:4]])
        building = [l for l in self.layouts() if l["type"] == 9][0]
        intercom = [ch for ch in building["Channels"] if ch["location"] == 8][0]
        module = data(self.base, "ULVO.Tarnwatch.IOModule", "Enum", 1)["modules"][0]
        refused = {"success": False, "error": {"code": 105}}
        rows = [  # what, server, api, method, params, the guard refused
            ("live view of a camera not granted", hidden["hbId"], "ULVO.Tarnwatch.Player.LiveviewSrc", "Play",
             {"camera": hidden["id"], "profileType": 0}, True),
            ("PTZ without lens control", ptz["hbId"], "ULVO.Tarnwatch.PTZ", "Move",
             {"cameraId": ptz["id"], "direction": "up"}, True),
            ("preset without lens control", ptz["hbId"], "ULVO.Tarnwatch.PTZ", "GoPreset",
             {"cameraId": ptz["id"], "presetId": 1}, True),
            ("output without the outputs right", outputs["hbId"], "ULVO.Tarnwatch.DigitalOutput", "Save",
             {"camId": outputs["id"], "idx": 0, "trigger_state": True}, True),
            ("editing a layout it may only view", 0, "ULVO.Tarnwatch.Layout", "LayoutSave",
             {"id": 2, "name": "Entrances", "type": 4, "camList": []}, True),
            ("adding a layout", 0, "ULVO.Tarnwatch.Layout", "LayoutSave",
             {"id": -1, "name": "Mine", "type": 1, "camList": []}, True),
            # Its profile lists no e-map, and a viewer edits only the maps it lists to edit.
            ("opening an e-map it is not given", 0, "ULVO.Tarnwatch.Emap", "Load",
             {"emapIds": 1, "includeImage": False, "includeItems": True}, True),
            ("a map's picture it is not given", 0, "ULVO.Tarnwatch.Emap.Image", "Load", {"emapId": 1}, True),
            ("saving an e-map", 0, "ULVO.Tarnwatch.Emap", "Save", {"emapIds": 1, "name": "Ground floor"}, True),
            ("adding an e-map", 0, "ULVO.Tarnwatch.Emap", "Save", {"emapIds": -1, "name": "Mine"}, True),
            ("deleting an e-map", 0, "ULVO.Tarnwatch.Emap", "Delete", {"emapIds": "3"}, True),
            # All I/O modules to work, none to edit, add or delete, and a viewer enables none.
            ("editing an I/O module", 0, "ULVO.Tarnwatch.IOModule", "Save",
             {"id": module["id"], "name": module["name"], "ip": module["hostname"]}, True),
            ("adding an I/O module", 0, "ULVO.Tarnwatch.IOModule", "Save",
             {"id": 0, "name": "Mine", "ip": "127.0.9.9"}, True),
            ("deleting an I/O module", 0, "ULVO.Tarnwatch.IOModule", "Delete", {"iomlist": str(module["id"])}, True),
            ("disabling an I/O module", 0, "ULVO.Tarnwatch.IOModule", "Disable", {"iomlist": str(module["id"])},
             True),
            # No door controller application, no intercom door buttons.
            ("listing door controllers", 0, "ULVO.Tarnwatch.AxisAcsCtrler", "Enum", {"start": 0, "limit": 50}, True),
            ("unlocking the intercom's door", intercom["hbId"], "ULVO.Tarnwatch.Camera.Intercom", "DoorControl",
             {"cameraId": intercom["id"], "operation": 1}, True),
            ("alert settings are the managers'", 0, "ULVO.Tarnwatch.Alert.Setting", "SaveCamSetting",
             {"camList": [{"id": granted["idOnHost"], "devType": 1, "checkEvents": 1}]}, True),
            # Manual recording and snapshots are among its operations.
            ("manual recording of a granted camera", granted["hbId"], "ULVO.Tarnwatch.ExternalRecording", "Record",
             {"cameraId": granted["id"], "action": "stop"}, False),
            ("manual recording of a camera not granted", hidden["hbId"], "ULVO.Tarnwatch.ExternalRecording",
             "Record", {"cameraId": hidden["id"], "action": "start"}, True),
            ("a snapshot of live video", 0, "ULVO.Tarnwatch.SnapShot", "Save",
             {"width": 64, "height": 48, "camName": granted["name"], "createdTm": int(time.time()), "byteSize": 4,
              "imageData": "/9j/2Q=="}, False),
        ]
        for what, hb_id, api, method, params, is_refused in rows:
            with self.subTest(what):
                reply = self.guard_call(guard, hb_id, api, method, **params)
                self.forget_snapshot(api, method, reply)
                if is_refused:
                    self.assertEqual(reply, refused)
                else:
                    self.assertTrue(reply.get("success"), reply)
        # Straight to the recording server, with the access token the guard's session was given.
        tokens = {x["id"]: x["accessToken"] for x in self.session_call(guard, "ULVO.Tarnwatch.CMS.SlavehbList",
                                                                      "Load")["data"]["slavehb"]}
        self.assertNotIn(tokens[ptz["hbId"]], {x["accessToken"] for x in self.servers()})
        direct = call(self.base, "ULVO.Tarnwatch.PTZ", "Move", 1, cameraId=ptz["id"], direction="up",
                      _sid=tokens[ptz["hbId"]])
        self.assertEqual(direct, refused)
        # Recordings: only of the cameras it may play back.
        played = [c["id"] for c in every[:4] if c is every[0] or c is every[2]]
        listed = self.session_call(guard, "ULVO.Tarnwatch.Recording", "List", 4, fromTime=-86400, toTime=0,
                                   start=0, limit=0)["data"]["events"]
        self.assertTrue(listed)
        self.assertEqual({e["cameraId"] for e in listed} - set(played), set())
        asked = self.session_call(guard, "ULVO.Tarnwatch.Recording", "List", 4, cameraIds=str(every[1]["id"]),
                                  fromTime=-86400, toTime=0, start=0, limit=0)["data"]
        self.assertEqual(asked["total"], 0)
        alerts = self.session_call(guard, "ULVO.Tarnwatch.Alert", "Enum", 1, start=0, limit=0)["data"]["history"]
        self.assertEqual({a["cameraId"] for a in alerts} - set(played), set())
        event = listed[0]["id"]
        query = {"api": _json("ULVO.Tarnwatch.Stream"), "method": _json("EventStream"), "version": "1",
                 "eventId": _json(event)}
        kind, body = read_stream(self.base + "/webapi/entry.cgi?" + _encode(query), 64,
                                 headers={"Cookie": "id=" + guard})
        self.assertEqual(body[4:8], b"ftyp", kind)
        # A part of the camera it may watch live only: neither played nor downloaded.
        other = self.session_call(admin, "ULVO.Tarnwatch.Recording", "List", 4, cameraIds=str(every[1]["id"]),
                                  fromTime=-86400, toTime=0, start=0, limit=1)["data"]["events"][0]["id"]
        for method in ("EventStream", "Download"):
            api = "ULVO.Tarnwatch.Stream" if method == "EventStream" else "ULVO.Tarnwatch.Recording"
            with self.subTest(method):
                self.assertEqual(self.session_call(guard, api, method, 1, eventId=other), refused)

    def test_user_without_download_and_play_operations_is_refused_them(self):
        admin = self.log_in("admin", "tarnwatch-demo")
        every = self.session_call(admin, "ULVO.Tarnwatch.Camera", "List", 8, basic=True)["data"]["cameras"]
        event = self.session_call(admin, "ULVO.Tarnwatch.Recording", "List", 4, cameraIds=str(every[2]["id"]),
                                  fromTime=-86400, toTime=0, start=0, limit=1)["data"]["events"][0]["id"]
        refused = {"success": False, "error": {"code": 105}}
        rows = [  # user, its advanced operations, Download refused, EventStream refused
            ("nora.both", (2, 3), False, False),
            ("nora.noload", (2,), True, False),
            ("nora.noplay", (3,), False, True),
        ]
        for name, operations, no_download, no_play in rows:
            sid = self.limited_user(admin, name, operations)
            for api, method, expected in (("ULVO.Tarnwatch.Recording", "Download", no_download),
                                          ("ULVO.Tarnwatch.Stream", "EventStream", no_play)):
                with self.subTest(user=name, method=method):
                    query = {"api": _json(api), "method": _json(method), "version": "1", "eventId": _json(event)}
                    kind, body = read_stream(self.base + "/webapi/entry.cgi?" + _encode(query), 64,
                                             headers={"Cookie": "id=" + sid})
                    if expected:
                        self.assertEqual(json.loads(body), refused)
                    else:
                        self.assertEqual(body[4:8], b"ftyp", kind)

    def forget_snapshot(self, api, method, reply):
        """A snapshot a test took is deleted afterwards: the site keeps only its own."""
        if (api, method) == ("ULVO.Tarnwatch.SnapShot", "Save") and reply.get("success"):
            taken = reply["data"]["snapshotId"]
            self.addCleanup(call, self.base, "ULVO.Tarnwatch.SnapShot", "Delete", 1, objList=[{"id": "0:%d" % taken}])

    def emap_as_saved(self, emap_id):
        """The parameters of a save that leaves the map as it is (its name, devices, options)."""
        m = data(self.base, "ULVO.Tarnwatch.Emap", "Load", 1, emapIds=emap_id, includeImage=False,
                 includeItems=True)["emap"][0]
        return {"emapIds": emap_id, "name": m["name"], "hideItemName": m["hideItemName"],
                "smallItemSize": m["smallItemSize"], "items": {"list": m.get("item", [])}}

    def test_limited_account_is_given_the_maps_and_modules_of_its_profile(self):
        admin = self.log_in("admin", "tarnwatch-demo")
        modules = data(self.base, "ULVO.Tarnwatch.IOModule", "Enum", 1)["modules"]
        maps = [{"type": 3, "objId": 1, "groupId": 0, "edit": False, "access": True},
                {"type": 3, "objId": 2, "groupId": 0, "edit": True, "access": False}]
        io = [{"type": 8, "objId": 0, "groupId": 0, "access": False},
              {"type": 7, "objId": modules[1]["id"], "groupId": 0, "access": True}]
        sid = self.limited_user(admin, "nora.maps", (), authEmapList=maps, authIOList=io)
        # The maps it may open, marked whether it may edit them (editing implies opening).
        listed = self.session_call(sid, "ULVO.Tarnwatch.Emap", "List", includeImage=False,
                                   includeItems=False)["data"]
        self.assertEqual([(m["id"], m["privilege"]) for m in listed["emap"]], [(1, 0), (2, 1)])
        self.assertEqual(listed["total"], 2)
        shown = self.session_call(sid, "ULVO.Tarnwatch.IOModule", "Enum")["data"]
        self.assertEqual([m["id"] for m in shown["modules"]], [modules[1]["id"]])
        self.assertEqual(shown["total"], 1)
        # The categories count those alone, in a list as in the list's poll.
        counts = self.session_call(sid, "ULVO.Tarnwatch.IOModule", "CountByCategory")["data"]
        self.assertEqual((counts["total"], counts["iomodule_status"]["-1"]), (1, 1))
        polled = self.session_call(sid, "ULVO.Tarnwatch.IOModule", "Enum", update=json.dumps({"0": 0}),
                                   auActionTimestamp=0)["data"]
        self.assertEqual(([m["id"] for m in polled["modules"]], polled["recCntData"]["total"]),
                         ([modules[1]["id"]], 1))
        refused = {"success": False, "error": {"code": 105}}
        rows = [  # what, api, method, params, refused
            ("the map it may only view", "ULVO.Tarnwatch.Emap", "Save", self.emap_as_saved(1), True),
            ("the map it may edit", "ULVO.Tarnwatch.Emap", "Save", self.emap_as_saved(2), False),
            ("a map it is not given", "ULVO.Tarnwatch.Emap", "Load", {"emapIds": 3, "includeItems": True}, True),
            ("a module it is not given", "ULVO.Tarnwatch.IOModule", "PortSetting",
             {"id": modules[0]["id"], "DIOdata": [{"idx": 6, "trigger_state": False}]}, True),
        ]
        for what, api, method, params, is_refused in rows:
            with self.subTest(what):
                reply = self.session_call(sid, api, method, **params)
                if is_refused:
                    self.assertEqual(reply, refused)
                else:
                    self.assertTrue(reply.get("success"), reply)

    def test_user_without_an_operation_is_refused_it(self):
        admin = self.log_in("admin", "tarnwatch-demo")
        every = self.session_call(admin, "ULVO.Tarnwatch.Camera", "List", 8, basic=True)["data"]["cameras"]
        camera = next(c for c in every[:4] if c["ownerHbId"] == 0)
        module = data(self.base, "ULVO.Tarnwatch.IOModule", "Enum", 1)["modules"][1]
        controllers = data(self.base, "ULVO.Tarnwatch.AxisAcsCtrler", "Enum", 1, start=0, limit=50)
        enabled = next(c for c in controllers["data"] if c["status"] != 2)
        now = int(time.time())

        def snapshot(taken):
            return {"width": 64, "height": 48, "camName": camera["name"], "createdTm": taken, "byteSize": 4,
                    "imageData": "/9j/2Q=="}

        # Each call saves what is already there, so the site stays as it was.
        module_save = {"id": module["id"], "name": module["name"], "ip": module["hostname"], "port": module["port"],
                       "vendor": module["vendor"], "model": module["model"], "userName": module["username"],
                       "passWord": module["password"], "ownerHbId": module["owner_hb_id"],
                       "ntpEnable": module["enable_ntp"], "timeServer": module["time_server"]}
        rows = [  # what, privilege (2 viewer, 1 manager), operations short of it, enough, api, method, params
            ("manual recording", 2, (), (0,), "ULVO.Tarnwatch.ExternalRecording", "Record",
             {"cameraId": camera["id"], "action": "stop"}),
            ("a snapshot of live video", 2, (9,), (1,), "ULVO.Tarnwatch.SnapShot", "Save", snapshot(now)),
            ("a snapshot of a recording", 2, (1,), (9,), "ULVO.Tarnwatch.SnapShot", "Save", snapshot(now - 3600)),
            # A manager edits any map or module with the editing operation, whatever its own entry.
            ("a manager editing an e-map", 1, (20,), (19,), "ULVO.Tarnwatch.Emap", "Save", self.emap_as_saved(1)),
            ("a manager editing an I/O module", 1, (22,), (21,), "ULVO.Tarnwatch.IOModule", "Save", module_save),
            ("the door application", 1, (), (33,), "ULVO.Tarnwatch.AxisAcsCtrler", "CountByCategory", {}),
            ("enabling a door controller", 1, (33, 35), (33, 36), "ULVO.Tarnwatch.AxisAcsCtrler", "EnableCtrler",
             {"arrayJson": [enabled["id"]], "blEnable": True}),
        ]
        for n, (what, privilege, short, enough, api, method, params) in enumerate(rows):
            for operations, is_refused in ((short, True), (enough, False)):
                sid = self.limited_user(admin, "op%d.%s" % (n, "no" if is_refused else "yes"), operations,
                                        privilege)
                with self.subTest(what, operations=operations):
                    reply = self.session_call(sid, api, method, **params)
                    self.forget_snapshot(api, method, reply)
                    if is_refused:
                        self.assertEqual(reply, {"success": False, "error": {"code": 105}})
                    else:
                        self.assertTrue(reply.get("success"), reply)

    def test_manual_recording_starts_and_stops_and_layouts_tell_it(self):
        admin = self.log_in("admin", "tarnwatch-demo")
        ch = next(c for c in self.layouts()[0]["Channels"] if c["itemType"] == 0)
        api = "ULVO.Tarnwatch.ExternalRecording"
        for action, on in (("start", True), ("stop", False)):
            with self.subTest(action):
                self.assertTrue(self.guard_call(admin, ch["hbId"], api, "Record", cameraId=ch["id"],
                                                action=action)["success"])
                shown = next(c for c in self.layouts()[0]["Channels"] if c["location"] == ch["location"])
                self.assertEqual(bool(shown.get("manualRecOn", 0)), on)
                # The status stream reads 3 (recording by hand) while it records, 1 after.
                message = self.status_messages(ch["hbId"], [ch["id"]], 1)[0]
                self.assertIn("status=%d %d " % (ch["id"], 3 if on else 1), message)
        self.assertIn("manual recording started on camera %d of server %d" % (ch["id"], ch["hbId"]),
                      self.server.log_text())
        for what, params in (("unknown camera", {"cameraId": 987654, "action": "start"}),
                             ("unknown action", {"cameraId": ch["id"], "action": "pause"})):
            with self.subTest(what):
                self.assertEqual(self.guard_call(admin, ch["hbId"], api, "Record", **params),
                                 {"success": False, "error": {"code": 400}})

    def test_stores_list_a_laptop_sized_site(self):
        # The group's standby failover server records nothing of its own.
        servers = [s for s in self.servers() if not s.get("slave_mode")]
        self.assertEqual(len(servers), 3)
        for s in servers:
            # Every recording server is this server on a loopback address of its own: the client
            # sends the login session instead of a server's access token to the login host.
            self.assertRegex(s["ip"], r"^127\.0\.0\.\d+$")
            self.assertNotEqual(s["ip"], "127.0.0.1")
            self.assertEqual(s["port"], self.server.port)
            # None failed over or disconnected: that would mask the apps and their cameras.
            self.assertEqual((s["failoverStatus"], s["status"]), (0, 0))
        self.assertEqual(len({s["ip"] for s in servers}), len(servers))
        cameras = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
        self.assertTrue(20 <= len(cameras) <= 60, len(cameras))
        self.assertGreater(len({c["vendor"] for c in cameras}), 1)
        self.assertGreater(len({c["camStatus"] for c in cameras}), 1)
        self.assertEqual({c["ownerHbId"] for c in cameras}, {0} | {s["id"] for s in servers})
        groups = data(self.base, "ULVO.Tarnwatch.Preload", "GblStorePreload")["camGroup"]["data"]
        self.assertGreaterEqual(len(groups), 2)
        self.assertEqual(len(data(self.base, "ULVO.Tarnwatch.IOModule", "Enum")["modules"]), 3)
        tills = data(self.base, "ULVO.Tarnwatch.Transactions.Device", "Enum")["data"]
        self.assertEqual(sorted(d["name"] for d in tills), ["Kiosk", "Till 1"])
        # The till's rule names its receipts' markers, and one cell shows it over its camera.
        till = next(d for d in tills if d["name"] == "Till 1")
        rule = till["pos_parsing_rule"]
        self.assertTrue(all(rule[k]["pattern"] for k in ("begin", "complete", "cancel")))
        pos_cells = [ch for l in data(self.base, "ULVO.Tarnwatch.Layout", "List", 2)["layout"] for ch in l["Channels"]
                     if ch.get("itemType") == 5]
        self.assertEqual([(ch["itemId"], ch["idOnHost"]) for ch in pos_cells], [(till["id"], till["pairedcam_id"])])

        layouts = self.layouts()
        grids = [l for l in layouts if l["type"] != 0 and l["camGrpId"] < 0]
        self.assertEqual([l["type"] for l in grids], [1, 4, 9, 16])
        self.assertEqual([len(l["Channels"]) for l in grids], [1, 4, 9, 16])
        self.assertEqual([l["type"] for l in layouts if l["isDefault"]], [4])
        known = {(c["ownerHbId"], c["camIdOnRecServer"] if c["ownerHbId"] else c["id"]) for c in cameras}
        for layout in grids:
            for ch in layout["Channels"]:
                self.assertIn((ch["hbId"], ch["id"]), known)
        # A sequence of the grids and a camera-group layout.
        tour = [l for l in layouts if l["type"] == 0]
        self.assertEqual(len(tour), 1)
        self.assertEqual([c["id"] for c in tour[0]["Channels"]], [l["id"] for l in grids])
        self.assertIn(1, [l["camGrpId"] for l in layouts])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Layout", "List", 2, appType=1)["layout"],
                         [l for l in layouts if l["type"] != 0])

    def test_every_call_of_the_login_sequence_and_of_live_view_succeeds(self):
        # What the client asks between the login and its desktop; one failure fails the login.
        calls = [("ULVO.Tarnwatch.CMS", "GetInfo", 1), ("ULVO.Tarnwatch.Info", "GetInfo", 6),
                 ("ULVO.Tarnwatch.Info", "SetLoginInfo", 1), ("ULVO.Tarnwatch.CMS.SlavehbList", "Load", 1),
                 ("ULVO.Tarnwatch.Camera", "List", 8), ("ULVO.Tarnwatch.Camera", "GetStmKey", 8),
                 ("ULVO.Tarnwatch.IOModule", "Enum", 1), ("ULVO.Tarnwatch.Transactions.Device", "Enum", 1),
                 ("ULVO.Tarnwatch.Preload", "GblStorePreload", 1), ("ULVO.Tarnwatch.Layout", "List", 2),
                 ("ULVO.Tarnwatch.Layout", "LayoutLoad", 2), ("ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad", 1),
                 ("ULVO.Tarnwatch.AddOns", "GetAppsStatus", 1), ("ULVO.Tarnwatch.UserPrivilege", "LoadOptions", 1),
                 ("ULVO.Tarnwatch.Archiving.Pull", "ListTask", 1), ("ULVO.Tarnwatch.AddOns", "GetUpdateInfo", 2),
                 ("ULVO.Tarnwatch.System", "GetFirmwareInfo", 1), ("ULVO.Tarnwatch.Share", "ListShareUsage", 1),
                 # and what live view asks when it opens
                 ("ULVO.Tarnwatch.Layout", "CheckLayoutValid", 2),
                 ("ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting", 1)]
        for api, method, version in calls:
            with self.subTest(api=api, method=method):
                self.assertTrue(call(self.base, api, method, version)["success"])
        info = data(self.base, "ULVO.Tarnwatch.Info", "GetInfo", 6)
        # The client refuses servers older than build 5448 and servers that name no client version.
        self.assertGreaterEqual(info["version"]["build"], 5448)
        self.assertTrue(info["TarnClientMinVersion"])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.CMS", "GetInfo")["central_mode"], 1)

    def test_desktop_opens_on_live_view_with_the_widgets_under_the_windows(self):
        desktop = data(self.base, "ULVO.Tarnwatch.PersonalSettings.Image", "Load")["data"]
        self.assertEqual(desktop["Desktop"]["defaultApp"], "ULVO.TQ.App.Liveview.Instance")
        self.assertTrue(desktop["Desktop"]["enableDefApp"])
        # No other app comes back from the last session to play behind it.
        self.assertEqual([r["className"] for r in desktop["Desktop"]["restoreParams"]],
                         ["ULVO.TQ.App.Liveview.Instance"])
        panel = desktop["ULVO.UXB._Widget.Instance"]
        self.assertFalse(panel["restoreParams"]["windowState"]["docked"])
        self.assertEqual(panel["restoreSizePos"]["dockPos"], 1)

    def test_connected_clients_list_the_sessions_and_end_another(self):
        sid = call(self.base, "ULVO.API.Auth", "Login", 6, path="/webapi/auth.cgi", account="admin",
                   passwd="tarnwatch-demo")["data"]["sid"]

        def clients():
            request = urllib.request.Request(
                self.base + "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Info%22&method=%22GetLoginInfo%22&version=1",
                headers={"Cookie": "id=" + sid})
            with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
                return json.loads(reply.read())["data"]["loginList"]
        rows = clients()
        # The caller's own session is marked; other clients logged in earlier.
        self.assertIn(("admin", True), [(r["user"], r["me"]) for r in rows])
        others = [r for r in rows if not r["me"] and r["user"] != "admin"]
        self.assertGreaterEqual(len(others), 2)
        now_us = time.time() * 1000000
        for r in rows:
            self.assertLessEqual(r["client_login_time"], now_us)
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Info", "KillSession", 1, idList=str(others[0]["id"]))["success"])
        self.assertNotIn(others[0]["id"], [r["id"] for r in clients()])

    def test_session_carries_the_server_clock(self):
        with urllib.request.urlopen(self.base + "/webapi/entry.cgi?api=%22ULVO.Tarnwatch.Preload%22"
                                    "&method=%22GetSession%22&version=1", timeout=TIMEOUT) as reply:
            text = reply.read().decode()
        stamp = json.loads(text.split("ULVO.UXB.Session = ", 1)[1].split(";\n", 1)[0])["TQ_HB_TIME"]
        # The clock of the server's zone (UTC+8) within a minute of now.
        read = time.mktime(time.strptime(stamp, "%Y/%m/%d %H:%M:%S")) - time.timezone - 8 * 3600
        self.assertLess(abs(read - time.time()), 60)

    def test_first_layout_cameras_stream_live(self):
        tokens = {s["id"]: s["accessToken"] for s in self.servers()}
        seen = set()
        for layout in self.layouts()[:2]:
            for ch in layout["Channels"]:
                for relayed in (False, True):
                    with self.subTest(camera=ch["name"], relayed=relayed):
                        url = stream_url(self.base, "ULVO.Tarnwatch.Player.LiveviewSrc", "Play",
                                         {"camera": ch["id"], "itemType": 0, "profileType": 0}, ch["hbId"],
                                         tokens.get(ch["hbId"]), relayed)
                        kind, body = read_stream(url, 4096)
                        self.assertTrue(kind.startswith("multipart/x-mixed-replace"), kind)
                        head = body.split(b"\r\n\r\n", 1)[0].decode("latin-1")
                        codec = [l.split(": ", 1)[1] for l in head.split("\r\n") if l.startswith("codec: ")][0]
                        video = {3: "H264", 6: "H265"}[ch["videoType"]]
                        self.assertEqual(codec, video + (";PCMU" if ch["hasAudio"] else ""))
                        self.assertIn("vdo-extrasize", head)
                        seen.add(codec)
        self.assertTrue({"H264", "H265", "H264;PCMU"} <= seen, seen)
        # The default layout alone shows every kind of clip, each as large as its channel says.
        default = [l for l in self.layouts() if l["isDefault"]][0]["Channels"]
        self.assertEqual(len({(ch["videoType"], ch["hasAudio"], ch["resolution"]) for ch in default}), 4)
        for ch in default:
            with self.subTest(camera=ch["name"]):
                url = stream_url(self.base, "ULVO.Tarnwatch.Player.LiveviewSrc", "Play",
                                 {"camera": ch["id"], "profileType": 0}, ch["hbId"], tokens.get(ch["hbId"]))
                # The first pictures carry the parameter sets.
                _, body = read_stream(url, 4 << 20, lambda data: data.count(b"Content-Type: image/") > 3)
                self.assertEqual(self.probe_size(self.video_parts(body), ch["videoType"]), ch["resolution"])

    def test_default_layout_streams_at_each_recording_servers_own_address(self):
        # As the client's stream readers ask: at the address of the channel's server, the access
        # token moved from "_sid" into the cookie "id", or left in "_sid" beside the login session.
        servers = {s["id"]: s for s in self.servers()}
        default = [l for l in self.layouts() if l["isDefault"]][0]["Channels"]
        self.assertGreaterEqual(len({ch["hbId"] for ch in default} - {0}), 2)
        for ch in default:
            server = servers.get(ch["hbId"])
            base = "http://%s:%d" % (server["ip"], server["port"]) if server else self.base
            token = server["accessToken"] if server else None
            video = {3: "H264", 6: "H265"}[ch["videoType"]] + (";PCMU" if ch["hasAudio"] else "")
            asked = [(None, {"Cookie": "id=%s" % token} if token else {}),
                     (token, {"Cookie": "id=the-login-session"})]
            for sid, headers in asked:
                with self.subTest(camera=ch["name"], cookie=headers.get("Cookie")):
                    url = stream_url(base, "ULVO.Tarnwatch.Player.LiveviewSrc", "Play",
                                     {"camera": ch["id"], "itemType": 0, "profileType": 0}, ch["hbId"], sid)
                    kind, body = read_stream(url, 4096, headers=headers)
                    self.assertTrue(kind.startswith("multipart/x-mixed-replace"), (kind, body[:200]))
                    head = body.split(b"\r\n\r\n", 1)[0].decode("latin-1")
                    self.assertIn("codec: " + video + "\r\n", head + "\r\n")
        self.assertIn("live stream of camera %d on server %d\n" % (default[0]["id"], default[0]["hbId"]),
                      self.server.log_text())

    @staticmethod
    def video_parts(body):
        """The video bytes of the complete parts of a multipart stream, in order."""
        out = b""
        for part in body.split(b"--tarnmedia\r\n")[1:]:
            head, sep, rest = part.partition(b"\r\n\r\n")
            if not sep or b"Content-Type: image/" not in head:
                continue
            size = int(head.split(b"Content-Length: ")[1].split(b"\r\n")[0])
            if len(rest) >= size:
                out += rest[:size]
        return out

    def probe_size(self, video, video_type):
        with tempfile.NamedTemporaryFile(suffix=".es") as f:
            f.write(video)
            f.flush()
            probe = subprocess.run(["ffprobe", "-v", "error", "-f", {3: "h264", 6: "hevc"}[video_type],
                                    "-select_streams", "v:0", "-show_entries", "stream=width,height",
                                    "-of", "csv=p=0:s=x", f.name], capture_output=True, text=True, timeout=TIMEOUT)
        return probe.stdout.strip()

    def test_camera_description_tells_its_live_video(self):
        ch = [l for l in self.layouts() if l["isDefault"]][0]["Channels"][2]
        cams = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=ch["idOnHost"], optimize=True,
                    blIncludeDeletedCam=True)["cameras"]
        self.assertEqual([c["id"] for c in cams], [ch["idOnHost"]])
        video = cams[0]["additional"]["video"]
        self.assertEqual((video["liveResolution"], video["hasAudio"]), (ch["resolution"], ch["hasAudio"]))
        self.assertEqual(video["videoCodec"], {3: "H.264", 6: "H.265"}[ch["videoType"]])
        self.assertEqual((cams[0]["mute"], cams[0]["volume"]), (False, 50))
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds="99999")["cameras"], [])

    def test_emap_names_stay_apart_and_on_the_picture(self):
        # Each item drawn as the client draws it at the reference size: its large icon (32 px)
        # with the name plate (20 px high, about 7 px a character and 22 px of padding and
        # border) on the side its "txtPos" names. No two plates or icons may meet, and none
        # may leave the picture.
        def boxes(item):
            x, y = item["iconCenterX"], item["iconCenterY"]
            icon = (x - 16, y - 16, x + 16, y + 16)
            w, h = 7 * len(item["name"]) + 22, 20
            pos = item.get("txtPos", 0)
            name = {0: (x - w // 2, y + 16, x + w // 2 + w % 2, y + 16 + h),
                    1: (x - w // 2, y - 16 - h, x + w // 2 + w % 2, y - 16),
                    2: (x - 16 - w, y - h // 2, x - 16, y + h // 2),
                    3: (x + 16, y - h // 2, x + 16 + w, y + h // 2)}.get(pos)
            return [icon, name]

        def meet(a, b):
            return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

        for emap_id in (1, 2, 3):
            emap = data(self.base, "ULVO.Tarnwatch.Emap", "Load", includeImage=False, includeItems=True,
                        emapIds=emap_id)["emap"][0]
            scale = max(emap["imgWidth"] / 494.0, emap["imgHeight"] / 384.0, 1.0)
            width, height = int(emap["imgWidth"] / scale), int(emap["imgHeight"] / scale)
            items = emap["item"]
            for i, item in enumerate(items):
                for box in boxes(item):
                    self.assertTrue(0 <= box[0] and box[2] <= width and 0 <= box[1] and box[3] <= height,
                                    (emap["name"], item["name"], box, (width, height)))
                for other in items[i + 1:]:
                    for a in boxes(item):
                        for b in boxes(other):
                            self.assertFalse(meet(a, b), (emap["name"], item["name"], other["name"], a, b))

    def test_emaps_show_floor_plans_with_devices_and_links(self):
        maps = data(self.base, "ULVO.Tarnwatch.Emap", "List", includeImage=True, includeItems=False)
        self.assertEqual(maps["total"], 3)
        self.assertEqual([m["name"] for m in maps["emap"]], ["Ground floor", "First floor", "Parking"])
        for m in maps["emap"]:
            picture = base64.b64decode(m["imageData"])
            self.assertEqual(picture[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", picture[16:24]), (m["imgWidth"], m["imgHeight"]))
            self.assertEqual(m["filesize"], len(picture))
        ground = data(self.base, "ULVO.Tarnwatch.Emap", "Load", includeImage=True, includeItems=True,
                      emapIds=1)["emap"][0]
        kinds = [i["type"] for i in ground["item"]]
        self.assertEqual(ground["itemTotal"], len(ground["item"]))
        self.assertTrue({0, 1, 3, 4} <= set(kinds), kinds)
        self.assertGreater(len({i["direction"] for i in ground["item"] if i["type"] == 0}), 2)
        cameras = {c["id"] for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]}
        self.assertTrue(all(i["uniqueId"] in cameras for i in ground["item"] if i["type"] == 0))
        # Centres lie on the picture at its reference size (494 wide).
        self.assertTrue(all(0 < i["iconCenterX"] < 494 for i in ground["item"]))
        # The entrances layout opens the ground floor, and a desktop shortcut does too.
        self.assertEqual([l["emapid"] for l in self.layouts() if l["isDefault"]], [1])
        desktop = data(self.base, "ULVO.Tarnwatch.PersonalSettings.Image", "Load")["data"]["Desktop"]
        shortcut = [s for s in desktop["ShortcutItems"] if s["className"] == "ULVO.TQ.App.Emap.Instance"][0]
        self.assertEqual(shortcut["launchParams"]["emap:emap_viewer"]["emapId"], 1)
        with urllib.request.urlopen(self.base + shortcut["icon"], timeout=TIMEOUT) as reply:
            self.assertEqual(reply.read()[:4], b"\x89PNG")

    def test_snapshots_of_the_demo_cameras_list_by_day_and_edit(self):
        counts = data(self.base, "ULVO.Tarnwatch.SnapShot", "CountByCategory", timezoneOffset=480)
        self.assertEqual(counts["date"]["-1"], 24)
        self.assertGreaterEqual(len([k for k in counts["date"] if k != "-1"]), 3)
        page = data(self.base, "ULVO.Tarnwatch.SnapShot", "List", start=0, limit=50)
        self.assertEqual(page["total"], 24)
        first = page["data"][0]
        self.assertEqual(base64.b64decode(first["imageData"])[:2], b"\xff\xd8")
        cameras = {c["name"] for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]}
        self.assertTrue(all(s["camName"] in cameras for s in page["data"]))
        nav = data(self.base, "ULVO.Tarnwatch.SnapShot", "List", anchorId=first["id"], loadMethod=3, limit=21,
                   imgSize=0)
        self.assertEqual(nav["data"][0]["id"], first["id"])
        self.assertNotIn("imageData", nav["data"][0])
        setting = data(self.base, "ULVO.Tarnwatch.SnapShot", "GetSetting")["setting"]
        self.assertTrue(setting["storagePath"])
        edited = data(self.base, "ULVO.Tarnwatch.SnapShot", "Edit", id=first["id"], createCopy=True,
                      imageData="/9j/2Q==", width=first["width"], height=first["height"], byteSize=4)
        again = data(self.base, "ULVO.Tarnwatch.SnapShot", "List", idList=str(edited["snapshotId"]), imgSize=2)
        self.assertEqual(again["data"][0]["modifiedCnt"], first["modifiedCnt"] + 1)
        self.assertEqual(again["data"][0]["imageData"], "/9j/2Q==")

    def test_a_snapshot_downloads_after_its_file_check(self):
        taken = data(self.base, "ULVO.Tarnwatch.SnapShot", "Save", width=64, height=48, camName="Gate",
                     createdTm=int(time.time()), byteSize=4, imageData="/9j/2Q==")["snapshotId"]
        self.addCleanup(call, self.base, "ULVO.Tarnwatch.SnapShot", "Delete", 1, objList=[{"id": "0:%d" % taken}])
        found = data(self.base, "ULVO.Tarnwatch.SnapShot", "ChkFileExist", id=taken)
        self.assertEqual(found["camName"], "Gate")
        self.assertTrue(found["fileName"].endswith(".jpg"))
        kind, body = downloaded(self.base, "ULVO.Tarnwatch.SnapShot", "Download", id=taken)
        self.assertEqual(kind, "image/jpeg")
        self.assertEqual(body, base64.b64decode("/9j/2Q=="))
        for method in ("ChkFileExist", "Download"):
            self.assertFalse(call(self.base, "ULVO.Tarnwatch.SnapShot", method, id=taken + 1000)["success"])

    def test_emap_changes_reach_other_clients_as_event_tasks(self):
        first = data(self.base, "ULVO.Tarnwatch.Emap", "Load", includeImage=False, includeItems=True, emapIds=3)
        parking = first["emap"][0]
        saved = data(self.base, "ULVO.Tarnwatch.Emap", "Save", emapIds=3, name=parking["name"],
                     items={"list": parking["item"]}, hideItemName=True, smallItemSize=False)
        tasks = data(self.base, "ULVO.Tarnwatch.TaskQueue", "List")["taskqueue"]
        newest = max((t for t in tasks if t["type"] == 2), key=lambda t: t["id"])
        self.assertEqual(newest["param1"], "3")
        self.assertEqual(newest["param2"], str(saved["actionTime"]))
        again = data(self.base, "ULVO.Tarnwatch.Emap", "Load", includeImage=False, includeItems=True, emapIds=3)
        self.assertTrue(again["emap"][0]["hideItemName"])
        self.assertEqual(again["emap"][0]["item"], parking["item"])
        missing = call(self.base, "ULVO.Tarnwatch.Emap", "Load", includeImage=False, includeItems=True, emapIds=99)
        self.assertEqual(missing["error"]["code"], 418)

    def test_emap_items_load_with_their_devices_status(self):
        """A device dragged onto a map is saved without a status (the editor has only its drawn
        state); the map loads with each device's status as it stands, so it is drawn as it is."""
        cams = [c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
                if c["ownerHbId"] == 0 and c.get("camStatus") == 1 and not c.get("deleted")]
        cam = cams[-1]
        item = {"type": 0, "name": cam["name"], "hbId": 0, "uniqueId": cam["id"], "id": cam["id"],
                "direction": 0, "txtPos": 0, "iconCenterX": 40, "iconCenterY": 40}
        saved = data(self.base, "ULVO.Tarnwatch.Emap", "Save", emapIds=-1, name="Status check", items={"list": [item]},
                     hideItemName=False, smallItemSize=False, byteSize=4, imgData="iVBORw==", imgName="s.png",
                     imgWidth=1, imgHeight=1)

        def loaded():
            return data(self.base, "ULVO.Tarnwatch.Emap", "Load", includeImage=False, includeItems=True,
                        emapIds=saved["id"])["emap"][0]["item"][0]
        self.assertEqual(loaded()["status"], 1)
        data(self.base, "ULVO.Tarnwatch.Camera", "Disable", 9, cameraIds=str(cam["id"]))
        self.assertEqual(loaded()["status"], 7)
        data(self.base, "ULVO.Tarnwatch.Camera", "Enable", 9, cameraIds=str(cam["id"]))
        data(self.base, "ULVO.Tarnwatch.Emap", "Delete", emapIds=str(saved["id"]))

    def test_cameras_open_in_the_editor_with_settings_and_capabilities(self):
        cameras = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
        ids = [c["id"] for c in cameras]
        described = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=",".join(map(str, ids)))
        self.assertEqual(len(described["cameras"]), len(ids))
        for cam in described["cameras"]:
            with self.subTest(camera=cam["name"]):
                detail = cam["detailInfo"]
                self.assertEqual(len(detail["camSchedule"]), 7)
                self.assertTrue(all(len(row) == 48 for row in detail["camSchedule"]))
                self.assertIn(detail["camVideoType"], ("H.264", "H.265", "MJPEG"))
        preload = data(self.base, "ULVO.Tarnwatch.Preload", "CamModelCapPreload")
        pairs = {(m["vendor"], m["model_no"]) for m in preload["cameraModel"]}
        self.assertTrue({(c["vendor"], c["model"]) for c in cameras} <= pairs)
        self.assertIn(("ONVIF", "Generic_ONVIF"), pairs)
        ruled = [c for c in preload["camCap"] if any("ruleInfoList" in s for s in c.get("stmCapList", []))]
        self.assertTrue(ruled, "no model with stream rules")
        cam = cameras[0]
        cap = data(self.base, "ULVO.Tarnwatch.CameraCap", "CamCap", vendor=cam["vendor"], model=cam["model"],
                   firmware="default_firmware", channel="1")
        self.assertEqual((cap["result"], cap["camCap"][0]["id"]), (0, "%s %s" % (cam["vendor"], cam["model"])))
        shares = data(self.base, "ULVO.Tarnwatch.Share", "ListRecShare", blIncldMigrating=True)
        self.assertEqual(shares["total"], len(shares["sharelist"]))
        self.assertGreater(shares["total"], 1)

    def test_camera_models_fill_the_optimization_lists_they_offer(self):
        # The camera editor's optimization tab fills its drop-down lists from the capability:
        # a model that takes a time server lists the servers, and every list holds objects of
        # one text member each, in the keys the editor knows.
        members = {"ntpServerList": ("ntpServer", None), "rotationList": ("rotation", None),
                   "exposureCtrlList": ("exposureCtrl", {"auto", "50", "60", "hold", "outdoor", "none"}),
                   "exposureModeList": ("exposureMode", {"auto", "day", "night", "schedule"}),
                   "osdFormatList": ("osdFormat", None), "osdPositionList": ("osdPosition", None)}
        cameras = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
        models = sorted({(c["vendor"], c["model"]) for c in cameras if c.get("vendor")})
        self.assertGreater(len({vendor for vendor, _ in models}), 1)
        for vendor, model in models:
            cap = data(self.base, "ULVO.Tarnwatch.CameraCap", "CamCap", vendor=vendor, model=model,
                       firmware="default_firmware", channel="1")["camCap"][0]
            with self.subTest(model="%s %s" % (vendor, model)):
                if cap.get("ntpCap"):
                    self.assertTrue(cap.get("ntpServerList"), "a time server to take and none listed")
                for key, (member, known) in members.items():
                    if key not in cap:
                        continue
                    self.assertIsInstance(cap[key], list, key)
                    for entry in cap[key]:
                        self.assertIsInstance(entry, dict, key)
                        self.assertIsInstance(entry.get(member), str, key)
                        self.assertTrue(entry[member], key)
                        if known is not None:
                            self.assertIn(entry[member], known, key)

    def test_camera_editor_saves_survive_the_reload(self):
        cam = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"][-1]
        saved = data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
                     data={"camServerId": 0, "camId": cam["id"], "blEditBeforeEn": False, "camFps": 7})
        self.assertEqual(saved["id"], cam["id"])
        data(self.base, "ULVO.Tarnwatch.Camera", "SaveLiveviewParam", 8, cameraIds=cam["id"], camLiveMode=1)
        data(self.base, "ULVO.Tarnwatch.Camera", "Save", 9, id=cam["id"], osdEnable=True)
        described = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(cam["id"]))["cameras"][0]
        self.assertEqual(described["detailInfo"]["camFps"], 7)
        self.assertEqual(described["camLiveMode"] if "camLiveMode" in described
                         else described["detailInfo"]["camLiveMode"], 1)
        self.assertTrue(described["detailInfo"].get("osdEnable", described.get("osdEnable")))
        self.assertEqual(call(self.base, "ULVO.Tarnwatch.Camera", "Save", 9, id=99999)["success"], False)

    def test_camera_saved_in_the_editors_form_reads_back_as_first_served(self):
        cam = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"][0]
        before = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(cam["id"]))["cameras"][0]
        detail = before["detailInfo"]
        # The editor sends numbers as text, flags as booleans and a schedule as one string of
        # 7 x 48 digits.
        sent = {"camServerId": 0, "camId": cam["id"], "blEditBeforeEn": False,
                "camName": before["name"], "camIP": before["host"], "camPort": str(before["port"]),
                "camMountType": str(before["camMountType"]), "uiStmNoList": before["uiStmNoList"],
                "camSchedule": "".join(str(c) for day in detail["camSchedule"] for c in day),
                "edgeStgDownloadSch": "".join(str(c) for day in detail["edgeStgDownloadSch"] for c in day)}
        for key in ("camRecTime", "camPreRecTime", "camPostRecTime", "camRotByDate", "camRotBySpace", "camFps",
                    "camLiveFps", "camMobileFps", "camQuality", "camResolution"):
            sent[key] = str(detail[key])
        for key in ("camIsRotByDate", "camIsRotBySpace", "camRecCbrBitrate", "camTvStandard", "custom1Detect"):
            sent[key] = detail[key]
        post(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False, data=sent)
        after = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(cam["id"]))["cameras"][0]
        for key in ("name", "host", "port", "camMountType", "uiStmNoList"):
            self.assertEqual((key, after[key]), (key, before[key]))
        for key in sent:
            if key in detail:
                self.assertEqual((key, after["detailInfo"][key]), (key, detail[key]))
        # A changed value reads back in the same kinds.
        sent.update(camRecTime="45", camSchedule="2" * 336)
        post(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False, data=sent)
        changed = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(cam["id"]))["cameras"][0]
        self.assertEqual(changed["detailInfo"]["camRecTime"], 45)
        self.assertEqual(changed["detailInfo"]["camSchedule"], [[2] * 48] * 7)

    def _pushed_camera(self, command, cam_id=None):
        """The camera record of the camUpdate push that follows command (run while a push
        socket listens); cam_id None takes the camera whose id command answered."""
        async def run_and_listen():
            async with aiohttp.ClientSession() as session:
                async with session.ws_connect(self.base + "/tq_message_task/") as ws:
                    answered = await asyncio.get_running_loop().run_in_executor(None, command)
                    wanted = cam_id if cam_id is not None else answered["id"]
                    deadline = time.monotonic() + 5
                    while time.monotonic() < deadline:
                        message = json.loads((await asyncio.wait_for(ws.receive(), 5)).data)
                        pushed = message.get("camUpdate", {}).get("camRecord", {}).get("updData", {})
                        for record in pushed.get("data", {}).get("cameras", []):
                            if record["id"] == wanted:
                                return record
            return None
        return asyncio.run(run_and_listen())

    def test_renamed_camera_is_renamed_in_its_groups_and_layouts(self):
        layout = next(l for l in self.layouts() if l["name"] == "Entrances")
        cell = layout["Channels"][1]
        cam_id = cell["idOnHost"]
        old = cell["name"]
        self.addCleanup(data, self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
                        data={"camServerId": 0, "camId": cam_id, "blEditBeforeEn": False, "camName": old})
        data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
             data={"camServerId": 0, "camId": cam_id, "blEditBeforeEn": False, "camName": old + " A"})

        def names(cells):
            return {c["name"] for c in cells if c.get("itemType", 0) == 0 and c.get("idOnHost") == cam_id}
        shown = [l for l in self.layouts() if any(c.get("idOnHost") == cam_id for c in l["Channels"])]
        self.assertTrue(shown)
        for listed in shown:
            self.assertEqual(names(listed["Channels"]), {old + " A"}, listed["name"])
        details = data(self.base, "ULVO.Tarnwatch.Layout", "LayoutLoad", 2)["layout"]
        self.assertEqual(set().union(*(names(d["cameraList"]) for d in details)), {old + " A"})
        groups = data(self.base, "ULVO.Tarnwatch.Preload", "GblStorePreload")["camGroup"]["data"]
        groups += data(self.base, "ULVO.Tarnwatch.Camera.Group", "Enum", privCamType=3)["data"]
        members = [m for g in groups for m in g["camList"] if m["id"] == cam_id]
        self.assertTrue(members)
        self.assertEqual({m["name"] for m in members}, {old + " A"})

    def test_camera_window_row_tells_what_the_editor_holds(self):
        listed = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, start=0, limit=500)["cameras"]
        for row in [r for r in listed if r["camStatus"] != 2][:12]:
            cam = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(row["id"]))["cameras"][0]
            detail = cam["detailInfo"]
            cap = data(self.base, "ULVO.Tarnwatch.CameraCap", "CamCap", vendor=cam["vendor"], model=cam["model"],
                       firmware="default_firmware", channel="1")["camCap"][0]
            with self.subTest(camera=row["name"]):
                codec = {3: "H.264", 6: "H.265", 1: "MJPEG"}[row["type"]]
                self.assertEqual(codec, detail["camVideoType"])
                self.assertIn(codec, [v["vt"] for v in cap["videoCapList"]])
                self.assertEqual(row["audioType"], detail["camAudioType"])
                self.assertEqual((row["is_rotated_by_space"], row["rotation_by_space"], row["is_rotated_by_date"],
                                  row["rotation_by_date"]),
                                 (detail["camIsRotBySpace"], detail["camRotBySpace"], detail["camIsRotByDate"],
                                  detail["camRotByDate"]))
                self.assertTrue(row["camRecShare"] and detail["camRecSharePath"].endswith("/" + row["camRecShare"]))
                self.assertEqual(row["blThirdStream"], cap["streamCnt"] >= 3)
                self.assertEqual([(s["resolution"], s["fps"]) for s in row["stm_info"]],
                                 [(detail[r], detail[f]) for r, f in (("camResolution", "camFps"),
                                                                      ("camLiveResolution", "camLiveFps"),
                                                                      ("camMobileResolution", "camMobileFps"))])
        # A save in the editor shows in the row.
        row = next(r for r in listed if r["camStatus"] == 1 and r["ownerHbId"] == 0)
        data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
             data={"camServerId": 0, "camId": row["id"], "blEditBeforeEn": False, "camIsRotByDate": True,
                   "camRotByDate": "21", "camRecSharePath": "/volume2/rec"})
        saved = next(r for r in data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, start=0,
                                     limit=500)["cameras"] if r["id"] == row["id"])
        self.assertEqual((saved["is_rotated_by_date"], saved["rotation_by_date"], saved["camRecShare"],
                          saved["camRecVolume"]), (True, 21, "rec", "volume2"))

    def test_camera_saves_and_adds_are_pushed_to_the_camera_window(self):
        cam = next(c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"] if c["ownerHbId"] == 0)
        saved = self._pushed_camera(lambda: data(
            self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
            data={"camServerId": 0, "camId": cam["id"], "blEditBeforeEn": False, "camName": "Pushed gate"}), cam["id"])
        self.assertIsNotNone(saved)
        self.assertEqual(saved["name"], "Pushed gate")
        self.assertGreater(saved.get("update_time", 0), cam.get("update_time", 0))
        # The camera keeps its name for the other tests.
        data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
             data={"camServerId": 0, "camId": cam["id"], "blEditBeforeEn": False, "camName": cam["name"]})
        added = self._pushed_camera(lambda: data(
            self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
            data={"camServerId": 0, "camId": 0, "blEditBeforeEn": False, "camName": "Pushed dock",
                  "camIP": "127.0.0.9", "camPort": "80"}))
        self.assertIsNotNone(added)
        self.assertEqual(added["name"], "Pushed dock")
        # A delete pushes the record marked deleted, as the server then keeps it.
        deleted = self._pushed_camera(lambda: data(self.base, "ULVO.Tarnwatch.Camera", "Delete", 9,
                                                   cameraIds=str(added["id"])), added["id"])
        self.assertIsNotNone(deleted)
        self.assertEqual((deleted["camStatus"], deleted["deleted"], deleted["enabled"]), (2, True, False))
        self.assertFalse(deleted["isStatusUnrecognized"])
        kept = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9, blIncludeDeletedCam=True)
        self.assertNotIn(added["id"], [c["id"] for c in kept["cameras"]])
        self.assertEqual([c["deleted"] for c in kept.get("delcam", []) if c["id"] == added["id"]], [True])

    def test_camera_window_lists_rights_streams_groups_and_pushes_changes(self):
        listed = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, blIncludeDeletedCam=True,
                      privilege=True, start=0, limit=500)["cameras"]
        self.assertTrue(all(c["blLiveviewPriv"] and c["blAudioPriv"] for c in listed))
        live = [c for c in listed if c["camStatus"] != 2]
        self.assertTrue(all(c["stm_info"][0]["resolution"] for c in live))
        deleted = [c for c in listed if c["camStatus"] == 2]
        self.assertTrue(deleted)
        self.assertTrue(all(c.get("host") and c.get("vendor") for c in deleted))
        groups = data(self.base, "ULVO.Tarnwatch.Camera.Group", "Enum", privCamType=3)["data"]
        counted = data(self.base, "ULVO.Tarnwatch.Camera", "CountByCategory", 1, blFromCamList=True,
                       blIncludeDeletedCam=True)["cam_group"]
        ids = {c["id"] for c in listed}
        for group in groups:
            members = {c["id"] for c in group["camList"]} & ids
            self.assertEqual(counted.get(str(group["id"]), 0), len(members))
            shown = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, blIncludeDeletedCam=True,
                         blGroupChecked=True, groupId=group["id"], start=0, limit=500)["cameras"]
            self.assertEqual({c["id"] for c in shown}, members)
        cam = next(c for c in live if c["camStatus"] == 1 and c["ownerHbId"] == 0)
        record = self._pushed_camera(lambda: data(self.base, "ULVO.Tarnwatch.Camera", "Disable", 9,
                                                  cameraIds=str(cam["id"])), cam["id"])
        data(self.base, "ULVO.Tarnwatch.Camera", "Enable", 9, cameraIds=str(cam["id"]))
        self.assertIsNotNone(record)
        self.assertEqual((record["camStatus"], record["enabled"]), (7, False))

    def test_camera_added_to_a_recording_server_joins_it(self):
        server = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=0)["slavehb"][0]["id"]
        full = data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
                    data={"camServerId": server, "camId": 0, "blEditBeforeEn": False, "camName": "Dock complete",
                          "camIP": "127.0.0.7", "camPort": "80"})
        described = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(full["id"]))["cameras"][0]
        self.assertEqual(described["ownerHbId"], server)
        refused = call(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
                       data={"camServerId": 999, "camId": 0, "blEditBeforeEn": False, "camName": "Nowhere",
                             "camIP": "127.0.0.6", "camPort": "80"})
        self.assertFalse(refused["success"])

    def test_log_tells_every_call_with_its_parameters_and_masks_secrets(self):
        cam = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"][0]
        post(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
             data={"camServerId": 0, "camId": cam["id"], "blEditBeforeEn": False, "camRecTime": "31",
                   "camPassWord": "cam-pass-31"})
        deadline = time.monotonic() + 5
        while "camRecTime" not in self.server.log_text() and time.monotonic() < deadline:
            time.sleep(0.1)
        lines = [l for l in self.server.log_text().splitlines() if "CamSaveAll v1" in l and "camRecTime" in l]
        self.assertTrue(lines)
        self.assertIn("demo: request ULVO.Tarnwatch.Camera.Wizard CamSaveAll v1 ", lines[-1])
        self.assertIn('"camRecTime":"31"', lines[-1])
        self.assertIn('"camPassWord":"***"', lines[-1])
        self.assertNotIn("cam-pass-31", self.server.log_text())

    def test_cameras_are_added_quick_and_complete(self):
        before = len(data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"])
        quick = data(self.base, "ULVO.Tarnwatch.Camera", "Save", 9, actFromHost=False, hbId=0, newName="Gate quick",
                     ip="127.0.0.9", port=80, vendor="Hanwo", model="M996", userName="admin", password="x")
        full = data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
                    data={"camServerId": 0, "camId": 0, "blEditBeforeEn": False, "camName": "Gate complete",
                          "camIP": "127.0.0.8", "camPort": "80"})
        self.assertNotEqual(quick["id"], full["id"])
        described = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8,
                         cameraIds="%d,%d" % (quick["id"], full["id"]))["cameras"]
        self.assertEqual(sorted(c["name"] for c in described), ["Gate complete", "Gate quick"])
        self.assertGreaterEqual(len(data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]), before)

    def test_new_and_emptied_cameras_occupy_no_space(self):
        def occupied(cam_id):
            listed = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9, blIncludeDeletedCam=True)
            return next(c for c in listed["cameras"] + listed.get("delcam", []) if c["id"] == cam_id)["volume_space"]

        added = data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
                     data={"camServerId": 0, "camId": 0, "blEditBeforeEn": False, "camName": "Empty dock",
                           "camIP": "127.0.0.8", "camPort": "80"})["id"]
        self.assertEqual(occupied(added), 0)
        kept = data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
                    data={"camServerId": 0, "camId": 0, "blEditBeforeEn": False, "camName": "Kept dock",
                          "camIP": "127.0.0.7", "camPort": "80"})["id"]
        for keep in (True, False):
            self.assertTrue(call(self.base, "ULVO.Tarnwatch.Camera", "Delete", 8,
                                 cameraIds=str(kept if keep else added), keepEvents=keep)["success"])
        self.assertEqual((occupied(kept), occupied(added)), (0, 0))
        # What a recorded camera holds stays with it when it is deleted keeping its files, and
        # goes with them (the site's own cameras stay: on a store of their likeness).
        path = os.path.join(HERE, "routes", "camera_list.py")
        rows = types.ModuleType("demo_camera_list_rows")
        with open(path) as f:
            exec(compile(f.read(), path, "exec"), rows.__dict__)
        stores = {"cameras": {"cameras": [{"id": 1, "volume_space": 12.5}, {"id": 2, "volume_space": 15.75}],
                              "delcam": []}}
        rows.change(stores, "Delete", {"cameraIds": "1", "keepEvents": True})
        rows.change(stores, "Delete", {"cameraIds": "2", "keepEvents": False})
        self.assertEqual([c["volume_space"] for c in stores["cameras"]["delcam"]], [12.5, 0])

    def test_camera_groups_are_edited(self):
        groups = data(self.base, "ULVO.Tarnwatch.Camera.Group", "Enum", privCamType=3, blGetSortInfo=True)["data"]
        self.assertTrue(groups)
        cam = groups[0]["camList"][0]
        saved = data(self.base, "ULVO.Tarnwatch.Camera.Group", "Save",
                     groupList=[{"id": -1, "name": "Demo new", "desc": "", "camList": [cam]}])["groupList"][0]["id"]
        names = {g["id"]: g["name"] for g in data(self.base, "ULVO.Tarnwatch.Camera.Group", "Enum")["data"]}
        self.assertEqual(names[saved], "Demo new")
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Camera.Group", "Delete", id=str(saved))["success"])
        ids = {g["id"] for g in data(self.base, "ULVO.Tarnwatch.Camera.Group", "Enum")["data"]}
        self.assertNotIn(saved, ids)

    def test_cms_rows_count_the_cameras_each_server_holds(self):
        """A recording server reports the cameras the site holds on it, and the count follows
        a camera added there."""
        def held(server_id):
            cams = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
            return sum(1 for c in cams if c["ownerHbId"] == server_id and not c.get("deleted"))
        servers = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=0)["slavehb"]
        for server in servers:
            self.assertEqual((server["name"], server["curr_dev_num"]), (server["name"], held(server["id"])))
        first = servers[0]
        data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False,
             data={"camServerId": first["id"], "camId": 0, "blEditBeforeEn": False, "camName": "Counted dock",
                   "camIP": "127.0.0.8", "camPort": "80"})
        again = next(s for s in data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=0)["slavehb"]
                     if s["id"] == first["id"])
        self.assertEqual(again["curr_dev_num"], held(first["id"]))
        self.assertEqual(again["curr_dev_num"], first["curr_dev_num"] + 1)

    def test_cms_servers_report_their_serial_numbers_and_versions(self):
        """Each server of the group, recording or failover, reports its serial number and the
        versions of its packages and system as texts, the Tarnwatch one the logged-in server's
        own, as the central management rows show them."""
        servers = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=-1)["slavehb"]
        self.assertEqual(sorted(s.get("slave_mode", 0) for s in servers), [0, 0, 0, 1])
        own = data(self.base, "ULVO.Tarnwatch.System", "Info")
        for server in servers:
            with self.subTest(server=server["name"]):
                for key in ("serial_num", "tq_version", "rb_version", "hollex_version"):
                    self.assertIsInstance(server.get(key), str, key)
                    self.assertTrue(server[key].strip(), key)
                self.assertRegex(server["serial_num"], r"^[0-9A-Z]{13}$")
                self.assertEqual(server["tq_version"], own["tq_version"])
                self.assertRegex(server["rb_version"], r"^\d+\.\d+\.\d+-\d{4}$")
                self.assertRegex(server["hollex_version"], r"^\d+\.\d+\.\d+-\d+")
        serials = [s["serial_num"] for s in servers] + [own["serial"]]
        self.assertEqual(len(set(serials)), len(serials))

    def test_cms_lists_the_recording_servers_and_finds_servers_to_add(self):
        listed = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", blNeedStatus=True, blGetSortInfo=True,
                      blRuntimeInfo=False, slaveMode=0)
        self.assertEqual(len(listed["slavehb"]), 3)
        self.assertEqual([bool(s.get("cms_locked")) for s in listed["slavehb"]], [False, False, True])
        pid = data(self.base, "ULVO.Tarnwatch.CMS.HbSearch", "Start")["pid"]
        self.assertGreaterEqual(pid, 0)
        found, offset, running = [], 0, True
        while running:
            reply = data(self.base, "ULVO.Tarnwatch.CMS.HbSearch", "GetInfo", pid=pid, offset=offset, slaveMode=0)
            found += reply["hbList"][:reply["hbCount"]]
            offset += reply["hbCount"]
            running = reply["searchStatus"]
        self.assertEqual([s["cmsMode"] for s in found], [1, 1, 3])
        group = {(s["ip"], s["port"]) for s in listed["slavehb"]}
        self.assertEqual([(s["ip"], s["port"]) in group for s in found], [False, True, False])
        first = listed["slavehb"][0]["id"]
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Lock", slavehblist=str(first))["success"])
        relisted = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=0)["slavehb"]
        self.assertTrue(next(s for s in relisted if s["id"] == first)["cms_locked"])
        # The client's own server list asks with -1 for every server: its video addresses come from it.
        everyone = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=-1)["slavehb"]
        self.assertEqual(len(everyone), len(listed["slavehb"]) + 1)
        # One standby failover server protects the first recording server; nothing is failed over.
        standby = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=1)["slavehb"]
        self.assertEqual([(s["status"], s["failoverStatus"]) for s in standby], [(0, 0)])
        self.assertEqual(listed["slavehb"][0]["failoverServer"], str(standby[0]["id"]))
        failover = "ULVO.Tarnwatch.CMS.Failover"
        self.assertTrue(call(self.base, failover, "ManualFailover", HbId=first)["success"])
        taken = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=1)["slavehb"][0]
        self.assertEqual((taken["failoverStatus"], taken["failover_pair_id"]), (4, first))
        self.assertTrue(call(self.base, failover, "ManualRestore", HbId=standby[0]["id"])["success"])
        restored = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=-1)["slavehb"]
        self.assertEqual({s["failoverStatus"] for s in restored}, {0})
        # Nothing to replace while nothing is failed over.
        self.assertFalse(call(self.base, failover, "ReplaceServer", failoverHbId=standby[0]["id"],
                              targetHbId=standby[0]["id"])["success"])
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "UnlockAll")["success"])
        settings = data(self.base, "ULVO.Tarnwatch.CMS.Failover", "LoadSetting")
        self.assertEqual(settings["disconTm"], 300)
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.CMS.Failover", "SaveSetting", **dict(settings, disconTm=150))["success"])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.CMS.Failover", "LoadSetting")["disconTm"], 150)

    def test_cms_adds_servers_migrates_cameras_and_lists_add_ons(self):
        wizard = "ULVO.Tarnwatch.CMS.SlavehbWizard"
        before = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=0)["slavehb"]
        test = data(self.base, wizard, "Test", slaveMode=0, slavehbName="Branch-East", slavehbIP="127.0.0.9",
                    slavehbPort="5000", mac="00:11:32:9E:00:01")
        self.assertEqual((test["status"], test["name"], test["mac"]), (0, "Branch-East", "0011329E0001"))
        self.assertTrue(call(self.base, wizard, "Save", slaveMode=0, slavehbName="Branch-East", slavehbIP="127.0.0.9",
                             slavehbPort="5000", slavehbId="0", failoverServer="-2")["success"])
        after = data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load", slaveMode=0)["slavehb"]
        self.assertEqual(len(after), len(before) + 1)
        added = next(s for s in after if s["name"] == "Branch-East")
        self.assertEqual(data(self.base, wizard, "Load", hbId=added["id"])["slavehbIP"], "127.0.0.9")
        # The same address and port again is refused.
        self.assertFalse(call(self.base, wizard, "Save", slaveMode=0, slavehbName="Again", slavehbIP="127.0.0.9",
                              slavehbPort="5000", slavehbId="0")["success"])
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Delete", slavehblist=str(added["id"]))["success"])
        tasks = data(self.base, "ULVO.Tarnwatch.Camera", "MigrationEnum", 7, start=0, limit=50, ownerHbId=0)["camInfo"]
        self.assertEqual([t["status"] for t in tasks], [2, 1])
        for _ in range(5):
            tasks = data(self.base, "ULVO.Tarnwatch.Camera", "MigrationEnum", 7, start=0, limit=50, ownerHbId=0)["camInfo"]
        self.assertEqual([t["status"] for t in tasks], [2, 2])
        self.assertTrue(data(self.base, "ULVO.Tarnwatch.CMS", "BatCheckSambaService", hbIdList="1")["allSambaEnabled"])
        with urllib.request.urlopen(stream_url(self.base, "ULVO.Tarnwatch.AddOns", "List", {}, hb_id=2, relayed=True),
                                    timeout=TIMEOUT) as reply:
            services = {a["service"] for a in json.loads(reply.read())["data"]["list"] if a["info"]["blEnabled"]}
        self.assertEqual(services, {3, 5})

    def test_camera_configuration_is_exported_and_imported(self):
        shares = data(self.base, "ULVO.Tarnwatch.Share", "List", sharePriv=2)["sharelist"]
        self.assertIn("public", [s["display"] for s in shares])
        self.assertNotIn("freesize", data(self.base, "ULVO.Tarnwatch.Share", "List", sharePriv=3)["sharelist"][0])
        cameras = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"][:2]
        ids = ",".join(str(c["id"]) for c in cameras)
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera.Export", "CheckName", name="Demo", share="public"),
                         {"conflict": 0})
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Camera.Export", "Save", name="Demo", share="public",
                             camlistid=ids)["success"])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera.Export", "CheckName", name="Demo", share="public"),
                         {"conflict": 1})
        files = data(self.base, "ULVO.Tarnwatch.Camera.Import", "ArchiveEnum", shareName="public")["archivelist"]
        self.assertIn({"display": "Demo", "value": "Demo"}, files)
        cams = data(self.base, "ULVO.Tarnwatch.Camera.Import", "ArchiveCamEnum", shareName="public",
                    archiveName="Demo", serverId=0)["camlist"]
        self.assertEqual([c["name"] for c in cams], [c["name"] for c in cameras])
        saved = data(self.base, "ULVO.Tarnwatch.Camera.Import", "Save", camlist=cams, camServerId=0,
                     shareName="public", archiveName="Demo", actFromHost=False)
        self.assertFalse(saved["RbVerDiff"])

    def test_camera_editor_requests_are_answered(self):
        cameras = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
        conn = {"camIP": "127.0.0.21", "camPort": "80", "camUserName": "admin", "camPassWord": "x"}
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.CameraCap", "CameraTest", camId=0, **conn)["result"], 0)
        self.assertIn("Isdiff", data(self.base, "ULVO.Tarnwatch.CameraCap", "RenewCap", camId=0, **conn))
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.CameraCap", "ChangeCap", camIP="127.0.0.21", camPort="80",
                              camVendor="Axan"), {})
        # A connection test's picture is what the camera at that address sees, a site camera's or
        # one found on the LAN.
        site_cam = next(c for c in cameras if c["camStatus"] == 1 and c["ownerHbId"] == 0)
        addresses = ({"camIP": site_cam["host"], "camPort": str(site_cam.get("port", 80))}, conn)
        snapshots = [data(self.base, "ULVO.Tarnwatch.CameraCap", "GetSnapshot", camId=0, jsonResponse=True,
                          **{k: address[k] for k in ("camIP", "camPort")}) for address in addresses]
        stills = set(_cached_stills())
        for address, snapshot in zip(addresses, snapshots):
            with self.subTest(address=address["camIP"]):
                self.assertEqual(snapshot["contentType"], "image/jpeg")
                self.assertIn(base64.b64decode(snapshot["img"]), stills)
        pid = data(self.base, "ULVO.Tarnwatch.Camera.Search", "Start")["pid"]
        found, status = 0, True
        while status:
            page = data(self.base, "ULVO.Tarnwatch.Camera.Search", "GetInfo", target="all", pid=pid, offset=found)
            found, status = page["camCount"], page["searchStatus"]
        self.assertGreater(found, 0)
        profile = data(self.base, "ULVO.Tarnwatch.UserPrivilege", "LoadProfile")["authCamList"]
        self.assertTrue({c["id"] for c in cameras} <= {p["objId"] for p in profile if p["type"] == 0})
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera.VolEval", "CamVolEval", camId=cameras[0]["id"],
                              **conn)["result"], 0)
        card = data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CheckSDCardSize", camId=cameras[0]["id"])
        self.assertEqual(card["status"], 0)
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "FormatSDCard", timeout="300")["result"], 0)
        patterns = data(self.base, "ULVO.Tarnwatch.AudioPattern", "List")["audioPattern"]
        self.assertIn("Bell", [p["name"] for p in patterns])
        synced = data(self.base, "ULVO.Tarnwatch.Camera", "ForceSyncTime", 8, cameraId=cameras[0]["id"])
        self.assertRegex(synced["settedTime"], r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$")
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera", "ForceRestartCam", 8, cameraId=cameras[0]["id"],
                              forceRestartTime="2024-03-01T03:00:00.000Z"), {})

    def test_log_window_lists_a_week_of_the_servers_log(self):
        # The server level of the central host counts every server, whatever server is selected.
        counts = data(self.base, "ULVO.Tarnwatch.Log", "CountByCategory", 3, hbId=2, blTotalCntOnly=True,
                      timezoneOffset=0)
        total = counts["total"]
        self.assertGreater(total, 300)
        # A week back from the demo's start: 8 days of the UTC calendar, or 7 when the start falls
        # within a record's step of midnight. The counted days are the days of the records listed.
        days = {time.strftime("%Y/%m/%d", time.gmtime(r["time"])) for server in range(4)
                for r in data(self.base, "ULVO.Tarnwatch.Log", "List", 3, start=0, limit=total, hbId=server)["log"]}
        self.assertEqual(sorted(d for d in counts["date"] if d != "-1"), sorted(days))
        self.assertIn(len(days), (7, 8))
        self.assertEqual(sorted(k for k in counts["server"] if k != "-1"), ["0", "1", "2", "3"])
        self.assertEqual(counts["server"]["-1"], sum(v for k, v in counts["server"].items() if k != "-1"))
        # One server's groups count that server's records, as its list lists them.
        local = data(self.base, "ULVO.Tarnwatch.Log", "CountByCategory", 3, hbId=0, timezoneOffset=0)
        self.assertEqual(local["total"], counts["server"]["0"])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Log", "List", 3, start=0, limit=1, hbId=0)["total"],
                         local["total"])
        self.assertEqual(sorted(k for k in local["server"] if k != "-1"), ["0"])
        page = data(self.base, "ULVO.Tarnwatch.Log", "List", 3, start=0, limit=50, level="", hbId=2)
        self.assertEqual(len(page["log"]), 50)
        self.assertTrue(all(r["hbId"] == 2 for r in page["log"]))
        times = [r["time"] for r in page["log"]]
        self.assertEqual(times, sorted(times, reverse=True))
        linked = next(r for r in data(self.base, "ULVO.Tarnwatch.Log", "List", 3, start=0, limit=400)["log"]
                      if r["detail_id"])
        self.assertIn("{^%}", linked["desc"])
        detail = data(self.base, "ULVO.Tarnwatch.Log", "GetLogDetail", 3, detail_id=linked["detail_id"],
                      hbId=linked["hbId"])
        files = json.loads(detail["json_detail"])
        self.assertTrue(files[0]["camName"])
        self.assertEqual(len(files[0]["fileList"]), int(linked["desc"].split("{^%}")[1].split("{%^}")[0]))
        stamps = {str(r["hbId"]): r["update_time"] for r in page["log"]}
        poll = data(self.base, "ULVO.Tarnwatch.Log", "List", 3, start=0, limit=50, update=_json(stamps),
                    blIncludeRecCnt=True, blIncludeAuInfo=True, auActionTimestamp=0)
        self.assertIn("recCnt", poll["recCntData"])
        self.assertEqual(poll["auInfo"]["deleteByRecordId"]["data"], [])

    def test_camera_filter_lists_the_layouts_and_filters_by_one(self):
        choices = data(self.base, "ULVO.Tarnwatch.Camera", "EnumFilterData", 8)["layout"]
        layouts = self.layouts()
        self.assertEqual([(c["name"], c["id"]) for c in choices], [(l["name"], l["id"]) for l in layouts])
        window = {"start": 0, "limit": 1000, "blFromCamList": True}
        every = {c["id"] for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, **window)["cameras"]}
        group = next(l for l in layouts if l.get("camGrpId", -1) >= 1)
        for layout in (layouts[0], group):
            with self.subTest(layout=layout["name"]):
                shown = {ch["idOnHost"] for ch in layout["Channels"] if ch["itemType"] == 0}
                self.assertTrue(shown)
                listed = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blLayoutChecked=True,
                              layout=layout["id"], **window)["cameras"]
                self.assertEqual({c["id"] for c in listed}, shown & every)
                counted = data(self.base, "ULVO.Tarnwatch.Camera", "CountByCategory", 8, offset=0, limit=0,
                               blLayoutChecked=True, layout=layout["id"])
                self.assertEqual(counted["total"], len(shown & every))

    def test_notification_advanced_options_are_saved(self):
        options = data(self.base, "ULVO.Tarnwatch.Notification", "GetAdvSetting", 4)
        self.assertEqual(options["CompactMsgInterval"], 60)
        changed = {k: options[k] for k in ("blSyncHollexNotify", "tq_pkg_name", "company_name")}
        saved = call(self.base, "ULVO.Tarnwatch.Notification", "SetAdvSetting", 4, blCompactMsg=True,
                     CompactMsgInterval=300, **changed)
        self.assertTrue(saved["success"])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Notification", "GetAdvSetting", 4)["CompactMsgInterval"], 300)

    def test_log_archive_settings_are_kept(self):
        settings = data(self.base, "ULVO.Tarnwatch.Log", "GetArchiveSetting", 3)["log_archive_cfg"]
        self.assertGreater(settings["kept_days"], 0)
        saved = call(self.base, "ULVO.Tarnwatch.Log", "SetArchiveSetting", 3,
                     log_archive_cfg=_json(dict(settings, kept_days=30)))
        self.assertTrue(saved["success"])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Log", "GetArchiveSetting", 3)["log_archive_cfg"]["kept_days"],
                         30)

    def test_notification_mail_sets_are_filled_and_saved(self):
        own = data(self.base, "ULVO.Tarnwatch.Notification.Email", "GetSetting", 1)
        self.assertTrue(own["mailEnable"])
        self.assertTrue(own["primaryEmail"])
        hollex = data(self.base, "ULVO.Core.Notification.Mail.Conf", "get", 1)
        self.assertEqual(len(hollex["mail"]), 2)
        self.assertNotIn("pass", hollex["smtp_auth"])
        saved = call(self.base, "ULVO.Tarnwatch.Notification.Email", "SetSetting", 1, attachSnapshot=False,
                     enableInterval=True, msgInterval=7)
        self.assertTrue(saved["success"])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Notification.Email", "GetSetting", 1)["msgInterval"], 7)
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Notification.Email", "SendTestMail", 1)["success"])

    def test_notification_push_sets_and_paired_devices(self):
        own = data(self.base, "ULVO.Tarnwatch.Notification.PushService", "GetSetting", 1)
        self.assertTrue(own["ulvoMailEnable"])
        self.assertTrue(own["unverifiedMails"])
        hollex = data(self.base, "ULVO.Core.Notification.Push.Mail", "get", 1)
        self.assertTrue(hollex["mail"])
        self.assertEqual(data(self.base, "ULVO.Core.Notification.Push.Mail", "status", 1)["verified_mail"],
                         hollex["mail"])
        devices = data(self.base, "ULVO.Tarnwatch.Notification.PushService", "ListMobileDevice", 1)["list"]
        self.assertGreaterEqual(len(devices), 2)
        self.assertTrue(all("targetId" in d and d["deviceName"] for d in devices))
        ferrowin = data(self.base, "ULVO.Core.Notification.Push.Mobile", "list", 1)["list"]
        self.assertTrue(all("target_id" in d for d in ferrowin))

    def test_notification_schedule_batch_edit_sources_and_save(self):
        filters = data(self.base, "ULVO.Tarnwatch.Notification.Filter", "Get", 1)["list"]
        self.assertGreater(len(filters), 10)
        self.assertTrue({f["eventGroupType"] for f in filters} >= {2, 3, 6, 8})
        profile = data(self.base, "ULVO.Tarnwatch.UserPrivilege", "LoadProfile", 1)
        self.assertTrue(any(c["type"] == 0 for c in profile["authCamList"]))
        self.assertTrue(any(m["type"] == 7 for m in profile["authIOList"]))
        doors = data(self.base, "ULVO.Tarnwatch.AxisAcsCtrler", "Enum", 1)["data"]
        self.assertTrue(doors and all("grp_id" in d for d in doors))
        tills = data(self.base, "ULVO.Tarnwatch.Transactions.Device", "Enum", 1)["data"]
        self.assertTrue(tills and all("hb_id" in d for d in tills))
        schedule = [[{"schedule": "1"}] * 48] * 7
        camera = next(c for c in profile["authCamList"] if c["type"] == 0)
        saved = post(self.base, "ULVO.Tarnwatch.Notification.Schedule", "SetBatchSchedule", 1, eventTypes="0,1",
                     filter=7, cameraIds=str(camera["objId"]), cameraGroupIds="", ioModuleIds="", ctrlerIds="",
                     transDevIds="", schedule=schedule)
        self.assertTrue(saved["success"])
        refused = post(self.base, "ULVO.Tarnwatch.Notification.Schedule", "SetBatchSchedule", 1, eventTypes="0",
                       filter="7", cameraIds="", cameraGroupIds="", ioModuleIds="", ctrlerIds="",
                       transDevIds="", schedule=schedule)
        self.assertFalse(refused["success"])

    def test_door_log_center_lists_counts_and_plays(self):
        api = "ULVO.Tarnwatch.AxisAcsCtrler"
        counts = data(self.base, api, "CountByCategoryLog", 1, offset=0, limit=0, timezoneOffset=0)
        self.assertEqual(counts["log_level"]["-1"], 72)
        self.assertGreater(counts["log_level"]["2"], 5)
        self.assertEqual(sum(n for k, n in counts["date"].items() if k != "-1"), 72)
        page = data(self.base, api, "ListLog", 1, start=0, limit=50)
        self.assertEqual((len(page["data"]), page["total"]), (50, 72))
        times = [e["tmstmp"] for e in page["data"]]
        self.assertEqual(times, sorted(times, reverse=True))
        playable = [e for e in page["data"] if e["playback"]]
        self.assertTrue(playable and all(e["cam_id"] > 0 and e["ctrler_id"] == 1 for e in playable))
        alarms = data(self.base, api, "ListLog", 1, start=0, limit=50, filterType=2, blType=False)
        self.assertTrue(alarms["data"] and all(e["log_level"] == 2 for e in alarms["data"]))

    def test_home_mode_lists_each_event_type_once_in_its_own_group(self):
        events = data(self.base, "ULVO.Tarnwatch.HomeMode", "GetInfo", 1)["notify_event_list"]
        types = [e["eventType"] for e in events]
        self.assertTrue(types)
        self.assertEqual(len(types), len(set(types)))
        # The group each type has in the server's own notification filter.
        listed = {e["eventType"]: e["eventGroupType"]
                  for e in data(self.base, "ULVO.Tarnwatch.Notification.Filter", "Get", 1)["list"]}
        shared = [e for e in events if e["eventType"] in listed]
        self.assertTrue(shared)
        for event in shared:
            self.assertEqual(event["eventGroupType"], listed[event["eventType"]], event)
        self.assertTrue(all(1 <= e["eventGroupType"] <= 9 for e in events))

    def test_door_log_report_is_a_readable_page(self):
        api = "ULVO.Tarnwatch.AxisAcsCtrler"
        newest = data(self.base, api, "ListLog", 1, start=0, limit=1)["data"][0]
        kind, body = downloaded(self.base, api, "DownloadLog", 1, start=0, limit=0)
        self.assertTrue(kind.startswith("text/html"), kind)
        page = body.decode("utf-8")
        self.assertIn("<tr><th>Time</th><th>Level</th><th>Event</th><th>Owner</th><th>Source</th></tr>", page)
        # Times on the site's clock and the events in the log list's words, not bare numbers.
        shown = datetime.datetime.fromtimestamp(newest["tmstmp"], zoneinfo.ZoneInfo("Asia/Shanghai"))
        self.assertIn("<tr><td>%s</td>" % shown.strftime("%Y/%m/%d %H:%M:%S"), page)
        self.assertIn("<td>Access Granted</td>", page)
        self.assertIn("<td>Alarm</td>", page)
        self.assertNotIn("<td>%d</td>" % newest["tmstmp"], page)
        self.assertEqual(page.count("<tr><td>"), 72)
        # A resumed download gets the rest of the same page.
        _, rest = downloaded(self.base, api, "DownloadLog", 1, headers={"Range": "bytes=100-"}, start=0, limit=0)
        self.assertEqual(rest, body[100:])

    def test_user_privilege_report_is_the_page_itself(self):
        api = "ULVO.Tarnwatch.UserPrivilege"
        users = data(self.base, api, "Enum", start=0, limit=-1, enumMode=0, status="1,2,3,4", privilege=4)["Account"]
        chosen = users[:2]
        kind, body = downloaded(self.base, api, "Download", 1, uidList=",".join(str(u["uid"]) for u in chosen),
                                isDownloadFile=True, lang="enu", hbId=0)
        self.assertTrue(kind.startswith("text/html"), kind)
        page = body.decode("utf-8")
        self.assertTrue(page.startswith("<!DOCTYPE html>"), page[:40])
        self.assertIn("<tr><th>User</th><th>Description</th><th>Privilege profile</th><th>Status</th></tr>", page)
        for user in chosen:
            self.assertIn("<tr><td>%s</td>" % user["user"], page)
        self.assertEqual(page.count("<tr><td>"), 2)

    def test_camera_window_pages_counts_and_changes_the_cameras(self):
        counts = data(self.base, "ULVO.Tarnwatch.Camera", "CountByCategory", 8, offset=0, limit=0)
        total = counts["total"]
        self.assertGreater(total, 0)
        self.assertEqual(counts["cam_status"]["-1"], total)
        self.assertEqual(sum(n for k, n in counts["cam_status"].items() if k != "-1"), total)
        page = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, start=0, limit=3,
                    sortInfo="name,desc")
        self.assertEqual(page["total"], total)
        names = [c["name"].lower() for c in page["cameras"]]
        self.assertEqual(names, sorted(names, reverse=True))
        self.assertLessEqual(len(names), 3)
        normal = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, blStatusChecked=True,
                      camStatus=1)
        self.assertTrue(all(c["camStatus"] == 1 for c in normal["cameras"]))
        first = normal["cameras"][0]
        data(self.base, "ULVO.Tarnwatch.Camera", "Disable", 8, cameraIds=str(first["id"]))
        disabled = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, blStatusChecked=True,
                        camStatus=7)
        self.assertIn(first["id"], [c["id"] for c in disabled["cameras"]])
        data(self.base, "ULVO.Tarnwatch.Camera", "Enable", 8, cameraIds=str(first["id"]))
        with urllib.request.urlopen(self.base + "/webapi/entry.cgi?" + _encode(
                {"api": "ULVO.Tarnwatch.Camera", "method": "GetSnapshot", "version": "1",
                 "cameraId": str(first["id"])}), timeout=TIMEOUT) as reply:
            self.assertEqual(reply.read(3), b"\xff\xd8\xff")

    def test_camera_snapshots_are_stills_of_their_live_clips(self):
        """Each row's snapshot is a still of the clip the camera streams, not one picture for
        every camera; a recording server's camera is asked through the central server."""
        cams = [c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True,
                                blStatusChecked=True, camStatus=1, start=0, limit=500)["cameras"]
                if not c.get("isStatusUnrecognized")]
        # A camera listed Normal is a connected one: none of them is a deleted camera's record.
        self.assertFalse([c["name"] for c in cams if c.get("deleted")])

        def snapshot(cam):
            inner = {"api": "ULVO.Tarnwatch.Camera", "method": "GetSnapshot", "version": "1", "preview": "true",
                     "camStm": "1", "cameraId": str(cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"])}
            query = inner if not cam["ownerHbId"] else {
                "api": "ULVO.Tarnwatch.CMS", "method": "Redirect", "version": "1", "hbId": str(cam["ownerHbId"]),
                "isImage": "true", "webAPI": json.dumps(inner)}
            with urllib.request.urlopen(self.base + "/webapi/entry.cgi?" + _encode(query),
                                        timeout=TIMEOUT) as reply:
                self.assertEqual(reply.headers.get_content_type(), "image/jpeg")
                return reply.read()
        pictures = [snapshot(c) for c in cams]
        stills = _cached_stills()
        self.assertTrue(any(c["ownerHbId"] for c in cams))
        self.assertEqual([c["name"] for c, p in zip(cams, pictures) if p not in stills], [])
        self.assertGreater(len(set(pictures)), 1)

    def test_camera_window_stream_paths_shortcut_check_and_batch_progress(self):
        page = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, blFromCamList=True, blStatusChecked=True,
                    camStatus=1)
        cam = page["cameras"][0]["id"]
        paths = data(self.base, "ULVO.Tarnwatch.Camera", "GetStmUrlPath", 8, cameraIds=cam)["pathInfos"][0]
        self.assertTrue(paths["unicastPath"].startswith("rtsp://127.0.0.1"))
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera", "CheckCamValid", 7, cameraId=cam)["itemStatus"], 0)
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera", "CheckCamValid", 7, cameraId=99999)["itemStatus"], 1)
        # The camera at each address checks the pair it holds: a found LAN camera its factory
        # one, a site camera the one the site stored; where no camera answers nothing passes.
        site_cam = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(cam))["cameras"][0]
        lan = {"ip": "127.0.9.1", "port": 80, "vendor": "ONVIF", "model": "Generic_ONVIF"}
        sent = [dict(lan, tmpId="lan", name="Gate", username="admin", password="demo-camera"),
                dict(lan, tmpId="wrong", name="Gate", username="admin", password="x"),
                dict(lan, tmpId="user", name="Gate", username="root", password="demo-camera"),
                {"tmpId": "none", "name": "Gate", "ip": "127.0.9.250", "port": 80, "username": "admin",
                 "password": "demo-camera"},
                {"tmpId": "site", "name": "Yard", "ip": site_cam["host"], "port": site_cam["port"],
                 "username": site_cam["detailInfo"]["camUserName"],
                 "password": site_cam["detailInfo"]["camPassWord"]}]
        verified = data(self.base, "ULVO.Tarnwatch.CameraCap", "CamBatAddVerify", 1, camList=sent)
        self.assertEqual({r["tmpId"]: r["result"] for r in verified["resultList"]},
                         {"lan": 0, "wrong": 1, "user": 1, "none": 1, "site": 0})
        pid = data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamBatAddSaveAll", 1, data={"camList": []})["pid"]
        progress = [data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "GetBatSaveProgress", 1, pid=pid)["progress"]
                    for _ in range(4)]
        self.assertEqual(progress, [25, 50, 75, 100])
        data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "BatAddProgressDone", 1, pid=pid)

    def test_batch_add_finds_forty_loopback_cameras_and_adds_them_to_the_site(self):
        pid = data(self.base, "ULVO.Tarnwatch.Camera.Search", "Start")["pid"]
        found, status, listed = 0, True, []
        while status:
            page = data(self.base, "ULVO.Tarnwatch.Camera.Search", "GetInfo", target="all", pid=pid, offset=found)
            found, status = page["camCount"], page["searchStatus"]
            listed += page["camList"]
        self.assertTrue(30 <= len(listed) <= 50, len(listed))
        self.assertIn("ONVIF", {c["vendor"] for c in listed})
        self.assertTrue(all(c["ip"].startswith("127.") for c in listed))
        # The profile names each server's all-cameras entry before its cameras.
        profile = data(self.base, "ULVO.Tarnwatch.UserPrivilege", "LoadProfile")["authCamList"]
        first_of = {}
        for entry in profile:
            first_of.setdefault(entry["groupingId"], entry["type"])
        self.assertEqual(set(first_of.values()), {2})
        before = len(data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"])
        camera = dict(listed[0], name="Batch-001", username="admin", password="x", tmpId="t")
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamBatAddCheck", 1,
                              data={"camList": [camera], "mode": "quick"})["dupNameList"], "")
        data(self.base, "ULVO.Tarnwatch.Camera.Wizard", "CamBatAddSaveAll", 1, camServerId=0,
             data={"camList": [camera], "mode": "quick"})
        names = [c["name"] for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]]
        self.assertEqual(len(names), before + 1)
        self.assertIn("Batch-001", names)


    def test_archive_tasks_pull_from_the_recording_servers_and_change(self):
        tasks = data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "ListTask")["task"]
        self.assertGreaterEqual(len(tasks), 5)
        servers = {s["ip"] for s in data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load")["slavehb"]}
        self.assertTrue(all(t["hostname"] in servers for t in tasks))
        # One is archiving (it starts at 40 % and moves on while the demo runs).
        self.assertTrue(any(t["status"] == 1 and 0 <= t["progressPercent"] <= 100 and t["transmissionSpeed"] > 0
                            for t in tasks))
        self.assertTrue(any(t["type"] in (1, 2) and t["status"] == 2 for t in tasks))
        self.assertTrue(any(t["status"] in (3, 4) for t in tasks))
        self.assertTrue(any(not t["enabled"] for t in tasks))
        self.assertTrue(any(not t["storageAvailable"] for t in tasks))
        self.assertTrue(all("passwd" not in t and "didCode" not in t for t in tasks))
        # The source login of a task's editor lists the cameras the task keeps.
        for t in tasks:
            listed = {c["id"] for c in data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "LoginSourceHB",
                                            id=t["id"])["data"]["cameras"]}
            self.assertTrue(all(int(i) in listed for i in t["camIds"].split(",") if i), t["name"])
        # A camera takes the same space in a task's camera list as in the camera window.
        rows = {(r["host"], r["name"]): r for r in data(self.base, "ULVO.Tarnwatch.Camera", "List", 8,
                                                        blFromCamList=True, start=0, limit=500)["cameras"]}
        for t in tasks:
            for cam in data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "LoginSourceHB", id=t["id"])["data"]["cameras"]:
                row = rows.get((cam["ip"], cam["newName"]))
                with self.subTest(task=t["name"], camera=cam["newName"]):
                    self.assertIsNotNone(row)
                    self.assertGreater(row["volume_space"], 0)
                    self.assertAlmostEqual(float(cam["volumeSpace"]), row["volume_space"], places=2)
        disabled = next(t for t in tasks if not t["enabled"])
        data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "EnableTask", id=str(disabled["id"]))
        data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "SaveTask", id=disabled["id"], bandwidthLimit1=100,
             bandwidthLimit2=50, bwSchedule="4" * 336)
        after = {t["id"]: t for t in data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "ListTask")["task"]}
        self.assertTrue(after[disabled["id"]]["enabled"])
        self.assertEqual(after[disabled["id"]]["bandwidthLimit1"], 100)
        self.assertEqual(after[disabled["id"]]["name"], disabled["name"])
        data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "DisableTask", id=str(disabled["id"]))
        data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "SaveTask", id=disabled["id"],
             bandwidthLimit1=disabled["bandwidthLimit1"], bandwidthLimit2=disabled["bandwidthLimit2"],
             bwSchedule=disabled["bwSchedule"])

    def test_ptz_camera_has_presets_and_patrols_and_deletes_through_a_task(self):
        cams = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8)["cameras"]
        ptz = next(c for c in cams if c.get("presetNum", 0) > 0)
        self.assertTrue(ptz["blPtzShowIcon"])  # the camera list offers its PTZ window
        one = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, camIdList=ptz["id"], ptz=True)["cameras"]
        self.assertEqual([c["id"] for c in one], [ptz["id"]])
        hb = ptz["ownerHbId"]
        cam = ptz["camIdOnRecServer"] if hb else ptz["id"]

        def on_server(api, method, version=1, **params):
            # The client reaches a recording server's camera through the logged-in server.
            if not hb:
                return data(self.base, api, method, version, **params)
            inner = dict(params, api=api, method=method, version=version)
            return data(self.base, "ULVO.Tarnwatch.CMS", "Redirect", 1, hbId=hb, webAPI=inner)

        listed = on_server("ULVO.Tarnwatch.PTZ", "ListPreset", 4, cameraId=cam, doSync=True)["presets"]
        self.assertEqual(len(listed), 5)
        self.assertEqual([p["type"] for p in listed].count(1), 1)
        self.assertEqual(len(on_server("ULVO.Tarnwatch.PTZ.Patrol", "Enum", camId=cam)["patrol"]), 2)
        pid = on_server("ULVO.Tarnwatch.PTZ.Preset", "DelPreset", cameraId=cam, position="5")["pid"]
        progress = [on_server("ULVO.Tarnwatch.PTZ.Preset", "GetDelProgress", pid=pid)["progress"] for _ in range(4)]
        self.assertEqual(progress, [25, 50, 75, 100])
        on_server("ULVO.Tarnwatch.PTZ.Preset", "DelProgressDone", pid=pid)
        left = on_server("ULVO.Tarnwatch.PTZ", "ListPreset", 4, cameraId=cam)["presets"]
        self.assertEqual(sorted(p["position"] for p in left), [0, 1, 2, 3])
        on_server("ULVO.Tarnwatch.PTZ.Preset", "SetPreset", cameraId=cam, position=5, name="Parking", speed=5)

    def test_unknown_camera_gets_an_error_not_a_stream(self):
        reply = json.loads(read_stream(stream_url(self.base, "ULVO.Tarnwatch.Player.LiveviewSrc", "Play",
                                                  {"camera": 9999, "profileType": 0}), 200)[1])
        self.assertFalse(reply["success"])

    def test_recordings_of_the_last_hour_play(self):
        ch = self.layouts()[1]["Channels"][0]
        listed = data(self.base, "ULVO.Tarnwatch.Recording", "List", 4, cameraIds=ch["idOnHost"], fromTime=-86400,
                      toTime=0, start=0, limit=50)
        self.assertGreater(listed["total"], 50)
        events = listed["events"]
        self.assertEqual(len(events), 50)
        # Each part comes with its picture, a JPEG of the recorded clip.
        for e in events:
            self.assertEqual(base64.b64decode(e["snapshot_medium"])[:3], b"\xff\xd8\xff")
        self.assertGreaterEqual(events[0]["startTime"], time.time() - 3600)
        self.assertEqual([e["startTime"] for e in events], sorted((e["startTime"] for e in events), reverse=True))
        _, body = read_stream(stream_url(self.base, "ULVO.Tarnwatch.Stream", "EventStream",
                                         {"eventId": events[0]["id"], "mountId": 0, "archId": 0, "recEvtType": 0},
                                         ch["hbId"]), 1 << 20)
        self.assertEqual(body[4:8], b"ftyp")
        # The players read a recording as a file: the movie box with the sample index leads,
        # and a seek asks for a byte range.
        self.assertEqual(body[36:40], b"moov")
        self.assertIn(b"mdat", body)
        played = stream_url(self.base, "ULVO.Tarnwatch.Stream", "EventStream",
                            {"eventId": events[0]["id"], "mountId": 0, "archId": 0, "recEvtType": 0}, ch["hbId"])
        with urllib.request.urlopen(urllib.request.Request(played, headers={"Range": "bytes=40-"}),
                                    timeout=TIMEOUT) as reply:
            self.assertEqual(reply.status, 206)
            self.assertEqual(reply.read(64), body[40:104])
        check = data(self.base, "ULVO.Tarnwatch.Recording", "CheckEventValid", 5, eventId=events[0]["id"])
        self.assertEqual(check["itemStatus"], 0)
        flushed = data(self.base, "ULVO.Tarnwatch.Recording", "EventFlushHeader", 5, eventId=events[0]["id"],
                       isRetrieved=True)
        self.assertEqual(flushed["stopTime"], events[0]["stopTime"])
        # A download resumes from a byte offset; the sizes listed are those of the file.
        url = stream_url(self.base, "ULVO.Tarnwatch.Recording", "Download", {"eventId": events[0]["id"]}, 0)
        with urllib.request.urlopen(urllib.request.Request(url, headers={"Range": "bytes=100-"}),
                                    timeout=TIMEOUT) as reply:
            self.assertEqual(reply.status, 206)
            self.assertEqual(reply.read(), body[100:])
        self.assertAlmostEqual(events[0]["eventSize"], len(body) / 1048576.0, places=3)
        refused = json.loads(read_stream(stream_url(self.base, "ULVO.Tarnwatch.Stream", "EventStream",
                                                    {"eventId": 987654321}), 200)[1])
        self.assertFalse(refused["success"])

    def test_posted_download_resumes_from_a_byte_offset(self):
        # The client posts the download call as a form, the server's own or forwarded to a
        # recording server; a form read from the body must not keep the file from being sent.
        ch = self.layouts()[1]["Channels"][0]
        event = data(self.base, "ULVO.Tarnwatch.Recording", "List", 4, cameraIds=ch["idOnHost"], fromTime=-86400,
                     toTime=0, start=0, limit=1)["events"][0]
        whole = read_stream(stream_url(self.base, "ULVO.Tarnwatch.Recording", "Download", {"eventId": event["id"]}),
                            8 << 20)[1]
        self.assertEqual(whole[4:8], b"ftyp")
        inner = {"api": "ULVO.Tarnwatch.Recording", "method": "Download", "version": 4, "eventId": event["id"]}
        forms = {
            "direct": {"api": _json("ULVO.Tarnwatch.Recording"), "method": _json("Download"), "version": "4",
                       "eventId": _json(event["id"])},
            "forwarded": {"api": _json("ULVO.Tarnwatch.CMS"), "method": _json("Redirect"), "version": "1",
                          "hbId": str(ch["hbId"] or 1), "webAPI": _json(inner)},
        }
        for name, form in forms.items():
            for offset in (0, 1000):
                with self.subTest(form=name, offset=offset):
                    headers = {"Content-Type": "application/x-www-form-urlencoded"}
                    if offset:
                        headers["Range"] = "bytes=%d-" % offset
                    request = urllib.request.Request(self.base + "/webapi/entry.cgi", data=_encode(form).encode(),
                                                     headers=headers, method="POST")
                    with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
                        self.assertEqual(reply.status, 206 if offset else 200)
                        if offset:
                            self.assertEqual(reply.headers["Content-Range"],
                                             "bytes %d-%d/%d" % (offset, len(whole) - 1, len(whole)))
                        self.assertEqual(reply.read(), whole[offset:])
        self.assertNotIn("Cannot clone request", self.server.log_text())

    def test_timeline_day_holds_recordings_and_event_marks(self):
        ch = self.layouts()[1]["Channels"][1]
        # A day that holds at least half of the recorded hour.
        middle = int(time.time()) - 1800
        day_start = middle - middle % 86400
        reply = data(self.base, "ULVO.Tarnwatch.RecordingPicker", "EnumInterval", 1, **{
            "from": day_start, "to": day_start + 86400, "recording": True,
            "content": [{"hbId": ch["hbId"], "mountId": 0, "camGrpId": 0, "archId": 0, "camList": [ch["id"]]}]})
        entry = reply["cameras"][0][0]
        self.assertEqual((entry["hbId"], entry["camera_id"]), (ch["hbId"], ch["id"]))
        self.assertEqual(entry["total"], len(entry["event"]))
        self.assertGreater(entry["total"], 0)
        starts = [e["startTime"] for e in entry["event"]]
        self.assertEqual(starts, sorted(starts, reverse=True))
        self.assertEqual(sum(run[0] for run in entry["event_map"]), recordings.DAY_SLOTS)
        self.assertIn(recordings.KIND_MOTION, {run[1] for run in entry["event_map"]})
        days = data(self.base, "ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate", 1, day_count=42,
                    start=day_start - 41 * 86400)["available_day"]
        # Only the recorded hour holds recordings.
        self.assertEqual(days[-1], 1)
        self.assertEqual(days[0], 0)

    def test_smart_search_locks_and_unlocks_a_recorded_part(self):
        ch = self.layouts()[1]["Channels"][1]
        middle = int(time.time()) - 1800
        day_start = middle - middle % 86400
        params = {"from": day_start, "to": day_start + 86400, "recording": True,
                  "content": [{"hbId": ch["hbId"], "mountId": 0, "camGrpId": 0, "camList": [ch["id"]]}]}
        event = data(self.base, "ULVO.Tarnwatch.RecordingPicker", "EnumInterval", 1, **params)["cameras"][0][0]["event"][0]
        self.assertFalse(event["archived"])
        id_list = [{"id": "0:%d" % event["id"], "hbId": ch["hbId"]}]
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Recording", "Lock", 4, idList=id_list)["success"])
        # The same recording by its id: a new one may have begun meanwhile and be listed first.
        def same_event():
            events = data(self.base, "ULVO.Tarnwatch.RecordingPicker", "EnumInterval", 1, **params)["cameras"][0][0]["event"]
            return next(e for e in events if e["id"] == event["id"])
        self.assertTrue(same_event()["archived"])
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Recording", "UnLock", 4, idList=id_list)["success"])
        self.assertFalse(same_event()["archived"])
        # An id the site never gave is refused and changes nothing.
        self.assertFalse(call(self.base, "ULVO.Tarnwatch.Recording", "Lock", 4,
                              idList=[{"id": "0:999999999", "hbId": 0}])["success"])

    def test_alert_history_lists_the_motion_and_alarm_parts(self):
        reply = data(self.base, "ULVO.Tarnwatch.Alert", "Enum", 1, start=0, limit=20)
        self.assertEqual(len(reply["history"]), 20)
        self.assertGreater(reply["total"], 20)
        self.assertEqual({a["reason"] for a in reply["history"]} - {recordings.REASON_MOTION,
                                                                    recordings.REASON_ALARM}, set())
        self.assertIsInstance(reply["auInfo"]["timestamp"], int)
        self.assertEqual(reply["auInfo"]["deleteByRecordId"]["data"], [])
        # Each carries a picture of its camera, as the alert panel's thumbnail.
        for alert in reply["history"]:
            picture = base64.b64decode(alert["snapshot_medium"])
            self.assertEqual(picture[:3], b"\xff\xd8\xff")
        # An alert plays from its recorded part.
        _, body = read_stream(stream_url(self.base, "ULVO.Tarnwatch.Stream", "EventStream",
                                         {"eventId": reply["history"][0]["id"], "recEvtType": 1, "writeHeader": True}),
                              16)
        self.assertEqual(body[4:8], b"ftyp")

    def test_alert_history_keeps_the_asked_cameras(self):
        every = data(self.base, "ULVO.Tarnwatch.Alert", "Enum", 1, start=0, limit=0)["history"]
        cameras = sorted({a["cameraId"] for a in every})
        self.assertGreater(len(cameras), 2)
        asked = cameras[:2]
        for name, listed, wanted in [("two cameras", ",".join(map(str, asked)), set(asked)),
                                     ("one camera", str(asked[0]), {asked[0]}),
                                     ("none", "", set())]:
            with self.subTest(name):
                reply = data(self.base, "ULVO.Tarnwatch.Alert", "Enum", 1, start=0, limit=0, camIdList=listed,
                             ioModuleIdList="", deviceList="[]")
                self.assertEqual({a["cameraId"] for a in reply["history"]}, wanted)
                self.assertEqual(reply["total"], len([a for a in every if a["cameraId"] in wanted]))

    def test_ptz_commands_reach_the_server_log(self):
        ch = self.layouts()[0]["Channels"][0]
        # Every control of the pad is there (pan 1, tilt 2, zoom 4, home 8, eight directions with
        # the diagonals) and moves while held: continuous pan and tilt (bits 0 and 1) and zoom (bit 2).
        self.assertEqual(ch["ptz"] & 15, 15)
        self.assertEqual(ch["ptzDirection"], 8)
        self.assertEqual(ch["ptzContinuous"] & 7, 7)
        # The camera list describes the camera alike.
        cams = {c["id"]: c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]}
        camera = cams[ch["idOnHost"]]
        self.assertEqual((camera["ptzCap"], camera["ptzDirection"], camera["ptzContinuous"]),
                         (ch["ptz"], ch["ptzDirection"], ch["ptzContinuous"]))
        reply = call(self.base, "ULVO.Tarnwatch.PTZ", "Move", 1, cameraId=ch["id"], direction="up", speed=3)
        self.assertTrue(reply["success"])
        deadline = time.time() + 5
        while "PTZ Move" not in self.server.log_text() and time.time() < deadline:
            time.sleep(0.05)
        self.assertIn('PTZ Move on server 0: {"cameraId": %d, "direction": "up", "speed": 3}' % ch["id"],
                      self.server.log_text())

    def test_layout_choosers_offer_the_cameras_presets_and_patrols(self):
        # The live view merges each PTZ camera's presets and patrols from the layouts' extra
        # settings into its channels: what the camera's PTZ window keeps, each by its position.
        extra = data(self.base, "ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad")
        ptz = [c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"] if c.get("ptzCap")]
        self.assertTrue(ptz)
        for camera in ptz:
            hb = camera["ownerHbId"]
            cam = camera["camIdOnRecServer"] if hb else camera["id"]
            presets = {e["id"]: e["presetList"] for e in extra["preset"][str(hb)]}
            patrols = {e["id"]: e["patrolList"] for e in extra["patrol"][str(hb)]}
            self.assertEqual([p["name"] for p in presets[cam]], [p["name"] for p in site.PTZ_PRESETS])
            self.assertEqual([p["id"] for p in presets[cam]], [p["position"] for p in site.PTZ_PRESETS])
            self.assertEqual(patrols[cam], [{"id": p["id"], "name": p["name"]} for p in site.PTZ_PATROLS])
        # A preset the PTZ window renames is offered so by the next load (and named back after).
        hb = ptz[0]["ownerHbId"]
        cam = ptz[0]["camIdOnRecServer"] if hb else ptz[0]["id"]

        def rename(name):
            inner = dict(cameraId=cam, position=3, name=name, speed=3)
            if hb:
                data(self.base, "ULVO.Tarnwatch.CMS", "Redirect", 1, hbId=hb,
                     webAPI=dict(inner, api="ULVO.Tarnwatch.PTZ.Preset", method="SetPreset", version=1))
            else:
                data(self.base, "ULVO.Tarnwatch.PTZ.Preset", "SetPreset", 1, **inner)
            extra = data(self.base, "ULVO.Tarnwatch.Preload", "CamExtraSettingsLoad")
            return {e["id"]: e["presetList"] for e in extra["preset"][str(hb)]}[cam]

        self.assertIn({"id": 3, "name": "Loading bay"}, rename("Loading bay"))
        self.assertIn({"id": 3, "name": "Yard"}, rename("Yard"))
        # The layout channel itself lists them alike, before the extra settings arrive.
        ch = self.layouts()[0]["Channels"][0]
        self.assertEqual(ch["presetNum"], len(ch["preset"]))
        self.assertEqual(len(ch["patrol"]), len(site.PTZ_PATROLS))

    def test_building_layout_has_a_door_intercom(self):
        building = [l for l in self.layouts() if l["type"] == 9][0]
        door = [ch for ch in building["Channels"] if ch["location"] == 8][0]
        self.assertEqual(door["deviceType"], 128)
        self.assertGreater(door["idOnHost"], 0)
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.Camera.Intercom", "GetDoorSts", 1, cameraId=door["id"])["status"], 1)
        log = data(self.base, "ULVO.Tarnwatch.Camera.Intercom", "EnumLog", 1, cameraId=door["id"], start=0, limit=50)
        rows = log["data"]
        self.assertGreaterEqual(len(rows), 3)
        self.assertEqual([r["timestamp"] for r in rows], sorted((r["timestamp"] for r in rows), reverse=True))
        self.assertEqual({r["camera_id"] for r in rows}, {door["id"]})
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Camera.Intercom", "DoorControl", 1, cameraId=door["id"],
                             operation=1)["success"])
        deadline = time.time() + 5
        while "intercom door" not in self.server.log_text() and time.time() < deadline:
            time.sleep(0.05)
        self.assertIn("intercom door 1 on server 0: camera %d" % door["id"], self.server.log_text())
        # Its editor reaches the intercom tab: the model's capability says intercom and lists
        # the lock's relay, the doorbell and the exit button's input; the camera names its choices.
        described = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(door["idOnHost"]))["cameras"][0]
        cap = data(self.base, "ULVO.Tarnwatch.CameraCap", "CamCap", vendor=described["vendor"],
                   model=described["model"])["camCap"][0]
        self.assertEqual((cap.get("deviceType"), cap.get("relayPortList"), cap.get("doorbellNum"), cap.get("DINum")),
                         (128, [1], 1, 1), (described["vendor"], described["model"], cap.get("id")))
        self.assertEqual((described["door_lock"], described["doorbell"], described["rex_button"]), (1, 1, 1))
        others = [c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
                  if c["model"] == described["model"] and c["id"] != door["idOnHost"]]
        self.assertEqual(others, [])

    def test_analytics_window_finds_a_setting_and_keeps_a_save(self):
        cams = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, liveviewAnalytics=True)["cameras"]
        watched = [c for c in cams if c.get("analyticsType") == 1 and c["ownerHbId"] == 0]
        self.assertTrue(watched)
        cam = watched[0]
        self.assertEqual(len(cam["analyticsRegion"]), 1200)
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Analytics.Setting", "Save", 1, action="save",
                             camId=cam["id"], type=6, sens=2, showFrame=True,
                             showLine=True, showVirtualFence=True, dwellTime=10, direction=0, objSize=2,
                             region="2500,2485,7500,2485,7500,7485,2500,7485,")["success"])
        again = [c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 8)["cameras"] if c["id"] == cam["id"]][0]
        self.assertEqual(again["analyticsType"], 6)
        self.assertEqual(again["analyticsDwellTime"], 10)

    def test_analytics_keys_come_with_every_camera_asked_for_them(self):
        keys = {"analyticsFrame", "analyticsLine", "analyticsVirtualFence", "analyticsDwellTime", "analyticsObjSize",
                "analyticsDirection", "analyticsSens", "analyticsType", "analyticsRegion"}
        cams = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8, liveviewAnalytics=True)["cameras"]
        self.assertEqual([c["id"] for c in cams if not keys <= set(c)], [])
        plain = [c for c in cams if not c["analyticsType"]]
        self.assertTrue(plain)
        # A camera that never saved a setting lists the values the analytics window offers.
        self.assertEqual({k: plain[0][k] for k in ("analyticsDwellTime", "analyticsObjSize", "analyticsSens")},
                         {"analyticsDwellTime": 5, "analyticsObjSize": 2, "analyticsSens": 1})

    def test_io_port_window_finds_two_inputs_that_change(self):
        api = "ULVO.Tarnwatch.Camera.Event"
        inputs = data(self.base, api, "DIEnum", 1, camId=2)["DIParam"]
        self.assertEqual([i["name"] for i in inputs], ["Door contact", "Motion sensor"])
        states = data(self.base, api, "DIStsPolling", 1, camId=2, list=[{"idx": 0, "trigger": -1}], timeOut=10000)
        self.assertEqual([s["idx"] for s in states["list"]], [0, 1])
        self.assertTrue(call(self.base, api, "DIParamSave", 1, camId=2,
                             DIData=[{"idx": 0, "keep": False, "name": "Front", "normal": 1}])["success"])
        self.assertEqual(data(self.base, api, "DIEnum", 1, camId=2)["DIParam"][0]["name"], "Front")
        outputs = data(self.base, "ULVO.Tarnwatch.DigitalOutput", "Enum", 1, camId=2)["list"]
        self.assertEqual([o["name"] for o in outputs], ["Door relay", "Siren"])
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.DigitalOutput", "SaveMulti", 1, camId=2,
                             DOData=[{"idx": 0, "keep_setting": False, "trigger_state": True, "name": "Door relay",
                                      "normal_state": 0}])["success"])
        self.assertEqual(data(self.base, "ULVO.Tarnwatch.DigitalOutput", "PollState", 1, camId=2, idx=0,
                              timeOut=5000)["current_state"], 1)
        # The siren rests grounded (its normal state) and opens while triggered.
        siren = lambda: data(self.base, "ULVO.Tarnwatch.DigitalOutput", "PollState", 1, camId=2, idx=1,
                             timeOut=5000)["current_state"]
        self.assertEqual(siren(), 1)
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.DigitalOutput", "SaveMulti", 1, camId=2,
                             DOData=[{"idx": 1, "keep_setting": True, "trigger_state": True, "name": "Siren"}])["success"])
        self.assertEqual(siren(), 0)

    def test_io_module_app_lists_the_site_modules_and_keeps_commands(self):
        api = "ULVO.Tarnwatch.IOModule"
        modules = data(self.base, api, "Enum", 1)["modules"]
        self.assertEqual([m["name"] for m in modules], ["Door contacts", "Siren box", "Loading bay"])
        door = modules[0]
        self.assertEqual([p["io_type"] for p in door["io_list"]], [3, 3, 3, 3, 1, 1, 1, 1])
        counts = data(self.base, api, "CountByCategory", 1)
        self.assertEqual(counts["iomodule_status"], {"-1": 3, "1": 1, "3": 1, "7": 1, "12": 0})
        pairing = data(self.base, api, "GetCamPairing", 1, Id="5000")
        self.assertTrue(pairing[0]["blEnablePairing"])
        self.assertTrue(call(self.base, api, "Enable", 1, iomlist="5001")["success"])
        self.assertTrue(data(self.base, api, "Enum", 1)["modules"][1]["enabled"])
        self.assertTrue(call(self.base, api, "PortSetting", 1, id=5000,
                             DIOdata=[{"idx": 5, "trigger_state": True}])["success"])
        self.assertEqual(data(self.base, api, "PollingDO", 1, Id=5000, idx=5, timeOut=1000)["current_state"], 1)
        # A poll with the stamps of the first load brings only what changed since.
        stamp = max(m["update_time"] for m in modules)
        update = data(self.base, api, "Enum", 1, update=json.dumps({"0": stamp}), auActionTimestamp=0)
        self.assertIn("Door contacts", [m["name"] for m in update["modules"]])
        self.assertEqual(update["recCntData"]["total"], 3)
        # The port history: the doors' three days, newest first, with the front door's camera.
        history = data(self.base, api, "EnumLog", 1, hbId=0, start=0, limit=50)["logs"]
        self.assertEqual(len(history), 50)
        self.assertGreaterEqual(history[0]["timestamp"], history[-1]["timestamp"])
        front = [e for e in history if e["port_idx"] == 0]
        self.assertTrue(front and all(e["pairedCamIdOnRec"] > 0 for e in front))
        counts = data(self.base, api, "LogCountByCategory", 1, hbId=0)
        self.assertGreater(counts["date"]["-1"], 150)
        self.assertEqual(counts["iomodule_name"]["5000"]["-1"], counts["date"]["-1"])

    def test_online_cameras_tell_their_video_type(self):
        # The camera apps' previews (PTZ, analytics, fisheye) refuse a camera of unknown video type.
        cams = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8)["cameras"]
        apps = {"Main entrance", "Reception", "Parking south", "Corridor west", "Atrium fisheye"}
        types = {c["name"]: c.get("type") for c in cams if c["name"] in apps}
        self.assertEqual(set(types), apps)
        self.assertEqual([name for name, kind in types.items() if kind not in (3, 6)], [])

    def test_audio_window_offers_gain_steps_and_keeps_a_save(self):
        # The camera window offers the two-way audio app only on an online camera with a speaker.
        cams = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8)["cameras"]
        self.assertIn("Reception", [c["name"] for c in cams if c.get("audioOut") and c["camStatus"] == 1])
        api = "ULVO.Tarnwatch.AudioOut"
        settings = data(self.base, api, "EnumSetting", 1, camId=1)
        self.assertEqual(settings["total"], 5)
        self.assertEqual(settings["outputGain"], "3")
        self.assertTrue(call(self.base, api, "SaveSetting", 1, camId=1, keepSetting=False, outputGain="5")["success"])
        self.assertEqual(data(self.base, api, "EnumSetting", 1, camId=1)["outputGain"], "5")

    def test_fisheye_window_finds_three_regions_and_keeps_a_save(self):
        cams = data(self.base, "ULVO.Tarnwatch.Camera", "List", 8)["cameras"]
        fisheye = [c for c in cams if c["name"] == "Atrium fisheye"]
        self.assertEqual(len(fisheye), 1)
        cam = fisheye[0]
        self.assertEqual((cam["ownerHbId"], cam["stmFisheyeType"], cam["camStatus"]), (0, 1, 1))
        record = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=cam["id"], fisheye=True)["cameras"][0]
        self.assertIn("fisheyeParam", record)
        self.assertIn("liveResolution", record["additional"]["video"])
        api = "ULVO.Tarnwatch.Fisheye"
        regions = data(self.base, api, "Load", 1, camIdList=str(cam["id"]))["feRegionList"]
        self.assertEqual([(r["name"], r["type"], len(r["regions"])) for r in regions],
                         [("Entrance", 0, 1), ("Hall panorama", 1, 1), ("Four corners", 4, 4)])
        views = json.dumps([{"id": 1, "camId": cam["id"], "type": 0, "posX": 400, "posY": 420, "zoom": 35}],
                           separators=(",", ":"))
        saved = data(self.base, api, "Save", 1, id=1, name="Entrance", type=0, regions=views, camId=cam["id"])
        self.assertEqual(saved["id"], 1)
        again = data(self.base, api, "Load", 1, camIdList=str(cam["id"]))["feRegionList"][0]
        self.assertEqual(again["regions"][0]["posX"], 400)
        self.assertFalse(call(self.base, api, "Save", 1, id=0, name="Bad", type=0, regions="[1]",
                              camId=cam["id"])["success"])

    def test_intercom_app_has_three_days_of_log_and_keeps_its_archive(self):
        building = [l for l in self.layouts() if l["type"] == 9][0]
        door = [ch for ch in building["Channels"] if ch["location"] == 8][0]
        api = "ULVO.Tarnwatch.Camera.Intercom"
        counts = data(self.base, api, "CountByCategory", 1, cameraId=door["id"], timezoneOffset=480)
        days = [k for k in counts["date"] if k != "-1"]
        self.assertGreaterEqual(len(days), 3)
        log = data(self.base, api, "EnumLog", 1, cameraId=door["id"], start=0, limit=50)
        self.assertEqual(log["total"], counts["date"]["-1"])
        self.assertEqual(len(log["data"]), 50)
        self.assertTrue(any(r["type"] == 4 and r["snapshot_medium"] for r in log["data"]))
        # Whoever stands at the door is pictured, so the newest rows a window shows have pictures;
        # the lock's own state changes have none.
        self.assertGreaterEqual(sum(1 for r in log["data"][:5] if r["snapshot_medium"]), 3)
        self.assertEqual({bool(r["snapshot_medium"]) for r in log["data"] if r["type"] in (6, 7)}, {False})
        self.assertEqual({bool(r["snapshot_medium"]) for r in log["data"] if r["type"] in (1, 2, 3, 4, 5)}, {True})
        self.assertTrue(call(self.base, api, "SetArchSetting", 1, cameraId=door["id"], kept_days="30",
                             limit_by_num=True, num_limit=10000)["success"])
        self.assertEqual(data(self.base, api, "GetArchSetting", 1, cameraId=door["id"]),
                         {"kept_days": 30, "limit_by_num": True, "num_limit": 10000})
        self.assertFalse(call(self.base, api, "SetArchSetting", 1, cameraId=door["id"], kept_days=30,
                              limit_by_num=True, num_limit=10000)["success"])

    def status_messages(self, hb_id, cam_ids, count, enough=lambda messages: False):
        """The first count messages of the device status stream, asked as the client asks;
        fewer once enough(messages so far) holds."""
        ids = ",".join(str(i) for i in cam_ids)
        under = "/webapi/" + "_" * 55 + "entry.cgi"
        if hb_id:
            inner = {"api": "ULVO.Tarnwatch.Camera.Status", "method": "Cycle", "version": "2", "id_list": ids,
                     "iomoduleIds": "", "doorIds": "", "posIds": "", "cycle_time": "0.100000", "includeDeleted": "true"}
            query = {"api": "ULVO.Tarnwatch.CMS", "version": "1", "method": "Redirect", "isMFStream": "true",
                     "hbId": str(hb_id), "webAPI": _json(inner)}
        else:
            query = {"api": "ULVO.Tarnwatch.Camera.Status", "version": "2", "method": "Cycle",
                     "id_list": '"%s"' % ids, "iomoduleIds": '""', "doorIds": '""', "posIds": '""',
                     "cycle_time": "0.100000", "includeDeleted": "true"}
        out = []
        with urllib.request.urlopen(self.base + under + "?" + _encode(query), timeout=TIMEOUT) as reply:
            buffer = b""
            while len(out) < count and not enough(out):
                chunk = reply.read1(65536)
                self.assertTrue(chunk, "the status stream ended")
                buffer += chunk
                while b"\r\n\r\n" in buffer and len(out) < count:
                    head, rest = buffer.split(b"\r\n\r\n", 1)
                    size = int(head.split(b"Content-Length: ")[1].split(b"\r\n")[0])
                    if len(rest) < size + 2:
                        break
                    out.append(rest[:size].decode())
                    buffer = rest[size + 2:]
        return out

    def test_status_stream_reports_cameras_and_servers(self):
        layout = self.layouts()[1]["Channels"]
        for n, ch in enumerate(layout):
            with self.subTest(camera=ch["name"]):
                message = self.status_messages(ch["hbId"], [ch["id"], 999], 1)[0]
                # The first cell's camera is in alert while the motion notice holds.
                alert = "[01]" if n == 0 else "0"
                self.assertRegex(message, "status=%d 1 0 0 50 0 %s 0,999 0 0 0 50 0 0 0 doorStatus=" % (ch["id"], alert))
                # The recording servers and the group's standby failover server, all online.
                self.assertIn("hbStatus=1 0,2 0,3 0,4 0 timestamp=", message)
                self.assertRegex(message, r"alertlasttime=\d+,0$")

    def test_status_stream_speaks_its_own_codes_not_the_camera_lists(self):
        """A camera the list shows unreachable (3, 16 after a failed password test, any code but
        1, 2, 7 and 13), disabled (7) or deleted (2) reads 0, 5 or 6 in the stream, never the
        list's code: the stream's 2 and 3 are recording. (Normal cameras: the test above.)"""
        expected = {2: 6, 7: 5, 13: 1}
        cameras = [c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"] if c["camStatus"] != 1]
        self.assertTrue({3, 16} <= {c["camStatus"] for c in cameras})
        for cam in cameras:
            with self.subTest(camera=cam["name"], listed=cam["camStatus"]):
                hb_id = cam["ownerHbId"]
                cam_id = cam["camIdOnRecServer"] if hb_id else cam["id"]
                message = self.status_messages(hb_id, [cam_id], 1)[0]
                self.assertIn("status=%d %d " % (cam_id, expected.get(cam["camStatus"], 0)), message)

    def test_push_socket_gets_notices(self):
        async def listen():
            names = set()
            async with aiohttp.ClientSession() as session:
                async with session.ws_connect(self.base + "/tq_message_task/") as ws:
                    deadline = time.monotonic() + 10
                    # Other notices (live POS transactions) come on their own clock and may
                    # arrive in between: wait for the three the demo's cycle sends.
                    while not wanted <= names and time.monotonic() < deadline:
                        msg = await asyncio.wait_for(ws.receive(), 5)
                        names.update(json.loads(msg.data))
            return names
        wanted = {"camUpdate", "liveviewAlertUpdate", "taskqueueUpdate"}
        names = asyncio.run(listen())
        self.assertLessEqual(wanted, names)

    def test_intercom_read_once_gets_doorbell_calls_pushed(self):
        building = [l for l in self.layouts() if l["type"] == 9][0]
        door = [ch for ch in building["Channels"] if ch["location"] == 8][0]
        api = "ULVO.Tarnwatch.Camera.Intercom"
        data(self.base, api, "EnumLog", 1, cameraId=door["id"], start=0, limit=1)

        async def listen():
            async with aiohttp.ClientSession() as session:
                async with session.ws_connect(self.base + "/tq_message_task/") as ws:
                    # A call comes every 18 rounds of notices: within 11 s of the read here.
                    deadline = time.monotonic() + 20
                    while time.monotonic() < deadline:
                        msg = json.loads((await asyncio.wait_for(ws.receive(), 5)).data)
                        if "intercomLogUpdate" in msg:
                            return msg["intercomLogUpdate"]
            return None
        pushed = asyncio.run(listen())
        self.assertIsNotNone(pushed)
        entry = pushed["intercomlog"][0]
        self.assertEqual((entry["type"], entry["camera_id"], entry["hbId"]), (4, door["id"], 0))
        self.assertEqual(base64.b64decode(entry["snapshot_medium"])[:3], b"\xff\xd8\xff")
        # The pushed call is the log's newest entry from then on.
        newest = data(self.base, api, "EnumLog", 1, cameraId=door["id"], start=0, limit=50)["data"]
        self.assertIn(entry["id"], [r["id"] for r in newest[:3]])

    def test_emap_list_with_items_places_the_devices_of_each_map(self):
        # The live view's alert lists read a layout's e-map cameras from the list with its items.
        listed = data(self.base, "ULVO.Tarnwatch.Emap", "List", includeImage=False, includeItems=True)["emap"]
        self.assertEqual(len(listed), 3)
        for m in listed:
            self.assertNotIn("imageData", m)
            self.assertEqual(m["itemTotal"], len(m["item"]))
            for item in m["item"]:
                self.assertEqual({k: type(item[k]) for k in ("uniqueId", "name", "hbId", "type")},
                                 {"uniqueId": int, "name": str, "hbId": int, "type": int})
        self.assertTrue(any(i["type"] == 0 for i in listed[0]["item"]))
        bare = data(self.base, "ULVO.Tarnwatch.Emap", "List", includeImage=False, includeItems=False)["emap"]
        self.assertTrue(all("item" not in m for m in bare))

    def test_messages_window_pages_the_queue_with_its_total(self):
        deadline = time.monotonic() + 10
        queue = []
        while len(queue) < 3 and time.monotonic() < deadline:
            time.sleep(0.1)
            queue = data(self.base, "ULVO.Tarnwatch.TaskQueue", "List", 1, isReading=False)["msgqueue"]
        self.assertGreaterEqual(len(queue), 3)
        # As the window asks: a page of "limit" from "start", newest first, and the whole count.
        # The demo's notices keep coming: a message that arrives between the two pages shifts
        # the second one, as it would on a server, so the pair is read again until none did.
        for _ in range(10):
            first = data(self.base, "ULVO.Tarnwatch.TaskQueue", "List", 1, start=0, limit=2, blLoadFromDB=True,
                         hbId=-1)
            second = data(self.base, "ULVO.Tarnwatch.TaskQueue", "List", 1, start=2, limit=2, blLoadFromDB=True,
                          hbId=-1)
            if second["total"] == first["total"]:
                break
        self.assertGreaterEqual(first["total"], len(queue))
        self.assertEqual(len(first["msgqueue"]), 2)
        ids = [m["id"] for m in first["msgqueue"]]
        self.assertEqual(ids, sorted(ids, reverse=True))
        self.assertTrue(second["msgqueue"] and max(m["id"] for m in second["msgqueue"]) < min(ids))
        levels = {m["logKey"]: m["level"] for m in first["msgqueue"] + second["msgqueue"]}
        self.assertEqual({levels.get("msg_cam_conn_lost", 2), levels.get("msg_cam_conn_recovered", 1)}, {1, 2})
        # The column's own call still gets every message.
        self.assertGreaterEqual(len(data(self.base, "ULVO.Tarnwatch.TaskQueue", "List", 1,
                                         isReading=False)["msgqueue"]), 3)

    def test_message_settings_are_listed_and_kept(self):
        api = "ULVO.Tarnwatch.TaskQueue"
        settings = data(self.base, api, "GetSetting", 1)
        self.assertGreater(len(settings), 10)
        for entry in settings:
            self.assertEqual({k: type(entry[k]) for k in ("logTypeKey", "logGrp", "blShow")},
                             {"logTypeKey": str, "logGrp": int, "blShow": bool})
        # Every group the Advanced tab sorts the settings into has some.
        self.assertTrue({0, 2, 16} <= {e["logGrp"] for e in settings})
        first = settings[0]
        sent = [{"logTypeKey": e["logTypeKey"], "blShow": (not e["blShow"]) if e is first else e["blShow"]}
                for e in settings]
        self.assertTrue(post(self.base, api, "SetSetting", 1, data=sent)["success"])
        again = data(self.base, api, "GetSetting", 1)
        self.assertEqual(again[0]["blShow"], not first["blShow"])
        self.assertEqual([e["blShow"] for e in again[1:]], [e["blShow"] for e in settings[1:]])
        self.assertTrue(post(self.base, api, "SetSetting", 1, data=[dict(sent[0], blShow=first["blShow"])])["success"])

    def test_alert_settings_answer_for_the_devices_asked_and_keep_saves(self):
        api = "ULVO.Tarnwatch.Alert.Setting"
        channels = [ch for ch in self.layouts()[1]["Channels"] if ch["itemType"] == 0][:2]
        asked = [{"id": ch["idOnHost"], "itemType": 0, "location": ch["location"]} for ch in channels]
        entries = post(self.base, api, "GetCamSetting", 1, camList=asked)["data"]
        self.assertEqual({e["camIdOnHost"] for e in entries}, {ch["idOnHost"] for ch in channels})
        self.assertEqual({e["camName"] for e in entries}, {ch["name"] for ch in channels})
        required = {"camIdOnHost": int, "eventId": int, "checked": bool, "camName": str, "camStatus": int,
                    "hbId": int, "deleted": bool, "enabled": bool, "detType": int, "devType": int}
        for e in entries:
            self.assertEqual({k: type(e[k]) for k in required}, required)
        # The second camera has two inputs: one event row each, by index.
        self.assertEqual(sorted(e["index"] for e in entries if e["eventId"] == 8
                                and e["camIdOnHost"] == channels[1]["idOnHost"]), [0, 1])
        # Unchecking the first camera's motion leaves the second camera's as it was.
        first, second = channels[0]["idOnHost"], channels[1]["idOnHost"]
        motion = {e["camIdOnHost"]: e["checked"] for e in entries if e["eventId"] == 1}
        self.assertTrue(motion[first] and motion[second])
        saved = post(self.base, api, "SaveCamSetting", 1, camList=[
            {"id": first, "hbId": channels[0]["hbId"], "devType": 1, "checkEvents": 16, "uncheckEvents": 1}])
        self.assertTrue(saved["success"])
        after = post(self.base, api, "GetCamSetting", 1, camList=asked)["data"]
        checked = {(e["camIdOnHost"], e["eventId"]): e["checked"] for e in after if e["eventId"] in (1, 16)}
        self.assertEqual((checked[(first, 1)], checked[(first, 16)], checked[(second, 1)]), (False, True, True))
        self.assertTrue(post(self.base, api, "SaveCamSetting", 1, camList=[
            {"id": first, "hbId": channels[0]["hbId"], "devType": 1, "checkEvents": 1, "uncheckEvents": 16}])["success"])
        self.assertEqual(post(self.base, api, "GetCamSetting", 1, camList=[{"id": 99999, "itemType": 0}])["data"], [])

    def test_camera_group_layout_shows_the_groups_cameras(self):
        groups = {g["id"]: g for g in data(self.base, "ULVO.Tarnwatch.Camera.Group", "Enum", 1)["data"]}
        layout = next(l for l in self.layouts() if l["name"] == "Outdoor group")
        members = groups[layout["camGrpId"]]["camList"]
        self.assertGreater(len(members), 1)
        self.assertEqual([(ch["hbId"], ch["idOnHost"]) for ch in layout["Channels"]],
                         [(m["hbId"], m["id"]) for m in members])
        self.assertEqual([ch["location"] for ch in layout["Channels"]], list(range(len(members))))
        self.assertTrue(all(ch["itemType"] == 0 and ch["enableInstPlay"] for ch in layout["Channels"]))
        # The smallest square grid that holds them.
        self.assertEqual(layout["type"], next(n * n for n in range(1, 11) if n * n >= len(members)))

    def test_camera_with_outputs_offers_them_in_its_layout_channel(self):
        channel = self.layouts()[1]["Channels"][1]
        self.assertEqual((channel["digitalOut"], channel["digitalOutAccess"]), (2, True))
        self.assertEqual([(o["idx"], o["name"]) for o in channel["digitalOutList"]], [(0, "Door relay"), (1, "Siren")])
        self.assertNotIn("digitalOut", self.layouts()[1]["Channels"][0])
        # The live view's trigger sets the output that the I/O port window then reads.
        api = "ULVO.Tarnwatch.DigitalOutput"
        self.assertTrue(call(self.base, api, "Save", 1, camId=channel["idOnHost"], idx=1, trigger_state=True,
                             isCheckPriv=True)["success"])
        outputs = data(self.base, api, "Enum", 1, camId=channel["idOnHost"])["list"]
        self.assertEqual([o["trigger_state"] for o in outputs], [False, True])
        self.assertFalse(call(self.base, api, "Save", 1, camId=channel["idOnHost"], idx=5, trigger_state=True,
                              isCheckPriv=True)["success"])
        self.assertTrue(call(self.base, api, "Save", 1, camId=channel["idOnHost"], idx=1, trigger_state=False,
                             isCheckPriv=True)["success"])

    def test_task_queue_lists_the_messages_of_the_notices(self):
        flaky = self.layouts()[3]["Channels"][-1]
        deadline = time.monotonic() + 10
        keys = set()
        while keys < {"msg_cam_conn_lost", "msg_cam_conn_recovered"} and time.monotonic() < deadline:
            time.sleep(0.1)
            queue = data(self.base, "ULVO.Tarnwatch.TaskQueue", "List", 1, isReading=False, nonRecMode=False)
            keys = {m["logKey"] for m in queue["msgqueue"]}
        self.assertEqual(keys, {"msg_cam_conn_lost", "msg_cam_conn_recovered"})
        # Each message as the client's task queue checks it, naming the camera of the notice.
        for m in queue["msgqueue"]:
            self.assertEqual({k: type(m[k]) for k in ("hbId", "id", "logKey", "time", "hasRead")},
                             {"hbId": int, "id": int, "logKey": str, "time": int, "hasRead": bool})
            self.assertEqual((m["param1"], m["hbId"], m["grpType"]), (flaky["name"], flaky["hbId"], 2))
            self.assertLessEqual(abs(m["time"] - time.time()), 60)
        for key in ("blCMSLosthost", "localCamCnt", "nonRecMode", "recServerMask"):
            self.assertIn(key, queue)
        ids = [m["id"] for m in queue["msgqueue"]]
        self.assertEqual(len(set(ids)), len(ids))
        # Reading marks them read; Clear empties the queue until the next notice.
        read = data(self.base, "ULVO.Tarnwatch.TaskQueue", "List", 1, isReading=True, nonRecMode=False)
        self.assertTrue(all(m["hasRead"] for m in read["msgqueue"]))
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.TaskQueue", "Clear", 1, isReading=False)["success"])
        after = data(self.base, "ULVO.Tarnwatch.TaskQueue", "List", 1, isReading=False)["msgqueue"]
        self.assertFalse(set(ids) & {m["id"] for m in after})

    def test_camera_taken_offline_by_a_notice_reads_disconnected(self):
        flaky = self.layouts()[3]["Channels"][-1]
        def states(messages):
            return {int(m.split("status=%d " % flaky["id"])[1].split(" ")[0]) for m in messages}
        seen = states(self.status_messages(flaky["hbId"], [flaky["id"]], 40, lambda m: len(states(m)) == 2))
        # Notices every 0.3 s and a message every 0.1 s: both states within 4 s.
        self.assertEqual(seen, {0, 1})


    def test_camera_named_by_the_motion_notice_reads_in_alert_for_a_while(self):
        watched = self.layouts()[1]["Channels"][0]
        other = self.layouts()[1]["Channels"][1]

        def alerts(messages, ch):
            return {int(m.split("status=%d " % ch["id"])[1].split(" ")[5]) for m in messages}
        messages = self.status_messages(watched["hbId"], [watched["id"]], 40, lambda m: len(alerts(m, watched)) == 2)
        self.assertEqual(alerts(messages, watched), {0, 1})
        self.assertTrue(all(int(m.rsplit("alertlasttime=", 1)[1].split(",")[0]) > 0
                            for m in messages if alerts([m], watched) == {1}))
        # Only that camera: another cell's stays calm through a whole round of notices.
        calm = self.status_messages(other["hbId"], [other["id"]], 20, lambda m: False)
        self.assertEqual(alerts(calm, other), {0})

    def test_door_app_lists_sixty_cardholders_with_photos(self):
        counts = data(self.base, "ULVO.Tarnwatch.AxisAcsCtrler", "CountByCategoryCardHolder", 1)["status"]
        self.assertEqual(counts["-1"], 60)
        self.assertGreater(counts["2"], 0)
        self.assertGreater(counts["1"], 0)
        page = data(self.base, "ULVO.Tarnwatch.AxisAcsCtrler", "EnumCardHolder", 1, start=0, limit=50,
                    blGetSortInfo=True, sortInfo="first_name,asc")
        self.assertEqual((len(page["data"]), page["total"]), (50, 60))
        names = [r["first_name"] for r in page["data"]]
        self.assertEqual(names, sorted(names, key=str.lower))
        with_photo = [r for r in page["data"] if r["photo_name"]]
        self.assertTrue(with_photo)
        # A card was last used while it was valid, an expired one before it ran out.
        every = data(self.base, "ULVO.Tarnwatch.AxisAcsCtrler", "EnumCardHolder", 1, start=0, limit=100)["data"]
        used = [r for r in every if r["last_access"]]
        self.assertTrue(any(r["valid_until"] < time.time() for r in used))
        for r in used:
            with self.subTest(cardholder=r["first_name"] + " " + r["last_name"]):
                self.assertLessEqual(r["valid_from"], r["last_access"])
                self.assertLessEqual(r["last_access"], r["valid_until"])
                # The list shows the valid-until day in the computer's zone and the last access
                # in the site's: the access is on an earlier day whichever two zones they are.
                latest = datetime.timezone(datetime.timedelta(hours=14))
                earliest = datetime.timezone(datetime.timedelta(hours=-12))
                self.assertLessEqual(datetime.datetime.fromtimestamp(r["last_access"], latest).date(),
                                     datetime.datetime.fromtimestamp(r["valid_until"], earliest).date())
        url = self.base + "/webapi/entry.cgi?" + _encode(
            {"api": _json("ULVO.Tarnwatch.PersonalSettings.Photo"), "method": _json("Load"), "version": "1",
             "filename": _json(with_photo[0]["photo_name"]), "t": "1"})
        with urllib.request.urlopen(url, timeout=TIMEOUT) as reply:
            self.assertEqual(reply.read(8), b"\x89PNG\r\n\x1a\n")
        pid = data(self.base, "ULVO.Tarnwatch.AxisAcsCtrler", "SyncAllCtrlerCardHolder", 1)["pid"]
        seen = [data(self.base, "ULVO.Tarnwatch.AxisAcsCtrler", "GetActProgress", 1, pid=pid)["progress"]
                for _ in range(6)]
        self.assertEqual(seen[-1], 100)
        self.assertEqual(seen, sorted(seen))

    def test_door_app_reads_an_uploaded_cardholder_list(self):
        boundary = "cardholder-list-boundary"
        body = ("--%s\r\nContent-Disposition: form-data; name=\"cardHolderFile\"; filename=\"staff.csv\"\r\n"
                "Content-Type: text/csv\r\n\r\nMary Ann,Lee,12,\r\n\r\nEve,Kim,,555,extra\r\n--%s--\r\n"
                % (boundary, boundary)).encode()
        url = self.base + "/webapi/entry.cgi?" + _encode(
            {"api": _json("ULVO.Tarnwatch.AxisAcsCtrler"), "method": _json("UploadCardHolder"), "version": "1"})
        request = urllib.request.Request(url, data=body, method="POST",
                                         headers={"Content-Type": "multipart/form-data; boundary=" + boundary})
        with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
            answer = json.loads(reply.read())
        self.assertEqual(answer["data"]["cardHolderData"], [["Mary Ann", "Lee", "12", ""], ["Eve", "Kim", "", "555"]])

    def test_door_app_stores_the_new_rule_a_cardholder_is_added_with(self):
        api = "ULVO.Tarnwatch.AxisAcsCtrler"
        rule = {"name": "Night shift", "description": "Back door at night", "start_date": 0, "expired_date": 0,
                "door_ids": "12", "recurr_sch": {"enable_start_time": False, "enable_end_time": False,
                                                 "recurr_str": "0" * 300 + "1" * 36},
                "incl_sch": {"enable_start_time": False, "evt_array": []},
                "excl_sch": {"enable_start_time": False, "evt_array": []}}
        added = [{"first_name": "Noor", "last_name": "Haddad", "name": "Noor Haddad", "card_num": "77001",
                  "acsrule_ids": [0], "acsrule_obj": rule},
                 {"first_name": "Ivo", "last_name": "Brandt", "name": "Ivo Brandt", "card_num": "77002",
                  "acsrule_ids": "2", "acsrule_name_list": "Office hours", "acsrule_obj": {}}]
        for cardholder in added:
            post(self.base, api, "AddCardHolder", 1, arrayJson=json.dumps([cardholder]))
        rules = data(self.base, api, "EnumAccessRule", 1)["data"]
        stored = [r for r in rules if r["name"] == "Night shift"]
        self.assertEqual(len(stored), 1)
        self.assertEqual((stored[0]["door_ids"], stored[0]["recurr_sch"]), (rule["door_ids"], rule["recurr_sch"]))
        listed = {r["name"]: r for r in data(self.base, api, "EnumCardHolder", 1, start=0, limit=0)["data"]}
        self.assertEqual((listed["Noor Haddad"]["acsrule_ids"], listed["Noor Haddad"]["acsrule_name_list"]),
                         (str(stored[0]["id"]), "Night shift"))
        # A cardholder given an existing rule keeps it, and adds none.
        self.assertEqual(listed["Ivo Brandt"]["acsrule_ids"], "2")
        self.assertEqual(len(data(self.base, api, "EnumAccessRule", 1)["data"]), len(rules))


class TestDemoPosDevices(unittest.TestCase):
    """The POS device windows' calls change the site: a server of its own."""

    @classmethod
    def setUpClass(cls):
        cls.server = DemoServer("--demo-no-clips")
        cls.base = cls.server.base

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_recording_servers_say_they_run_the_transactions_add_on_they_answer_for(self):
        servers = [s for s in data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load")["slavehb"]
                   if s.get("slave_mode") == 0]
        self.assertGreater(len(servers), 1)
        self.assertTrue(data(self.base, "ULVO.Tarnwatch.AddOns", "GetInfo", 1, service=7)["blEnabled"])
        self.assertEqual([s["name"] for s in servers if not s.get("transactionsEnabled")], [])

    def test_pos_archive_names_a_share_of_the_servers_list_and_keeps_another(self):
        shares = data(self.base, "ULVO.Tarnwatch.Share", "ListRecShare", shareId=-1, blIncldMigrating=True,
                      blIncldEncUnmount=True, blIncldRemoteAbnormal=True)["sharelist"]
        ids = [s["shareId"] for s in shares]
        # Each share has an id of its own: the page's path follows the one chosen and its save names it.
        self.assertEqual(len(set(ids)), len(shares))
        self.assertNotIn(-1, ids)
        api = "ULVO.Tarnwatch.Transactions.Transaction"
        cfg = data(self.base, api, "GetArchiveConf", 1)["log_archive_cfg"]
        self.assertIn(cfg["shareId"], ids)
        other = next(i for i in ids if i != cfg["shareId"])
        self.assertTrue(post(self.base, api, "SetArchiveConf", 1,
                             log_archive_cfg=json.dumps(dict(cfg, shareId=other)))["success"])
        self.assertEqual(data(self.base, api, "GetArchiveConf", 1)["log_archive_cfg"]["shareId"], other)

    def test_pos_device_added_then_edited_in_one_compound_call(self):
        device = {"id": 0, "hb_id": 0, "name": "Till 2", "connector": 0, "host": "192.0.2.22", "port": "9100",
                  "status": 5, "enable": True}

        async def save_and_listen():
            # The save is followed by the POSUpdate push of the new record, as the list waits for.
            async with aiohttp.ClientSession() as session:
                async with session.ws_connect(self.base + "/tq_message_task/") as ws:
                    saved = post(self.base, "ULVO.Tarnwatch.Transactions.Device", "Save", 1,
                                 objectJson=json.dumps(device), actFromHost=False)
                    deadline = time.monotonic() + 5
                    while time.monotonic() < deadline:
                        message = json.loads((await asyncio.wait_for(ws.receive(), 5)).data)
                        for element in message.get("POSUpdate", {}).get("POSStatus", []):
                            record = element.get("updateData", {})
                            if record.get("name") == "Till 2":
                                return saved, record
            return saved, None
        saved, pushed = asyncio.run(save_and_listen())
        self.assertTrue(saved["success"])
        ident = saved["data"]["id"]
        self.assertIsNotNone(pushed)
        self.assertEqual((pushed["id"], pushed["hb_id"]), (ident, 0))
        tills = data(self.base, "ULVO.Tarnwatch.Transactions.Device", "Enum", 1)["data"]
        self.assertIn("Till 2", [d["name"] for d in tills])
        edited = dict(device, id=ident, name="Till 2b")
        events = [{"define_id": 0, "pos_id": ident, "id": 0, "content": "VOID", "is_regular": False}]
        compound = [{"api": "ULVO.Tarnwatch.Transactions.Device", "method": "Save", "version": 1,
                     "objectJson": json.dumps(edited), "actFromHost": False},
                    {"api": "ULVO.Tarnwatch.Transactions.Device", "method": "SetEventConf", "version": 1,
                     "arrayJson": json.dumps(events)}]
        reply = data(self.base, "ULVO.Entry.Request", "request", 1, stop_when_error=False, mode="sequential",
                     compound=compound)
        self.assertEqual([r["success"] for r in reply["result"]], [True, True])
        tills = data(self.base, "ULVO.Tarnwatch.Transactions.Device", "Enum", 1)["data"]
        self.assertEqual([d["name"] for d in tills if d["id"] == ident], ["Till 2b"])
        conf = data(self.base, "ULVO.Tarnwatch.Transactions.Device", "GetEventConf", 1, id=ident)["data"]
        self.assertEqual([e["content"] for e in conf], ["VOID"])
        self.assertTrue(data(self.base, "ULVO.Tarnwatch.AddOns", "GetInfo", 1, service=7)["blEnabled"])

    def test_the_till_has_the_user_defined_events_its_editor_edits(self):
        api = "ULVO.Tarnwatch.Transactions.Device"
        till = next(d for d in data(self.base, api, "Enum", 1)["data"] if d["name"].startswith("Till 1"))
        events = data(self.base, api, "GetEventConf", 1, id=till["id"])["data"]
        # The editor's event table edits the definitions the server sends and adds none.
        self.assertEqual([(e["define_id"], e["is_regular"]) for e in events], [(0, False), (1, True)])
        self.assertTrue(all(e["pos_id"] == till["id"] and e["id"] > 0 and e["content"] for e in events))

    def test_live_till_saved_in_its_editor_still_files_its_receipts(self):
        api = "ULVO.Tarnwatch.Transactions.Device"
        till = next(d for d in data(self.base, api, "Enum", 1)["data"] if d["name"] == "Till 1")
        edited = dict(till, name="Till 1 front", port=str(till["port"]), status=5)

        async def save_and_wait_for_a_receipt():
            async with aiohttp.ClientSession() as session:
                async with session.ws_connect(self.base + "/tq_message_task/") as ws:
                    post(self.base, api, "Save", 1, objectJson=json.dumps(edited), actFromHost=False)
                    deadline = time.monotonic() + 20
                    while time.monotonic() < deadline:
                        message = json.loads((await asyncio.wait_for(ws.receive(), 20)).data)
                        filed = message.get("transactionsLogUpdate", {}).get("transactionslog", [])
                        if filed:
                            return filed[0]
            return None
        receipt = asyncio.run(save_and_wait_for_a_receipt())
        self.assertIsNotNone(receipt)
        self.assertEqual(receipt["pos_id"], till["id"])


class TestDemoParts(unittest.TestCase):
    @unittest.skipUnless(shutil.which("ffmpeg"), "ffmpeg is needed to make a clip")
    def test_a_clip_made_twice_keeps_the_first(self):
        """Demo servers beside each other may make one clip at once. The game of life's still
        differs at each making, and a server may already serve the first one: the cache keeps
        it, and no partial file stays."""
        clip = next(c for c in clips.LIVE if c.source == "life")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, clips.still_file(clip))
            clips._make(path, clips._still_args(clip), sys.stderr)
            with open(path, "rb") as f:
                first = f.read()
            clips._make(path, clips._still_args(clip), sys.stderr)
            with open(path, "rb") as f:
                self.assertEqual(f.read(), first)
            self.assertEqual(os.listdir(folder), [os.path.basename(path)])

    def test_event_map_marks_motion_parts_and_fills_the_day(self):
        cam = {"id": 7, "ownerHbId": 0, "camIdOnRecServer": 7, "name": "Yard", "folder": "cam7"}
        now = 86400 * 20000 + 43200  # noon
        rec = recordings.Recordings([(cam, clips.LIVE[0])], short=False, now=now, clock=lambda: now)
        day = now - 43200
        runs = rec.event_map(0, day)
        self.assertEqual(sum(r[0] for r in runs), recordings.DAY_SLOTS)
        marked = []
        at = day
        for count, kind in runs:
            if kind:
                marked.append((at, at + count * recordings.SLOT_SECONDS, kind))
            at += count * recordings.SLOT_SECONDS
        motion = [(e["startTime"], e["stopTime"]) for e in rec.events(0) if e["reason"] == recordings.REASON_MOTION]
        self.assertEqual([(a, b) for a, b, k in marked if k == recordings.KIND_MOTION], motion)
        # Nothing recorded yet on the next day: one empty run.
        self.assertEqual(rec.event_map(0, day + 86400), [[recordings.DAY_SLOTS, 0]])

    def test_event_ids_map_back_to_their_clip_and_others_are_refused(self):
        cams = [({"id": n, "ownerHbId": 0, "camIdOnRecServer": n, "name": "C%d" % n, "folder": "c"}, clips.LIVE[0])
                for n in (1, 2)]
        now = 1_000_000_000
        rec = recordings.Recordings(cams, short=False, now=now, clock=lambda: now)
        last = rec.events(1)[-1]
        self.assertEqual(rec.file_of_event(last["id"]), clips.recorded_file(clips.RECORDED[1]))
        for bad in (0, -1, last["id"] + 1, 2 * recordings.EVENT_ID_STRIDE + 1):
            self.assertIsNone(rec.file_of_event(bad), bad)

    def test_clips_made_at_once_by_two_servers_are_whole(self):
        # Demo servers of tests that start together share one cache and make its clips at once.
        import threading
        args = ["-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=2", "-pix_fmt", "yuv420p",
                "-c:v", "libx264", "-preset", "ultrafast", "-f", "mp4"]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "shared.mp4")
            errors = []

            def make():
                try:
                    clips._make(path, args, sys.stderr)
                except RuntimeError as e:
                    errors.append(str(e))
            makers = [threading.Thread(target=make) for _ in range(3)]
            for m in makers:
                m.start()
            for m in makers:
                m.join()
            self.assertEqual(errors, [])
            self.assertEqual(os.listdir(folder), ["shared.mp4"])
            probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                                    path], capture_output=True, text=True, timeout=TIMEOUT)
            self.assertAlmostEqual(float(probe.stdout), 2.0, delta=0.2)

    def test_a_failed_clip_leaves_no_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "broken.h264")
            with self.assertRaises(RuntimeError):
                clips._make(path, ["-f", "lavfi", "-i", "nosuchsource", "-f", "h264"], sys.stderr)
            self.assertEqual(os.listdir(folder), [])


class TestProtectPassword(unittest.TestCase):
    """The start script's sealing of the demo password, as the client opens it: AES-256-GCM
    under the per-user key file, the version byte authenticated, base64 text."""
    SCRIPT = os.path.join(HERE, "..", "..", "scripts", "protect-password.py")

    def protect(self, data_home, password):
        env = dict(os.environ, XDG_DATA_HOME=data_home)
        return subprocess.run(["/usr/bin/python3", self.SCRIPT], input=password.encode(), env=env,
                              capture_output=True, timeout=TIMEOUT)

    def test_sealed_under_a_private_key_file(self):
        from cryptography.hazmat.primitives.ciphers.aead import AESGCM
        import base64
        with tempfile.TemporaryDirectory() as home:
            first, second = self.protect(home, "tarnwatch-demo"), self.protect(home, "tarnwatch-demo")
            self.assertEqual((first.returncode, second.returncode), (0, 0), first.stderr)
            folder = os.path.join(home, "Ulvomark", "Tarnwatch Client keys")
            key_file = os.path.join(folder, "password.key")
            self.assertEqual(os.stat(folder).st_mode & 0o777, 0o700)
            self.assertEqual(os.stat(key_file).st_mode & 0o777, 0o600)
            with open(key_file, "rb") as f:
                key = f.read()
            self.assertEqual(len(key), 32)
            for out in (first, second):
                blob = base64.b64decode(out.stdout.strip())
                self.assertEqual(blob[:1], b"\x01")
                self.assertEqual(AESGCM(key).decrypt(blob[1:13], blob[13:], blob[:1]), b"tarnwatch-demo")
            # A fresh nonce each time, the same key kept.
            self.assertNotEqual(first.stdout, second.stdout)

    def test_key_file_open_to_others_is_refused(self):
        with tempfile.TemporaryDirectory() as home:
            self.assertEqual(self.protect(home, "x").returncode, 0)
            key_file = os.path.join(home, "Ulvomark", "Tarnwatch Client keys", "password.key")
            os.chmod(key_file, 0o644)
            refused = self.protect(home, "x")
            self.assertNotEqual(refused.returncode, 0)
            self.assertEqual(refused.stdout, b"")
            self.assertIn(b"refused", refused.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
