/*
 * Splits a camera status text into sections by fixed keys and turns them into typed entries with
 * regular expressions. ParseCamStatusMessage finds the key positions first, cuts each section from
 * its key to the one named in ENDS, then fills a local message that is copied out only on success.
 * Numbers that cannot be read become 0 instead of failing the parse.
 */
#include "media/common_lib/src/CamStatus/CamStatusMessage.h"
#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace {
enum Key { DETECT, STATUS, DOOR, IOMODULE, HB, TIMESTAMP, CAMDI, POS, ALERTTIME, KEY_COUNT };

// The order must match Key, which indexes this table and ENDS. The search is case-sensitive, so
// "status=" does not match inside "doorStatus=" or "hbStatus=".
const char* const KEYS[KEY_COUNT] = {"alertdetecttype=", "status=",      "doorStatus=", "iomoduleStatus=", "hbStatus=",
                                     "timestamp=",       "camAlertDIs=", "posStatus=",  "alertlasttime="};

// The key each section ends at; -1: the end of the message.
const int ENDS[KEY_COUNT] = {STATUS, DOOR, IOMODULE, HB, TIMESTAMP, -1, POS, -1, -1};

int ToInt(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

int64_t ToInt64(const QString& text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QStringList Matches(const QRegularExpression& re, const QString& section)
{
    QStringList out;
    auto it = re.globalMatch(section);
    while (it.hasNext())
        out.append(it.next().captured(0));
    return out;
}

QList<StatusEntry> Entries(const QRegularExpression& re, const QString& section)
{
    QList<StatusEntry> out;
    auto it = re.globalMatch(section);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        StatusEntry e;
        e.text = m.captured(0);
        e.id = ToInt(m.captured(1));
        e.status = ToInt(m.captured(2));
        // Patterns with two groups leave alertType at its default.
        if (re.captureCount() >= 3)
            e.alertType = ToInt(m.captured(3));
        out.append(e);
    }
    return out;
}
} // namespace

bool ParseCamStatusMessage(const QString& text, CamStatusMessage* out)
{
    std::array<int, KEY_COUNT> pos{};
    for (int k = 0; k < KEY_COUNT; ++k) {
        pos[k] = text.indexOf(QLatin1String(KEYS[k]));
        // Only the first key may be missing; its section then starts at the beginning of the text.
        // Any other missing key fails the parse with *out untouched.
        if (pos[k] < 0 && k != DETECT)
            return false;
    }
    // Yields an empty string when the end key stands before the start key, so keys out of order
    // give no entries rather than a negative length.
    auto section = [&](int k) {
        const int start = k == DETECT && pos[k] < 0 ? 0 : pos[k];
        const int end = ENDS[k] < 0 ? text.size() : pos[ENDS[k]];
        return end > start ? text.mid(start, end - start) : QString();
    };

    static const QRegularExpression pair(QStringLiteral("(\\d+) (\\d+)"));
    static const QRegularExpression di(QStringLiteral("\\[(\\d+) (\\d+)\\]"));
    static const QRegularExpression door(QStringLiteral("\\{(\\d+) (\\d+)\\}"));
    static const QRegularExpression triple(QStringLiteral("\\{(\\d+) (\\d+) (\\d+)\\}"));
    // Eight numbers, the second possibly negative, then an optional run of appIdx groups; that run
    // holds no spaces, so after a space the split below yields it as a ninth token.
    static const QRegularExpression camera(
        QStringLiteral("\\d+ -?\\d+ \\d+ \\d+ \\d+ \\d+ \\d+ \\d+ "
                       "?(appIdx=\\d+&showAreaFlag=\\d+&(x=(-?\\d*\\.\\d+),y=(-?\\d*\\.\\d+)&?)+)*"));

    CamStatusMessage m;
    for (const StatusEntry& e : Entries(pair, section(DETECT)))
        m.detectTypes.insert(e.id, e.status);
    m.camDISection = section(CAMDI);
    m.camDIs = Entries(di, m.camDISection);
    m.statusSection = section(STATUS);
    for (const QString& entry : Matches(camera, m.statusSection)) {
        const QStringList t = entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (t.size() < 8)
            continue;
        CamStatusEntry c;
        c.text = entry;
        c.camId = ToInt(t[0]);
        c.status = ToInt(t[1]);
        c.volume = ToInt(t[4]);
        c.muted = ToInt(t[5]) != 0;
        c.alertType = ToInt(t[6]);
        c.triggeredEvt = ToInt(t[7]);
        if (t.size() > 8) {
            c.hasDetail = true;
            c.detail = t[8];
        }
        m.cameras.append(c);
    }
    m.doorSection = section(DOOR);
    m.doors = Entries(door, m.doorSection);
    m.ioModuleSection = section(IOMODULE);
    m.ioModules = Entries(triple, m.ioModuleSection);
    m.posSection = section(POS);
    m.posDevices = Entries(triple, m.posSection);
    m.hbSection = section(HB);
    m.hbStatuses = Entries(pair, m.hbSection);
    // For "alertlasttime=100,200" this gives 100 and 200; a third value would be ignored.
    const QStringList times = text.mid(pos[ALERTTIME] + int(strlen(KEYS[ALERTTIME]))).split(QLatin1Char(','));
    // Fewer than two numbers read as 0 for what is missing.
    m.alertLastTime = times.size() > 0 ? ToInt64(times[0]) : 0;
    m.alertDelayedLastTime = times.size() > 1 ? ToInt64(times[1]) : 0;
    *out = m;
    return true;
}
