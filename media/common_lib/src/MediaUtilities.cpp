// The media and network value helpers of Utilities.h.
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSize>

namespace {
// One entry of a name-to-number table; the number is a video type in VIDEO_TYPES and a text id for
// GetText in AUDIO_CLIPS.
struct NamedValue
{
    const char* name;
    int value;
};

// Searched in both directions, so names and numbers must each stay unique. 0 must not be given to
// a type, since GetVideoTypeByStr returns it for "not found".
const NamedValue VIDEO_TYPES[] = {{"MJPEG", 1}, {"MPEG4", 2},  {"H.264", 3}, {"MXPEG", 5},
                                  {"H.265", 6}, {"H.264+", 7}, {"H.265+", 8}};

struct NamedSize
{
    const char* name;
    const char* size;
};

// Names are compared with case, which is why "QVGA" and "qvga" both have a row. Sizes need a
// lower-case "x", because GetResolutionSize splits there.
const NamedSize RESOLUTIONS[] = {
    {"QCIF", "176x144"},    {"CIF", "352x288"},        {"2CIF", "704x288"},    {"2CIFEXP", "704x224"},
    {"4CIF", "704x576"},    {"D1", "720x576"},         {"half", "176x144"},    {"standard", "352x288"},
    {"double", "704x576"},  {"QVGA", "352x240"},       {"qvga", "352x240"},    {"VGA", "720x480"},
    {"vga", "720x480"},     {"UXGA", "1600x1200"},     {"DCIF", "528x384"},    {"HD720P", "1280x720"},
    {"HD960P", "1280x960"}, {"sif", "352x288"},        {"480p", "852x480"},    {"QQVGA", "160x160"},
    {"SXGA", "1280x1024"},  {"XGA", "1024x768"},       {"1944p", "2592x1944"}, {"1536p", "2048x1536"},
    {"1440p", "2560x1440"}, {"1200p", "1600x1200"},    {"1080p", "1920x1080"}, {"960p", "1280x960"},
    {"720p", "1280x720"},   {"ExtendedD1", "768x576"}, {"SVGA", "800x600"},    {"HD900P", "1600x912"}};

// The names are lookup keys compared letter by letter, spelling included; what the user sees is
// the text behind the id.
const NamedValue AUDIO_CLIPS[] = {{"Mircophone", 282},
                                  {"Alarm Sound", 301},
                                  {"Alarm beeping", 302},
                                  {"Bell", 303},
                                  {"Digital alarm clock beeping", 304},
                                  {"Warning Signal Danger", 305},
                                  {"Dog bark", 306},
                                  {"Emergency SFX", 307},
                                  {"Mans voice saying Hello", 308},
                                  {"Siren", 309},
                                  {"Mans voice saying Stop", 310}};

// Several states share one text. -1 marks a status without a text, and GetCamConnStatusText then
// shows the bare number.
int ConnStatusTextId(int status)
{
    switch (status) {
    case 1:
        return 923;
    case 2:
        return 778;
    case 3:
    case 15:
    case 16:
    case 17:
    case 18:
        return 920;
    case 7:
        return 915;
    case 8:
        return 931;
    case 9:
        return 928;
    case 10:
        return 927;
    case 11:
        return 922;
    case 12:
        return 924;
    case 14:
        return 929;
    default:
        return -1;
    }
}
} // namespace

QString GetVideoStrByType(int videoType)
{
    for (const NamedValue& v : VIDEO_TYPES) {
        if (v.value == videoType)
            return QString::fromLatin1(v.name);
    }
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_WARN, "Invalid video type [%d]", videoType);
    return QString();
}

int GetVideoTypeByStr(const QString& name)
{
    for (const NamedValue& v : VIDEO_TYPES) {
        if (name == QLatin1String(v.name))
            return v.value;
    }
    return 0;
}

// 8 is the highest type in the table, so 9 and above turn into 0, the value IsUnknownVideoType
// tests for. Lower numbers pass unchanged.
int SanitizeVideoType(int videoType)
{
    return videoType >= 9 ? 0 : videoType;
}

bool IsUnknownVideoType(int videoType)
{
    return videoType == 0;
}

// Takes a name from the table or a literal size. "CIF" becomes "352x288", and with rotation 1 or 3
// (a quarter turn) the result is 288 by 352. Text that does not split into exactly two parts at
// "x" gives 0 by 0.
QSize GetResolutionSize(const QString& resolution, int rotation)
{
    QString text = resolution;
    for (const NamedSize& r : RESOLUTIONS) {
        if (text == QLatin1String(r.name)) {
            text = QString::fromLatin1(r.size);
            break;
        }
    }
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return QSize(0, 0);
    // Letters around the numbers are dropped, so "1920x1080p" still gives 1920 by 1080; a part
    // with no number left counts as 0.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
    int w = QString(parts[0]).remove(letters).toInt();
    int h = QString(parts[1]).remove(letters).toInt();
    if (rotation == 1 || rotation == 3)
        std::swap(w, h);
    return QSize(w, h);
}

bool IsInLocalSubnet(const QString& host)
{
    if (host.isEmpty())
        return false;
    // QHostAddress only parses literal addresses and resolves nothing, so a host name ends up null
    // here and counts as not local.
    const QHostAddress address(host);
    if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            const auto subnet = QHostAddress::parseSubnet(
                QStringLiteral("%1/%2").arg(entry.ip().toString(), entry.netmask().toString()));
            if (address.isInSubnet(subnet))
                return true;
        }
    }
    return false;
}

bool IsLockableStatus(int status)
{
    return status == 0 || status == 14;
}

namespace {
// The common case, a plain dotted address of four numbers up to 255, padded without the
// pattern engine: "127.0.0.9" gives "127000000009". Anything else is left to the full rule.
bool PadPlainIpv4(const QString& text, QString* out)
{
    const int size = text.size();
    if (size < 7 || size > 15)
        return false;
    ushort padded[12];
    int part = 0, digits = 0, value = 0;
    // Ends the current number and writes it as three digits: 45 gives 0, 4, 5. An empty number, as
    // in "1..2.3", or one above 255 is refused.
    const auto close = [&]() {
        if (digits == 0 || value > 255)
            return false;
        padded[part * 3] = ushort('0' + value / 100);
        padded[part * 3 + 1] = ushort('0' + value / 10 % 10);
        padded[part * 3 + 2] = ushort('0' + value % 10);
        ++part;
        digits = value = 0;
        return true;
    };
    for (int i = 0; i < size; ++i) {
        const ushort c = text.at(i).unicode();
        if (c >= '0' && c <= '9') {
            if (++digits > 3)
                return false;
            // At most three digits get here, so value stays below 1000.
            value = value * 10 + (c - '0');
        } else if (c == '.' && part < 3) {
            // The test for part < 3 above refuses a fourth dot; without it close() could write
            // past the 12 characters.
            if (!close())
                return false;
        } else {
            return false;
        }
    }
    // No dot follows the last number, so it is closed here. The count is tested first: exactly
    // three numbers must be done before the fourth fills the last three places.
    if (part != 3 || !close())
        return false;
    *out = QString(reinterpret_cast<const QChar*>(padded), 12);
    return true;
}
} // namespace

QString PadIpv4Address(const QString& text)
{
    QString plain;
    if (PadPlainIpv4(text, &plain))
        return plain;
    // "$" also matches before a final line feed, so an address with one at its end is turned down
    // above but still padded here.
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = dotted.match(text);
    bool inRange = m.hasMatch();
    for (int i = 1; inRange && i <= 4; ++i)
        inRange = m.captured(i).toInt() <= 255;
    if (!inRange)
        return text.split(QLatin1Char('.'), Qt::SkipEmptyParts).join(QString());
    QString out;
    for (int i = 1; i <= 4; ++i)
        out += QString::asprintf("%03d", m.captured(i).toInt());
    return out;
}

QString GetAudioClipDisplayName(const QString& clipName)
{
    for (const NamedValue& clip : AUDIO_CLIPS) {
        if (clipName == QLatin1String(clip.name))
            return GetText(clip.value);
    }
    return QString();
}

QString GetCamConnStatusText(int status)
{
    const int id = ConnStatusTextId(status);
    return id < 0 ? QStringLiteral("Status error ") + QString::number(status) : GetText(id);
}

// Hours are not wrapped into days: 90061 seconds give "25:01:01".
QString FormatSecsHhMmSs(int seconds)
{
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

QString GetUpperSuffix(const QString& path)
{
    // Without a dot the whole text counts as the suffix, so a bare "avi" gives "AVI".
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? path : path.mid(dot + 1)).toUpper();
}

bool FileExists(const QString& path)
{
    // True for a directory as well as for a file.
    return QFileInfo::exists(path);
}

bool IsHbStatus0Or14(int status)
{
    return status == 0 || status == 14;
}

bool IsSrcTypeBelow3(int sourceType)
{
    // The cast turns a negative number into a very large one, so a single comparison accepts just
    // 0, 1 and 2.
    return unsigned(sourceType) < 3u;
}
