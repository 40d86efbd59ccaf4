"""The demo site's replies, as named handlers of run-time dispatch entries."""
import asyncio
import base64
import copy
import datetime
import importlib.util
import json
import os
import struct
import sys
import time
import zlib
import zoneinfo
from types import SimpleNamespace

from aiohttp import web

from demo import (archives, camera_data, camera_ids, clips, guarded, kept_settings, messages, push, rights, site,
                  status, transactions)
from demo import account as own_options
from demo import logs as demo_logs
from demo.rights import as_int as _int
from tarnserver import builtin, registry, report, requestlog, turns
from tarnserver.state import normalize_entry

ROUTES_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "routes")
SERVER_ZONE = ("Beijing", "Asia/Shanghai")
STATE_KEY = "global_stores"


def route_module(name):
    """A route file's module: the one the server loaded, else loaded here from routes/."""
    loaded = sys.modules.get("tarn_routes_" + name)
    if loaded is not None:
        return loaded
    path = os.path.join(ROUTES_DIR, name + ".py")
    found = importlib.util.spec_from_file_location("tarn_routes_" + name, path)
    module = importlib.util.module_from_spec(found)
    sys.modules[found.name] = module
    found.loader.exec_module(module)
    return module


class Demo(SimpleNamespace):
    """stores, streams, recordings, accounts, otp_accounts, limited_accounts
    (the users-app accounts seeded with a password), servers (access token -> id), log, short,
    status (the device states the status stream reports), messages (the task-queue messages),
    sessions (the connected clients, sessions.SessionTable), cache (the folder of the clips)."""

    def say(self, text):
        print("demo: " + text, file=self.log, flush=True)


_DEMO = {}


def _demo():
    return _DEMO["site"]


def _entries(demo):
    gs = route_module("global_stores")
    # The stores' calls as the generator's own tests answer them, but for the session script,
    # which carries the server's clock, and the user options, which name the session's account.
    entries = [dict(e) for e in gs.ENTRIES
               if e.get("handler") != "stores_session_script"
               and e.get("reply_of") not in ("user", "info", "layouts", "layout_details", "grpmnt", "archtasks",
                                             "homemode", "homemode_switch", "slavehb", "cam_extra")]
    entries += _layout_entries(demo)
    entries += _archiving_entries(demo)
    entries += _emap_entries(demo)
    entries += _snapshot_entries(demo)
    entries += [
        {"path": "/webapi/auth.cgi", "api": "ULVO.API.Auth", "method": "Login", "handler": "demo_login"},
        {"path": "/webman/pingpong.cgi", "reply": {"success": True}},
        {"api": "ULVO.Tarnwatch.CMS", "method": "GetInfo", "handler": "stores_reply", "reply_of": "cms"},
        {"api": "ULVO.Tarnwatch.Info", "method": "GetInfo", "handler": "demo_info"},
        {"api": "ULVO.Tarnwatch.CMS.SlavehbList", "method": "Load", "handler": "demo_slavehb"},
        {"api": "ULVO.Tarnwatch.Info", "method": "SetLoginInfo", "handler": "demo_login_info"},
        # The connected clients of the desktop's client-status widget and the client app.
        {"api": "ULVO.Tarnwatch.Info", "method": "GetLoginInfo", "handler": "demo_login_list"},
        {"api": "ULVO.Tarnwatch.Info", "method": "KillSession", "handler": "demo_kill_session"},
        # No add-on updates and the transactions folder in place: no badges on the desktop but the
        # System one, which tells of the firmware update (below, with the System app).
        {"api": "ULVO.Tarnwatch.AddOns", "method": "GetUpdateInfo", "reply": {"success": True, "data": {"newUpdateCnt": 0}}},
        {"api": "ULVO.Tarnwatch.Share", "method": "ListShareUsage", "reply": {"success": True, "data": {"usage": []}}},
        {"api": "ULVO.Tarnwatch.Preload", "method": "GetSession", "handler": "demo_session"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "GetInfo", "handler": "demo_camera_info"},
        # The camera editor's saves, served back by GetInfo.
        {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "CamSaveAll", "version": 1, "handler": "demo_camera_save"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "SaveLiveviewParam", "version": 8, "handler": "demo_camera_save"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "Save", "version": 9, "handler": "demo_camera_save"},
        # The camera window: counts, pages, enable, disable, delete and the rows' snapshots.
        {"api": "ULVO.Tarnwatch.Camera", "method": "CountByCategory", "handler": "demo_camera_count"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "List", "handler": "demo_camera_list"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "Enable", "handler": "demo_camera_change"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "Disable", "handler": "demo_camera_change"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "Delete", "handler": "demo_camera_change"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "GetSnapshot", "handler": "demo_camera_snapshot"},
        # Its stream paths, the shortcuts' camera check and the batch wizards' calls.
        {"api": "ULVO.Tarnwatch.Camera", "method": "GetStmUrlPath", "handler": "demo_camera_batch"},
        {"api": "ULVO.Tarnwatch.Camera", "method": "CheckCamValid", "handler": "demo_camera_batch"},
        {"api": "ULVO.Tarnwatch.CameraCap", "method": "CamBatAddVerify", "handler": "demo_camera_batch"},
        {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "CamBatAddCheck", "handler": "demo_camera_batch"},
        {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "CamBatAddSaveAll", "handler": "demo_camera_batch"},
        {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "CamBatEditCopyApply", "handler": "demo_camera_batch"},
        {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "GetBatSaveProgress", "handler": "demo_camera_batch"},
        {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "BatAddProgressDone", "handler": "demo_camera_batch"},
        # The camera editor's data: capabilities, the vendor list, share folders, I/O modules.
        {"api": "ULVO.Tarnwatch.CameraCap", "handler": "demo_camera_cap"},
        {"api": "ULVO.Tarnwatch.Preload", "method": "CamModelCapPreload", "handler": "demo_camera_preload"},
        {"api": "ULVO.Tarnwatch.Share", "method": "ListRecShare", "handler": "demo_share_list"},
        # The I/O module app over the site's modules: the front door opens and closes, and the
        # list, the port panels and the alerts see it.
        *[dict(e, handler="demo_io_modules", inner=e["handler"]) for e in route_module("iomodule").ENTRIES],
        # The door access app over the site's controllers, doors, rules and door log.
        *[dict(e, handler="demo_doors", inner=e["handler"]) for e in route_module("door").ENTRIES],
        # The till's raw text while a POS device is being defined.
        *[dict(e) for e in route_module("pos_capture").ENTRIES],
        # The help process's online contents and search, asked for through the client.
        *[dict(e) for e in route_module("help").ENTRIES],
        # The video-wall decoders: six registered ones in their states, three on the LAN.
        *[dict(e) for e in route_module("viewdeck").ENTRIES],
        route_module("viewdeck").TIME_ENTRY,
        # The recorder's local display logs in by itself as the limited viewer.
        *[dict(e) for e in route_module("local_display").ENTRIES],
    ]
    # The small requests of the camera editors: connection test, capability renewal, snapshot,
    # LAN search, privilege profile, space estimate, SD card and audio patterns.
    entries += [dict(e, handler="demo_camera_request") for e in route_module("camera_requests").ENTRIES]
    # The System app: the recorder's information, its two volumes over four drives, its clock
    # and a firmware update ready to download (the desktop's System badge shows it).
    entries += [dict(e) for e in route_module("system").ENTRIES]
    # The optimization tabs' "Sync Now" and "Restart Now".
    entries += [dict(e, handler="demo_camera_optimization") for e in route_module("camera_optimization").ENTRIES]
    # The camera groups, editable: the group editor's changes show in every group list.
    entries += [dict(e, handler="demo_camera_group") for e in route_module("camera_groups").ENTRIES]
    # Camera configuration files: a "public" folder, export of the site's cameras and import.
    entries += [dict(e, handler="demo_camera_export") for e in route_module("camera_export").ENTRIES]
    entries += [
        {"api": "ULVO.Tarnwatch.Player.LiveviewSrc", "method": "Play", "handler": "demo_liveview"},
        {"api": "ULVO.Tarnwatch.Stream", "method": "EventStream", "handler": "demo_event_stream"},
        {"api": "ULVO.Tarnwatch.Recording", "method": "Download", "handler": "demo_download"},
        {"api": "ULVO.Tarnwatch.Recording", "method": "List", "handler": "demo_recording_list"},
        {"api": "ULVO.Tarnwatch.Recording", "method": "CheckEventValid", "reply": {"success": True, "data": {"itemStatus": 0}}},
        {"api": "ULVO.Tarnwatch.Recording", "method": "EventFlushHeader", "handler": "demo_flush_header"},
        {"api": "ULVO.Tarnwatch.RecordingPicker", "method": "EnumInterval", "handler": "demo_enum_interval"},
        # The smart search locks and unlocks the recordings that hold its hits.
        {"api": "ULVO.Tarnwatch.Recording", "method": "Lock", "handler": "demo_recording_lock"},
        {"api": "ULVO.Tarnwatch.Recording", "method": "UnLock", "handler": "demo_recording_unlock"},
        {"api": "ULVO.Tarnwatch.RecordingPicker", "method": "SearchAvaiDate", "handler": "demo_available_days"},
        {"api": "ULVO.Tarnwatch.Layout", "method": "CheckLayoutValid", "reply": {"success": True, "data": {"itemStatus": 0}}},
        {"api": "ULVO.Tarnwatch.Alert", "method": "Enum", "handler": "demo_alert_enum"},
        {"api": "ULVO.Tarnwatch.Alert", "method": "EventFlushHeader", "handler": "demo_flush_header"},
        # Which events of a layout's devices raise alerts, asked and saved per device.
        {"api": "ULVO.Tarnwatch.Alert.Setting", "method": "GetCamSetting", "handler": "demo_alert_cam_setting"},
        {"api": "ULVO.Tarnwatch.Alert.Setting", "method": "SaveCamSetting", "handler": "demo_alert_cam_setting"},
        # The messages of the pushed notices, for the desktop's Messages column.
        {"api": "ULVO.Tarnwatch.TaskQueue", "method": "List", "handler": "demo_task_queue"},
        {"api": "ULVO.Tarnwatch.TaskQueue", "method": "Clear", "handler": "demo_task_queue_clear"},
        # Which log events become messages (the messages window's Advanced tab), kept per run.
        {"api": "ULVO.Tarnwatch.TaskQueue", "method": "GetSetting", "handler": "demo_task_queue_setting"},
        {"api": "ULVO.Tarnwatch.TaskQueue", "method": "SetSetting", "handler": "demo_task_queue_setting"},
        {"api": "ULVO.Tarnwatch.PTZ", "handler": "demo_ptz"},
        # The PTZ window's presets and patrols of the turning camera, kept per server.
        *[dict(e, handler="demo_ptz_presets") for e in route_module("ptz").ENTRIES],
        # The door intercom: its door is locked, its log tells who came and went over three days,
        # a doorbell call every few minutes; the intercom app's archive settings and clearing are kept.
        *[dict(e, handler="demo_intercom") for e in route_module("intercom").ENTRIES],
        # The analytics window's save: the camera's record keeps the setting.
        {"api": "ULVO.Tarnwatch.Analytics.Setting", "method": "Save", "handler": "demo_analytics_save"},
        # The I/O port window's ports: two inputs per camera, their states changing in turn, and
        # two outputs.
        *[dict(e, handler="demo_camera_io") for e in route_module("camera_io").ENTRIES],
        {"api": "ULVO.Tarnwatch.DigitalOutput", "method": "Save", "handler": "demo_camera_io"},
        # The two-way audio window's output gain: every camera offers five steps, kept per server.
        *[dict(e, handler="demo_audio_settings") for e in route_module("audio_settings").ENTRIES],
        {"api": "ULVO.Tarnwatch.PTZ.Patrol", "handler": "demo_ptz"},
        # The fisheye window's dewarp regions of the fisheye camera, kept per server.
        *[dict(e, handler="demo_fisheye") for e in route_module("fisheye").ENTRIES],
    ]
    entries += _cms_entries(demo)
    # The live view's alert settings per server, its and the timeline's display settings and the
    # joystick's buttons per account, and the account's own options.
    entries += kept_settings.entries() + own_options.entries()
    # The Log app: a week of the servers' log, new records arriving while the demo runs.
    entries += [dict(e, handler="demo_log", inner=e["handler"]) for e in route_module("logs").ENTRIES]
    # The Notification app's advanced options. Its door controllers are the door site's own
    # (one "Enum" for both apps, as on a real server).
    entries += [dict(e) for e in route_module("notification").ENTRIES if e["handler"] != "notify_door_enum"]
    # The users app: users of every status, the built-in profiles and three of the site's own.
    entries += [dict(e, handler="demo_user_privilege", inner=e["handler"])
                for e in route_module("user_privilege").ENTRIES]
    entries += [{"api": "ULVO.Tarnwatch.PersonalSettings.Photo", "method": "Load", "handler": "user_photo",
                 "width": 120, "height": 90, "rgb": [96, 140, 170]}]
    # The Home Mode app: the switch, the geofence with two bound phones, the schedule, the
    # home-mode settings and the action rules, kept per run.
    entries += [dict(e) for e in route_module("homemode").ENTRIES]
    # The POS device windows: saves that the device list shows, the devices' events, the
    # encodings, the Transactions add-on of each server and the edit window's compound save.
    till = demo.stores["posdevices"]["data"][0]["id"]
    entries += [dict(e, events={till: site.pos_events(till)}) for e in route_module("pos_devices").ENTRIES]
    entries += [dict(e) for e in route_module("entry_request").ENTRIES]
    # The Add-ons app: seven packages, Rigbook with an update whose download rises over the polls.
    entries += [dict(e, step=2) for e in route_module("addons").ENTRIES]
    # The door app's cardholders: 60 people of the site's departments on the demo rules, some
    # blocked or expired, with photos; their processes end in a few seconds.
    entries += [dict(e, handler="demo_cardholders", inner=e["handler"]) for e in route_module("cardholder").ENTRIES]
    entries += [{"api": "ULVO.Tarnwatch.PersonalSettings.Photo", "method": "Load", "handler": "cardholder_photo",
                 "width": 120, "height": 90, "rgb": [96, 140, 170]}]
    # Wallpapers the size of a screen, as a server's default pictures and uploads are: the
    # options' preview shows them scaled into its box, not as a few coloured pixels.
    entries += [{"api": "ULVO.Tarnwatch.PersonalSettings.Image", "method": "GetWallpaper",
                 "handler": "demo_wallpaper", "colors": ["#1d5f8a", "#7fb2d6"]}]
    for scale in (1, 2):
        for number, colors in (("01", ["#203a8c", "#6f8fe0"]), ("02", ["#8c2030", "#e07f6f"]),
                               ("03", ["#1f7a3a", "#8fd6a0"])):
            entries.append({"path": "/webman/3rdparty/Tarnwatch/resources/images/%dx/default_wallpaper/%s.jpg"
                                    % (scale, number), "http_method": "GET", "handler": "demo_wallpaper",
                            "colors": colors})
    # The POS transactions app over the site's tills: devices, a day of transactions, lock,
    # delete, reports and the log's archive settings (the shares stay the site's own).
    entries += [dict(e) for e in route_module("pos_site").ENTRIES if e["api"] != "ULVO.Tarnwatch.Share"]
    return [normalize_entry(e, "demo site") for e in guarded.wrap(entries)]


def _layout_entries(demo):
    """The layouts as the layout editor changes them: the site's own list for the live view,
    the same but for the sequence for the timeline, kept and changed per run."""
    layouts = demo.stores["layouts"]["layout"]
    seed = {"0": layouts, "1": [l for l in layouts if l["type"] != 0]}
    api = "ULVO.Tarnwatch.Layout"
    return [
        {"api": api, "method": "List", "handler": "demo_layout_list", "layouts": seed},
        {"api": api, "method": "LayoutSave", "handler": "demo_layout_save", "layouts": seed},
        {"api": api, "method": "LayoutLoad", "handler": "demo_layout_load"},
        # The camera filter's layout choices are the live view's layouts.
        {"api": "ULVO.Tarnwatch.Camera", "method": "EnumFilterData", "handler": "demo_camera_filter_data",
         "layouts": seed},
        {"api": "ULVO.Tarnwatch.Preload", "method": "GblStorePreload", "handler": "demo_preload_groups"},
        {"api": "ULVO.Tarnwatch.Preload", "method": "CamExtraSettingsLoad", "handler": "demo_cam_extra"},
        {"api": api, "method": "LayoutDelete", "handler": "layout_delete", "layouts": seed},
        {"api": api, "method": "LayoutLoadDefault", "handler": "layout_sort_info"},
        {"api": "ULVO.Tarnwatch.Sort", "method": "Set", "handler": "sort_set"},
    ]


def _archive_task(ctx):
    """The stored archive task a layout call names with "archId", or None."""
    return route_module("archiving").stored_task(ctx.state, _int(ctx.params.get("archId"), 0))


def _archive_layouts(ctx):
    """The layout of an archive task's cameras; none for an account that is not given every
    right (a profile lists no archive)."""
    task = _archive_task(ctx)
    if task is None or not _rights(ctx).full:
        return []
    return [site.archive_layout(task, archives.archived_cameras(_demo().stores, task), _demo().streams)]


@registry.handler("demo_layout_list")
async def demo_layout_list(ctx):
    """The stored layouts, a camera-group layout with the cameras its group holds now."""
    demo = _demo()
    reply = await route_module("layouts").layout_list(ctx)
    if _int(ctx.params.get("archId"), 0) > 0:
        if not reply["data"]["layout"]:
            reply["data"]["layout"] = _archive_layouts(ctx)
        return reply
    reply["data"]["layout"] = [site.group_layout(l, demo.stores, demo.streams) if _int(l.get("camGrpId"), -1) >= 1
                               else l for l in site.named_now(reply["data"]["layout"], demo.stores, demo.streams)]
    # A timeline layout shows the cameras the account may play back.
    need = rights.PLAYBACK if _int(ctx.params.get("appType")) == 1 else rights.LIVEVIEW
    listed = rights.layouts(_rights(ctx), reply["data"]["layout"], demo.stores["cameras"]["cameras"], need)
    reply["data"]["layout"] = guarded.with_manual_recording(demo, listed)
    return reply


@registry.handler("demo_camera_filter_data")
async def demo_camera_filter_data(ctx):
    """The choices of the camera filter's fields the server fills: the account's live-view
    layouts, by name and id."""
    listed = (await demo_layout_list(ctx))["data"]["layout"]
    return {"success": True, "data": {"layout": [{"name": l.get("name", ""), "id": l["id"]} for l in listed]}}


@registry.handler("demo_layout_load")
async def demo_layout_load(ctx):
    """The layouts' details, of the layouts and cameras the session's account may see."""
    demo = _demo()
    if _int(ctx.params.get("archId"), 0) > 0:
        # The cells as the list gave them, and when each archive camera last recorded.
        now = int(demo.recordings.clock())
        return {"success": True, "data": {"layout": [{"id": l["id"], "lastRecTm": now, "cameraList": l["Channels"]}
                                                     for l in _archive_layouts(ctx)]}}
    # The details of the layouts as they are stored now, a layout the editor saved too.
    stored = (await route_module("layouts").layout_list(ctx))["data"]["layout"]
    asked = _id_list(ctx.params.get("idList")) if ctx.params.get("idList") not in (None, "") else None
    stored = [site.group_layout(l, demo.stores, demo.streams) if _int(l.get("camGrpId"), -1) >= 1 else l
              for l in stored if asked is None or l.get("id") in asked]
    details = site.layout_details(stored, demo.stores, demo.streams, demo.stores["layout_details"]["layout"])
    listed = rights.layouts(_rights(ctx), details, demo.stores["cameras"]["cameras"])
    return {"success": True, "data": {"layout": guarded.with_manual_recording(demo, listed)}}


@registry.handler("demo_layout_save")
async def demo_layout_save(ctx):
    """A layout save, refused to an account that may not edit that layout (or add one)."""
    if not _rights(ctx).may_save_layout(ctx.params.get("id", -1)):
        _demo().say("layout save of layout %s refused" % ctx.params.get("id", -1))
        return rights.NOT_PERMITTED
    return await route_module("layouts").layout_save(ctx)


def _visible_groups(ctx, groups):
    """Camera groups with the members the session's account may see."""
    seen = _rights(ctx)
    groups = site.groups_now(groups, _demo().stores)
    if seen.full:
        return groups
    by_id = {c["id"]: c for c in _demo().stores["cameras"]["cameras"]}
    return [dict(g, camList=[m for m in g.get("camList", []) if seen.listed(by_id.get(m.get("id"), {}))])
            for g in groups]


@registry.handler("demo_preload_groups")
async def demo_preload_groups(ctx):
    grpmnt = _demo().stores["grpmnt"]
    groups = _visible_groups(ctx, grpmnt["camGroup"]["data"])
    return {"success": True, "data": dict(grpmnt, camGroup=dict(grpmnt["camGroup"], data=groups))}


def _rights(ctx):
    """What the account of the call's session may see and do: the session of its cookie, or
    the one a recording server's access token was handed to."""
    cookies = dict(ctx.record.get("cookies") or {})
    for token in (ctx.params.get("_sid"), cookies.get("id")):
        if isinstance(token, str) and token in _SESSION_TOKENS:
            cookies["id"] = _SESSION_TOKENS[token][1]
    return rights.of_session(ctx.state, cookies, _demo(), _user_store, route_module("user_privilege"))


def _session_account(ctx):
    """The account of the call's session (the administrator for a call without one), also when
    the call reaches a recording server with an access token handed to that session."""
    cookies = dict(ctx.record.get("cookies") or {})
    for token in (ctx.params.get("_sid"), cookies.get("id")):
        if isinstance(token, str) and token in _SESSION_TOKENS:
            cookies["id"] = _SESSION_TOKENS[token][1]
    return ctx.state.sessions.get(cookies.get("id", ""), "admin")


def _site_camera(server, cam_id):
    """The site camera a call to a server names (the central server's site id, a recording
    server's own id)."""
    return camera_ids.on_server(_demo().stores["cameras"]["cameras"], server, cam_id)


def _migration_tasks(demo):
    """A finished migration and one that finishes a few polls into the run, of cameras of the
    site: the finished one's camera is on the server it moved to, the other's still on its own."""
    servers = (demo.stores.get("slavehb", {}).get("slavehb") or [{"id": 1}, {"id": 2}])
    first, second = servers[0].get("id", 1), servers[min(1, len(servers) - 1)].get("id", 2)

    def camera_of(owner):
        cam = next((c for c in demo.stores["cameras"]["cameras"] if c.get("ownerHbId") == owner
                    and not c.get("deleted")), {})
        return cam.get("name", "Camera"), cam.get("host", "")

    moved, moving = camera_of(second), camera_of(first)
    return [
        {"id": 1, "name": moved[0], "ip": moved[1], "from": first, "to": second, "occupied": "12.3",
         "rotation_by_space": "10", "is_rotated_by_space": True, "status": 2, "progress": 100},
        {"id": 2, "name": moving[0], "ip": moving[1], "from": first, "to": second, "occupied": "48.6",
         "rotation_by_space": "0", "is_rotated_by_space": False, "status": 1, "progress": 57.9},
    ]


def _cms_entries(demo):
    """The central management app's calls: its server search finds an addable server, one of
    the group's own servers again and one with its CMS service off."""
    first = (demo.stores.get("slavehb", {}).get("slavehb") or [{}])[0]
    found = [
        {"name": "Branch-East", "ip": "127.0.0.9", "port": 5000, "httpsPort": 5001, "mac": "00:11:32:9E:00:01",
         "hbModel": "HB-920", "version": "9.2.0-6120", "cmsMode": 1, "camCnt": 4, "camMaxNum": 40,
         "sambaEnabled": True},
        {"name": first.get("name", "Recording 1"), "ip": first.get("ip", "127.0.0.2"), "port": first.get("port", 5000),
         "httpsPort": 5001, "mac": "00:11:32:9E:00:02", "hbModel": first.get("hb_model", "HB-920"),
         "version": "9.2.0-6120", "cmsMode": 1, "camCnt": 12, "camMaxNum": 40, "sambaEnabled": True},
        {"name": "Warehouse-NAS", "ip": "127.0.0.10", "port": 5000, "httpsPort": 5001, "mac": "00:11:32:9E:00:03",
         "hbModel": "HB-420", "version": "9.2.0-6120", "cmsMode": 3, "camCnt": 0, "camMaxNum": 16,
         "sambaEnabled": False},
    ]
    cms = route_module("cms")
    # The server list hands a limited user's session access tokens of its own.
    listing = [dict(e, handler="demo_slavehb", inner=e["handler"]) if e["method"] == "Load" else dict(e)
               for e in cms.LIST_ENTRIES]
    return ([dict(e, found=found, per_poll=1) for e in cms.ENTRIES] + listing
            + [dict(e) for e in cms.SETTING_ENTRIES] + [dict(e) for e in cms.FAILOVER_ENTRIES]
            + [dict(e) for e in cms.WIZARD_ENTRIES] + [dict(e) for e in cms.ROLE_ENTRIES]
            + [dict(e, tasks=_migration_tasks(demo), step=10) for e in cms.MIGRATION_ENTRIES]
            + [dict(e, addons={"1": [5], "2": [3, 5]}) for e in cms.ADDON_ENTRIES])


_BY_SITE_ID = {}


def _cameras_by_site_id(demo):
    """The site's cameras, deleted ones too, by site id: made again when a camera is added or
    deleted (a record moves between the lists as it is; a rename changes it in place)."""
    cams = demo.stores["cameras"]
    listed, deleted = cams.get("cameras", []), cams.get("delcam", [])
    key = (id(listed), len(listed), id(deleted), len(deleted))
    if _BY_SITE_ID.get("key") != key:
        index = {}
        for cam in listed + deleted:
            index.setdefault(cam.get("id"), cam)
        _BY_SITE_ID.update(key=key, index=index)
    return _BY_SITE_ID["index"]


def _emap_device_now(state, demo, hb_id, item):
    """A map item's device as the server reports it with the map: its name, its id on its
    recording server and its status as the site has them now (a camera's, an I/O module's or
    its port's, a POS device's); None for a device the site does not know."""
    kind, unique = _int(item.get("type"), -1), _int(item.get("uniqueId"), -1)
    if kind == 0:
        cam = _cameras_by_site_id(demo).get(unique)
        if cam is None:
            return None
        return {"name": cam["name"], "camIdOnRec": cam.get("camIdOnRecServer", 0),
                "status": route_module("camera_list").listed_record(cam)["camStatus"]}
    if kind == 3:
        module = _kept_device(state, "iomodule", "modules", demo.stores["iomodules"]["modules"], unique)
        if module is None:
            return None
        port = next((p for p in module.get("io_list", []) if p.get("idx") == _int(item.get("portIdx"), -1)), None)
        return {"name": port.get("name", "") if port else module["name"], "status": module.get("status", 0),
                "idOnRec": module.get("id_on_rec_server", module["id"])}
    if kind == 4:
        device = _kept_device(state, "pos_site", "devices", demo.stores["posdevices"]["data"], unique)
        if device is None:
            return None
        return {"name": device["name"], "status": device.get("status", 0), "camId": device.get("pairedcam_id", 0)}
    return None


def _kept_device(state, route, member, seeded, device_id):
    """A device as the route that edits it keeps it (its editor's saves), else as the site seeded it."""
    page = state.extensions.get(route_module(route).KEY)
    return next((d for d in (page[member] if page else seeded) if d.get("id") == device_id), None)


def _emap_entries(demo):
    """The site's e-maps as the e-map app lists, shows and edits them, kept per run; a map
    loads with its devices as they stand (renamed, their status now)."""
    route_module("emap_store").DEVICE_NOW = lambda state, hb_id, item: _emap_device_now(state, demo, hb_id, item)
    maps = demo.stores.get("emaps", [])
    entries = [{"api": "ULVO.Tarnwatch.Emap", "method": m, "handler": "emap_store", "maps": maps}
               for m in ("List", "Load", "Save", "Delete", "CheckEmapValid")]
    entries.append({"api": "ULVO.Tarnwatch.Emap.Image", "method": "Load", "handler": "emap_store", "maps": maps})
    return entries


def _archiving_entries(demo):
    arch = route_module("archiving")
    servers = demo.stores["slavehb"]["slavehb"]
    port = servers[0]["port"] if servers else 5000
    tasks = arch.demo_tasks(servers, port, int(time.time()))
    logins = archives.source_logins(demo.stores, arch.source_serial)
    archives.keep_source_cameras(tasks, logins)
    # A source login lists the cameras its server holds at the time, those added since too.
    arch.SOURCES = lambda state: archives.source_logins(demo.stores, arch.source_serial)
    return [dict(e, tasks=tasks, sources=logins) for e in arch.ENTRIES]


SNAPSHOT_METHODS = ("List", "CountByCategory", "Delete", "Lock", "Unlock", "DeleteFiltered", "LockFiltered",
                    "UnlockFiltered", "Edit", "Save", "GetSetting", "SaveSetting", "MigratingStatus",
                    "ChkSnapshotValid", "ChkFileExist", "Download")


def demo_snapshots(demo, now=None):
    """Snapshots of the first cameras of the logged-in server over the last four days, each
    with the picture of a recorded clip (the small built-in one without clips)."""
    now = int(now if now is not None else time.time())
    pictures = [p for p in getattr(demo.recordings, "snapshots", {}).values() if p]
    local = [c for c in demo.stores["cameras"]["cameras"] if c.get("ownerHbId", 0) == 0]
    cameras = local[:6]
    big = getattr(demo, "big", None)
    snaps = []
    for n in range(24 if big is None else big.ROWS):
        cam = cameras[n % len(cameras)] if cameras else {"name": "Camera"}
        created = now - 3600 * (4 + n * 4) - 97 * n
        if n >= 24:
            # The big site's further snapshots: of its other cameras, older, a few a minute.
            cam = local[n % len(local)]
            created = now - 3600 * 100 - 20 * n
        record = {"id": n + 1, "camName": cam.get("name", "Camera"), "camId": cam.get("id", 0), "createdTm": created,
                  "videoTm": created - 2, "displayTm": created, "locked": n % 7 == 3,
                  "modifiedCnt": 1 if n % 9 == 5 else 0}
        if pictures:
            record["imageData"] = pictures[n % len(pictures)]
            record["width"], record["height"] = 320, 180
        snaps.append(record)
    return snaps


def _snapshot_entries(demo):
    """The Snapshot app's store: the demo cameras' snapshots, kept per run."""
    snaps = demo_snapshots(demo)
    setting = {"storagePath": "/volume1/surveillance"}
    return [{"api": "ULVO.Tarnwatch.SnapShot", "method": m, "handler": "snapshot_store", "snapshots": snaps,
             "setting": setting, "volSpaceGB": 512} for m in SNAPSHOT_METHODS]


def _site_id_of(hb_id, cam_id):
    cam = camera_ids.of_channel(_demo().stores["cameras"]["cameras"], _int(hb_id), _int(cam_id, -1))
    return cam["id"] if cam is not None else None


def _shown_snapshots(ctx):
    """The snapshots of the cameras the session's account may see (None: all of them)."""
    shown = _shown_cameras(ctx)
    if shown is None:
        return None
    return lambda record: "camId" not in record or shown(record["camId"])


def _snapshot_camera(ctx, name):
    """The camera whose tile a snapshot was taken in, by its name: one the account may see."""
    seen = _rights(ctx)
    named = [c for c in _demo().stores["cameras"]["cameras"] if c.get("name") == name and not c.get("deleted")]
    visible = [c for c in named if seen.full or seen.listed(c)]
    return visible[0]["id"] if visible else None


def install(state, demo):
    _DEMO["site"] = demo
    guarded.install(_rights, _demo, _server_of, _site_camera, route_module)
    kept_settings.install(_server_of, _session_account, demo.say,
                          lambda: event_task(state, demo, messages.EVENT_JOYSTICK))
    own_options.install(_demo, _user_store, route_module,
                        lambda state_, account, user: _password_changed(state_, demo, account, user))
    route_module("user_privilege").PASSWORD_CHANGED = \
        lambda user, name: _password_changed(state, demo, name, user)
    # A layout cell saved by the layout editor names its camera as the channels do.
    route_module("layouts").SITE_ID_OF = _site_id_of
    snapshots = route_module("snapshot")
    snapshots.SHOWN = _shown_snapshots
    snapshots.CAMERA_OF = _snapshot_camera
    route_module("local_display").LOGIN_OK = _may_log_in
    # Changes made by any client reach the others as event tasks of the task queue.
    route_module("emap_store").EVENT_SINK = lambda kind, *params: event_task(state, demo, kind, *params)
    route_module("cms").SERVERS_CHANGED = lambda state_, ids: _servers_changed(state_, demo, ids)
    # The reports name the servers as the site does and tell the time on its clock.
    route_module("logs").SERVER_NAME = _server_name
    route_module("logs").SERVER_IDS = _log_server_ids
    route_module("intercom").ZONE = SERVER_ZONE[1]
    demo.stores["camera_caps"] = camera_data.model_caps(route_module("camera_model"), demo.stores)
    # The site as it starts, served again after each reset as after a fresh start: what a test
    # deleted or changed (every recording server, the central-management role, a camera) would
    # otherwise reach the next test, whose site then lacks what it was seeded with. The big
    # site keeps what was saved across a reset: a copy of its gigabyte of stores would double
    # the server's memory.
    if getattr(demo, "big", None) is None:
        _DEMO["seeded"] = copy.deepcopy(demo.stores)
    # Every web-API call reaches the log with what it sent, secrets masked, so that what a
    # window saved can be read there.
    state.record_listeners.append(lambda record: _log_call(demo, record))
    # After the route files' own reset hooks, which would take back what the site seeds.
    registry.on_reset(_reinstall)
    _install_into(state)


def event_task(state, demo, kind, *params, notices=None, accounts=None):
    """Queues an event task of a change, for every client's next task-queue poll, and pushes it
    to the open push sockets as a task-queue notice, with the change's own notices (name: data);
    with accounts, for the sessions of those accounts alone."""
    task = demo.messages.event_task(kind, *params, accounts=accounts)
    asyncio.ensure_future(push.event_tasks(state, [task], accounts, **(notices or {})))
    return task


def _password_changed(state, demo, account, user):
    """A user's password changed (its own options, or the users app): the sessions of that user,
    and no other, are told with the user's id and the time of the change, and log out."""
    uid = user["uid"] if user is not None and "uid" in user else demo.stores["info"].get("uid", 0)
    event_task(state, demo, messages.EVENT_PASSWORD, uid, int(time.time()), accounts={account})
    demo.say("password of %r changed: its sessions are told" % account)


def _servers_changed(state, demo, ids):
    """Every client reloads the recording servers a central-management call changed: an event
    task for each, pushed; a server added is reached by its access token from then on."""
    for server in demo.stores["slavehb"]["slavehb"]:
        demo.servers.setdefault(server.get("accessToken"), server.get("id"))
    for hb_id in ids:
        event_task(state, demo, messages.EVENT_SERVER, hb_id)
    demo.say("recording servers %s changed" % ",".join(str(i) for i in ids))


def _log_call(demo, record):
    line = requestlog.describe_call(record)
    if line is not None:
        demo.say("request " + line)


def desktop_document():
    """The demo administrator's desktop settings: the tests' seeded document, but the desktop
    opens on Live View alone (also its remembered window) and the widget panel waits in the
    bottom-right corner under the app windows instead of being kept on top of them."""
    doc = copy.deepcopy(route_module("personal_settings").SEED_DOCUMENT)
    desktop = doc["Desktop"]
    desktop["defaultApp"] = "ULVO.TQ.App.Liveview.Instance"
    desktop["restoreParams"] = [r for r in desktop["restoreParams"]
                                if r["className"] == "ULVO.TQ.App.Liveview.Instance"]
    # A shortcut to the ground floor's map opens its viewer.
    ground = _demo().stores["emaps"][0] if _DEMO.get("site") else None
    if ground:
        desktop["ShortcutItems"].append({
            "className": "ULVO.TQ.App.Emap.Instance", "title": ground["name"], "removable": True,
            "icon": "/webapi/entry.cgi?api=ULVO.Tarnwatch.Emap.Image&method=Load&version=1&filename=%s"
                    % ground["filename"],
            "param": {"blIconPathInModule": False, "blCmsApp": True, "itemId": ground["id"], "hbId": 0,
                      "interactionData": {"type": 1, "id": ground["id"], "hbId": 0}},
            "launchParams": {"emap:emap_viewer": {"className": "ULVO.TQ.App.EmapViewer.Instance",
                                                  "emapId": ground["id"], "ownerHbId": 0}}})
    if _DEMO.get("site") and getattr(_demo(), "big", None):
        _demo().big.add_shortcuts(doc, _demo().stores["emaps"])
    panel = doc["ULVO.UXB._Widget.Instance"]
    panel["restoreParams"]["windowState"]["docked"] = False
    panel["restoreSizePos"]["dockPos"] = 1
    return doc


def _install_into(state):
    demo = _DEMO.get("site")
    if demo is None:
        return
    state.extensions[STATE_KEY] = demo.stores
    ps = route_module("personal_settings")
    state.extensions.setdefault(ps.KEY, desktop_document())
    # The Notification app's filled e-mail (and, later, push) settings.
    route_module("notification").seed_demo(state)
    # The System app's clock is the site's.
    route_module("system").run_clock(state, SERVER_ZONE[0], "(GMT+08:00) Beijing, Chongqing, Hong Kong, Urumqi",
                                     SERVER_ZONE[1])
    _seed_homemode(state, demo)
    guard, password = next(iter(demo.limited_accounts.items()))
    route_module("local_display").seed(state, {"staySignedIn": True, "userName": guard, "password": password})
    state.add_entries(_entries(demo))


def _reinstall(state):
    # A reset empties the run-time entries and the stores; the demo site stays served, as it
    # was seeded, with the POS app's devices and their day of transactions.
    demo = _DEMO.get("site")
    seeded = _DEMO.get("seeded")
    if demo is not None and seeded is not None:
        # In place: the route files read the site's stores through the one object. The copy is
        # made before the old stores go, and the index of the cameras made anew, which knows
        # its lists by their addresses.
        stores = copy.deepcopy(seeded)
        demo.stores.clear()
        demo.stores.update(stores)
        _BY_SITE_ID.clear()
    _install_into(state)
    if demo is not None:
        transactions.seed(state, demo, route_module("pos_site"))




def _server_of(ctx):
    """The recording server a call is for: the forwarded call's server, or the one whose
    access token the direct call carries, as "_sid" or, where the stream readers move it,
    as the cookie "id"; 0 for the logged-in server."""
    inner = ctx.record.get("inner")
    if inner is not None:
        return _int(inner.get("hbId"))
    servers = _demo().servers
    for token in (ctx.params.get("_sid"), ctx.request.cookies.get("id")):
        if isinstance(token, str) and token in servers:
            return servers[token]
        if isinstance(token, str) and token in _SESSION_TOKENS:
            return _SESSION_TOKENS[token][0]
    return 0


# The recording servers' access tokens handed to limited users' sessions: token -> (server id,
# session id). A call that reaches a recording server directly carries one, so the server
# still knows whose rights apply.
_SESSION_TOKENS = {}


@registry.handler("demo_slavehb")
async def demo_slavehb(ctx):
    """The recording servers; a limited user's session gets access tokens of its own."""
    if "inner" in ctx.entry:
        reply = await registry.HANDLERS[ctx.entry["inner"]](ctx)
    else:
        reply = {"success": True, "data": _demo().stores["slavehb"]}
    sid = ctx.record["cookies"].get("id", "")
    if not reply.get("success") or _rights(ctx).full:
        return reply
    servers = []
    for server in reply["data"].get("slavehb", []):
        token = "%s.%s" % (server.get("accessToken", ""), sid[:12])
        _SESSION_TOKENS[token] = (server.get("id", 0), sid)
        servers.append(dict(server, accessToken=token))
    return dict(reply, data=dict(reply["data"], slavehb=servers))


@registry.stream_claim(lambda ctx: "site" in _DEMO)
async def demo_device_status(ctx):
    """The device status stream, for the logged-in server or, forwarded, a recording server."""
    return await status.serve(ctx, _demo().status, _server_of(ctx))


_WALLPAPERS = {}


@registry.handler("demo_wallpaper")
async def demo_wallpaper(ctx):
    """A 1920 x 1080 picture: a top-to-bottom blend of the entry's two colours with a lighter
    band, made once per pair of colours."""
    colors = tuple((ctx.entry or {}).get("colors", ["#336699", "#99bbdd"]))
    if colors not in _WALLPAPERS:
        ps = route_module("personal_settings")
        top, bottom = ([int(c.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4)] for c in colors)
        width, height = 1920, 1080
        rows = []
        for y in range(height):
            t = y / (height - 1)
            rgb = bytes(int(a + (b - a) * t) for a, b in zip(top, bottom))
            band = bytes(min(255, v + 40) for v in rgb)
            rows.append(b"\x00" + rgb * (width // 3) + band * (width // 3) + rgb * (width - 2 * (width // 3)))
        raw = b"".join(rows)
        _WALLPAPERS[colors] = (b"\x89PNG\r\n\x1a\n"
                               + ps._chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                               + ps._chunk(b"IDAT", zlib.compress(raw, 6)) + ps._chunk(b"IEND", b""))
    return web.Response(body=_WALLPAPERS[colors], content_type="image/png")


@registry.handler("demo_login")
async def demo_login(ctx):
    """The administrator logs in with a password; the other account also needs its one-time code."""
    demo = _demo()
    params = dict(ctx.query)
    params.update(ctx.record.get("envelope", {}))
    account = params.get("account")
    # The demo's own accounts log in with the password their options last saved.
    entry = {"accounts": {name: own_options.password_of(ctx.state, name, first)
                          for name, first in demo.accounts.items()}}
    if account in demo.otp_accounts:
        password, code = demo.otp_accounts[account]
        entry = {"accounts": {account: own_options.password_of(ctx.state, account, password)}, "otp": code}
    elif account not in demo.accounts:
        # A user of the users app, with the password it was given there; disabled and expired
        # users are refused as a wrong password is.
        page = _user_store(ctx.state)
        if route_module("user_privilege").login_allowed(page, account, params.get("passwd")):
            entry = {"accounts": {account: params.get("passwd")}}
    reply = await builtin.auth_login(SimpleNamespace(query=ctx.query, record=ctx.record, entry=entry,
                                                     state=ctx.state))
    demo.say("login of %r %s" % (account, "accepted" if reply.get("success") else "refused"))
    if reply.get("success"):
        demo.sessions.logged_in(reply["data"]["sid"], account, ctx.request.remote)
    return reply


@registry.handler("demo_login_list")
async def demo_login_list(ctx):
    """Every live session the server handed out, the caller's marked as its own, and the other
    clients."""
    rows = _demo().sessions.listed(ctx.state.sessions, ctx.record["cookies"].get("id", ""))
    return {"success": True, "data": {"loginList": rows, "total": len(rows)}}


@registry.handler("demo_login_info")
async def demo_login_info(ctx):
    """The client's word on which client it is, shown in the connected-clients list."""
    sid = ctx.record["cookies"].get("id", "")
    if sid in ctx.state.sessions:
        p = ctx.params
        _demo().sessions.introduced(sid, ctx.state.sessions[sid], p.get("client_type"), p.get("client_version"))
    return {"success": True}


@registry.handler("demo_kill_session")
async def demo_kill_session(ctx):
    """Ends the sessions of "idList": a session of this server is refused from then on and its
    push socket closes; another client's row goes."""
    demo = _demo()
    for text in str(ctx.params.get("idList", "")).split(","):
        row_id = _int(text, -1)
        sid = demo.sessions.session_of(row_id)
        if sid is not None and sid in ctx.state.sessions:
            account = ctx.state.sessions[sid]
            ctx.state.end_session(sid)
            demo.sessions.forget(sid)
            await route_module("push_socket").close_session(ctx.state, sid)
            demo.say("session %d of %r ended" % (row_id, account))
            continue
        account = demo.sessions.end_other(row_id)
        if account is not None:
            demo.say("session %d of %r ended" % (row_id, account))
    return {"success": True}


@registry.handler("demo_session")
async def demo_session(ctx):
    """The session script, with the server's clock as it reads now."""
    gs = route_module("global_stores")
    name, zone = SERVER_ZONE
    now = datetime.datetime.now(zoneinfo.ZoneInfo(zone))
    session = _demo().stores["session"]
    session["TQ_TIMEZONE"] = name
    session["TQ_HB_TIME"] = now.strftime("%Y/%m/%d %H:%M:%S")
    return await gs.stores_session_script(ctx)


class _AskedFor:
    """The request as if it had asked for another query; everything else (headers, the
    connection that the reply goes out on) is the request's own. aiohttp's clone() cannot
    stand in: it refuses a request whose body was read, as a posted form's is."""

    def __init__(self, request, query):
        self._request = request
        self.rel_url = request.rel_url.with_query(query)
        self.query = self.rel_url.query

    def __getattr__(self, name):
        return getattr(self._request, name)


def _with_query(ctx, query):
    """The same request as if it had asked for query (the media routes read only that)."""
    return SimpleNamespace(request=_AskedFor(ctx.request, query), state=ctx.state, record=ctx.record)


def _id_list(value):
    """Camera ids as a call gives them: one number, a list, or comma-separated text."""
    if isinstance(value, list):
        return {_int(v, None) for v in value} - {None}
    if isinstance(value, str):
        return {_int(v, None) for v in value.split(",")} - {None}
    return {_int(value, None)} - {None}


@registry.handler("demo_camera_info")
async def demo_camera_info(ctx):
    demo = _demo()
    seen = _rights(ctx)
    server = _server_of(ctx)
    cameras = demo.stores["cameras"]["cameras"]
    ids = {i for i in _id_list(ctx.params.get("cameraIds"))
           if seen.full or seen.listed(camera_ids.on_server(cameras, server, i) or {})}
    return {"success": True, "data": site.camera_info(demo.stores, demo.streams, ids, server,
                                                      bool(ctx.params.get("streamInfo")))}


@registry.handler("demo_camera_save")
async def demo_camera_save(ctx):
    """A save of the camera editor: written into the site camera, printed."""
    demo = _demo()
    saving = route_module("camera_save")
    method = ctx.record.get("api_method")
    cameras = demo.stores["cameras"]["cameras"]
    if saving.is_add(method, ctx.params) and cameras:
        # A new site camera in the likeness of the first one, under the next free id.
        added = copy.deepcopy(cameras[0])
        added.pop(camera_data.SAVED_DETAIL, None)
        added["id"] = max(c["id"] for c in cameras + demo.stores["cameras"]["delcam"]) + 1
        added.pop("camIdOnRecServer", None)
        # A new camera has recorded nothing yet: it occupies no space.
        added["volume_space"] = 0
        values = saving.saved_values(method, ctx.params)[1] if method == "CamSaveAll" else \
            {saving.QUICK_ADD_NAMES.get(k, k): v for k, v in ctx.params.items()}
        for key in ("name", "host", "port", "vendor", "model"):
            if key in values:
                added[key] = values[key]
        # The camera joins the recording server the wizard chose ("camServerId" of a complete
        # add, "hbId" of a quick one), under the next id of that server.
        owner = _int(values.get("camServerId", values.get("ownerHbId", 0)))
        if owner != 0 and owner not in {s["id"] for s in demo.stores["slavehb"]["slavehb"]}:
            return {"success": False, "error": {"code": 400}}
        added["ownerHbId"] = owner
        added["camIdOnRecServer"] = 1 + max([c.get("camIdOnRecServer", 0) for c in cameras
                                             if c.get("ownerHbId") == owner] + [0])
        cameras.append(added)
        site.count_server_cameras(demo.stores)
        demo.say("camera %s added camera %d" % (method, added["id"]))
        _push_cameras(ctx, demo, [added])
        return {"success": True, "data": {"id": added["id"]}}
    cam_id, values = saving.saved_values(method, ctx.params)
    cam = next((c for c in cameras if c["id"] == cam_id), None)
    if cam is None:
        return {"success": False, "error": {"code": 400}}
    full = site.detailed(cam, demo.stores.get("camera_caps", {}))
    camera_data.save_camera(cam, full, values, saving.ADDRESS_KEYS, saving.served_kind)
    cam["update_time"] = cam.get("update_time", 0) + 1
    demo.say("camera %s of camera %d: %d settings" % (method, cam_id, len(values)))
    _push_cameras(ctx, demo, [cam])
    return {"success": True, "data": {"id": cam_id}}


@registry.handler("demo_camera_count")
async def demo_camera_count(ctx):
    return {"success": True, "data": await route_module("camera_list").counts(_visible_stores(ctx), ctx.params)}


def _visible_stores(ctx):
    """The site's stores with the cameras the session's account may see, by "privCamType", and
    the cameras of the layout the camera filter names."""
    stores = _demo().stores
    layout = _layout_cameras(ctx)
    if layout is not None:
        stores = dict(stores, layout_cameras=layout)
    seen = _rights(ctx)
    if seen.full:
        return stores
    return dict(stores, cameras=rights.camera_store(seen, stores["cameras"], _int(ctx.params.get("privCamType"), 3)))


def _layout_cameras(ctx):
    """{layout id: the site ids of its cameras} for the layout the camera filter names, as the
    live view's layouts stand now (a camera-group layout holds its group's cameras), or None."""
    params = ctx.params
    if str(params.get("blLayoutChecked", "")).lower() not in ("true", "1"):
        return None
    wanted = _int(params.get("layout"), -1)
    demo = _demo()
    stored = ctx.state.extensions.get(route_module("layouts").KEY, {}).get("layouts", {}).get("0")
    layouts = stored if stored is not None else demo.stores["layouts"]["layout"]
    layout = next((l for l in layouts if l.get("id") == wanted), None)
    if layout is None:
        return {wanted: set()}
    if _int(layout.get("camGrpId"), -1) >= 1:
        layout = site.group_layout(layout, demo.stores, demo.streams)
    cameras = set()
    for ch in layout.get("Channels", []):
        if ch.get("itemType", 0) != 0:
            continue
        cam_id = ch.get("idOnHost", _site_id_of(ch.get("hbId", 0), ch.get("id")))
        if cam_id is not None:
            cameras.add(cam_id)
    return {wanted: cameras}


def _without_saved_detail(record):
    return {k: v for k, v in record.items() if k != camera_data.SAVED_DETAIL}


def _list_record(record, caps, privileges):
    """A camera of the camera window's page as a server lists it: its formats, storage and
    streams as its editor's record has them (one record, one truth) and, asked with
    "privilege", the session's rights on it (the demo's accounts may watch and listen to every
    camera)."""
    model_module = sys.modules.get("tarn_routes_camera_model")
    if model_module is not None and caps:
        record.update(camera_data.listed_details(model_module, caps, record))
    record.pop(camera_data.SAVED_DETAIL, None)
    if privileges:
        record.setdefault("blLiveviewPriv", True)
        record.setdefault("blAudioPriv", True)
    return record


# The cameras of the camera window's list worked out, and written out, between two turns of the
# server's loop: the filter's list of every camera of a 100,000-camera site done in one go held
# every other call of every client for seconds, where a server answers them meanwhile.
_LISTED_PER_TURN = 2000


async def _window_list_reply(listed, caps, privileges, status):
    """The camera window's list as json_reply writes it, its cameras a part at a time."""
    cams = listed["cameras"]
    parts = []
    for start in range(0, len(cams), _LISTED_PER_TURN):
        part = [_list_record(c, caps, privileges) for c in cams[start:start + _LISTED_PER_TURN]]
        parts.append(json.dumps(part, separators=(",", ":"))[1:-1])
        await asyncio.sleep(0)
    # "cameras" is the list's first member, so the first empty one is its own.
    text = json.dumps({"success": True, "data": dict(listed, cameras=[])}, separators=(",", ":"))
    text = text.replace('"cameras":[]', '"cameras":[%s]' % ",".join(parts), 1)
    return web.Response(text=text, status=status, content_type="application/json")


@registry.handler("demo_camera_list")
async def demo_camera_list(ctx):
    demo = _demo()
    module = route_module("camera_list")
    listed = await module.reply(_visible_stores(ctx), ctx.params)
    if module.is_window_list(ctx.params):
        caps = demo.stores.get("camera_caps", {})
        privileges = str(ctx.params.get("privilege", "")).lower() in ("true", "1")
        return await _window_list_reply(listed, caps, privileges, ctx.entry.get("status", 200))
    # The settings the editor saved stay the server's; a list names the camera as it is.
    shown = _without_saved_detail
    if str(ctx.params.get("liveviewAnalytics", "")).lower() in ("true", "1"):
        # Asked for them, a server gives every camera its analytics keys, a camera that never
        # saved a setting their defaults: a window that finds one missing reads it as 0, not
        # as the default it offers, and would take its own shown values for a change.
        def shown(record):
            return dict(_ANALYTICS_DEFAULTS, **_without_saved_detail(record))
    data = dict(listed)
    for key in ("cameras", "delcam"):
        if key in listed:
            data[key] = [shown(c) async for c in turns.each(listed[key])]
    return {"success": True, "data": data}


# The live-view analytics keys of a camera that never saved a setting, as a server lists them.
_ANALYTICS_DEFAULTS = {"analyticsFrame": False, "analyticsLine": False, "analyticsVirtualFence": False,
                       "analyticsDwellTime": 5, "analyticsObjSize": 2, "analyticsDirection": 0, "analyticsSens": 1,
                       "analyticsType": 0, "analyticsRegion": ""}


@registry.handler("demo_camera_change")
async def demo_camera_change(ctx):
    """Enable, disable or delete, followed by the camUpdate push of the changed records, which
    every client's camera window waits for."""
    demo = _demo()
    changed = route_module("camera_list").change(demo.stores, ctx.entry.get("method"), ctx.params)
    site.count_server_cameras(demo.stores)
    demo.say("%s of %d cameras" % (ctx.entry.get("method"), len(changed)))
    _push_cameras(ctx, demo, changed)
    return {"success": True, "data": {}}


def _push_cameras(ctx, demo, cameras):
    """The camUpdate push of cameras a command changed or added, their records as the camera
    window lists them now: every client's window rewrites or reloads its page from it."""
    if not cameras:
        return
    caps = demo.stores.get("camera_caps", {})
    records = [_list_record(dict(route_module("camera_list").listed_record(c)), caps, True) for c in cameras]
    asyncio.ensure_future(push.cameras_changed(ctx.state, records))


@registry.handler("demo_camera_batch")
async def demo_camera_batch(ctx):
    batch = route_module("camera_batch")
    stores = _demo().stores
    method = ctx.entry.get("method")
    if method == "GetStmUrlPath":
        data = batch.stream_path(stores, ctx.params)
    elif method == "CheckCamValid":
        data = batch.check_valid(stores, ctx.params)
    elif method == "CamBatAddVerify":
        data = batch.verify(ctx.params, lambda cam: _held_credentials(_demo(), cam))
    elif method == "CamBatAddCheck":
        data = batch.check(stores, ctx.params)
    elif method in ("CamBatAddSaveAll", "CamBatEditCopyApply"):
        if method == "CamBatAddSaveAll":
            batch.add_cameras(stores, ctx.params)
            site.count_server_cameras(stores)
        data = batch.start(ctx.state.extensions)
    else:
        data = batch.progress(ctx.state.extensions, method, ctx.params, 25)
    if data is None:
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": data}


def _clip_of(demo, server, cam_id):
    """The clip a camera of a server streams. A connected camera that joined the site while the
    demo runs (an add, a batch add) streams too, once asked: it takes one of the live clips."""
    clip = demo.streams.get((server, cam_id))
    if clip is not None:
        return clip
    cam = _site_camera(server, cam_id)
    if not cam or cam.get("deleted") or cam.get("isStatusUnrecognized") or cam.get("camStatus") != site.ONLINE:
        return None
    # Asked of the central server by its site id, a recording server's camera streams what it
    # streams asked of its own server.
    if server != cam["ownerHbId"]:
        return None
    clip = demo.streams[(server, cam_id)] = clips.LIVE[cam["id"] % len(clips.LIVE)]
    cam["type"] = site.VIDEO_TYPE[clip.codec]
    return clip


@registry.handler("demo_liveview")
async def demo_liveview(ctx):
    demo = _demo()
    multipart = route_module("media_multipart")
    key = (_server_of(ctx), _int(ctx.params.get("camera"), -1))
    clip = _clip_of(demo, *key)
    if clip is not None and not _rights(ctx).may(_site_camera(*key), rights.LIVEVIEW):
        demo.say("live stream of camera %d on server %d refused: no live view right" % (key[1], key[0]))
        return rights.NOT_PERMITTED
    if clip is None:
        demo.say("live stream of camera %d on server %d refused" % (key[1], key[0]))
        return {"success": False, "error": {"code": 400}}
    demo.say("live stream of camera %d on server %d" % (key[1], key[0]))
    query = {"file": clips.live_file(clip, demo.short), "fps": str(clip.fps)}
    # Without the audio right the stream carries the picture alone.
    if clip.audio and _rights(ctx).may(_site_camera(*key), rights.AUDIO):
        query["codec"] = "%s;PCMU" % ("H264" if clip.codec == "h264" else "H265")
    else:
        query["codec"] = "H264" if clip.codec == "h264" else "H265"
        query["audio"] = "0"
    fake = _with_query(ctx, query)
    return await multipart.live_stream(fake.request, multipart._default_dirs(), ctx.state.tls)


_STILLS = {}


def _still(clip):
    """The still made beside the demo's clips for a live clip, read once; None without it."""
    if clip.name not in _STILLS:
        path = os.path.join(os.environ.get("TARN_TEST_MEDIA_DIR", ""), clips.still_file(clip))
        try:
            with open(path, "rb") as f:
                _STILLS[clip.name] = f.read()
        except OSError:
            _STILLS[clip.name] = None
    return _STILLS[clip.name]


@registry.handler("demo_camera_snapshot")
async def demo_camera_snapshot(ctx):
    """A camera's snapshot: a still of the live clip it streams (a camera without one, or a
    run that made no video, gets the test server's plain picture)."""
    demo = _demo()
    params = (ctx.record.get("inner") or {}).get("params") or ctx.params
    server, cam_id = _server_of(ctx), _int(params.get("cameraId"), -1)
    seen = _rights(ctx)
    if not seen.full and not seen.listed(_site_camera(server, cam_id) or {}):
        demo.say("snapshot of camera %d on server %d refused: a camera the account does not see" % (cam_id, server))
        return rights.NOT_PERMITTED
    clip = _clip_of(demo, server, cam_id)
    picture = _still(clip) if clip is not None else None
    if picture is None:
        return await route_module("camera_snapshot").camera_snapshot(ctx)
    return web.Response(body=picture, content_type="image/jpeg")


@registry.handler("demo_event_stream")
async def demo_event_stream(ctx):
    demo = _demo()
    recording = route_module("media_recording")
    event_id = _int(ctx.params.get("eventId"), -1)
    name = demo.recordings.file_of_event(event_id)
    if name is not None and not _may_play(ctx, event_id, rights.ADV_PLAY_VIDEO):
        demo.say("recorded stream of event %d refused: no playback right" % event_id)
        return rights.NOT_PERMITTED
    if name is None:
        demo.say("recorded stream of event %d refused" % event_id)
        return {"success": False, "error": {"code": 400}}
    demo.say("recorded stream of event %d" % event_id)
    # The players read a recording as a file: its length first, byte ranges when they seek.
    return await recording.recording(_with_query(ctx, {"file": name}))


@registry.handler("demo_download")
async def demo_download(ctx):
    """A recorded part as a file, with byte ranges, so a download can resume; a clip of it
    ("offsetTimeMs" from the part's start, "playTimeMs" long) as a file of that span."""
    demo = _demo()
    recording = route_module("media_recording")
    event_id = _int(ctx.params.get("eventId"), -1)
    name = demo.recordings.file_of_event(event_id)
    if name is None:
        return {"success": False, "error": {"code": 400}}
    if not _may_play(ctx, event_id, rights.ADV_DOWNLOAD):
        demo.say("download of event %d refused: no download right" % event_id)
        return rights.NOT_PERMITTED
    p = ctx.params
    if "offsetTimeMs" in p or "playTimeMs" in p:
        seconds = clips.recorded_seconds(demo.short)
        try:
            name = await clips.cut(demo.cache, name, _int(p.get("offsetTimeMs"), 0),
                                   _int(p.get("playTimeMs"), seconds * 1000), seconds)
        except (OSError, RuntimeError) as e:
            demo.say("clip of event %d not cut: %s" % (event_id, e))
            return {"success": False, "error": {"code": 400}}
        if name is None:
            return {"success": False, "error": {"code": 400}}
    return await recording.recording(_with_query(ctx, {"file": name}))


def _may_play(ctx, event_id, operation):
    """Whether the session's account may play back the camera of a recorded part, and holds
    the advanced operation (play or download) the call needs."""
    seen = _rights(ctx)
    if seen.full:
        return True
    event = _demo().recordings.event(event_id) or {}
    cam = next((c for c in _demo().stores["cameras"]["cameras"] if c["id"] == event.get("cameraId")), None)
    return seen.advanced(operation) and seen.may(cam, rights.PLAYBACK)


def _played_back(ctx, rows, key="cameraId"):
    """The recorded rows (parts, alert events) of cameras the session's account may play back."""
    seen = _rights(ctx)
    if seen.full:
        return rows
    by_id = {c["id"]: c for c in _demo().stores["cameras"]["cameras"]}
    return [r for r in rows if seen.may(by_id.get(r.get(key)), rights.PLAYBACK)]


def _params(ctx):
    params = dict(ctx.params)
    for key, value in list(params.items()):
        if isinstance(value, str) and value[:1] in "[{":
            try:
                params[key] = json.loads(value)
            except ValueError:
                pass
    return params


@registry.handler("demo_recording_list")
async def demo_recording_list(ctx):
    demo = _demo()
    params = _params(ctx)
    seen = _rights(ctx)
    if not seen.full:
        # Only the cameras the account may play back, the ones asked for among them.
        asked = _id_list(params.get("cameraIds")) if params.get("cameraIds") not in (None, "", []) else None
        allowed = [c["id"] for c in demo.stores["cameras"]["cameras"] if seen.may(c, rights.PLAYBACK)
                   and (asked is None or c["id"] in asked)]
        params["cameraIds"] = allowed or [-1]
    listed = demo.recordings.recording_list(params)
    demo.say("recording list of cameras %s: %d of %d" % (params.get("cameraIds", "all"), len(listed["events"]),
                                                         listed["total"]))
    return {"success": True, "data": listed}


@registry.handler("demo_flush_header")
async def demo_flush_header(ctx):
    event = _demo().recordings.event(_int(ctx.params.get("eventId"), -1))
    if event is None:
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": {"stopTime": event["stopTime"]}}


@registry.handler("demo_alert_enum")
async def demo_alert_enum(ctx):
    data = _demo().recordings.alert_history(dict(_params(ctx), start=0, limit=0))
    params = _params(ctx)
    history = _played_back(ctx, data["history"])
    first = max(0, _int(params.get("start"), 0))
    limit = _int(params.get("limit"), 0)
    data.update(history=history[first:first + limit] if limit > 0 else history[first:], total=len(history))
    return {"success": True, "data": data}


# Alert events of the demo's devices: motion, each digital input, live-view analytics; a POS
# device's transaction event.
_ALERT_MOTION, _ALERT_DI, _ALERT_ANALYTICS, _ALERT_TRANSACTION = 1, 8, 16, 0x40000
_DEV_CAMERA, _DEV_POS = 1, 256


def _json_list(value):
    if isinstance(value, str):
        try:
            value = json.loads(value or "[]")
        except ValueError:
            return []
    return value if isinstance(value, list) else []


def _alert_entries(demo, checks, asked):
    """The setting entries of one asked device ({"id", "itemType"}), as a server answers them:
    nothing for a device it does not hold."""
    kind, device = _int(asked.get("itemType"), -1), _int(asked.get("id"), 0)
    if kind == 0:
        cam = next((c for c in demo.stores["cameras"]["cameras"] if c["id"] == device and not c["deleted"]), None)
        if cam is None:
            return []
        events = [(_ALERT_MOTION, None)] + [(_ALERT_DI, i) for i in range(_int(cam.get("DINum"), 0))]
        events.append((_ALERT_ANALYTICS, None))
        base = {"camIdOnHost": device, "camName": cam["name"], "camStatus": cam["camStatus"],
                "hbId": cam["ownerHbId"], "deleted": False, "enabled": cam.get("enabled", True), "devType": _DEV_CAMERA}
        detection = _int(cam.get("analyticsType"), 0)
    elif kind == 5:
        pos = next((d for d in demo.stores["posdevices"]["data"] if d["id"] == device), None)
        if pos is None:
            return []
        events = [(_ALERT_TRANSACTION, None)]
        base = {"camIdOnHost": device, "camName": pos["name"], "camStatus": 1, "hbId": pos.get("hb_id", 0),
                "deleted": False, "enabled": True, "devType": _DEV_POS}
        detection = 0
    else:
        return []
    out = []
    for event, index in events:
        key = (base["devType"], device, event, index)
        entry = dict(base, eventId=event, checked=checks.get(key, event == _ALERT_MOTION),
                     detType=detection if event == _ALERT_ANALYTICS else 0)
        if index is not None:
            entry.update(index=index, diName="DI %d" % (index + 1))
        out.append(entry)
    return out


@registry.handler("demo_alert_cam_setting")
async def demo_alert_cam_setting(ctx):
    """GetCamSetting answers for the devices of "camList" only; SaveCamSetting keeps each
    device's "checkEvents" and "uncheckEvents" bits (the inputs of event 8 by their index)."""
    demo = _demo()
    checks = demo.__dict__.setdefault("alert_checks", {})
    cams = _json_list(ctx.params.get("camList"))
    if ctx.entry.get("method") == "GetCamSetting":
        data = []
        for asked in cams:
            if isinstance(asked, dict):
                data += _alert_entries(demo, checks, asked)
        return {"success": True, "data": data}
    for saved in cams:
        if not isinstance(saved, dict):
            continue
        dev, device = _int(saved.get("devType"), _DEV_CAMERA), _int(saved.get("id"), 0)
        for member, on in (("checkEvents", True), ("uncheckEvents", False)):
            bits = _int(saved.get(member), 0)
            for event in (_ALERT_MOTION, _ALERT_ANALYTICS, _ALERT_TRANSACTION):
                if bits & event:
                    checks[(dev, device, event, None)] = on
            if bits & _ALERT_DI:
                listed = "diIdxAryChecked" if on else "diIdxAryUnchecked"
                for index in _json_list(saved.get(listed)) or [0]:
                    checks[(dev, device, _ALERT_DI, _int(index, 0))] = on
    demo.say("alert settings saved for %d devices" % len(cams))
    return {"success": True}


@registry.handler("demo_enum_interval")
async def demo_enum_interval(ctx):
    params = _params(ctx)
    seen = _rights(ctx)
    if not seen.full and isinstance(params.get("content"), list):
        # A camera the account may not play back is left out as one the server does not hold;
        # a source names its cameras as the recording store reads them.
        cameras = _demo().stores["cameras"]["cameras"]

        def played(source, c):
            # No profile lists an archive.
            return _int(source.get("archId"), 0) <= 0 and seen.may(
                camera_ids.in_source(cameras, _int(source.get("hbId"), 0), _int(c, -1)), rights.PLAYBACK)

        params["content"] = [dict(source, camList=[c for c in source.get("camList") or [] if played(source, c)])
                             if isinstance(source, dict) else source for source in params["content"]]
    archived = {}
    if isinstance(params.get("content"), list):
        params["content"] = [_archive_source_entry(ctx, source, n, archived)
                             for n, source in enumerate(params["content"])]
    data = _demo().recordings.enum_interval(params)
    for n, (arch_id, names) in archived.items():
        data["cameras"][n] = [archives.as_archived(entry, arch_id, names) for entry in data["cameras"][n]]
    return {"success": True, "data": data}


def _archive_source_entry(ctx, source, n, archived):
    """A source of an archive task's cameras read as the live cameras the archive pulled from
    (archived[n] = (archive id, {site id: id in the archive})); other sources as they are."""
    arch_id = _int(source.get("archId"), 0) if isinstance(source, dict) else 0
    task = route_module("archiving").stored_task(ctx.state, arch_id) if arch_id > 0 else None
    if task is None:
        return source
    live, names = archives.live_source(_demo().stores, task, source)
    archived[n] = (arch_id, names)
    return live


@registry.handler("demo_recording_lock")
async def demo_recording_lock(ctx):
    ok = _demo().recordings.lock(_params(ctx), True)
    return {"success": True} if ok else {"success": False, "error": {"code": 400}}


@registry.handler("demo_recording_unlock")
async def demo_recording_unlock(ctx):
    ok = _demo().recordings.lock(_params(ctx), False)
    return {"success": True} if ok else {"success": False, "error": {"code": 400}}


@registry.handler("demo_available_days")
async def demo_available_days(ctx):
    return {"success": True, "data": _demo().recordings.search_available_days(_params(ctx))}


def _truthy(value):
    return value is True or (isinstance(value, str) and value.lower() == "true") or value == 1


def _shown_cameras(ctx):
    """shown(site id): whether the session's account may see that camera; None for every one."""
    seen = _rights(ctx)
    if seen.full:
        return None
    by_id = {c["id"]: c for c in _demo().stores["cameras"]["cameras"]}
    return lambda cam_id: seen.listed(by_id.get(cam_id, {}))


@registry.handler("demo_task_queue")
async def demo_task_queue(ctx):
    """The messages of the cameras the account may see, and how many of the logged-in server's
    cameras it sees."""
    demo = _demo()
    shown = _shown_cameras(ctx)
    cameras = [c for c in demo.stores["cameras"]["cameras"] if not c["deleted"] and c["ownerHbId"] == 0
               and (shown is None or shown(c["id"]))]
    p = ctx.params
    limit = _int(p.get("limit"), 0) if "limit" in p else None
    reply = demo.messages.list_reply(_truthy(p.get("isReading")), len(cameras), _int(p.get("start"), 0), limit,
                                     _int(p.get("hbId"), -1), shown, _session_account(ctx))
    # The poll tells the server's central-management mode as its CMS GetInfo does: a client
    # restarts when the two differ, as after a change of the role.
    reply["CmsMode"] = _int(demo.stores.get("cms", {}).get("central_mode"), site.CMS_HOST)
    return {"success": True, "data": reply}


@registry.handler("demo_task_queue_setting")
async def demo_task_queue_setting(ctx):
    """One show flag per log event type of the server's log (the Log app's types): GetSetting
    lists them, SetSetting keeps the "blShow" of each "logTypeKey" it names."""
    demo = _demo()
    settings = demo.__dict__.get("message_settings")
    if settings is None:
        # The groups the messages window sorts into its categories.
        groups = {0, 1, 2, 4, 9, 15, 16, 19, 20, 21, 23, 24}
        settings = [{"logTypeKey": t["logTypeKey"], "logGrp": t["logGrp"], "blShow": t["logGrp"] != 15}
                    for t in route_module("logs").default_log_types() if t["logGrp"] in groups]
        demo.message_settings = settings
    if ctx.entry.get("method") == "GetSetting":
        return {"success": True, "data": [dict(s) for s in settings]}
    data = ctx.params.get("data")
    if not isinstance(data, list):
        return {"success": False, "error": {"code": 400}}
    by_key = {s["logTypeKey"]: s for s in settings}
    for item in data:
        if isinstance(item, dict) and item.get("logTypeKey") in by_key:
            by_key[item["logTypeKey"]]["blShow"] = bool(item.get("blShow"))
    demo.say("task-queue message settings saved")
    return {"success": True}


@registry.handler("demo_task_queue_clear")
async def demo_task_queue_clear(ctx):
    _demo().messages.clear(_shown_cameras(ctx))
    _demo().say("task-queue messages cleared")
    return {"success": True}


def _ptz_state(demo, server):
    states = demo.__dict__.setdefault("ptz_states", {})
    if server not in states:
        ptz = route_module("ptz")
        seeded = {site.channel_id(c): {"presets": site.PTZ_PRESETS, "homeBindPosition": 0, "patrols": site.PTZ_PATROLS}
                  for c in demo.stores["cameras"]["cameras"] if c.get("ptzCap") and c["ownerHbId"] == server}
        states[server] = ptz.new_state(seeded, [25, 50, 75, 100])
    return states[server]


def _fisheye_state(demo, server):
    states = demo.__dict__.setdefault("fisheye_states", {})
    if server not in states:
        seeded = {site.channel_id(c): site.FISHEYE_REGIONS for c in demo.stores["cameras"]["cameras"]
                  if c.get("stmFisheyeType") and c.get("fisheyeParam") and c["ownerHbId"] == server
                  and not c["deleted"]}
        states[server] = route_module("fisheye").new_state(seeded)
    return states[server]


@registry.handler("demo_fisheye")
async def demo_fisheye(ctx):
    """The fisheye camera's regions: three at first, changed by the window's saves and deletes,
    which are printed."""
    method = ctx.entry.get("method")
    server = _server_of(ctx)
    reply = route_module("fisheye").answer(_fisheye_state(_demo(), server), method, ctx.params)
    if method != "Load":
        _demo().say("fisheye %s on server %d: %s" % (method, server, "done" if reply["success"] else "failed"))
    return reply


@registry.handler("demo_cam_extra")
async def demo_cam_extra(ctx):
    """The layouts' extra settings: the generator's fisheye regions, and each PTZ camera's presets
    and patrols as its PTZ window keeps them, so the live view's choosers offer what the camera
    has (an account without lens control gets none)."""
    demo = _demo()
    seen = _rights(ctx)
    extra = {"feRegion": copy.deepcopy(demo.stores.get("cam_extra", {}).get("feRegion", {})), "preset": {},
             "patrol": {}}
    servers = sorted({c["ownerHbId"] for c in demo.stores["cameras"]["cameras"] if c.get("ptzCap")})
    for server in servers:
        state = _ptz_state(demo, server)
        presets, patrols = [], []
        for key, cam in sorted(state["cameras"].items(), key=lambda kv: _int(kv[0], 0)):
            if not seen.full and not seen.may(_site_camera(server, _int(key, -1)), rights.LENS):
                continue
            presets.append({"id": _int(key, 0), "presetList": site.chooser_presets(cam.get("presets", []))})
            patrols.append({"id": _int(key, 0), "patrolList": site.chooser_patrols(cam.get("patrols", []))})
        extra["preset"][str(server)] = presets
        extra["patrol"][str(server)] = patrols
    return {"success": True, "data": extra}


@registry.handler("demo_ptz_presets")
async def demo_ptz_presets(ctx):
    method = ctx.entry.get("method")
    server = _server_of(ctx)
    if method not in ("ListPreset", "Enum", "GetInfo", "GetDelProgress", "DelProgressDone") and not _may_steer(ctx):
        _demo().say("PTZ %s on server %d refused: no lens control right" % (method, server))
        return rights.NOT_PERMITTED
    reply = route_module("ptz").answer(_ptz_state(_demo(), server), method, ctx.params)
    if method != "ListPreset" and method != "Enum":
        _demo().say("PTZ %s on server %d: %s" % (method, server, "done" if reply["success"] else "failed"))
    return reply


@registry.handler("demo_ptz")
async def demo_ptz(ctx):
    """PTZ commands change nothing here; each is printed, so a demo run shows that it arrived."""
    inner = ctx.record.get("inner") or {}
    method = inner.get("api_method") or ctx.record.get("api_method")
    shown = {k: v for k, v in ctx.params.items() if k not in ("_sid", "api", "method", "version")}
    if not _may_steer(ctx):
        _demo().say("PTZ %s on server %d refused: no lens control right" % (method, _server_of(ctx)))
        return rights.NOT_PERMITTED
    _demo().say("PTZ %s on server %d: %s" % (method, _server_of(ctx), json.dumps(shown, sort_keys=True)))
    return {"success": True}


def _may_steer(ctx):
    """Whether the session's account may control the lens of the camera a PTZ call names."""
    seen = _rights(ctx)
    if seen.full:
        return True
    cam_id = _int(ctx.params.get("cameraId", ctx.params.get("camId")), -1)
    return seen.may(_site_camera(_server_of(ctx), cam_id), rights.LENS)


@registry.handler("demo_camera_cap")
async def demo_camera_cap(ctx):
    model = route_module("camera_model")
    inner = ctx.record.get("inner") or {}
    method = inner.get("api_method") or ctx.record.get("api_method")
    return model.cap_reply(_demo().stores["camera_caps"], method, ctx.params, 0)


@registry.handler("demo_camera_preload")
async def demo_camera_preload(ctx):
    _demo().say("camera vendor and model list")
    return route_module("camera_model").preload_reply(_demo().stores["camera_caps"], 0)


@registry.handler("demo_share_list")
async def demo_share_list(ctx):
    return route_module("camera_model").share_reply({}, _server_of(ctx))


DOOR_PERIOD_S = 20


def demo_io_page(state):
    """The I/O module app's store of the site's modules, seeded on first use."""
    module = route_module("iomodule")
    page = state.extensions.get(module.KEY)
    if page is None:
        page = module.store(state)
        module.add_modules(page, copy.deepcopy(_demo().stores["iomodules"]["modules"]))
        page["found"] = [{"ip": "127.0.9.%d" % n, "port": 80, "vendor": "AXIS", "model": "P8221",
                          "mac": "00:40:8C:00:00:%02X" % n} for n in (7, 8)]
        cameras = [c for c in _demo().stores["cameras"]["cameras"] if c.get("ownerHbId", 0) == 0]
        if cameras:
            page["pairings"]["5000"] = [
                {"iomodule_id": 5000, "port_idx": i, "blEnablePairing": i == 0, "cam_owner_hb_id": 0,
                 "cam_id": cameras[0]["id"] if i == 0 else 0} for i in range(8)]
        # Three days of the doors opening and closing, about every 47 minutes.
        door = module.find(page, 5000)
        now = int(time.time())
        for n, when in enumerate(range(now - 3 * 86400, now - 60, 2820)):
            module.set_port_state(page, door, n % 2, {"state": 1, "at": when})
            module.set_port_state(page, door, n % 2, {"state": 0, "at": when + 40 + n % 7 * 20})
    return page


@registry.handler("demo_io_modules")
async def demo_io_modules(ctx):
    module = route_module("iomodule")
    page = demo_io_page(ctx.state)
    # The front door (input 0 of the door contacts) opens for a while every 40 seconds.
    door = module.find(page, 5000)
    if door is not None and door["io_list"]:
        opened = 1 if int(time.time() / DOOR_PERIOD_S) % 2 else 0
        if door["io_list"][0].get("current_state") != opened:
            module.set_port_state(page, door, 0, {"state": opened})
    return await registry.HANDLERS[ctx.entry["inner"]](ctx)


def _seed_doors(ctx):
    """The door site's controllers, rules and log, seeded on first use (a cardholder's new access
    rule joins these rules)."""
    module = route_module("door")
    if ctx.state.extensions.get(module.KEY) is None:
        page = module.site(ctx.state)
        module.add_controllers(page, copy.deepcopy(_demo().stores["doors"]["controllers"]))
        module.add_rules(page, copy.deepcopy(_demo().stores["doors"]["rules"]))
        module.add_logs(page, copy.deepcopy(_demo().stores["doors"].get("logs", [])))
        # The log report tells the times on the site's clock.
        page["zone"] = SERVER_ZONE[1]


@registry.handler("demo_doors")
async def demo_doors(ctx):
    _seed_doors(ctx)
    return await registry.HANDLERS[ctx.entry["inner"]](ctx)


@registry.handler("demo_camera_group")
async def demo_camera_group(ctx):
    demo = _demo()
    module = route_module("camera_groups")
    method = module.method_of(ctx)
    store = demo.stores["grpmnt"]["camGroup"]
    groups = store["data"]
    if method == "Enum":
        return module.enum_reply([dict(g, desc=g.get("desc", "")) for g in _visible_groups(ctx, groups)])
    if method == "Save":
        saved = module.save(groups, ctx.params)
        if saved is None:
            return {"success": False, "error": {"code": 400}}
        by_site = {c["id"]: c for c in demo.stores["cameras"]["cameras"]}
        for g in groups:
            g.setdefault("hbId", 0)
            if g["id"] == saved:
                # Each member as the site's groups list it: its address and the access to it.
                g["camList"] = [dict(m, ip=by_site.get(m.get("id"), {}).get("host", ""), privilege=GROUP_MEMBER_ACCESS)
                                for m in g["camList"]]
        store["total"] = len(groups)
        demo.say("camera group %d saved" % saved)
        _groups_changed(ctx.state, demo, [saved])
        return {"success": True, "data": {"groupList": [{"id": saved}]}}
    removed = module.delete(groups, ctx.params)
    store["total"] = len(groups)
    demo.say("camera groups %s deleted" % ",".join(str(i) for i in sorted(removed)))
    if removed:
        _groups_changed(ctx.state, demo, sorted(removed))
    return {"success": True}


# The access the site's group members are listed with: live view and playback.
GROUP_MEMBER_ACCESS = 3


def _groups_changed(state, demo, ids):
    """Every client reloads its camera groups: an event task naming the groups, pushed."""
    text = ",".join(str(i) for i in ids)
    event_task(state, demo, messages.EVENT_CAMERA_GROUPS, text, notices={"camGrpUpdate": {"camGrpIdList": text}})


@registry.handler("demo_camera_export")
async def demo_camera_export(ctx):
    demo = _demo()
    module = route_module("camera_export")
    state = demo.stores.get("camera_export")
    if state is None:
        state = demo.stores["camera_export"] = module.new_state(
            [{"display": "public", "value": "public", "freesize": 4096},
             {"display": "surveillance", "value": "surveillance", "freesize": 1}])
    handler = module.handler_of(ctx)
    known = {c["id"]: c for c in demo.stores["cameras"]["cameras"]}
    reply = module.reply(state, handler, ctx.params, known)
    if handler == "camera_export_save" and reply["success"]:
        demo.say("camera configuration %s exported" % ctx.params.get("name"))
    elif handler == "camera_import_save":
        demo.say("%d cameras imported" % len(ctx.params.get("camlist") or []))
    return reply


def _demo_profile(demo):
    """Per recording server its all-cameras entry, then its cameras, as a profile lists them;
    made from the site's cameras as they are now, so that cameras added later are in it."""
    cameras = demo.stores["cameras"]["cameras"]
    profile = []
    for server_id in sorted({c.get("ownerHbId", 0) for c in cameras}):
        profile.append({"type": 2, "objId": 0, "groupingId": server_id, "objName": "All cameras", "status": 1})
        profile += [{"type": 0, "objId": c["id"], "groupingId": server_id, "objName": c.get("name", ""),
                     "liveview": True, "playback": True, "audio": True, "status": 1,
                     "deviceType": c.get("deviceType", 1)}
                    for c in cameras if c.get("ownerHbId", 0) == server_id]
    return profile


def _demo_io_profile(demo):
    """The site's I/O modules as a profile lists them: each server's all-modules entry first."""
    modules = demo.stores.get("iomodules", {}).get("modules", [])
    profile = []
    for server_id in sorted({m.get("owner_hb_id", 0) for m in modules}):
        profile.append({"type": 8, "objId": 0, "groupingId": server_id, "objName": "All I/O modules", "status": 1})
        profile += [{"type": 7, "objId": m.get("id", 0), "groupingId": server_id, "objName": m.get("name", ""),
                     "access": True, "status": 1}
                    for m in modules if m.get("owner_hb_id", 0) == server_id]
    return profile


def _camera_requests(demo):
    """The editors' request state of the site: the route's answers, with a privilege profile
    that lists every camera of the site and every recording server."""
    state = demo.stores.get("camera_requests")
    if state is None:
        profile = _demo_profile(demo)
        module = route_module("camera_requests")
        state = demo.stores["camera_requests"] = module.make_state(
            {"data": {"LoadProfile": {"authCamList": profile}, "List": site.audio_patterns()},
             "search": {"pages": _demo_search_pages(demo)}})
    return state


# What the cameras a LAN search of the demo finds accept, as a camera out of its box does.
LAN_CAMERA_USER = "admin"
LAN_CAMERA_PASSWORD = "demo-camera"


def _held_credentials(demo, sent):
    """The user and password the camera at a sent address holds: a found LAN camera's factory
    ones, a site camera's stored ones; None where no camera answers."""
    host, port = str(sent.get("ip", "")), _int(sent.get("port"), 80)
    # A found camera keeps its own pair after it joined the site.
    for page in _camera_requests(demo)["pages"]:
        if any(c["ip"] == host and c["port"] == port for c in page):
            return LAN_CAMERA_USER, LAN_CAMERA_PASSWORD
    caps = demo.stores.get("camera_caps", {})
    for cam in demo.stores["cameras"]["cameras"]:
        if cam.get("host") == host and _int(cam.get("port"), 80) == port and not cam.get("deleted"):
            detail = site.detailed(cam, caps).get("detailInfo", {})
            return detail.get("camUserName", ""), detail.get("camPassWord", "")
    return None


def _demo_search_pages(demo):
    """About forty cameras on loopback addresses answer a LAN search of the site, in four pages:
    the models the site's cameras have, and ONVIF devices. Nothing leaves the machine."""
    # The door station's model is no plain camera: the batch add would add it as one.
    pairs = sorted({(c.get("vendor", ""), c.get("model", "")) for c in demo.stores["cameras"]["cameras"]
                    if c.get("deviceType") != site.INTERCOM_DEVICE_TYPE})
    vendors = pairs[:3] + [("ONVIF", "Generic_ONVIF")]
    cameras = []
    for n in range(40):
        vendor, model = vendors[n % len(vendors)]
        cameras.append({"vendor": vendor, "model": model, "ip": "127.0.9.%d" % (n + 1), "port": 80 + (n % 3),
                        "mac": "00:11:32:00:09:%02x" % (n + 1)})
    return [cameras[i:i + 10] for i in range(0, len(cameras), 10)]


def _connection_snapshot(demo, sent):
    """The picture a connection test shows of the camera at the address sent: a site camera's
    still of its own clip, a camera found on the LAN a still of one of the clips; None (the
    test server's plain picture) when the run made no stills."""
    host, port = str(sent.get("camIP", sent.get("host", ""))), _int(sent.get("camPort", sent.get("port")), 80)
    clip = None
    for cam in demo.stores["cameras"]["cameras"]:
        if cam.get("host") == host and _int(cam.get("port"), 80) == port and not cam.get("deleted"):
            clip = demo.streams.get((cam["ownerHbId"], site.channel_id(cam)))
            break
    if clip is None:
        clip = clips.LIVE[sum(host.encode()) % len(clips.LIVE)]
    picture = _still(clip)
    if picture is None:
        return None
    return {"img": base64.b64encode(picture).decode("ascii"), "contentType": "image/jpeg"}


@registry.handler("demo_camera_request")
async def demo_camera_request(ctx):
    demo = _demo()
    module = route_module("camera_requests")
    method = module.method_of(ctx)
    api = (ctx.record.get("inner") or {}).get("api") or ctx.record.get("api")
    state = _camera_requests(demo)
    if api == "ULVO.Tarnwatch.Camera.Search":
        return module.search_reply(state, method)
    shown = {k: v for k, v in ctx.params.items() if k in ("camIP", "camPort", "host", "port", "camId", "camModel")}
    demo.say("camera request %s on server %d: %s" % (method, _server_of(ctx), json.dumps(shown, sort_keys=True)))
    if method == "GetSnapshot":
        return module.snapshot_reply(_connection_snapshot(demo, ctx.params))
    if method == "LoadProfile":
        return {"success": True, "data": {"authCamList": _demo_profile(demo), "authIOList": _demo_io_profile(demo)}}
    return {"success": True, "data": copy.deepcopy(state["data"].get(method, {}))}


@registry.handler("demo_camera_optimization")
async def demo_camera_optimization(ctx):
    """A forced clock sync answers the site's time as the camera's new clock; a forced restart
    changes nothing. Each is printed."""
    demo = _demo()
    method = route_module("camera_optimization").method_of(ctx)
    demo.say("camera %s on server %d: camera %s" % (method, _server_of(ctx), ctx.params.get("cameraId")))
    if method == "ForceSyncTime":
        now = datetime.datetime.fromtimestamp(int(demo.recordings.clock()), datetime.timezone.utc)
        return {"success": True, "data": {"settedTime": now.strftime("%Y-%m-%d %H:%M:%S")}}
    return {"success": True, "data": {}}


# The kinds of the seeded intercom log in turn: calls, users' operations, the door's own changes.
_INTERCOM_KINDS = [(4, ""), (3, "guard"), (7, ""), (6, ""), (2, "admin"), (1, "admin"), (5, ""), (3, "operator")]
_INTERCOM_STEP = 20 * 60
# The intercom takes a picture of whoever stands at the door: calls, operations and exit presses
# carry one; the lock's own state changes do not.
_INTERCOM_SNAPPED = (1, 2, 3, 4, 5)
# The most calls a log catches up on when it is read after a long while.
_INTERCOM_CATCH_UP = 60
# A door station keeps its log a month, at most ten thousand entries, until changed.
_INTERCOM_ARCHIVE = {"kept_days": 30, "limit_by_num": True, "num_limit": 10000}


def _intercom_snapshot(demo):
    return next(iter(demo.recordings.snapshots.values()), "")


def _intercom_state(demo, server, camera):
    """The log of a server's intercom cameras, seeded on first use: three days, an entry every 20
    minutes, with the site's snapshot on the entries of someone at the door; then a doorbell
    call for each time between calls that has passed since the last call."""
    states = demo.__dict__.setdefault("intercom_states", {})
    intercom = route_module("intercom")
    now = int(demo.recordings.clock())
    if server not in states:
        states[server] = intercom.new_state({}, {})
        states[server]["seeded"] = set()
        states[server]["last_call"] = {}
    state = states[server]
    snapshot = _intercom_snapshot(demo)
    if camera not in state["seeded"]:
        state["seeded"].add(camera)
        kept = state["cameras"].setdefault(str(camera), {"log": [], "door": 1, "arch": {}})
        kept["door"] = 1
        kept["arch"] = kept.get("arch") or dict(_INTERCOM_ARCHIVE)
        first = now - 3 * 86400
        for n, stamp in enumerate(range(first, now, _INTERCOM_STEP)):
            kind, user = _INTERCOM_KINDS[n % len(_INTERCOM_KINDS)]
            intercom.add_entry(state, camera, kind, user, snapshot if kind in _INTERCOM_SNAPPED else "", stamp)
        state["last_call"][camera] = now
    gap = demo.__dict__.get("call_seconds") or push.call_seconds(push.DEFAULT_PERIOD)
    calls = min(_INTERCOM_CATCH_UP, int((now - state["last_call"][camera]) // gap))
    for n in range(calls):
        intercom.add_entry(state, camera, 4, "", snapshot, int(state["last_call"][camera] + (n + 1) * gap))
    state["last_call"][camera] = (state["last_call"][camera] + calls * gap if calls < _INTERCOM_CATCH_UP
                                  else now)
    return state


def ring_intercoms(demo, gap):
    """A doorbell call, with its snapshot, at every intercom whose log has been read and whose
    last call is at least gap seconds old; returns the new entries as pushed (with "hbId")."""
    intercom = route_module("intercom")
    now = int(demo.recordings.clock())
    rung = []
    for server, state in getattr(demo, "intercom_states", {}).items():
        for camera in sorted(state["seeded"]):
            if now - state["last_call"][camera] < gap:
                continue
            entry = intercom.add_entry(state, camera, 4, "", _intercom_snapshot(demo), now)
            state["last_call"][camera] = now
            rung.append(dict(entry, hbId=server))
    return rung


_ANALYTICS_KEYS = {"type": "analyticsType", "sens": "analyticsSens", "showFrame": "analyticsFrame",
                   "showLine": "analyticsLine", "showVirtualFence": "analyticsVirtualFence",
                   "dwellTime": "analyticsDwellTime", "objSize": "analyticsObjSize",
                   "direction": "analyticsDirection", "region": "analyticsRegion"}


@registry.handler("demo_analytics_save")
async def demo_analytics_save(ctx):
    """The saved analytics setting goes into the camera's record (found by its id on its server),
    so the camera list, the live view and the window show it from then on; printed."""
    demo = _demo()
    server = _server_of(ctx)
    camera = _int(ctx.params.get("camId"), -1)
    for cam in demo.stores["cameras"]["cameras"]:
        if cam["ownerHbId"] == server and site.channel_id(cam) == camera:
            for key, member in _ANALYTICS_KEYS.items():
                if key in ctx.params:
                    cam[member] = ctx.params[key]
            demo.say("analytics Save on server %d: camera %d type %s" % (server, camera, ctx.params.get("type")))
            return {"success": True, "data": {}}
    return {"success": False, "error": {"code": 400}}


_DIO_PERIOD = 15


def _dio_triggers(now):
    """The two inputs' states: input 1 flips every 15 s, input 2 every 30 s."""
    return [int(now // _DIO_PERIOD) % 2, int(now // (2 * _DIO_PERIOD)) % 2]


@registry.handler("demo_camera_io")
async def demo_camera_io(ctx):
    """Two named inputs per camera whose states change with the site's clock (a state poll that
    names the present states is held until the next change or its time-out) and two outputs, a
    relay and a siren, that follow their triggers; saves and triggers are printed."""
    demo = _demo()
    server = _server_of(ctx)
    io = route_module("camera_io")
    # One camera's ports, whichever server and name a call reaches them by: the trigger of the
    # port window goes to the central server with the site id, its state polls to the camera's
    # recording server with the id there.
    state = demo.__dict__.setdefault("dio_state", io.new_state())
    camera = str(_int(ctx.params.get("camId"), -1))
    cam_record = _site_camera(server, _int(camera, -1))
    key = str(cam_record["id"]) if cam_record is not None else "%d:%s" % (server, camera)
    if key not in state["cameras"]:
        state["cameras"][key] = {"DIParam": [{"keep": False, "normal": 0, "name": "Door contact"},
                                             {"keep": True, "normal": 1, "name": "Motion sensor"}],
                                 "triggers": [0, 0],
                                 "DOList": copy.deepcopy(site.CAMERA_OUTPUTS)}
    cam = state["cameras"][key]
    method = ctx.entry.get("method")
    if method == "Save":
        # The live view's digital-output panel sets one output of the camera, when the
        # session's account may switch its outputs.
        seen = _rights(ctx)
        if not seen.full and not seen.may(cam_record, rights.DIGITAL_OUT):
            demo.say("digital output of camera %s on server %d refused: no output right" % (camera, server))
            return rights.NOT_PERMITTED
        idx = _int(ctx.params.get("idx"), -1)
        if not 0 <= idx < len(cam["DOList"]):
            return {"success": False, "error": {"code": 400}}
        cam["DOList"][idx]["trigger_state"] = _truthy(ctx.params.get("trigger_state"))
        demo.say("digital output %d of camera %s on server %d set to %s"
                 % (idx, camera, server, cam["DOList"][idx]["trigger_state"]))
        return {"success": True, "data": {}}
    cam["triggers"] = _dio_triggers(demo.recordings.clock())
    if method == "DIStsPolling" and not io._differs(cam, ctx.params.get("list")):
        now = demo.recordings.clock()
        wait = min(_DIO_PERIOD - now % _DIO_PERIOD, _int(ctx.params.get("timeOut"), 10000) / 1000.0)
        await asyncio.sleep(max(0.05, wait))
        cam["triggers"] = _dio_triggers(demo.recordings.clock())
        return {"success": True, "data": {"list": io._states(cam)}}
    if method in ("DIParamSave", "SaveMulti"):
        demo.say("digital ports %s on server %d: camera %s" % (method, server, camera))
    return await io.answer(state, method, ctx.params, cam)


_AUDIO_GAINS = ["1", "2", "3", "4", "5"]


@registry.handler("demo_audio_settings")
async def demo_audio_settings(ctx):
    """Each camera's output gain from five steps (3 at first) or, from the same window, a number in
    0-100; a save is printed."""
    demo = _demo()
    server = _server_of(ctx)
    states = demo.__dict__.setdefault("audio_states", {})
    audio = route_module("audio_settings")
    state = states.setdefault(server, audio.new_state())
    camera = str(_int(ctx.params.get("camId"), -1))
    if camera not in state["cameras"]:
        state["cameras"][camera] = {"keepSetting": False, "gainList": [{"gain": g} for g in _AUDIO_GAINS],
                                    "total": len(_AUDIO_GAINS), "gainRangeMin": 0, "gainRangeMax": 0,
                                    "outputGain": "3"}
    method = ctx.entry.get("method")
    if method == "SaveSetting":
        demo.say("audio output %s on server %d: camera %s" % (method, server, camera))
    return audio.answer(state, method, ctx.params)


@registry.handler("demo_intercom")
async def demo_intercom(ctx):
    demo = _demo()
    method = ctx.entry.get("method")
    server = _server_of(ctx)
    camera = _int(ctx.params.get("cameraId"))
    state = _intercom_state(demo, server, camera)
    if method == "DoorControl":
        demo.say("intercom door %s on server %d: camera %s" % (ctx.params.get("operation"), server,
                                                               ctx.params.get("cameraId")))
    elif method not in ("EnumLog", "CountByCategory", "GetDoorSts", "GetArchSetting"):
        demo.say("intercom %s on server %d: camera %s" % (method, server, camera))
    if method == "DownloadLog":
        return report.file_answer(route_module("intercom").report_page(state, ctx.params), ctx.request)
    reply = route_module("intercom").answer(state, method, ctx.params)
    if method == "DoorControl" and reply["success"]:
        # The door was worked for someone standing at it: the entry has their picture.
        state["cameras"][str(camera)]["log"][0]["snapshot_medium"] = _intercom_snapshot(demo)
    return reply


def _demo_log_store(ctx):
    """The log store of this run, topped up with the records due by now; made afresh after a reset."""
    logs = route_module("logs")
    page = logs.store(ctx.state)
    maker = ctx.state.extensions.get("demo_log_maker")
    if maker is None:
        cameras = {}
        for cam in _demo().stores["cameras"]["cameras"]:
            if not cam["deleted"]:
                cameras.setdefault(cam["ownerHbId"], []).append(cam["name"])
        maker = demo_logs.DemoLog(47, cameras, sorted(set([0] + [s + 1 for s in range(site.SERVER_COUNT)])),
                                  records=_demo().big.ROWS if getattr(_demo(), "big", None) else None)
        ctx.state.extensions["demo_log_maker"] = maker
        page["zone"] = SERVER_ZONE[1]
    maker.top_up(page)
    return logs


def prepare_stores(state):
    """Makes what the first calls would make: the log's records due by now, the users and
    profiles, and the profiles' texts as the users list writes them."""
    _demo_log_store(SimpleNamespace(state=state))
    users = _user_store(state)
    for profile in users["profiles"]:
        route_module("user_privilege").profile_text(users, profile, 0)


@registry.handler("demo_log")
async def demo_log(ctx):
    logs = _demo_log_store(ctx)
    return await getattr(logs, ctx.entry["inner"])(ctx)


def _server_name(hb_id):
    """The name the site gives a server: the logged-in one is the local host."""
    if hb_id == 0:
        return "Local Host"
    server = next((s for s in _demo().stores["slavehb"]["slavehb"] if s["id"] == hb_id), None)
    return server["name"] if server else str(hb_id)


def _log_server_ids():
    """The servers whose logs the site keeps: the logged-in one and its recording servers (the
    standby failover server records nothing of its own)."""
    return [0] + [s["id"] for s in _demo().stores["slavehb"]["slavehb"] if not s.get("slave_mode")]


def _may_log_in(state, account, password):
    """Whether an account of the site logs in with that password (the one-time code aside)."""
    demo = _demo()
    known = dict(demo.accounts, **{a: p for a, (p, _) in demo.otp_accounts.items()})
    if account in known:
        return known[account] == password
    return route_module("user_privilege").login_allowed(_user_store(state), account, password)


def _user_store(state):
    """The users and profiles of the demo, made on first use with the limited account's password."""
    module = route_module("user_privilege")
    if module.KEY not in state.extensions:
        state.extensions[module.KEY] = module.fresh(module.demo_body(_demo().stores, _demo().limited_accounts))
    return state.extensions[module.KEY]


@registry.handler("demo_user_privilege")
async def demo_user_privilege(ctx):
    _user_store(ctx.state)
    return await registry.HANDLERS[ctx.entry["inner"]](ctx)


@registry.handler("demo_info")
async def demo_info(ctx):
    """The server information with the rights of the session's account: the demo's own two
    accounts administer, a user of the users app has what its privilege profile grants."""
    demo = _demo()
    info = dict(demo.stores["info"])
    account = ctx.state.sessions.get(ctx.record["cookies"].get("id", ""))
    if account is not None and account not in demo.accounts and account not in demo.otp_accounts:
        rights = route_module("user_privilege").rights_of(_user_store(ctx.state), account)
        if rights is not None:
            info.update(rights)
    return {"success": True, "data": info}
def _demo_schedule(rows):
    """336 digits from (day, first half hour, last half hour exclusive, digit) runs over "0"."""
    cells = ["0"] * 336
    for day, start, end, digit in rows:
        for h in range(start, end):
            cells[day * 48 + h] = str(digit)
    return "".join(cells)


# The notification event types of home mode: motion, connection, recording, tampering, audio,
# input and PIR of the cameras and their doorbell; the I/O module's input and connection; the
# recorder's fan and heat, its storage; a door's access and alarm.
HOME_MODE_EVENTS = (0, 1, 2, 3, 4, 5, 6, 7, 11, 15, 16, 17, 24, 25, 30, 31, 42, 43, 44)


def _seed_homemode(state, demo):
    """Home mode of the demo's own server: on by schedule since this morning, to go off this
    evening; two bound phones; a geofence the map stand-in names; six action rules."""
    hm = route_module("homemode")
    store = hm._store(state)
    if "0" in store["records"]:
        return
    # The next 22:30, as a schedule's next switch is: a time of its own, not one counted from the
    # moment of seeding, so a reset serves the record a fresh start served.
    now = datetime.datetime.now()
    switch_at = now.replace(hour=22, minute=30, second=0, microsecond=0)
    if switch_at <= now:
        switch_at += datetime.timedelta(days=1)
    weekdays = [(d, 14, 36, 0) for d in range(1, 6)]  # workdays 07:00 to 18:00: away
    home_mode = _demo_schedule([(d, 0, 48, 1) for d in range(7)] + weekdays)
    # Recording: continuous on workdays' nights, motion during the day, customize 1 at the weekend.
    rec = _demo_schedule([(d, 0, 48, 1) for d in range(1, 6)] + [(d, 16, 38, 2) for d in range(1, 6)]
                         + [(0, 0, 48, 3), (6, 0, 48, 3)])
    cameras = [c for c in demo.stores["cameras"]["cameras"] if not c.get("deleted") and c.get("ownerHbId", 0) == 0]
    # Each event type once, in its own group, as a server lists them (the page keys its rows by
    # event type): the cameras' events, the house's I/O module, the recorder and the door.
    groups = route_module("notification").event_group
    events = [{"eventGroupType": groups(t), "eventType": t, "filter": (t + groups(t)) % 8}
              for t in HOME_MODE_EVENTS]
    record = dict(hm.DEFAULT_RECORD)
    record.update({
        "on": True, "reason": 4, "mode_schedule_on": True, "mode_schedule": home_mode,
        "mode_schedule_next_time": int(switch_at.timestamp() * 1000000),
        "geo_lat": hm.ADDRESSES[0]["lat"], "geo_lng": hm.ADDRESSES[0]["lng"], "geo_radius": 300, "geo_delay_time": 120,
        "geo_mobiles": [
            {"os_type": 1, "name": "Mia's iPhone", "lumeye_version": "3.4.1", "user_name": "mia", "mobile_id": 7},
            {"os_type": 2, "name": "Pixel of Jonas", "lumeye_version": "3.3.0", "user_name": "jonas", "mobile_id": 9},
        ],
        "rec_schedule_on": True, "notify_on": True, "streaming_on": True, "actrule_on": False,
        "cameras": ",".join(str(c["id"]) for c in cameras[:4]) or "-1", "io_modules": "-1",
        "rec_schedule": rec, "custom1_det": 1 | 4, "custom2_det": 2, "custom1_di": 1, "custom2_di": 0,
        "notify_event_list": events, "stream_profile": "1,2,0,1,2,2", "actrules": "1,2,5",
    })
    store["records"]["0"] = record
    valid = {"valid": True, "enabled": True}
    store["rules"]["0"] = [
        {"ruleId": 1, "name": "Front door opens: record the hall", "ruleType": 0, "events": [valid], "actions": [valid]},
        {"ruleId": 2, "name": "Night patrol of the yard", "ruleType": 1, "events": [valid], "actions": [valid, valid]},
        {"ruleId": 3, "name": "Garage motion alarm", "ruleType": 0, "events": [valid],
         "actions": [{"valid": True, "enabled": False}]},
        {"ruleId": 4, "name": "Doorbell to the living-room speaker", "ruleType": 0,
         "events": [{"valid": False}], "actions": [{"valid": False}]},
        {"ruleId": 5, "name": "Lights on at dusk", "ruleType": 1, "events": [valid],
         "actions": [valid, {"valid": False, "enabled": True}]},
        {"ruleId": 6, "name": "Back gate tamper: notify", "ruleType": 0, "events": [valid], "actions": [valid]},
    ]


DEMO_FIRST = ("Ann", "Bruno", "Chen", "Dara", "Elif", "Farid", "Greta", "Hiro", "Ines", "Jonas", "Kofi", "Lena",
              "Mateo", "Nadia", "Omar", "Priya", "Quinn", "Rosa", "Sven", "Tara")
DEMO_LAST = ("Lee", "Novak", "Okafor", "Silva", "Berg")
DEMO_DEPARTMENTS = (("Security", "Guard"), ("Facilities", "Technician"), ("Logistics", "Forklift driver"),
                    ("Office", "Assistant"), ("Research", "Engineer"))


def demo_cardholder_records():
    """60 cardholders: every sixth has a photo drawn by the photo route, every eleventh is
    blocked, every ninth ran out a month ago, the rest valid until the end of next year."""
    day = 86400
    now = int(time.time()) // day * day
    rules = {1: "Staff all hours", 2: "Office hours", 3: "Contractors"}
    records = []
    for n in range(60):
        first = DEMO_FIRST[n % len(DEMO_FIRST)]
        # Each round of first names takes the next last name along: no two full names alike.
        last = DEMO_LAST[(n + n // len(DEMO_FIRST)) % len(DEMO_LAST)]
        department, title = DEMO_DEPARTMENTS[n % len(DEMO_DEPARTMENTS)]
        rule_ids = [1] if n % 3 == 0 else [2] if n % 3 == 1 else [2, 3]
        expired = n % 9 == 4
        valid_until = now - 30 * day - 1 if expired else now + 400 * day - 1
        # A card is last used while it is valid: an expired one a day before it ran out, so that
        # its last access reads before its valid-until day whatever the zones they are shown in.
        used = (valid_until - day if expired else now) - (n % 12) * 3600 - n * 60
        record = {"id": n + 1, "first_name": first, "last_name": last,
                  "description": "%s, %s" % (title, department), "employ_no": "E%04d" % (1001 + n),
                  "department": department, "title": title, "extension": str(2100 + n),
                  "email": "%s.%s@example.com" % (first.lower(), last.lower()), "pin": "%04d" % (1000 + n * 37 % 9000),
                  "facility_code": "12", "card_num": str(40000 + n * 13), "card_raw": "%08x" % (0x3a0000 + n * 13),
                  "acsrule_ids": ",".join(str(r) for r in rule_ids),
                  "acsrule_name_list": ",".join(rules[r] for r in rule_ids),
                  "blocked": n % 11 == 5, "enable_valid_from": True, "valid_from": now - 400 * day + n * day,
                  "enable_valid_until": True, "valid_until": valid_until, "last_access": 0 if n % 7 == 3 else used,
                  "enable_long_access_time": n % 4 == 0}
        if n % 6 == 0:
            record.update(photo_name="cardholder-%d.png" % (n + 1), photo_tmstmp=1, photo_width=120, photo_height=90)
        records.append(record)
    return records


@registry.handler("demo_cardholders")
async def demo_cardholders(ctx):
    module = route_module("cardholder")
    page = ctx.state.extensions.get(module.KEY)
    if page is None:
        page = module.site(ctx.state)
        module.add_cardholders(page, demo_cardholder_records())
        page["progress"] = [0, 15, 35, 60, 85, 100]
        page["last_card"] = {"card_num": "48812", "card_raw": "3a0be4"}
    _seed_doors(ctx)
    return await registry.HANDLERS[ctx.entry["inner"]](ctx)
