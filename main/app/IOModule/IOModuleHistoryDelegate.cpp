/*
 * Paints the corners of a history row from the roles that FillIOModuleHistoryItem stored. The
 * static functions turn an index into text or a yes or no and keep no state, so they can be called
 * without painting. The Draw functions set the text style through a guard, take the text from
 * those functions and draw it elided to the given rectangle.
 */
#include "main/app/IOModule/IOModuleHistoryDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/app/IOModule/IOModuleHistoryRules.h"

#include <QPainter>
#include <QPixmap>

namespace {
const QColor kTextColour(QStringLiteral("#36434D"));
const QColor kSuffixColour(QStringLiteral("#A8ABAD"));
constexpr int kPixelSize = 12;
} // namespace

IOModuleHistoryDelegate::IOModuleHistoryDelegate(QObject* parent) : UlvoListDelegate(parent, 0) {}

// A port "Door" on module "Hall" reads "Door(Hall)".
QString IOModuleHistoryDelegate::NameText(const QModelIndex& index)
{
    return QStringLiteral("%1(%2)").arg(index.data(IOMH_ROLE_PORT_NAME).toString(),
                                        index.data(IOMH_ROLE_MODULE_NAME).toString());
}

// Types 1 and 3 count as activation, 2 and 4 as deactivation. IOModuleHistoryFilter sends the same
// pairs as its event types, so a new type has to be added in both places. A missing type reads as
// 0 and gives an empty text.
QString IOModuleHistoryDelegate::EventText(const QModelIndex& index)
{
    switch (index.data(IOMH_ROLE_TYPE).toInt()) {
    case 1:
    case 3:
        return TranslateTextKey("iomodule_port_active");
    case 2:
    case 4:
        return TranslateTextKey("iomodule_port_deactivate");
    default:
        return QString();
    }
}

QString IOModuleHistoryDelegate::DurationText(const QModelIndex& index)
{
    const int seconds = index.data(IOMH_ROLE_ACTIVE_TIME).toInt();
    // Zero, which is also what a missing role reads as, shows dashes instead of a duration.
    // Negative values are raised to 0 before the cast: without that, -5 would become 4294967291
    // seconds where uint has 32 bits.
    return seconds == 0 ? QStringLiteral("--:--:--") : FormatDuration(uint(qMax(0, seconds)), false, false);
}

QString IOModuleHistoryDelegate::PortTypeText(const QModelIndex& index)
{
    switch (index.data(IOMH_ROLE_PORT_TYPE).toInt()) {
    case 1:
        return TranslateTextKey("digital_output_digital_output");
    case 3:
        return TranslateTextKey("camera_abbre_camera_digital_input");
    default:
        return QString();
    }
}

bool IOModuleHistoryDelegate::HasPairedCamera(const QModelIndex& index)
{
    // One positive id of the two is enough; an absent role reads as 0 and so counts as no camera.
    return index.data(IOMH_ROLE_PAIRED_CAM_ID_ON_REC).toInt() > 0 || index.data(IOMH_ROLE_PAIRED_CAM_ID).toInt() > 0;
}

void IOModuleHistoryDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const QVariant snapshot = index.data(IOMH_ROLE_SNAPSHOT);
    QPixmap picture;
    // The role is invalid for a record without a snapshot, and the module icon takes its place. A
    // valid role holding an empty pixmap draws nothing.
    if (snapshot.isValid())
        picture = snapshot.value<QPixmap>();
    else
        LoadCachedPixmap(ScalePath(QStringLiteral(":/IOModule/images/%x/icon_thumb_io_module_normal.png")), picture);
    if (!picture.isNull())
        painter->drawPixmap(rect, picture);
}

void IOModuleHistoryDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, kTextColour);
    const QString suffix = QStringLiteral(" - %1").arg(EventText(index));
    // Measured after the guard has set the font, since the width depends on it. The event text
    // gets its room first and the name is shortened to fit: in 200 pixels with a suffix of 60, the
    // name has 140.
    const int suffixWidth = painter->fontMetrics().horizontalAdvance(suffix);
    const QString name = NameText(index);
    const auto drawn = DrawElidedText(painter, rect.adjusted(0, 0, -suffixWidth, 0), name, Qt::AlignLeft);
    RegisterElidedText(0, rect.adjusted(0, 0, -suffixWidth, 0), index, name, drawn.second, false);
    SetPainterPenColor(painter, kSuffixColour);
    // The suffix follows the name as drawn, not the room kept for it: if drawn.first is 90, it
    // starts 90 pixels from the left edge.
    DrawElidedText(painter, rect.adjusted(drawn.first, 0, 0, 0), suffix, Qt::AlignLeft);
}

void IOModuleHistoryDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, kTextColour);
    // Read as 64 bits, because toInt would fail for stamps above 2147483647.
    DrawElidedTimeText(painter, rect, time_t(index.data(IOMH_ROLE_TIMESTAMP).toLongLong()), Qt::AlignLeft);
}

void IOModuleHistoryDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, kTextColour);
    DrawElidedText(painter, rect, DurationText(index), Qt::AlignRight);
}

void IOModuleHistoryDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, kTextColour);
    const QString text = PortTypeText(index);
    const auto drawn = DrawElidedText(painter, rect, text, Qt::AlignRight);
    RegisterElidedText(2, rect, index, text, drawn.second, false);
}
