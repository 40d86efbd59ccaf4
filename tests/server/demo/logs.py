"""The demo site's server log: a week of what the logged-in server and its three recording servers
would have written (sign-ins, camera connections, recording, settings changes, storage), the same
week for the same seed, and a new record every few tens of seconds while the demo runs. Records
of deleted recordings carry the link segment (the number of files) and the list of the files."""
import json
import random
import time

WEEK = 7 * 24 * 3600
# About one new record a minute per server, so that the list's poll finds something now and then.
ARRIVAL_SECONDS = 40
USERS = ["admin", "operator", "guard", "maria", "tom"]
CLIENTS = ["192.168.1.23", "192.168.1.40", "10.0.0.17"]

# (level, log group, description pattern, with a detail record)
PATTERNS = [
    (1, 9, "User [{user}] logged in from [{client}].", False),
    (1, 9, "User [{user}] logged out from [{client}].", False),
    (2, 9, "User [{user}] failed to log in from [{client}].", False),
    (3, 2, "Camera [{camera}] was disconnected.", False),
    (1, 2, "Camera [{camera}] was reconnected.", False),
    (1, 2, "Camera [{camera}] settings were changed by [{user}].", False),
    (2, 10, "{^%}{files}{%^} recording files of camera [{camera}] were deleted to free space.", True),
    (1, 8, "Camera [{camera}] started continuous recording.", False),
    (1, 8, "Camera [{camera}] detected motion; the recording was kept.", False),
    (2, 8, "Camera [{camera}] dropped frames while recording ({frames} frames).", False),
    (1, 10, "Recordings of camera [{camera}] older than {days} days were rotated.", False),
    (2, 1, "The recording storage is {percent}% full.", False),
    (1, 1, "The system time was synchronised with the NTP server.", False),
    (1, 3, "I/O module [Door sensors] input 1 was triggered.", False),
    (1, 4, "E-map [Ground floor] was edited by [{user}].", False),
    (1, 1, "The server was backed up to share [public] ({^%}{size}{%^} MB).", False),
]


def _fill(pattern, rng, cameras):
    return (pattern.replace("{user}", rng.choice(USERS)).replace("{client}", rng.choice(CLIENTS))
            .replace("{camera}", rng.choice(cameras)).replace("{frames}", str(rng.randint(3, 90)))
            .replace("{days}", str(rng.choice([7, 14, 30]))).replace("{percent}", str(rng.randint(80, 97)))
            .replace("{size}", str(rng.randint(1200, 9000))).replace("{files}", str(rng.randint(2, 6))))


class DemoLog:
    """Makes the records of one site; `top_up` adds those due by now to the log store."""

    def __init__(self, seed, cameras_by_server, servers, now=None, records=None):
        """records: about how many the week holds (default: one every eight minutes or so)."""
        self.rng = random.Random(seed)
        self.cameras = {s: names or ["Lobby"] for s, names in cameras_by_server.items()}
        self.servers = servers
        self.started = int(now if now is not None else time.time())
        self.made_until = self.started - WEEK
        self.detail_id = 0
        # The week's steps between records, in seconds.
        mean = WEEK // records if records else 480
        self.week_steps = (max(1, mean // 2), max(1, mean * 3 // 2))

    def _record(self, moment):
        server = self.rng.choice(self.servers)
        level, group, pattern, detailed = self.rng.choice(PATTERNS)
        desc = _fill(pattern, self.rng, self.cameras.get(server, ["Lobby"]))
        user = ""
        if "[" in desc and "User [" in desc:
            user = desc.split("User [", 1)[1].split("]", 1)[0]
        elif "by [" in desc:
            user = desc.rsplit("by [", 1)[1].split("]", 1)[0]
        record = {"type": level, "hbId": server, "desc": desc, "time": moment, "update_time": moment,
                  "user_name": user, "categ": group, "detail_id": 0}
        detail = None
        if detailed:
            self.detail_id += 1
            record["detail_id"] = self.detail_id
            camera = desc.split("camera [", 1)[1].split("]", 1)[0]
            count = int(desc.split("{^%}", 1)[1].split("{%^}", 1)[0])
            start = moment - count * 600
            detail = [{"camName": camera, "fileList": [
                "%s-%s.mp4" % (camera.replace(" ", ""), time.strftime("%Y%m%d-%H%M%S", time.gmtime(start + n * 600)))
                for n in range(count)]}]
        return record, detail

    def top_up(self, page, now=None):
        """Adds the records due between the last top-up and now; returns how many."""
        now = int(now if now is not None else time.time())
        made = []
        details = {}
        moment = self.made_until
        while True:
            # A week back the log is dense (a record every ~8 minutes), now a record every ARRIVAL_SECONDS.
            step = self.rng.randint(*self.week_steps) if moment < self.started else self.rng.randint(
                ARRIVAL_SECONDS // 2, ARRIVAL_SECONDS * 3 // 2)
            if moment + step > now:
                break
            moment += step
            record, detail = self._record(moment)
            made.append(record)
            if detail is not None:
                details[str(record["detail_id"])] = json.dumps(detail)
        self.made_until = moment
        if made:
            from demo.handlers import route_module
            route_module("logs").add_records(page, made)
            page["details"].update(details)
        return len(made)
