"""Recordings of the demo site: every camera that streams has recorded the last hour
before the server started, and goes on recording while it runs, in parts as long as the
recorded clips, each part played from one of those clips. Some parts hold a motion or
alarm event, which the day's event map marks."""
import time

from demo import camera_ids, clips

DAY_SLOTS = 17280
SLOT_SECONDS = 5
HISTORY_SECONDS = 3600
# Event kinds of the day map (0 is no event).
KIND_MOTION = 1
KIND_ALARM = 2
# Reasons are alert-type bits: none for continuous recording, motion, digital input.
REASON_CONTINUOUS = 0
REASON_MOTION = 1
REASON_ALARM = 8
EVENT_ID_STRIDE = 100000


class Recordings:
    def __init__(self, cameras, short=False, now=None, clock=time.time, sizes=None, snapshots=None, site=None):
        """cameras: (camera record, live clip) of every camera that records, in a fixed order;
        sizes: bytes of each recorded clip file, by name; snapshots: base64 text of a JPEG
        picture of each recorded clip file, by name; site: every camera of the site, recording
        or not, by which a request's camera ids are read (default: the recording ones)."""
        self.site = site
        self.sizes = dict(sizes or {})
        self.snapshots = dict(snapshots or {})
        self.clock = clock
        self.part = clips.recorded_seconds(short)
        self.short = short
        started = int(now if now is not None else clock())
        self.first = (started - HISTORY_SECONDS) // self.part * self.part
        self.cameras = list(cameras)
        # Event ids the smart search's Lock made archived (UnLock takes them out again).
        self.locked = set()

    # --- the parts ---
    def _part_count(self):
        return max(0, (int(self.clock()) - self.first) // self.part)

    def _reason(self, k):
        if k % 7 == 3:
            return REASON_MOTION
        if k % 23 == 11:
            return REASON_ALARM
        return REASON_CONTINUOUS

    def _file(self, index):
        return clips.recorded_file(clips.RECORDED[index % len(clips.RECORDED)], self.short)

    def _event(self, index, k):
        cam, clip = self.cameras[index]
        start = self.first + k * self.part
        rec = clips.RECORDED[index % len(clips.RECORDED)]
        eid = index * EVENT_ID_STRIDE + k + 1
        size = self.sizes.get(self._file(index), 0)
        return {
            "id": eid, "id_on_RecServer": eid, "idOnRecServer": eid, "recordId": "%d-%d" % (cam["id"], eid),
            "archId": 0, "mountId": 0, "mountSrcHbId": 0, "hbId": cam["ownerHbId"], "cameraId": cam["id"],
            "camera_id": cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"],
            "camera_name": cam["name"], "folder": cam["folder"], "name": "%s/%d.mp4" % (cam["folder"], start),
            "filePrefix": cam["name"], "startTime": start, "stopTime": start + self.part, "offsetTimeMS": 0,
            "video_type": 3, "videoType": 3, "audio_format": "",
            # The day's entries give kilobytes, the recording list megabytes.
            "event_size": -(-size // 1024), "eventSize": round(size / 1048576.0, 3),
            "frameCount": self.part * rec.fps, "img_width": rec.width, "img_height": rec.height,
            "resoW": rec.width, "resoH": rec.height, "is_recording": False, "is_complete": True, "closing": False,
            "archived": eid in self.locked, "markAsDel": False, "reason": self._reason(k), "record_type": self._reason(k),
            "update_time": start + self.part, "mount_type": 0, "fisheye_origin_view": False, "status_flags": 0,
        }

    def events(self, index, start=None, stop=None):
        """The finished parts of camera index that overlap [start, stop), oldest first."""
        out = []
        for k in range(self._part_count()):
            begin = self.first + k * self.part
            if start is not None and begin + self.part <= start:
                continue
            if stop is not None and begin >= stop:
                break
            out.append(self._event(index, k))
        return out

    def find_camera(self, hb_id, camera_id):
        """The index of the camera a recording source names (camera_ids.in_source), or None."""
        every = self.site if self.site is not None else [cam for cam, _ in self.cameras]
        found = camera_ids.in_source(every, hb_id, camera_id)
        return next((n for n, (cam, _) in enumerate(self.cameras) if cam is found), None)

    def _locate(self, event_id):
        """(camera index, part number) of an event id this site gave, else None."""
        index, k = divmod(event_id - 1, EVENT_ID_STRIDE)
        if event_id < 1 or index >= len(self.cameras) or k >= self._part_count():
            return None
        return index, k

    def event(self, event_id):
        where = self._locate(event_id)
        return self._event(*where) if where else None

    def file_of_event(self, event_id):
        """The recorded clip that plays an event, or None for an id this site never gave."""
        where = self._locate(event_id)
        return self._file(where[0]) if where else None

    # --- replies ---
    def event_map(self, index, day_start):
        """Runs of [slot count, kind] over the day from day_start."""
        runs = []

        def add(count, kind):
            if count <= 0:
                return
            if runs and runs[-1][1] == kind:
                runs[-1][0] += count
            else:
                runs.append([count, kind])

        at = 0
        kinds = {REASON_MOTION: KIND_MOTION, REASON_ALARM: KIND_ALARM}
        for e in self.events(index, day_start, day_start + DAY_SLOTS * SLOT_SECONDS):
            kind = kinds.get(e["reason"])
            if kind is None:
                continue
            first = max(0, (e["startTime"] - day_start) // SLOT_SECONDS)
            last = min(DAY_SLOTS, -(-(e["stopTime"] - day_start) // SLOT_SECONDS))
            add(first - at, 0)
            add(last - max(first, at), kind)
            at = max(at, last)
        add(DAY_SLOTS - at, 0)
        return runs

    def enum_interval(self, params):
        day_start, day_end = int(params.get("from", 0)), int(params.get("to", 0))
        content = params.get("content") or []
        out = []
        for source in content if isinstance(content, list) else []:
            entries = []
            hb_id = int(source.get("hbId", 0)) if isinstance(source, dict) else 0
            for camera_id in (source.get("camList") or []) if isinstance(source, dict) else []:
                index = self.find_camera(hb_id, int(camera_id))
                if index is None:
                    continue
                # Newest first, as a recording server lists a day: the client reads the list
                # backwards into the oldest-first order its seeking walks.
                events = self.events(index, day_start, day_end)[::-1]
                entries.append({"hbId": hb_id, "camera_id": int(camera_id), "archId": int(source.get("archId", 0)),
                                "filePrefix": self.cameras[index][0]["name"], "total": len(events),
                                "event": events, "event_map": self.event_map(index, day_start)})
            out.append(entries)
        return {"cameras": out}

    def lock(self, params, locked):
        """Lock / UnLock of "idList" entries {"id": "0:<event id>", "hbId"}; False for an id
        this site never gave (nothing changes then)."""
        ids = []
        for entry in params.get("idList") or []:
            text = str(entry.get("id", "")) if isinstance(entry, dict) else ""
            try:
                event_id = int(text.split(":", 1)[1])
            except (IndexError, ValueError):
                return False
            if self._locate(event_id) is None:
                return False
            ids.append(event_id)
        if not ids:
            return False
        if locked:
            self.locked.update(ids)
        else:
            self.locked.difference_update(ids)
        return True

    def search_available_days(self, params):
        """1 for each of the asked days that holds a recording."""
        count = int(params.get("day_count", 42))
        start = int(params.get("start", 0))
        now = int(self.clock())
        days = []
        for d in range(count):
            begin, end = start + d * 86400, start + (d + 1) * 86400
            days.append(1 if self.cameras and begin < now and end > self.first else 0)
        return {"available_day": days, "search_time": start}

    def alert_history(self, params):
        """The parts that hold a motion or alarm event, newest first, as alert events; with
        the action information an incremental refresh starts from. A "camIdList" (ids joined by
        ",") keeps the events of those cameras only, an empty one none: a layout's alert panel
        asks for its own cameras."""
        asked = _asked_cameras(params)
        alerts = []
        for n in range(len(self.cameras)):
            for e in self.events(n):
                if e["reason"] == REASON_CONTINUOUS:
                    continue
                if asked is not None and e["cameraId"] not in asked:
                    continue
                alerts.append({k: e[k] for k in ("id", "hbId", "cameraId", "camera_name", "name", "folder",
                                                  "startTime", "stopTime", "video_type", "audio_format",
                                                  "resoW", "resoH", "eventSize", "reason", "update_time",
                                                  "archived", "closing", "mountId")})
                alerts[-1].update({"devType": 1, "recording": False, "blViewed": False, "blFileDel": False,
                                   "snapshot_medium": self.snapshots.get(self._file(n), "")})
        alerts.sort(key=lambda a: (-a["startTime"], a["id"]))
        first = max(0, int(params.get("start", 0) or 0))
        limit = int(params.get("limit", 0) or 0)
        page = alerts[first:first + limit] if limit > 0 else alerts[first:]
        return {"history": page, "total": len(alerts),
                "auInfo": {"timestamp": int(self.clock()), "deleteByRecordId": {"data": []}}}

    def recording_list(self, params):
        """Newest first, for the cameras asked (all when none), within start/limit."""
        ids = params.get("cameraIds")
        if isinstance(ids, str):
            ids = [int(x) for x in ids.split(",") if x.strip().lstrip("-").isdigit()]
        elif isinstance(ids, int):
            ids = [ids]
        now = int(self.clock())
        start_time, stop_time = params.get("fromTime"), params.get("toTime")
        # Times at or below 0 count back from now.
        lo = now + int(start_time) if isinstance(start_time, int) and start_time <= 0 else start_time
        hi = now + int(stop_time) if isinstance(stop_time, int) and stop_time <= 0 else stop_time
        events = []
        for n, (cam, _) in enumerate(self.cameras):
            if ids and cam["id"] not in ids:
                continue
            found = self.events(n, lo if isinstance(lo, int) else None, hi if isinstance(hi, int) and hi > 0 else None)
            # The list asked with its pictures shows each part's snapshot (the clip's).
            snapshot = self.snapshots.get(self._file(n), "")
            for e in found:
                e["snapshot_medium"] = snapshot
            events += found
        events.sort(key=lambda e: (-e["startTime"], e["id"]))
        first = int(params.get("start", 0) or 0)
        limit = int(params.get("limit", 0) or 0)
        page = events[first:first + limit] if limit > 0 else events[first:]
        return {"total": len(events), "events": page}


def _asked_cameras(params):
    """The camera ids of an alert request's "camIdList" as a set, or None when it names none
    (no member: every camera)."""
    if "camIdList" not in params:
        return None
    value = params["camIdList"]
    if isinstance(value, int):
        return {value}
    if isinstance(value, list):
        return {int(x) for x in value if str(x).strip().lstrip("-").isdigit()}
    return {int(x) for x in str(value).split(",") if x.strip().lstrip("-").isdigit()}
