"""The operator's own account options and the wallpaper upload.

"SaveOptions" keeps the password unless the pair carries a new one: the client sends the
two fixed values below for a password it did not change. A new pair that differs is
refused with 3009. The last saved account is kept per test: POST
/__test__/user-options-state answers {"description", "password_changed"}.

"Upload" (multipart: "type", "upload_image") answers the stored name and path of the
uploaded file.
"""
from tarnserver import registry

# The values a client sends for a password that was not edited.
UNCHANGED_PASSWORD = "37914628"
UNCHANGED_CONFIRM = "82641937"
KEY = "user_options"


@registry.handler("user_options_save")
async def save(ctx):
    params = ctx.record.get("params") or {}
    pwd = params.get("userPwd")
    confirm = params.get("userConfirmPwd")
    state = ctx.state.extensions.setdefault(KEY, {"description": None, "password_changed": False})
    if (pwd, confirm) != (UNCHANGED_PASSWORD, UNCHANGED_CONFIRM) and pwd is not None:
        if pwd != confirm:
            return {"success": False, "error": {"code": 3009}}
        state["password_changed"] = True
    state["description"] = params.get("userDesc")
    return {"success": True}


@registry.control("user-options-state")
async def options_state(ctx):
    return {"ok": True, **ctx.state.extensions.get(KEY, {"description": None, "password_changed": False})}


@registry.handler("wallpaper_upload")
async def upload(ctx):
    parts = ctx.record.get("multipart") or []
    image = next((p for p in parts if p.get("name") == "upload_image"), None)
    if image is None or not image.get("filename"):
        return {"success": False, "error": {"code": 400}}
    name = image["filename"]
    return {"success": True, "data": {"filename": name, "path": "/volume1/@tarn/wallpaper/" + name}}
