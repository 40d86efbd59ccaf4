"""How the site's servers name a camera, in one place, so that every store and every rights
check reaches the same camera whichever name a call uses.

The central server (server 0) knows every camera of the site by its site id ("id"); a recording
server knows the cameras it owns by its own id for them ("camIdOnRecServer"). A layout channel
names its camera by the owner ("hbId") and the id there ("id"), beside the site id
("idOnHost"). A recording source ("hbId" with "camList") asked of the central server names the
cameras of that owner by their site ids; an id that is no site camera of that owner is read as
the owner's own id.
"""


def id_on_owner(cam):
    """The id the camera's own server knows it by."""
    return cam.get("camIdOnRecServer", cam.get("id")) if cam.get("ownerHbId", 0) else cam.get("id")


def on_server(cameras, server, cam_id):
    """The camera a call to a server names: on the central server by its site id, on a
    recording server by that server's own id; None for a camera the server does not hold."""
    for cam in cameras:
        if server == 0:
            if cam.get("id") == cam_id:
                return cam
        elif cam.get("ownerHbId", 0) == server and cam.get("camIdOnRecServer") == cam_id:
            return cam
    return None


def of_channel(cameras, hb_id, cam_id):
    """The camera of a layout channel: the owner's camera of that id there."""
    for cam in cameras:
        if cam.get("ownerHbId", 0) == hb_id and id_on_owner(cam) == cam_id:
            return cam
    return None


def in_source(cameras, hb_id, cam_id):
    """The camera of a recording source entry: the owner's camera of that site id, else the
    owner's camera of that id there."""
    for cam in cameras:
        if cam.get("id") == cam_id and (hb_id in (None, 0) or cam.get("ownerHbId", 0) == hb_id):
            return cam
    return of_channel(cameras, hb_id, cam_id) if hb_id else None
