#pragma once
#include <QByteArray>
#include <QString>

class QUrl;

// The masking of secrets in log lines. Every line that prints a request or reply
// body, a push frame or a URL goes through one of these two helpers, so a password,
// key, token or session id never reaches the log file, whatever form it travels in.

// True for a parameter or member name that holds a secret, in any case: any name containing
// "pass", "pwd", "key", "token", "secret", "session", "cookie" or "authorization", and any
// name ending in "sid"; also these whole names: the one-time password ("otp_code",
// "otpCode"), the trusted-device token ("did", "device_id", "DeviceId", "didCode") and a
// cardholder's credentials ("pin", "card_num", "card_raw", "facility_code" and an import's
// "cardHolderData").
bool IsSecretName(const QString& name);

// A body as a log line shows it: every secret value is replaced by "****", in JSON
// text (a member of a secret name, whatever its value: text, number, object, array;
// also in text that does not parse, and in a JSON text carried as a string value, a few
// levels deep) and in form or query text (name=value pairs, percent-encoded values looked
// into); then the text is cut to at most kLogBodyBytes with a note of the full size.
constexpr int kLogBodyBytes = 4096;
QByteArray MaskBodyForLog(const QByteArray& body);
// The bytes MaskBodyForLog has looked at since the start: tests read it to see that a long
// body is masked by its start only. Any thread.
qint64 LogBytesMasked();

// A URL as a log line shows it: the password of the user-info (everything between
// the first ':' of the user-info and its last '@', so a password holding '@' or '/'
// stays hidden) and the values of secret query items become "****".
QString MaskUrlSecrets(const QString& url);
QByteArray MaskUrlForLog(const QUrl& url);

// A URL as a line about a request shows it when its query may carry credentials
// (login addresses, encrypted parameters): scheme, host, port and path only.
QByteArray UrlWithoutQueryForLog(const QUrl& url);

class QNetworkReply;
// A failed reply's error text with its URL shown without query (Qt's texts quote it).
QByteArray ReplyErrorTextForLog(const QNetworkReply* reply);
