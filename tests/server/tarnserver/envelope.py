"""The encryption information the server publishes, and the reading of the two
envelopes the client builds from it (login: AES under an RSA-wrapped
passphrase; direct: RSA alone).

The RSA key is 4096 bits, because the client's passphrase (501 bytes) needs
that modulus. It takes about a second to make, so it is made on first use, in
a worker thread, and kept for the life of the server.
"""
import asyncio
import base64
import hashlib
import json
import time

from cryptography.hazmat.primitives.asymmetric import padding, rsa
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from .requestlog import json_or_text, parse_pairs

# Parameter names chosen by this server; the client uses whatever it is given.
CIPHER_KEY = "tarn_cipher"
CIPHER_TOKEN = "tarn_token"


class EncryptionKeys:
    def __init__(self):
        self._key = None
        self._making = None

    async def private_key(self):
        if self._key is None:
            if self._making is None:
                loop = asyncio.get_running_loop()
                self._making = loop.run_in_executor(None, lambda: rsa.generate_private_key(65537, 4096))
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
