#include "main/app/Viewdeck/Models/ViewdeckUtils.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoVersions.h"
#include "main/misc/Debug/DebugLogger.h"

bool IsVdModelSupported(const QString& model)
{
    return model != QLatin1String("RK15") && model != QLatin1String("RK25");
}

QString VdMinVersionKey(const QString& model)
{
    if (model == QLatin1String("RK620"))
        return QStringLiteral("RK620MinVersion");
    if (model == QLatin1String("RK410"))
        return QStringLiteral("RK410MinVersion");
    return QString();
}

bool IsVdVersionCompatibleWith(const QString& model, const QString& version, const QString& tqMinVer,
                               const QString& minimum, const QString& serverVersion)
{
    if (VdMinVersionKey(model).isEmpty()) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_DEBUG, "Unsupported VD model: [%s]", model.toUtf8().constData());
        return false;
    }
    const bool firmwareOk = CompareBuildNumbers(version, minimum) >= 0;
    if (tqMinVer.isEmpty())
        return firmwareOk;
    return firmwareOk && CompareBuildNumbers(serverVersion, tqMinVer) >= 0;
}

bool IsVdVersionCompatible(const QString& model, const QString& version, const QString& tqMinVer)
{
    const QString key = VdMinVersionKey(model);
    UlvoTqInfo* info = GlobalStore::GetTqInfo();
    const QString minimum = key.isEmpty() || !info ? QString() : info->GetString(key);
    return IsVdVersionCompatibleWith(model, version, tqMinVer, minimum,
                                     tqMinVer.isEmpty() ? QString() : GetServerVersionWithBuild(true));
}
