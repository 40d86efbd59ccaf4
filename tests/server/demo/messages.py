"""The demo site's message queue: the messages the task-queue List call hands out, kept as
the pushed notices happen, marked read when the client asks so and emptied by Clear; and the
event tasks beside them, which tell every client of a change another one made (a camera group,
a recording server, an e-map), newest first; an event task of one user's own (a password
changed) is listed only to that user's sessions."""
import itertools
import time

# The newest messages and event tasks kept, as a server keeps its queue short.
LIMIT = 100
# Kinds of event task: an e-map, a recording server, the joystick settings, the camera groups
# changed.
EVENT_EMAP = 2
EVENT_SERVER = 3
EVENT_JOYSTICK = 6
EVENT_CAMERA_GROUPS = 15
EVENT_PASSWORD = 16
# Message groups (the client titles each group).
GROUP_CAMERA = 2
# Message levels: information and warning.
LEVEL_INFO = 1
LEVEL_WARNING = 2


class MessageQueue:
    def __init__(self, clock=time.time, limit=LIMIT):
        self._clock = clock
        # The newest messages and event tasks kept.
        self.limit = limit
        self._ids = itertools.count(1)
        self._entries = []
        self._event_ids = itertools.count(1)
        self._events = []

    def add(self, log_key, hb_id=0, group=0, params=(), level=LEVEL_INFO, camera=None, at=None):
        """A new message (at: its time, default now); camera: the site id of the camera it tells of."""
        entry = {"id": next(self._ids), "hbId": hb_id, "grpType": group, "level": level, "logKey": log_key,
                 "time": int(self._clock() if at is None else at), "hasRead": False}
        for n, value in enumerate(params, 1):
            entry["param%d" % n] = value
        self._entries.append((entry, camera))
        del self._entries[:-self.limit]
        return entry

    def event_task(self, kind, param1="", param2="", param3="", accounts=None):
        """A new event task (params are texts, as the server sends them); returns it. accounts:
        the accounts whose sessions it is for (None: every session)."""
        task = {"id": next(self._event_ids), "requestFrom": "", "type": kind, "param1": str(param1),
                "param2": str(param2), "param3": str(param3)}
        self._events.insert(0, (task, None if accounts is None else frozenset(accounts)))
        del self._events[self.limit:]
        return dict(task)

    def event_tasks_of(self, account):
        """The event tasks a session of the account lists (account None: a call of no session)."""
        return [dict(t) for t, audience in self._events if audience is None or account in audience]

    def camera_lost(self, cam):
        return self.add("msg_cam_conn_lost", cam["ownerHbId"], GROUP_CAMERA, [cam["name"]], LEVEL_WARNING, cam["id"])

    def camera_back(self, cam):
        return self.add("msg_cam_conn_recovered", cam["ownerHbId"], GROUP_CAMERA, [cam["name"]], camera=cam["id"])

    def list_reply(self, reading, camera_count, start=0, limit=None, hb_id=-1, shown=None, account=None):
        """The List call's data; a reading call marks every message it lists read first. The
        messages window pages through the queue: with a "limit" the reply holds that many
        messages from "start", newest first, of the server "hbId" (-1 all), and "total" counts
        them all. shown(camera id): whether the account may see that camera (None: all); a
        message of a camera it may not see is not its message. account: the session's, whose own
        event tasks it lists beside everyone's."""
        mine = [e for e, cam in self._entries if cam is None or shown is None or shown(cam)]
        if reading:
            for entry in mine:
                entry["hasRead"] = True
        listed = [e for e in mine if hb_id < 0 or e["hbId"] == hb_id]
        total = len(listed)
        if limit is not None:
            listed = list(reversed(listed))[max(0, start):max(0, start) + max(0, limit)]
        return {"taskqueue": self.event_tasks_of(account), "msgqueue": [dict(e) for e in listed], "total": total,
                "nonRecMode": False,
                "camNonRecCnt": 0, "recServerMask": False, "CmsMode": 1, "blCMSLosthost": False,
                "localCamCnt": camera_count}

    def clear(self, shown=None):
        """Clears the messages the account sees (shown as in list_reply)."""
        self._entries[:] = [(e, cam) for e, cam in self._entries
                            if not (cam is None or shown is None or shown(cam))]
