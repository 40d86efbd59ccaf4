/*
 * Turns the roles of a task row into the icon, texts, colours and height that the list paints. The
 * static methods choose what to show, and the Draw overrides fetch those results and place them
 * inside the rectangle they are given. Row states follow one precedence: disabled, then migrating,
 * then a finished one-time task, then the plain status number. DetailLabels and DetailValues build
 * two parallel lists that DrawExpandedContent sets side by side, so a line added to one needs its
 * partner at the same position in the other.
 */
#include "main/app/Archiving/ArchivingListDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <cmath>

namespace {
const QColor kDetailColour(QStringLiteral("#36434D"));
const QColor kNeutralColour(QStringLiteral("#575D61"));
const QColor kErrorColour(QStringLiteral("#FA4B4B"));
const QColor kWarningColour(QStringLiteral("#FF7F00"));
constexpr int kNormal = 50;
constexpr int kBold = 75;
constexpr int kPixelSize = 12;
// Offsets of the detail block from the left and top of the expanded row's rectangle, and the
// height of the rectangle passed for its lines.
constexpr int kDetailLeft = 84;
constexpr int kDetailTop = 68;
constexpr int kDetailLineHeight = 24;

QString RowText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

// A role that was not set reads 0, since an invalid QVariant converts to 0. For the status that is
// the same as pending.
int Role(const QModelIndex& index, int role)
{
    return index.data(role).toInt();
}

bool IsOneTimeRow(const QModelIndex& index)
{
    return IsOneTimeType(Role(index, ARCH_ROLE_TYPE));
}

QString RangeTime(int seconds)
{
    // Without a time store the seconds are read as Unix time and shown in this machine's local
    // time.
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    const QDateTime at = time ? time->ToDateTime(uint(seconds), true) : QDateTime::fromSecsSinceEpoch(seconds);
    return at.toString(QStringLiteral("yyyy/MM/dd/ HH:mm"));
}

// The status line of the detail block. Unlike StateText it also words statuses 0, 1 and 2, because
// here the value stands beside a label and should say something in the normal case too.
QString DetailStatusText(const QModelIndex& index)
{
    if (!index.data(ARCH_ROLE_ENABLED).toBool())
        return RowText("tq_common_common_disabled");
    if (index.data(ARCH_ROLE_MIGRATING).toBool())
        return RowText("camera_conn_status_migrating");
    const int status = Role(index, ARCH_ROLE_STATUS);
    // Tested ahead of the switch, where status 2 would read as up to date: a one-time task with
    // that status is finished.
    if (IsOneTimeRow(index) && status == 2)
        return RowText("archive_onetime_task_complete");
    switch (status) {
    case 0:
        return RowText("archive_pending_dueto_schedule");
    case 1:
        // Progress 40 gives the archiving text followed by "(40 %)".
        return QStringLiteral("%1 (%2 %)").arg(RowText("archive_archiving")).arg(Role(index, ARCH_ROLE_PROGRESS));
    case 2:
        return RowText("archive_up_to_date");
    case 3:
    case 4:
        return RowText("tq_common_status_disconnected");
    case 5:
        return RowText("camera_conn_status_err_auth");
    case 6:
        return RowText("tq_common_incompatible");
    case 7:
        return RowText("camera_conn_status_configuring");
    default:
        // An unknown status gives an empty string, and DetailValues still adds it, so the lines
        // below stay level with their labels.
        return QString();
    }
}

// A one-time task shows both ends of its range. Another task has a start at most, and there a
// start of 0 stands for the first recording rather than for a date.
QString ArchiveRangeText(const QModelIndex& index)
{
    const int start = Role(index, ARCH_ROLE_REC_START);
    if (IsOneTimeRow(index))
        return RowText("archive_from_to_time")
            .replace(QLatin1String("{0}"), RangeTime(start))
            .replace(QLatin1String("{1}"), RangeTime(Role(index, ARCH_ROLE_REC_END)));
    if (start != 0)
        return RowText("archive_from_time").replace(QLatin1String("{0}"), RangeTime(start));
    return RowText("archive_archive_from_first_recording");
}
} // namespace

ArchivingListDelegate::ArchivingListDelegate(QObject* parent) : UlvoListDelegate(parent, 0) {}

QString ArchivingListDelegate::IconPath(const QModelIndex& index)
{
    const bool enabled = index.data(ARCH_ROLE_ENABLED).toBool();
    QString file;
    // Completion is looked up by task id and tested first, so a finished task keeps the filled
    // icon whether enabled or not. After that disabled wins over abnormal: a disabled task with a
    // lost connection shows the disabled icon.
    if (IsOneTimeTaskCompleted(Role(index, ARCH_ROLE_ID)))
        file = enabled ? QStringLiteral("icon_thumb_onetime_fill_normal.png")
                       : QStringLiteral("icon_thumb_onetime_fill_disable.png");
    else if (!enabled)
        file = QStringLiteral("icon_thumb_onetime_disable.png");
    else if (IsAbnormalStatus(Role(index, ARCH_ROLE_STATUS)))
        file = QStringLiteral("icon_thumb_onetime_disconnect.png");
    else
        file = QStringLiteral("icon_thumb_onetime_normal.png");
    // The %x mark stays in the result. DrawThumbnail passes the path through ScalePath before
    // loading it.
    return QStringLiteral(":/Archiving/images/%x/") + file;
}

QString ArchivingListDelegate::StateText(const QModelIndex& index, QColor* colour)
{
    QColor shown = kNeutralColour;
    QString text;
    // The first match wins, so a migrating task with status 3 shows the migrating text in the
    // neutral colour, not the red disconnected one. Statuses 3 to 6 are the red ones. Status 0,
    // status 1 and a scheduled task's 2 leave the text empty, and the name then stands alone.
    const int status = Role(index, ARCH_ROLE_STATUS);
    if (!index.data(ARCH_ROLE_ENABLED).toBool())
        text = RowText("tq_common_common_disabled");
    else if (index.data(ARCH_ROLE_MIGRATING).toBool())
        text = RowText("camera_conn_status_migrating");
    else if (IsOneTimeRow(index) && status == 2)
        text = RowText("archive_onetime_task_complete");
    else if (status == 3 || status == 4)
        text = RowText("tq_common_status_disconnected"), shown = kErrorColour;
    else if (status == 5)
        text = RowText("camera_conn_status_err_auth"), shown = kErrorColour;
    else if (status == 6)
        text = RowText("tq_common_incompatible"), shown = kErrorColour;
    else if (status == 7)
        text = RowText("camera_conn_status_configuring");
    // The colour is optional, for callers that want the text by itself.
    if (colour)
        *colour = shown;
    return text;
}

QString ArchivingListDelegate::AddressText(const QModelIndex& index)
{
    return index.data(ARCH_ROLE_HOSTNAME).toString() + QLatin1Char(':') + QString::number(Role(index, ARCH_ROLE_PORT));
}

QString ArchivingListDelegate::OccupiedGbText(qint64 bytes)
{
    // A GB is 2^30 bytes here. The value is rounded to tenths before it is formatted: 1342177280
    // bytes are 1.25 GB, 12.5 tenths round to 13, and the text is "1.3". Ten megabytes come out as
    // "0.0".
    const float gb = float(bytes) / float(1LL << 30);
    const double tenths = std::round(double(gb * 10.0f));
    return QString::number(tenths / 10.0, 'f', 1);
}

QString ArchivingListDelegate::RightTopText(const QModelIndex& index, QColor* colour)
{
    // While a task migrates the warning is held back and the occupied size is shown, even if the
    // storage reads as unavailable.
    if (!index.data(ARCH_ROLE_STORAGE_AVAILABLE).toBool() && !index.data(ARCH_ROLE_MIGRATING).toBool()) {
        if (colour)
            *colour = kWarningColour;
        return RowText("archive_storage_unavailable");
    }
    if (colour)
        *colour = kNeutralColour;
    return RowText("tq_common_occupied") + QStringLiteral(": ") +
           OccupiedGbText(index.data(ARCH_ROLE_OCCUPIED_SIZE).toLongLong()) + QStringLiteral(" (GB)");
}

QString ArchivingListDelegate::TypeText(const QModelIndex& index)
{
    // Type 3 is the scheduled kind. Other values read as one-time, including the 0 of a role that
    // was not set.
    return Role(index, ARCH_ROLE_TYPE) == 3 ? RowText("archive_schedule_execution") : RowText("archive_one_time");
}

QString ArchivingListDelegate::StorageText(const QString& storagePath)
{
    // The last slash splits folder from volume: "/volume1/archive" gives the folder "archive" and
    // "/volume1", from which the expression strips everything through "volume" and leaves "1". The
    // result is "archive (<volume word> 1)". A path without a slash is used for both parts.
    const int slash = storagePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? storagePath : storagePath.mid(slash + 1);
    QString volume = slash < 0 ? storagePath : storagePath.left(slash);
    volume.remove(QRegularExpression(QStringLiteral(".*volume")));
    const QString volumeText = QStringLiteral("%1 %2").arg(RowText("camera_recording_volume"), volume);
    // Passing both values in one arg call fills the marks together, so a percent sign in a folder
    // name is not taken for a mark.
    return QStringLiteral("%1 (%2)").arg(folder, volumeText);
}

QStringList ArchivingListDelegate::DetailLabels(const QModelIndex& index)
{
    // Six labels for a one-time task and seven for the others, which have the limit line between
    // cameras and storage. DetailValues branches on the same test at the same place.
    QStringList labels{RowText("tq_common_status"), RowText("archive_transmission_speed"),
                       RowText("archive_speed_limit"), RowText("tq_common_cameras")};
    if (!IsOneTimeRow(index))
        labels.append(RowText("camera_limit_to"));
    labels << RowText("camera_storage") << RowText("archive_archive_range");
    return labels;
}

QStringList ArchivingListDelegate::DetailValues(const QModelIndex& index)
{
    const int speed = Role(index, ARCH_ROLE_TRANSMISSION_SPEED);
    // A speed is shown for an enabled task that is archiving and has a known speed; -1 means there
    // is none. A speed of 0 still counts as known and goes through GetSpeedText.
    const bool moving = index.data(ARCH_ROLE_ENABLED).toBool() && Role(index, ARCH_ROLE_STATUS) == 1 && speed != -1;
    QStringList values{DetailStatusText(index), moving ? GetSpeedText(speed) : QStringLiteral("--"),
                       index.data(ARCH_ROLE_SPEED_LIMIT_TEXT).toString(),
                       QString::number(Role(index, ARCH_ROLE_CAMERA_COUNT))};
    if (!IsOneTimeRow(index)) {
        // The size part becomes dashes when no size limit applies, while the days are shown either
        // way: 30 days with a limit of 500 reads "30 <days word> / 500 GB", without one "30 <days
        // word> / -- GB".
        const QString size = index.data(ARCH_ROLE_LIMIT_BY_SIZE).toBool()
                                 ? QString::number(Role(index, ARCH_ROLE_SIZE_LIMIT_GB))
                                 : QStringLiteral("--");
        values.append(QStringLiteral("%1 %2 / %3 GB")
                          .arg(QString::number(Role(index, ARCH_ROLE_DAY_LIMIT)), RowText("camera_days"), size));
    }
    values << StorageText(index.data(ARCH_ROLE_STORAGE_PATH).toString()) << ArchiveRangeText(index);
    return values;
}

QSize ArchivingListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = UlvoListDelegate::sizeHint(option, index);
    // The expanded heights have to hold the detail block: seven lines of 24 from an offset of 68
    // end at 236, within 248, and the six of a one-time task end at 212, within 228. More detail
    // lines need larger heights.
    if (IsExpanded(index))
        size.setHeight(IsOneTimeRow(index) ? kExpandedOneTimeHeight : kExpandedHeight);
    else
        size.setHeight(ITEM_HEIGHT);
    return size;
}

bool ArchivingListDelegate::IsExpanded(const QModelIndex& index) const
{
    return index.data(ARCH_ROLE_EXPANDED).toBool();
}

void ArchivingListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QPixmap icon;
    LoadCachedPixmap(ScalePath(IconPath(index)), icon);
    // Without an image the row is drawn with an empty thumbnail area; the log entry is the sign of
    // it.
    if (icon.isNull()) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "Failed to load default icon from file.");
        return;
    }
    // The loaded image is larger by the display's scale, so it is drawn at its size divided by
    // that: at scale 2 a 64 pixel image fills 32. The lower bound of 1 keeps the division valid.
    const int scale = qMax(1, GetImageScale());
    const QSize size = icon.size() / scale;
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect.center());
    painter->drawPixmap(target, icon);
}

void ArchivingListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterSaveGuard guard(painter);
    QColor stateColour;
    const QString state = StateText(index, &stateColour);
    const QString separator = QStringLiteral(" - ");
    // The suffix is measured first, in the normal weight it will be drawn in, and that width is
    // held back from the name. In 200 pixels with a suffix of 80 the name is elided at 120, so a
    // long name cannot push the state out.
    int suffixWidth = 0;
    if (!state.isEmpty()) {
        SetPainterFont(painter, kNormal, kPixelSize);
        suffixWidth = painter->fontMetrics().horizontalAdvance(separator + state);
    }
    SetPainterFont(painter, kBold, kPixelSize);
    QRect nameRect = rect.adjusted(0, 0, -suffixWidth, 0);
    const int nameWidth = DrawElidedText(painter, nameRect, index.data(ARCH_ROLE_NAME).toString(), Qt::AlignLeft).first;
    if (state.isEmpty())
        return;
    SetPainterFont(painter, kNormal, kPixelSize);
    // The suffix starts where the drawn name ends, not at the right edge: a name 50 wide puts the
    // separator at 50. The state colour is set after the separator, which keeps the name's pen.
    QRect rest = rect.adjusted(nameWidth, 0, 0, 0);
    const int separatorWidth = DrawElidedText(painter, rest, separator, Qt::AlignLeft).first;
    SetPainterPenColor(painter, stateColour);
    DrawElidedText(painter, rest.adjusted(separatorWidth, 0, 0, 0), state, Qt::AlignLeft);
}

void ArchivingListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterSaveGuard guard(painter);
    SetPainterFont(painter, kNormal, kPixelSize);
    DrawElidedText(painter, rect, AddressText(index), Qt::AlignLeft);
}

void ArchivingListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterSaveGuard guard(painter);
    QColor colour;
    // Text and colour come from one call, so the warning colour cannot end up on the size text.
    const QString text = RightTopText(index, &colour);
    SetPainterFont(painter, kNormal, kPixelSize);
    SetPainterPenColor(painter, colour);
    DrawElidedText(painter, rect, text, Qt::AlignRight);
}

void ArchivingListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterSaveGuard guard(painter);
    SetPainterFont(painter, kNormal, kPixelSize);
    DrawElidedText(painter, rect, TypeText(index), Qt::AlignRight);
}

void ArchivingListDelegate::DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // Labels take one share of the width and values two. The 132 set aside are the 84 on the left
    // and 48 on the right: a row 600 wide gives shares of 156, with labels from 84 and values from
    // 240 to 552. At 134 or less the share is not positive and nothing is drawn.
    const int labelWidth = (rect.width() - 132) / 3;
    if (labelWidth <= 0)
        return;
    const int top = rect.top() + kDetailTop;
    SetPainterFont(painter, kBold, kPixelSize);
    SetPainterPenColor(painter, kDetailColour);
    DrawTextLines(painter, QRect(rect.left() + kDetailLeft, top, labelWidth, kDetailLineHeight), DetailLabels(index), 0,
                  Qt::AlignLeft);
    SetPainterFont(painter, kNormal, kPixelSize);
    DrawTextLines(painter, QRect(rect.left() + kDetailLeft + labelWidth, top, 2 * labelWidth, kDetailLineHeight),
                  DetailValues(index), 0, Qt::AlignLeft);
}
