#!/usr/bin/python3
"""Prints a password in the client's protected form, so the start script can hand the
demo password to --password without the client ever taking a plain one.

    /usr/bin/python3 scripts/protect-password.py < password

The password is read from standard input (never from the command line, where other users
could read it). It is sealed with AES-256-GCM under the client's per-user key file, as
the client does when no desktop keyring answers: the start script runs the client
without one for such a login. The key file is made like the client makes it when it is
missing: a folder and a file only the user may read. A key file that others may read,
or that another user owns, is refused, as the client refuses it.
"""
import base64
import os
import stat
import sys

from cryptography.hazmat.primitives.ciphers.aead import AESGCM

VERSION = b"\x01"
KEY_BYTES = 32
NONCE_BYTES = 12


def key_file_path():
    data = os.environ.get("XDG_DATA_HOME") or os.path.join(os.path.expanduser("~"), ".local", "share")
    return os.path.join(data, "Ulvomark", "Tarnwatch Client keys", "password.key")


def _private_folder(folder):
    os.makedirs(os.path.dirname(folder), exist_ok=True)
    try:
        os.mkdir(folder, 0o700)
    except FileExistsError:
        pass
    info = os.stat(folder)
    if not stat.S_ISDIR(info.st_mode) or info.st_uid != os.geteuid() or info.st_mode & 0o077:
        raise SystemExit("refused: %s is open to others or not yours" % folder)


def load_key(path):
    _private_folder(os.path.dirname(path))
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NOFOLLOW)
    except FileNotFoundError:
        fresh = os.urandom(KEY_BYTES)
        temp = "%s.%d" % (path, os.getpid())
        fd = os.open(temp, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
        with os.fdopen(fd, "wb") as f:
            f.write(fresh)
            f.flush()
            os.fsync(f.fileno())
        try:
            os.link(temp, path)  # the first key placed wins, as in the client
        except FileExistsError:
            pass
        os.remove(temp)
        fd = os.open(path, os.O_RDONLY | os.O_NOFOLLOW)
    with os.fdopen(fd, "rb") as f:
        info = os.fstat(f.fileno())
        key = f.read(KEY_BYTES + 1)
    if (not stat.S_ISREG(info.st_mode) or info.st_uid != os.geteuid() or info.st_mode & 0o077
            or len(key) != KEY_BYTES):
        raise SystemExit("refused: the key file %s is open to others, not yours or damaged" % path)
    return key


def protect(plain, key):
    nonce = os.urandom(NONCE_BYTES)
    # The version byte is authenticated with the text.
    return base64.b64encode(VERSION + nonce + AESGCM(key).encrypt(nonce, plain, VERSION)).decode()


def main():
    plain = sys.stdin.buffer.read().rstrip(b"\n")
    print(protect(plain, load_key(key_file_path())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
