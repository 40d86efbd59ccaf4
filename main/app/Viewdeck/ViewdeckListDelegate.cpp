/*
 * Turns the roles stored on a decoder's model index into the texts, colours and icon of its list
 * row. The static helpers only read the index and pick a value, taking the status rules from the
 * shared list rules, and the Draw methods paint what the helpers return. A helper with a colour
 * argument sets or clears it on each call, and an empty colour makes the caller pass a default
 * QColor. The class keeps no state of its own between rows.
 */
#include "main/app/Viewdeck/ViewdeckListDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/app/Viewdeck/Data/ViewdeckListRules.h"
#include "main/app/Viewdeck/ViewdeckRows.h"

#include <QPainter>
#include <QPixmap>

namespace {
const char* const kNameColour = "#36434D";
const char* const kErrorColour = "#FA4B4B";
constexpr int kPixelSize = 12;

int Status(const QModelIndex& index)
{
    return index.data(VD_ROLE_STATUS).toInt();
}
} // namespace

ViewdeckListDelegate::ViewdeckListDelegate(QObject* parent) : UlvoListDelegate(parent, 0)
{
    SetShowDeleteButton(false);
}

// Status, lock flag and owner id together choose the text. A state without a text key gives an
// empty string, which DrawLeftTopText leaves out of the title line.
QString ViewdeckListDelegate::GetVdStatusText(const QModelIndex& index)
{
    const QString key =
        VdStatusTextKey(Status(index), index.data(VD_ROLE_LOCK).toBool(), index.data(VD_ROLE_OWNER_HB_ID).toInt());
    return key.isEmpty() ? QString() : GetTextByKey(key);
}

QString ViewdeckListDelegate::GetStatusColor(const QModelIndex& index)
{
    return VdStatusColor(Status(index));
}

QString ViewdeckListDelegate::GetStatusIconPath(const QModelIndex& index)
{
    const QString path = VdStatusIconPath(Status(index));
    // An empty path is passed on unscaled, because DrawThumbnail takes it as the sign to draw no
    // icon.
    return path.isEmpty() ? QString() : ScalePath(path);
}

QString ViewdeckListDelegate::TitleText(const QModelIndex& index, QString* colour)
{
    QString name = index.data(VD_ROLE_NAME).toString();
    *colour = QLatin1String(kNameColour);
    if (name.isEmpty()) {
        name = GetTextByKey(QStringLiteral("camera_conn_status_unknown"));
        *colour = QLatin1String(kErrorColour);
    }
    // Both values go into one arg call, so a percent mark in a decoder's name is not replaced
    // again. The name "%2" with model "X" gives "%2 [X]".
    return QStringLiteral("%1 [%2]").arg(name, index.data(VD_ROLE_PLATFORM).toString());
}

QString ViewdeckListDelegate::AddressText(const QModelIndex& index, QString* colour)
{
    const QString ip = index.data(VD_ROLE_IP).toString();
    colour->clear();
    // Tested before DHCP, so an unknown address never gets the suffix.
    if (ip == QLatin1String("0.0.0.0")) {
        *colour = QLatin1String(kErrorColour);
        return QStringLiteral("Unknown");
    }
    return index.data(VD_ROLE_DHCP).toBool() ? ip + QStringLiteral(" (DHCP)") : ip;
}

QString ViewdeckListDelegate::VersionText(const QModelIndex& index, QString* colour)
{
    const QString version = index.data(VD_ROLE_VERSION).toString();
    colour->clear();
    if (version.isEmpty()) {
        *colour = QLatin1String(kErrorColour);
        return QStringLiteral("-");
    }
    return version;
}

bool ViewdeckListDelegate::IsShowLoading(const QModelIndex& index) const
{
    return IsVdStatusLoading(Status(index));
}

void ViewdeckListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QString path = GetStatusIconPath(index);
    if (path.isEmpty())
        return;
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, QColor());
    QPixmap icon;
    LoadCachedPixmap(path, icon);
    if (icon.isNull())
        return;
    // The pixmap is sized for the image scale, so it is divided back to layout size: 48 pixels at
    // scale 2 are drawn as 24, and 25 as 13 after rounding. The lower limit of 1 prevents a
    // division by zero.
    const int scale = qMax(1, GetImageScale());
    QRect target(QPoint(0, 0), QSize(qRound(icon.width() / double(scale)), qRound(icon.height() / double(scale))));
    target.moveCenter(rect.center());
    painter->drawPixmap(target, icon);
}

void ViewdeckListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QString colour;
    QMap<int, TextPart> parts;
    // The order inside the braces matters: they are evaluated from left to right, so TitleText has
    // filled in the colour before QColor reads it.
    parts.insert(0, {TitleText(index, &colour), QColor(colour)});
    const QString status = GetVdStatusText(index);
    if (!status.isEmpty())
        parts.insert(1, {status, QColor(GetStatusColor(index))});
    DrawTextWithSuffix(painter, rect, parts, false, nullptr, nullptr, nullptr);
}

void ViewdeckListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QString colour;
    const QString text = AddressText(index, &colour);
    // The text is fetched before the guard is built, because AddressText decides the colour the
    // guard is given.
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, colour.isEmpty() ? QColor() : QColor(colour));
    DrawElidedText(painter, rect, text, Qt::AlignLeft);
}

void ViewdeckListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QString colour;
    const QString text = VersionText(index, &colour);
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, colour.isEmpty() ? QColor() : QColor(colour));
    DrawElidedText(painter, rect, text, Qt::AlignRight);
}

void ViewdeckListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, QColor());
    DrawElidedText(painter, rect, QStringLiteral("[%1]").arg(index.data(VD_ROLE_SERVER_NAME).toString()),
                   Qt::AlignRight);
}
