"""What the session's account may see and do on the demo site, worked out from its privilege
profile as a server does: the cameras it may watch live, play back, steer, listen to and switch
outputs of, the layouts it may open and edit, and the advanced operations it holds.

The demo's own accounts (the administrator and the one-time-code operator) hold everything; a
user of the users app holds what its profile grants. A call the server cannot tie to a session
(a recording server reached directly, with that server's access token) is answered in full.
"""
from demo import camera_ids

# A camera's "privilege" bits, in the order of a profile's camera permissions.
LIVEVIEW, PLAYBACK, LENS, AUDIO, DIGITAL_OUT = 1, 2, 4, 8, 16
CAMERA_PERMISSIONS = (("liveview", LIVEVIEW), ("playback", PLAYBACK), ("lens", LENS), ("audio", AUDIO),
                      ("digitalOut", DIGITAL_OUT))
EVERY_CAMERA_RIGHT = LIVEVIEW | PLAYBACK | LENS | AUDIO | DIGITAL_OUT
# "Sorry, this user account has not been assigned proper privileges to perform this action."
NOT_PERMITTED = {"success": False, "error": {"code": 105}}
# Advanced operations a refusal names.
ADV_MANUAL_RECORDING, ADV_LIVE_SNAPSHOT, ADV_PLAY_VIDEO, ADV_DOWNLOAD, ADV_RECORDED_SNAPSHOT = 0, 1, 2, 3, 9
ADV_EMAP_EDIT, ADV_EMAP_ADD, ADV_IOMODULE_EDIT, ADV_IOMODULE_ADD = 19, 20, 21, 22
ADV_LAYOUT_EDIT, ADV_LAYOUT_ADD = 25, 26
# Profile entry types of cameras, e-maps, layouts and I/O modules.
_CAMERA, _CAMERA_GROUP, _ALL_CAMERAS, _EMAP, _LAYOUT, _ALL_EMAPS, _ALL_LAYOUTS = 0, 1, 2, 3, 4, 5, 6
_IOMODULE, _ALL_IOMODULES = 7, 8
# A sequence layout's channels name the layouts it tours.
_SEQUENCE_STEP = 6


def as_int(value, default=0):
    """The value as an integer, or the default for what is not one (the demo's readers of a
    request's numbers, which may come as text or not at all)."""
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


class Rights:
    """The rights of one account. profile None: everything (an administrator's)."""

    def __init__(self, priv=1, profile=None, groups=()):
        self.priv = priv
        self.full = profile is None
        self.refused = 0
        self._cams, self._layouts, self._emaps, self._modules = {}, {}, {}, set()
        self._all_cams, self._all_layouts, self._all_emaps, self._all_modules = 0, (False, False), (False, False), False
        if self.full:
            return
        for entry in profile.get("authPrivOper", []):
            if isinstance(entry, dict) and not entry.get("access", False):
                n = as_int(entry.get("objId"), -1)
                if 0 <= n < 64:
                    self.refused |= 1 << n
        members = {g["id"]: g.get("camList", []) for g in groups}
        for entry in profile.get("authCamList", []):
            if not isinstance(entry, dict):
                continue
            bits = sum(bit for key, bit in CAMERA_PERMISSIONS if entry.get(key) is True)
            kind = as_int(entry.get("type"), -1)
            if kind == _ALL_CAMERAS:
                self._all_cams |= bits
            elif kind == _CAMERA:
                self._grant(as_int(entry.get("objId"), -1), bits)
            elif kind == _CAMERA_GROUP:
                for member in members.get(as_int(entry.get("objId"), -1), []):
                    self._grant(as_int(member.get("id"), -1), bits)
        self._all_layouts = _view_edit_list(profile.get("authLayoutList", []), _LAYOUT, _ALL_LAYOUTS, self._layouts)
        self._all_emaps = _view_edit_list(profile.get("authEmapList", []), _EMAP, _ALL_EMAPS, self._emaps)
        for entry in profile.get("authIOList", []):
            if isinstance(entry, dict) and entry.get("access") is True:
                kind = as_int(entry.get("type"), -1)
                if kind == _ALL_IOMODULES:
                    self._all_modules = True
                elif kind == _IOMODULE:
                    self._modules.add(as_int(entry.get("objId"), -1))

    def _grant(self, cam_id, bits):
        self._cams[cam_id] = self._cams.get(cam_id, 0) | bits

    def advanced(self, n):
        return not self.refused >> n & 1

    def camera(self, cam):
        """The camera's "privilege" bits (cam: a site camera record)."""
        if self.full:
            return EVERY_CAMERA_RIGHT
        return self._all_cams | self._cams.get(as_int(cam.get("id"), -1), 0)

    def may(self, cam, bit):
        return self.full or (cam is not None and bool(self.camera(cam) & bit))

    def listed(self, cam, kind=3):
        """Whether a camera list shows the camera: "privCamType" 1 the cameras it may watch
        live, 2 those it may play back, anything else either."""
        bits = {1: LIVEVIEW, 2: PLAYBACK}.get(kind, LIVEVIEW | PLAYBACK)
        return bool(self.camera(cam) & bits)

    def layout(self, layout_id):
        """(may open, may edit) a layout."""
        return self._view_edit(self._layouts, self._all_layouts, layout_id)

    def _view_edit(self, granted, every, obj_id):
        if self.full:
            return True, True
        own = granted.get(as_int(obj_id, -1), (False, False))
        return tuple(a or b for a, b in zip(own, every))

    def emap(self, emap_id):
        """(may open, may edit) an e-map."""
        return self._view_edit(self._emaps, self._all_emaps, emap_id)

    def may_save_emap(self, emap_id):
        """A new map needs adding maps; a manager edits any map with the editing operation, a
        viewer the maps its profile lets it edit."""
        if self.full:
            return True
        if as_int(emap_id, -1) <= 0:
            return self.advanced(ADV_EMAP_ADD)
        if self.priv in (1, 2):
            return self.advanced(ADV_EMAP_EDIT)
        return self.emap(emap_id)[1]

    def module(self, module_id):
        """Whether the account may see and work an I/O module."""
        return self.full or self._all_modules or as_int(module_id, -1) in self._modules

    def manager(self):
        return self.full or self.priv in (1, 2)

    def may_save_layout(self, layout_id):
        if self.full:
            return True
        if as_int(layout_id, 0) <= 0:
            return self.advanced(ADV_LAYOUT_ADD)
        if self.priv in (1, 2):
            return self.advanced(ADV_LAYOUT_EDIT)
        return self.layout(layout_id)[1]


def _view_edit_list(entries, item_type, all_type, out):
    """Reads a profile list of (view, edit) objects into out ({id: (view, edit)}); editing
    implies viewing. Answers the pair of its all-objects entry."""
    every = (False, False)
    for entry in entries:
        if not isinstance(entry, dict):
            continue
        pair = (entry.get("access") is True or entry.get("edit") is True, entry.get("edit") is True)
        kind = as_int(entry.get("type"), -1)
        if kind == all_type:
            every = tuple(a or b for a, b in zip(every, pair))
        elif kind == item_type:
            out[as_int(entry.get("objId"), -1)] = pair
    return every


FULL = Rights()


def of_session(state, cookies, demo, store_of, user_module):
    """The rights of the account whose session the call carries; FULL for the demo's own
    accounts and for a call without a known session."""
    account = state.sessions.get((cookies or {}).get("id", ""))
    if account is None or account in demo.accounts or account in demo.otp_accounts:
        return FULL
    page = store_of(state)
    user = user_module.find_user(page, account)
    if user is None:
        return FULL
    profile = user_module.profile_of(page, user["privProfileId"]) or {}
    priv = user_module.rights_of(page, account)["userPriv"]
    if priv == 1:
        return FULL
    groups = demo.stores.get("grpmnt", {}).get("camGroup", {}).get("data", [])
    return Rights(priv, profile, groups)


def camera_record(rights, cam):
    """A camera record as a list shows it to the account: its "privilege" bits and the two
    flags the camera window reads."""
    out = dict(cam)
    bits = rights.camera(cam)
    out["privilege"] = bits
    if "blLiveviewPriv" in cam or not rights.full:
        out["blLiveviewPriv"] = bool(bits & LIVEVIEW)
        out["blAudioPriv"] = bool(bits & AUDIO)
    return out


def camera_store(rights, cameras, kind=3):
    """The stores' camera data ({"cameras", "delcam", "total"}) cut to what the account sees."""
    if rights.full:
        return cameras
    shown = [camera_record(rights, c) for c in cameras.get("cameras", []) if rights.listed(c, kind)]
    out = dict(cameras, cameras=shown, total=len(shown))
    if "delcam" in out:
        out["delcam"] = [d for d in out["delcam"] if rights.listed(d, kind)]
    return out


def channel(rights, ch, cam, need=LIVEVIEW):
    """A layout's camera channel as the account gets it, or None when it lacks the right the
    layout needs of it (live view, or playback in a timeline layout): without playback no
    instant playback, without lens control no PTZ, without audio no sound, no audio format and
    no talking (a tile shows its audio icon by the format alone), without the outputs right no
    output list."""
    if rights.full or as_int(ch.get("itemType"), 0) != 0:
        return ch
    if cam is None or not rights.may(cam, need):
        return None
    bits = rights.camera(cam)
    out = dict(ch, privilege=bits)
    if not bits & PLAYBACK:
        out["enableInstPlay"] = False
    if not bits & LENS:
        for key in ("ptz", "ptzDirection", "ptzContinuous", "ptzAutoPanType", "presetNum"):
            if key in out:
                out[key] = 0
        out.pop("preset", None)
        out.pop("patrol", None)
        out["ptzHasObjTracking"] = False
    if not bits & AUDIO:
        out["hasAudio"] = False
        out["audioType"] = 0
        out["audioOut"] = False
    if not bits & DIGITAL_OUT:
        out["digitalOutAccess"] = False
    return out


def layouts(rights, listed, cameras, need=LIVEVIEW):
    """A layout list cut to the layouts the account may open, each with the channels it may
    watch (or, need PLAYBACK, play back) and its "privilege" (bit 0: the account may edit it);
    a sequence keeps the layouts it may open."""
    if rights.full:
        return listed
    out = []
    for layout in listed:
        view, edit = rights.layout(layout.get("id"))
        if not view:
            continue
        shown = dict(layout, privilege=1 if edit else 0)
        key = "Channels" if "Channels" in layout else "cameraList"
        kept = []
        for ch in layout.get(key) or []:
            if as_int(ch.get("itemType"), 0) == _SEQUENCE_STEP and not rights.layout(ch.get("id"))[0]:
                continue
            cam = camera_ids.of_channel(cameras, as_int(ch.get("hbId"), 0), as_int(ch.get("id"), -1))
            ch = channel(rights, ch, cam, need)
            if ch is not None:
                kept.append(ch)
        shown[key] = kept
        out.append(shown)
    return out
