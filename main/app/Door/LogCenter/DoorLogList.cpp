#include "main/app/Door/LogCenter/DoorLogList.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Grid/Element/ItemViewText.h"
#include "gui/Grid/Element/TextElement.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "gui/Widget/Photo/UserPhotoManager.h"

#include <QWidget>
#include <limits>

namespace {
const QColor kRowInk(QStringLiteral("#36434D"));
const QColor kRowAlarm(QStringLiteral("#FF7F00"));
const QColor kRowCardholderFill(QStringLiteral("#CACED3"));
const QColor kRowCardholderFrame(QStringLiteral("#B1BFC1"));
const QString kRowAnonymousPhoto = QStringLiteral("Anonymous");
constexpr int kRowFontPx = 12;
constexpr int kRowNormal = 50;
constexpr int kRowBold = 75;
constexpr int kRowAlarmTextId = 344;

TextElementPtr MakeRowText(const QString& text, int weight = kRowNormal, const QColor& color = kRowInk)
{
    return TextElementPtr(new TextElement(text, kRowFontPx, color, weight, false));
}

int RowInt(const QModelIndex& index, int role)
{
    return index.data(role).toInt();
}

bool IsCardholderRow(const QModelIndex& index)
{
    const int type = RowInt(index, DoorLog::ROLE_OWNER_TYPE);
    return type == 1 || type == 2;
}

// A party of the entry (owner or source): its name, or the no-name text of its type; a door
// adds its direction, an identification point its direction and kind.
QString PartyText(const QString& name, int type, int direction, int idPointType)
{
    if (name.isEmpty())
        return DoorLog::GetNoNameText(type);
    if (type == 7)
        return name + QStringLiteral(" - ") + DoorController::IdPoint::GetDirectionText(direction);
    if (type == 8)
        return name + QStringLiteral(" - ") + DoorController::IdPoint::GetDirectionText(direction) + QLatin1Char(' ') +
               DoorController::IdPoint::GetTypeText(idPointType);
    return name;
}

QString ThumbPath(const char* name)
{
    return QStringLiteral(":/Door/images/%x/Thumb/%1.png").arg(QLatin1String(name));
}
} // namespace

DoorLogListSpec::DoorLogListSpec(QWidget* view) : m_pPhotoManager(new UserPhotoManager(view))
{
    m_pPhotoManager->SetServerId(GetHbIdByWidget(view));
}

QString DoorLogListSpec::GetKey(const QModelIndex& index)
{
    return QString::number(RowInt(index, DoorLog::ROLE_ID));
}

QString DoorLogListSpec::IconPath(const QModelIndex& index)
{
    const int type = RowInt(index, DoorLog::ROLE_OWNER_TYPE);
    if (type == 1 || type == 2) {
        // Case-sensitive: a photo file that happens to be called "anonymous" is a photo.
        if (index.data(DoorLog::ROLE_PHOTO_NAME).toString() == kRowAnonymousPhoto)
            return ThumbPath("icon_thumb_user_door_anonymous");
        return ThumbPath("icon_thumb_cardholder");
    }
    if (type >= 6 && type <= 8)
        return ThumbPath("icon_default_door_normal");
    return ThumbPath("icon_default_controller_normal");
}

QPixmap DoorLogListSpec::GetIcon(const QModelIndex& index)
{
    const QString photo = index.data(DoorLog::ROLE_PHOTO_NAME).toString();
    if (IsCardholderRow(index) && !photo.isEmpty() && photo != kRowAnonymousPhoto) {
        // Not cached yet: the download starts and a later repaint finds the photo.
        QPixmap pixmap;
        if (m_pPhotoManager->GetPhoto(photo, index.data(DoorLog::ROLE_PHOTO_TMSTMP).toLongLong(), pixmap) &&
            !pixmap.isNull())
            return pixmap;
    }
    return LoadScaledPixmap(IconPath(index), QSize());
}

QColor DoorLogListSpec::GetIconFillColor(const QModelIndex& index)
{
    return IsCardholderRow(index) ? kRowCardholderFill : QColor();
}

QColor DoorLogListSpec::GetIconBorderColor(const QModelIndex& index)
{
    return IsCardholderRow(index) ? kRowCardholderFrame : QColor();
}

QString DoorLogListSpec::OwnerText(const QModelIndex& index)
{
    return PartyText(index.data(DoorLog::ROLE_OWNER_NAME).toString(), RowInt(index, DoorLog::ROLE_OWNER_TYPE),
                     RowInt(index, DoorLog::ROLE_OWNER_DIRECT), RowInt(index, DoorLog::ROLE_OWNER_IDPT_TYPE));
}

QString DoorLogListSpec::SourceText(const QModelIndex& index)
{
    return PartyText(index.data(DoorLog::ROLE_SRC_NAME).toString(), RowInt(index, DoorLog::ROLE_SRC_TYPE),
                     RowInt(index, DoorLog::ROLE_SRC_DIRECT), RowInt(index, DoorLog::ROLE_SRC_IDPT_TYPE));
}

QString DoorLogListSpec::EventText(const QModelIndex& index)
{
    const int type = RowInt(index, DoorLog::ROLE_EVT_TYPE);
    QString text = DoorLog::GetEventText(type);
    const QVariantMap info = index.data(DoorLog::ROLE_OWNER_INFO).toMap();
    if (type >= 30 && type <= 34)
        text += QStringLiteral(" (") +
                DoorController::Door::GetStatusText(info.value(QStringLiteral("status")).toInt()) + QLatin1Char(')');
    else if (type == 36 || type == 37)
        text.replace(QStringLiteral("{0}"), QString::number(info.value(QStringLiteral("log_num")).toLongLong()));
    return text;
}

QString DoorLogListSpec::TimeText(const QModelIndex& index) const
{
    const qint64 time = index.data(DoorLog::ROLE_TMSTMP).toLongLong();
    const uint seconds = time < 0 ? 0u : uint(qMin<qint64>(time, std::numeric_limits<uint>::max()));
    return FormatTimeOfDay(seconds, m_blHideDate);
}

TextElementPtr DoorLogListSpec::GetTitle(const QModelIndex& index)
{
    return MakeRowText(OwnerText(index), kRowBold);
}

TextElementPtr DoorLogListSpec::GetTitleSuffix(const QModelIndex& index)
{
    return MakeRowText(EventText(index));
}

TextElementPtr DoorLogListSpec::GetDescription(const QModelIndex& index)
{
    return MakeRowText(TimeText(index));
}

TextElementPtr DoorLogListSpec::GetRightTop(const QModelIndex& index)
{
    return MakeRowText(SourceText(index));
}

TextElementPtr DoorLogListSpec::GetRightBottom(const QModelIndex& index)
{
    if (RowInt(index, DoorLog::ROLE_LOG_LEVEL) != DoorLog::LEVEL_ALARM)
        return TextElementPtr();
    return MakeRowText(GetText(kRowAlarmTextId), kRowNormal, kRowAlarm);
}

ItemViewElement* DoorLogListDelegateBuilder::BuildRow(ItemViewElement* parent)
{
    ItemViewElement* row = StandardListViewDelegateBuilder::BuildRow(parent);
    // Exactly over the 64 x 48 icon.
    auto* decorator = new ListPlayButtonDecorator(
        parent, row, [](const QModelIndex&, const QSize& size) { return QRect(10, (size.height() - 48) / 2, 64, 48); });
    decorator->SetPlayVisiblePredicate(
        [](const QModelIndex& index) { return index.data(DoorLog::ROLE_PLAYBACK).toBool(); });
    return decorator;
}

ItemViewElement* DoorLogListDelegateBuilder::BuildRightTop(ItemViewVerticalLayout* column)
{
    ItemViewElement* element = StandardListViewDelegateBuilder::BuildRightTop(column);
    if (auto* text = qobject_cast<ItemViewText*>(element))
        text->SetShowToolTip(true);
    return element;
}
