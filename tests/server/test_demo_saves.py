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

from demo_calls import as_account, as_account_data, log_in, on_server, on_server_data  # noqa: E402
from test_demo import DemoServer, call, control, data, post  # noqa: E402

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


def saved(base, api, method, version=1, **params):
    """A save in the client's form (a POST, as long forms go), which must succeed."""
    reply = post(base, api, method, version, **params)
    assert reply.get("success"), "%s %s failed: %r" % (api, method, reply)


def rows_of(family, expected, got, before):
    return [("%s %s" % (family, k), v, got.get(k, "<missing>"), before.get(k)) for k, v in expected.items()]


def notification_save(base):
    """The Notification app's three tabs: e-mail (own mode), advanced, push service."""
    mail_api, push_api, adv_api = MAIL_API, PUSH_API, "ULVO.Tarnwatch.Notification"
    mail_before = data(base, mail_api, "GetSetting", 1)
    adv_before = data(base, adv_api, "GetAdvSetting", 1)
    push_before = data(base, push_api, "GetSetting", 1)
    mail = {"attachSnapshot": False, "enableInterval": False, "msgInterval": 9, "mailEnable": False,
            "primaryEmail": "desk@harbour.example", "secondaryEmail": "", "subjectPrefix": "[Harbour]",
            "smtpServer": "smtp.harbour.example", "smtpServerPort": 465, "auth": False, "authUserName": "desk",
            "authPassword": "mail-secret", "ssl": False, "senderName": "Harbour desk",
            "senderMail": "desk@harbour.example"}
    saved(base, mail_api, "SetSetting", 1, mailMethod=0, smtpServerProvider="CUSTOM",
         mail_recipient="desk@harbour.example", oauthApply=False, **mail)
    adv = {"blSyncHollexNotify": not adv_before["blSyncHollexNotify"], "blCompactMsg": not adv_before["blCompactMsg"],
           "tq_pkg_name": "Harbourwatch", "company_name": "Harbour", "CompactMsgInterval": 300}
    saved(base, adv_api, "SetAdvSetting", 1, **adv)
    push = {"ulvoMailEnable": False, "primaryEmail": "desk@harbour.example", "secondaryEmail": "",
            "mobileEnable": False, "attachSnapshot": False, "enableInterval": True, "msgInterval": 7}
    saved(base, push_api, "SetSetting", 1, **push)
    # The password is the server's: it reads back as the placeholder, and is stored as sent.
    stored = control(base, "notification-email")["own"]["authPassword"]
    return (rows_of("e-mail", {k: v for k, v in mail.items() if k != "authPassword"},
                    data(base, mail_api, "GetSetting", 1), mail_before)
            + [("e-mail stored password", mail["authPassword"], stored, None)]
            + rows_of("advanced", adv, data(base, adv_api, "GetAdvSetting", 1), adv_before)
            + rows_of("push", push, data(base, push_api, "GetSetting", 1), push_before))


MAIL_API = "ULVO.Tarnwatch.Notification.Email"
PUSH_API = "ULVO.Tarnwatch.Notification.PushService"
LOG_API = "ULVO.Tarnwatch.Log"


def log_sending_save(base):
    """The Log app's log-sending page: the six "logSendCfg" members."""
    before = data(base, LOG_API, "GetSendLogSetting", 1)["logSendCfg"]
    cfg = {"enable_send": not before["enable_send"], "destination_ip": "syslog.harbour.example",
           "port": 6514, "protocol": "tcp" if before["protocol"] != "tcp" else "udp",
           "format": "IETF" if before["format"] != "IETF" else "BSD", "enable_ssl": not before["enable_ssl"]}
    saved(base, LOG_API, "SetSendLogSetting", 1, logSendCfg=cfg)
    return rows_of("log sending", cfg, data(base, LOG_API, "GetSendLogSetting", 1)["logSendCfg"], before)


ARCHIVE_API = "ULVO.Tarnwatch.Archiving.Pull"


def archiving_save(base):
    """The archive task editor's save of one task: the members of its six pages (numbers the
    storage and source pages keep as text sent as text, the protocol as a flag)."""
    before = data(base, ARCHIVE_API, "ListTask")["task"][0]
    source = data(base, ARCHIVE_API, "LoginSourceHB", id=before["id"])["data"]["cameras"]
    chosen = source[:2]
    cam_info = [{"id": c["id"], "newName": c.get("newName", ""), "vendor": c.get("vendor", ""),
                 "model": c.get("model", ""), "firmware": c.get("firmware", ""), "channel": c.get("channel", ""),
                 "folder": c.get("folder", ""), "ip": c.get("ip", ""), "port": c.get("port", 80),
                 "deleted": c.get("deleted", False), "status": c.get("status", 1), "channel_id": c.get("channel", "")}
                for c in chosen]
    week = "".join(str((d + h) % 2) for d in range(7) for h in range(48))
    sent = {"id": before["id"], "name": before["name"] + " edited", "type": 3 if before["type"] != 3 else 1,
            "execTime": 0, "schedule": week,
            "hostname": before["hostname"], "port": str(before["port"] + 1), "protocol": not before["protocol"],
            "username": "archiver", "passwd": "arch-secret", "srcHbId": before.get("srcHbId", 0),
            "camIds": ",".join(str(c["id"]) for c in chosen), "camInfo": cam_info,
            "recStartTm": 1700000000, "recEndTm": 0, "recSchedule": week[::-1],
            "storagePath": "/volume2/archive", "blCustomFolder": True, "customFolder": "harbour",
            "blLimitBySize": not before.get("blLimitBySize", False), "sizeLimitGB": "250", "blLimitByDate": True, "dayLimit": "45",
            "blRotateFile": not before.get("blRotateFile", False), "blUseRecDet": not before.get("blUseRecDet", False),
            "recMode": "1,2", "blSrcRecNoOverlap": True, "hbSerial": before.get("hbSerial", ""),
            "didCode": "dev-code"}
    saved(base, ARCHIVE_API, "SaveTask", **sent)
    after = next(t for t in data(base, ARCHIVE_API, "ListTask")["task"] if t["id"] == before["id"])
    expected = {k: sent[k] for k in ("name", "type", "schedule", "username", "camIds", "recStartTm", "recSchedule",
                                     "storagePath", "blCustomFolder", "customFolder", "blLimitBySize",
                                     "blRotateFile", "blUseRecDet", "recMode")}
    expected.update(port=before["port"] + 1, protocol=0 if before["protocol"] else 1, sizeLimitGB=250, dayLimit=45)
    rows = rows_of("archive task", expected, after, before)
    rows.append(("archive task cameras", [c["id"] for c in chosen], [c.get("id") for c in after.get("cameras", [])],
                 [c.get("id") for c in before.get("cameras", [])]))
    # Another task set to archive every camera of its source.
    other = data(base, ARCHIVE_API, "ListTask")["task"][1]
    saved(base, ARCHIVE_API, "SaveTask", id=other["id"], camIds="", camInfo=None)
    every = next(t for t in data(base, ARCHIVE_API, "ListTask")["task"] if t["id"] == other["id"])
    rows += rows_of("archive task", {"blAllCam": True}, every, other)
    # Secrets stay the server's.
    rows.append(("archive task hands out its password", False, "passwd" in after, True))
    return rows


HOME_API = "ULVO.Tarnwatch.HomeMode"


def home_mode_save(base):
    """The Home Mode app's saves: schedule, the profile's general, recording and notification
    pages, and the geofence."""
    before = data(base, HOME_API, "GetInfo", 1)
    schedule = "".join(str((d * 48 + h) // 5 % 2) for d in range(7) for h in range(48))
    rec = "".join(str((d + h) % 4) for d in range(7) for h in range(48))
    saved(base, HOME_API, "SaveSchedule", 1, mode_schedule_on=not before["mode_schedule_on"], mode_schedule=schedule)
    general = {"rec_schedule_on": not before["rec_schedule_on"], "notify_on": not before["notify_on"],
               "streaming_on": not before["streaming_on"], "actrule_on": not before["actrule_on"],
               "cameras": "-1", "io_modules": "5000"}
    saved(base, HOME_API, "SaveProfileGeneral", 1, **general)
    system = {"rec_schedule": rec, "custom1_det": 8, "custom2_det": 5, "custom1_di": 0, "custom2_di": 1,
              "stream_profile": "2,2,1,1,0,0", "actrules": "3,4"}
    saved(base, HOME_API, "SaveSysSetting", 1, save_rec_schedule=True, save_stream_profile=True,
         save_action_rule=True, **system)
    filters = {str(e["eventType"]): 7 - e["filter"] for e in before["notify_event_list"]}
    saved(base, HOME_API, "SaveNotifyFilter", 1, **filters)
    fence = {"geo_lat": before["geo_lat"] + 0.01, "geo_lng": before["geo_lng"] - 0.01, "geo_radius": 450,
             "geo_delay_time": 60}
    saved(base, HOME_API, "SaveGeofence", 1, **fence)
    after = data(base, HOME_API, "GetInfo", 1)
    expected = dict(general, mode_schedule_on=not before["mode_schedule_on"], mode_schedule=schedule, **system, **fence)
    got = {str(e["eventType"]): e["filter"] for e in after["notify_event_list"]}
    was = {str(e["eventType"]): e["filter"] for e in before["notify_event_list"]}
    return rows_of("home mode", expected, after, before) + rows_of("home mode notification", filters, got, was)


SNAPSHOT_API = "ULVO.Tarnwatch.SnapShot"


def snapshot_settings_save(base):
    """The Snapshot app's advanced page: all nine members of the settings record."""
    before = data(base, SNAPSHOT_API, "GetSetting", 1)["setting"]
    setting = {"addTimestamp": not before["addTimestamp"], "timestampPosition": 1 - before["timestampPosition"],
               "limitTotalSize": not before["limitTotalSize"], "limitSizeInMB": 2048,
               "limitByTime": not before["limitByTime"], "limitTimeInDate": 90, "storagePath": "/volume2/rec",
               "sortInfo": 1 - before["sortInfo"], "namingRule": 1 - before["namingRule"]}
    saved(base, SNAPSHOT_API, "SaveSetting", 1, **setting)
    return rows_of("snapshot settings", setting, data(base, SNAPSHOT_API, "GetSetting", 1)["setting"], before)


DOOR_API = "ULVO.Tarnwatch.AxisAcsCtrler"


def door_controller_save(base):
    """The door controller editor's "Save": the controller, each door and its identification
    points, the password left as the placeholder the editor shows for "unchanged"."""
    before = next(c for c in data(base, DOOR_API, "Enum", 1, start=0, limit=50)["data"] if c["id"] == 1)
    camera = site_camera(base, nth=3)
    doors = [{"name": d["name"] + " west", "enable_cam": not d["enable_cam"], "cam_hb_id": camera["ownerHbId"],
              "cam_id": camera["id"] if not d["enable_cam"] else 0, "access_time": d["access_time"] + 3,
              "long_access_time": d["long_access_time"] + 5, "token": d["token"],
              "auth_profile_schedule": [{"direction": s["direction"], "schedule": "0" * 168 + "1" * 168,
                                         "custom_auth": "pin"} for s in d["auth_profile_schedule"]]}
             for d in before["door"]]
    points = [dict(p, enable_pin_range=True, min_pin_length=5, max_pin_length=8) for p in before["idpoint"]]
    controller = {"enable": True, "door": doors, "id": before["id"], "name": before["name"] + " B",
                  "host": "127.0.8.21", "port": before["port"] + 1, "username": "admin2", "password": "k7_Xm-4_",
                  "time_server": "pool.example", "time_zone": "Europe/Berlin", "idpoint": points}
    post(base, DOOR_API, "Save", 1, arrayJson=_json_text([controller]))
    after = next(c for c in data(base, DOOR_API, "Enum", 1, start=0, limit=50)["data"] if c["id"] == 1)
    rows = rows_of("controller", {k: controller[k] for k in ("name", "host", "port", "username", "time_server",
                                                             "time_zone")}, after, before)
    for sent, got, old in zip(doors, after["door"], before["door"]):
        rows += rows_of("door %s" % sent["token"], {k: v for k, v in sent.items() if k not in ("token", "cam_hb_id")},
                        got, old)
    for sent, got, old in zip(points, after["idpoint"], before["idpoint"]):
        rows += rows_of("id point %d" % sent["id"], {k: sent[k] for k in ("min_pin_length", "max_pin_length")},
                        got, old)
    return rows


USER_API = "ULVO.Tarnwatch.UserPrivilege"


def users(base):
    return data(base, USER_API, "Enum", start=0, limit=-1, enumMode=0, status="1,2,3,4", privilege=4)["Account"]


def user_save(base):
    """The user editor's "EditUser": name, description, language, password and an account
    disabled from a later date, which a server keeps as active until that date."""
    before = next(u for u in users(base) if u["status"] == 1 and u["user"] != "guard")
    detail_before = data(base, USER_API, "Detail", userName=before["user"])
    later = "2099/12/31"
    sent = {"editInfo": True, "id": before["id"], "userName": before["user"], "oriDisplayLang": before["lang"],
            "newName": before["user"] + "2", "userDesc": "Night desk", "displayLang": "deu" if before["lang"] != "deu"
            else "fre", "userPwd": "1", "userConfirmPwd": "2", "status": 3, "expiredDate": later}
    saved(base, USER_API, "EditUser", **sent)
    after = data(base, USER_API, "Detail", userName=sent["newName"])
    expected = {"user": sent["newName"], "fullname": "Night desk", "lang": sent["displayLang"], "status": 4,
                "expiredDate": later}
    return rows_of("user", expected, after, detail_before)


def system_save(base):
    """The System app's network interface and time settings."""
    ethernet = data(base, "ULVO.Core.Network.Ethernet", "list", 1)[0]
    config = {"ifname": ethernet["ifname"], "is_default_gateway": not ethernet.get("is_default_gateway", False),
              "enable_ha_ip": False, "mtu": 9000, "use_dhcp": False, "ip": "192.168.1.77", "mask": "255.255.0.0",
              "gateway": "192.168.1.254", "dns": "192.168.1.53", "enable_vlan": True, "vlan_id": 12}
    saved(base, "ULVO.Core.Network.Ethernet", "set", 1, configs=[config])
    after = next(e for e in data(base, "ULVO.Core.Network.Ethernet", "list", 1) if e["ifname"] == config["ifname"])
    # The interface keeps its fixed address (no DHCP) and its high-availability setting.
    rows = rows_of("network %s" % config["ifname"],
                   {k: v for k, v in config.items() if k not in ("ifname", "enable_ha_ip", "use_dhcp")}, after, ethernet)
    # The clock set by hand, then kept by a time server.
    time_before = data(base, "ULVO.Tarnwatch.System", "TimeGet", 1)[1]["data"]
    # Each member other than the clock shows: the clock runs, so it may stand at any hour.
    manual = {"timezone": "Taipei" if time_before.get("timezone") != "Taipei" else "Amsterdam",
              "enable_ntp": "manual", "change_time": True, "date": "2030/3/4",
              "hour": (time_before["hour"] + 5) % 24, "minute": (time_before["minute"] + 6) % 60, "second": 7}
    saved(base, "ULVO.Tarnwatch.System", "TimeSet", 1, TimeSetting=manual)
    set_by_hand = data(base, "ULVO.Tarnwatch.System", "TimeGet", 1)[1]["data"]
    # The clock runs on from where it was set.
    rows += rows_of("time", {k: v for k, v in manual.items() if k not in ("change_time", "second")}, set_by_hand,
                    time_before)
    rows.append(("time second", True, 0 <= set_by_hand["second"] - manual["second"] <= 2, None))
    ntp = {"timezone": time_before.get("timezone"), "enable_ntp": "ntp", "server": "time.harbour.example"}
    saved(base, "ULVO.Tarnwatch.System", "TimeSet", 1, TimeSetting=ntp)
    rows += rows_of("time", ntp, data(base, "ULVO.Tarnwatch.System", "TimeGet", 1)[1]["data"], set_by_hand)
    return rows


VD_API = "ULVO.Tarnwatch.Viewdeck"


def decoder_save(base):
    """The decoder settings editor's "Edit": the name and the system settings."""
    before = next(d for d in data(base, VD_API, "Enum", 1)["VD"] if d["id"] == 1)
    sent = {"name": before["name"] + " 2", "ip": before["ip"], "platform": before["platform"], "vdId": before["id"],
            "mac": before["macAddr"], "version": before["version"], "maxch": str(before["maxch"]),
            "capFlags": str(before["capFlags"]), "dhcp": "manual", "newIP": "192.168.10.61",
            "subnet": "255.255.0.0", "gateway": "192.168.10.254", "dns": "192.168.10.53",
            "timezone": "Taipei" if before["timezone"] != "Taipei" else "Greenwich", "language": "deu"}
    saved(base, VD_API, "Edit", 1, data=sent)
    after = next(d for d in data(base, VD_API, "Enum", 1)["VD"] if d["id"] == 1)
    expected = {"name": sent["name"], "ip": sent["newIP"], "mask": sent["subnet"], "gateway": sent["gateway"],
                "dns": sent["dns"], "timezone": sent["timezone"], "language": sent["language"]}
    return rows_of("decoder", expected, after, before)


ALERT_SETTING = "ULVO.Tarnwatch.Alert.Setting"


def alert_advanced_save(base):
    """The alert window's Advanced page: every member, on the logged-in server and, as the central
    management's live view settings save it, on a recording server, which keeps its own."""
    rows = []
    for hb_id in (0, 1):
        before = on_server_data(base, hb_id, ALERT_SETTING, "GetAdvSetting")
        sent = {"enableBeep": not before["enableBeep"], "enableIconFlash": not before["enableIconFlash"],
                "blRecRotBySize": not before["blRecRotBySize"], "frameType": 1 if before["frameType"] != 1 else 2,
                "logRotDay": before["logRotDay"] + 15 + hb_id, "recRotDay": before["recRotDay"] + 3 + hb_id,
                "recRotSize": before["recRotSize"] + 150 + hb_id, "maxPopout": 3 + hb_id}
        assert on_server(base, hb_id, ALERT_SETTING, "SetAdvSetting", **sent)["success"]
        rows += rows_of("alert advanced on server %d" % hb_id, sent,
                        on_server_data(base, hb_id, ALERT_SETTING, "GetAdvSetting"), before)
    return rows


def demo_camera(base, **like):
    """The first camera of the site's stores that has every member of like with its value."""
    cameras = control(base, "global-stores-state")["cameras"]["cameras"]
    return next(c for c in cameras if not c.get("deleted") and all(c.get(k) == v for k, v in like.items()))


def alert_camera_save(base):
    """The alert window's camera list: every event of a camera with two inputs ticked the other
    way, as the list sends them (the event bits, each input by its index)."""
    cam = demo_camera(base, multiDI=True, DINum=2)
    asked = [{"id": cam["id"], "itemType": 0, "location": 0}]
    before = data(base, ALERT_SETTING, "GetCamSetting", camList=asked)
    device = {"id": cam["id"], "hbId": cam["ownerHbId"], "devType": before[0]["devType"], "checkEvents": 0,
              "uncheckEvents": 0}
    for entry in before:
        into = "uncheckEvents" if entry["checked"] else "checkEvents"
        device[into] |= entry["eventId"]
        if "index" in entry:
            device.setdefault("diIdxAryUnchecked" if entry["checked"] else "diIdxAryChecked", []).append(
                entry["index"])
    saved(base, ALERT_SETTING, "SaveCamSetting", camList=[device])
    after = data(base, ALERT_SETTING, "GetCamSetting", camList=asked)

    def checks(entries):
        return {"event %d%s" % (e["eventId"], " input %d" % e["index"] if "index" in e else ""): e["checked"]
                for e in entries}
    return rows_of("alert camera %s" % cam["name"], {k: not v for k, v in checks(before).items()}, checks(after),
                   checks(before))


def log_types_save(base):
    """The Log app's Advanced page: every log type ticked the other way."""
    before = data(base, LOG_API, "GetSetting", 3)
    saved(base, LOG_API, "SetSetting", 3, data=[{"TQLogType": t["TQLogType"], "enable": not t["enable"]}
                                                for t in before])

    def enabled(types):
        return {"type %d enable" % t["TQLogType"]: t["enable"] for t in types}
    return rows_of("log", {k: not v for k, v in enabled(before).items()},
                   enabled(data(base, LOG_API, "GetSetting", 3)), enabled(before))


def log_archive_rows(family, api, version, base, folder):
    """The archive page of the Log and I/O module apps: every member of "log_archive_cfg"."""
    before = data(base, api, "GetArchiveSetting", version)["log_archive_cfg"]
    cfg = {"kept_days": before["kept_days"] + 10, "limit_by_size": not before["limit_by_size"],
           "size_limit_mb": before["size_limit_mb"] + 500, "limit_by_num": not before["limit_by_num"],
           "num_limit": 10000000 if before["num_limit"] != 10000000 else 100000, "archive": not before["archive"],
           "archive_path": folder, "archive_in_text": not before["archive_in_text"],
           "compress_archive": not before["compress_archive"]}
    saved(base, api, "SetArchiveSetting", version, log_archive_cfg=cfg)
    return rows_of(family, cfg, data(base, api, "GetArchiveSetting", version)["log_archive_cfg"], before)


def log_archive_save(base):
    return log_archive_rows("log archive", LOG_API, 3, base, "/volume1/logs")


def io_module_archive_save(base):
    return log_archive_rows("I/O module archive", IOMODULE, 1, base, "/volume1/io-logs")


TRANSACTION_API = "ULVO.Tarnwatch.Transactions.Transaction"


def transaction_archive_save(base):
    """The POS app's archive page: the days, the size limit, the archive folder and another share."""
    before = data(base, TRANSACTION_API, "GetArchiveConf")["log_archive_cfg"]
    shares = data(base, "ULVO.Tarnwatch.Share", "ListRecShare")["sharelist"]
    other = next(s["shareId"] for s in shares if s["shareId"] != before["shareId"])
    cfg = {"log_kept_days": before["log_kept_days"] + 5, "video_kept_days": before["video_kept_days"] + 2,
           "limit_by_size": not before["limit_by_size"], "size_limit_gb": before["size_limit_gb"] + 20,
           "archive": not before["archive"], "archive_path": "/volume1/pos-archive",
           "archive_in_text": not before["archive_in_text"], "compress_archive": not before["compress_archive"],
           "shareId": other}
    saved(base, TRANSACTION_API, "SetArchiveConf", log_archive_cfg=cfg)
    return rows_of("transaction archive", cfg, data(base, TRANSACTION_API, "GetArchiveConf")["log_archive_cfg"],
                   before)


def task_queue_settings_save(base):
    """The messages window's Advanced tab: every event type's show flag the other way."""
    api = "ULVO.Tarnwatch.TaskQueue"
    before = data(base, api, "GetSetting")
    saved(base, api, "SetSetting", data=[{"logTypeKey": s["logTypeKey"], "blShow": not s["blShow"]} for s in before])

    def shown(settings):
        return {s["logTypeKey"] + " blShow": s["blShow"] for s in settings}
    return rows_of("messages", {k: not v for k, v in shown(before).items()}, shown(data(base, api, "GetSetting")),
                   shown(before))


AUDIO_API = "ULVO.Tarnwatch.AudioOut"


def two_way_audio_save(base):
    """The two-way audio window: another gain of the camera's list, then the camera's own
    setting kept (the window then sends no gain)."""
    cam = demo_camera(base, multiDI=True, DINum=2)
    before = data(base, AUDIO_API, "EnumSetting", camId=cam["id"])
    gain = next(g["gain"] for g in before["gainList"] if g["gain"] != before["outputGain"])
    saved(base, AUDIO_API, "SaveSetting", camId=cam["id"], keepSetting=False, outputGain=gain)
    chosen = data(base, AUDIO_API, "EnumSetting", camId=cam["id"])
    saved(base, AUDIO_API, "SaveSetting", camId=cam["id"], keepSetting=True)
    kept = data(base, AUDIO_API, "EnumSetting", camId=cam["id"])
    return (rows_of("two-way audio", {"outputGain": gain}, chosen, before)
            + rows_of("two-way audio", {"keepSetting": True}, kept, before))


def intercom_archive_save(base):
    """The intercom app's archive tab of the door station, on its recording server: the days as
    the field's text, the count limit and its choice."""
    cam = demo_camera(base, deviceType=128)
    hb_id, cam_id = cam["ownerHbId"], cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"]
    api = "ULVO.Tarnwatch.Camera.Intercom"
    before = on_server_data(base, hb_id, api, "GetArchSetting", cameraId=cam_id)
    sent = {"kept_days": str(before["kept_days"] + 7), "limit_by_num": not before["limit_by_num"],
            "num_limit": 100000 if before["num_limit"] != 100000 else 10000}
    assert on_server(base, hb_id, api, "SetArchSetting", cameraId=cam_id, **sent)["success"]
    return rows_of("intercom archive", dict(sent, kept_days=before["kept_days"] + 7),
                   on_server_data(base, hb_id, api, "GetArchSetting", cameraId=cam_id), before)


def digital_ports_save(base):
    """The I/O port window's inputs and outputs of a camera with two of each: every field of each
    port, sent to the logged-in server by the camera's id there, as the window saves them."""
    cam = demo_camera(base, multiDI=True, DINum=2)
    inputs = data(base, "ULVO.Tarnwatch.Camera.Event", "DIEnum", camId=cam["id"])["DIParam"]
    sent_in = [{"idx": i, "keep": False, "name": p["name"] + " renamed", "normal": 1 - p["normal"]}
               for i, p in enumerate(inputs)]
    saved(base, "ULVO.Tarnwatch.Camera.Event", "DIParamSave", camId=cam["id"], DIData=sent_in)
    outputs = data(base, "ULVO.Tarnwatch.DigitalOutput", "Enum", camId=cam["id"])["list"]
    sent_out = [{"idx": i, "keep_setting": not o["keep_setting"], "trigger_state": not o["trigger_state"],
                 "name": o["name"] + " renamed"} for i, o in enumerate(outputs)]
    # The normal state goes only with a port that keeps no setting of its own.
    for item, old in zip(sent_out, outputs):
        if not item["keep_setting"]:
            item["normal_state"] = 1 - old["normal_state"]
    saved(base, "ULVO.Tarnwatch.DigitalOutput", "SaveMulti", camId=cam["id"], DOData=sent_out)
    inputs_after = data(base, "ULVO.Tarnwatch.Camera.Event", "DIEnum", camId=cam["id"])["DIParam"]
    outputs_after = data(base, "ULVO.Tarnwatch.DigitalOutput", "Enum", camId=cam["id"])["list"]
    rows = []
    for sent, got, old in zip(sent_in, inputs_after, inputs):
        rows += rows_of("input %d" % sent["idx"], {k: v for k, v in sent.items() if k != "idx" and
                                                   v != old.get(k)}, got, old)
    for sent, got, old in zip(sent_out, outputs_after, outputs):
        rows += rows_of("output %d" % sent["idx"], {k: v for k, v in sent.items() if k != "idx"}, got, old)
    return rows


FISHEYE_API = "ULVO.Tarnwatch.Fisheye"


def fisheye_save(base):
    """The fisheye window: a region renamed, of another dewarp type and with other views, and a new
    region, on the fisheye camera's server by its id there."""
    cam = demo_camera(base, name="Atrium fisheye")
    hb_id, cam_id = cam["ownerHbId"], cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"]
    regions = on_server_data(base, hb_id, FISHEYE_API, "Load", camIdList=str(cam_id))["feRegionList"]
    first = regions[0]
    views = [{"type": v["type"], "posX": v["posX"] + 40, "posY": v["posY"] + 30, "zoom": v["zoom"] + 5}
             for v in first["regions"]]
    edited = {"id": first["id"], "name": first["name"] + " west", "type": 1 if first["type"] != 1 else 0}
    assert on_server(base, hb_id, FISHEYE_API, "Save", camId=cam_id, regions=_json_text(views), **edited)["success"]
    added = on_server_data(base, hb_id, FISHEYE_API, "Save", id=0, name="Stairs", type=2, camId=cam_id,
                           regions=_json_text([{"type": 2, "posX": 300, "posY": 200, "zoom": 10}]))
    after = {r["id"]: r for r in on_server_data(base, hb_id, FISHEYE_API, "Load",
                                                camIdList=str(cam_id))["feRegionList"]}
    rows = rows_of("fisheye region", {"name": edited["name"], "type": edited["type"], "regions": views},
                   after.get(first["id"], {}), first)
    rows += rows_of("new fisheye region", {"name": "Stairs", "type": 2,
                                           "regions": [{"type": 2, "posX": 300, "posY": 200, "zoom": 10}]},
                    after.get(added["id"], {}), {})
    return rows


def analytics_save(base):
    """The analytics window: every member of the setting, read back from the camera's record."""
    cam = demo_camera(base, name="Parking south")
    hb_id, cam_id = cam["ownerHbId"], cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"]

    def record():
        listed = data(base, CAMERA, "List", 8, cameraIds=str(cam["id"]), liveviewAnalytics=True)["cameras"]
        return next(c for c in listed if c["id"] == cam["id"])
    before = record()
    region = "".join("1" if n % 3 == 0 else "0" for n in range(len(before["analyticsRegion"])))
    sent = {"type": 2 if before["analyticsType"] != 2 else 3, "sens": before["analyticsSens"] + 1,
            "showFrame": not before["analyticsFrame"], "showLine": not before["analyticsLine"],
            "showVirtualFence": not before["analyticsVirtualFence"], "dwellTime": before["analyticsDwellTime"] + 5,
            "direction": before["analyticsDirection"] + 1, "objSize": before["analyticsObjSize"] + 1,
            "region": region}
    assert on_server(base, hb_id, "ULVO.Tarnwatch.Analytics.Setting", "Save", action="save", camId=cam_id,
                     **sent)["success"]
    names = {"type": "analyticsType", "sens": "analyticsSens", "showFrame": "analyticsFrame",
             "showLine": "analyticsLine", "showVirtualFence": "analyticsVirtualFence",
             "dwellTime": "analyticsDwellTime", "direction": "analyticsDirection", "objSize": "analyticsObjSize",
             "region": "analyticsRegion"}
    return rows_of("analytics", {names[k]: v for k, v in sent.items()}, record(), before)


def ptz_save(base):
    """The PTZ window: the camera's speeds (its Advanced tab sends only what changed), a preset
    renamed at its position and a patrol with another speed, stay and presets, on the camera's
    server by its id there."""
    cam = demo_camera(base, ptzSpeedConfig=1)
    hb_id, cam_id = cam["ownerHbId"], cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"]
    speeds = on_server_data(base, hb_id, "ULVO.Tarnwatch.PTZ.Preset", "GetInfo", cameraId=cam_id)
    sent = {"ptz_speed_keep_origin": not speeds["ptz_speed_keep_origin"], "pt_speed": speeds["pt_speed"] % 5 + 1,
            "zoom_speed": speeds["zoom_speed"] % 5 + 1}
    assert on_server(base, hb_id, CAMERA, "SetPtzParameter", 8, cameraIds=cam_id, **sent)["success"]
    rows = rows_of("PTZ speeds", sent, on_server_data(base, hb_id, "ULVO.Tarnwatch.PTZ.Preset", "GetInfo",
                                                      cameraId=cam_id), speeds)
    presets = on_server_data(base, hb_id, "ULVO.Tarnwatch.PTZ", "ListPreset", 4, cameraId=cam_id,
                             doSync=True)["presets"]
    preset = presets[-1]
    renamed = {"name": preset["name"] + " north", "speed": preset.get("speed", 3) % 5 + 1}
    assert on_server(base, hb_id, "ULVO.Tarnwatch.PTZ.Preset", "SetPreset", cameraId=cam_id,
                     position=preset["position"], **renamed)["success"]
    after = {p["position"]: p for p in on_server_data(base, hb_id, "ULVO.Tarnwatch.PTZ", "ListPreset", 4,
                                                      cameraId=cam_id, doSync=True)["presets"]}
    rows += rows_of("PTZ preset %d" % preset["position"], renamed, after.get(preset["position"], {}), preset)
    patrols = on_server_data(base, hb_id, "ULVO.Tarnwatch.PTZ.Patrol", "Enum", camId=cam_id)["patrol"]
    patrol = patrols[0]
    stops = [{"name": p["name"], "position": p["position"], "type": p.get("type", 0)} for p in presets[::-1]]
    changed = {"name": patrol["name"] + " late", "speed": patrol["speed"] % 5 + 1,
               "stayTime": patrol["stayTime"] + 5, "presetList": stops}
    assert on_server(base, hb_id, "ULVO.Tarnwatch.PTZ.Patrol", "Save", camId=cam_id, id=patrol["id"],
                     **changed)["success"]
    kept = {p["id"]: p for p in on_server_data(base, hb_id, "ULVO.Tarnwatch.PTZ.Patrol", "Enum",
                                               camId=cam_id)["patrol"]}
    rows += rows_of("PTZ patrol %d" % patrol["id"], changed, kept.get(patrol["id"], {}), patrol)
    return rows


DISPLAY_API = "ULVO.Tarnwatch.PersonalSettings.Layout"


def display_settings_save(base):
    """The live view's and the timeline's display settings (labels, fixed ratio), each account its
    own: the administrator changes both apps', the limited account's stay as they were."""
    admin = log_in(base, "admin", "tarnwatch-demo")
    guard = log_in(base, "guard", "tarnwatch-guard")
    before = as_account_data(base, admin, DISPLAY_API, "LoadSetting")
    guard_before = as_account_data(base, guard, DISPLAY_API, "LoadSetting")
    for app, prefix in ((0, "liveview"), (1, "timeline")):
        assert as_account(base, admin, DISPLAY_API, "SaveSetting", appType=app,
                          showInfo=not before[prefix + "_info"],
                          fixedRatio=not before[prefix + "_fixed_ratio"])["success"]
    expected = {k: not v for k, v in before.items()}
    return (rows_of("display settings", expected, as_account_data(base, admin, DISPLAY_API, "LoadSetting"), before)
            + [("display settings of another account", guard_before,
                as_account_data(base, guard, DISPLAY_API, "LoadSetting"), None)])


JOYSTICK_API = "ULVO.Tarnwatch.JoystickSetting"
JOYSTICK_MODELS = "AXIS - T8311,CH Products - IPD-USB"


def joystick_save(base):
    """The joystick settings window: each model's buttons and speed choice, each account its own."""
    admin = log_in(base, "admin", "tarnwatch-demo")
    guard = log_in(base, "guard", "tarnwatch-guard")
    sent = {"AXIS - T8311": {"options": '[["2","0"],["1","0"],["3","0"],["9","0"],["5","0"],["6","0"]]',
                             "speedControl": 1},
            "CH Products - IPD-USB": {"options": '[["1","0"],["2","0"],["10","0"],["9","0"],["11","2"],["12","3"],'
                                                 '["3","0"],["8","0"],["6","0"],["7","0"],["4","0"],["5","0"]]',
                                      "speedControl": 1}}
    before = as_account_data(base, admin, JOYSTICK_API, "Get", joystickModelList=JOYSTICK_MODELS)["joystick"]
    for model, setting in sent.items():
        assert as_account(base, admin, JOYSTICK_API, "Save", model=model, **setting)["success"]

    def by_model(reply):
        return {e["modelName"]: {"options": e["options"], "speedControl": e["speedControl"]} for e in reply}
    after = by_model(as_account_data(base, admin, JOYSTICK_API, "Get", joystickModelList=JOYSTICK_MODELS)["joystick"])
    rows = []
    for model, setting in sent.items():
        rows += rows_of("joystick %s" % model, setting, after.get(model, {}), by_model(before).get(model, {}))
    rows.append(("joystick of another account", [],
                 as_account_data(base, guard, JOYSTICK_API, "Get", joystickModelList=JOYSTICK_MODELS)["joystick"],
                 None))
    return rows


FAMILIES = [
    ("I/O module", io_module_save), ("notification", notification_save), ("log sending", log_sending_save),
    ("archiving", archiving_save), ("home mode", home_mode_save), ("snapshot settings", snapshot_settings_save),
    ("door controller", door_controller_save), ("user", user_save), ("system network and time", system_save),
    ("video-wall decoder", decoder_save),
    ("alert advanced", alert_advanced_save), ("alert camera settings", alert_camera_save),
    ("log types", log_types_save), ("log archive", log_archive_save), ("I/O module archive", io_module_archive_save),
    ("transaction archive", transaction_archive_save), ("task queue settings", task_queue_settings_save),
    ("two-way audio", two_way_audio_save), ("intercom archive", intercom_archive_save),
    ("digital inputs and outputs", digital_ports_save), ("fisheye", fisheye_save), ("analytics", analytics_save),
    ("PTZ speeds and presets", ptz_save), ("live view display settings", display_settings_save),
    ("joystick", joystick_save),
]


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


class ServedDemo(unittest.TestCase):
    """A demo site without video or pushes, started once for the class."""

    @classmethod
    def setUpClass(cls):
        cls.server = DemoServer("--demo-no-clips", "--demo-push-seconds", "0")
        cls.base = cls.server.base

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()


class TestDemoSaves(ServedDemo):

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

    def test_archive_task_edit_keeps_the_source_secrets_it_could_not_load(self):
        task = data(self.base, ARCHIVE_API, "ListTask")["task"][-1]
        self.assertNotIn("passwd", task)
        saved(self.base, ARCHIVE_API, "SaveTask", id=task["id"], passwd="arch-secret", didCode="dev-code")
        # The editor loads neither from the task it is handed, so a rename sends both empty.
        saved(self.base, ARCHIVE_API, "SaveTask", id=task["id"], name=task["name"] + " renamed",
              username=task["username"], passwd="", didCode="", hbSerial=task.get("hbSerial", ""))
        stored = next(t for t in control(self.base, "archiving-state")["tasks"] if t["id"] == task["id"])
        self.assertEqual(stored["name"], task["name"] + " renamed")
        self.assertEqual((stored["passwd"], stored["didCode"]), ("arch-secret", "dev-code"))
        # A new password or device code still replaces the stored one.
        saved(self.base, ARCHIVE_API, "SaveTask", id=task["id"], passwd="other-secret", didCode="")
        stored = next(t for t in control(self.base, "archiving-state")["tasks"] if t["id"] == task["id"])
        self.assertEqual((stored["passwd"], stored["didCode"]), ("other-secret", "dev-code"))

    def test_archive_batch_edit_copies_the_attributes_onto_the_tasks_it_names(self):
        tasks = data(self.base, ARCHIVE_API, "ListTask")["task"]
        scheduled = [t for t in tasks if t["type"] == 3]
        source, target, untouched = scheduled[0], scheduled[1], scheduled[2]
        one_time = next(t for t in tasks if t["type"] in (1, 2))
        # What the wizard sends for the source task's storage, day limit, schedule and rotation.
        attrs = {"storagePath": "/volume3/batch", "blLimitByDate": True, "dayLimit": 12,
                 "schedule": "01" * 168, "blRotateFile": not target.get("blRotateFile", False)}
        pushes = control(self.base, "archiving-state")["pushes"]
        reply = post(self.base, ARCHIVE_API, "BatchEditTask", attrs=attrs,
                     taskIds="%d,%d" % (target["id"], one_time["id"]))
        self.assertTrue(reply.get("success"), reply)
        self.assertIn("pid", reply["data"])
        # The lists of every client follow, as after any other change of the tasks.
        self.assertEqual(control(self.base, "archiving-state")["pushes"], pushes + 1)
        after = {t["id"]: t for t in data(self.base, ARCHIVE_API, "ListTask")["task"]}
        self.assertReadBack(rows_of("batch edited task", attrs, after[target["id"]], target))
        # A one-time task takes the members it has and keeps its own schedule and rotation.
        general = {k: attrs[k] for k in ("storagePath", "blLimitByDate", "dayLimit")}
        self.assertReadBack(rows_of("batch edited one-time task", general, after[one_time["id"]], one_time))
        for member in ("schedule", "blRotateFile"):
            self.assertEqual(after[one_time["id"]].get(member), one_time.get(member), member)
        # The tasks it does not name stay as they were.
        self.assertEqual(after[untouched["id"]], untouched)
        self.assertEqual(after[source["id"]], source)

    def test_a_server_whose_log_was_cleared_stays_in_the_log_servers_list(self):
        log_api = "ULVO.Tarnwatch.Log"
        before = data(self.base, log_api, "CountByCategory", 3, hbId=-1, blTotalCntOnly=True, timezoneOffset=0)
        self.assertGreater(before["server"].get("2", 0), 0)
        self.assertTrue(call(self.base, log_api, "Clear", 3, hbId=2)["success"])
        after = data(self.base, log_api, "CountByCategory", 3, hbId=-1, blTotalCntOnly=True, timezoneOffset=0)
        self.assertEqual(after["server"]["2"], 0)
        self.assertEqual(sorted(after["server"]), sorted(before["server"]))
        self.assertEqual(after["server"]["-1"], before["server"]["-1"] - before["server"]["2"])

    def test_every_settings_family_reads_back_as_saved(self):
        for family, save in FAMILIES:
            with self.subTest(family=family):
                self.assertReadBack(save(self.base))


class TestOwnOptions(ServedDemo):
    """The options window's Account page of each kind of demo account: the description it saves is
    what it and the users app read back, and a new password is the one the next login needs."""
    ACCOUNTS = (("admin", "tarnwatch-demo", None), ("operator", "tarnwatch-otp", "246810"),
                ("guard", "tarnwatch-guard", None))
    # What the page sends for a password left as it was.
    UNCHANGED = {"userPwd": "37914628", "userConfirmPwd": "82641937"}

    def setUp(self):
        control(self.base, "reset")

    def options(self, sid):
        return as_account_data(self.base, sid, USER_API, "LoadOptions")

    def test_description_reads_back_and_a_new_password_logs_in_next(self):
        for account, password, code in self.ACCOUNTS:
            with self.subTest(account=account):
                sid = log_in(self.base, account, password, code)
                before = self.options(sid)
                self.assertEqual((before["username"], before["editable"]), (account, True))
                self.assertTrue(before["fullname"])
                described = before["fullname"] + " (nights)"
                reply = as_account(self.base, sid, USER_API, "SaveOptions", userName=account, userDesc=described,
                                   **self.UNCHANGED)
                self.assertTrue(reply["success"], reply)
                self.assertEqual(self.options(sid)["fullname"], described)
                self.assertEqual(data(self.base, USER_API, "Detail", userName=account)["fullname"], described)
                # The password left as it was still logs in.
                self.assertTrue(log_in(self.base, account, password, code))
                new = "Harbour-%s-7" % account
                reply = as_account(self.base, sid, USER_API, "SaveOptions", userName=account, userDesc=described,
                                   userPwd=new, userConfirmPwd=new)
                self.assertTrue(reply["success"], reply)
                self.assertIsNone(log_in(self.base, account, password, code))
                again = log_in(self.base, account, new, code)
                self.assertTrue(again)
                self.assertEqual(self.options(again)["fullname"], described)

    def test_refused_saves_change_nothing(self):
        sid = log_in(self.base, "guard", "tarnwatch-guard")
        before = self.options(sid)
        for case, params, code in (
                ("another account's name", dict(self.UNCHANGED, userName="admin", userDesc="Taken over"), 105),
                ("a confirmation that differs", dict(userName="guard", userDesc="Taken over", userPwd="Harbour-1a",
                                                     userConfirmPwd="Harbour-1b"), 3009)):
            with self.subTest(case=case):
                reply = as_account(self.base, sid, USER_API, "SaveOptions", **params)
                self.assertEqual(reply.get("error", {}).get("code"), code, reply)
                self.assertEqual(self.options(sid), before)
                self.assertEqual(data(self.base, USER_API, "Detail", userName="admin")["fullname"],
                                 "System administrator")
        self.assertTrue(log_in(self.base, "guard", "tarnwatch-guard"))


SERVERS_API = "ULVO.Tarnwatch.CMS.SlavehbList"
CMS_API = "ULVO.Tarnwatch.CMS"


class TestReset(unittest.TestCase):
    """A reset (every test starts with one) forgets what was saved and serves the seeded site
    again, as a fresh start does."""

    def test_reset_serves_the_seeded_site_again(self):
        server = DemoServer("--demo-no-clips", "--demo-push-seconds", "0")
        self.addCleanup(server.stop)
        base = server.base
        reads = {"home mode": lambda: data(base, HOME_API, "GetInfo", 1, need_mobiles=True),
                 "e-mail": lambda: data(base, MAIL_API, "GetSetting", 1),
                 "alert advanced": lambda: data(base, ALERT_SETTING, "GetAdvSetting"),
                 "display settings": lambda: data(base, DISPLAY_API, "LoadSetting")}
        servers = lambda: data(base, SERVERS_API, "Load", slaveMode=-1)["slavehb"]
        reads.update({"recording servers": servers, "central management": lambda: data(base, CMS_API, "GetInfo"),
                      "cameras": lambda: data(base, CAMERA, "List", 9)["cameras"],
                      "the renamed camera": lambda: camera(base, site_camera(base, "Vivex")["id"])})
        seeded = {name: read() for name, read in reads.items()}
        home_mode_save(base)
        alert_advanced_save(base)
        display_settings_save(base)
        camera_save_all(base)
        # The CMS app's walk: every recording server deleted, this server's role changed.
        for server in servers():
            self.assertTrue(call(base, SERVERS_API, "Delete", slavehblist=str(server["id"]))["success"])
        self.assertEqual(servers(), [])
        self.assertTrue(call(base, CMS_API, "ApplyOption", central_mode=0, central_video_relay_type=0)["success"])
        control(base, "reset")
        for name, read in reads.items():
            with self.subTest(family=name):
                self.assertEqual(read(), seeded[name])


class TestResetHooks(unittest.TestCase):
    """A reset hook that fails fails the reset with what it said: the next test would meet a
    server without what the hook installs, and fail far from the cause."""

    def test_failed_hook_is_told_and_the_others_run(self):
        from tarnserver.state import ServerState
        ran = []

        def broken(state):
            raise ZeroDivisionError("integer modulo by zero")

        def sound(state):
            ran.append(state)

        state = ServerState(None)
        self.assertEqual(state.reset([broken, sound]), ["reset hook broken failed: integer modulo by zero"])
        self.assertEqual(ran, [state])
        self.assertEqual(state.reset([sound]), [])


class TestCmsRole(unittest.TestCase):
    """The task queue's poll and the role's GetInfo tell one central-management mode, the one
    the role was last given: a client that read them differ would restart at each poll."""

    def test_poll_tells_the_mode_the_role_was_given(self):
        server = DemoServer("--demo-no-clips", "--demo-push-seconds", "0")
        self.addCleanup(server.stop)
        base = server.base
        for mode in (1, 0, 2):
            with self.subTest(mode=mode):
                self.assertTrue(call(base, CMS_API, "ApplyOption", central_mode=mode,
                                     central_video_relay_type=0)["success"])
                self.assertEqual(data(base, CMS_API, "GetInfo")["central_mode"], mode)
                self.assertEqual(data(base, "ULVO.Tarnwatch.TaskQueue", "List", isReading=False)["CmsMode"], mode)


class TestCameraAdd(unittest.TestCase):
    def test_complete_add_keeps_the_device_at_the_top_of_the_record(self):
        from demo import handlers
        saving = handlers.route_module("camera_save")
        cameras = [{"id": 1, "name": "Gate", "detailInfo": {}}]
        reply = saving.save_reply(cameras, "CamSaveAll", {"data": {
            "camId": 0, "camName": "Dock", "camIP": "127.0.0.9", "camPort": "8080", "camChannel": "2",
            "camFirmware": "1.4", "camDevice": "Vivex VX-3200|1.4", "camFps": "12"}})
        added = next(c for c in cameras if c["id"] == reply["data"]["id"])
        self.assertEqual({k: added.get(k) for k in ("name", "host", "port", "vendor", "model", "firmware", "channel_id")},
                         {"name": "Dock", "host": "127.0.0.9", "port": 8080, "vendor": "Vivex", "model": "VX-3200",
                          "firmware": "1.4", "channel_id": "2"})
        self.assertEqual(added["detailInfo"].get("camFps"), "12")


if __name__ == "__main__":
    unittest.main(verbosity=2)
