#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"

USER_TYPE UserTypeOfName(const QString& name)
{
    if (name.isEmpty())
        return USER_TYPE_LOCAL;
    if (name.contains(QLatin1Char('\\')))
        return USER_TYPE_DOMAIN;
    if (name.contains(QLatin1Char('@')))
        return USER_TYPE_LDAP;
    return USER_TYPE_LOCAL;
}

UlvoUserInfo::UlvoUserInfo(QObject* parent) : QObject(parent) {}

void UlvoUserInfo::SlotLoadUserInfo()
{
    m_request.Send(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("LoadOptions"), 1, 0, Json::Value(),
                   MakeCustomCallback(this, &UlvoUserInfo::LoadUserInfoCallback));
}

void UlvoUserInfo::LoadUserInfoCallback(bool blSuccess, const Json::Value& data, DestructiblePtr custom)
{
    if (!m_request.TakeReply(custom))
        return;
    int code = 0;
    if (blSuccess) {
        m_userName = QString::fromStdString(GetJsonString(data, "username", ""));
        m_userType = UserTypeOfName(m_userName);
    } else {
        code = GetErrorCode(data);
        if (ULVO_LOG_ON(DebugLogger::GENERAL, DebugLogger::LOG_ERROR)) {
            const QByteArray text = ReplyLogText(data);
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR,
                     "Failed to get tarnwatch User info. Json response [%s]", text.constData());
        }
    }
    emit SigLoadUserInfoDone(blSuccess, static_cast<TQ_WEBAPI_ERR_CODE>(code));
}

void UlvoUserInfo::Clear()
{
    m_request.Abort();
    m_userName.clear();
    m_userType = USER_TYPE_LOCAL;
}
