/*
 * Shows one device on an e-map and keeps its JSON record in step with what the user does to it. A
 * record enters through SetItemInfo or SetItemFromMime, which fill in derived members and the
 * state; the picture follows only when UpdateIcon or SlotUpdateVisible runs. UpdateIcon picks the
 * picture, handles the badge and ends in SetTextPos, which lays out and sizes the item. Positions
 * are kept relative to a reference box: SaveItemPosition divides by the scale of the shown picture
 * and PlaceOnView multiplies by it again. Mouse events report a press in the viewer and turn or
 * drag the item in the editor.
 */
#include "main/app/Emap/EmapItemWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoDragExec.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "main/app/Emap/Icons/EmapItemIcons.h"
#include "main/app/Emap/EmapRecord.h"
#include "main/app/Emap/EmapViewWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QBoxLayout>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {
// Width of the reference box, with kRefHeight its height, that stored positions refer to. Changing
// either would shift the items of maps already saved.
constexpr int kRefWidth = 494;

// The name under (or beside) an icon: light text on a translucent dark plate with a thin
// light border. Painted here rather than through a style sheet: maps carry hundreds of them.
// The text is drawn here too, in its own colour: the application's rule for every label's
// text colour would otherwise turn it dark on the dark plate.
class EmapNameLabel : public QLabel
{
public:
    explicit EmapNameLabel(QWidget* parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("EmapItemWidgetLabel"));
        setAlignment(Qt::AlignCenter);
        // Border 1 px, padding 1 10 3 10.
        setContentsMargins(11, 2, 11, 4);
        // The font is set on the label, not just on the painter, because QLabel computes the size
        // hint from it.
        QFont small = font();
        small.setPixelSize(12);
        setFont(small);
    }

protected:
    // Replaces QLabel's drawing completely, while its size hint still follows the text, font and
    // margins set on the label.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 163));
        painter.setPen(QColor(255, 255, 255, 204));
        // A one-pixel pen draws the right and bottom edges just outside the given rectangle, so it
        // is shrunk by one to keep the border inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QColor(0xF2, 0xF2, 0xF2));
        painter.setFont(font());
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};
constexpr int kRefHeight = 384;

// Reads a number sent as text. A format the drag does not carry yields empty data, which fails to
// parse and gives def, as does text such as "12a".
int MimeInt(const QMimeData* mime, const char* format, int def)
{
    bool ok = false;
    const int value = QString::fromUtf8(mime->data(QLatin1String(format))).trimmed().toInt(&ok);
    return ok ? value : def;
}

// Tells the cameras that have a direction from fisheye (8) and intercom (128) devices. The type
// defaults to -1 because 0 already means camera.
bool IsPlainCamera(const Json::Value& record)
{
    const int deviceType = GetJsonIntInRange(record, "deviceType", 0);
    return GetJsonIntInRange(record, "type", -1) == 0 && deviceType != 8 && deviceType != 128;
}
} // namespace

EmapItemWidget::EmapItemWidget(QWidget* parent, bool editable)
    : UlvoDragItem(parent), m_blEditable(editable), m_record(Json::objectValue)
{
    InitEmapResources();
    m_pIconBox = new QWidget(this);
    auto* iconLayout = new QHBoxLayout(m_pIconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->setAlignment(Qt::AlignCenter);
    m_pIconLabel = new QLabel(m_pIconBox);
    iconLayout->addWidget(m_pIconLabel);
    // The badge is a child of the icon label and in no layout: it is placed in icon coordinates by
    // PlaceBadge and disappears together with the icon.
    m_pBadgeLabel = new QLabel(m_pIconLabel);
    m_pBadgeLabel->hide();

    m_pTextBox = new QWidget(this);
    m_pTextBox->setMaximumHeight(20);
    auto* textLayout = new QHBoxLayout(m_pTextBox);
    textLayout->setContentsMargins(0, 0, 0, 0);
    m_pNameLabel = new EmapNameLabel(m_pTextBox);
    textLayout->addWidget(m_pNameLabel);
    // Needs both boxes and their labels to exist, since it creates the layout and measures them at
    // once.
    SetTextPos(0);
    // A server load can change which servers are enabled, so visibility is worked out again after
    // each one.
    if (UlvoServerList* servers = GlobalStore::GetServerList())
        connect(servers, &UlvoServerList::SigServerLoadDone, this, &EmapItemWidget::SlotUpdateVisible);
}

// Callers choose the default to suit the member: -1 for kinds, ids and port indexes, where 0 can
// be a real value, and 0 where that means none, as with hbId.
int EmapItemWidget::Int(const char* key, int def) const
{
    return GetJsonIntInRange(m_record, key, def);
}

// An item with hbId 0 belongs to no other server and is visible. For the rest the server must be
// enabled, and without a server list they stay hidden.
bool EmapItemWidget::ServerVisible() const
{
    const int hbId = Int("hbId", 0);
    if (hbId == 0)
        return true;
    UlvoServerList* servers = GlobalStore::GetServerList();
    return servers && servers->IsServerEnabled(hbId);
}

// Looks the port type up afresh in the source list, and gives 0 when the item is no port or there
// is no list. It reads "blIOPort" and "ItemIdOnRec", so both must be in the record before the
// call.
int EmapItemWidget::PortType() const
{
    if (!GetJsonBool(m_record, "blIOPort", false))
        return 0;
    const int hbId = Int("hbId", 0);
    const int device = hbId != 0 ? Int("ItemIdOnRec", -1) : Int("id", -1);
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    return sources ? sources->GetIOPortType(Int("type", -1) == 3, device, hbId, Int("portIdx", -1)) : 0;
}

void EmapItemWidget::SetItemInfo(const Json::Value& record)
{
    // Member writes below need an object, so a record of another kind is replaced by an empty one.
    m_record = record.isObject() ? record : Json::Value(Json::objectValue);
    const int type = Int("type", -1);
    const int status = Int("status", 0);
    const int portIdx = Int("portIdx", -1);
    // The recorder-side id arrives under a different member name for each kind and is copied to
    // "ItemIdOnRec", which the later lookups use.
    if (type == 0)
        m_record["ItemIdOnRec"] = Int("camIdOnRec", -1);
    else if (type == 3)
        m_record["ItemIdOnRec"] = Int("idOnRec", -1);
    else if (type == 4) {
        m_record["pairedCamId"] = Int("camId", 0);
        m_record["camIdOnRec"] = Int("camIdOnRec", 0);
        m_record["camName"] = GetJsonString(m_record, "camName", "");
    }
    // Port index 0 is a valid port, so only a negative or missing index means none. This has to be
    // set before PortType(), which would otherwise return 0.
    m_record["blIOPort"] = portIdx >= 0;
    if (portIdx >= 0) {
        m_record["portType"] = PortType();
        // Only a port of an I/O module asks the source list for its paired camera. The device is
        // named by its recorder-side id when it belongs to a server, and by its own id otherwise.
        if (type == 3) {
            const int hbId = Int("hbId", 0);
            const int device = hbId != 0 ? Int("ItemIdOnRec", -1) : Int("id", -1);
            UlvoSrcList* sources = GlobalStore::GetSrcList();
            m_record["pairedCamId"] = sources ? sources->GetIOPortPairedCamId(true, device, hbId, portIdx) : 0;
        }
    }
    m_nState = EmapStateFromStatus(type, status);
    UpdateCursorAndToolTip();
}

void EmapItemWidget::SetItemFromMime(const QMimeData* mime, const QPoint& dropPoint)
{
    if (!mime)
        return;
    SetName(mime->text());
    const int type = MimeInt(mime, "ItemType", -1);
    const int hbId = MimeInt(mime, "ItemHbId", 0);
    m_record["type"] = type;
    // The status in a drag goes through its own mapping, not the one SetItemInfo uses for the
    // status of a record.
    m_nState = EmapStateFromDropStatus(type, MimeInt(mime, "ItemDeviceStatus", 0));
    m_record["hbId"] = hbId;
    // "id" follows the server the device belongs to, while "uniqueId" holds the dragged ItemId in
    // both cases. With hbId 3, ItemId 40 and ItemIdOnRecServer 7, "id" becomes 7 and "uniqueId"
    // 40.
    m_record["id"] = hbId != 0 ? MimeInt(mime, "ItemIdOnRecServer", -1) : MimeInt(mime, "ItemId", -1);
    m_record["uniqueId"] = MimeInt(mime, "ItemId", -1);
    m_record["ItemIdOnRec"] = MimeInt(mime, "ItemIdOnRecServer", -1);
    m_record["deviceType"] = MimeInt(mime, "ItemDeviceType", 0);
    m_dragScopeId = mime->data(QStringLiteral("DragScopeId"));
    if (mime->hasFormat(QStringLiteral("IsIOPort")) && MimeInt(mime, "IsIOPort", 0) == 1) {
        m_record["blIOPort"] = true;
        m_record["portIdx"] = MimeInt(mime, "IOPortIdx", -1);
        m_record["portType"] = MimeInt(mime, "IOPortType", 0);
        m_record["pairedCamId"] = MimeInt(mime, "PairedCamId", 0);
    }
    m_record["direction"] = 0;
    // Uses the icon anchor of the current layout and emits SigItemEdited, so the members above
    // must be complete by now.
    SaveItemPosition(dropPoint);
    UpdateCursorAndToolTip();
}

// Updates label and record together but does not resize the item; a caller that changes the length
// of the name needs AdjustSizeAndBadge afterwards.
void EmapItemWidget::SetName(const QString& name)
{
    m_pNameLabel->setVisible(m_blShowName && ServerVisible());
    m_pNameLabel->setText(name);
    m_record["name"] = name.toStdString();
}

void EmapItemWidget::SetShowName(bool show)
{
    m_blShowName = show;
    m_pNameLabel->setVisible(show && ServerVisible());
}

// Arranges icon and name for a text position. A value outside 0 to 3 is laid out like 0, but the
// record keeps the value as given.
void EmapItemWidget::SetTextPos(int pos)
{
    const int shape = pos >= 0 && pos <= 3 ? pos : 0;
    // UpdateIcon comes here on each refresh, so an unchanged arrangement keeps its layout and is
    // only measured again.
    if (m_pLayout && shape == m_nLayoutShape) {
        m_record["txtPos"] = pos;
        AdjustSizeAndBadge();
        return;
    }
    m_nLayoutShape = shape;
    const bool horizontal = pos == 2 || pos == 3;
    const bool textFirst = pos == 1 || pos == 2;
    // A widget can hold only one layout, so the old one goes first. Deleting it leaves the two
    // boxes alive, as they are children of the item.
    delete m_pLayout;
    m_pLayout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setAlignment(Qt::AlignCenter);
    m_pLayout->addWidget(textFirst ? m_pTextBox : m_pIconBox, 0, Qt::AlignCenter);
    m_pLayout->addWidget(textFirst ? m_pIconBox : m_pTextBox, 0, Qt::AlignCenter);
    m_record["txtPos"] = pos;
    AdjustSizeAndBadge();
}

// Works from the inside out: the boxes take their new sizes, the layout picks them up, and only
// then is the item's own size hint right. The badge comes last because it depends on the size of
// the icon label.
void EmapItemWidget::AdjustSizeAndBadge()
{
    m_pTextBox->adjustSize();
    m_pIconBox->adjustSize();
    m_pLayout->activate();
    adjustSize();
    resize(sizeHint());
    if (m_nState == EMAP_STATE_DISCONNECTED || m_nState == EMAP_STATE_SERVER_DISCONNECTED)
        PlaceBadge();
}

// The name takes up space on one side, so the icon's centre is not the item's. For an item of 100
// x 60 with an icon of 40 x 40 the result is (50, 20) with the name below, (50, 40) above, (80,
// 20) left and (20, 20) right.
QPoint EmapItemWidget::GetIconAnchor() const
{
    const int W = width(), H = height();
    const int w = m_pIconLabel->width(), h = m_pIconLabel->height();
    switch (Int("txtPos", 0)) {
    case 0:
        return QPoint(W / 2, h / 2);
    case 1:
        return QPoint(W / 2, H - h / 2);
    case 2:
        return QPoint(W - w / 2, h / 2);
    case 3:
        return QPoint(w / 2, h / 2);
    default:
        return QPoint(0, 0);
    }
}

// Runs a change that may resize the item and then moves the item so that the icon's centre stays
// on the same spot of the map. If the anchor goes from (20, 20) to (30, 30), the item moves by
// (-10, -10).
template <class Change>
void EmapItemWidget::KeepIconInPlace(Change change)
{
    const QPoint before = GetIconAnchor();
    change();
    move(pos() + before - GetIconAnchor());
}

void EmapItemWidget::SetLargeIcon(bool large)
{
    if (large == m_blLarge)
        return;
    KeepIconInPlace([&] {
        m_blLarge = large;
        UpdateIcon();
    });
}

// Loads the picture for the current record and state. If it cannot be loaded, the error is logged
// and the previous picture, badge and layout stay as they are.
void EmapItemWidget::UpdateIcon()
{
    const int type = Int("type", -1);
    const QString path =
        GetItemIconPath(type, Int("direction", 0), m_nState, m_blLarge, Int("deviceType", 0), PortType());
    // Maps repeat the same few pictures: they are decoded once and shared.
    QPixmap icon;
    LoadCachedPixmap(path, icon);
    if (icon.isNull()) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_ERROR, "Load Icon File[%s] fail.", qPrintable(path));
        return;
    }
    // The lower bound of 1 keeps the divisions below valid.
    const int scale = std::max(1, GetImageScale());
    icon.setDevicePixelRatio(scale);
    m_pIconLabel->setPixmap(icon);
    // The label is sized in logical pixels: a picture 80 pixels wide at scale 2 takes 40.
    m_pIconLabel->setFixedSize(qRound(double(icon.width()) / scale), qRound(double(icon.height()) / scale));
    m_pIconLabel->setVisible(ServerVisible());
    if (m_nState == EMAP_STATE_NORMAL || m_nState == EMAP_STATE_DISABLED) {
        m_pBadgeLabel->hide();
    } else if (m_nState == EMAP_STATE_DISCONNECTED || m_nState == EMAP_STATE_SERVER_DISCONNECTED) {
        const QString badgePath = GetDisconnectedIconPath(m_blLarge);
        QPixmap badge;
        LoadCachedPixmap(badgePath, badge);
        if (badge.isNull())
            ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_ERROR, "Load Icon File [%s] fail.", qPrintable(badgePath));
        badge.setDevicePixelRatio(scale);
        m_pBadgeLabel->setPixmap(badge);
        m_pBadgeLabel->setFixedSize(qRound(double(badge.width()) / scale), qRound(double(badge.height()) / scale));
        m_pBadgeLabel->raise();
        m_pBadgeLabel->show();
        PlaceBadge();
    }
    // The icon may have changed size, so the item is laid out and measured again with its present
    // text position.
    SetTextPos(Int("txtPos", 0));
}

void EmapItemWidget::PlaceBadge()
{
    const int type = Int("type", -1);
    // I/O modules and POS devices have no direction of their own, so a fixed code stands in for
    // it.
    const int direction = type == 3 || type == 4 ? 5 : Int("direction", 0);
    const QPoint center(m_pIconLabel->width() / 2, m_pIconLabel->height() / 2);
    m_pBadgeLabel->move(GetBadgePos(center, m_pBadgeLabel->width(), m_blLarge, direction));
}

// Turns the stored position into one on the shown picture by scaling the icon's centre rather than
// the item's corner, so the icon stays on its spot whatever the length of the name.
void EmapItemWidget::PlaceOnView(const QPoint& labelPos, const QSize& labelSize)
{
    if (labelSize.width() <= 0 || labelSize.height() <= 0)
        return;
    double boxW = kRefWidth, boxH = kRefHeight;
    if (m_pView) {
        const QSize shown = m_pView->GetImageLabel()->size();
        boxW = std::min(shown.width(), kRefWidth);
        boxH = std::min(shown.height(), kRefHeight);
    }
    if (boxW <= 0 || boxH <= 0)
        return;
    // Shrinks one side of the box to the picture's proportions. Without a view, a 988 x 576
    // picture has ratios 2 and 1.5, so the height becomes 494 * 576 / 988 = 288, and a stored
    // centre of (100, 50) lands on (200, 100).
    if (double(labelSize.width()) / boxW > double(labelSize.height()) / boxH)
        boxH = int(boxW * labelSize.height() / labelSize.width());
    else
        boxW = int(boxH * labelSize.width() / labelSize.height());
    if (boxW <= 0 || boxH <= 0)
        return;
    const QPoint anchor = GetIconAnchor();
    QPoint point;
    // A record without an icon centre falls back to its top-left corner plus the current anchor.
    if (Int("iconCenterX", 0) > 0 || Int("iconCenterY", 0) > 0)
        point = QPoint(Int("iconCenterX", 0), Int("iconCenterY", 0));
    else
        point = QPoint(Int("x", 0), Int("y", 0)) + anchor;
    const QPoint shown(int(std::lround(point.x() * labelSize.width() / boxW)),
                       int(std::lround(point.y() * labelSize.height() / boxH)));
    // Back from the icon's centre to the item's corner, and from picture to parent coordinates.
    move(shown - anchor + labelPos);
}

void EmapItemWidget::SaveItemPosition(const QPoint& topLeft)
{
    double factor = 1;
    if (m_pView && !m_pView->GetImage().isNull()) {
        const QImage& image = m_pView->GetImage();
        const double boxW = std::min(image.width(), kRefWidth);
        const double boxH = std::min(image.height(), kRefHeight);
        const QSize label = m_pView->GetImageLabel()->size();
        // The box is the image size capped at the reference size. A 1000 x 600 image shown at 988
        // x 593 has box 494 x 384 and factor max(2, 1.54) = 2, so corner (60, 40) with anchor (20,
        // 20) is stored as (30, 20) with centre (40, 30).
        if (boxW > 0 && boxH > 0)
            factor = std::max(label.width() / boxW, label.height() / boxH);
        // A label without size would make the factor 0 and the divisions below invalid.
        if (factor <= 0)
            factor = 1;
    }
    const QPoint anchor = GetIconAnchor();
    m_record["x"] = int(topLeft.x() / factor);
    m_record["y"] = int(topLeft.y() / factor);
    m_record["iconCenterX"] = int((topLeft.x() + anchor.x()) / factor);
    m_record["iconCenterY"] = int((topLeft.y() + anchor.y()) / factor);
    emit SigItemEdited();
}

UlvoSrcKey EmapItemWidget::GetSrcKey() const
{
    const int type = Int("type", -1);
    // A kind outside 0 to 4 becomes -1. The key carries "uniqueId", not "id", which for a device
    // of another server holds the recorder-side id.
    UlvoSrcKey key(type >= 0 && type <= 4 ? type : -1, Int("hbId", 0), Int("uniqueId", -1));
    if (GetJsonBool(m_record, "blIOPort", false))
        key.SetIOPort(Int("portIdx", -1), Int("portType", 0));
    return key;
}

void EmapItemWidget::MoveToCursor(QPoint pos)
{
    // Keeps the point that was grabbed under the cursor instead of jumping to the item's corner.
    move(pos - m_pressPoint);
}

// Depends on the record, the state and the mode, so it has to run after the first two are set;
// SetState does not call it.
void EmapItemWidget::UpdateCursorAndToolTip()
{
    const int type = Int("type", -1);
    const bool normal = m_nState == EMAP_STATE_NORMAL;
    bool hand = false;
    QString tip;
    if (m_blEditable) {
        hand = type == 0;
        if (GetJsonBool(m_record, "blIOPort", false)) {
            UlvoSrcList* sources = GlobalStore::GetSrcList();
            const int hbId = Int("hbId", 0);
            QString device;
            if (sources) {
                if (type == 0)
                    device = hbId != 0 ? sources->GetCamByRecServerId(hbId, Int("ItemIdOnRec", -1)).name
                                       : sources->GetCamName(Int("uniqueId", -1));
                else if (type == 3)
                    device = sources->GetIOModule(hbId, hbId != 0 ? Int("ItemIdOnRec", -1) : Int("uniqueId", -1)).name;
            }
            // The two-argument arg() fills both places in one pass, so a device name that contains
            // "%2" is left as it is.
            tip = QStringLiteral("%1 - %2").arg(device, QString::fromStdString(GetJsonString(m_record, "name", "")));
        } else if (IsPlainCamera(m_record)) {
            tip = GetTextByKey(QStringLiteral("emap_emap_dbclick_note"));
        }
    } else {
        // A map link can be opened in any state; a device gets the hand only while its state is
        // normal.
        hand = type == 1 || ((type == 0 || type == 2 || type == 3 || type == 4) && normal);
        if (type == 1) {
            tip = GetTextByKey(QStringLiteral("emap_click_to_preview"));
        } else if (type >= 0 && type <= 4) {
            switch (m_nState) {
            case EMAP_STATE_NORMAL:
                tip = GetTextByKey(type == 3 ? QStringLiteral("camera_conn_status_normal")
                                             : QStringLiteral("emap_click_to_preview"));
                break;
            case EMAP_STATE_DISABLED:
                tip = GetTextByKey(QStringLiteral("camera_conn_status_disabled"));
                break;
            case EMAP_STATE_DISCONNECTED:
                tip = GetTextByKey(QStringLiteral("camera_conn_status_failed"));
                break;
            case EMAP_STATE_SERVER_DISCONNECTED:
                tip = GetTextByKey(QStringLiteral("camera_conn_status_server_disconn"));
                break;
            default:
                break;
            }
        }
    }
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // An empty tip clears the one left from an earlier record or state.
    setToolTip(tip);
}

// Sends the signal that fits the kind. Only a map link ignores the state; a device that is
// disabled or disconnected reports nothing.
void EmapItemWidget::EmitPress()
{
    const int type = Int("type", -1);
    const bool normal = m_nState == EMAP_STATE_NORMAL;
    const int uniqueId = Int("uniqueId", -1);
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    switch (type) {
    case 0:
        if (normal)
            emit SigCamItemPress(uniqueId, sources ? sources->GetCamName(uniqueId) : QString());
        break;
    case 1:
        emit SigEmapItemPress(uniqueId, m_pNameLabel->text());
        break;
    case 2:
        if (normal)
            emit SigDoorItemPress(uniqueId, Int("camId", 0),
                                  QString::fromStdString(GetJsonString(m_record, "camName", "")));
        break;
    case 3: {
        const int paired = Int("pairedCamId", 0);
        // An I/O item has something to show only when it is a port with a paired camera, whose id
        // and name are sent along.
        if (GetJsonBool(m_record, "blIOPort", false) && normal && paired > 0)
            emit SigIOModuleItemPress(uniqueId, Int("portIdx", -1), paired,
                                      sources ? sources->GetCamName(paired) : QString());
        break;
    }
    case 4:
        if (normal)
            emit SigPosItemPress(Int("hbId", 0), uniqueId, Int("camId", 0),
                                 QString::fromStdString(GetJsonString(m_record, "name", "")));
        break;
    default:
        break;
    }
}

void EmapItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The editor only notes the point, which the drag threshold and MoveToCursor use later; the
    // viewer reacts at once.
    if (m_blEditable)
        m_pressPoint = event->pos();
    else
        EmitPress();
}

void EmapItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_blEditable && Int("type", -1) == 0 && Int("deviceType", 0) != 8) {
        // Goes one step round the eight directions, with 7 wrapping to 0.
        m_record["direction"] = (Int("direction", 0) + 1) % 8;
        UpdateIcon();
        emit SigItemEdited();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void EmapItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A drag starts at a distance of 5, so the small shake of a click or double-click does not
    // start one: an offset of (3, 1) is still ignored, (3, 2) is enough.
    if (!(event->buttons() & Qt::LeftButton) || !m_blEditable || (event->pos() - m_pressPoint).manhattanLength() < 5)
        return;
    auto* mime = new QMimeData;
    mime->setText(m_pNameLabel->text());
    mime->setData(QStringLiteral("DragScopeId"), m_dragScopeId);
    // The data is empty because the presence of the format is the whole message.
    mime->setData(QStringLiteral("DragFromEmapView"), QByteArray());
    mime->setData(QStringLiteral("ItemType"), QByteArray::number(Int("type", -1)));
    mime->setData(QStringLiteral("ItemHbId"), QByteArray::number(Int("hbId", 0)));
    // Sends "uniqueId" under the name from which SetItemFromMime fills that same member.
    mime->setData(QStringLiteral("ItemId"), QByteArray::number(Int("uniqueId", -1)));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // A transparent pixel keeps the drag from showing a picture of its own beside the cursor.
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    drag->setPixmap(blank);
    drag->setDragCursor(QCursor(Qt::PointingHandCursor).pixmap(), Qt::MoveAction);
    // The item can lie right under the cursor; while it is transparent to the mouse, the widget
    // below is found as the drop target instead. It is switched back as soon as the drag ends.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    const Qt::DropAction result = ExecDrag(drag, Qt::CopyAction | Qt::MoveAction);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    FinishDrag(result);
}

void EmapItemWidget::FinishDrag(Qt::DropAction result)
{
    if (result != Qt::IgnoreAction)
        return;
    // The key is sent before the removal, because a receiver of SigItemRemove may dispose of the
    // item; nothing here touches it afterwards.
    emit SigReturnToSrcList(GetSrcKey());
    emit SigItemRemove();
}

void EmapItemWidget::SlotUpdateVisible()
{
    // The label's text stands in when the record has no "name"; SetName then writes it into the
    // record.
    QString name = m_pNameLabel->text();
    if (m_record.isMember("name"))
        name = QString::fromStdString(GetJsonString(m_record, "name", ""));
    UpdateIcon();
    SetName(name);
    // UpdateIcon measured the item with the old name, so it is measured once more after SetName.
    AdjustSizeAndBadge();
}
