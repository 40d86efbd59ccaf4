#include "platform/SystemProxy.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>

namespace SystemProxy {

bool FindHttpProxy(QNetworkProxy& proxy)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery());
    for (const QNetworkProxy& candidate : proxies) {
        if (candidate.type() == QNetworkProxy::HttpProxy) {
            proxy = candidate;
            return true;
        }
    }
    return false;
}

}
