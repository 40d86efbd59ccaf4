"""Turns an incoming request into the plain record kept in the request log."""
import json
import re
import time
from urllib.parse import quote, unquote, unquote_plus

WEBAPI_ENTRY_PATH = "/webapi/entry.cgi"
# Calls for a recording server go to the central server under this api and method.
REDIRECT_API = "ULVO.Tarnwatch.CMS"
REDIRECT_METHOD = "Redirect"

# Small text bodies and text fields are kept so tests can check them; big ones are only measured.
KEEP_TEXT_LIMIT = 64 * 1024


def parse_pairs(text, plus_is_space):
    out = {}
    decode = unquote_plus if plus_is_space else unquote
    for pair in text.split("&"):
        if not pair:
            continue
        name, _, value = pair.partition("=")
        out[decode(name)] = decode(value)
    return out


def json_or_text(value):
    try:
        return json.loads(value)
    except ValueError:
        return value


def _query_value(name, value, json_values):
    # On the web-API path every parameter is the JSON text of its value (api and
    # method in quotes); a name left bare stays text. Elsewhere (login, encryption
    # information) values are plain text, apart from the quoted and numeric items.
    if json_values:
        return json_or_text(value)
    if len(value) >= 2 and value[0] == value[-1] == '"':
        return json_or_text(value)
    if name in ("version", "hbId") and re.fullmatch(r"-?\d+", value):
        return int(value)
    return value


def _as_int(value):
    if isinstance(value, bool):
        return None
    if isinstance(value, int):
        return value
    if isinstance(value, str) and re.fullmatch(r"-?\d+", value.strip()):
        return int(value)
    return None


def _identity(params):
    api = params.get("api")
    method = params.get("method")
    return (api if isinstance(api, str) else None,
            method if isinstance(method, str) else None,
            _as_int(params.get("version")))


async def _read_multipart(request, record):
    reader = await request.multipart()
    parts, form, total = [], {}, 0
    while True:
        part = await reader.next()
        if part is None:
            break
        info = {"name": part.name, "filename": part.filename,
                "content_type": part.headers.get("Content-Type", ""), "size": 0}
        if not hasattr(part, "read_chunk"):  # a nested multipart: listed, not read
            parts.append(info)
            continue
        kept = bytearray()
        while True:
            chunk = await part.read_chunk(65536)
            if not chunk:
                break
            info["size"] += len(chunk)
            if len(kept) <= KEEP_TEXT_LIMIT:
                kept += chunk[:KEEP_TEXT_LIMIT + 1 - len(kept)]
        total += info["size"]
        if part.filename is None and len(kept) <= KEEP_TEXT_LIMIT:
            form[part.name or ""] = bytes(kept).decode("utf-8", "replace")
        elif info["content_type"].startswith("text/") and len(kept) <= KEEP_TEXT_LIMIT:
            # A small text file (an uploaded CSV list) is kept for the route that reads it.
            info["text"] = bytes(kept).decode("utf-8", "replace")
        parts.append(info)
    record["multipart"] = parts
    record["form"] = form
    return total


# A declared length this large marks an endless raw upload (the talk-back channel).
ENDLESS_BODY_LENGTH = 1 << 31


async def _read_body(request, record):
    if (request.content_length or 0) >= ENDLESS_BODY_LENGTH:
        record["streamed"] = True  # an endless upload: its route reads the body as it comes
    elif record["content_type"] == "multipart/form-data":
        record["body_size"] = await _read_multipart(request, record)
    elif request.body_exists:
        body = await request.read()
        record["body_size"] = len(body)
        if record["content_type"] == "application/x-www-form-urlencoded":
            record["form"] = parse_pairs(body.decode("utf-8", "replace"), plus_is_space=True)
        elif len(body) <= KEEP_TEXT_LIMIT:
            record["body"] = body.decode("utf-8", "replace")


async def build_record(request, record_id):
    record = {
        "id": record_id,
        "time": time.time(),
        "method": request.method,
        "path": request.path,
        "query": parse_pairs(request.rel_url.raw_query_string, plus_is_space=False),
        "form": {},
        "cookies": dict(request.cookies),
        "headers": {k: v for k, v in request.headers.items()},
        "content_type": request.content_type if request.body_exists else "",
        "body_size": 0,
        "answered": False,
    }
    try:
        await _read_body(request, record)
    except ConnectionError:
        # The client went away before its body was in (it aborted the request): the request
        # is still logged, with what its address says, and marked so; nothing answers it.
        record["aborted"] = True
        record["form"] = {}
        record.pop("body", None)

    json_values = record["path"] == WEBAPI_ENTRY_PATH
    params = {name: _query_value(name, value, json_values) for name, value in record["query"].items()}
    # Form values are the compact JSON texts of the parameters.
    params.update({name: json_or_text(value) for name, value in record["form"].items()})
    record["params"] = params
    record["api"], record["api_method"], record["version"] = _identity(params)

    if record["api"] == REDIRECT_API and record["api_method"] == REDIRECT_METHOD:
        record["inner"] = _inner_call(params)
    return record


def _inner_call(params):
    # The body wrapper carries the whole inner call; the "webAPI" query item only its name.
    inner_params = params.get("webAPI")
    if not isinstance(inner_params, dict):
        inner_params = {}
    api, method, version = _identity(inner_params)
    return {"api": api, "api_method": method, "version": version,
            "hbId": _as_int(params.get("hbId")), "params": inner_params}


# Parameter names whose values a printed log shows masked, as the client's own log masks them:
# names holding one of these parts, names ending in "sid", and the whole names below, all
# without regard to case; and, beside those, the one-time codes, device codes and keys of this
# server's own calls.
SECRET_NAME_PARTS = ("pass", "pwd", "key", "token", "secret", "session", "cookie", "authorization", "otp",
                     "didcode")
# "pin" and "code" are parts of many names that are no secret ("min_pin_length", an error's
# "code"): these count as whole names only. A cardholder's credentials, and an import's rows
# that hold them by position; the trusted-device token of a login.
SECRET_NAMES = ("did", "device_id", "deviceid", "pin", "card_num", "card_raw", "facility_code", "cardholderdata")
# A text that holds JSON is looked into this deep.
NESTED_DEPTH = 3


def is_secret_name(name):
    low = str(name).lower()
    return any(part in low for part in SECRET_NAME_PARTS) or low.endswith("sid") or low in SECRET_NAMES


def _nested(text, depth):
    """A text holding a JSON object or array (as sent, or percent-encoded), with its secrets
    masked and written again; the text itself when it holds none or no JSON."""
    if depth >= NESTED_DEPTH:
        return text
    body = text.strip()
    encoded = body[:3].upper() in ("%7B", "%5B")
    if encoded:
        body = unquote(body)
    if body[:1] not in ("{", "["):
        return text
    try:
        value = json.loads(body)
    except ValueError:
        return text
    hidden = masked(value, depth + 1)
    if hidden == value:
        return text
    out = json.dumps(hidden, separators=(",", ":"), ensure_ascii=False)
    return quote(out, safe="*") if encoded else out


def masked(value, depth=0):
    """A copy of decoded parameters with every secret value replaced by "***", at any depth,
    also inside texts that hold JSON."""
    if isinstance(value, dict):
        return {k: "***" if is_secret_name(k) and v not in ("", None) else masked(v, depth) for k, v in value.items()}
    if isinstance(value, list):
        return [masked(v, depth) for v in value]
    if isinstance(value, str):
        return _nested(value, depth)
    return value


def describe_call(record, limit=4000):
    """One line naming a web-API call as the log shows it: API, method, version and the masked
    parameters (a forwarded call as its inner call on its server); None for other paths."""
    if record.get("path") != WEBAPI_ENTRY_PATH or not record.get("api"):
        return None
    inner = record.get("inner")
    if inner:
        head = "%s %s v%s on server %s" % (inner.get("api"), inner.get("api_method"), inner.get("version"),
                                          inner.get("hbId"))
        params = inner.get("params") or {}
    else:
        head = "%s %s v%s" % (record["api"], record.get("api_method"), record.get("version"))
        params = {k: v for k, v in (record.get("params") or {}).items() if k not in ("api", "method", "version")}
    text = json.dumps(masked(params), separators=(",", ":"), ensure_ascii=False, default=str)
    if len(text) > limit:
        text = "%s... (%d characters)" % (text[:limit], len(text))
    return "%s %s" % (head, text)
