#include "lib/Tools/Ux/UlvoIconPaths.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/UlvoStaticTables.h"

namespace {
const int kMediumIcon = 2;
const int kStatusIndicatorSize = 24;

QString DesktopBadge(const QString& image)
{
    return ScalePath(QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Desktop/%1.png);}")).arg(image);
}

// "99_plus" from 100 on, else the count as two digits ("07").
QString BadgeCount(int count)
{
    return count >= 100 ? QStringLiteral("99_plus") : QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0'));
}
} // namespace

QString GetAppIconPath(int sizeKey, const QString& folder, const QString& iconName)
{
    return ScalePath(QStringLiteral(":/%1/images/%x/AppIcon/%2_%3.png"))
        .arg(folder, iconName.isEmpty() ? folder : iconName, AppIconSizeSuffixes().value(sizeKey));
}

QString GetAppTypeIconPath(int appType)
{
    return GetAppIconPath(kMediumIcon, GetApplicationResourcesName(appType), QString());
}

QString GetCheckBoxIconPath(int stateKey, const QString& variant, bool preview)
{
    const QString format = preview ? QStringLiteral(":/gui/images/%x/CheckBox/preview_%1_%2.png")
                                   : QStringLiteral(":/gui/images/%x/CheckBox/checkbox_%1_%2.png");
    return ScalePath(format).arg(CheckBoxStateNames().value(stateKey), variant);
}

QPixmap GetCheckBoxPixmap(int stateKey, const QString& variant, bool preview)
{
    return LoadScaledPixmap(GetCheckBoxIconPath(stateKey, variant, preview), QSize());
}

QString GetStatusIndicatorIconPath(int kind)
{
    const QString name = StatusIndicatorNames().value(kind, StatusIndicatorNames().value(1));
    return ScalePath(QStringLiteral(":/gui/images/%x/Info/icon_indicator_status_%1.png")).arg(name);
}

QPixmap GetStatusIndicatorPixmap(int kind)
{
    return LoadScaledPixmap(GetStatusIndicatorIconPath(kind), QSize(kStatusIndicatorSize, kStatusIndicatorSize));
}

QString GetAlertBadgeStyle()
{
    return DesktopBadge(QStringLiteral("badge_alert"));
}

QString GetDesktopBadgeStyle(int count)
{
    if (count <= 0)
        return QString();
    return DesktopBadge(QStringLiteral("badge_num_") + BadgeCount(count));
}

QString GetNotificationBadgeStyle(int count)
{
    if (count <= 0)
        return QString();
    return ScalePath(QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Notification/%1.png);}"))
        .arg(BadgeCount(count));
}
