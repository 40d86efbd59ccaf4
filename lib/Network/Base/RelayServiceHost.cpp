#include "lib/Network/Base/RelayServiceHost.h"

#include "lib/Utils/ClientSettingsMemory.h"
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
    StoreSettingValue(kGlobalHostKey, host.isEmpty() ? QVariant() : QVariant(host));
}

QString MakeRelayServiceUrl(const QString& host)
{
    return QStringLiteral("http://%1/Serv.php").arg(host);
}
