"""The device status stream of the demo site: one text status message per cycle with the
state of the cameras, I/O modules and POS devices that the stream asks for, and of the
recording servers. A camera that the pushed motion notice names reads in alert until the
last notice of their round. A camera that the pushed notices take offline reads disconnected here
until they bring it back. A camera recording by hand reads so while it does, as a server reports
it."""
import asyncio
import json
import time

from aiohttp import web

BOUNDARY = "tarnstatus"
# The stream's own camera codes, which are not the camera list's: in the list 2 is a deleted
# camera, 3 and 15 to 18 one that could not be reached and 7 a disabled one; in the stream 0 is
# unreachable, 1 normal, 2 to 4 recording (3 manual), 5 disabled and 6 deleted.
DISCONNECTED = 0
NORMAL = 1
MANUAL_RECORDING = 3
DISABLED = 5
DELETED = 6
DEFAULT_VOLUME = 50
# The camera list's codes of a camera that works (1 and 13), is disabled (7) or deleted (2); any
# other is one the server cannot reach now.
_LIST_CODES = {1: NORMAL, 13: NORMAL, 7: DISABLED, 2: DELETED}


def stream_status(cam):
    """The stream's code for a camera record of the site, which holds the camera list's code."""
    if cam.get("deleted"):
        return DELETED
    return _LIST_CODES.get(cam.get("camStatus", 1), DISCONNECTED)


def _ids(text):
    """A comma-separated id list as the stream request gives it (quoted or not)."""
    if isinstance(text, list):
        return [int(x) for x in text if isinstance(x, int) or str(x).lstrip("-").isdigit()]
    text = str(text or "").strip('"')
    return [int(x) for x in text.split(",") if x.strip().lstrip("-").isdigit()]


class StatusTable:
    """Camera states by (server id, camera id as that server names it)."""

    def __init__(self, stores):
        self.cameras = {}
        for cam in stores["cameras"]["cameras"]:
            key = (cam["ownerHbId"], cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"])
            self.cameras[key] = stream_status(cam)
        self.servers = {s["id"]: s["status"] for s in stores["slavehb"]["slavehb"]}
        # The cameras recording by hand now: one that works reads as recording by hand.
        self.manual_recording = set()
        # Alert-type bits of the cameras in alert now, and the time of the newest alert.
        self.alerts = {}
        self.alert_time = 0

    @staticmethod
    def _key(cam):
        return (cam["ownerHbId"], cam["camIdOnRecServer"] if cam["ownerHbId"] else cam["id"])

    def set_camera(self, cam, status):
        self.cameras[self._key(cam)] = status

    def set_manual_recording(self, cam, on):
        if on:
            self.manual_recording.add(self._key(cam))
        else:
            self.manual_recording.discard(self._key(cam))

    def camera_status(self, hb_id, cam_id):
        status = self.cameras.get((hb_id, cam_id), DISCONNECTED)
        return MANUAL_RECORDING if status == NORMAL and (hb_id, cam_id) in self.manual_recording else status

    def set_alert(self, cam, alert_type):
        """Puts a camera in alert (a nonzero alert-type bit set) or out of it (0)."""
        if alert_type:
            self.alerts[self._key(cam)] = alert_type
            self.alert_time = int(time.time())
        else:
            self.alerts.pop(self._key(cam), None)

    def message(self, hb_id, cam_ids, module_ids, pos_ids):
        cams = ",".join("%d %d 0 0 %d 0 %d 0" % (i, self.camera_status(hb_id, i), DEFAULT_VOLUME,
                                                 self.alerts.get((hb_id, i), 0))
                        for i in cam_ids)
        modules = ",".join("{%d 0 0}" % i for i in module_ids)
        pos = ",".join("{%d 0 0}" % i for i in pos_ids)
        servers = ",".join("%d %d" % item for item in sorted(self.servers.items()))
        return ("alertdetecttype= status=%s doorStatus= iomoduleStatus=%s hbStatus=%s timestamp=%d "
                "camAlertDIs= posStatus=%s alertlasttime=%d,0" % (cams, modules, servers, int(time.time()), pos,
                                                                 self.alert_time))


def _part(text):
    body = text.encode("utf-8")
    head = "--%s\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n\r\n" % (BOUNDARY, len(body))
    return head.encode("ascii") + body + b"\r\n"


def _request_params(request):
    """The stream's parameters: its query, or, forwarded to a recording server, the inner
    call's (the "webAPI" item, JSON text); the path is not the web-API one, so nothing is
    decoded for us."""
    params = dict(request.query)
    try:
        inner = json.loads(params.get("webAPI", ""))
    except ValueError:
        inner = None
    return inner if isinstance(inner, dict) else params


async def serve(ctx, table, hb_id):
    params = _request_params(ctx.request)
    cam_ids, module_ids = _ids(params.get("id_list")), _ids(params.get("iomoduleIds"))
    pos_ids = _ids(params.get("posIds"))
    try:
        cycle = min(max(float(str(params.get("cycle_time", "0.25")).strip('"')), 0.05), 5.0)
    except ValueError:
        cycle = 0.25
    response = web.StreamResponse(
        status=200, headers={"Content-Type": "multipart/x-mixed-replace; boundary=" + BOUNDARY})
    try:
        await response.prepare(ctx.request)
        while True:
            await response.write(_part(table.message(hb_id, cam_ids, module_ids, pos_ids)))
            await asyncio.sleep(cycle)
    except (ConnectionError, OSError, asyncio.CancelledError):
        pass
    return response
