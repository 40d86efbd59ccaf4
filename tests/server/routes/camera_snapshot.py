"""Camera snapshots of the test server.

  fixture "handler": "camera_snapshot" (added by the tests that use it, so the camera API
  stays unknown to the others)   a 64 x 48 JPEG of one colour (#C02020), or with
      "not_image": true a JSON body that is no picture
"""
import base64

from aiohttp import web

from tarnserver import registry

SNAPSHOT_JPEG = base64.b64decode("/9j/4AAQSkZJRgABAgAAAQABAAD//gAQTGF2YzU5LjM3LjEwMAD/2wBDAAgKCgsKCw0NDQ0NDRAPEBAQEBAQEBAQEBASEhIVFRUSEhIQEBISFBQVFRcXFxUVFRUXFxkZGR4eHBwjIyQrKzP/xABNAAEBAAAAAAAAAAAAAAAAAAAABgEBAQEAAAAAAAAAAAAAAAAAAAUHEAEAAAAAAAAAAAAAAAAAAAAAEQEAAAAAAAAAAAAAAAAAAAAA/8AAEQgAMABAAwEiAAIRAAMRAP/aAAwDAQACEQMRAD8AjwERqAAAAAAAAAAAAAAAAAAAAAAD/9k=")


@registry.handler("camera_snapshot")
async def camera_snapshot(ctx):
    if ctx.entry.get("not_image"):
        return web.Response(text='{"success": true, "data": {}}', content_type="application/json")
    return web.Response(body=SNAPSHOT_JPEG, content_type="image/jpeg")
