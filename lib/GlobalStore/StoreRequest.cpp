/*
 * Sends a request with an id tag and lets a reply through only if its tag carries the id still
 * held in m_id. Sending again overwrites that id, and taking or aborting sets it to 0, so the
 * reply of an earlier request no longer matches.
 */
#include "lib/GlobalStore/StoreRequest.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"
#include "dupfromtq/src/jsonutils.h"

#include <QNetworkRequest>

int StoreRequest::Send(const QString& api, const QString& method, int version, int serverId, const Json::Value& params,
                       UlvoNetworkCallbackPtr callback)
{
    // The reply comes back on this thread, so the tag gets its id before it can be read.
    QSharedPointer<IdHolder> tag(new IdHolder);
    m_id = SendWebApi(api, method, version, serverId, params, tag, std::move(callback));
    tag->Id = m_id;
    return m_id;
}

int StoreRequest::SendGet(const QNetworkRequest& request, UlvoNetworkCallbackPtr callback)
{
    QSharedPointer<IdHolder> tag(new IdHolder);
    m_id = ::SendGet(request, tag, std::move(callback));
    tag->Id = m_id;
    return m_id;
}

bool StoreRequest::TakeReply(const DestructiblePtr& custom)
{
    const auto* tag = dynamic_cast<const IdHolder*>(custom.data());
    // Without the test of m_id, a tag with id 0 would match a store that waits for nothing.
    if (!tag || m_id <= 0 || tag->Id != m_id)
        return false;
    m_id = 0;
    return true;
}

void StoreRequest::Abort()
{
    if (m_id > 0)
        AbortReq(m_id);
    m_id = 0;
}

QByteArray ReplyLogText(const Json::Value& reply)
{
    return MaskedJsonText(reply);
}
