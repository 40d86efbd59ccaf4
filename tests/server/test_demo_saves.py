#!/usr/bin/python3
"""What the demo site saves is what it reads back: every settings family the client saves is
saved with every member changed, in the kinds the client sends, then loaded again and compared
member by member in the kinds the site served them in.

Run by CTest beside test_demo.py, whose helpers it shares."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from test_demo import DemoServer, call, data, post  # noqa: E402

CAMERA = "ULVO.Tarnwatch.Camera"


def camera(base, cam_id):
    return data(base, CAMERA, "GetInfo", 8, cameraIds=str(cam_id))["cameras"][0]


def site_camera(base, vendor=None, nth=0):
    """The nth camera of the logged-in server (of that vendor), as the camera window lists it."""
    listed = data(base, CAMERA, "List", 9)["cameras"]
    return [c for c in listed if c.get("ownerHbId") == 0 and not c.get("deleted")
            and (vendor is None or c.get("vendor") == vendor)][nth]


def week(text):
    return [[int(c) for c in text[d * 48:(d + 1) * 48]] for d in range(7)]


def camera_save_all(base):
    """The full editor's "CamSaveAll": every page's keys, numbers the pages keep as text sent as
    text, with the live-view keys added to the same "data" as the tab group sends them."""
    cam = site_camera(base, "Vivex")
    before = camera(base, cam["id"])
    schedule = "12" * 168
    download = "01" * 168
    sent = {
        "camServerId": 0, "camId": cam["id"], "blEditBeforeEn": False,
        "camFirmware": "2.7", "camName": "Gate renamed", "camFolder": "Gate renamed", "camPrefix": "Gate renamed",
        "camIP": "127.0.0.77", "camPort": "8081", "camDevice": "%s VX-9|2.7" % before["vendor"],
        "camMountType": "1", "camChannel": "2", "camUserName": "operator", "camPassWord": "new-secret",
        "camTvStandard": 2, "camVideoType": "MJPEG", "camStreamingType": "HTTP", "camAudioType": 2,
        "camFov": "wide", "camIsEnableAudio": True, "uiStmNoList": "2,3,1",
        "camRecStreamNo": 2, "camLiveStreamNo": 3, "camMobileStreamNo": 1,
        "camResolution": "640x480", "camFps": "12", "camRecBitrateCtrl": 1, "camRecSmartBitrateCtrl": 1,
        "camRecCbrBitrate": 3072, "camQuality": "4", "camRecAvgBitrate": 900,
        "camLiveResolution": "320x240", "camLiveFps": "8", "camLiveBitrateCtrl": 2, "camLiveSmartBitrateCtrl": 0,
        "camLiveCbrBitrate": 768, "camLiveQuality": "2", "camLiveAvgBitrate": 300,
        "camMobileResolution": "176x144", "camMobileFps": "5", "camMobileBitrateCtrl": 2,
        "camMobileSmartBitrateCtrl": 0, "camMobileCbrBitrate": 256, "camMobileQuality": "2", "camMobileAvgBitrate": 200,
        "edgeStgEnabled": True, "edgeStgRecMode": 2, "edgeStgRecDays": 3, "edgeStgRecStartTime": "01:00",
        "edgeStgRecStopTime": "05:00", "edgeStgRetrieve": 1,
        "camRecTime": "15", "camPreRecTime": "3", "camPostRecTime": "9", "camIsSetRecFolder": False,
        "camIsSetEvtPrefix": False, "camRecSharePath": "/volume2/rec", "camIsRotByDate": True, "camRotByDate": "14",
        "camIsRotBySpace": False, "camRotBySpace": "75",
        "profileSettingList": "1,0,2,2,1,1,0,0,2,1,0,1", "enableAdvCont": True, "advContTrigEvt": 5,
        "advContMinDuration": 20, "camSchedule": schedule, "edgeStgDownloadSch": download,
        "custom1Detect": 4, "custom1DIDetect": 1, "custom2Detect": 8, "custom2DIDetect": 2,
        "camRtspProtocol": 2, "camRtspKeepAlive": 2, "camApplyCodecOptimization": True,
        "camCodecOptimization": "high", "camApplyKeyFrameInterval": True, "camKeyFrameInterval": 60,
        "camDynamicGop": True, "camDynamicFps": True, "blThirdStreamProfile": False,
        "blDisableRec": True, "camRotOption": 1, "blAudioDisableRec": True, "blEnableExtDI": True,
        "extDIDev": 5000, "extDIPorts": 3,
        "doorLock": 1, "doorbell": 1, "rexButton": 1, "acsDuration": "12", "enableCallingNotify": False,
        "CallingNotifyAdoSrcId": 3, "CallingNotifyDuration": 45,
        "camLiveMode": 1, "camMobileLiveMode": 2, "enableAdvLive": True, "advLiveTrigAuto": True,
        "advLiveTrigSingle": True, "advLiveTrigEvt": 6, "advLiveMinDuration": 25, "enableMulticast": True,
        "enableMulticastMobile": False, "multicastGrpAddr": "239.1.1.1", "multicastVideoPort": "5000",
        "multicastAudioPort": "5002", "multicastGrpAddrMobile": "", "multicastVideoPortMobile": 0,
        "multicastAudioPortMobile": 0, "rtspPathTimeout": 2,
    }
    post(base, "ULVO.Tarnwatch.Camera.Wizard", "CamSaveAll", 1, actFromHost=False, data=sent)
    top = {"name": "Gate renamed", "firmware": "2.7", "host": "127.0.0.77", "port": 8081, "camMountType": 1,
           "channel_id": "2", "camFov": "wide", "uiStmNoList": "2,3,1", "blDisableRec": True,
           "blAudioDisableRec": True, "blEnableExtDI": True, "extDIDev": 5000, "extDIPorts": 3,
           "door_lock": 1, "doorbell": 1, "rex_button": 1, "acs_duration": 12, "enable_calling_notify": False,
           "calling_notify_ado_src_id": 3, "calling_notify_duration": 45,
           "camLiveMode": 1, "camMobileLiveMode": 2, "enableAdvLive": True, "advLiveTrigAuto": True,
           "advLiveTrigSingle": True, "advLiveTrigEvt": 6, "advLiveMinDuration": 25, "enableMulticast": True,
           "multicastGrpAddr": "239.1.1.1", "multicastVideoPort": 5000, "multicastAudioPort": 5002,
           "rtspPathTimeout": 2, "model": "VX-9"}
    detail = {"camUserName": "operator", "camPassWord": "new-secret", "camTvStandard": 2, "camVideoType": "MJPEG",
              "camAudioType": 2, "camRecStreamNo": 2, "camLiveStreamNo": 3, "camMobileStreamNo": 1,
              "camFolder": "Gate renamed", "camPrefix": "Gate renamed",
              "camResolution": "640x480", "camFps": 12, "camRecBitrateCtrl": 1, "camRecSmartBitrateCtrl": 1,
              "camRecCbrBitrate": 3072, "camQuality": "4", "camRecAvgBitrate": 900,
              "camLiveResolution": "320x240", "camLiveFps": 8, "camLiveBitrateCtrl": 2, "camLiveCbrBitrate": 768,
              "camLiveQuality": "2", "camLiveAvgBitrate": 300, "camMobileResolution": "176x144", "camMobileFps": 5,
              "camMobileBitrateCtrl": 2, "camMobileCbrBitrate": 256, "camMobileQuality": "2",
              "camMobileAvgBitrate": 200, "edgeStgEnabled": True, "edgeStgRecMode": 2, "edgeStgRecDays": 3,
              "edgeStgRecStartTime": "01:00", "edgeStgRecStopTime": "05:00", "edgeStgRetrieveAction": 1,
              "camRecTime": 15, "camPreRecTime": 3, "camPostRecTime": 9, "camIsSetRecFolder": False,
              "camIsSetEvtPrefix": False, "camRecSharePath": "/volume2/rec", "camIsRotByDate": True,
              "camRotByDate": 14, "camIsRotBySpace": False, "camRotBySpace": 75,
              "profileSettingList": "1,0,2,2,1,1,0,0,2,1,0,1", "enableAdvCont": True, "advContTrigEvt": 5,
              "advContMinDuration": 20, "camSchedule": week(schedule), "edgeStgDownloadSch": week(download),
              "custom1Detect": 4, "custom1DIDetect": 1, "custom2Detect": 8, "custom2DIDetect": 2,
              "camRtspProtocol": 2, "camRtspKeepAlive": 2, "camApplyCodecOptimization": True,
              "camCodecOptimization": "high", "camApplyKeyFrameInterval": True, "camKeyFrameInterval": 60,
              "camDynamicGop": True, "camDynamicFps": True, "camRotOption": 1}
    after = camera(base, cam["id"])
    return before, after, top, detail


def camera_save_v9(base):
    """The optimization tabs' and the intercom page's "Save" version 9 of one camera."""
    cam = site_camera(base, "Vivex", 1)
    before = camera(base, cam["id"])
    data(base, CAMERA, "Save", 9, id=cam["id"], camParamChkList=80, timeServer="pool.example", periodSyncTimeHour=6,
         lastSyncTime="2026-01-05 10:00:00", vdoMirror=1, vdoFlip=1, vdoRotation=2, expCtrl=4, expMode=3,
         dayBegin=6, dayEnd=20, osdStatus=0, osdFormat=2, osdPosition=5, restartDay=3,
         lastRestartTime="2026-01-04 03:00:00")
    data(base, CAMERA, "Save", 9, id=cam["id"], doorLock=1, doorbell=1, rexButton=1, acsDuration="12",
         enableCallingNotify=False, CallingNotifyAdoSrcId=4, CallingNotifyDuration=50)
    top = {"param_chklist": 80, "time_server": "pool.example", "period_sync_time_hour": 6,
           "last_sync_time": "2026-01-05 10:00:00", "video_mirror": True, "video_flip": True, "video_rotation": 2,
           "exposure_control": 4, "exposure_mode": 3, "daybegin": 6, "dayend": 20, "osd_status": False,
           "osd_format": 2, "osd_position": 5, "restart_day": 3, "last_restart_time": "2026-01-04 03:00:00",
           "door_lock": 1, "doorbell": 1, "rex_button": 1, "acs_duration": 12, "enable_calling_notify": False,
           "calling_notify_ado_src_id": 4, "calling_notify_duration": 50}
    return before, camera(base, cam["id"]), top, {}


def camera_record_rows(before, after, top, detail):
    rows = [("top " + k, v, after.get(k, "<missing>"), before.get(k)) for k, v in top.items()]
    rows += [("detailInfo " + k, v, after["detailInfo"].get(k, "<missing>"), before["detailInfo"].get(k))
             for k, v in detail.items()]
    return rows


POS_DEVICE = "ULVO.Tarnwatch.Transactions.Device"


def pos_devices(base):
    return data(base, POS_DEVICE, "Enum", 1, start=0, limit=100)["data"]


def pos_device_save(base):
    """The POS device edit window's save of the live till: every member its pages own changed,
    the port as text and the status "configuring", as the pages send them."""
    before = pos_devices(base)
    till = next(d for d in before if d["name"] == "Till 1")
    other_camera = next(c["id"] for c in data(base, CAMERA, "List", 9)["cameras"]
                        if c.get("ownerHbId") == 0 and c["id"] != till["pairedcam_id"])
    rule = {"begin": {"pattern": "OPEN", "match_type": 0}, "complete": {"pattern": "CLOSE", "match_type": 0},
            "cancel": {"pattern": "VOID", "match_type": 0}, "text_rule": []}
    changed = {"name": "Till 1 front", "connector": 1, "host": "192.0.2.31", "trans_source": 1, "baudrate": 19200,
               "databits": 7, "stopbits": 2, "paritycheck": 1, "flowcontrol": 2, "encoding": "BIG5",
               "pos_parsing_rule": rule, "pairedcam_id": other_camera,
               "pairedcam_stream": 2, "osd_position": 1, "osd_fontsize": 16, "osd_fontstyle": 0,
               "osd_fontcolor": "#FFAA00", "osd_textalign": 2, "osd_bg_color": "#102030", "osd_bg_trans": 55,
               "omit_segments": "5", "osd_keep_seconds": 45, "osd_clear_trigger": 1,
               "osd_clear_trigger_text": "THANK YOU"}
    sent = dict(changed, id=till["id"], hb_id=till["hb_id"], enable=till["enable"], status=5, port="9200",
                pairedcam_enable=True)
    post(base, POS_DEVICE, "Save", 1, objectJson=_json_text(sent), actFromHost=False)
    after = pos_devices(base)
    return before, after, dict(changed, port=9200), till


IOMODULE = "ULVO.Tarnwatch.IOModule"


def io_module_state(base, module_id):
    module = next(m for m in data(base, IOMODULE, "Enum", 1, start=0, limit=0)["modules"] if m["id"] == module_id)
    ports = data(base, IOMODULE, "EnumPort", 1, Id=module_id, IP=module["hostname"], Port=module["port"],
                 Vendor=module["vendor"], Model=module["model"])
    pairing = data(base, IOMODULE, "GetCamPairing", 1, Id=module_id)
    return module, ports, pairing


def io_module_save(base):
    """The I/O module editor's "Save": every field of the device, advanced, port and pairing tabs."""
    before = io_module_state(base, 5000)
    module, ports, _ = before
    camera_id = site_camera(base)["id"]
    # Every other port keeps the settings stored on the device and so sends no normal state.
    entries = [dict({"idx": p["idx"], "name": "Port %d renamed" % p["idx"], "type": 1 if p["io_type"] == 3 else 3,
                     "keep": p["idx"] % 2 == 0, "trigger_state": False},
                    **({} if p["idx"] % 2 == 0 else {"normal": 1 - max(0, p["normal_state"])})) for p in ports]
    pairing = [{"iomodule_id": 5000, "port_idx": i, "blEnablePairing": i % 2 == 1, "cam_owner_hb_id": 0,
                "cam_id": camera_id if i % 2 == 1 else 0} for i in range(len(ports))]
    post(base, IOMODULE, "Save", 1, ownerHbId=0, id=5000, name="Door contacts west", ip="127.0.9.41", port=8080,
         vendor=module["vendor"], model=module["model"], userName="operator", passWord="io-secret", enabled=True,
         status=0, DIOdata=entries, CamPairing=pairing, actFromHost=False, ntpEnable=True, timeServer="pool.example")
    after = io_module_state(base, 5000)
    rows = [("module " + k, v, after[0].get(k, "<missing>"), module.get(k)) for k, v in (
        ("name", "Door contacts west"), ("hostname", "127.0.9.41"), ("port", 8080), ("username", "operator"),
        ("enable_ntp", True), ("time_server", "pool.example"))]
    for entry, port, old in zip(entries, after[1], ports):
        rows += [("port %d %s" % (entry["idx"], k), entry[e], port.get(k, "<missing>"), old.get(k)) for k, e in (
            ("name", "name"), ("io_type", "type"), ("keep_setting", "keep"), ("normal_state", "normal"))
                 if e in entry and entry[e] != old.get(k)]
    for sent, got, old in zip(pairing, after[2], before[2]):
        rows += [("pairing %d %s" % (sent["port_idx"], k), sent[k], got.get(k, "<missing>"), old.get(k))
                 for k in ("blEnablePairing", "cam_id") if sent["port_idx"] % 2 == 1]
    return rows


def _json_text(value):
    import json
    return json.dumps(value, separators=(",", ":"))


def kinds(value):
    """A value with every scalar tagged by its JSON kind, so True and 1 differ."""
    if isinstance(value, dict):
        return {k: kinds(v) for k, v in value.items()}
    if isinstance(value, list):
        return [kinds(v) for v in value]
    return (type(value).__name__, value)


class TestDemoSaves(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = DemoServer("--demo-no-clips", "--demo-push-seconds", "0")
        cls.base = cls.server.base

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def assertReadBack(self, rows):
        """rows: (member, expected, read back, first served). A member reads back as saved, in
        the kind the site first served it in; a member that already held the saved value does
        not show that the save reached it."""
        for member, expected, got, served in rows:
            with self.subTest(member=member):
                self.assertNotEqual(kinds(served), kinds(expected), "%s was not changed by the save" % member)
                self.assertEqual(kinds(got), kinds(expected))
                if served is not None:
                    self.assertEqual(type(got), type(served), "%s changed its kind" % member)

    def test_camera_settings_read_back_as_saved(self):
        for family, save in (("camera CamSaveAll", camera_save_all), ("camera Save v9", camera_save_v9)):
            with self.subTest(family=family):
                self.assertReadBack(camera_record_rows(*save(self.base)))

    def test_pos_device_reads_back_in_the_servers_kinds_in_its_place(self):
        before, after, changed, till = pos_device_save(self.base)
        saved = next(d for d in after if d["id"] == till["id"])
        self.assertReadBack([(k, v, saved.get(k, "<missing>"), till.get(k)) for k, v in changed.items()])
        # The state the server knows, not the "configuring" every save sends; and the devices
        # stay in their order, so the live till is still the first.
        self.assertEqual(saved["status"], till["status"])
        self.assertEqual([d["id"] for d in after], [d["id"] for d in before])

    def test_io_module_reads_back_as_saved(self):
        self.assertReadBack(io_module_save(self.base))


if __name__ == "__main__":
    unittest.main(verbosity=2)
