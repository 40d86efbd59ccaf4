"""The encryption information the server publishes, and the reading of the two
envelopes the client builds from it (login: AES under an RSA-wrapped
passphrase; direct: RSA alone).

The RSA key is 4096 bits, because the client's passphrase (501 bytes) needs
that modulus. It takes a second to make on a quiet machine and ten or more on a
loaded one, so it is made on first use, in a worker thread, and kept for the
life of the server; with a cache file it is made once and read by every later
server (the tests' servers share one per build tree).
"""
import asyncio
import base64
import hashlib
import json
import os
import sys
import time

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import padding, rsa
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from .requestlog import json_or_text, parse_pairs
from .tls import write_atomically

# Parameter names chosen by this server; the client uses whatever it is given.
CIPHER_KEY = "tarn_cipher"
CIPHER_TOKEN = "tarn_token"


KEY_BITS = 4096


def _read_cached_key(path):
    try:
        with open(path, "rb") as f:
            key = serialization.load_pem_private_key(f.read(), password=None)
    except FileNotFoundError:
        return None
    except (OSError, ValueError, TypeError) as e:
        print("the RSA key cache %s is unreadable (%s); making a new key" % (path, e), file=sys.stderr)
        return None
    if not isinstance(key, rsa.RSAPrivateKey) or key.key_size != KEY_BITS:
        print("the RSA key cache %s holds another kind of key; making a new key" % path, file=sys.stderr)
        return None
    return key


def _write_cached_key(path, key):
    # write_atomically makes the file with mkstemp: it is the owner's alone.
    data = key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                             serialization.NoEncryption())
    try:
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        write_atomically(path, data)
    except OSError as e:
        print("the RSA key cache %s cannot be written: %s" % (path, e), file=sys.stderr)


def load_or_make_key(cache_path):
    key = _read_cached_key(cache_path) if cache_path else None
    if key is None:
        key = rsa.generate_private_key(65537, KEY_BITS)
        if cache_path:
            _write_cached_key(cache_path, key)
    return key


class EncryptionKeys:
    def __init__(self, cache_path=None):
        self._key = None
        self._making = None
        self._cache_path = cache_path

    async def private_key(self):
        if self._key is None:
            if self._making is None:
                loop = asyncio.get_running_loop()
                self._making = loop.run_in_executor(None, load_or_make_key, self._cache_path)
            self._key = await self._making
        return self._key

    async def info(self):
        key = await self.private_key()
        modulus = key.public_key().public_numbers().n
        return {
            "public_key": format(modulus, "X"),
            "cipherkey": CIPHER_KEY,
            "ciphertoken": CIPHER_TOKEN,
            "server_time": int(time.time()),
        }

    async def open_envelope(self, text):
        """Returns the parameters inside an envelope, or raises ValueError."""
        key = await self.private_key()
        text = text.strip()
        if text.startswith("{"):
            return _open_login_envelope(key, text)
        return _open_direct_envelope(key, text)


def _rsa_decrypt(key, blob):
    try:
        return key.decrypt(blob, padding.PKCS1v15())
    except Exception as e:  # wrong key, bad padding
        raise ValueError("RSA block does not open: %s" % e)


def _bytes_to_key(passphrase, salt):
    # OpenSSL's key derivation for its salted format: MD5, one round, 32-byte key + 16-byte IV.
    derived, block = b"", b""
    while len(derived) < 48:
        block = hashlib.md5(block + passphrase + salt).digest()
        derived += block
    return derived[:32], derived[32:48]


def _open_login_envelope(key, text):
    try:
        envelope = json.loads(text)
        passphrase = _rsa_decrypt(key, base64.b64decode(envelope["rsa"]))
        salted = base64.b64decode(envelope["aes"])
    except (KeyError, TypeError, ValueError) as e:
        raise ValueError("login envelope is malformed: %s" % e)
    if len(salted) < 32 or not salted.startswith(b"Salted__") or (len(salted) - 16) % 16:
        raise ValueError("login envelope is not in the salted AES format")
    aes_key, iv = _bytes_to_key(passphrase, salted[8:16])
    decryptor = Cipher(algorithms.AES(aes_key), modes.CBC(iv)).decryptor()
    plain = decryptor.update(salted[16:]) + decryptor.finalize()
    pad = plain[-1] if plain else 0
    if not 1 <= pad <= 16 or plain[-pad:] != bytes([pad]) * pad:
        raise ValueError("login envelope has bad padding")
    credentials = plain[:-pad].decode("utf-8", "replace")
    # The password inside is percent-encoded; the other values are as typed.
    return parse_pairs(credentials, plus_is_space=False)


def _open_direct_envelope(key, text):
    try:
        blob = base64.b64decode(text + "=" * (-len(text) % 4))
    except ValueError as e:
        raise ValueError("direct envelope is not base64: %s" % e)
    secret = _rsa_decrypt(key, blob).decode("utf-8", "replace")
    # Values inside are compact JSON texts, as in a form body.
    return {name: json_or_text(value) for name, value in parse_pairs(secret, plus_is_space=False).items()}
