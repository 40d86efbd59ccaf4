/*
 * Fills one pop-up with icons built from a group record and turns clicks, typing and drags on them
 * into changes of that record. ShowGroup builds the icons, the drag handlers move them inside the
 * flow layout, and setVisible(false) copies the layout order into the group icon before the
 * desktop saves. The flow layout, not m_members, holds the current order. A drag keeps its state
 * in two indexes, a placeholder and a dragged-out pointer, which survive leaving and coming back
 * until SlotClearDragInfo resets them.
 */
#include "main/desktop/TaskBar/ShortcutGroupWidget.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Grid/UlvoFlowLayout.h"
#include "gui/Widget/UlvoDragItems.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/Module/DragDropManager.h"
#include "main/desktop/TaskBar/ShortcutGroupIcon.h"
#include "main/desktop/TaskBar/ShortcutIcon.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QString kFromDesktop = QStringLiteral("DragShortcutFromDesktop");
const QString kFromMainMenu = QStringLiteral("DragShortcutFromMainMenu");
const QString kFromGroup = QStringLiteral("DragShortcutFromGroupWidget");
// Centres the 20 pixel high arrow on the 192 pixel high pop-up at offset 0: (192 - 20) / 2 = 86.
constexpr int kArrowTop = 86;

// The hook lives in a local static, so it is constructed on first use and does not depend on the
// order in which globals are initialised.
std::function<void(bool)>& BackdropHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

// The pixmap is allocated in device pixels but painted in logical ones. At a scale of 1.5 it has
// 17 x 30 pixels, while the coordinates below still run over 11 x 20.
QPixmap ArrowPixmap()
{
    const qreal scale = GetScaleFactor();
    QPixmap pixmap(qRound(11 * scale), qRound(20 * scale));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(QStringLiteral("#ABABAB")));
    painter.drawLine(QPointF(9, 0), QPointF(0, 10));
    painter.drawLine(QPointF(0, 10), QPointF(9, 19));
    QPainterPath triangle;
    triangle.moveTo(11, -1);
    triangle.lineTo(0, 10);
    triangle.lineTo(11, 20);
    triangle.closeSubpath();
    painter.fillPath(triangle, QColor(40, 45, 50, 230));
    return pixmap;
}
} // namespace

ULVO_REGISTER_HOOK("ShortcutGroupWidget::SetBackdropHook", [] { return bool(BackdropHook()); });

void ShortcutGroupWidget::SetBackdropHook(std::function<void(bool)> hook)
{
    BackdropHook() = std::move(hook);
}

ShortcutGroupWidget::ShortcutGroupWidget(QWidget* parent, Desktop* desktop) : QWidget(parent), m_pDesktop(desktop)
{
    m_scrollTimer.setInterval(50);
    connect(&m_scrollTimer, &QTimer::timeout, this, &ShortcutGroupWidget::SlotMoveScrollBar);
    m_cleanupTimer.setSingleShot(true);
    m_cleanupTimer.setInterval(10000);
    connect(&m_cleanupTimer, &QTimer::timeout, this, &ShortcutGroupWidget::SlotDeleteUnusedShortcut);

    // The width is the arrow's 11 pixels plus the 316 of the frame, which the layout aligns to the
    // right. The arrow stands at x = 2, so its last two columns lie over the frame; it is raised
    // and the frame lowered to keep them in view.
    setFixedSize(327, 192);
    setAcceptDrops(true);

    m_pFrame = new QWidget(this);
    m_pFrame->setObjectName(QStringLiteral("ShortcutGroupFrameWidget"));
    m_pFrame->setAttribute(Qt::WA_StyledBackground);
    m_pFrame->setFixedSize(316, 192);
    UlvoDropShadowEffect::ApplyEffect(m_pFrame, 0, true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pFrame, 0, Qt::AlignRight);
    m_pFrame->lower();

    m_pArrow = new QLabel(this);
    m_pArrow->setFixedSize(11, 20);
    m_pArrow->setPixmap(ArrowPixmap());
    SetArrowOffset(0);
    m_pArrow->raise();

    auto* header = new QWidget(m_pFrame);
    header->setFixedSize(316, 45);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(10, 7, 10, 0);
    headerLayout->setSpacing(0);
    m_pNameEdit = new UlvoLineEdit(header, 1, true, 64, false);
    m_pNameEdit->setObjectName(QStringLiteral("ShortcutGroupLineEdit"));
    m_pNameEdit->setFixedSize(294, 30);
    m_pNameEdit->setAcceptDrops(false);
    // QLineEdit emits textEdited for user input only. The setText in ShowGroup therefore does not
    // count as a rename and causes no save.
    connect(m_pNameEdit, &QLineEdit::textEdited, this, &ShortcutGroupWidget::SlotUpdateGroupName);
    headerLayout->addWidget(m_pNameEdit, 0, Qt::AlignCenter);
    headerLayout->addSpacing(7);
    auto* separator = new QWidget(header);
    separator->setFixedSize(296, 1);
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setStyleSheet(QStringLiteral("background-color: #ABABAB;"));
    headerLayout->addWidget(separator);

    m_pScrollArea = new UlvoScrollArea(m_pFrame);
    m_pScrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pScrollArea->setWidgetResizable(true);
    m_pContent = new QWidget(m_pScrollArea);
    m_pFlowLayout = new UlvoFlowLayout(m_pContent, 42, 8, true);
    m_pFlowLayout->setContentsMargins(20, 0, 0, 0);
    m_pScrollArea->setWidget(m_pContent);

    auto* frameLayout = new QVBoxLayout(m_pFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(header);
    frameLayout->addWidget(m_pScrollArea);
    // Calls the base version on purpose: the override would run the backdrop check and the
    // write-back, which belong to closing a filled pop-up.
    QWidget::setVisible(false);
}

ShortcutGroupIcon* ShortcutGroupWidget::GetGroupIcon() const
{
    return m_pGroupIcon;
}

void ShortcutGroupWidget::SetArrowOffset(int offset)
{
    m_pArrow->move(2, kArrowTop + offset);
}

// Rebuilds the pop-up for another group without showing it. A null groupIcon is allowed and only
// skips the badges. With fromDrag the last record in "subItems" is taken as the shortcut just
// merged in: its icon becomes the placeholder, with its content hidden until SlotClearDragInfo
// ends the drag.
void ShortcutGroupWidget::ShowGroup(ShortcutGroupIcon* groupIcon, const Json::Value& record, bool fromDrag)
{
    m_pGroupIcon = groupIcon;
    m_record = record;
    for (ShortcutIcon* member : qAsConst(m_members)) {
        m_pFlowLayout->removeWidget(member);
        delete member;
    }
    m_members.clear();
    static const Json::Value null;
    // A record that is no object, or a title that is no string, reads as an empty name instead of
    // being indexed or converted.
    const Json::Value& title = record.type() == Json::objectValue ? record["title"] : null;
    const QString name = title.type() == Json::stringValue ? QString::fromStdString(title.asString()) : QString();
    if (m_pNameEdit->text() != name)
        m_pNameEdit->setText(name);
    const Json::Value& items = record.type() == Json::objectValue ? record["subItems"] : null;
    if (items.type() != Json::arrayValue)
        return;
    for (const Json::Value& item : items) {
        auto* icon = new ShortcutIcon(m_pContent, AppTypeFromJson(item), item, 64, 128, true);
        icon->SetDragSourceName(kFromGroup);
        icon->SetBadgePos(QPoint(30, 66));
        // Qt runs directly connected slots in the order of connection, so the desktop gets the
        // click before the pop-up hides.
        connect(icon, &AppIconBase::SigClickApp, m_pDesktop, &Desktop::SigCreateApp);
        connect(icon, &AppIconBase::SigClickApp, this, &QWidget::hide);
        connect(icon, &AppIconBase::SigRightClicked, m_pDesktop, &Desktop::SlotShortcutRightClicked);
        connect(icon, &QObject::destroyed, m_pDesktop, &Desktop::SlotHideContextMenu);
        m_members.append(icon);
        m_pFlowLayout->addWidget(icon);
    }
    if (fromDrag && !m_members.isEmpty()) {
        m_pPlaceholder = m_members.last();
        m_pPlaceholder->SetContentVisible(false);
        ListenForDragItemDelete(this, &ShortcutGroupWidget::SlotClearDragInfo, true);
    }
    // A later close writes the group back and saves.
    m_pFlowLayout->SetDirty(true);
    m_pFlowLayout->update();
    // The group icon keeps the badge state per app type, so new member icons take theirs from it.
    // Members with a title of their own are skipped, and an alert goes before a count.
    if (m_pGroupIcon) {
        for (ShortcutIcon* member : qAsConst(m_members)) {
            if (member->HasTitle())
                continue;
            const int type = member->GetAppType();
            if (m_pGroupIcon->GetMemberAlert(type))
                member->SetBadgeAlert(true);
            else
                member->SetBadgeNum(m_pGroupIcon->GetMemberCount(type));
        }
    }
}

// Takes a member out of the group. With keep the widget is only hidden and put into m_retired, as
// SlotClearDragInfo needs for a member that was dragged out; each such call restarts the 10 second
// timer. The icon leaves the layout first because UpdateGroupRecord builds the record from what
// the layout still holds. A group that becomes empty is removed from the desktop, while one with a
// single member stays.
void ShortcutGroupWidget::RemoveMember(ShortcutIcon* icon, bool keep)
{
    if (!icon)
        return;
    m_pFlowLayout->removeWidget(icon);
    m_members.removeAll(icon);
    if (keep) {
        icon->hide();
        m_retired.insert(icon);
        m_cleanupTimer.start();
    } else {
        icon->deleteLater();
    }
    if (m_members.isEmpty()) {
        if (m_pGroupIcon)
            m_pDesktop->RemoveShortcutWidget(m_pGroupIcon);
        // Cleared before hide(), whose write-back then finds no group icon and returns early from
        // UpdateGroupRecord.
        m_pGroupIcon = nullptr;
        hide();
    } else {
        UpdateGroupRecord();
    }
    ResetScroll();
}

// Reaches the members that stand for the app itself. An icon with its own title can have the same
// app type but shows no app badge; SetMemberBadgeNum keeps the same rule.
void ShortcutGroupWidget::SetMemberBadgeAlert(int appType, bool on)
{
    for (ShortcutIcon* member : qAsConst(m_members))
        if (!member->HasTitle() && member->GetAppType() == appType)
            member->SetBadgeAlert(on);
}

void ShortcutGroupWidget::SetMemberBadgeNum(int appType, int count)
{
    for (ShortcutIcon* member : qAsConst(m_members))
        if (!member->HasTitle() && member->GetAppType() == appType)
            member->SetBadgeNum(count);
}

// Reads the order from the layout because Reorder moves layout items and leaves m_members alone.
// After A is dragged to the end of A, B, C, the record gets B, C, A while m_members is still A, B,
// C. Other fields of the record, such as the title, are kept.
void ShortcutGroupWidget::UpdateGroupRecord()
{
    if (!m_pGroupIcon)
        return;
    Json::Value items(Json::arrayValue);
    for (int i = 0; i < m_pFlowLayout->count(); ++i)
        if (auto* icon = qobject_cast<ShortcutIcon*>(m_pFlowLayout->itemAt(i)->widget()))
            items.append(icon->GetShortcutData());
    if (m_record.type() != Json::objectValue)
        m_record = Json::Value(Json::objectValue);
    m_record["subItems"] = items;
    m_pGroupIcon->SetShortcutData(m_record);
    m_pGroupIcon->UpdateGroupContent();
}

// Passes each edit on to the group icon at once, but only marks the name as changed; saving waits
// until the pop-up is hidden.
void ShortcutGroupWidget::SlotUpdateGroupName(QString strGroupName)
{
    m_blNameChanged = true;
    if (m_record.type() != Json::objectValue)
        m_record = Json::Value(Json::objectValue);
    m_record["title"] = strGroupName.toStdString();
    if (m_pGroupIcon) {
        m_pGroupIcon->SetShortcutData(m_record);
        m_pGroupIcon->SetTitle();
    }
}

// QWidget's show() and hide() both end up here, so every way of closing passes the write-back
// below. The backdrop hook is called only when the visibility really changes.
void ShortcutGroupWidget::setVisible(bool visible)
{
    const bool was = isVisible();
    QWidget::setVisible(visible);
    if (BackdropHook() && was != visible)
        BackdropHook()(visible);
    if (visible) {
        ResetScroll();
        raise();
        return;
    }
    // Also when it already was hidden: a merge during a drag fills the hidden pop-up, and
    // this close step is what writes the new member into the group icon.
    const bool layoutChanged = m_pFlowLayout->IsDirty();
    const bool nameChanged = m_blNameChanged;
    m_blNameChanged = false;
    // The record has to reach the group icon before SaveShortcuts. A changed name needs no such
    // step, since SlotUpdateGroupName has already stored it there.
    if (layoutChanged) {
        UpdateGroupRecord();
        m_pFlowLayout->SetDirty(false);
    }
    if (layoutChanged || nameChanged)
        m_pDesktop->SaveShortcuts();
}

void ShortcutGroupWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_eventConnection.Connect(this, &ShortcutGroupWidget::SlotQEvent);
}

// Closes the pop-up on a mouse press outside it. The test uses global coordinates because the
// event may belong to another widget, whose local position would mean nothing here.
void ShortcutGroupWidget::SlotQEvent(QObject*, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress || !isVisible())
        return;
    const QPoint global = static_cast<QMouseEvent*>(pEvent)->globalPos();
    if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global))
        hide();
}

// The content is resized first, as the range depends on its height. The area is 147 high (192 less
// the 45 of the header), so content of 300 gives a range of 0 to 153.
void ShortcutGroupWidget::ResetScroll()
{
    m_pContent->adjustSize();
    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    bar->setRange(0, qMax(0, m_pContent->height() - m_pScrollArea->height()));
    bar->setValue(0);
}

bool ShortcutGroupWidget::IsAccepted(const QMimeData* mime)
{
    return mime->hasFormat(kFromDesktop) || mime->hasFormat(kFromMainMenu) || mime->hasFormat(kFromGroup);
}

// Starts a drag over the pop-up or resumes one that had left it. A saved index other than -1 marks
// a return, and the dragged member keeps the place it had reached. On a first entry from outside,
// the last member serves as the placeholder; for a drag from inside, the index is looked up from
// the source widget.
void ShortcutGroupWidget::dragEnterEvent(QDragEnterEvent* event)
{
    ListenForDragItemDelete(this, &ShortcutGroupWidget::SlotClearDragInfo, false);
    const QMimeData* mime = event->mimeData();
    DragDropManager* manager = GetMainDragDropManager();
    if (mime->hasFormat(kFromDesktop) || mime->hasFormat(kFromMainMenu)) {
        if (manager)
            manager->SetDragItemState(true);
        if (m_nSavedDragIndex != -1) {
            m_nDragIndex = m_nSavedDragIndex;
            m_nSavedDragIndex = -1;
        } else {
            if (UlvoDragIcon* picture = GetMainDragIcon()) {
                picture->SetBadgeFixed(true);
                picture->SetBadge(UlvoDragIcon::BADGE_NONE);
            }
            if (!m_members.isEmpty()) {
                m_pPlaceholder = m_members.last();
                m_pPlaceholder->SetContentVisible(false);
            }
            m_nDragIndex = m_members.size() - 1;
        }
        event->accept();
    } else if (mime->hasFormat(kFromGroup)) {
        if (manager)
            manager->SetDragItemState(true);
        if (UlvoDragIcon* picture = GetMainDragIcon())
            picture->SetBadge(UlvoDragIcon::BADGE_NONE);
        // Coming back cancels the way out that DragLeft had noted, so the member stays in the
        // group.
        m_pDraggedOut = nullptr;
        if (m_nSavedDragIndex != -1) {
            m_nDragIndex = m_nSavedDragIndex;
            m_nSavedDragIndex = -1;
        } else {
            auto* source = qobject_cast<QWidget*>(event->source());
            m_nDragIndex = source ? m_pFlowLayout->indexOf(source) : -1;
        }
        event->accept();
    } else {
        event->ignore();
    }
}

void ShortcutGroupWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!IsAccepted(event->mimeData())) {
        event->ignore();
        return;
    }
    // Scrolling goes before sorting: while the pointer is in an edge zone, no member changes its
    // place.
    if (!AutoScroll(event->pos()))
        Reorder(event->pos());
    if (DragDropManager* manager = GetMainDragDropManager())
        manager->MoveDragItem(this, event->pos());
    event->accept();
}

// The zones are the top and bottom 10 pixels of the scroll area, 0 to 10 and 137 to 147 at a
// height of 147. Each move stops the timer first, so leaving a zone ends the scrolling, while a
// pointer resting in one keeps it going.
bool ShortcutGroupWidget::AutoScroll(const QPoint& point)
{
    const int y = m_pScrollArea->mapFrom(this, point).y();
    const int h = m_pScrollArea->height();
    m_scrollTimer.stop();
    if (y >= 0 && y <= 10)
        m_blScrollUp = true;
    else if (y >= h - 10 && y <= h)
        m_blScrollUp = false;
    else
        return false;
    m_scrollTimer.start();
    return true;
}

// Runs every 50 ms in steps of 20 pixels, about 400 pixels a second. QScrollBar clamps the value,
// so the last step may be shorter; the tick after it finds the bar at its end and stops the timer.
void ShortcutGroupWidget::SlotMoveScrollBar()
{
    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    const int next = bar->value() + (m_blScrollUp ? -20 : 20);
    if (bar->value() < bar->minimum() || bar->value() > bar->maximum() ||
        (m_blScrollUp && bar->value() == bar->minimum()) || (!m_blScrollUp && bar->value() == bar->maximum())) {
        m_scrollTimer.stop();
        return;
    }
    bar->setValue(next);
}

// Finds the cell under the pointer and moves the dragged member before or after it, depending on
// the half that was hit. Returns true only if the layout made the move.
bool ShortcutGroupWidget::Reorder(const QPoint& point)
{
    const QPoint p = m_pScrollArea->mapFrom(this, point);
    const int scroll = m_pScrollArea->verticalScrollBar()->value();
    int c = -1;
    QRect r;
    for (int i = 0; i < m_pFlowLayout->count(); ++i) {
        if (!qobject_cast<ShortcutIcon*>(m_pFlowLayout->itemAt(i)->widget()))
            continue;
        // Item geometry is relative to the scrolled content, the pointer to the visible area, so
        // the scroll offset is taken off before comparing.
        const QRect g = m_pFlowLayout->itemAt(i)->geometry().translated(0, -scroll);
        if (g.contains(p)) {
            c = i;
            r = g;
            break;
        }
    }
    const int d = m_nDragIndex;
    if (c == d || c < 0)
        return false;
    // The two zones overlap, and the left one is tested first. For a cell at x = 20 to 83, left
    // covers 0 to 51 and right 32 to 83, so inside the cell the switch comes at 52.
    const QRect left(r.left() - 20, r.top(), r.width() / 2 + 20, r.height());
    const QRect right(left.right() + 1 - 20, r.top(), r.width() / 2 + 20, r.height());
    // The target is the index the member has after the move. Coming from the front, the cells
    // behind it close up by one: from 0 over cell 2, the left half gives 1 and the right half 2.
    // Coming from behind nothing shifts: from 3 over cell 1, the halves give 1 and 2.
    int target;
    if (left.contains(p))
        target = d < c ? c - 1 : c;
    else if (right.contains(p))
        target = d < c ? c : c + 1;
    else
        return false;
    if (!m_pFlowLayout->MoveItem(d, target))
        return false;
    // The index has to follow the member, since the next move event starts from it.
    m_nDragIndex = target;
    return true;
}

void ShortcutGroupWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    DragLeft();
    event->accept();
}

// Only notes that a member may be going out; it stays in the layout until SlotClearDragInfo runs,
// so the drag can still return. A placeholder means that the drag came from outside, and then
// there is no member to mark.
void ShortcutGroupWidget::DragLeft()
{
    m_nSavedDragIndex = m_nDragIndex;
    if (!m_pPlaceholder && m_nDragIndex >= 0 && m_nDragIndex < m_pFlowLayout->count()) {
        m_pDraggedOut = qobject_cast<ShortcutIcon*>(m_pFlowLayout->itemAt(m_nDragIndex)->widget());
        if (UlvoDragIcon* picture = GetMainDragIcon()) {
            picture->SetBadgeFixed(true);
            picture->SetBadge(UlvoDragIcon::BADGE_ADD);
        }
    }
    ListenForDragItemDelete(this, &ShortcutGroupWidget::SlotClearDragInfo, true);
}

void ShortcutGroupWidget::dropEvent(QDropEvent* event)
{
    if (!IsAccepted(event->mimeData())) {
        event->ignore();
        return;
    }
    SlotClearDragInfo();
    event->accept();
}

// The common end of a drag, reached by a drop here or through the listener set in DragLeft and
// ShowGroup. It shows the placeholder again, moves a member that was dragged out to the desktop
// and resets the indexes, so that the next dragEnterEvent counts as a first entry.
void ShortcutGroupWidget::SlotClearDragInfo()
{
    ListenForDragItemDelete(this, &ShortcutGroupWidget::SlotClearDragInfo, false);
    if (m_pPlaceholder) {
        m_pPlaceholder->SetContentVisible(true);
        m_pPlaceholder = nullptr;
    }
    if (ShortcutIcon* out = m_pDraggedOut) {
        // Cleared before the calls below, so that a nested run of this slot would not move the
        // same member twice.
        m_pDraggedOut = nullptr;
        m_pDesktop->AddShortcut(out->GetShortcutData());
        RemoveMember(out, true);
    }
    m_nDragIndex = -1;
    m_nSavedDragIndex = -1;
    m_scrollTimer.stop();
}

void ShortcutGroupWidget::SlotDeleteUnusedShortcut()
{
    DeleteRetiredWidgets(m_retired, m_pFlowLayout);
}
