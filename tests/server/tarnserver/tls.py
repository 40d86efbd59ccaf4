"""Self-signed certificate for 127.0.0.1, made fresh at every start and on demand.

A swap replaces the certificate of the running TLS context, so every new
connection presents the new one; clients see what they would after a real
server renewed its certificate.
"""
import datetime
import ipaddress
import os
import ssl
import tempfile

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import NameOID


# The demo also answers on further loopback addresses, one per recording server.
ADDRESSES = ["127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"]


def make_certificate():
    """Returns (certificate PEM, private key PEM). EC keys: generated in microseconds."""
    key = ec.generate_private_key(ec.SECP256R1())
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    now = datetime.datetime.now(datetime.timezone.utc)
    cert = (
        x509.CertificateBuilder()
        .subject_name(name)
        .issuer_name(name)
        .public_key(key.public_key())
        .serial_number(x509.random_serial_number())
        .not_valid_before(now - datetime.timedelta(days=1))
        .not_valid_after(now + datetime.timedelta(days=30))
        .add_extension(x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address(a)) for a in ADDRESSES]),
                       critical=False)
        .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
        .sign(key, hashes.SHA256())
    )
    cert_pem = cert.public_bytes(serialization.Encoding.PEM)
    key_pem = key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                serialization.NoEncryption())
    return cert_pem, key_pem


def write_atomically(path, data):
    """Readers polling the file never see it half written."""
    folder = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tarn-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


class TlsIdentity:
    """The server's TLS context and the certificate it presents."""

    def __init__(self, cert_out=None):
        self.cert_out = cert_out
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.minimum_version = ssl.TLSVersion.TLSv1_2
        self.cert_pem = b""
        # The key only ever touches a private folder that is removed at exit.
        self._folder = tempfile.TemporaryDirectory(prefix="tarn-tls-")
        self.renew()

    def renew(self):
        cert_pem, key_pem = make_certificate()
        cert_file = os.path.join(self._folder.name, "cert.pem")
        key_file = os.path.join(self._folder.name, "key.pem")
        with open(cert_file, "wb") as f:
            f.write(cert_pem)
        with os.fdopen(os.open(key_file, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "wb") as f:
            f.write(key_pem)
        # Loading into the live context changes what new handshakes present.
        self.context.load_cert_chain(cert_file, key_file)
        self.cert_pem = cert_pem
        if self.cert_out:
            write_atomically(self.cert_out, cert_pem)

    def close(self):
        self._folder.cleanup()
