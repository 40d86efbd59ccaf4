/*
 * Draws a map picture with its items on top and, in editor mode, takes items and picture files by
 * drag and drop. The picture is fitted into the widget and centred in a label, and the geometry of
 * that label is the reference for item positions, so a picture has to be shown before items are
 * placed and the items are placed again after a resize. Loaded items are copies of the caller's
 * holders; dropped ones go through PlaceMovedItem, which adjusts the text side and keeps the icon
 * on the picture. The name and icon size options are kept in the view so that items created later
 * get them too.
 */
#include "main/app/Emap/EmapViewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoDragItems.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Emap/Icons/EmapItemIcons.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/EmapRecord.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {
// Looks at the first URL alone. A web address, a folder or a file that does not exist gives an
// empty string, which the drag handlers read as "not a picture file from outside".
QString OutsideFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty())
        return QString();
    const QUrl url = mime->urls().first();
    if (!url.isLocalFile())
        return QString();
    const QString path = url.toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}
} // namespace

// Picks the side of the icon for an item's text so that the item stays within the image. t is the
// present choice, P the item's top left corner in image coordinates, L the image size and A the
// icon's centre within the item. It computes a code and moves nothing; when no test applies, t
// comes back unchanged.
int ChooseEmapTextPos(int t, const QPoint& P, const QSize& L, const QSize& item, const QSize& icon, const QSize& text,
                      const QPoint& A)
{
    const int W = item.width(), H = item.height(), w = icon.width(), h = icon.height();
    const int Tw = text.width(), Th = text.height();
    int n = t;
    switch (t) {
    case 0:
        // Take an image of 494 x 384, an item of 60 x 50 and an icon 32 wide. At P.x = -5 the item
        // crosses the left edge and gets 3; at P.x = 450 its right edge is 510, beyond 494, and it
        // gets 2.
        if (L.width() > W + w) {
            if (P.x() < 0)
                n = 3;
            else if (L.width() < W + P.x())
                n = 2;
        }
        // Runs after the side test and may replace its result, because the item crosses the bottom
        // edge. With the same sizes, A.x = 30 and P = (200, 350), the bottom is at 400; 3 * 30 +
        // 16 + 200 = 306 is below 494, so the text goes to 3.
        if (L.height() < H + P.y()) {
            if (3 * A.x() + w / 2 + P.x() < L.width())
                n = 3;
            else if (P.x() - w / 2 - A.x() >= 0)
                n = 2;
            else
                n = 1;
            if (L.width() < W + w)
                n = 1;
        }
        break;
    case 1:
        // Returns to 0 once the image has room for the item and another text height beneath it.
        // The side tests that follow can still override this.
        if (L.height() > H + Th + P.y())
            n = 0;
        if (L.width() > W + w) {
            if (P.x() < 0 && 3 * A.x() + w / 2 + P.x() < L.width())
                n = 3;
            else if (L.width() < W + P.x() && P.x() - w / 2 - A.x() > 0)
                n = 2;
        }
        break;
    case 2:
        // Position 0 is preferred again as soon as the text fits there. With a text of 40 x 18, an
        // icon of 32 x 32 and P = (100, 100), the sums are 192 against 494 and 150 against 384, so
        // 0 is chosen. Otherwise an item past the left edge changes to 3 if the width allows, else
        // to 1 when there is no height left, else to 0.
        if (3 * Tw / 2 + P.x() + w < L.width() && Th + h + P.y() < L.height() && Tw / 2 + w / 2 + P.x() > 0)
            n = 0;
        else if (P.x() < 0)
            n = L.width() >= W + P.x() + Tw ? 3 : L.height() < H + Th + P.y() ? 1 : 0;
        break;
    case 3:
        // The counterpart of case 2 for the right edge: back to 0 when the text fits, otherwise 2
        // if the text's width is available on the left, then 1 or 0 by height.
        if (2 * A.x() - W / 2 + P.x() > 0 && Th + h + P.y() < L.height() && Tw / 2 + w / 2 + P.x() < L.width())
            n = 0;
        else if (L.width() < W + P.x())
            n = P.x() >= Tw ? 2 : L.height() < H + Th + P.y() ? 1 : 0;
        break;
    default:
        break;
    }
    return n;
}

EmapViewWidget::EmapViewWidget(QWidget* parent, bool viewerMode) : QWidget(parent), m_blViewer(viewerMode)
{
    InitEmapResources();
    m_pBackground = new QWidget(this);
    m_pBackground->setObjectName(viewerMode ? QStringLiteral("EmapViewWidget") : QStringLiteral("EmapEditorBG"));
    if (!viewerMode)
        m_pBackground->setStyleSheet(QStringLiteral("QWidget#EmapEditorBG{background-color: #EEEEEE;}"));
    auto* layout = new QHBoxLayout(m_pBackground);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pImageLabel = new QLabel(m_pBackground);
    m_pImageLabel->setObjectName(QStringLiteral("EmapImg"));
    layout->addWidget(m_pImageLabel, 0, Qt::AlignCenter);
    m_pDropMask = new DragTargetMask(this);
    m_pDropMask->SetHintText(GetTextByKey(QStringLiteral("emap_drop_file")));
    m_pDropMask->hide();
    // Viewer mode takes no drops, so the drag handlers below serve the editor.
    setAcceptDrops(!viewerMode);
}

void EmapViewWidget::ShowPicture(const QImage& image)
{
    m_pBackground->setFixedSize(size());
    QImage shown = image;
    // Pictures are only ever reduced. The side that exceeds the widget by the larger factor
    // decides: 1600 x 900 in 636 x 462 has factors of about 2.5 and 1.9, so it is scaled to a
    // width of 636 and the height then fits as well.
    if (!image.isNull() && width() > 0 && height() > 0 && (image.width() > width() || image.height() > height())) {
        if (double(image.width()) / width() > double(image.height()) / height())
            shown = image.scaledToWidth(width(), Qt::SmoothTransformation);
        else
            shown = image.scaledToHeight(height(), Qt::SmoothTransformation);
    }
    const int scale = std::max(1, GetImageScale());
    QPixmap pixmap = QPixmap::fromImage(shown);
    if (image.devicePixelRatio() > 1)
        pixmap.setDevicePixelRatio(image.devicePixelRatio());
    // The label is sized in logical pixels: a pixmap 200 wide with a ratio of 2 takes up 100. A
    // null picture shrinks the label to nothing.
    m_pImageLabel->setFixedSize(pixmap.isNull() ? QSize(0, 0) : pixmap.size() / pixmap.devicePixelRatio());
    m_pImageLabel->setPixmap(pixmap);
    (void)scale;
    // Forces the layout to run now. Callers read the label's position right after this, and
    // without it they would place items by the old one.
    m_pBackground->layout()->activate();
}

void EmapViewWidget::SetImage(const QImage& image)
{
    m_image = image;
    ShowPicture(m_image);
}

// On failure the previous picture and bytes both stay, so a bad file does not disturb what is
// shown. On success the encoded bytes are kept next to the decoded image.
bool EmapViewWidget::SetImageData(const QByteArray& data)
{
    const QImage image = DecodeEmapImageBytes(data);
    if (image.isNull())
        return false;
    m_imageData = data;
    SetImage(image);
    return true;
}

void EmapViewWidget::ShowDefaultImage()
{
    ClearItems();
    QImage picture(ScalePath(QStringLiteral(":/Emap/images/%x/Default/icon_default_emap_xl.png")));
    picture.setDevicePixelRatio(std::max(1, GetImageScale()));
    ShowPicture(picture);
}

void EmapViewWidget::ClearItems()
{
    // Items are hidden at once but deleted by the event loop, because one of them may still be
    // handling an event or emitting a signal.
    for (EmapItemWidget* item : m_items) {
        item->hide();
        item->deleteLater();
    }
    m_items.clear();
    m_blEdited = false;
}

// Items are children of the background, so their positions are in its coordinates. Only editable
// ones report removal and edits and carry the drag scope; the press signals are connected in
// LoadItems.
EmapItemWidget* EmapViewWidget::NewItem(bool editable)
{
    auto* item = new EmapItemWidget(m_pBackground, editable);
    item->SetView(this);
    item->SetShowName(m_blShowNames);
    item->SetLargeIcon(m_blLargeIcons);
    if (editable) {
        connect(item, &EmapItemWidget::SigReturnToSrcList, this, &EmapViewWidget::SigReturnToSrcList);
        connect(item, &EmapItemWidget::SigItemRemove, this, &EmapViewWidget::SlotRemove);
        connect(item, &EmapItemWidget::SigItemEdited, this, &EmapViewWidget::SlotItemEdited);
        item->SetDragScopeId(m_dragScopeId);
    }
    return item;
}

// Replaces all items with copies of the holders, skipping null entries. The holders remain the
// caller's. Existing items go first, so a load never adds to the previous one.
void EmapViewWidget::LoadItems(const QList<EmapItemWidget*>& holders, bool editable)
{
    ClearItems();
    for (EmapItemWidget* holder : holders) {
        if (!holder)
            continue;
        EmapItemWidget* item = NewItem(editable);
        const Json::Value& record = holder->Record();
        if (!editable) {
            // A read-only item forwards just the press signal of its own kind. A record without a
            // known type is displayed but does nothing when pressed.
            switch (GetJsonIntInRange(record, "type", -1)) {
            case 0:
                connect(item, &EmapItemWidget::SigCamItemPress, this, &EmapViewWidget::SigCamItemPress);
                break;
            case 1:
                connect(item, &EmapItemWidget::SigEmapItemPress, this, &EmapViewWidget::SigEmapItemPress);
                break;
            case 2:
                connect(item, &EmapItemWidget::SigDoorItemPress, this, &EmapViewWidget::SigDoorItemPress);
                break;
            case 3:
                connect(item, &EmapItemWidget::SigIOModuleItemPress, this, &EmapViewWidget::SigIOModuleItemPress);
                break;
            case 4:
                connect(item, &EmapItemWidget::SigPosItemPress, this, &EmapViewWidget::SigPosItemPress);
                break;
            default:
                break;
            }
        }
        // The holder's record was taken from the reply already: copy it with its state.
        item->SetItemInfo(record);
        item->SetState(holder->GetState());
        item->UpdateIcon();
        item->SetName(QString::fromStdString(GetJsonString(record, "name", "")));
        // Set before placing, since the text side can change where the icon sits inside the item.
        item->SetTextPos(GetJsonIntInRange(record, "txtPos", 0));
        item->PlaceOnView(m_pImageLabel->pos(), m_pImageLabel->size());
        item->show();
        m_items.append(item);
    }
    if (editable)
        m_blEdited = false;
    // The new items' polish and layout requests are settled in one pass (see BuildItemHolders).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void EmapViewWidget::LoadViewItems(const QList<EmapItemWidget*>& holders)
{
    LoadItems(holders, false);
}

void EmapViewWidget::LoadEditableItems(const QList<EmapItemWidget*>& holders)
{
    LoadItems(holders, true);
}

void EmapViewWidget::SetHideItemNames(bool hide)
{
    m_blShowNames = !hide;
    for (EmapItemWidget* item : m_items) {
        // Hiding or showing the name can move the icon within the item, so the item is shifted the
        // other way to keep the icon still on the map. If the anchor's x goes from 40 to 16, an
        // item at 100 moves to 124 and the icon's centre stays at 140.
        const QPoint before = item->GetIconAnchor();
        item->SetShowName(!hide);
        item->SetTextPos(GetJsonIntInRange(item->Record(), "txtPos", 0));
        item->move(item->pos() + before - item->GetIconAnchor());
    }
}

void EmapViewWidget::SetSmallIcons(bool small)
{
    m_blLargeIcons = !small;
    for (EmapItemWidget* item : m_items)
        item->SetLargeIcon(!small);
}

void EmapViewWidget::SlotRemove()
{
    // Works on the emitting item, so it has to be reached through a signal; a direct call finds no
    // sender and does nothing.
    auto* item = qobject_cast<EmapItemWidget*>(sender());
    if (!item)
        return;
    // Taken off the list first, so that later loops over the items do not meet one that is waiting
    // for deletion.
    m_items.removeAll(item);
    item->hide();
    item->deleteLater();
    m_blEdited = true;
}

void EmapViewWidget::SlotItemEdited()
{
    m_blEdited = true;
}

void EmapViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pDropMask->setGeometry(rect());
    // Without a picture of its own the view draws the default one, which also clears the items.
    if (m_image.isNull())
        ShowDefaultImage();
    else
        ShowPicture(m_image);
    for (EmapItemWidget* item : m_items)
        item->PlaceOnView(m_pImageLabel->pos(), m_pImageLabel->size());
}

bool EmapViewWidget::InsideImage(const QPoint& point) const
{
    const QRect image(m_pImageLabel->mapTo(this, QPoint(0, 0)), m_pImageLabel->size());
    // QRect::right() is left + width - 1, so adding 1 makes the far edge count as inside: a label
    // at 10 with a width of 100 accepts x from 10 to 110. The bottom works the same way.
    return point.x() >= image.left() && point.x() <= image.right() + 1 && point.y() >= image.top() &&
           point.y() <= image.bottom() + 1;
}

void EmapViewWidget::ShowDropMask(bool show)
{
    m_pDropMask->setGeometry(rect());
    m_pDropMask->setVisible(show);
    if (show)
        m_pDropMask->raise();
}

void EmapViewWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // A file from outside carries no scope id, which is why it is recognised before the scope
    // comparison that would refuse it.
    if (!OutsideFile(mime).isEmpty() && !mime->hasFormat(QStringLiteral("DragScopeId"))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        ShowDropMask(true);
        return;
    }
    // Items can only be dragged within the same scope. A view with an empty scope id refuses them
    // too, as two missing ids would otherwise compare equal.
    if (!mime || mime->data(QStringLiteral("DragScopeId")) != m_dragScopeId || m_dragScopeId.isEmpty()) {
        event->ignore();
        return;
    }
    if (mime->hasFormat(QStringLiteral("DragFromSrcList")) || mime->hasFormat(QStringLiteral("DragFromEmapView"))) {
        event->acceptProposedAction();
        // The event position belongs to this view, while the item moves in its parent's
        // coordinates.
        if (auto* item = qobject_cast<EmapItemWidget*>(event->source()))
            item->MoveToCursor(item->parentWidget() ? item->parentWidget()->mapFrom(this, event->pos()) : event->pos());
        return;
    }
    event->ignore();
}

void EmapViewWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (mime && mime->hasFormat(QStringLiteral("DragFromSrcList"))) {
        // A new item shows by the cursor whether it may be dropped here. An item already on the
        // map is accepted everywhere, so that it keeps following the cursor, and dropEvent makes
        // the check.
        event->setAccepted(InsideImage(event->pos()));
        return;
    }
    if (mime && mime->hasFormat(QStringLiteral("DragFromEmapView"))) {
        if (auto* item = qobject_cast<EmapItemWidget*>(event->source()))
            item->MoveToCursor(item->parentWidget() ? item->parentWidget()->mapFrom(this, event->pos()) : event->pos());
    }
    event->accept();
}

void EmapViewWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    ShowDropMask(false);
    QWidget::dragLeaveEvent(event);
}

void EmapViewWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    const QString file = OutsideFile(mime);
    if (!file.isEmpty() && !mime->hasFormat(QStringLiteral("DragScopeId"))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        ShowDropMask(false);
        emit SigExternImageDropped(file);
        return;
    }
    if (!mime || mime->data(QStringLiteral("DragScopeId")) != m_dragScopeId || !InsideImage(event->pos())) {
        event->ignore();
        return;
    }
    if (mime->hasFormat(QStringLiteral("DragFromSrcList"))) {
        AddItemFromMime(mime, event->pos());
    } else if (mime->hasFormat(QStringLiteral("DragFromEmapView"))) {
        auto* item = qobject_cast<EmapItemWidget*>(event->source());
        // Only an item of this view may land here. One that belongs to another view, or was
        // removed during the drag, is refused.
        if (!item || !m_items.contains(item)) {
            event->ignore();
            return;
        }
        if (item->parentWidget() != m_pBackground)
            item->setParent(m_pBackground);
        item->show();
        item->raise();
        // Subtracting the point where the item was gripped gives its top left corner, so it does
        // not jump to the cursor.
        PlaceMovedItem(item, event->pos() - item->GetPressPoint());
    } else {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

EmapItemWidget* EmapViewWidget::AddItemFromMime(const QMimeData* mime, const QPoint& point)
{
    EmapItemWidget* item = NewItem(true);
    item->SetName(mime->text());
    // The item receives the point relative to the image, while PlaceMovedItem below expects view
    // coordinates.
    item->SetItemFromMime(mime, point - m_pImageLabel->mapTo(this, QPoint(0, 0)));
    item->UpdateIcon();
    item->SetShowName(m_blShowNames);
    item->SetTextPos(0);
    // The anchor is read after the icon, name visibility and text side are set, as it depends on
    // the finished arrangement; the icon's centre then lies under the cursor.
    PlaceMovedItem(item, point - item->GetIconAnchor());
    item->show();
    m_items.append(item);
    m_blEdited = true;
    return item;
}

// Settles an item at pos, its wanted top left corner in view coordinates. Text side and icon
// limits are worked out relative to the image; the result is saved in those coordinates and
// shifted by the label's offset for the actual move.
void EmapViewWidget::PlaceMovedItem(EmapItemWidget* item, QPoint pos)
{
    const QPoint labelPos = m_pImageLabel->mapTo(this, QPoint(0, 0));
    const QPoint labelInBackground = m_pImageLabel->pos();
    QPoint P = pos - labelPos;
    const QSize L = m_pImageLabel->size();
    const QSize icon = item->GetIconLabel()->size();
    const QPoint before = item->GetIconAnchor();
    const int t = GetJsonIntInRange(item->Record(), "txtPos", 0);
    const int n = ChooseEmapTextPos(t, P, L, item->size(), icon, item->GetTextBox()->size(), before);
    if (n != t) {
        item->SetTextPos(n);
        // Changing the side moves the icon inside the item; this correction leaves the icon where
        // it was dropped.
        P += before - item->GetIconAnchor();
    }
    // R is the icon's top left corner on the image. Only the icon is held inside, so a text may
    // reach over the edge. With an image 494 wide, an icon 32 wide and R.x = 470, the excess is
    // 470 + 32 - 494 = 8 and the item moves 8 to the left.
    const QPoint R = P + item->GetIconAnchor() - QPoint(icon.width() / 2, icon.height() / 2);
    if (R.x() < 0)
        P.rx() += -R.x();
    else if (R.x() + icon.width() > L.width())
        P.rx() -= R.x() + icon.width() - L.width();
    if (R.y() < 0)
        P.ry() += -R.y();
    else if (R.y() + icon.height() > L.height())
        P.ry() -= R.y() + icon.height() - L.height();
    item->SaveItemPosition(P);
    item->move(P + labelInBackground);
}
