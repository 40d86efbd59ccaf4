"""Extension points of the test server.

Files in tests/server/routes/*.py are imported at start (in name order); they
add behaviour through the decorators below, so new server features never need
a change to the core:

    from tarnserver import registry

    @registry.handler("camera_list")            # named reply builder, used by
    async def camera_list(ctx):                 # fixtures as "handler": "camera_list"
        return {"success": True, "data": {"cameras": []}}

    @registry.route("GET", "/webapi/stream.cgi")  # a plain aiohttp route
    async def stream(ctx): ...                     # returns dict or web.StreamResponse

    @registry.websocket("/tq_message_task/")    # a WebSocket endpoint
    async def push(ctx, ws): ...                # ws is a prepared web.WebSocketResponse

    @registry.control("ws-send")                # POST /__test__/ws-send
    async def ws_send(ctx): ...                 # ctx.body is the posted JSON

Every handler gets a `Context` (tarnserver.context): the server state, the
aiohttp request, its record in the request log and, for fixtures, the entry.
"""

HANDLERS = {}    # name -> async fn(ctx) -> dict | web.StreamResponse
ROUTES = []      # (http method, path, async fn(ctx))
WEBSOCKETS = {}  # path -> async fn(ctx, ws)
CONTROLS = {}    # name -> async fn(ctx) -> JSON-able value | web.StreamResponse
RESET_HOOKS = []  # fn(state), run on POST /__test__/reset
STREAM_CLAIMS = []  # (predicate(ctx) -> bool, async fn(ctx)): a route file serving a path
                    # another route owns asks these first (see claim_stream)


def handler(name):
    def add(fn):
        HANDLERS[name] = fn
        return fn
    return add


def route(method, path):
    def add(fn):
        ROUTES.append((method.upper(), path, fn))
        return fn
    return add


def websocket(path):
    def add(fn):
        WEBSOCKETS[path] = fn
        return fn
    return add


def control(name):
    def add(fn):
        CONTROLS[name] = fn
        return fn
    return add


def on_reset(fn):
    RESET_HOOKS.append(fn)
    return fn


def stream_claim(predicate):
    """A stream served on a path whose route belongs to another file: that route hands
    the request over when predicate(ctx) is true."""
    def add(fn):
        STREAM_CLAIMS.append((predicate, fn))
        return fn
    return add


def claim_stream(ctx):
    for predicate, fn in STREAM_CLAIMS:
        if predicate(ctx):
            return fn
    return None
