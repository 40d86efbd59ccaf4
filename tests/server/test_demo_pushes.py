#!/usr/bin/python3
"""What follows a change on the demo site, as on a server: the event tasks and pushes that tell
every client of it, the devices' new names in the e-maps, a camera added to a recording server
at that server's source login, and the sessions of the connected-clients list. Also the site's
data that pages read: consistent intercom and decoder settings, clips of the span asked for,
titled log reports, stored passwords as placeholders and doorbell calls now and then.

Run by CTest beside test_demo.py, whose helpers it shares."""
import asyncio
import json
import os
import re
import struct
import sys
import time
import types
import unittest
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import aiohttp  # noqa: E402

from test_demo import TIMEOUT, DemoServer, DemoSessions, call, data, downloaded, post  # noqa: E402

GROUP_API = "ULVO.Tarnwatch.Camera.Group"
WIZARD_API = "ULVO.Tarnwatch.CMS.SlavehbWizard"
SERVERS_API = "ULVO.Tarnwatch.CMS.SlavehbList"
TASK_QUEUE_API = "ULVO.Tarnwatch.TaskQueue"
EMAP_API = "ULVO.Tarnwatch.Emap"
SAVE_ALL = ("ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll")
# The event tasks the client's task queue turns into reloads: recording server, joystick
# settings, camera groups.
EVENT_SERVER = 3
EVENT_JOYSTICK = 6
EVENT_CAMERA_GROUPS = 15
# A user's password (or settings) changed: the sessions of that user log out.
EVENT_PASSWORD = 16
SESSION_ENDED = 106


def pushed_during(base, command, wanted, seconds=5):
    """Runs command while a push socket listens; (its answer, the first pushed message that
    wanted(message) accepts, or None)."""
    async def run_and_listen():
        async with aiohttp.ClientSession() as session:
            async with session.ws_connect(base + "/tq_message_task/") as ws:
                answered = await asyncio.get_running_loop().run_in_executor(None, command)
                deadline = time.monotonic() + seconds
                while time.monotonic() < deadline:
                    try:
                        received = await asyncio.wait_for(ws.receive(), max(0.1, deadline - time.monotonic()))
                    except asyncio.TimeoutError:
                        break
                    if received.type != aiohttp.WSMsgType.TEXT:
                        break
                    message = json.loads(received.data)
                    if wanted(message):
                        return answered, message
                return answered, None
    return asyncio.run(run_and_listen())


def pushed_to_sessions(base, sids, command, wanted, seconds=5):
    """Runs command while a push socket of each session listens; (its answer, for each session
    the first pushed message that wanted(message) accepts, or None). Once a session has heard it,
    the others get a second more, as every socket is sent to at once."""
    async def listen(ws, deadline):
        while time.monotonic() < deadline:
            try:
                received = await asyncio.wait_for(ws.receive(), max(0.05, deadline - time.monotonic()))
            except asyncio.TimeoutError:
                return None
            if received.type != aiohttp.WSMsgType.TEXT:
                return None
            message = json.loads(received.data)
            if wanted(message):
                return message
        return None

    async def run_and_listen():
        clients = [aiohttp.ClientSession(cookies={"id": sid}) for sid in sids]
        try:
            sockets = [await c.ws_connect(base + "/tq_message_task/") for c in clients]
            answered = await asyncio.get_running_loop().run_in_executor(None, command)
            heard = {}
            pending = {asyncio.ensure_future(listen(ws, time.monotonic() + seconds)): sid
                       for ws, sid in zip(sockets, sids)}
            while pending:
                done, _ = await asyncio.wait(pending, return_when=asyncio.FIRST_COMPLETED)
                for task in done:
                    heard[pending.pop(task)] = task.result()
                if any(heard.values()) and pending:
                    done, _ = await asyncio.wait(pending, timeout=1.0)
                    for task in done:
                        heard[pending.pop(task)] = task.result()
                    for task in pending:
                        task.cancel()
                        heard[pending[task]] = None
                    break
            for ws in sockets:
                await ws.close()
            return answered, heard
        finally:
            for c in clients:
                await c.close()
    return asyncio.run(run_and_listen())


def event_tasks(message):
    return (message.get("taskqueueUpdate") or {}).get("taskqueue") or []


def mp4_seconds(body):
    """The length of an MP4 file as its movie header gives it."""
    at = body.find(b"mvhd")
    version = body[at + 4]
    if version == 1:
        scale, length = struct.unpack(">IQ", body[at + 24:at + 36])
    else:
        scale, length = struct.unpack(">II", body[at + 16:at + 24])
    return length / float(scale)


class TestChangesReachEveryClient(DemoSessions, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = DemoServer("--demo-no-clips", "--demo-push-seconds", "0")
        cls.base = cls.server.base

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def newest_task(self):
        tasks = data(self.base, TASK_QUEUE_API, "List", isReading=False, nonRecMode=False)["taskqueue"]
        return max(tasks, key=lambda t: t["id"]) if tasks else None

    def test_changes_are_event_tasks_listed_and_pushed(self):
        """A change another client must see becomes an event task of the task queue (which the
        client reloads its stores from) and is pushed to every open push socket at once."""
        cameras = [c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"] if not c["deleted"]]
        member = {"id": cameras[0]["id"], "hbId": cameras[0]["ownerHbId"],
                  "camIdOnRecServer": cameras[0]["camIdOnRecServer"], "hbName": "", "name": cameras[0]["name"]}
        servers = data(self.base, SERVERS_API, "Load", slaveMode=-1)["slavehb"]
        second = next(s for s in servers if s["name"] == "Recorder 02")

        def new_group():
            return post(self.base, GROUP_API, "Save", 1, groupList=[{"id": -1, "name": "Night round", "desc": "",
                                                                    "camList": [member]}])

        def rename_group():
            return post(self.base, GROUP_API, "Save", 1, groupList=[{"id": 2, "name": "Indoor east", "desc": "",
                                                                    "camList": [member]}])

        def delete_group():
            return call(self.base, GROUP_API, "Delete", 1, id="3")

        def rename_server():
            page = data(self.base, WIZARD_API, "Load", hbId=second["id"])
            return post(self.base, WIZARD_API, "Save", 1, slavehbId=second["id"], slavehbName="Recorder 02 east",
                        slavehbIP=page["slavehbIP"], slavehbPort=page["slavehbPort"])

        def add_server():
            return post(self.base, WIZARD_API, "Save", 1, slavehbId=0, slavehbName="Recorder 05",
                        slavehbIP="127.0.0.9", slavehbPort=5000, slavehbModel="TW-400", slaveMode=0)

        def disable_server():
            return call(self.base, SERVERS_API, "Disable", 1, slavehblist=str(second["id"]))

        def save_joystick():
            return post(self.base, "ULVO.Tarnwatch.JoystickSetting", "Save", 1, model="AXIS - T8311",
                        options='[["2","0"],["1","0"],["3","0"],["8","0"],["5","0"],["6","0"]]', speedControl=1)

        rows = [  # change, event type, the ids it names (None: read from the lists), the notice beside it
            ("camera group added", new_group, EVENT_CAMERA_GROUPS, None, "camGrpUpdate"),
            ("camera group renamed", rename_group, EVENT_CAMERA_GROUPS, "2", "camGrpUpdate"),
            ("camera group deleted", delete_group, EVENT_CAMERA_GROUPS, "3", "camGrpUpdate"),
            ("recording server renamed", rename_server, EVENT_SERVER, str(second["id"]), None),
            ("recording server added", add_server, EVENT_SERVER, None, None),
            ("recording server disabled", disable_server, EVENT_SERVER, str(second["id"]), None),
            ("joystick setting saved", save_joystick, EVENT_JOYSTICK, "", None),
        ]
        for name, change, kind, ids, notice in rows:
            with self.subTest(change=name):
                before = self.newest_task()
                answer, message = pushed_during(self.base, change, lambda m: any(
                    t["type"] == kind for t in event_tasks(m)))
                self.assertTrue(answer.get("success"), answer)
                self.assertIsNotNone(message, "no task-queue notice was pushed")
                pushed = next(t for t in event_tasks(message) if t["type"] == kind)
                if ids is None and kind == EVENT_CAMERA_GROUPS:
                    ids = str(answer["data"]["groupList"][0]["id"])
                if ids is None:
                    ids = str(next(s["id"] for s in data(self.base, SERVERS_API, "Load", slaveMode=-1)["slavehb"]
                                   if s["name"] == "Recorder 05"))
                self.assertEqual(pushed["param1"], ids)
                if notice is not None:
                    self.assertIn(notice, message)
                # The next poll of every client lists it, newer than all before it.
                listed = self.newest_task()
                self.assertEqual((listed["id"], listed["type"], listed["param1"]), (pushed["id"], kind, ids))
                self.assertGreater(listed["id"], before["id"] if before else 0)
        # What the notices tell of is what the lists now hold.
        groups = {g["id"]: g["name"] for g in data(self.base, "ULVO.Tarnwatch.Preload", "GblStorePreload")
                  ["camGroup"]["data"]}
        self.assertEqual((groups.get(2), 3 in groups), ("Indoor east", False))
        names = {s["name"] for s in data(self.base, SERVERS_API, "Load", slaveMode=-1)["slavehb"]}
        self.assertLessEqual({"Recorder 02 east", "Recorder 05"}, names)
        self.assertNotIn("Recorder 02", names)

    def test_password_change_reaches_only_that_users_sessions(self):
        """A changed password is event task 16 (the user's id, the time of the change), on which
        a client logs out whatever user it names: pushed to and listed for the sessions of that
        user alone, never to another user's."""
        admin = self.log_in("admin", "tarnwatch-demo")
        guard = self.log_in("guard", "tarnwatch-guard")
        changer = self.limited_user(admin, "pat_k", [0])
        other = self.log_in("pat_k", "Pass-word-1")
        uid = next(u["uid"] for u in self.session_call(admin, "ULVO.Tarnwatch.UserPrivilege", "Enum")["data"]
                   ["Account"] if u["user"] == "pat_k")

        def own_account():
            return self.session_post(changer, "ULVO.Tarnwatch.UserPrivilege", "SaveOptions", userName="pat_k",
                                     userDesc="", userPwd="Pass-word-2", userConfirmPwd="Pass-word-2")

        def users_app():
            return self.session_post(admin, "ULVO.Tarnwatch.UserPrivilege", "EditUser", userName="pat_k",
                                     userPwd="Pass-word-3", userConfirmPwd="Pass-word-3")

        def is_password_task(message):
            return any(t["type"] == EVENT_PASSWORD for t in event_tasks(message))

        def listed(sid):
            reply = self.session_call(sid, TASK_QUEUE_API, "List", isReading=False, nonRecMode=False)
            return [t for t in reply["data"]["taskqueue"] if t["type"] == EVENT_PASSWORD]

        sessions = {"changer": changer, "other": other, "admin": admin, "guard": guard}
        rows = [("own account page", own_account), ("users app", users_app)]
        for name, change in rows:
            with self.subTest(change=name):
                before = {who: len(listed(sid)) for who, sid in sessions.items()}
                changed_at = int(time.time())
                answer, heard = pushed_to_sessions(self.base, list(sessions.values()), change, is_password_task)
                self.assertTrue(answer.get("success"), answer)
                heard = {who: heard[sid] for who, sid in sessions.items()}
                self.assertEqual({who for who, m in heard.items() if m is not None}, {"changer", "other"})
                task = next(t for t in event_tasks(heard["other"]) if t["type"] == EVENT_PASSWORD)
                self.assertEqual(task["param1"], str(uid))
                self.assertLessEqual(abs(int(task["param2"]) - changed_at), 2)
                # The next poll of the user's sessions lists it; another user's lists nothing new.
                after = {who: listed(sid) for who, sid in sessions.items()}
                self.assertEqual({who: len(after[who]) - before[who] for who in sessions},
                                 {"changer": 1, "other": 1, "admin": 0, "guard": 0})
                self.assertEqual(after["other"][0]["id"], task["id"])
        self.assertTrue(self.log_in("pat_k", "Pass-word-3"))

    def test_renamed_devices_follow_into_emap_items(self):
        """A camera, a POS device and an I/O port renamed in their editors are named so on the
        maps, even after an e-map save that still sends the names it loaded."""
        ground = data(self.base, EMAP_API, "Load", emapIds=1, includeImage=False, includeItems=True)["emap"][0]
        camera_item = next(i for i in ground["item"] if i["type"] == 0)
        port_item = next(i for i in ground["item"] if i["type"] == 3)
        till_item = next(i for i in ground["item"] if i["type"] == 4)
        data(self.base, *SAVE_ALL, 1, actFromHost=False, data={"camServerId": 0, "camId": camera_item["uniqueId"],
                                                              "blEditBeforeEn": False, "camName": "Lobby west"})
        till = next(d for d in data(self.base, "ULVO.Tarnwatch.Transactions.Device", "Enum", 1)["data"]
                    if d["id"] == till_item["uniqueId"])
        post(self.base, "ULVO.Tarnwatch.Transactions.Device", "Save", 1, actFromHost=False,
             objectJson=json.dumps(dict(till, name="Till 1 front", port=str(till["port"]), status=5)))
        module = next(m for m in data(self.base, "ULVO.Tarnwatch.IOModule", "Enum", 1, start=0, limit=0)["modules"]
                      if m["id"] == port_item["uniqueId"])
        ports = data(self.base, "ULVO.Tarnwatch.IOModule", "EnumPort", 1, Id=module["id"], IP=module["hostname"],
                     Port=module["port"], Vendor=module["vendor"], Model=module["model"])
        entries = [{"idx": p["idx"], "name": "Front door west" if p["idx"] == port_item["portIdx"] else p["name"],
                    "type": p["io_type"], "keep": True} for p in ports]
        saved = post(self.base, "ULVO.Tarnwatch.IOModule", "Save", 1, ownerHbId=0, id=module["id"],
                     name=module["name"], ip=module["hostname"], port=module["port"], vendor=module["vendor"],
                     model=module["model"], userName=module["username"], passWord="########", enabled=True,
                     status=0, DIOdata=entries, CamPairing=[], actFromHost=False)
        self.assertTrue(saved["success"], saved)
        # The map saved as the editor loaded it before the renames: the old names go back.
        post(self.base, EMAP_API, "Save", 1, emapIds=1, name=ground["name"], items={"list": ground["item"]},
             hideItemName=ground["hideItemName"], smallItemSize=ground["smallItemSize"])
        after = {(i["type"], i["uniqueId"]): i for i in data(self.base, EMAP_API, "Load", emapIds=1,
                                                              includeImage=False, includeItems=True)["emap"][0]["item"]}
        listed = {(i["type"], i["uniqueId"]): i for m in data(self.base, EMAP_API, "List", includeImage=False,
                                                               includeItems=True)["emap"] for i in m["item"]}
        for item, name in ((camera_item, "Lobby west"), (till_item, "Till 1 front"), (port_item, "Front door west")):
            for read, items in (("Load", after), ("List", listed)):
                with self.subTest(device=item["name"], read=read):
                    self.assertEqual(items[(item["type"], item["uniqueId"])]["name"], name)

    def test_newly_placed_camera_item_carries_its_ids_and_status(self):
        """A camera dropped on a map is saved with what the drop knew; the map then loads it
        with its id on its recording server and its status, as every other item."""
        first = data(self.base, EMAP_API, "Load", emapIds=3, includeImage=False, includeItems=True)["emap"][0]
        placed = {(i["type"], i["uniqueId"]) for i in first["item"]}
        cams = [c for c in data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
                if not c["deleted"] and c["ownerHbId"] == 0 and (0, c["id"]) not in placed]
        cam = cams[-1]
        dropped = {"type": 0, "hbId": 0, "id": cam["id"], "uniqueId": cam["id"], "ItemIdOnRec": -1, "deviceType": 1,
                   "name": cam["name"], "direction": 0, "iconCenterX": 60, "iconCenterY": 60}
        post(self.base, EMAP_API, "Save", 1, emapIds=3, name=first["name"], items={"list": first["item"] + [dropped]},
             hideItemName=first["hideItemName"], smallItemSize=first["smallItemSize"])
        loaded = data(self.base, EMAP_API, "Load", emapIds=3, includeImage=False, includeItems=True)["emap"][0]
        item = next(i for i in loaded["item"] if (i["type"], i["uniqueId"]) == (0, cam["id"]))
        others = [i for i in loaded["item"] if i["type"] == 0 and i is not item]
        self.assertEqual((item.get("camIdOnRec"), item.get("status")), (cam["camIdOnRecServer"], cam["camStatus"]))
        self.assertEqual({k for k in ("camIdOnRec", "status") if all(k in i for i in others)}, {"camIdOnRec", "status"})

    def test_camera_added_to_a_recording_server_is_listed_at_its_source_login(self):
        servers = data(self.base, SERVERS_API, "Load", slaveMode=-1)["slavehb"]
        third = next(s for s in servers if s["name"] == "Recorder 03")
        added = post(self.base, *SAVE_ALL, 1, actFromHost=False, data={
            "camServerId": third["id"], "camId": 0, "camName": "Dock cam R3", "camIP": "127.0.0.61",
            "camPort": "80", "camDevice": "Vivex VX-3200|1.4", "camFirmware": "1.4", "camChannel": "1"})
        self.assertTrue(added["success"], added)
        login = data(self.base, "ULVO.Tarnwatch.Archiving.Pull", "LoginSourceHB", 1, hostname=third["ip"],
                     port=third["port"], username="admin", passwd="x")
        self.assertIn("Dock cam R3", [c["newName"] for c in login["data"]["cameras"]])

    def test_kill_connection_ends_that_session(self):
        admin = self.log_in("admin", "tarnwatch-demo")
        other = self.log_in("admin", "tarnwatch-demo")
        self.session_call(other, "ULVO.Tarnwatch.Info", "SetLoginInfo", client_type=7, client_version="1.1.2-0384")
        rows = self.session_call(admin, "ULVO.Tarnwatch.Info", "GetLoginInfo")["data"]["loginList"]
        mine = next(r for r in rows if r["me"])
        theirs = next(r for r in rows if not r["me"] and r["user"] == "admin" and r["id"] > mine["id"])
        # Each session's own login time and the client it said it is.
        now_us = time.time() * 1e6
        self.assertTrue(0 <= now_us - theirs["client_login_time"] < 60e6)
        self.assertLessEqual(mine["client_login_time"], theirs["client_login_time"])
        self.assertEqual((theirs["client_type"], theirs["client_version"]), (7, "1.1.2-0384"))

        async def listen_then_kill():
            async with aiohttp.ClientSession(cookies={"id": other}) as session:
                async with session.ws_connect(self.base + "/tq_message_task/") as ws:
                    await asyncio.get_running_loop().run_in_executor(None, lambda: self.session_call(
                        admin, "ULVO.Tarnwatch.Info", "KillSession", idList=str(theirs["id"])))
                    received = await asyncio.wait_for(ws.receive(), 5)
                    return received.type
        self.assertIn(asyncio.run(listen_then_kill()), (aiohttp.WSMsgType.CLOSE, aiohttp.WSMsgType.CLOSED,
                                                         aiohttp.WSMsgType.CLOSING))
        ids = [r["id"] for r in self.session_call(admin, "ULVO.Tarnwatch.Info", "GetLoginInfo")["data"]["loginList"]]
        self.assertNotIn(theirs["id"], ids)
        self.assertIn(mine["id"], ids)
        refused = self.session_call(other, "ULVO.Tarnwatch.Info", "GetLoginInfo")
        self.assertEqual(refused.get("error", {}).get("code"), SESSION_ENDED)

    def test_a_client_that_logs_out_leaves_the_list(self):
        admin = self.log_in("admin", "tarnwatch-demo")
        leaving = self.log_in("admin", "tarnwatch-demo")
        rows = self.session_call(admin, "ULVO.Tarnwatch.Info", "GetLoginInfo")["data"]["loginList"]
        count = len(rows)
        request = urllib.request.Request(self.base + "/webapi/auth.cgi?api=ULVO.API.Auth&method=Logout&version=6",
                                         headers={"Cookie": "id=" + leaving})
        with urllib.request.urlopen(request, timeout=TIMEOUT) as reply:
            self.assertTrue(json.loads(reply.read())["success"])
        self.assertEqual(len(self.session_call(admin, "ULVO.Tarnwatch.Info", "GetLoginInfo")["data"]["loginList"]),
                         count - 1)

    def test_local_display_password_leaves_as_the_placeholder(self):
        api = "ULVO.Tarnwatch.LocalDisplay"
        first = data(self.base, api, "GetAutoLogin")
        self.assertEqual(first["password"], "########")
        self.assertTrue(first["staySignedIn"] and first["userName"])
        # The placeholder sent back keeps the stored password, which still logs the account in.
        saved = post(self.base, api, "SetAutoLogin", 1, staySignedIn=True, userName=first["userName"],
                     password="########")
        self.assertTrue(saved["success"])
        self.assertTrue(post(self.base, api, "CheckLogin", 1, userName=first["userName"],
                             password="########")["success"])
        saved = post(self.base, api, "SetAutoLogin", 1, staySignedIn=True, userName="admin", password="tarnwatch-demo")
        self.assertTrue(saved["success"])
        self.assertEqual(data(self.base, api, "GetAutoLogin"),
                         {"staySignedIn": True, "userName": "admin", "password": "########"})
        self.assertTrue(post(self.base, api, "CheckLogin", 1, userName="admin", password="########")["success"])
        self.assertFalse(post(self.base, api, "CheckLogin", 1, userName="admin", password="wrong")["success"])

    def test_intercom_doorbell_plays_a_pattern_the_site_offers(self):
        offered = {p["id"] for p in data(self.base, "ULVO.Tarnwatch.AudioPattern", "List")["audioPattern"]}
        cameras = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
        intercoms = [c for c in cameras if c.get("deviceType") == 128]
        self.assertTrue(intercoms)
        for cam in intercoms:
            info = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(cam["id"]))["cameras"][0]
            with self.subTest(camera=cam["name"]):
                self.assertIn(info["calling_notify_ado_src_id"], offered)

    def test_decoders_with_an_address_set_by_hand_have_a_gateway_in_their_subnet(self):
        def number(address):
            return struct.unpack(">I", bytes(int(p) for p in address.split(".")))[0]
        for decoder in data(self.base, "ULVO.Tarnwatch.Viewdeck", "Enum")["VD"]:
            if decoder.get("dhcp"):
                continue
            with self.subTest(decoder=decoder["name"]):
                self.assertTrue(decoder["gateway"])
                mask = number(decoder["mask"])
                self.assertEqual(number(decoder["gateway"]) & mask, number(decoder["ip"]) & mask)


REPORTS = [  # name, api, method, version, params, title, header cells, a cell of a level or event
    ("log", "ULVO.Tarnwatch.Log", "Download", 3, {"lang": "enu", "userId": 1026}, "Log",
     ["Level", "Time", "Server", "User", "Description"], r"<tr><td>(Information|Warning|Error)</td>"),
    ("I/O module log", "ULVO.Tarnwatch.IOModule", "DownloadLog", 1, {"timezoneOffset": 480, "lang": "enu"},
     "I/O Module Log", ["Time", "Event", "Port", "Port Type", "Active Time"], r"<td>(Activated|Deactivated)</td>"),
    ("intercom log", "ULVO.Tarnwatch.Camera.Intercom", "DownloadLog", 1, {}, "Intercom Log",
     ["Time", "Event", "User", "Description"], r"<td>Doorbell</td>"),
    ("transactions", "ULVO.Tarnwatch.Transactions.Transaction", "DownloadLog", 1, {"timezoneOffset": 480},
     "Transactions Log", ["Time", "Transaction", "POS", "Status", "Content"], r"<td>(Completed|Canceled)</td>"),
]


class TestSiteAnswers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = DemoServer("--demo-push-seconds", "0")
        cls.base = cls.server.base

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_log_reports_are_titled_tables_with_readable_times(self):
        door = data(self.base, "ULVO.Tarnwatch.Camera", "List", 9)["cameras"]
        intercom = next(c for c in door if c.get("deviceType") == 128)
        for name, api, method, version, params, title, header, level in REPORTS:
            if api.endswith("Intercom"):
                params = dict(params, cameraId=intercom["id"])
            with self.subTest(report=name):
                kind, body = downloaded(self.base, api, method, version, **params)
                self.assertTrue(kind.startswith("text/html"), kind)
                page = body.decode("utf-8")
                self.assertIn("<title>%s</title>" % title, page)
                self.assertIn("<tr>%s</tr>" % "".join("<th>%s</th>" % h for h in header), page)
                rows = re.findall(r"<tr><td>.*?</tr>", page)
                self.assertTrue(rows)
                time_column = header.index("Time")
                for row in rows[:20]:
                    cells = re.findall(r"<td>(.*?)</td>", row)
                    self.assertRegex(cells[time_column], r"^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d$")
                self.assertRegex(page, level)
                # No cell is a bare count of seconds since 1970.
                self.assertNotRegex(page, r"<td>1[5-9]\d{8}</td>")
                _, rest = downloaded(self.base, api, method, version, headers={"Range": "bytes=50-"}, **params)
                self.assertEqual(rest, body[50:])

    def test_built_in_audio_patterns_are_named_by_their_own_ids(self):
        # What a client plays for a built-in pattern id is that id's own clip: the list must name
        # it so, or an editor shows one pattern while the ring plays another.
        built_in = ["Alarm Sound", "Alarm beeping", "Bell", "Digital alarm clock beeping", "Warning Signal Danger",
                    "Dog bark", "Emergency SFX", "Mans voice saying Hello", "Siren", "Mans voice saying Stop"]
        listed = data(self.base, "ULVO.Tarnwatch.AudioPattern", "List")
        self.assertEqual(listed["total"], len(listed["audioPattern"]))
        defaults = {p["id"]: p["name"] for p in listed["audioPattern"] if p["isDefault"]}
        self.assertEqual(defaults, {n: name for n, name in enumerate(built_in, 1)})
        uploaded = [p for p in listed["audioPattern"] if not p["isDefault"]]
        self.assertTrue(uploaded)
        self.assertFalse({p["id"] for p in uploaded} & set(defaults))

    def test_resource_load_is_answered_with_the_members_the_task_bar_reads(self):
        asked = {"type": "current", "resource": ["cpu", "memory", "network"]}
        loads = [data(self.base, "ULVO.Core.System.Utilization", "get", **asked) for _ in range(6)]
        for load in loads:
            cpu = load["cpu"]["system_load"] + load["cpu"]["user_load"]
            self.assertTrue(0 <= cpu <= 100, load)
            self.assertTrue(0 <= load["memory"]["real_usage"] <= 100, load)
            total = [d for d in load["network"] if d["device"] == "total"]
            self.assertEqual(len(total), 1)
            others = [d for d in load["network"] if d["device"] != "total"]
            self.assertTrue(others)
            self.assertEqual(total[0]["rx"], sum(d["rx"] for d in others))
            self.assertEqual(total[0]["tx"], sum(d["tx"] for d in others))
        # A busy recorder's load moves.
        self.assertGreater(len({l["cpu"]["user_load"] for l in loads}), 1)
        only_cpu = data(self.base, "ULVO.Core.System.Utilization", "get", type="current", resource=["cpu"])
        self.assertIn("cpu", only_cpu)
        self.assertNotIn("network", only_cpu)

    def test_clip_download_holds_the_span_asked_for(self):
        event = data(self.base, "ULVO.Tarnwatch.Recording", "List", 4, fromTime=-86400, toTime=0, start=0,
                     limit=1)["events"][0]
        _, whole = downloaded(self.base, "ULVO.Tarnwatch.Recording", "Download", 4, eventId=event["id"])
        length = mp4_seconds(whole)
        rows = [  # offset ms, length ms, the seconds the file plays
            ("first half", 0, 1000, 1.0),
            ("from the middle", 500, 1000, 1.0),
            ("past the end", 1000, 60000, length - 1.0),
            ("all of it", 0, int(length * 1000), length),
        ]
        for name, offset, span, seconds in rows:
            with self.subTest(clip=name):
                kind, body = downloaded(self.base, "ULVO.Tarnwatch.Recording", "Download", 4, eventId=event["id"],
                                        offsetTimeMs=offset, playTimeMs=span)
                self.assertEqual(kind, "video/mp4")
                self.assertEqual(body[4:8], b"ftyp")
                self.assertAlmostEqual(mp4_seconds(body), seconds, delta=0.15)
                # The movie box leads, so a player knows the clip's length from its start.
                self.assertLess(body.find(b"moov"), body.find(b"mdat"))
        refused = downloaded(self.base, "ULVO.Tarnwatch.Recording", "Download", 4, eventId=event["id"],
                             offsetTimeMs=int(length * 1000) + 1000, playTimeMs=1000)[1]
        self.assertFalse(json.loads(refused)["success"])


class TestDoorbellCalls(unittest.TestCase):
    def test_a_log_read_again_later_holds_a_call_every_few_minutes(self):
        """The intercom rings now and then, as visitors come: read an hour later, its log holds
        a call for each few minutes that passed, not one a minute."""
        from demo import handlers, push
        clock = [1800000000.0]
        demo = types.SimpleNamespace(recordings=types.SimpleNamespace(clock=lambda: clock[0], snapshots={}),
                                     call_seconds=push.call_seconds(push.DEFAULT_PERIOD))
        state = handlers._intercom_state(demo, 0, 5)
        first = len(state["cameras"]["5"]["log"])
        clock[0] += 3600
        state = handlers._intercom_state(demo, 0, 5)
        calls = state["cameras"]["5"]["log"][:len(state["cameras"]["5"]["log"]) - first]
        self.assertEqual({e["type"] for e in calls}, {4})
        self.assertTrue(3 <= len(calls) <= 20, len(calls))
        # Each call's pop-up stays a short while.
        from demo import site
        self.assertLessEqual(site.INTERCOM_CAMERA["calling_notify_duration"], 15)


if __name__ == "__main__":
    unittest.main(verbosity=2)
