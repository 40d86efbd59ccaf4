/*
 * Draws the controller list: title, status, address and details of a controller, and below them a
 * row for each door with its state and paired camera. DoorControllerListSpec turns model data into
 * texts and icons. DoorPlayPreviewLayout paints the door rows and turns mouse positions back into
 * doors, so the geometry in GetHeight, LinkRect, PaintDoor, Paint and MouseEvent has to agree. Its
 * play and edit signals travel on through DoorControllerListSignals::Attach.
 */
#include "main/app/Door/ControllerTab/DoorControllerListItems.h"

#include "gui/Grid/Element/TextElement.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/app/Door/DoorRecords.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace {
const QColor kInk(QStringLiteral("#36434D"));
const QColor kGrey(QStringLiteral("#A8ABAD"));
const QColor kRed(QStringLiteral("#FA4B4B"));
const QColor kLink(QStringLiteral("#0079BC"));
const QColor kLine(QStringLiteral("#C7C7C7"));
const QColor kRowFill(QStringLiteral("#EEEEEE"));
const int kFontPx = 12;
// Both weights are on QFont's 0 to 99 scale.
const int kBold = 75;
const int kNormal = 50;
// Width of the icon column. PaintDoor starts the texts behind it and LinkRect counts from it, so
// the two share this value.
const int kIconWidth = 69;

TextElementPtr MakeText(const QString& text, const QColor& color, int weight, bool underline = false)
{
    return TextElementPtr(new TextElement(text, kFontPx, color, weight, underline));
}

QString Key(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

QPixmap ThumbIcon(const char* kind, const QString& state)
{
    // QString::arg fills only the numbered markers, so "%x" is still in the path for
    // LoadScaledPixmap. "door" with "normal" gives ".../icon_default_door_normal.png".
    return LoadScaledPixmap(
        QStringLiteral(":/Door/images/%x/Thumb/icon_default_%1_%2.png").arg(QLatin1String(kind), state), QSize());
}

// The set-video-source line split round its link: leading text, link text, trailing text.
QStringList LinkParts()
{
    const QString text = Key("axis_access_controller_click_to_set_video_source");
    // "Click <a {0}>here</a> now" splits into "Click ", "here" and " now". The expression is
    // static, so it is compiled once and not on each paint.
    static const QRegularExpression split(QStringLiteral("([^<]*)<a \\{0\\}>([^<]*)</a>(.*)"));
    const QRegularExpressionMatch match = split.match(text);
    if (!match.hasMatch())
        return {QString(), text, QString()};
    return {match.captured(1), match.captured(2), match.captured(3)};
}

// A camera id can remain stored while pairing is off, so both the switch and the id are checked.
bool HasCamera(const QVariantList& doors, int door)
{
    return DoorController::Door::IsCamEnabled(doors, door) && DoorController::Door::GetCamId(doors, door) > 0;
}

int ListServerId(QObject* element)
{
    return GetElementHbId(element);
}
} // namespace

// Returns an empty name when there is no source list, no valid id or no such camera on the given
// server; PaintDoor then shows the "unknown" text. A server id of 0 looks the camera up by its id
// alone.
QString DoorCameraName(int serverId, int camId)
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources || camId <= 0)
        return QString();
    if (serverId != 0) {
        const SrcItemInfo camera = sources->GetCamByRecServerId(serverId, camId);
        return camera.id >= 0 ? camera.name : QString();
    }
    return sources->GetCamName(camId);
}

DoorControllerListSpec::DoorControllerListSpec()
    : m_details({{GetTextIdByKey(QStringLiteral("tq_common_hb_model")), DoorController::ROLE_MODEL},
                 {GetTextIdByKey(QStringLiteral("tq_common_mac_address")), DoorController::ROLE_MAC_ADDR}})
{
}

QString DoorControllerListSpec::StatusIconName(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("normal");
    case 2:
    case 3:
    case 6:
        return QStringLiteral("disabled");
    // Numbers not listed above, such as 1, 4 and 5, also show the disconnected icon.
    default:
        return QStringLiteral("disconnected");
    }
}

QString DoorControllerListSpec::StatusText(int status)
{
    switch (status) {
    case 1:
        return Key("tq_common_status_disconnected");
    case 2:
        return Key("tq_common_status_disabled");
    case 3:
        return Key("tq_common_status_deleted");
    case 4:
        return Key("tq_common_status_unknown");
    case 5:
        return Key("tq_common_incompatible");
    case 6:
        return Key("camera_conn_status_setting");
    default:
        // Status 0 and unlisted numbers have no text, and GetTitleSuffix then leaves the suffix
        // out.
        return QString();
    }
}

QColor DoorControllerListSpec::StatusTextColor(int status)
{
    // Status 0 would come out red here, but StatusText gives it no text, so nothing is drawn in
    // that colour.
    return (status == 2 || status == 3 || status == 6) ? kGrey : kRed;
}

QColor DoorControllerListSpec::ValueColor(int status)
{
    // Unlike in StatusTextColor, status 6 keeps the normal ink: its suffix is grey while address
    // and details stay dark.
    return (status == 2 || status == 3) ? kGrey : kInk;
}

QString DoorControllerListSpec::GetKey(const QModelIndex& index)
{
    return QString::number(DoorController::GetId(index));
}

QPixmap DoorControllerListSpec::GetIcon(const QModelIndex& index)
{
    return ThumbIcon("controller", StatusIconName(DoorController::GetStatus(index)));
}

TextElementPtr DoorControllerListSpec::GetTitle(const QModelIndex& index)
{
    return MakeText(DoorController::GetName(index), kInk, kBold);
}

TextElementPtr DoorControllerListSpec::GetTitleSuffix(const QModelIndex& index)
{
    const int status = DoorController::GetStatus(index);
    const QString text = StatusText(status);
    // A null pointer means no suffix, as opposed to an element with empty text.
    return text.isEmpty() ? TextElementPtr() : MakeText(text, StatusTextColor(status), kNormal);
}

TextElementPtr DoorControllerListSpec::GetDescription(const QModelIndex& index)
{
    return MakeText(DoorController::GetHost(index) + QStringLiteral(" : ") +
                        QString::number(DoorController::GetPort(index)),
                    ValueColor(DoorController::GetStatus(index)), kNormal);
}

TextElementPtr DoorControllerListSpec::GetRightTop(const QModelIndex& index)
{
    QString text = Key("axis_access_controller_door_count");
    text.replace(QLatin1String("{0}"), QString::number(DoorController::GetDoorCount(index)));
    return MakeText(text, kInk, kNormal);
}

TextElementPtr DoorControllerListSpec::GetExpandRowLabel(const QModelIndex& index, int row)
{
    (void)index;
    // Rows outside m_details give a null element instead of reading past the list.
    if (row < 0 || row >= m_details.size())
        return TextElementPtr();
    return MakeText(GetText(m_details.at(row).first), kInk, kBold);
}

TextElementPtr DoorControllerListSpec::GetExpandRowValue(const QModelIndex& index, int row)
{
    if (row < 0 || row >= m_details.size())
        return TextElementPtr();
    return MakeText(index.data(m_details.at(row).second).toString(), ValueColor(DoorController::GetStatus(index)),
                    kNormal);
}

ItemViewElement* DoorControllerListSpec::CreateExpandElement()
{
    return new DoorPlayPreviewLayout(nullptr);
}

// The members are icon state, status text, text colour and whether the door can be played. The
// default case is the only playable one, and its empty text makes PaintDoor draw the name alone.
DoorRowLook DoorRowLookOf(int doorStatus)
{
    switch (doorStatus) {
    case 0:
        return {QStringLiteral("disconnected"), Key("tq_common_status_unknown"), kRed, false};
    case 0x8000:
        return {QStringLiteral("disconnected"), Key("axis_access_controller_disconnect"), kRed, false};
    case 0x20000:
        return {QStringLiteral("disconnected"), Key("tq_common_incompatible"), kRed, false};
    case 0x10000:
        return {QStringLiteral("disabled"), Key("tq_common_status_disabled"), kGrey, false};
    default:
        return {QStringLiteral("normal"), QString(), kInk, true};
    }
}

DoorPlayPreviewLayout::DoorPlayPreviewLayout(ItemViewElement* parent) : ItemViewElement(parent)
{
    // PaintDoor's play button and the cursor change depend on mouse moves without a pressed
    // button.
    SetHoverTracking(true);
}

int DoorPlayPreviewLayout::GetHeight(const QModelIndex& index, int width)
{
    (void)width;
    const int doors = DoorController::GetDoorCount(index);
    // The extra pixel is the line under the heading. Paint and MouseEvent skip the same pixel, so
    // a change here has to be made in all three. Without doors the section takes no room.
    return doors <= 0 ? 0 : kHeadingHeight + doors * kRowHeight + 1;
}

// The result is relative to the door's row. It measures the same label and leading text that
// PaintDoor draws, so the clickable area lies exactly on the painted link. A door with a camera
// shows no link and gets an empty rectangle, which contains no point.
QRect DoorPlayPreviewLayout::LinkRect(const QModelIndex& index, int door, int width) const
{
    if (HasCamera(DoorController::GetDoors(index), door))
        return QRect();
    const QStringList parts = LinkParts();
    const int label = MakeText(Key("axis_access_controller_related_cam") + QLatin1Char(' '), kInk, kNormal)->Width();
    const int lead = MakeText(parts.at(0), kInk, kNormal)->Width();
    const int link = MakeText(parts.at(1), kLink, kNormal, true)->Width();
    const int x = kIconWidth + label + lead;
    // The second text line starts at 12 + 22 = 34. The link is cut at the row's edge: with label
    // 80 and lead 30, x is 69 + 80 + 30 = 179, so in a row 200 wide a link of 60 keeps 21 pixels.
    // If x lies beyond the row, the width is 0 and nothing can be hit.
    return QRect(x, 12 + 22, qMin(link, qMax(0, width - x)), 22);
}

void DoorPlayPreviewLayout::PaintDoor(QPainter* painter, const QRect& row, const QModelIndex& index, int door,
                                      bool hovered)
{
    const QVariantList doors = DoorController::GetDoors(index);
    const DoorRowLook look = DoorRowLookOf(DoorController::Door::GetStatus(doors, door));
    painter->fillRect(row, kRowFill);
    painter->setPen(kLine);
    painter->drawLine(row.bottomLeft(), row.bottomRight());

    const QRect iconBox(row.left(), row.top() + 10, kIconWidth, row.height() - 20);
    const QPixmap icon = ThumbIcon("door", look.icon);
    if (!icon.isNull()) {
        // Dividing by the pixel ratio gives the logical size: an icon 80 pixels wide at ratio 2 is
        // drawn 40 wide. It is then limited to the icon column.
        QRect target(QPoint(0, 0), (QSizeF(icon.size()) / icon.devicePixelRatio()).toSize().boundedTo(iconBox.size()));
        target.moveCenter(iconBox.center());
        painter->drawPixmap(target, icon);
    }
    if (hovered && look.playable) {
        const QPixmap play =
            LoadScaledPixmap(QStringLiteral(":/gui/images/%x/List/icon_btn_on_screen_dark_play_normal.png"), QSize());
        QRect target(QPoint(0, 0), (QSizeF(play.size()) / qMax(1.0, play.devicePixelRatio())).toSize());
        // PlayRect is relative to the row, so it is moved to the row's place here; MouseEvent
        // tests the same rectangle with a position relative to the row.
        target.moveCenter(PlayRect().translated(row.topLeft()).center());
        painter->drawPixmap(target, play);
    }

    const int left = row.left() + kIconWidth;
    const int width = row.right() - left;
    QRect title(left, row.top() + 12, width, 22);
    const TextElementPtr name = MakeText(DoorController::Door::GetName(doors, door), kInk, kNormal);
    name->Paint(painter, title, 129);
    if (!look.text.isEmpty()) {
        // The status text follows the name with a gap of 8: a name 50 wide puts it 58 from the
        // left edge of the title.
        const int gap = qMin(name->Width(), width) + 8;
        MakeText(look.text, look.color, kNormal)->Paint(painter, title.adjusted(gap, 0, 0, 0), 129);
    }
    QRect line(left, row.top() + 12 + 22, width, 22);
    const TextElementPtr label = MakeText(Key("axis_access_controller_related_cam") + QLatin1Char(' '), kInk, kNormal);
    label->Paint(painter, line, 129);
    // setLeft keeps the right edge, so each piece of text gets just the room left over by the
    // pieces before it.
    line.setLeft(line.left() + label->Width());
    if (HasCamera(doors, door)) {
        QString camName = DoorCameraName(ListServerId(this), DoorController::Door::GetCamId(doors, door));
        if (camName.isEmpty())
            camName = Key("tq_common_status_unknown");
        MakeText(camName, kInk, kNormal)->Paint(painter, line, 129);
        // Ends the row here, because the link is offered only for doors without a camera; LinkRect
        // makes the same choice.
        return;
    }
    const QStringList parts = LinkParts();
    const TextElementPtr lead = MakeText(parts.at(0), kInk, kNormal);
    lead->Paint(painter, line, 129);
    line.setLeft(line.left() + lead->Width());
    const TextElementPtr link = MakeText(parts.at(1), kLink, kNormal, true);
    link->Paint(painter, line, 129);
    line.setLeft(line.left() + link->Width());
    MakeText(parts.at(2), kInk, kNormal)->Paint(painter, line, 129);
}

void DoorPlayPreviewLayout::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                  const QModelIndex& index)
{
    (void)option;
    const int doors = DoorController::GetDoorCount(index);
    if (doors <= 0)
        return;
    painter->save();
    MakeText(Key("axis_access_controller_door"), kInk, kBold)
        ->Paint(painter, QRect(rect.left(), rect.top(), rect.width(), kHeadingHeight), 129);
    const int top = rect.top() + kHeadingHeight;
    painter->setPen(kLine);
    painter->drawLine(QPoint(rect.left(), top), QPoint(rect.right(), top));
    for (int door = 0; door < doors; ++door) {
        const QRect row(rect.left(), top + 1 + door * kRowHeight, rect.width(), kRowHeight);
        // One element paints the section of many list rows, so the door number alone is not
        // enough: without comparing the index, the same door of another controller would show a
        // play button too.
        const bool hovered = m_blHovered && m_nHoveredDoor == door && m_hoveredIndex == index;
        PaintDoor(painter, row, index, door, hovered);
    }
    painter->restore();
}

void DoorPlayPreviewLayout::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos,
                                       const QModelIndex& index)
{
    ItemViewElement::MouseEvent(event, size, pos, index);
    if (!event)
        return;
    const int doors = DoorController::GetDoorCount(index);
    // Undoes the layout of Paint: heading first, then the one-pixel line.
    const int y = pos.y() - kHeadingHeight - 1;
    // Integer division rounds towards zero, so a y of -5 would give door 0 and the heading would
    // act as the first row. The sign is therefore checked first.
    const int door = y >= 0 ? y / kRowHeight : -1;
    const bool inside = QRect(QPoint(0, 0), size).contains(pos) && door >= 0 && door < doors;
    if (!inside) {
        if (m_blHovered)
            MouseLeave();
        return;
    }
    // Asks for a repaint only when the hovered door changes, not on each mouse move within it.
    if (!m_blHovered || m_nHoveredDoor != door || m_hoveredIndex != index)
        NotifyRoot(NOTIFY_UPDATE, index);
    // The list row that was left still shows its play button and needs a repaint of its own. This
    // has to come before m_hoveredIndex is overwritten.
    if (m_blHovered && m_hoveredIndex != index)
        NotifyRoot(NOTIFY_UPDATE, m_hoveredIndex);
    m_blHovered = true;
    m_nHoveredDoor = door;
    m_hoveredIndex = index;

    // PlayRect and LinkRect are both relative to a door row, so the position is converted once for
    // both.
    const QPoint inRow(pos.x(), y - door * kRowHeight);
    const QVariantList list = DoorController::GetDoors(index);
    const bool playable = DoorRowLookOf(DoorController::Door::GetStatus(list, door)).playable;
    const bool onPlay = playable && PlayRect().contains(inRow);
    const bool onLink = LinkRect(index, door, size.width()).contains(inRow);
    // Sent for either outcome, so the hand turns back into an arrow when the mouse leaves the
    // button or the link.
    NotifyRoot(NOTIFY_CURSOR, index, {int(onPlay || onLink ? CURSOR_POINTING_HAND : CURSOR_ARROW)});
    // Acts on release of the left button; other events only update hover and cursor. Where both
    // areas contain the point, playing wins.
    if (event->type() == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton) {
        if (onPlay)
            emit SigPlayDoor(index, door);
        else if (onLink)
            emit SigEditDoor(index, door);
    }
}

void DoorPlayPreviewLayout::MouseLeave()
{
    // The persistent index turns invalid when its list row is removed, and then there is nothing
    // left to repaint.
    if (m_hoveredIndex.isValid())
        NotifyRoot(NOTIFY_UPDATE, m_hoveredIndex);
    // m_nHoveredDoor keeps its old value, which has no effect while this flag is false.
    m_blHovered = false;
    m_hoveredIndex = QPersistentModelIndex();
}

// Covers the sections that exist in the tree at the time of the call. Call it once per tree: a
// second call would connect again and each click would be reported twice.
void DoorControllerListSignals::Attach(ItemViewElement* root)
{
    if (!root)
        return;
    QList<DoorPlayPreviewLayout*> sections = root->findChildren<DoorPlayPreviewLayout*>();
    // findChildren searches all descendants but not root itself, so a root that is a door section
    // is added separately.
    if (auto* self = qobject_cast<DoorPlayPreviewLayout*>(root))
        sections.prepend(self);
    for (DoorPlayPreviewLayout* section : sections) {
        connect(section, &DoorPlayPreviewLayout::SigEditDoor, this, &DoorControllerListSignals::SigEditDoor);
        connect(section, &DoorPlayPreviewLayout::SigPlayDoor, this, &DoorControllerListSignals::SigPlayDoor);
    }
}
