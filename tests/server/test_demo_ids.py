#!/usr/bin/python3
"""The demo site keeps ids and rights as a server keeps them: one camera reached by its site id
on the central server and by its own id on its recording server, the limited account's rights
read with the ids each call names, one desktop document per account; and what a newcomer reads
is the site's own: masked secrets in the log, an archive's layouts and sources, receipts that
play, the cameras a migration moves and the recorder's clock.

Run by CTest beside test_demo.py, whose helpers it shares."""
import datetime
import json
import os
import sys
import time
import unittest
import urllib.request
import zoneinfo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from test_demo import DemoServer, DemoSessions, call, control, data, post, stream_url  # noqa: E402
from tarnserver import requestlog  # noqa: E402

DO_API = "ULVO.Tarnwatch.DigitalOutput"
PICKER_API = "ULVO.Tarnwatch.RecordingPicker"
SNAPSHOT_API = "ULVO.Tarnwatch.SnapShot"
ARCHIVE_API = "ULVO.Tarnwatch.Archiving.Pull"
GUARD = ("guard", "tarnwatch-guard")
ADMIN = ("admin", "tarnwatch-demo")
REFUSED = {"success": False, "error": {"code": 105}}


def cameras_of(base):
    return data(base, "ULVO.Tarnwatch.Camera", "List", 8, basic=True)["cameras"]


def day_of(base, sid_call, hb_id, cam_ids, arch_id=0):
    """The cameras' entries of today's EnumInterval, asked as the timeline asks it."""
    now = int(time.time())
    reply = sid_call(PICKER_API, "EnumInterval", 1, **{"from": now - 86400, "to": now + 3600, "recording": True,
                                                         "content": [{"hbId": hb_id, "mountId": 0, "camGrpId": 0,
                                                                      "archId": arch_id, "camList": cam_ids}]})
    assert reply.get("success"), reply
    return reply["data"]["cameras"][0]


class TestIdsAndRights(DemoSessions, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = DemoServer("--demo-no-clips", "--demo-push-seconds", "0")
        cls.base = cls.server.base
        cls.cameras = cameras_of(cls.base)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def camera(self, name):
        return next(c for c in self.cameras if c["name"] == name)

    def mixed_camera(self):
        """A camera of a recording server whose id there is the site id of another camera."""
        site_ids = {c["id"] for c in self.cameras}
        return next(c for c in self.cameras if c["ownerHbId"] and not c["deleted"] and c["camStatus"] == 1
                    and c["camIdOnRecServer"] != c["id"] and c["camIdOnRecServer"] in site_ids)

    def on_owner(self, cam, api, method, token=None, **params):
        """A call to the camera's recording server, forwarded or straight with its access token."""
        params = dict(params, camId=cam["camIdOnRecServer"])
        if token:
            return call(self.base, api, method, 1, _sid=token, **params)
        inner = dict(params, api=api, method=method, version=1)
        return call(self.base, "ULVO.Tarnwatch.CMS", "Redirect", 1, hbId=cam["ownerHbId"], webAPI=inner)

    def outputs(self, reply):
        self.assertTrue(reply.get("success"), reply)
        return [o["trigger_state"] for o in reply["data"]["list"]]

    def test_relay_output_is_one_camera_by_either_id_through_its_server(self):
        cam = self.mixed_camera()
        other = next(c for c in self.cameras if c["id"] == cam["camIdOnRecServer"])
        token = next(s["accessToken"] for s in data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load")["slavehb"]
                     if s["id"] == cam["ownerHbId"])
        output = {"idx": 0, "keep_setting": False, "name": "Door relay", "normal_state": 0}
        # The port window's trigger: to the central server, with the site id.
        self.assertTrue(call(self.base, DO_API, "SaveMulti", 1, camId=cam["id"],
                             DOData=[dict(output, trigger_state=True)])["success"])
        self.addCleanup(call, self.base, DO_API, "SaveMulti", 1, camId=cam["id"],
                        DOData=[dict(output, trigger_state=False)])
        rows = [  # how the state is asked for, what it reads
            ("poll forwarded to its server", lambda: self.on_owner(cam, DO_API, "PollState", idx=0, keep=False,
                                                                  setNormalCap=True, normal=0, trigger=True,
                                                                  timeOut=5000)["data"]["current_state"], 1),
            ("poll straight to its server", lambda: self.on_owner(cam, DO_API, "PollState", token, idx=0, keep=False,
                                                                 setNormalCap=True, normal=0, trigger=True,
                                                                 timeOut=5000)["data"]["current_state"], 1),
            ("outputs listed on its server", lambda: self.outputs(self.on_owner(cam, DO_API, "Enum")), [True, False]),
            ("outputs listed centrally", lambda: self.outputs(call(self.base, DO_API, "Enum", 1, camId=cam["id"])),
             [True, False]),
            # The camera whose site id is this camera's id on its server keeps its own outputs.
            ("the other camera's outputs", lambda: self.outputs(call(self.base, DO_API, "Enum", 1, camId=other["id"])),
             [False, False]),
        ]
        for what, read, expected in rows:
            with self.subTest(what):
                self.assertEqual(read(), expected)
        # The live view's output panel: to the central server with the cell's site id.
        self.assertTrue(call(self.base, DO_API, "Save", 1, camId=cam["id"], idx=1, trigger_state=True,
                             isCheckPriv=False)["success"])
        self.addCleanup(call, self.base, DO_API, "Save", 1, camId=cam["id"], idx=1, trigger_state=False,
                        isCheckPriv=False)
        self.assertEqual(self.outputs(self.on_owner(cam, DO_API, "Enum")), [True, True])

    def test_recording_server_describes_its_camera_and_streams_by_its_own_id(self):
        # The POS display page asks the device's server for the paired camera's streams by the
        # id that server gives it.
        # A camera whose id there is another camera's site id: the answer is this camera's.
        cam = self.mixed_camera()
        asked = {"cameraIds": str(cam["camIdOnRecServer"]), "basic": True, "streamInfo": True}
        inner = dict(asked, api="ULVO.Tarnwatch.Camera", method="GetInfo", version=8)
        forwarded = call(self.base, "ULVO.Tarnwatch.CMS", "Redirect", 1, hbId=cam["ownerHbId"], webAPI=inner)
        self.assertTrue(forwarded.get("success"), forwarded)
        central = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, **dict(asked, cameraIds=str(cam["id"])))
        rows = [  # the reply, the camera it describes, under which id
            ("on its recording server", forwarded["data"]["cameras"], cam["camIdOnRecServer"]),
            ("on the central server", central["cameras"], cam["id"]),
        ]
        for what, described, cam_id in rows:
            with self.subTest(what):
                self.assertEqual([(c["id"], c["name"]) for c in described], [(cam_id, cam["name"])])
                detail = described[0]["detailInfo"]
                self.assertEqual([(s["type"], s["resolution"], s["fps"]) for s in described[0]["stm_info"]],
                                 [(0, detail["camResolution"], detail["camFps"]),
                                  (1, detail["camLiveResolution"], detail["camLiveFps"]),
                                  (2, detail["camMobileResolution"], detail["camMobileFps"])])
                self.assertTrue(all(s["resolution"] for s in described[0]["stm_info"]))
                self.assertIsInstance(described[0]["blThirdStream"], bool)
        # A camera asked without its streams is described without them.
        plain = data(self.base, "ULVO.Tarnwatch.Camera", "GetInfo", 8, cameraIds=str(cam["id"]))["cameras"][0]
        self.assertNotIn("stm_info", plain)

    def test_limited_account_plays_back_what_it_may_by_the_ids_the_timeline_sends(self):
        guard, admin = self.log_in(*GUARD), self.log_in(*ADMIN)
        reception, entrance = self.camera("Reception"), self.camera("Main entrance")
        parking = self.camera("Parking south")
        # A camera of Reception's server whose id there is Reception's site id.
        shadow = next(c for c in self.cameras if c["ownerHbId"] == reception["ownerHbId"]
                      and c["camIdOnRecServer"] == reception["id"])
        rows = [  # what, server, camera ids, the guard may play it back
            ("a recording server's camera by its site id", reception["ownerHbId"], [reception["id"]], True),
            ("the same camera by its id on its server", reception["ownerHbId"], [reception["camIdOnRecServer"]], True),
            ("a camera of the logged-in server it is not given", 0, [parking["id"]], False),
            ("a camera it may watch live only", entrance["ownerHbId"], [entrance["id"]], False),
            ("a camera of that server it is not given", shadow["ownerHbId"], [shadow["id"]], False),
        ]
        for what, hb_id, ids, played in rows:
            with self.subTest(what):
                def admin_day():
                    return day_of(self.base, lambda *a, **p: self.session_call(admin, *a, **p), hb_id, ids)
                of_admin = admin_day()
                of_guard = day_of(self.base, lambda *a, **p: self.session_call(guard, *a, **p), hb_id, ids)
                if played and of_guard != of_admin:
                    # The demo records on: a part may have ended between the two reads, and the
                    # administrator's next read holds it as well.
                    of_admin = admin_day()
                self.assertEqual(len(of_admin), 1)
                self.assertGreater(of_admin[0]["total"], 0)
                self.assertEqual(of_guard, of_admin if played else [])

    def test_limited_account_switches_the_outputs_it_is_given_through_the_central_server(self):
        admin = self.log_in(*ADMIN)
        cam = self.mixed_camera()
        profile = [{"type": 0, "objId": cam["id"], "groupId": cam["ownerHbId"], "liveview": True, "playback": False,
                    "lens": False, "audio": False, "digitalOut": True}]
        viewer = self.limited_user(admin, "relay.viewer", [], authCamList=profile)
        for idx, trigger in ((0, True), (0, False)):
            with self.subTest(trigger=trigger):
                reply = self.session_call(viewer, DO_API, "Save", 1, camId=cam["id"], idx=idx, trigger_state=trigger,
                                          isCheckPriv=False)
                self.assertTrue(reply.get("success"), reply)
                self.assertEqual(self.outputs(self.on_owner(cam, DO_API, "Enum"))[idx], trigger)
        other = next(c for c in self.cameras if c["id"] == cam["camIdOnRecServer"])
        self.assertEqual(self.session_call(viewer, DO_API, "Save", 1, camId=other["id"], idx=0, trigger_state=True,
                                           isCheckPriv=False), REFUSED)

    def test_layout_cell_saved_with_a_recording_servers_camera_names_its_site_id(self):
        cam = self.mixed_camera()
        cell = {"itemId": cam["camIdOnRecServer"], "itemType": 0, "camName": cam["name"],
                "camId": cam["camIdOnRecServer"], "hbId": cam["ownerHbId"], "location": 0, "mountId": 0, "archId": 0,
                "hbName": "", "regionId": 0, "regionType": 0, "regionName": "", "resolution": ""}
        saved = post(self.base, "ULVO.Tarnwatch.Layout", "LayoutSave", 2, id=-1, appType=0, archId=0, camGrpId=-1,
                     isDefault=False, isFixAspectRatio=False, emapId=0, interval=10, name="Mixed ids", type=1,
                     camList=[cell], customPosList="")
        self.assertTrue(saved["success"], saved)
        self.addCleanup(call, self.base, "ULVO.Tarnwatch.Layout", "LayoutDelete", 2, appType=0,
                        idList=str(saved["data"]["id"]), archId=0)
        layout = next(l for l in data(self.base, "ULVO.Tarnwatch.Layout", "List", 2, appType=0)["layout"]
                      if l["id"] == saved["data"]["id"])
        channel = layout["Channels"][0]
        self.assertEqual((channel["hbId"], channel["id"], channel["idOnHost"]),
                         (cam["ownerHbId"], cam["camIdOnRecServer"], cam["id"]))

    def test_limited_account_lists_and_counts_the_snapshots_of_the_cameras_it_sees(self):
        guard, admin = self.log_in(*GUARD), self.log_in(*ADMIN)
        seen = {c["name"] for c in self.session_call(guard, "ULVO.Tarnwatch.Camera", "List", 8,
                                                     basic=True)["data"]["cameras"]}
        every = self.session_call(admin, SNAPSHOT_API, "List", 1, start=0, limit=100)["data"]
        mine = self.session_call(guard, SNAPSHOT_API, "List", 1, start=0, limit=100)["data"]
        self.assertLess(mine["total"], every["total"])
        self.assertTrue(mine["data"])
        self.assertEqual({s["camName"] for s in mine["data"]} - seen, set())
        self.assertEqual(mine["total"], len([s for s in every["data"] if s["camName"] in seen]))
        counted = self.session_call(guard, SNAPSHOT_API, "CountByCategory", 1, timezoneOffset=0)["data"]
        self.assertEqual(counted["total"], mine["total"])
        # Its filtered commands reach only its own snapshots.
        def locked():
            return {s["id"]: s["camName"] for s in self.session_call(admin, SNAPSHOT_API, "List", 1, start=0, limit=100,
                                                                     locked=1)["data"]["data"]}
        before = locked()
        self.assertTrue(self.session_call(guard, SNAPSHOT_API, "LockFiltered", 1)["success"])
        now_locked = {k: v for k, v in locked().items() if k not in before}
        self.addCleanup(self.session_call, admin, SNAPSHOT_API, "Unlock", 1,
                        objList=[{"id": "0:%d" % k} for k in now_locked])
        self.assertTrue(now_locked)
        self.assertEqual(set(now_locked.values()) - seen, set())
        # A snapshot taken in the tile of a camera it sees joins its list.
        taken = self.session_call(guard, SNAPSHOT_API, "Save", 1, width=64, height=48, camName="Reception",
                                  createdTm=int(time.time()), byteSize=4, imageData="/9j/2Q==")
        self.assertTrue(taken["success"], taken)
        self.addCleanup(call, self.base, SNAPSHOT_API, "Delete", 1,
                        objList=[{"id": "0:%d" % taken["data"]["snapshotId"]}])
        listed = self.session_call(guard, SNAPSHOT_API, "List", 1, start=0, limit=100)["data"]
        self.assertIn(taken["data"]["snapshotId"], [s["id"] for s in listed["data"]])
        self.assertNotIn("camId", listed["data"][0])

    def test_limited_account_is_refused_the_pictures_of_cameras_it_does_not_see(self):
        guard = self.log_in(*GUARD)
        seen = {c["id"] for c in self.session_call(guard, "ULVO.Tarnwatch.Camera", "List", 8,
                                                   basic=True)["data"]["cameras"]}
        local = [c for c in self.cameras if not c["ownerHbId"] and not c["deleted"]]
        rows = [("a camera it sees", next(c for c in local if c["id"] in seen), "image/jpeg"),
                ("a camera it does not see", next(c for c in local if c["id"] not in seen), "application/json")]
        for what, cam, kind in rows:
            with self.subTest(what):
                request = urllib.request.Request(stream_url(self.base, "ULVO.Tarnwatch.Camera", "GetSnapshot",
                                                            {"cameraId": cam["id"]}), headers={"Cookie": "id=" + guard})
                with urllib.request.urlopen(request, timeout=20) as reply:
                    self.assertEqual(reply.headers.get_content_type(), kind)
                    if kind == "application/json":
                        self.assertEqual(json.loads(reply.read()), REFUSED)

    def test_each_account_keeps_its_own_desktop(self):
        guard, admin = self.log_in(*GUARD), self.log_in(*ADMIN)
        api = "ULVO.Tarnwatch.PersonalSettings.Image"
        moved = {"ULVO.TQ.App.Liveview.Instance": {"restoreSizePos": {"pageX": 700, "pageY": 90, "width": 640,
                                                                      "height": 400, "fromRestore": True}}}
        self.assertTrue(self.session_post(admin, api, "Save", 1, data=moved)["success"])
        rows = [  # whose session, the live view's place it reads
            ("the administrator's own", lambda: admin, 700),
            ("another account's, as the site gave it", lambda: guard, 15),
            ("the administrator's in its next session", lambda: self.log_in(*ADMIN), 700),
        ]
        for what, session, page_x in rows:
            with self.subTest(what):
                document = self.session_call(session(), api, "Load", 1)["data"]["data"]
                self.assertEqual(document["ULVO.TQ.App.Liveview.Instance"]["restoreSizePos"]["pageX"], page_x)


class TestLogMasking(unittest.TestCase):
    """The demo's log of a call masks what the client's own log masks, inside JSON texts too."""

    def test_secrets_are_masked_where_the_client_masks_them(self):
        rows = [  # what, the parameters as decoded, the secret, what stays readable
            ("a camera password of quick setup", {"camPass": "pw-cam-1", "camIP": "127.0.5.5"}, "pw-cam-1",
             "127.0.5.5"),
            ("a password of any spelling", {"passWord": "io-pw-2", "userPwd": "u-pw-3"}, "io-pw-2", None),
            ("a key and a token", {"stmKey": "k-77", "accessToken": "t-88"}, "t-88", None),
            ("a name ending in sid", {"_sid": "s-99"}, "s-99", None),
            ("a cardholder's PIN inside a JSON text", {"cardholder": json.dumps({"pin": "4321", "name": "Ann"})},
             "4321", "Ann"),
            ("a controller's password in an array of a JSON text",
             {"arrayJson": json.dumps([{"password": "ctrl-pw-9", "host": "127.0.8.1"}])}, "ctrl-pw-9", "127.0.8.1"),
            ("a card number in a percent-encoded JSON text",
             {"data": "%7B%22card_num%22%3A%2299887766%22%2C%22name%22%3A%22Bo%22%7D"}, "99887766", "Bo"),
            ("a JSON text inside a JSON text", {"outer": json.dumps({"inner": json.dumps({"otp_code": "135790"})})},
             "135790", None),
            ("a trusted-device code", {"did": "dev-123", "didCode": "dc-456"}, "dev-123", None),
            ("whole names only", {"min_pin_length": 4, "code": 7, "pin": "2468"}, "2468", "min_pin_length"),
        ]
        for what, params, secret, readable in rows:
            with self.subTest(what):
                line = requestlog.describe_call({"path": "/webapi/entry.cgi", "api": "ULVO.Tarnwatch.Test",
                                                 "api_method": "Save", "version": 1, "params": params})
                self.assertNotIn(secret, line)
                self.assertIn("***", line)
                if readable:
                    self.assertIn(readable, line)

    def test_text_that_is_not_json_stays_as_sent(self):
        for text in ("{not json", "[1, 2", "%7Bbroken", "plain", ""):
            with self.subTest(text=text):
                self.assertEqual(requestlog.masked({"note": text}), {"note": text})


class TestNewcomerData(DemoSessions, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Notices and receipts come while the tests run (the live till files one every few seconds).
        cls.server = DemoServer("--demo-no-clips", "--demo-push-seconds", "0.3")
        cls.base = cls.server.base
        cls.cameras = cameras_of(cls.base)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def servers(self):
        return data(self.base, "ULVO.Tarnwatch.CMS.SlavehbList", "Load")["slavehb"]

    def test_quick_setup_camera_password_is_masked_in_the_demo_log(self):
        call(self.base, "ULVO.Tarnwatch.CameraCap", "CamCapRemote", 1, vendor="Vivex", model="VX-2000",
             camIP="127.0.5.5", camPort=80, camUser="admin", camPass="typed-pw-5", camChannel="1")
        log = self.server.log_text()
        self.assertIn("CamCapRemote", log)
        self.assertNotIn("typed-pw-5", log)

    def test_stored_passwords_leave_the_server_as_a_placeholder(self):
        module = data(self.base, "ULVO.Tarnwatch.IOModule", "Enum", 1)["modules"][0]
        save = {"ownerHbId": 0, "id": module["id"], "name": module["name"], "ip": module["hostname"],
                "port": module["port"], "vendor": module["vendor"], "model": module["model"], "userName": "root",
                "enabled": True, "status": 0, "DIOdata": [], "CamPairing": [], "actFromHost": False,
                "ntpEnable": False, "timeServer": ""}
        mail = data(self.base, "ULVO.Tarnwatch.Notification.Email", "GetSetting", 1)
        rows = [  # what, save with this password, the stored one after
            ("a new password is stored", "io-secret-1", "io-secret-1"),
            ("the placeholder sent back keeps it", "########", "io-secret-1"),
            ("an empty one clears it", "", ""),
        ]
        for what, sent, stored in rows:
            with self.subTest(what):
                self.assertTrue(post(self.base, "ULVO.Tarnwatch.IOModule", "Save", 1, passWord=sent, **save)["success"])
                listed = next(m for m in data(self.base, "ULVO.Tarnwatch.IOModule", "Enum", 1)["modules"]
                              if m["id"] == module["id"])
                self.assertEqual(listed["password"], "########" if stored else "")
                kept = next(m for m in control(self.base, "iomodule-state")["modules"] if m["id"] == module["id"])
                self.assertEqual(kept["password"], stored)
        # The mail settings: read as the placeholder, saved back whole, the password stays.
        self.assertEqual(mail["authPassword"], "########")
        self.assertTrue(post(self.base, "ULVO.Tarnwatch.Notification.Email", "SetSetting", 1,
                             **dict(mail, mailMethod=2, smtpServerProvider="CUSTOM", mail_recipient=""))["success"])
        self.assertEqual(control(self.base, "notification-email")["own"]["authPassword"], "demo-password")

    def test_archive_timeline_opens_on_the_tasks_cameras_with_their_recordings(self):
        tasks = data(self.base, ARCHIVE_API, "ListTask")["task"]
        task = next(t for t in tasks if t["camIds"])
        layouts = data(self.base, "ULVO.Tarnwatch.Layout", "List", 2, appType=1, archId=task["id"])["layout"]
        self.assertEqual(len(layouts), 1)
        cells = layouts[0]["Channels"]
        self.assertTrue(layouts[0]["isDefault"])
        self.assertEqual([c["id"] for c in cells], [int(i) for i in task["camIds"].split(",")])
        self.assertEqual({(c["hbId"], c["archId"], c["itemType"]) for c in cells}, {(0, task["id"], 0)})
        details = data(self.base, "ULVO.Tarnwatch.Layout", "LayoutLoad", 2, appType=1,
                       idList=str(layouts[0]["id"]), archId=task["id"], getLastRecTm=True)["layout"]
        self.assertEqual([c["id"] for c in details[0]["cameraList"]], [c["id"] for c in cells])
        days = day_of(self.base, lambda *a, **p: call(self.base, *a, **p), 0, [c["id"] for c in cells], task["id"])
        self.assertEqual([(e["camera_id"], e["archId"], e["hbId"]) for e in days],
                         [(c["id"], task["id"], 0) for c in cells])
        self.assertTrue(all(e["total"] > 0 for e in days))
        # Each plays what its source camera recorded: the archive knows it by the source's id.
        source = {c["camIdOnRecServer"]: c["id"] for c in self.cameras if c["ownerHbId"] == task["srcHbId"]}
        self.assertEqual([e["event"][0]["cameraId"] for e in days], [source[c["id"]] for c in cells])

    def test_source_login_lists_that_servers_cameras_and_its_own_serial(self):
        tasks = data(self.base, ARCHIVE_API, "ListTask")["task"]
        serials = set()
        for server in [{"id": 0, "ip": "127.0.0.1", "name": "the logged-in server"}] + self.servers():
            with self.subTest(server["name"]):
                login = data(self.base, ARCHIVE_API, "LoginSourceHB", 1, srcHbId=server["id"], hostname=server["ip"],
                             port="5000", protocol=False, username="admin", passwd="x")
                owned = [c for c in self.cameras if c["ownerHbId"] == server["id"] and not c["deleted"]
                         and not c.get("isStatusUnrecognized")]
                by_own_id = {(c["camIdOnRecServer"] if server["id"] else c["id"]): c["name"] for c in owned}
                self.assertEqual({c["id"]: c["newName"] for c in login["data"]["cameras"]}, by_own_id)
                serials.add(login["hbSerial"])
                # The server's tasks carry the serial its login gives.
                self.assertEqual({t["hbSerial"] for t in tasks if t["hostname"] == server["ip"]} - {login["hbSerial"]},
                                 set())
        self.assertEqual(len(serials), 1 + len(self.servers()))
        self.assertFalse(call(self.base, ARCHIVE_API, "LoginSourceHB", 1, hostname="127.0.7.7", port="5000",
                              username="admin", passwd="x")["success"])

    def test_live_till_receipts_play_once_their_part_is_recorded(self):
        api = "ULVO.Tarnwatch.Transactions.Transaction"
        till = next(d for d in data(self.base, "ULVO.Tarnwatch.Transactions.Device", "Enum", 1)["data"]
                    if d["name"] == "Till 1")
        started = int(time.time())
        deadline = time.monotonic() + 40
        played = None
        while played is None and time.monotonic() < deadline:
            time.sleep(1)
            listed = data(self.base, api, "Enum", 1, start=0, limit=50)["data"]
            played = next((t for t in listed if t["pos_id"] == till["id"] and t["begin_tmstmp"] >= started
                           and "eventId" in t), None)
        self.assertIsNotNone(played, "no receipt of the live till was tied to a recording")
        self.assertTrue(played["recording"])
        self.assertEqual(played["camera_id"], till["pairedcam_id"])
        self.assertEqual(played["startTime"] + played["startOffset"], played["begin_tmstmp"])
        header = data(self.base, "ULVO.Tarnwatch.Recording", "EventFlushHeader", 1, eventId=played["eventId"])
        self.assertGreater(header["stopTime"], played["begin_tmstmp"])

    def test_migration_row_names_the_camera_that_moves(self):
        bike_shed = next(c for c in self.cameras if c["name"] == "Bike shed")
        to = next(s["id"] for s in self.servers() if s["id"] != bike_shed["ownerHbId"] and not s.get("slave_mode"))
        self.assertTrue(call(self.base, "ULVO.Tarnwatch.Camera", "Migrate", 7, camIdList=str(bike_shed["id"]),
                             serverId=to, delMode=0, recSharePath="/volume1/surveillance")["success"])
        rows = data(self.base, "ULVO.Tarnwatch.Camera", "MigrationEnum", 7, start=0, limit=50, ownerHbId=0,
                    blGetSortInfo=True)["camInfo"]
        row = rows[-1]
        self.assertEqual((row["name"], row["ip"], row["from"], row["to"]),
                         (bike_shed["name"], bike_shed["host"], bike_shed["ownerHbId"], to))
        # The site's own migrations are of its cameras: one moved to its new server, one moving.
        for row, owner in zip(rows[:2], ("to", "from")):
            with self.subTest(row["name"]):
                cam = next(c for c in self.cameras if (c["name"], c["host"]) == (row["name"], row["ip"]))
                self.assertEqual(cam["ownerHbId"], row[owner])

    def test_system_information_tells_the_sites_clock(self):
        zone = zoneinfo.ZoneInfo("Asia/Shanghai")
        info = data(self.base, "ULVO.Tarnwatch.System", "Info", 1)
        shown = datetime.datetime.strptime(info["time"], "%Y-%m-%d %H:%M:%S").replace(tzinfo=zone)
        self.assertLess(abs((shown - datetime.datetime.now(zone)).total_seconds()), 5)
        self.assertEqual(info["time_zone"], "Beijing")
        # It runs on, and its uptime with it.
        time.sleep(1.1)
        later = data(self.base, "ULVO.Tarnwatch.System", "Info", 1)
        self.assertGreater(later["time"], info["time"])
        self.assertNotEqual(later["up_time"], info["up_time"])
        setting = data(self.base, "ULVO.Tarnwatch.System", "TimeGet", 1)[1]["data"]
        today = datetime.datetime.now(zone)
        self.assertEqual((setting["timezone"], setting["date"]),
                         ("Beijing", "%d/%d/%d" % (today.year, today.month, today.day)))

    def test_limited_account_gets_the_messages_of_the_cameras_it_sees(self):
        guard, admin = self.log_in(*GUARD), self.log_in(*ADMIN)
        api = "ULVO.Tarnwatch.TaskQueue"
        seen = {c["name"] for c in self.session_call(guard, "ULVO.Tarnwatch.Camera", "List", 8,
                                                     basic=True)["data"]["cameras"]}
        deadline = time.monotonic() + 20
        every = []
        while not every and time.monotonic() < deadline:
            time.sleep(0.3)
            every = self.session_call(admin, api, "List", 1, isReading=False)["data"]["msgqueue"]
        self.assertTrue(every, "no camera message came")
        self.assertTrue(any(m["param1"] not in seen for m in every))
        listed = self.session_call(guard, api, "List", 1, isReading=False)["data"]
        self.assertEqual([m for m in listed["msgqueue"] if m.get("param1") not in seen], [])
        self.assertEqual(listed["total"], len(listed["msgqueue"]))
        local = [c for c in self.cameras if not c["ownerHbId"] and not c["deleted"]]
        self.assertEqual(listed["localCamCnt"], len([c for c in local if c["name"] in seen]))
        self.assertEqual(self.session_call(admin, api, "List", 1, isReading=False)["data"]["localCamCnt"], len(local))


if __name__ == "__main__":
    unittest.main(verbosity=2)
