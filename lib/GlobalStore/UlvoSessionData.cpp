/*
 * Fetches the session script, cuts the object literal out of it and serves its values by key. Load
 * sends the request and LoadTqInfoCallback passes the body to ReadSessionScript, replacing the map
 * only when that succeeds. The typed getters all go through GetValue.
 */
#include "lib/GlobalStore/UlvoSessionData.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkReply>

namespace {
// Must end with the opening brace: the cut below starts at the marker's last character. The text
// has 20 characters and sizeof counts the closing zero too, so 21 - 2 = 19 is the brace's offset.
const char kSessionMarker[] = "ULVO.UXB.Session = {";
} // namespace

bool ReadSessionScript(const QByteArray& body, QVariantMap& out)
{
    const QString text = QString::fromUtf8(body);
    const int marker = text.indexOf(QLatin1String(kSessionMarker));
    if (marker < 0)
        return false;
    // From the marker's opening brace; the reader stops after the object it opens.
    const QString object = text.mid(marker + int(sizeof(kSessionMarker)) - 2);
    Json::Value value;
    if (Parse(object.toStdString(), value, true) != 0) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        return false;
    }
    out = ToQVariant(value).toMap();
    return true;
}

UlvoSessionData::UlvoSessionData(QObject* parent) : QObject(parent)
{
    emit SigInfoChanged();
}

void UlvoSessionData::Load()
{
    m_request.Send(QStringLiteral("ULVO.Tarnwatch.Preload"), QStringLiteral("GetSession"), 1, 0, Json::Value(),
                   MakeSimpleCallback(this, &UlvoSessionData::LoadTqInfoCallback));
}

void UlvoSessionData::LoadTqInfoCallback(QNetworkReply* reply, DestructiblePtr custom)
{
    if (!m_request.TakeReply(custom))
        return;
    bool ok = false;
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Failed to request: %s",
                 reply->errorString().toUtf8().constData());
    } else {
        // Parsed into a local map, so a bad reply keeps the values of the last good load.
        // SigInfoChanged comes before SigLoadInfoDone, whose receivers already find the new
        // values.
        QVariantMap map;
        ok = ReadSessionScript(reply->readAll(), map);
        if (ok) {
            m_info = map;
            emit SigInfoChanged();
        }
    }
    emit SigLoadInfoDone(ok);
}

void UlvoSessionData::Clear()
{
    m_request.Abort();
    m_info.clear();
    emit SigInfoChanged();
}

// The default stands in for a missing key only; a key present with a null value returns that null.
QVariant UlvoSessionData::GetValue(const QString& key, const QVariant& def) const
{
    const auto it = m_info.constFind(key);
    return it == m_info.constEnd() ? def : it.value();
}

QString UlvoSessionData::GetString(const QString& key, const QString& def) const
{
    return GetValue(key, def).toString();
}

// QVariant's rules decide for text: an empty string, "0" and "false" give false, other text true.
bool UlvoSessionData::GetBool(const QString& key, bool def) const
{
    return GetValue(key, def).toBool();
}
