// The camera-group display and the press-and-drop overlay it shares with the sequence display.
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"

#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"

#include <QApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>

// Shows a layout's camera group as a picture, a tree or a preview grid, beneath an overlay that
// receives the mouse and the drops. The overlay turns presses and drops into signals, and the
// group display answers by starting a drag or by changing camGrpId in the shared status object and
// emitting SigUpdateUi. UpdateLayoutAndText picks the page from that id and the preview state.
// Since the overlay covers the pages, an event filter on it passes scrolling down to the tree and
// fetches tooltips from the grid.
LayoutEditSenseAreaWidget::LayoutEditSenseAreaWidget(QWidget* parent) : QWidget(parent), m_pInner(new QWidget(this))
{
    setProperty("CamGrpLayoutBlueBorder", false);
    m_pInner->setObjectName(QStringLiteral("SenseAreaInner"));
    // Lets a style sheet paint background and border on this bare QWidget.
    m_pInner->setAttribute(Qt::WA_StyledBackground, true);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_pInner);
    setAcceptDrops(true);
}

// The property sits on the outer widget while the inner one is styled. Changing a property does
// not make Qt evaluate style sheet rules again, so the inner widget is unpolished and polished by
// hand; without that the border would keep its old look.
void LayoutEditSenseAreaWidget::SetBlueBorder(bool on)
{
    setProperty("CamGrpLayoutBlueBorder", on);
    style()->unpolish(m_pInner);
    style()->polish(m_pInner);
    m_pInner->update();
}

bool LayoutEditSenseAreaWidget::HasBlueBorder() const
{
    return property("CamGrpLayoutBlueBorder").toBool();
}

// A drag with another scope id is ignored on entry. Qt then sends no move or drop for it, so the
// handlers below need no scope check of their own.
void LayoutEditSenseAreaWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (AcceptScopedDragEnter(event, m_dragScopeId))
        SetBlueBorder(true);
}

void LayoutEditSenseAreaWidget::dragMoveEvent(QDragMoveEvent* event)
{
    GetDragLabels()->MoveDragItem(this, event->pos());
    event->accept();
}

void LayoutEditSenseAreaWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    SetBlueBorder(false);
    event->accept();
}

// A drop from the source list is accepted here and then announced without the event. A drop from
// the selected list hands the event on, so the receiver decides about acceptance.
void LayoutEditSenseAreaWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (mime->hasFormat(QStringLiteral("DragFromSrcList"))) {
        SetBlueBorder(false);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        emit SigDropFromSrcList();
    } else if (mime->hasFormat(QStringLiteral("DragFromSelectedList"))) {
        SetBlueBorder(false);
        emit SigDropFromSelectedList(event);
    }
}

// In the camera-group display the slot behind this signal runs the whole drag, so the base class
// sees the press only after the drag has ended.
void LayoutEditSenseAreaWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SigDragItem();
    QWidget::mousePressEvent(event);
}

CamGroupLayoutDisplayWidget::CamGroupLayoutDisplayWidget(QWidget* parent, LayoutEditForm* form,
                                                         LayoutEditStatusInfo* status)
    : LayoutDisplayWidget(parent), m_pForm(form), m_pStatus(status)
{
    m_pPages = new QStackedLayout(this);
    m_pPages->setContentsMargins(0, 0, 0, 0);
    m_pEmptyPicture = new QLabel(this);
    m_pEmptyPicture->setObjectName(QStringLiteral("CamGrpLayoutEmpty"));
    m_pEmptyPicture->setAlignment(Qt::AlignCenter);
    m_pEmptyPicture->setPixmap(LoadScaledPixmap(
        QStringLiteral(":/Camera/images/%x/Common/icon_default_camera_group_xl.png"), QSize(200, 160)));
    m_pGroupTree = new UlvoSrcTreeWidget(this, 0, 0, 0);
    m_pGroupTree->SetListMode(4);
    m_pPreviewGrid = new DragDropLayoutDisplayWidget(this, form, status);
    m_pPages->addWidget(m_pEmptyPicture);
    m_pPages->addWidget(m_pGroupTree);
    m_pPages->addWidget(m_pPreviewGrid);
    // The overlay stays out of the stacked layout, which shows one page at a time. Its geometry is
    // therefore set by hand in resizeEvent and in UpdateLayoutAndText.
    m_pOverlay = new LayoutEditSenseAreaWidget(this);
    m_pOverlay->installEventFilter(this);
    connect(m_pOverlay, &LayoutEditSenseAreaWidget::SigDragItem, this, &CamGroupLayoutDisplayWidget::SlotDragCamGroup);
    connect(m_pOverlay, &LayoutEditSenseAreaWidget::SigDropFromSrcList, this,
            &CamGroupLayoutDisplayWidget::SlotDropFromSrcList);
}

// This widget stamps the id on the drags it starts, and the overlay compares it with the drags
// that enter. The two copies must stay equal, or the overlay would refuse drags from its own
// display.
void CamGroupLayoutDisplayWidget::SetDragScopeId(const QByteArray& id)
{
    m_dragScopeId = id;
    m_pOverlay->SetDragScopeId(id);
}

void CamGroupLayoutDisplayWidget::resizeEvent(QResizeEvent* event)
{
    m_pOverlay->setGeometry(rect());
    LayoutDisplayWidget::resizeEvent(event);
}

void CamGroupLayoutDisplayWidget::LoadPreviewImages()
{
    m_pPreviewGrid->LoadPreviewImages();
}

// An id of 0 or less means no group: preview shows the picture, and the other mode shows a cleared
// tree. A null status reads as id -1 with preview off, so it ends in the cleared tree too. The
// pointing hand appears only when there is a group to drag.
void CamGroupLayoutDisplayWidget::UpdateLayoutAndText()
{
    const bool preview = m_pStatus && m_pStatus->IsPreviewOn();
    const int group = m_pStatus ? m_pStatus->GetLayout().camGrpId : -1;
    if (group <= 0) {
        if (preview) {
            m_pPages->setCurrentWidget(m_pEmptyPicture);
        } else {
            m_pGroupTree->clear();
            m_pPages->setCurrentWidget(m_pGroupTree);
        }
        m_pOverlay->setCursor(GetAppCursor(CURSOR_ARROW));
    } else if (preview) {
        m_pPages->setCurrentWidget(m_pPreviewGrid);
        m_pPreviewGrid->UpdateLayoutAndText();
        m_pOverlay->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    } else {
        m_pPages->setCurrentWidget(m_pGroupTree);
        FillGroupTree();
        m_pOverlay->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    }
    // The tooltip was copied from a grid cell by eventFilter and may no longer match what is
    // shown.
    m_pOverlay->setToolTip(QString());
    m_pOverlay->setGeometry(rect());
    // The overlay has to lie above the current page, or the page would take the presses and drops.
    m_pOverlay->raise();
    m_pOverlay->show();
}

// Called only with a positive group id, so m_pStatus is not null here. The cameras are copies of
// items in the form's source list; a camera of the group that is absent from that list gets no
// row.
void CamGroupLayoutDisplayWidget::FillGroupTree()
{
    m_pGroupTree->clear();
    RecServerSrc group;
    GlobalStore::GetSrcList()->GetGroupSrc(m_pStatus->GetLayout().camGrpId, group);
    auto* top = new QTreeWidgetItem;
    top->setData(SRC_COL_NAME, Qt::EditRole, group.name);
    top->setData(SRC_COL_TYPE, Qt::EditRole, int(SRC_TREE_CAMGROUP));
    top->setText(0, group.name);
    m_pGroupTree->addTopLevelItem(top);
    QSet<int> ids;
    for (const SrcItemInfo& cam : qAsConst(group.cameras))
        ids.insert(cam.id);
    if (m_pForm && m_pForm->GetSrcList()) {
        for (QTreeWidgetItem* item : m_pForm->GetSrcList()->GetAllItems()) {
            // Rows with a positive sub id are skipped, so a region of a camera does not stand in
            // for the camera itself.
            if (item->data(SRC_COL_TYPE, Qt::EditRole).toInt() != SRC_TREE_CAMERA ||
                item->data(SRC_COL_SUB_ID, Qt::EditRole).toInt() > 0 ||
                !ids.contains(item->data(SRC_COL_ID, Qt::EditRole).toInt()))
                continue;
            // clone() copies the children as well. They are detached and freed, and the bare copy
            // then belongs to the tree through its parent item.
            QTreeWidgetItem* copy = item->clone();
            qDeleteAll(copy->takeChildren());
            top->addChild(copy);
            // Taking the id out of the set keeps a camera that is listed twice in the source list
            // from being added twice.
            ids.remove(item->data(SRC_COL_ID, Qt::EditRole).toInt());
        }
    }
    m_pGroupTree->expandAll();
}

void CamGroupLayoutDisplayWidget::SlotDropFromSrcList()
{
    if (!m_pStatus || !m_pForm || !m_pForm->GetSrcList())
        return;
    // Only a camera group can make the layout's group; other sources dropped here are ignored.
    QTreeWidgetItem* group = nullptr;
    // With several groups selected, the first one in the selection wins.
    for (QTreeWidgetItem* item : m_pForm->GetSrcList()->GetSelectedItems()) {
        if (item->data(SRC_COL_TYPE, Qt::EditRole).toInt() == SRC_TREE_CAMGROUP) {
            group = item;
            break;
        }
    }
    if (!group)
        return;
    LayoutData& layout = m_pStatus->GetLayout();
    layout.camGrpId = group->data(SRC_COL_ID, Qt::EditRole).toInt();
    // The group takes the place of the channels placed one by one, so they are dropped from the
    // layout.
    layout.channels.clear();
    if (m_pStatus->IsPreviewOn())
        LoadPreviewImages();
    emit m_pStatus->SigUpdateUi();
}

// The key carries the item type and the group id; its other parts are 0. The border stays on while
// the drag runs and is taken off in FinishGroupDrag.
void CamGroupLayoutDisplayWidget::SlotDragCamGroup()
{
    if (!m_pStatus || m_pStatus->GetLayout().camGrpId <= 0)
        return;
    const UlvoSrcKey key(SRC_TREE_CAMGROUP, 0, m_pStatus->GetLayout().camGrpId, 0, 0);
    auto* mime = new QMimeData;
    FillDragMimeData(mime, QString(), m_dragScopeId, key);
    m_pOverlay->SetBlueBorder(true);
    RunLayoutDisplayDrag(this, mime, 1,
                         [this](Qt::DropAction result, bool ontoThis) { FinishGroupDrag(result, ontoThis); });
}

// The group leaves the layout only after a move that ended elsewhere. Group 12 dropped on another
// target becomes 0, while a cancelled drag or a drop back onto this display keeps 12. The border
// goes off in each case.
void CamGroupLayoutDisplayWidget::FinishGroupDrag(Qt::DropAction result, bool ontoThisDisplay)
{
    if (result == Qt::MoveAction && !ontoThisDisplay && m_pStatus) {
        m_pStatus->GetLayout().camGrpId = 0;
        emit m_pStatus->SigUpdateUi();
    }
    m_pOverlay->SetBlueBorder(false);
}

bool CamGroupLayoutDisplayWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pOverlay || !m_pStatus || m_pStatus->GetLayout().camGrpId <= 0)
        return LayoutDisplayWidget::eventFilter(watched, event);
    if (!m_pStatus->IsPreviewOn()) {
        QScrollBar* bar = m_pGroupTree->verticalScrollBar();
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // The event is rebuilt because its position must be in the scroll bar's coordinates.
            // It goes to the bar wherever the pointer is over the display, and returning true
            // keeps the overlay from handling it as well.
            QWheelEvent copy(bar->mapFromGlobal(wheel->globalPos()), wheel->globalPosF(), wheel->pixelDelta(),
                             wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                             wheel->inverted());
            QApplication::sendEvent(bar, &copy);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
            event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint inBar = bar->mapFromGlobal(mouse->globalPos());
            // Only mouse events over the visible scroll bar are passed on. Elsewhere the filter
            // returns false, so a press reaches the overlay and starts the group drag.
            if (bar->isVisible() && bar->rect().contains(inBar)) {
                QMouseEvent copy(mouse->type(), inBar, mouse->globalPos(), mouse->button(), mouse->buttons(),
                                 mouse->modifiers());
                QApplication::sendEvent(bar, &copy);
                return true;
            }
        }
        return false;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The overlay fills this widget from its top left corner, so a position in the overlay
        // also counts as one in this widget.
        const QPoint inGrid = m_pPreviewGrid->mapFrom(this, help->pos());
        const int cell = m_pPreviewGrid->GetCellIndexAt(inGrid);
        const QString tip = cell >= 0 ? m_pPreviewGrid->GetCell(cell)->toolTip() : QString();
        // The filter returns false below, so the overlay handles the event next and shows the text
        // just set. An empty text would leave an older tip on screen, hence the explicit hide.
        m_pOverlay->setToolTip(tip);
        if (tip.isEmpty())
            QToolTip::hideText();
    }
    return false;
}
