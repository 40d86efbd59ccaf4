"""What a handler gets to see of one request."""


class Context:
    def __init__(self, state, request, record=None, entry=None, body=None):
        self.state = state        # ServerState: fixtures, scripts, sessions, extension storage
        self.request = request    # the aiohttp request
        self.record = record      # this request's entry in the request log (a dict)
        self.entry = entry        # the fixture entry that matched, for fixture handlers
        self.body = body          # the posted JSON, for control handlers

    @property
    def params(self):
        """Query and form parameters, values decoded from their JSON text where the client sends JSON.
        For a call forwarded through the central server, the inner call's parameters."""
        inner = self.record.get("inner")
        if inner is not None:
            return inner.get("params", {})
        return self.record.get("params", {})

    @property
    def query(self):
        return self.record.get("query", {})
