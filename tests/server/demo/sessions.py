"""The connected clients of the demo's server: each session it handed out, with when and from
where it logged in and the client it says it is, beside two sessions of other clients that
connected before the demo started. A session that logs out leaves the list; one that the list
ends (Kill Connection) leaves it too, its calls are refused from then on and its push socket
closes."""
import itertools
import time

# Sessions of other clients the site shows beside the real ones: a browser and a second
# desktop client, connected a while before the demo started.
OTHER_SESSIONS = [
    {"user": "operator", "ip": "127.0.0.5", "client_type": 0, "client_version": "", "minutes": 95},
    {"user": "guard", "ip": "127.0.0.6", "client_type": 1, "client_version": "1.1.2-0384", "minutes": 12},
]
# What a session that has not said which client it is counts as: a desktop client.
DEFAULT_CLIENT = {"client_type": 1, "client_version": ""}
# The other clients' rows have ids of their own, far from the sessions' ids.
OTHER_FIRST_ID = 1000


def _us(seconds):
    return int(seconds * 1000000)


class SessionTable:
    def __init__(self, clock=time.time):
        self._clock = clock
        self._ids = itertools.count(1)
        self._rows = {}
        started = clock()
        self._others = [dict(o, id=OTHER_FIRST_ID + n, client_login_time=_us(started - o["minutes"] * 60))
                        for n, o in enumerate(OTHER_SESSIONS)]

    def _row(self, sid, account):
        row = self._rows.get(sid)
        if row is None:
            # A session the demo did not see log in (made before it was installed): now.
            row = self._rows[sid] = dict(DEFAULT_CLIENT, id=next(self._ids), user=account, ip="127.0.0.1",
                                         client_login_time=_us(self._clock()))
        return row

    def logged_in(self, sid, account, ip):
        self._rows[sid] = dict(DEFAULT_CLIENT, id=next(self._ids), user=account, ip=ip or "127.0.0.1",
                               client_login_time=_us(self._clock()))

    def introduced(self, sid, account, client_type, client_version):
        """What the client told of itself after its login."""
        row = self._row(sid, account)
        if isinstance(client_type, int) and not isinstance(client_type, bool):
            row["client_type"] = client_type
        if isinstance(client_version, str):
            row["client_version"] = client_version

    def listed(self, sessions, own):
        """The rows of the live sessions (sid -> account), the caller's marked, then the others'."""
        rows = []
        for sid, account in sessions.items():
            row = self._row(sid, account)
            rows.append(dict(row, me=sid == own))
        rows.sort(key=lambda r: r["id"])
        rows += [dict({k: o[k] for k in ("id", "user", "ip", "client_type", "client_version", "client_login_time")},
                      me=False) for o in self._others]
        return rows

    def session_of(self, row_id):
        """The session id of a row, or None for an id of no session."""
        return next((sid for sid, row in self._rows.items() if row["id"] == row_id), None)

    def end_other(self, row_id):
        """Ends another client's session; its account, or None for an id of none."""
        for other in self._others:
            if other["id"] == row_id:
                self._others.remove(other)
                return other["user"]
        return None

    def forget(self, sid):
        self._rows.pop(sid, None)
