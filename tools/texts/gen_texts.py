#!/usr/bin/env python3
"""Builds the UI text table and the translation files.

Two steps, both offline:

  extract   reads the design documents once and writes the committed inputs:
              keys.txt            one key per line, the line number (from 0) is the text id;
                                  an empty line is an id that is not used
              english_quoted.json key -> English text, as the documents quote it
            gen_texts.py extract --listing DOC --quoted DOC [DOC ...]

  generate  reads only the committed inputs in this folder and writes
              lib/Text/TextKeyList.cpp            the key of every text id
              resources/translations/<code>.ts    one Qt translation file per language
            gen_texts.py generate

English texts come from english_quoted.json (kept exactly as quoted, except the few quoted
texts that speak of the Windows desktop this client does not run on: english_linux.json
words them for Linux); the other keys get a text written from the words of the key, or the
hand-written one of english_edits.json where that reads badly. Other languages use
lang/<code>.json where it holds a text and fall back to the English text marked unfinished.
"""

import argparse
import collections
import json
import os
import re
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
KEYS_FILE = os.path.join(HERE, 'keys.txt')
QUOTED_FILE = os.path.join(HERE, 'english_quoted.json')
EDITS_FILE = os.path.join(HERE, 'english_edits.json')
LINUX_FILE = os.path.join(HERE, 'english_linux.json')
LANG_DIR = os.path.join(HERE, 'lang')
TABLE_OUT = os.path.join(ROOT, 'lib', 'Text', 'TextKeyList.cpp')
TS_DIR = os.path.join(ROOT, 'resources', 'translations')

TEXT_COUNT = 5349
KEY_RE = re.compile(r'^[A-Za-z0-9_]{9,67}$')

# Language code -> locale written into the .ts header (only plural rules depend on it).
LANGUAGES = collections.OrderedDict([
    ('enu', 'en_US'), ('cht', 'zh_TW'), ('chs', 'zh_CN'), ('jpn', 'ja_JP'), ('deu', 'de_DE'),
    ('krn', 'ko_KR'), ('fra', 'fr_FR'), ('ita', 'it_IT'), ('esn', 'es_ES'), ('ptb', 'pt_BR'),
    ('rus', 'ru_RU'), ('dan', 'da_DK'), ('nor', 'nb_NO'), ('sve', 'sv_SE'), ('nld', 'nl_NL'),
    ('plk', 'pl_PL'), ('hun', 'hu_HU'), ('ptg', 'pt_PT'), ('trk', 'tr_TR'), ('csy', 'cs_CZ'),
])

# Language names are written in their own language in every file, so the language list
# reads alike whatever the interface language is.
OWN_LANGUAGE_NAME_PREFIX = 'tq_common_language_'
# Each file names its own language code here ("enu" in English).
LANGUAGE_CODE_KEY = 'tq_common_common_langcode'


def fail(msg):
    sys.stderr.write('error: %s\n' % msg)
    sys.exit(1)


# ---------------------------------------------------------------------------------------
# extract

LISTING_RE = re.compile(r'^- (\d+)(?:[–-](\d+))?(?: ([A-Za-z0-9_]+))?: (.+)$')


def parse_listing(path):
    """Reads the compressed key listing: "- N–M prefix_: rest, rest, ..." or "- N: key"."""
    keys = {}
    problems = []
    with open(path, encoding='utf-8') as f:
        for lineno, line in enumerate(f, 1):
            m = LISTING_RE.match(line.rstrip('\n'))
            if not m:
                continue
            names = [n.strip() for n in m.group(4).split(',')]
            if names and names[-1] == '':
                problems.append('line %d: trailing comma' % lineno)
                names.pop()
            if not all(re.match(r'^[A-Za-z0-9_]+$', n) for n in names):
                continue  # an ordinary list item that merely starts with a number
            first = int(m.group(1))
            last = int(m.group(2) or first)
            prefix = m.group(3) or ''
            if len(names) != last - first + 1:
                problems.append('line %d: range %d-%d holds %d names' % (lineno, first, last, len(names)))
            for i, name in enumerate(names):
                tid = first + i
                if tid in keys:
                    problems.append('line %d: id %d listed twice (%s, %s)' % (lineno, tid, keys[tid], prefix + name))
                    continue
                keys[tid] = prefix + name
    return keys, problems


def check_keys(keys):
    problems = []
    if not keys:
        return ['no keys found']
    if max(keys) != TEXT_COUNT - 1:
        problems.append('highest id is %d, expected %d' % (max(keys), TEXT_COUNT - 1))
    folded = {}
    for tid in sorted(keys):
        key = keys[tid]
        if not KEY_RE.match(key):
            problems.append('id %d: key %r breaks the key rules' % (tid, key))
        low = key.lower()
        if low in folded:
            problems.append('ids %d and %d: keys equal ignoring case (%s)' % (folded[low], tid, key))
        folded[low] = tid
    return problems


# A quoted text may itself quote a word, as in "Click "Save" to apply settings.": an inner
# quotation mark opens after a space and closes before a space or a punctuation mark, so a
# text that ends in a space ("Click ") or two quotes side by side ("Yes", "No") stay apart.
INNER_QUOTE = r'(?<=\s)"[^"\s][^"]*(?<=\S)"(?=[\s.,;:!?])'
QUOTE = r'"(?P<q>(?:[^"\\]|\\.|' + INNER_QUOTE + r')*)"'
KEYREF = r'[`"\'](?P<k>[A-Za-z0-9_]{9,67})[`"\']'
IDREF = r'\btext(?: id)? (?P<id>\d{1,4})\b'
# Ways the documents quote the English text of a text id or key, e.g.
#   text 3231 ("Tarnwatch Client")      text 3499 "The operation failed."
#   (text id 1244: "...")               text 561 ("cam_archiving_...", "The ...")
#   text 3450 `tq_common_common_second` ("sec.")      text 620 `camera_all_digital_inputs`, "All Digital Inputs"
#   "tq_common_common_lock" "Lock"      `tq_common_ulvomark`: "Ulvomark"
#   "Missing Object" (`smartsearch_search_type_missing_object`)
INLINE_PATTERNS = [re.compile('(?=' + p + ')') for p in (
    IDREF + r'\s*\(\s*' + QUOTE,
    IDREF + r':?\s+' + QUOTE,
    IDREF + r':\s*' + QUOTE,
    IDREF + r'[\s,]*\(?\s*' + KEYREF + r'\s*\(\s*' + QUOTE,
    IDREF + r'[\s,]*\(?\s*' + KEYREF + r'\s*,\s*' + QUOTE,
    KEYREF + r'\s*\(\s*' + QUOTE + r'\s*\)',
    r'\(\s*' + KEYREF + r'\s*,\s*' + QUOTE + r'\s*\)',
    KEYREF + r'[ ]+' + QUOTE,
    KEYREF + r':\s+' + QUOTE,
    KEYREF + r'\s+is\s+' + QUOTE,
    KEYREF + r',\s*' + QUOTE + r'(?=\s*[|)])',
    QUOTE + r'\s*\(\s*' + KEYREF + r'\s*\)',
    QUOTE + r'\s*\(\s*' + IDREF + r'\s*[);,]',
)]
# "Door Open" (413): a bare number in parentheses is a text id only when the quote reads as a
# caption and the number is too large to be one of the small codes and roles quoted this way.
BARE_ID_PATTERN = re.compile(r'(?=' + QUOTE + r'\s*\((?P<id>\d{3,4})\))')

# Table columns: a key column and a column whose header names the English text.
ENGLISH_HEADER_RE = re.compile(r'english|^text$', re.I)


def looks_english(text):
    """A quoted value that can be a UI text (and not a joiner like " - " or a number)."""
    return bool(re.search(r'[^\W\d_]', text))


def unescape_doc_quote(text):
    return text.replace('\\"', '"')


class Harvest:
    def __init__(self, keys):
        self.id_of = {k: i for i, k in keys.items()}
        self.keys = keys
        self.found = collections.defaultdict(list)  # id -> [(text, where)]
        self.notes = []
        self.primary = {}  # id -> text of the key table itself

    def add(self, tid, text, where, primary=False):
        text = unescape_doc_quote(text)
        if primary:
            self.primary[tid] = text  # taken as written, even ":" of the colon key
            return
        if not looks_english(text) or text in self.id_of:
            return
        self.found[tid].append((text, where))

    def scan_line(self, line, where):
        seen = set()
        for pattern in INLINE_PATTERNS:
            for m in pattern.finditer(line):
                g = m.groupdict()
                quote, key, num = g.get('q'), g.get('k'), g.get('id')
                num = int(num) if num else None
                if key is not None and key not in self.id_of:
                    continue
                if quote in self.id_of:  # the quote names a key: a reference, no text
                    if num is not None and self.keys.get(num) != quote:
                        self.notes.append('%s: text %d is quoted as %s' % (where, num, quote))
                    continue
                if key is not None:
                    if num is not None and num != self.id_of[key]:
                        self.notes.append('%s: text %d is quoted as %s (id %d)' % (where, num, key, self.id_of[key]))
                        continue
                    tid = self.id_of[key]
                else:
                    tid = num
                if tid is None or tid not in self.keys:
                    continue
                if (tid, quote) in seen:
                    continue
                seen.add((tid, quote))
                self.add(tid, quote, where)
        for m in BARE_ID_PATTERN.finditer(line):
            quote, tid = m.group('q'), int(m.group('id'))
            one_word_name = ' ' not in quote and not re.match(r'^(?:[A-Z][a-z.:-]*|[A-Z]+)$', quote)
            if tid in self.keys and re.match(r'^[A-Z][^_]*$', quote) and not one_word_name:
                if (tid, quote) not in seen:
                    seen.add((tid, quote))
                    self.add(tid, quote, where)

    def scan_table_row(self, header, cells, where):
        # The key table's own English column outranks texts quoted elsewhere.
        primary = [h.lower() for h in header] == ['id', 'key', 'english text']
        english_cols = [i for i, h in enumerate(header) if ENGLISH_HEADER_RE.search(h.strip())]
        if not english_cols:
            return
        # The key column is the one whose header names a key; otherwise the first with a key.
        key_cols = [i for i, h in enumerate(header) if 'key' in h.lower() and i not in english_cols]
        order = key_cols + [i for i in range(len(cells)) if i not in key_cols]
        for i in order:
            if i >= len(cells):
                continue
            cell = cells[i]
            if cell in self.id_of:
                found_keys = [cell]
            else:
                found_keys = [k for k in re.findall(r'[`"]([A-Za-z0-9_]{9,67})[`"]', cell) if k in self.id_of]
            if not found_keys:
                continue
            for e in english_cols:
                if e == i or e >= len(cells):
                    continue
                quotes = [q for q in re.findall(QUOTE, cells[e]) if q not in self.id_of]
                if len(quotes) == len(found_keys):
                    for k, q in zip(found_keys, quotes):
                        self.add(self.id_of[k], q, where, primary)
                elif quotes:
                    self.notes.append('%s: %d keys but %d texts in a table row, skipped' % (where, len(found_keys), len(quotes)))
            break

    def scan_file(self, path, name):
        header = None
        with open(path, encoding='utf-8') as f:
            for lineno, line in enumerate(f, 1):
                line = line.rstrip('\n')
                where = '%s:%d' % (name, lineno)
                self.scan_line(line, where)
                if line.startswith('|'):
                    cells = [c.strip() for c in line.strip().strip('|').split('|')]
                    if header is None:
                        header = cells
                    elif not all(re.match(r'^:?-+:?$', c) for c in cells):
                        self.scan_table_row(header, cells, where)
                else:
                    header = None

    def resolve(self):
        """One text per id: the key table's own text first, else the most quoted one."""
        chosen = {}
        conflicts = []
        for tid in sorted(set(self.found) | set(self.primary)):
            entries = self.found.get(tid, [])
            counts = collections.Counter(t for t, _ in entries)
            if tid in self.primary:
                text = self.primary[tid]
                others = {t: n for t, n in counts.items() if t != text}
            else:
                text = counts.most_common(1)[0][0]
                others = {t: n for t, n in counts.items() if t != text}
            if others:
                where = ', '.join(w for t, w in entries if t != text)
                conflicts.append('%d %s: %r chosen; also %s at %s' % (tid, self.keys[tid], text, others, where))
            chosen[self.keys[tid]] = text
        return chosen, conflicts


def cmd_extract(args):
    keys, problems = parse_listing(args.listing)
    problems += check_keys(keys)
    unused = [i for i in range(TEXT_COUNT) if i not in keys]
    print('keys: %d listed, %d ids unused' % (len(keys), len(unused)))
    for p in problems:
        print('LISTING: ' + p)

    harvest = Harvest(keys)
    for path in [args.listing] + [p for p in args.quoted if os.path.abspath(p) != os.path.abspath(args.listing)]:
        harvest.scan_file(path, os.path.basename(path))
    quoted, conflicts = harvest.resolve()
    print('quoted English texts: %d keys' % len(quoted))
    for n in harvest.notes:
        print('NOTE: ' + n)
    for c in conflicts:
        print('CONFLICT: ' + c)
    if problems and not args.force:
        fail('the listing has problems; fix them or pass --force')

    with open(KEYS_FILE, 'w', encoding='utf-8', newline='\n') as f:
        for i in range(TEXT_COUNT):
            f.write(keys.get(i, '') + '\n')
    with open(QUOTED_FILE, 'w', encoding='utf-8', newline='\n') as f:
        json.dump(collections.OrderedDict(sorted(quoted.items())), f, ensure_ascii=False, indent=1)
        f.write('\n')


# ---------------------------------------------------------------------------------------
# generate

def load_keys():
    with open(KEYS_FILE, encoding='utf-8') as f:
        keys = f.read().split('\n')
    if keys and keys[-1] == '':
        keys.pop()
    if len(keys) != TEXT_COUNT:
        fail('%s holds %d lines, expected %d' % (KEYS_FILE, len(keys), TEXT_COUNT))
    problems = check_keys({i: k for i, k in enumerate(keys) if k})
    if problems:
        fail('; '.join(problems))
    return keys


def load_json(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding='utf-8') as f:
        return json.load(f, object_pairs_hook=collections.OrderedDict)


# Words of keys that read better spelled out or written in their usual form.
WORDS = {
    'tq': 'Tarnwatch', 'tarnwatch': 'Tarnwatch', 'ulvomark': 'Ulvomark', 'ulvo': 'Ulvomark',
    'hollex': 'Hollex', 'hopwire': 'Hopwire', 'rigbook': 'Rigbook', 'rb': 'Rigbook',
    'viewdeck': 'Viewdeck', 'vd': 'Viewdeck', 'stowhold': 'Stowhold', 'hb': 'Hollebox',
    'hollebox': 'Hollebox', 'ferrowin': 'Ferrowin', 'lumeye': 'Lumeye', 'tqc': 'Tarnwatch Client',
    'cam': 'camera', 'cams': 'cameras', 'evt': 'event', 'sche': 'schedule', 'sch': 'schedule',
    'del': 'delete', 'dlg': 'dialog', 'btn': 'button', 'cfm': 'confirm', 'cfrm': 'confirm',
    'err': 'error', 'num': 'number', 'cnt': 'count', 'msg': 'message', 'desc': 'description',
    'iomodule': 'I/O module', 'iomodules': 'I/O modules', 'ioport': 'I/O port', 'ioports': 'I/O ports',
    'io': 'I/O', 'di': 'digital input', 'md': 'motion detection', 'iva': 'video analytics',
    'passwd': 'password', 'pwd': 'password', 'pw': 'password', 'acnt': 'account',
    'priv': 'privilege', 'privprofile': 'privilege profile', 'rec': 'recording',
    'serv': 'server', 'svr': 'server', 'conn': 'connection', 'auth': 'authentication',
    'config': 'configuration', 'conf': 'configuration', 'param': 'parameter', 'params': 'parameters',
    'sel': 'select', 'intvl': 'interval', 'avaliable': 'available', 'devcie': 'device',
    'emap': 'e-map', 'emaps': 'e-maps', 'liveview': 'live view', 'smartsearch': 'smart search',
    'localdisplay': 'local display', 'dev': 'device', 'devs': 'devices', 'ctrler': 'controller',
    'arch': 'archive', 'trans': 'transaction', 'notify': 'notification', 'noti': 'notification',
    'ptz': 'PTZ', 'osd': 'OSD', 'usb': 'USB', 'cms': 'CMS', 'pir': 'PIR', 'acap': 'ACAP',
    'pos': 'POS', 'ntp': 'NTP', 'dns': 'DNS', 'mtu': 'MTU', 'dhcp': 'DHCP', 'ipv4': 'IPv4',
    'ipv6': 'IPv6', 'fps': 'FPS', 'mac': 'MAC', 'rtsp': 'RTSP', 'rtp': 'RTP', 'http': 'HTTP',
    'https': 'HTTPS', 'url': 'URL', 'sms': 'SMS', 'smtp': 'SMTP', 'vbr': 'VBR', 'cbr': 'CBR',
    'cpu': 'CPU', 'id': 'ID', 'ip': 'IP', 'ssl': 'SSL', 'otp': 'OTP', 'hdd': 'HDD', 'ups': 'UPS',
    'sd': 'SD', 'nvr': 'NVR', 'ha': 'HA', 'ldap': 'LDAP', 'onvif': 'ONVIF', 'psia': 'PSIA',
    'upnp': 'UPnP', 'vlan': 'VLAN', 'pppoe': 'PPPoE', 'eap': 'EAP', 'ca': 'CA', 'cert': 'certificate',
    'ddns': 'DDNS', 'dn': 'DN', 'uid': 'UID', 'gid': 'GID', 'msn': 'MSN', 'iscsi': 'iSCSI',
    'lun': 'LUN', 'cifs': 'CIFS', 'nfs': 'NFS', 'raid': 'RAID', 'tcp': 'TCP', 'tcpip': 'TCP/IP',
    'udp': 'UDP', 'lan': 'LAN', 'wifi': 'Wi-Fi', 'ssid': 'SSID', 'gb': 'GB', 'mb': 'MB', 'kb': 'KB',
    'tv': 'TV', 'led': 'LED', 'qr': 'QR', 'gov': 'GOV', 'rex': 'REX', 'pin': 'PIN', 'ie': 'IE',
    'mp4': 'MP4', 'mjpeg': 'MJPEG', 'aha': 'AHA', 'eula': 'EULA', 'api': 'API', 'nsis': 'NSIS',
    'mui': 'MUI', 'ok': 'OK', 'jpg': 'JPG', 'oauth': 'OAuth', 'dpr': 'DPR', 'ssh': 'SSH',
    'tz': 'time zone', 'qq': 'QQ', 'eunit': 'expansion unit', 'esata': 'eSATA', 'dcache': 'data cache',
    'wcache': 'write cache', 'ramsize': 'RAM size', 'vdmini': 'Viewdeck mini', 'uicommon': '',
    'activex': 'ActiveX', 'javaplugin': 'Java plug-in', 'google': 'Google', 'gmail': 'Gmail',
    'skype': 'Skype', 'yahoo': 'Yahoo', 'outlook': 'Outlook', 'docker': 'Docker', 'firefox': 'Firefox',
    'axis': 'AXIS', 'wimax': 'WiMAX', 'trig': 'trigger', 'avail': 'available',
    'acspoint': 'access point', 'idpoint': 'identification point', 'dest': 'destination',
    'bad': 'invalid', 'acs': 'access', 'sld': 'local display', 'perference': 'preference',
    'grp': 'group', 'mgr': 'manager', 'mnt': 'mount', 'stm': 'stream', 'src': 'source',
    'frm': 'frame', 'ref': 'reference', 'plz': 'please', 'ctrl': 'controller', 'cmd': 'command',
    'bkg': 'background', 'fs': 'file system', 'rm': 'remove', 'imcompatible': 'incompatible',
    'centrailized': 'centralized', 'unbrowasble': 'unbrowsable', 'enablecamera': 'enable camera',
    'setupcamera': 'set up camera', 'iporhostname': 'IP or host name', 'displayname': 'display name',
    'noprivilege': 'no privilege', 'invalidnumber': 'invalid number', 'cfrmrmv': 'confirm removal',
    '1h': '1 hour', '24h': '24 hours', '24hours': '24 hours', 'hostname': 'host name',
    'username': 'user name', 'filename': 'file name', 'recserver': 'recording server',
    'comfirm': 'confirm', 'seetting': 'setting', 'cardholdrs': 'cardholders', 'unknow': 'unknown',
    'redudant': 'redundant', 'pluged': 'plugged', 'unpluged': 'unplugged',
    'paried': 'paired', 'transparecy': 'transparency', 'forbiden': 'forbidden', 'priviledge': 'privilege',
    'secect': 'select', 'recommand': 'recommend', 'warring': 'warning', 'compatiibility': 'compatibility',
    'lable': 'label', 'vidio': 'video', 'achieving': 'archiving', 'casablanc': 'Casablanca',
    'abbre': '', 'sns': 'SNS', 'pd': 'PD', 'dont': "don't", 'os': 'OS', 'macos': 'macOS',
    'windows': 'Windows', 'html5': 'HTML5', 'mpeg4': 'MPEG-4', '32bit': '32-bit', 'ntpdate': 'NTP',
    'chrome': 'Chrome', 'java': 'Java', 'plugin': 'plug-in', 'cantlogin': 'cannot log in',
    'systemfull': 'system full', 'rememberme': 'remember me', 'mainmenu': 'main menu',
    'kickout': 'kicked out', 'categ': 'category', 'acsrule': 'access rule', 'mult': 'multiple',
    'dir': 'folder', 'lib': 'library', 'ext': 'external', 'pre': 'previous', 'prev': 'previous',
    'min': 'minimum', 'max': 'maximum', 'info': 'information', 'sec': 'seconds', 'lang': 'language',
    'seq': 'sequence', 'opt': 'option', 'addons': 'add-ons', 'relogin': 'log in again',
    'login': 'login', 'logout': 'logout', 'unsupport': 'unsupported', 'fullscreen': 'full screen',
    'endtime': 'end time', 'starttime': 'start time', 'totalfile': 'total files', 'statusbar': '',
    'openfile': 'open file', 'openfolder': 'open folder', 'removefile': 'remove file',
    'hbserial': 'Hollebox serial number', 'hbtoc': 'Hollebox help contents', 'toc': 'contents',
    'firstpage': 'first page', 'lastpage': 'last page', 'nextpage': 'next page', 'prevpage': 'previous page',
    'nextmonth': 'next month', 'prevmonth': 'previous month', 'displaypage': 'displayed page',
    'pagenodata': 'no data to display', 'fieldblank': 'this field is required',
    'fieldmaxlen': 'the entry is too long', 'fieldminlen': 'the entry is too short',
    'maxdate': 'the date is too late', 'mindate': 'the date is too early',
    'maxnumber': 'the number is too large', 'minnumber': 'the number is too small',
    'act': 'action', 'cant': 'cannot', 'op': 'operation', 'sys': 'system', 'def': 'default',
    'mic': 'microphone', 'attr': 'attribute', 'cond': 'condition', 'bat': 'batch', 'ver': 'version',
    'datetime': 'date and time', 'timespan': 'time span', 'logcenter': 'log center',
    'controler': 'controller', 'filetable': 'file table', 'actrule': 'action rule',
    'la': 'LA', 'tqpkg': 'Tarnwatch package', 'hemi': 'hemisphere',
    'rot': 'rotation', 'umount': 'unmount', 'enc': 'encrypted', 'perf': 'performance',
    'tle': 'title', 'dbclick': 'double-click', 'popout': 'pop-up', 'exportkey': 'export key',
    'importfrom': 'import from', 'keyinput': 'key input', 'totalsize': 'total size',
    'actived': 'activated', 'dup': 'duplicate', 'groupname': 'group name', 'timelimit': 'time limit',
    'autosearch': 'auto search', 'filesystem': 'file system', 'pushservice': 'push service',
}
# Leading words that name the kind of widget or message rather than what it says.
LEADING_ROLE_WORDS = {'msg', 'btn', 'alert', 'tip', 'lbl', 'col'}
# Trailing words that name where a text is used rather than what it says.
TRAILING_ROLE_WORDS = {'tip', 'tips', 'hint', 'msg', 'desc', 'note', 'title', 'header', 'head',
                       'label', 'describe', 'lowercase', 'lower', 'case', 'capitalization', 'upper', 'text', 'alert'}
MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
          'September', 'October', 'November', 'December']
WEEKDAYS = ['Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday', 'Sunday']


def split_camel(word):
    return re.sub(r'(?<=[a-z])(?=[A-Z])', ' ', word).split(' ')


def key_words(key, prefixes):
    """The words that carry a key's meaning: the key without the area prefix of its group."""
    rest = key
    for p in prefixes:
        if key.startswith(p) and len(key) > len(p):
            rest = key[len(p):]
            break
    words = [w for w in rest.split('_') if w]
    while len(words) > 1 and words[-1].lower() in TRAILING_ROLE_WORDS:
        words.pop()
    while len(words) > 1 and words[0].lower() in LEADING_ROLE_WORDS:
        words.pop(0)
    return words


def english_from_words(words):
    out = []
    for w in words:
        m = re.match(r'^([a-z]{3,})(\d+)$', w)
        if m and w.lower() not in WORDS:
            out.extend([m.group(1), m.group(2)])
            continue
        if w.lower() in WORDS:
            if WORDS[w.lower()]:
                out.append(WORDS[w.lower()])
        elif w[:1].isupper() and not w.isupper():
            out.extend(split_camel(w))  # a name such as "BuenosAires" or "Paz" keeps its case
        elif any(c.isupper() for c in w[1:]) and not w.isupper():
            out.extend(x.lower() if x[:1].isupper() and len(x) > 1 and not x.isupper() else x for x in split_camel(w))
        elif w.isupper() and len(w) > 1:
            out.append(w)
        else:
            out.append(w.lower())
    text = ' '.join(out).strip()
    if not text:
        return ''
    return text[0].upper() + text[1:]


# Area prefixes, longest first, that say where a text is used but not what it says.
AREA_PREFIXES = sorted([
    'action_rule_desc_act_cam_', 'action_rule_desc_act_iomodule_digital_', 'action_rule_desc_event_cam_',
    'action_rule_desc_event_', 'action_rule_desc_evt_', 'action_rule_desc_', 'action_rule_', 'addons_',
    'archive_recording_', 'archive_', 'audio_output_', 'audio_pattern_pattern_', 'audio_pattern_',
    'axis_access_controller_idpoint_', 'axis_access_controller_door_', 'axis_access_controller_access_',
    'axis_access_controller_', 'cam_archiving_export_', 'cam_archiving_import_', 'cam_archiving_',
    'camera_abbre_camera_', 'camera_abbre_', 'camera_camera_attr_', 'camera_camera_', 'camera_cam_param_',
    'camera_cam_cap_', 'camera_cam_', 'camera_conn_status_', 'camera_batch_',
    'camera_alert_', 'camera_advanced_', 'camera_add_', 'camera_edit_', 'camera_enable_', 'camera_confirm_',
    'camera_codec_optimization_', 'camera_group_camera_group_', 'camera_liveview_',
    'camera_categ_', 'camera_', 'common_', 'desktop_', 'rigbook_', 'digital_output_', 'edge_storage_',
    'emap_emap_', 'emap_', 'enhancement_', 'event_achieving_export_', 'event_achieving_mount_',
    'event_achieving_', 'event_archive_', 'event_cal_', 'event_delete_', 'event_detection_', 'event_event_',
    'event_', 'extlang_', 'failover_', 'file_selector_', 'firmware_update_', 'fisheye_', 'guard_guard_',
    'guard_', 'hardware_', 'helpbrowser_', 'helptoc_camera_', 'helptoc_', 'home_mode_', 'image_selector_',
    'install_wizard_', 'install_', 'iomodule_iomodule_', 'iomodule_', 'joystick_opt_', 'joystick_',
    'ldap_error_ldap_', 'liveview_alert_', 'liveview_analytics_', 'liveview_liveview_alert_layout_',
    'liveview_liveview_layout_', 'liveview_liveview_', 'liveview_', 'local_installer_',
    'localdisplay_install_', 'localdisplay_volume_status_', 'localdisplay_', 'log_ui_desc_msg_',
    'log_ui_desc_', 'login_error_', 'login_', 'menu_menu_', 'menu_', 'notification_', 'options_login_background_position_',
    'options_', 'pushservice_', 'recording_', 'roi_', 'rtsp_', 'share_folder_share_encryption_',
    'share_folder_wizard_install_', 'share_folder_', 'smartsearch_search_type_', 'smartsearch_search_',
    'smartsearch_', 'snapshot_', 'tq_centralized_migrate_', 'tq_centralized_', 'tq_client_download_',
    'tq_client_install_', 'tq_client_upgrade_', 'tq_client_', 'tq_common_categ_all_', 'tq_common_common_',
    'tq_common_confirm_', 'tq_common_language_', 'tq_common_trigger_', 'tq_common_', 'tq_filter_',
    'tq_generic_setting_', 'tq_log_arch_', 'tq_log_iomodule_', 'tq_log_local_display_', 'tq_log_log_',
    'tq_log_msg_', 'tq_log_', 'tq_mail_', 'tq_notification_category_hollex_', 'tq_notification_notification_',
    'tq_notification_schedule_', 'tq_notification_', 'tq_privilege_no_authorized_',
    'tq_privilege_privilege_profile_', 'tq_privilege_privilege_', 'tq_privilege_user_', 'tq_privilege_',
    'tq_pushservice_pushservice_', 'tq_pushservice_', 'tq_reindex_', 'tq_sms_provider_', 'tq_sms_',
    'system_auth_', 'system_volume_', 'system_', 'taskqueue_', 'timezone_', 'transactions_text_filter_',
    'transactions_transactions_', 'transactions_', 'uicommon_', 'uninstall_wizard_rm_',
    'video_analytics_', 'viewdeck_error_', 'viewdeck_firmware_upgrade_', 'viewdeck_upgrade_',
    'viewdeck_usb_drive_', 'viewdeck_', 'vtype_', 'watermark_LANG_', 'watermark_',
    'widget_', 'sysinfo_', 'syslog_', 'global_search_', 'disk_info_', 'download_download_',
], key=len, reverse=True)


def derived_english(key):
    m = re.search(r'(?:^|_)(?:month|mon_)(\d{1,2})$', key)
    if m and 1 <= int(m.group(1)) <= 12:
        return MONTHS[int(m.group(1)) - 1]
    m = re.search(r'_(?:week|weekday_)(\d)$', key)
    if m and 1 <= int(m.group(1)) <= 7:
        return WEEKDAYS[int(m.group(1)) - 1]
    words = key_words(key, AREA_PREFIXES)
    text = english_from_words(words)
    if not text:
        text = english_from_words(key.split('_'))
    return text


def english_texts(keys):
    quoted = load_json(QUOTED_FILE)
    edits = load_json(EDITS_FILE)
    linux = load_json(LINUX_FILE)
    unquoted = sorted(set(linux) - set(quoted))
    if unquoted:
        fail('english_linux.json rewords only quoted texts: %s' % ', '.join(unquoted[:10]))
    quoted.update(linux)
    texts = {}
    sources = collections.Counter()
    for key in keys:
        if not key:
            continue
        if key in quoted:
            texts[key] = quoted[key]
            sources['quoted'] += 1
        elif key in edits:
            texts[key] = edits[key]
            sources['hand-written'] += 1
        else:
            texts[key] = derived_english(key)
            sources['from the key'] += 1
        if not texts[key]:
            fail('empty English text for %s' % key)
    overridden = sorted(set(edits) & set(quoted))
    if overridden:
        fail('english_edits.json rewrites quoted texts, which are kept as written: %s' % ', '.join(overridden[:10]))
    unknown = sorted(set(edits) - set(keys))
    if unknown:
        fail('english_edits.json names keys not in the table: %s' % ', '.join(unknown[:10]))
    return texts, sources


def write_table(keys):
    lines = [
        '// Generated by tools/texts/gen_texts.py from tools/texts/keys.txt; do not edit.',
        '// The key of every text id, in id order; an empty string is an id that is not used.',
        '',
        '#include "lib/Text/TextKeyList.h"',
        '',
        'const char* const g_textKeyList[kTextKeyCount] = {',
    ]
    for i, key in enumerate(keys):
        lines.append('    "%s", // %d' % (key, i))
    lines.append('};')
    lines.append('')
    with open(TABLE_OUT, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines))


def write_ts(code, locale, keys, texts, finished_only_for):
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
           '<TS version="2.1" language="%s">' % locale, '<context>', '    <name>global</name>']
    for key in keys:
        if not key:
            continue
        text, finished = finished_only_for(key)
        out.append('    <message>')
        out.append('        <source>%s</source>' % key)
        attr = '' if finished else ' type="unfinished"'
        out.append('        <translation%s>%s</translation>' % (attr, escape(text, {'"': '&quot;'})))
        out.append('    </message>')
    out += ['</context>', '</TS>', '']
    with open(os.path.join(TS_DIR, code + '.ts'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(out))


def cmd_generate(args):
    keys = load_keys()
    english, sources = english_texts(keys)
    write_table(keys)
    os.makedirs(TS_DIR, exist_ok=True)
    for code, locale in LANGUAGES.items():
        own = load_json(os.path.join(LANG_DIR, code + '.json')) if code != 'enu' else {}
        unknown = sorted(set(own) - set(english))
        if unknown:
            fail('lang/%s.json names keys not in the table: %s' % (code, ', '.join(unknown[:10])))

        def pick(key, own=own, code=code):
            if code == 'enu' or key.startswith(OWN_LANGUAGE_NAME_PREFIX):
                return english[key], True
            if key == LANGUAGE_CODE_KEY:
                return code, True
            if own.get(key):
                return own[key], True
            return english[key], False
        write_ts(code, locale, keys, english, pick)
        print('%s.ts: %d own texts' % (code, len([k for k in own if own[k]])))
    print('English texts: ' + ', '.join('%d %s' % (n, s) for s, n in sorted(sources.items())))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    ex = sub.add_parser('extract', help='read the key listing and quoted English texts from documents')
    ex.add_argument('--listing', required=True, help='document holding the key listing and its English table')
    ex.add_argument('--quoted', nargs='*', default=[], help='further documents that quote texts after text ids')
    ex.add_argument('--force', action='store_true', help='write the outputs even if the listing has problems')
    sub.add_parser('generate', help='write the key table source and the .ts files')
    args = parser.parse_args()
    if args.command == 'extract':
        cmd_extract(args)
    else:
        cmd_generate(args)


if __name__ == '__main__':
    main()
