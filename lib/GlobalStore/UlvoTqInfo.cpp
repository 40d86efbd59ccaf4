#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"

UlvoTqInfo::UlvoTqInfo(QObject* parent) : QObject(parent)
{
    Reset();
}

void UlvoTqInfo::Load()
{
    // Every call sends; only the reply of the newest request is taken.
    m_request.Send(QStringLiteral("ULVO.Tarnwatch.Info"), QStringLiteral("GetInfo"), 6, 0, Json::Value(),
                   MakeCustomCallback(this, &UlvoTqInfo::LoadTqInfoCallback));
}

void UlvoTqInfo::Reset()
{
    m_info[QStringLiteral("userPriv")] = 0;
    m_info[QStringLiteral("inaAdvancedPriv")] = 58;
    m_info[QStringLiteral("HBModelName")] = QString();
    emit SigTqInfoChanged();
}

void UlvoTqInfo::AbortLoad()
{
    m_request.Abort();
}

void UlvoTqInfo::SetInfo(const QVariantMap& map)
{
    m_info = map;
    emit SigTqInfoChanged();
}

QVariant UlvoTqInfo::GetValue(const QString& key, const QVariant& def) const
{
    const auto it = m_info.constFind(key);
    return it == m_info.constEnd() ? def : it.value();
}

int UlvoTqInfo::GetInt(const QString& key, int def) const
{
    return GetValue(key, def).toInt();
}

qint64 UlvoTqInfo::GetInt64(const QString& key, qint64 def) const
{
    return GetValue(key, def).toLongLong();
}

bool UlvoTqInfo::GetBool(const QString& key, bool def) const
{
    return GetValue(key, def).toBool();
}

QString UlvoTqInfo::GetString(const QString& key, const QString& def) const
{
    return GetValue(key, def).toString();
}

QVariantMap UlvoTqInfo::GetMap(const QString& key, const QVariantMap& def) const
{
    return GetValue(key, def).toMap();
}

void UlvoTqInfo::LoadTqInfoCallback(bool ok, const Json::Value& data, DestructiblePtr custom)
{
    if (!m_request.TakeReply(custom))
        return;
    int code = 0;
    if (ok) {
        m_info = ToQVariant(data).toMap();
        emit SigTqInfoChanged();
    } else {
        code = GetErrorCode(data);
        if (ULVO_LOG_ON(DebugLogger::GENERAL, DebugLogger::LOG_ERROR)) {
            const QByteArray text = ReplyLogText(data);
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to get tarnwatch info. Json response [%s]",
                     text.constData());
        }
    }
    emit SigLoadTqInfoDone(ok, static_cast<TQ_WEBAPI_ERR_CODE>(code));
}
