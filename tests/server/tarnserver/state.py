"""Everything the server knows: its dispatch table, the scripted behaviour,
the request log and the sessions it handed out."""
import asyncio
import glob
import json
import os
import sys

from . import grow
from .requestlog import WEBAPI_ENTRY_PATH as DEFAULT_PATH

# Error codes of the web API for calls the server does not know.
ERROR_NO_SUCH_API = 102
ERROR_NO_SUCH_METHOD = 103
ERROR_NO_SUCH_VERSION = 104

WILDCARD = "*"
# A demo run may go on for hours; the log keeps the newest requests only.
MAX_RECORDS = 20000


class FixtureError(ValueError):
    pass


def _is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def _is_number(value):
    return _is_int(value) or isinstance(value, float)


def normalize_entry(entry, origin):
    """Checks one dispatch entry and fills in its defaults."""
    if not isinstance(entry, dict):
        raise FixtureError("%s: an entry must be a JSON object, not %r" % (origin, entry))
    entry = dict(entry)
    entry.setdefault("path", DEFAULT_PATH)
    if not isinstance(entry["path"], str) or not entry["path"].startswith("/"):
        raise FixtureError("%s: bad path %r" % (origin, entry["path"]))
    version = entry.get("version", WILDCARD)
    if version != WILDCARD and not _is_int(version):
        raise FixtureError("%s: version must be a number or \"*\", not %r" % (origin, version))
    entry["version"] = version
    if sum(k in entry for k in ("reply", "handler", "body")) > 1:
        raise FixtureError("%s: give one of reply, handler or body" % origin)
    return entry


def _entry_key(entry):
    return (entry["path"], entry.get("api"), entry.get("method"), entry["version"], entry.get("http_method"))


def load_fixture_files(folder):
    """Each file holds {"entries": [...]}; files are read in name order, a later entry wins."""
    entries = []
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        with open(path, encoding="utf-8") as f:
            try:
                content = json.load(f)
            except ValueError as e:
                raise FixtureError("%s: not valid JSON: %s" % (path, e))
        if not isinstance(content, dict) or not isinstance(content.get("entries"), list):
            raise FixtureError("%s: expected an object with an \"entries\" list" % path)
        for i, entry in enumerate(content["entries"]):
            entries.append(normalize_entry(entry, "%s entry %d" % (os.path.basename(path), i)))
    return entries


def _identity_matches(want_api, want_method, api, method):
    return (want_api is None or want_api == api) and (want_method is None or want_method == method)


class ScriptRule:
    """Behaviour scripted by a test for the next `count` matching requests (or until reset)."""
    FIELDS = ("delay_ms", "hold", "http_status", "error_code", "malformed", "drop", "reply", "grow", "late")

    def __init__(self, fields):
        if not isinstance(fields, dict):
            raise ValueError("a script rule must be a JSON object")
        unknown = set(fields) - set(self.FIELDS) - {"path", "api", "method", "count", "where"}
        if unknown:
            raise ValueError("unknown script fields: %s" % ", ".join(sorted(unknown)))
        self.path = fields.get("path")
        self.api = fields.get("api")
        self.method = fields.get("method")
        self.where = fields.get("where", {})
        if not isinstance(self.where, dict):
            raise ValueError("where must be an object of parameter values")
        count = fields.get("count", 0)
        if not _is_int(count) or count < 0:
            raise ValueError("count must be a number >= 0 (0: until reset)")
        self.remaining = count or None
        self.actions = {k: fields[k] for k in self.FIELDS if k in fields}
        # Checked here, so a bad rule is refused at once instead of failing some later request.
        if not _is_number(self.actions.get("delay_ms", 0)) or self.actions.get("delay_ms", 0) < 0:
            raise ValueError("delay_ms must be a number >= 0")
        status = self.actions.get("http_status", 200)
        if not _is_int(status) or not 100 <= status <= 599:
            raise ValueError("http_status must be a number from 100 to 599")
        if not _is_int(self.actions.get("error_code", 0)):
            raise ValueError("error_code must be a number")
        if "grow" in self.actions:
            grow.check(self.actions["grow"])
        if "hold" in self.actions and (not isinstance(self.actions["hold"], str) or not self.actions["hold"]):
            raise ValueError("hold must be a name")
        if "late" in self.actions:
            if not isinstance(self.actions["late"], str) or not self.actions["late"]:
                raise ValueError("late must be a name")
            if len(self.actions) > 1:
                raise ValueError("late stands alone: the call is then answered as any other")

    def _params_match(self, params):
        for name, value in self.where.items():
            have = params.get(name) if isinstance(params, dict) else None
            if have != value and json.dumps(have) != json.dumps(value) and str(have) != str(value):
                return False
        return True

    def matches(self, record):
        if self.path is not None and self.path != record["path"]:
            return False
        if self.where:
            inner = record.get("inner")
            if not self._params_match(record.get("params")) and not (inner and self._params_match(inner.get("params"))):
                return False
        if self.api is None and self.method is None:
            return True
        if _identity_matches(self.api, self.method, record.get("api"), record.get("api_method")):
            return True
        inner = record.get("inner")
        return bool(inner) and _identity_matches(self.api, self.method, inner["api"], inner["api_method"])


class ServerState:
    def __init__(self, fixtures_dir, https=False):
        self.fixtures_dir = fixtures_dir
        self.https = https
        self.file_entries = load_fixture_files(fixtures_dir) if fixtures_dir else []
        self.runtime_entries = []
        self.scripts = []
        self.records = []
        self.record_listeners = []  # called with each record as it joins the log (the demo's log)
        self.next_record_id = 1
        # Requests that came in before the last reset belong to the test that sent them: one
        # whose body is read only after the reset stays out of the next test's log.
        self.first_record_id = 1
        self.sessions = {}     # session id -> account
        self.ended_sessions = set()  # session ids ended by the server: their calls are refused
        self.extensions = {}   # free storage for route files; emptied on reset
        self.tls = None        # TlsIdentity when serving https
        self.keys = None       # EncryptionKeys
        self.runner = None     # the aiohttp runner, for its open connections
        self.holds = {}        # name -> asyncio.Event: answers held until a test releases them

    # --- request log ---
    def take_record_id(self):
        n = self.next_record_id
        self.next_record_id += 1
        return n

    def add_record(self, record):
        for listener in self.record_listeners:
            listener(record)
        if record["id"] < self.first_record_id:
            return
        # The log keeps the order the requests came in (their ids), not the order their bodies
        # were read in: under load a later request's body may be read first.
        at = len(self.records)
        while at > 0 and self.records[at - 1]["id"] > record["id"]:
            at -= 1
        self.records.insert(at, record)
        if len(self.records) > MAX_RECORDS:
            del self.records[: len(self.records) - MAX_RECORDS]

    # --- dispatch table ---
    def add_entries(self, entries):
        for entry in entries:
            key = _entry_key(entry)
            self.runtime_entries = [e for e in self.runtime_entries if _entry_key(e) != key]
            self.runtime_entries.append(entry)

    def find_entry(self, path, http_method, api, method, version):
        """The best entry for a call: added at run time before files, then the more specific
        (api, method, exact version), then the later one. None when nothing matches."""
        best, best_score = None, None
        for runtime, entries in ((0, self.file_entries), (1, self.runtime_entries)):
            for index, entry in enumerate(entries):
                if entry["path"] != path:
                    continue
                if entry.get("http_method") not in (None, http_method):
                    continue
                if not _identity_matches(entry.get("api"), entry.get("method"), api, method):
                    continue
                if entry["version"] not in (WILDCARD, version):
                    continue
                score = (runtime, "api" in entry, "method" in entry, entry["version"] != WILDCARD, index)
                if best_score is None or score > best_score:
                    best, best_score = entry, score
        return best

    def unknown_call_code(self, path, api, method):
        """Which of the web API's "not here" codes a call without an entry gets."""
        entries = [e for e in self.file_entries + self.runtime_entries if e["path"] == path]
        if not any(e.get("api") in (None, api) for e in entries):
            return ERROR_NO_SUCH_API
        if not any(e.get("api") in (None, api) and e.get("method") in (None, method) for e in entries):
            return ERROR_NO_SUCH_METHOD
        return ERROR_NO_SUCH_VERSION

    # --- scripts ---
    def add_script(self, fields):
        self.scripts.append(ScriptRule(fields))

    def take_script(self, record, late=False):
        """The newest rule that matches; counts one use of it. The rules that make a call
        arrive late act before it is logged (late=True), the others after."""
        for rule in reversed(self.scripts):
            if ("late" in rule.actions) == late and rule.matches(record):
                if rule.remaining is not None:
                    rule.remaining -= 1
                    if rule.remaining == 0:
                        self.scripts.remove(rule)
                return rule.actions
        return None

    # --- held answers ---
    def hold(self, name):
        """The event a held answer waits for; set by release() or a reset."""
        if name not in self.holds:
            self.holds[name] = asyncio.Event()
        return self.holds[name]

    def release(self, name):
        self.hold(name).set()

    def end_session(self, sid):
        """Ends a session as a server does when an administrator kills its connection: it is
        forgotten, and every later call that carries it is refused (error 106)."""
        self.sessions.pop(sid, None)
        self.ended_sessions.add(sid)

    def reset(self, hooks):
        """Forgets what the last test set up; returns what each reset hook that failed said."""
        self.runtime_entries.clear()
        self.scripts.clear()
        self.records.clear()
        self.first_record_id = self.next_record_id
        # What the last test held it no longer waits for.
        for event in self.holds.values():
            event.set()
        self.holds = {}
        self.extensions.clear()
        failed = []
        for hook in hooks:
            try:
                hook(self)
            except Exception as e:  # one broken extension must not break reset for the others
                failed.append("reset hook %s failed: %s" % (getattr(hook, "__name__", hook), e))
                print(failed[-1], file=sys.stderr)
        return failed
