/*
 * Turns the numbers of a download into cell texts, and failures into a stored code and back into a
 * sentence. MakeDownloadFailReason and FormatDownloadFailReason share one table of words, so what
 * the first writes the second can read. Sentences are looked up only when shown.
 */
#include "main/desktop/Download/DownloadListFormat.h"

#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"

#include <QNetworkReply>
#include <QTime>
#include <cmath>

QString FormatFileSize(qint64 bytes)
{
    static const int kUnits[] = {3660, 3662, 3663, 3661, 3664};
    constexpr int kUnitCount = sizeof(kUnits) / sizeof(kUnits[0]);
    qint64 value = qMax<qint64>(0, bytes);
    int unit = 0;
    while (value >= 1024 && unit + 1 < kUnitCount) {
        // Adding 0.5 before floor rounds to nearest. 1048575 bytes give 1024 after the first step,
        // which is still large enough for a second one, so the result is 1 of the third unit.
        value = static_cast<qint64>(std::floor(double(value) / 1024.0 + 0.5));
        ++unit;
    }
    return QString::number(value) + QLatin1Char(' ') + GetText(kUnits[unit]);
}

QString FormatSpeed(double bytesPerSecond)
{
    if (bytesPerSecond < 1024)
        return QStringLiteral("%1 B/s").arg(bytesPerSecond, 0, 'f', 1);
    if (bytesPerSecond < 1048576)
        return QStringLiteral("%1 KB/s").arg(bytesPerSecond / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB/s").arg(bytesPerSecond / 1048576.0, 0, 'f', 1);
}

QString FormatTimeLeft(double bytesPerSecond, qint64 written, qint64 total)
{
    // Written as a negation so that a NaN speed is refused too.
    if (!(bytesPerSecond > 0) || total <= written)
        return QString();
    const double ms = double(total - written) / bytesPerSecond * 1000.0;
    // QTime wraps at midnight, so a day would read as zero; the limit also keeps the value within
    // int. 3725000 bytes at 1000 B/s are 3725 s, shown as "01:02:05".
    if (ms >= 86400000.0)
        return QString();
    const int msecs = static_cast<int>(ms);
    if (msecs <= 0)
        return QString();
    const QTime time = QTime(0, 0).addMSecs(msecs);
    return time.hour() > 0 ? time.toString(QStringLiteral("hh:mm:ss")) : time.toString(QStringLiteral("mm:ss"));
}

QString FormatProgress(qint64 written, qint64 total)
{
    int percent = 0;
    // Without a known total the percentage stays 0, which avoids a division by zero; 999 of 1000
    // gives 99.
    if (total > 0)
        percent = static_cast<int>(qBound(0.0, double(written) / double(total) * 100.0, 100.0));
    return QStringLiteral("%1% (%2)").arg(QString::number(percent), FormatFileSize(total));
}

namespace {
// Indexed by DOWNLOAD_FAIL_KIND, so the order must match the enum. The words are stored in history
// records: changing one makes older reasons unreadable.
const char* const kFailKinds[] = {"network", "http", "webapi", "short", "range", "disk", "request", "checksum"};
constexpr int kFailKindCount = sizeof(kFailKinds) / sizeof(kFailKinds[0]);
// Text ids of the reasons' sentences.
constexpr int kTextStorage = 4723; // unable to download to the path: space or permissions

QString Key(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

QString NetworkSentence(int error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
        return Key("login_error_timeout");
    case QNetworkReply::RemoteHostClosedError:
        return Key("tq_filter_connection_lost");
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
        return Key("tq_common_object_not_exist");
    default:
        break;
    }
    // Qt's codes from 201 on are the server's answers (HTTP errors), below that the network's.
    return error > 200 ? Key("common_error_contact_support") : Key("tq_common_commfail");
}
} // namespace

QString MakeDownloadFailReason(DOWNLOAD_FAIL_KIND kind, int number)
{
    return QStringLiteral("%1:%2").arg(QLatin1String(kFailKinds[kind])).arg(number);
}

// "http:404" splits into "http" and 404. Without a colon, left(-1) returns the whole text and the
// number is 0. A word not in the table leaves `found` at -1 and gives an empty text.
QString FormatDownloadFailReason(const QString& reason)
{
    const int colon = reason.indexOf(QLatin1Char(':'));
    const QString kind = reason.left(colon);
    const int number = colon < 0 ? 0 : reason.mid(colon + 1).toInt();
    int found = -1;
    for (int i = 0; i < kFailKindCount; ++i)
        if (kind == QLatin1String(kFailKinds[i]))
            found = i;
    switch (found) {
    case DOWNLOAD_FAIL_NETWORK:
        return NetworkSentence(number);
    case DOWNLOAD_FAIL_HTTP: {
        const QString sentence =
            number == 404 || number == 410 ? Key("tq_common_object_not_exist") : Key("common_error_contact_support");
        return QStringLiteral("%1 (HTTP %2)").arg(sentence).arg(number);
    }
    case DOWNLOAD_FAIL_WEBAPI:
        return GetText(GetErrorTextId(number));
    case DOWNLOAD_FAIL_SHORT:
        return Key("tq_filter_connection_lost");
    case DOWNLOAD_FAIL_RANGE:
    case DOWNLOAD_FAIL_REQUEST:
        return Key("common_error_contact_support");
    case DOWNLOAD_FAIL_DISK:
        return GetText(kTextStorage);
    case DOWNLOAD_FAIL_CHECKSUM:
        return Key("viewdeck_upgrade_checksum_failed");
    default:
        return QString();
    }
}
