/*
 * Orders and hashes device identifiers, and turns the analytics text of a camera into region
 * records and a trigger mask. Ordering and hash use the same three fields as equality, so ordered
 * and hashed containers agree on what one device is. The parsers keep no state between calls apart
 * from their compiled expressions, and text without a match gives an empty list or 0.
 */
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <QHash>
#include <QRegularExpression>
#include <tuple>

bool DeviceIdentifier::operator<(const DeviceIdentifier& other) const
{
    return std::tie(HbId, ViewType, ItemId) < std::tie(other.HbId, other.ViewType, other.ItemId);
}

uint qHash(const DeviceIdentifier& key, uint seed)
{
    // Only fields that equality compares may go in here: with DIPortIdx added, two equal
    // identifiers could hash differently and a set would hold both.
    return qHash(qMakePair(qMakePair(key.HbId, key.ItemId), key.ViewType), seed);
}

bool AcapDetectInfo::operator==(const AcapDetectInfo& other) const
{
    if (blDetected != other.blDetected || AppIdx != other.AppIdx || ShowAreaFlag != other.ShowAreaFlag ||
        Points.size() != other.Points.size())
        return false;
    for (int i = 0; i < Points.size(); ++i) {
        // Exact comparison: a region that moved at all is a new region.
        if (Points[i].x() != other.Points[i].x() || Points[i].y() != other.Points[i].y())
            return false;
    }
    return true;
}

AcapDetectInfoVecType ParseAcapDetectInfo(const QString& text)
{
    // A group needs at least one point, and each coordinate needs a decimal point: "x=.5,y=-0.25"
    // matches, "x=1,y=2" does not.
    static const QRegularExpression group(
        QStringLiteral("appIdx=\\d+&showAreaFlag=\\d+&(x=(-?\\d*\\.\\d+),y=(-?\\d*\\.\\d+)&?)+"));
    static const QRegularExpression app(QStringLiteral("^appIdx=(\\d+)$"));
    static const QRegularExpression area(QStringLiteral("^showAreaFlag=(\\d+)$"));
    static const QRegularExpression point(QStringLiteral("^x=(-?\\d*\\.\\d+),y=(-?\\d*\\.\\d+)$"));
    AcapDetectInfoVecType result;
    auto it = group.globalMatch(text);
    while (it.hasNext()) {
        // A repeated capture keeps only its last point, so the whole match is split at '&'
        // instead. "appIdx=2&showAreaFlag=1&x=0.1,y=0.2&x=0.3,y=0.4" gives one record with two
        // points.
        const QString match = it.next().captured(0);
        AcapDetectInfo info;
        const QStringList pieces = match.split(QLatin1Char('&'), Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            QRegularExpressionMatch m;
            if ((m = app.match(piece)).hasMatch())
                info.AppIdx = m.captured(1).toInt();
            else if ((m = area.match(piece)).hasMatch())
                info.ShowAreaFlag = m.captured(1).toInt();
            else if ((m = point.match(piece)).hasMatch())
                info.Points.append(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        }
        result.append(info);
    }
    return result;
}

int ParseAcapAppTrigger(const QString& text)
{
    static const QRegularExpression trigger(QStringLiteral("AppTrigger=(\\d+)"));
    const QRegularExpressionMatch m = trigger.match(text);
    if (!m.hasMatch())
        return 0;
    // Bits 0 to 31 are the applications; a wider number keeps its low 32 bits.
    bool ok = false;
    // 4294967297 is 2^32 + 1 and comes out as 1; a number too wide for 64 bits fails the
    // conversion and gives 0.
    const qulonglong value = m.captured(1).toULongLong(&ok);
    return ok ? static_cast<int>(static_cast<quint32>(value)) : 0;
}

void Reset(AcapDetectInfo& info)
{
    info = AcapDetectInfo();
}

void RegisterDeviceStatusMetaTypes()
{
    qRegisterMetaType<DeviceIdentifier>("DeviceIdentifier");
    qRegisterMetaType<QSet<DeviceIdentifier>>("QSet<DeviceIdentifier>");
    qRegisterMetaType<AcapDetectInfo>("AcapDetectInfo");
    qRegisterMetaType<AcapDetectInfoVecType>("AcapDetectInfoVecType");
}
