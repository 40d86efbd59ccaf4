/*
 * Paints a map picture with its item icons and answers hit tests and mark queries from the same
 * item list. Each paint asks the status source for an item's live state, turns that into an icon
 * choice and stores the icon's rectangle in the item; GetItemAt tests points against those
 * rectangles, so hits follow the last paint. While the item list is empty, alert and analytics
 * marks go to flags kept for the linked and the camera device instead.
 */
#include "main/misc/View/Emap/ImgView.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/app/Emap/Icons/EmapItemIcons.h"
#include "main/app/Liveview/Cells/CamIconRules.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/Types/EmapItemType.h"
#include "main/misc/View/Emap/EmapStatusSource.h"

#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <algorithm>

namespace {
// The map space item coordinates are given in.
constexpr int kMapSpaceWidth = 470;
constexpr int kMapSpaceHeight = 360;

// The icon pictures of both sets, loaded once and then only read.
class EmapIconTable
{
public:
    static const EmapIconTable& Instance()
    {
        // Built at the first call; the ImgView constructor makes that call, so the pictures are
        // not loaded in the middle of a paint.
        static const EmapIconTable table;
        return table;
    }
    QImage Get(const QString& path) const { return m_Images.value(path); }

private:
    EmapIconTable()
    {
        InitEmapResources();
        // Each inner loop varies one argument and leaves the others at 0. Icons are looked up by
        // path alone, so a path that these calls do not produce is not in the table, and Get
        // answers it with a null image.
        for (int set : {0, 1}) {
            Load(GetDisconnectedIconPath(set));
            for (int state : {EMAP_STATE_NORMAL, EMAP_STATE_DISABLED, EMAP_STATE_SELECTED, EMAP_STATE_ALERT}) {
                for (int direction = 0; direction < 8; ++direction)
                    Load(GetItemIconPath(0, direction, state, set, 0, 0));
                for (int deviceType : {8, 128})
                    Load(GetItemIconPath(0, 0, state, set, deviceType, 0));
                for (int portKind : {1, 3})
                    Load(GetItemIconPath(0, 0, state, set, 0, portKind));
                for (int kind = 1; kind <= 4; ++kind)
                    Load(GetItemIconPath(kind, 0, state, set, 0, 0));
            }
        }
    }
    void Load(const QString& path)
    {
        QImage image(path);
        if (!image.isNull())
            m_Images.insert(path, image);
    }
    QHash<QString, QImage> m_Images;
};

// The size to draw a picture at: with an image scale of 2, a picture 48 pixels wide gives 24. A
// scale below 1 counts as 1, which also rules out a division by zero.
QSize LogicalSize(const QImage& image)
{
    const double scale = std::max(1, GetImageScale());
    return QSize(qRound(image.width() / scale), qRound(image.height() / scale));
}

// The port index takes no part, so several items that stand for ports of one device all match;
// callers that care about the port compare it themselves.
bool Matches(const EmapItemInfo& item, const DeviceIdentifier& device)
{
    return item.hbId == device.HbId && item.id == device.ItemId && item.type == device.ViewType;
}

// Alert first, then selection, then the usable or disabled look.
int MarkedState(const EmapItemInfo& item, bool disabled)
{
    if (item.blAlert)
        return EMAP_STATE_ALERT;
    if (item.blSelected)
        return EMAP_STATE_SELECTED;
    return disabled ? EMAP_STATE_DISABLED : EMAP_STATE_NORMAL;
}

// PaintEmap sets this font on the painter and PaintItem measures names with it, so changing it
// also moves icons whose centre is derived from the name's width.
QFont ItemFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(16);
    return font;
}
} // namespace

// The result depends on the arguments alone. Status codes mean different things for each item
// type: 7 disables types 2 and 3, while type 4 is disabled by 2.
EmapIconChoice ChooseEmapIcon(const EmapItemInfo& item, int status, int portType)
{
    EmapIconChoice choice;
    choice.kind = item.type;
    // A port index of -1 gives 0. With an index, port type 3 gives 3 and every other port type, 0
    // included, gives 1.
    const int portKind = item.portIdx != -1 ? (portType == 3 ? 3 : 1) : 0;
    switch (item.type) {
    case 0: {
        // Status 0 counts as usable here, so a disconnected camera keeps its normal look and only
        // the overlay tells of it. A video type that cannot be played disables the icon whatever
        // the status.
        const bool usable = (status == 0 || IsNormalIconCamStatus(status)) && IsPlayableVideoType(item.videoType);
        choice.portKind = portKind;
        choice.state = MarkedState(item, !usable);
        choice.overlay = status == 0;
        choice.overlayPosition = item.direction;
        break;
    }
    case 1:
        choice.state = item.blSelected ? EMAP_STATE_SELECTED : EMAP_STATE_NORMAL;
        break;
    case 2:
        choice.state = item.blSelected ? EMAP_STATE_SELECTED : status == 7 ? EMAP_STATE_DISABLED : EMAP_STATE_NORMAL;
        choice.overlay = status == 3 && choice.state != EMAP_STATE_DISABLED;
        choice.overlayPosition = item.direction;
        break;
    case 3:
        choice.portKind = portKind;
        choice.state = MarkedState(item, status == 7);
        choice.overlay = status == 3 && choice.state != EMAP_STATE_DISABLED;
        choice.overlayPosition = 5;
        break;
    case 4:
        choice.state = MarkedState(item, status == 2);
        choice.overlay = (status == 1 || status == 9) && choice.state != EMAP_STATE_DISABLED;
        choice.overlayPosition = 5;
        break;
    default:
        break;
    }
    return choice;
}

ImgView::ImgView(QWidget* parent) : QWidget(parent)
{
    EmapIconTable::Instance();
}

void ImgView::SetImage(const QImage& image)
{
    QMutexLocker lock(&m_Mutex);
    // A deep copy: a QImage may wrap a buffer owned by the caller, and copying only the handle
    // would leave this view reading that buffer. No repaint is requested here, nor in SetItems or
    // Clear.
    m_Image = image.copy();
}

void ImgView::SetItems(const EmapItemInfoList& items)
{
    QMutexLocker lock(&m_Mutex);
    m_Items = items;
}

// The list is returned by value, so edits to it reach the view only through SetItems.
EmapItemInfoList ImgView::GetItems()
{
    QMutexLocker lock(&m_Mutex);
    return m_Items;
}

void ImgView::Clear()
{
    QMutexLocker lock(&m_Mutex);
    // The picture turns black but keeps its size, so the width and height getters still report it.
    // With the items gone, mark queries answer from the two device flags.
    if (!m_Image.isNull())
        m_Image.fill(Qt::black);
    m_Items.clear();
}

void ImgView::SetIconSet(int iconSet)
{
    // Any value but 1 becomes 0, as the icon table holds just these two sets.
    m_IconSet = iconSet == 1 ? 1 : 0;
}

void ImgView::SetShowItemName(bool show)
{
    m_blShowItemName = show;
    update();
}

void ImgView::SetMasked(bool masked)
{
    {
        QMutexLocker lock(&m_Mutex);
        m_blMasked = masked;
    }
    update();
}

int ImgView::GetImageWidth()
{
    QMutexLocker lock(&m_Mutex);
    return m_Image.isNull() ? 0 : m_Image.width();
}

int ImgView::GetImageHeight()
{
    QMutexLocker lock(&m_Mutex);
    return m_Image.isNull() ? 0 : m_Image.height();
}

ViewItemInfo ImgView::GetItemAt(const QPoint& point, const QRect& tileRect)
{
    ViewItemInfo info;
    QMutexLocker lock(&m_Mutex);
    if (m_Image.isNull())
        return info;
    for (const EmapItemInfo& item : qAsConst(m_Items)) {
        // Icon rectangles are relative to this view, so the tile's origin and the view's place in
        // the tile are added: with tileRect.left() 500, x() 10 and an icon at 20, the hit area
        // starts at 530.
        const QRect hit = item.iconRect.translated(tileRect.left() + x(), tileRect.top() + y());
        if (!hit.contains(point, true))
            continue;
        info.ItemType = EmapItemTypeToItemType(item.type);
        info.ItemId = item.id;
        info.UniqueId = item.uniqueId;
        info.HbId = item.hbId;
        info.CamId = item.camId;
        info.Name = item.name;
        info.Rect = hit;
        info.VideoType = item.videoType;
        info.Reserved = 0;
        info.HasVideoType = item.blHasVideoType;
        // For a map item this field carries the port index, which SelectItem gets back as
        // DIPortIdx.
        info.DetectTypes = item.portIdx;
        info.DeviceType = item.deviceType;
        break;
    }
    return info;
}

// Every item is visited, so the previous selection is cleared in the same pass. With select false,
// or an item that is not in the list, nothing stays selected. The result tells whether any item's
// mark changed.
bool ImgView::SelectItem(const ViewItemInfo& info, bool select)
{
    const DeviceIdentifier device = info.GetDeviceIdentifier();
    QMutexLocker lock(&m_Mutex);
    bool changed = false;
    for (EmapItemInfo& item : m_Items) {
        const bool selected = select && Matches(item, device) && item.portIdx == device.DIPortIdx;
        changed |= item.blSelected != selected;
        item.blSelected = selected;
    }
    return changed;
}

bool ImgView::HasSelectedItem()
{
    QMutexLocker lock(&m_Mutex);
    return std::any_of(m_Items.cbegin(), m_Items.cend(), [](const EmapItemInfo& item) { return item.blSelected; });
}

bool ImgView::ContainsDevice(const DeviceIdentifier& device, bool cameraOnly)
{
    QMutexLocker lock(&m_Mutex);
    // Without items the tile's own devices are asked, and cameraOnly leaves the linked one out;
    // the item search below takes no notice of cameraOnly.
    if (m_Items.isEmpty())
        return device == m_CameraDevice || (!cameraOnly && device == m_LinkedDevice);
    return std::any_of(m_Items.cbegin(), m_Items.cend(),
                       [&](const EmapItemInfo& item) { return Matches(item, device); });
}

bool ImgView::SetAlertMark(const DeviceIdentifier& device, bool value)
{
    QMutexLocker lock(&m_Mutex);
    if (m_Items.isEmpty()) {
        if (device == m_LinkedDevice)
            m_blLinkedAlert = value;
        if (device == m_CameraDevice)
            m_blCameraAlert = value;
        // The result speaks for map items only, so it is false here even when a flag was changed.
        return false;
    }
    bool changed = false;
    for (EmapItemInfo& item : m_Items) {
        if (!Matches(item, device))
            continue;
        // DIPortIdx is read as a bit mask here, while SelectItem compares it as an index. A mask
        // of 6 (binary 110) covers ports 1 and 2 but not port 0. A -1 on either side means the
        // mark applies without a port test. Masking with 31 keeps the shift within the 32 bits,
        // beyond which it would be undefined.
        const bool portTold = item.portIdx == -1 || device.DIPortIdx == -1 ||
                              (static_cast<unsigned>(device.DIPortIdx) >> (item.portIdx & 31)) & 1u;
        if (portTold) {
            if (item.blAlert != value) {
                item.blAlert = value;
                changed = true;
            }
        } else {
            // A port whose bit is clear is told that its alert is over.
            item.blAlert = false;
            changed = true;
        }
    }
    return changed;
}

bool ImgView::HasAlertMark()
{
    QMutexLocker lock(&m_Mutex);
    if (m_Items.isEmpty())
        return m_blLinkedAlert || m_blCameraAlert;
    return std::any_of(m_Items.cbegin(), m_Items.cend(), [](const EmapItemInfo& item) { return item.blAlert; });
}

void ImgView::SetAnalyticsMark(const DeviceIdentifier& device, bool value)
{
    QMutexLocker lock(&m_Mutex);
    if (m_Items.isEmpty()) {
        if (device == m_LinkedDevice)
            m_blLinkedAnalytics = value;
        if (device == m_CameraDevice)
            m_blCameraAnalytics = value;
        return;
    }
    // Only the first matching item takes the mark, and ports are not compared.
    for (EmapItemInfo& item : m_Items) {
        if (Matches(item, device)) {
            item.blAnalytics = value;
            return;
        }
    }
}

bool ImgView::HasAnalyticsMark()
{
    QMutexLocker lock(&m_Mutex);
    if (m_Items.isEmpty())
        return m_blLinkedAnalytics || m_blCameraAnalytics;
    return std::any_of(m_Items.cbegin(), m_Items.cend(), [](const EmapItemInfo& item) { return item.blAnalytics; });
}

void ImgView::paintEvent(QPaintEvent*)
{
    // Held for the whole paint: PaintItem writes into the items, and another thread may clear them
    // meanwhile.
    QMutexLocker lock(&m_Mutex);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // This test comes before the mask, so a view without a picture paints nothing even when
    // masked.
    if (m_Image.isNull())
        return;
    if (m_blMasked) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    PaintEmap(painter);
}

void ImgView::PaintEmap(QPainter& painter)
{
    painter.drawImage(rect(), m_Image);
    const int w = m_Image.width();
    const int h = m_Image.height();
    float scale = 1.0f;
    // Larger pictures are scaled down to fit the map space with their proportions kept; smaller
    // ones keep scale 1. A 940x360 picture gets min(470/940, 360/360) = 0.5, so its items are
    // placed in a 470x180 space.
    if (h > kMapSpaceHeight || w > kMapSpaceWidth)
        scale = std::min(static_cast<float>(kMapSpaceWidth) / w, static_cast<float>(kMapSpaceHeight) / h);
    const int mapWidth = static_cast<int>(w * scale);
    const int mapHeight = static_cast<int>(h * scale);
    // PaintItem divides by both values. A 1x1000 picture scales by 0.36, and its width is cut to
    // 0.
    if (mapWidth <= 0 || mapHeight <= 0) {
        // A picture this narrow has no map space to place items in.
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_WARN, "E-map picture %dx%d leaves no map space", w, h);
        return;
    }
    painter.setPen(Qt::white);
    painter.setFont(ItemFont());
    for (EmapItemInfo& item : m_Items)
        PaintItem(painter, item, mapWidth, mapHeight);
}

// Runs with m_Mutex held; as the mutex is recursive, a source that calls back into this view on
// the same thread does not deadlock. A door's flag is converted here because ChooseEmapIcon
// expects the converted value.
int ImgView::ItemStatus(const EmapItemInfo& item)
{
    EmapStatusSource* source = m_pStatusSource;
    switch (item.type) {
    case 0:
        return source ? source->GetEmapCamStatus(item.hbId, item.id) : -1;
    case 2:
        return SrcItemFlagToViewType(source ? source->GetEmapDoorStatus(item.hbId, item.id) : 0);
    case 3:
        return source ? source->GetEmapIoStatus(item.hbId, item.id) : 0;
    case 4:
        return source ? source->GetEmapPosStatus(item.hbId, item.id) : 0;
    default:
        return 0;
    }
}

void ImgView::PaintItem(QPainter& painter, EmapItemInfo& item, int mapWidth, int mapHeight)
{
    // Beyond these ranges the table holds no icons: it loads directions 0 to 7 and kinds 0 to 4.
    if (item.direction >= 8 || item.type < 0 || item.type > 4)
        return;
    // Items with server id 0 skip the server check.
    if (item.hbId != 0 && !GlobalStore::GetServerList()->IsServerEnabled(item.hbId))
        return;

    int portType = 0;
    if (item.portIdx != -1 && (item.type == 0 || item.type == 3))
        portType = GlobalStore::GetSrcList()->GetIOPortType(item.type == 3, item.id, item.hbId, item.portIdx);
    const EmapIconChoice choice = ChooseEmapIcon(item, ItemStatus(item), portType);
    const EmapIconTable& table = EmapIconTable::Instance();
    const QImage icon = table.Get(
        GetItemIconPath(choice.kind, item.direction, choice.state, m_IconSet, item.deviceType, choice.portKind));
    const QSize iconSize = LogicalSize(icon);
    const int iw = iconSize.width();
    const int ih = iconSize.height();

    int cx = item.iconCenterX;
    int cy = item.iconCenterY;
    // A 0 in either coordinate means no centre was given, so one is worked out from the item's
    // position, its name's width and the icon's size. With txtPos 3, position (100, 50) and a
    // 24x24 icon, it is (112, 62). The result is not stored, so each paint works it out again.
    if (cx == 0 || cy == 0) {
        const int tw = QFontMetrics(ItemFont()).horizontalAdvance(item.name);
        switch (item.txtPos) {
        case 1:
            cx = item.x + tw / 2;
            cy = item.y + ih / 2 + 30;
            break;
        case 2:
            cx = item.x + tw + iw / 2;
            cy = item.y + ih / 2;
            break;
        case 3:
            cx = item.x + iw / 2;
            cy = item.y + ih / 2;
            break;
        default:
            cx = item.x + tw / 2;
            cy = item.y + ih / 2;
            break;
        }
    }
    const int W = width();
    const int H = height();
    // From map space to view pixels: cx 100 in a map 470 wide lands at 200 in a view 940 wide.
    int px = static_cast<int>(static_cast<float>(W) * cx / mapWidth);
    int py = static_cast<int>(static_cast<float>(H) * cy / mapHeight);
    // Keeps the whole icon inside the view. The lower bound is applied last, so it wins when the
    // view is smaller than the icon: for a width of 10 and an icon of 24, min gives at most -2 and
    // max then gives 12.
    px = std::max(iw / 2, std::min(px, W - iw / 2));
    py = std::max(ih / 2, std::min(py, H - ih / 2));

    // Stored in the item because GetItemAt, the overlay and the label all work from this
    // rectangle.
    item.iconRect = QRect(px - iw / 2, py - ih / 2, iw, ih);
    painter.drawImage(item.iconRect, icon);

    if (choice.overlay) {
        const QImage overlay = table.Get(GetDisconnectedIconPath(m_IconSet));
        const QSize overlaySize = LogicalSize(overlay);
        const QPoint topLeft =
            GetBadgePos(item.iconRect.center(), overlaySize.width(), m_IconSet, choice.overlayPosition);
        painter.drawImage(QRect(topLeft, overlaySize), overlay);
    }
    if (m_blShowItemName)
        PaintLabel(painter, item);
}

void ImgView::PaintLabel(QPainter& painter, const EmapItemInfo& item)
{
    PainterStyleGuard guard(&painter, 50, 12, QColor());
    // The margin is 10 pixels left and right and 2 above and below, as the text is centred: a
    // 60x16 name gets an 80x20 box.
    const QSize box = QFontMetrics(painter.font()).boundingRect(item.name).size() + QSize(20, 4);
    int iconAnchor = 0;
    int labelAnchor = 0;
    // The label's anchor is laid on the icon's anchor, so the two rectangles meet at that point.
    // Positions 0 and 1 use the same pair of anchors swapped, and so do 2 and 3.
    switch (item.txtPos) {
    case 0:
        iconAnchor = 7;
        labelAnchor = 1;
        break;
    case 1:
        iconAnchor = 1;
        labelAnchor = 7;
        break;
    case 2:
        iconAnchor = 3;
        labelAnchor = 5;
        break;
    case 3:
        iconAnchor = 5;
        labelAnchor = 3;
        break;
    default:
        break;
    }
    const QRect label = RectAtAnchor(GetAnchorPointInRect(item.iconRect, iconAnchor), labelAnchor, box);
    painter.fillRect(label, QColor(0, 0, 0, 163));
    painter.setPen(QPen(QColor(255, 255, 255, 204), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(label);
    painter.setPen(QColor(QStringLiteral("#F2F2F2")));
    painter.drawText(label, Qt::AlignCenter, item.name);
}
