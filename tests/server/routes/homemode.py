"""Home mode of each recording server ("ULVO.Tarnwatch.HomeMode", "ULVO.Tarnwatch.HomeMode.Mobile"),
the servers' action rules ("ULVO.Tarnwatch.ActionRule" "List" version 3) and a stand-in for the
map service (geocoding and the map script), kept per run.

  POST /__test__/homemode {"records": {"<hbId>": {...}}, "rules": {"<hbId>": [...]}}
      seeds the records (a record's missing members get defaults, DEFAULT_RECORD) and the
      rule lists, and installs ENTRIES until the next reset
  POST /__test__/homemode-state   answers {"records": {...}, "rules": {...}}

  fixture "handler": "homemode"     every method of both home-mode APIs:
      GetInfo            the server's record (with "geo_mobiles")
      Switch             "on"; "reason" becomes 1 (manual)
      SaveSchedule       "mode_schedule_on", "mode_schedule"
      SaveProfileGeneral the four "*_on" switches, "cameras", "io_modules"
      SaveSysSetting     the parts named by "save_rec_schedule" (rec_schedule, custom1/2_det,
                         custom1/2_di), "save_stream_profile" (stream_profile) and
                         "save_action_rule" (actrules)
      SaveNotifyFilter   one member per event type ("<eventType>": filter bits) over the
                         record's "notify_event_list"
      SaveGeofence       geo_lat, geo_lng, geo_radius, geo_delay_time
      Mobile Unbind      "id_list": "-1" or mobile ids joined by ","
    A mistyped parameter answers error 401 and changes nothing. Every change pushes
    {"taskqueueUpdate": {"taskqueue": [{"type": 24}]}} on the open push sockets. Failures
    are scripted with the usual script rules (error_code, drop, delay_ms).
  fixture "handler": "actrule_list" {"total", "actRule": [...]} of the server; a rule carries
      "ruleId", "name", "ruleType" and "events"/"actions" with "valid" and "enabled"

  GET /maps/api/geocode/json?address=...   the first ADDRESSES row whose text holds the words
  GET /maps/api/geocode/json?latlng=a,b    the row nearest to it (within about 1 km)
      {"status": "OK", "results": [{"formatted_address", "geometry": {"location"}}]} or
      {"status": "ZERO_RESULTS", "results": []}
  GET /maps/api/js?callback=initMap   a small script in place of the map library: it draws
      the map, the circle and the marker on a canvas, lets the marker be dragged and then
      calls the page's "dragend" listeners; window.tarnDragMarker(lat, lng) does the same
"""
import copy
import json
import math

from aiohttp import web

from tarnserver import registry
from tarnserver.state import normalize_entry

KEY = "homemode"
API = "ULVO.Tarnwatch.HomeMode"
MOBILE_API = "ULVO.Tarnwatch.HomeMode.Mobile"
ENTRIES = [{"api": API, "method": m, "handler": "homemode"} for m in (
    "GetInfo", "Switch", "SaveSchedule", "SaveProfileGeneral", "SaveSysSetting", "SaveNotifyFilter",
    "SaveGeofence")] + [
    {"api": MOBILE_API, "method": "Unbind", "handler": "homemode"},
    {"api": "ULVO.Tarnwatch.ActionRule", "method": "List", "version": 3, "handler": "actrule_list"}]

ADDRESSES = [
    {"address": "12 Harbour Row, Tarnwick 4410", "lat": 51.5007292, "lng": -0.1246254},
    {"address": "3 Mill Lane, Tarnwick 4412", "lat": 51.5033635, "lng": -0.1195537},
    {"address": "88 Quay Street, Eastport 5120", "lat": 51.5081124, "lng": -0.0759493},
    {"address": "Station Square 1, Northfield 6001", "lat": 51.5309584, "lng": -0.1233009},
]

DEFAULT_RECORD = {
    "on": False, "reason": 0, "mode_schedule_on": False, "mode_schedule": "0" * 336,
    "mode_schedule_next_time": -1, "geo_lat": ADDRESSES[0]["lat"], "geo_lng": ADDRESSES[0]["lng"],
    "geo_radius": 300, "geo_delay_time": 120, "geo_mobiles": [],
    "rec_schedule_on": False, "notify_on": False, "streaming_on": False, "actrule_on": False,
    "cameras": "-1", "io_modules": "-1", "rec_schedule": "1" * 336, "custom1_det": 1, "custom2_det": 0,
    "custom1_di": 0, "custom2_di": 0, "notify_event_list": [], "stream_profile": "0,0,0,0,0,0", "actrules": "-1",
}

BAD = object()


def _store(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = {"records": {}, "rules": {}}
    return page


def record_of(state, hb):
    records = _store(state)["records"]
    if hb not in records:
        records[hb] = copy.deepcopy(DEFAULT_RECORD)
    return records[hb]


def _hb(ctx):
    inner = ctx.record.get("inner") if ctx.record else None
    try:
        return str(int((inner or {}).get("hbId", 0)))
    except (TypeError, ValueError):
        return "0"


def _bool(value):
    if isinstance(value, bool):
        return value
    if value in (0, 1) and isinstance(value, int):
        return bool(value)
    if value in ("true", "false"):
        return value == "true"
    return BAD


def _int(value):
    if isinstance(value, bool):
        return BAD
    if isinstance(value, int):
        return value
    if isinstance(value, str):
        try:
            return int(value)
        except ValueError:
            return BAD
    return BAD


def _number(value):
    if isinstance(value, bool):
        return BAD
    if isinstance(value, (int, float)) and math.isfinite(value):
        return float(value)
    if isinstance(value, str):
        try:
            number = float(value)
        except ValueError:
            return BAD
        return number if math.isfinite(number) else BAD
    return BAD


def _text(value):
    return value if isinstance(value, str) else (str(value) if isinstance(value, (int, float)) and not isinstance(value, bool) else BAD)


def _digits(value):
    return value if isinstance(value, str) and len(value) == 336 and value.isdigit() else BAD


def _apply(record, params, fields):
    changes = {}
    for key, check in fields:
        if key not in params:
            continue
        value = check(params[key])
        if value is BAD:
            return False
        changes[key] = value
    record.update(changes)
    return True


def push_changed(state):
    text = json.dumps({"taskqueueUpdate": {"taskqueue": [{"type": 24}]}}, separators=(",", ":"))
    for ws in list(state.extensions.get("push_sockets", set())):
        if not ws.closed:
            try:
                # Sent from the event loop: the reply of the save goes out first.
                import asyncio
                asyncio.get_event_loop().create_task(ws.send_str(text))
            except (ConnectionError, RuntimeError):
                pass


def _error(code):
    return {"success": False, "error": {"code": code}}


SCHEDULE_FIELDS = [("mode_schedule_on", _bool), ("mode_schedule", _digits)]
GENERAL_FIELDS = [("rec_schedule_on", _bool), ("notify_on", _bool), ("streaming_on", _bool), ("actrule_on", _bool),
                  ("cameras", _text), ("io_modules", _text)]
REC_FIELDS = [("rec_schedule", _digits), ("custom1_det", _int), ("custom2_det", _int), ("custom1_di", _int),
              ("custom2_di", _int)]
GEOFENCE_FIELDS = [("geo_lat", _number), ("geo_lng", _number), ("geo_radius", _int), ("geo_delay_time", _int)]


def handle(state, hb, api, method, params):
    """One home-mode call on the stored record; answers the reply (also used by the demo)."""
    record = record_of(state, hb)
    changed = True
    if api == MOBILE_API and method == "Unbind":
        ids = params.get("id_list")
        if not isinstance(ids, str):
            return _error(401)
        if ids.strip() == "-1":
            record["geo_mobiles"] = []
        else:
            wanted = set()
            for piece in ids.split(","):
                number = _int(piece.strip())
                if number is BAD:
                    return _error(401)
                wanted.add(number)
            record["geo_mobiles"] = [m for m in record["geo_mobiles"] if m.get("mobile_id") not in wanted]
    elif method == "GetInfo":
        return {"success": True, "data": copy.deepcopy(record)}
    elif method == "Switch":
        on = _bool(params.get("on"))
        if on is BAD:
            return _error(401)
        record["on"] = on
        record["reason"] = 1
    elif method == "SaveSchedule":
        changed = _apply(record, params, SCHEDULE_FIELDS)
    elif method == "SaveProfileGeneral":
        changed = _apply(record, params, GENERAL_FIELDS)
    elif method == "SaveSysSetting":
        fields = []
        if _bool(params.get("save_rec_schedule")) is True:
            fields += REC_FIELDS
        if _bool(params.get("save_stream_profile")) is True:
            fields.append(("stream_profile", _text))
        if _bool(params.get("save_action_rule")) is True:
            fields.append(("actrules", _text))
        changed = _apply(record, params, fields)
    elif method == "SaveNotifyFilter":
        # One member per event type: its channel bits (1 e-mail, 2 SMS, 4 mobile).
        filters = {}
        for key, value in params.items():
            if key.isdigit():
                bits = _int(value)
                if bits is BAD or not 0 <= bits <= 7:
                    return _error(401)
                filters[int(key)] = bits
        for event in record["notify_event_list"]:
            if event.get("eventType") in filters:
                event["filter"] = filters[event["eventType"]]
    elif method == "SaveGeofence":
        changed = _apply(record, params, GEOFENCE_FIELDS)
    else:
        return _error(103)
    if not changed:
        return _error(401)
    push_changed(state)
    return {"success": True}


@registry.handler("homemode")
async def homemode(ctx):
    record = ctx.record or {}
    inner = record.get("inner") or {}
    api = inner.get("api") or record.get("api")
    method = inner.get("api_method") or record.get("api_method")
    return handle(ctx.state, _hb(ctx), api, method, ctx.params)


def rule_list(state, hb):
    rules = _store(state)["rules"].get(hb, [])
    return {"success": True, "data": {"total": len(rules), "actRule": copy.deepcopy(rules)}}


@registry.handler("actrule_list")
async def actrule_list(ctx):
    return rule_list(ctx.state, _hb(ctx))


@registry.control("homemode")
async def set_homemode(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = _store(ctx.state)
    for hb, values in (body.get("records") or {}).items():
        rec = copy.deepcopy(DEFAULT_RECORD)
        rec.update(values)
        page["records"][str(hb)] = rec
    for hb, rules in (body.get("rules") or {}).items():
        page["rules"][str(hb)] = copy.deepcopy(rules)
    ctx.state.add_entries([normalize_entry(dict(e), "homemode") for e in ENTRIES])
    return {"ok": True}


@registry.control("homemode-state")
async def homemode_state(ctx):
    page = _store(ctx.state)
    return {"records": page["records"], "rules": page["rules"]}


@registry.on_reset
def _forget(state):
    state.extensions.pop(KEY, None)


def _result(row):
    return {"formatted_address": row["address"], "geometry": {"location": {"lat": row["lat"], "lng": row["lng"]}}}


def geocode(query):
    address = query.get("address")
    latlng = query.get("latlng")
    if isinstance(address, str) and address.strip():
        words = address.lower().split()
        for row in ADDRESSES:
            text = row["address"].lower()
            if all(w.strip(",") in text for w in words):
                return {"status": "OK", "results": [_result(row)]}
        return {"status": "ZERO_RESULTS", "results": []}
    if isinstance(latlng, str):
        try:
            lat, lng = (float(p) for p in latlng.split(","))
        except ValueError:
            return {"status": "INVALID_REQUEST", "results": []}
        best = min(ADDRESSES, key=lambda r: (r["lat"] - lat) ** 2 + (r["lng"] - lng) ** 2)
        if (best["lat"] - lat) ** 2 + (best["lng"] - lng) ** 2 < 0.01 ** 2:
            return {"status": "OK", "results": [_result(best)]}
        return {"status": "ZERO_RESULTS", "results": []}
    return {"status": "INVALID_REQUEST", "results": []}


@registry.route("GET", "/maps/api/geocode/json")
async def geocode_route(ctx):
    return web.json_response(geocode(dict(ctx.request.query)))


MAP_SCRIPT = r"""
(function () {
  function LatLng(lat, lng) { this._lat = Number(lat); this._lng = Number(lng); }
  LatLng.prototype.lat = function () { return this._lat; };
  LatLng.prototype.lng = function () { return this._lng; };
  function toLatLng(p) { return p instanceof LatLng ? p : new LatLng(p.lat, p.lng); }
  function metersPerPixel(lat, zoom) { return 156543.03392 * Math.cos(lat * Math.PI / 180) / Math.pow(2, zoom); }
  function MVC() { this._listeners = {}; this._bound = {}; }
  MVC.prototype.addListener = function (name, fn) { (this._listeners[name] = this._listeners[name] || []).push(fn); };
  MVC.prototype._fire = function (name, event) { (this._listeners[name] || []).forEach(function (fn) { fn(event); }); };
  function Map(div, opts) {
    MVC.call(this);
    this.center = toLatLng(opts.center); this.zoom = opts.zoom || 17; this.overlays = [];
    var canvas = document.createElement('canvas');
    canvas.width = div.clientWidth || 600; canvas.height = div.clientHeight || 300;
    div.appendChild(canvas); this.canvas = canvas;
    var map = this, dragging = null;
    canvas.addEventListener('mousedown', function (e) {
      map.overlays.forEach(function (o) {
        if (o.draggable && o.position) {
          var p = map.toPixel(o.position);
          if (Math.abs(p.x - e.offsetX) < 12 && Math.abs(p.y - e.offsetY) < 24) dragging = o;
        }
      });
    });
    canvas.addEventListener('mousemove', function (e) {
      if (dragging) { dragging.setPosition(map.fromPixel(e.offsetX, e.offsetY)); }
    });
    canvas.addEventListener('mouseup', function () {
      if (dragging) { var d = dragging; dragging = null; d._fire('dragend', {latLng: d.position}); }
    });
    this.draw();
  }
  Map.prototype = Object.create(MVC.prototype);
  Map.prototype.toPixel = function (p) {
    var m = metersPerPixel(this.center.lat(), this.zoom);
    return {x: this.canvas.width / 2 + (p.lng() - this.center.lng()) * 111320 * Math.cos(this.center.lat() * Math.PI / 180) / m,
            y: this.canvas.height / 2 - (p.lat() - this.center.lat()) * 110540 / m};
  };
  Map.prototype.fromPixel = function (x, y) {
    var m = metersPerPixel(this.center.lat(), this.zoom);
    return new LatLng(this.center.lat() - (y - this.canvas.height / 2) * m / 110540,
                      this.center.lng() + (x - this.canvas.width / 2) * m / (111320 * Math.cos(this.center.lat() * Math.PI / 180)));
  };
  Map.prototype.panTo = function (p) { this.center = toLatLng(p); this.draw(); };
  Map.prototype.setCenter = Map.prototype.panTo;
  Map.prototype.draw = function () {
    var g = this.canvas.getContext('2d'), w = this.canvas.width, h = this.canvas.height;
    g.fillStyle = '#E8ECE3'; g.fillRect(0, 0, w, h);
    g.strokeStyle = '#FFFFFF'; g.lineWidth = 9;
    for (var i = -2; i < 6; ++i) { g.beginPath(); g.moveTo(0, i * 90 + 40); g.lineTo(w, i * 90 + 10); g.stroke(); }
    for (var j = -1; j < 8; ++j) { g.beginPath(); g.moveTo(j * 120 + 30, 0); g.lineTo(j * 120 + 60, h); g.stroke(); }
    var map = this;
    this.overlays.forEach(function (o) { o._paint(g, map); });
  };
  function Marker(opts) { MVC.call(this); this.position = toLatLng(opts.position); this.title = opts.title || '';
    this.draggable = !!opts.draggable; this.setMap(opts.map); }
  Marker.prototype = Object.create(MVC.prototype);
  Marker.prototype.setMap = function (map) { this.map = map; if (map) { map.overlays.push(this); map.draw(); } };
  Marker.prototype.getPosition = function () { return this.position; };
  Marker.prototype.setPosition = function (p) { this.position = toLatLng(p);
    var self = this; (this._followers || []).forEach(function (f) { f.center = self.position; }); if (this.map) this.map.draw(); };
  Marker.prototype._paint = function (g, map) {
    var p = map.toPixel(this.position);
    g.fillStyle = '#E2483D'; g.beginPath(); g.arc(p.x, p.y - 18, 9, 0, 2 * Math.PI); g.fill();
    g.beginPath(); g.moveTo(p.x - 8, p.y - 14); g.lineTo(p.x, p.y); g.lineTo(p.x + 8, p.y - 14); g.fill();
    g.fillStyle = '#FFFFFF'; g.beginPath(); g.arc(p.x, p.y - 18, 3, 0, 2 * Math.PI); g.fill();
  };
  function Circle(opts) { MVC.call(this); this.center = opts.center ? toLatLng(opts.center) : null;
    this.radius = Number(opts.radius) || 0; this.opts = opts; this.map = opts.map;
    if (this.map) { this.map.overlays.unshift(this); this.map.draw(); } }
  Circle.prototype = Object.create(MVC.prototype);
  Circle.prototype.bindTo = function (key, target) { (target._followers = target._followers || []).push(this);
    this.center = target.position; if (this.map) this.map.draw(); };
  Circle.prototype.setRadius = function (r) { this.radius = Number(r) || 0; if (this.map) this.map.draw(); };
  Circle.prototype._paint = function (g, map) {
    if (!this.center) return;
    var p = map.toPixel(this.center), r = this.radius / metersPerPixel(map.center.lat(), map.zoom);
    g.globalAlpha = this.opts.fillOpacity || 0.3; g.fillStyle = this.opts.fillColor || '#0079BC';
    g.beginPath(); g.arc(p.x, p.y, r, 0, 2 * Math.PI); g.fill();
    g.globalAlpha = 1; g.lineWidth = this.opts.strokeWeight || 1; g.strokeStyle = this.opts.strokeColor || '#0079BC';
    g.stroke();
  };
  window.google = {maps: {Map: Map, Marker: Marker, Circle: Circle, LatLng: LatLng, Animation: {DROP: 1}}};
  window.tarnDragMarker = function (lat, lng) {
    var map = null;
    window.google.maps._markers.forEach(function (m) { if (m.draggable) { m.setPosition(new LatLng(lat, lng));
      m._fire('dragend', {latLng: m.position}); } });
  };
  var original = Marker;
  window.google.maps._markers = [];
  window.google.maps.Marker = function (opts) { var m = new original(opts); window.google.maps._markers.push(m); return m; };
  var callback = CALLBACK;
  if (callback && typeof window[callback] === 'function') window[callback]();
})();
"""


@registry.route("GET", "/maps/api/js")
async def map_script(ctx):
    callback = ctx.request.query.get("callback", "")
    safe = callback if callback.isidentifier() else ""
    text = MAP_SCRIPT.replace("CALLBACK", json.dumps(safe))
    return web.Response(text=text, content_type="application/javascript")
