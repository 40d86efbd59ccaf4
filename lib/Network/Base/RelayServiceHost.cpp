#include "lib/Network/Base/RelayServiceHost.h"

#include "lib/Utils/ClientSettingsStore.h"
#include "lib/Utils/UlvoSettingsReader.h"

namespace {
const QString kGlobalHostKey = QStringLiteral("HopwireGlobalHost");
}

QString GetRelayGlobalHost()
{
    return ReadSettingText(kGlobalHostKey, kMaxSettingTextChars).trimmed();
}

void SetRelayGlobalHost(const QString& host)
{
    ClientSettingsStore store;
    if (host.isEmpty())
        store.remove(kGlobalHostKey);
    else
        store.setValue(kGlobalHostKey, host);
}

QString MakeRelayServiceUrl(const QString& host)
{
    return QStringLiteral("http://%1/Serv.php").arg(host);
}
