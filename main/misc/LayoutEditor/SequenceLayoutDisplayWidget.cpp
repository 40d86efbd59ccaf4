#include "main/misc/LayoutEditor/SequenceLayoutDisplayWidget.h"

#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutListDelegate.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>

namespace {
int ChannelAt(const LayoutData& layout, int location)
{
    for (int i = 0; i < layout.channels.size(); ++i)
        if (layout.channels[i].location == location)
            return i;
    return -1;
}
} // namespace

SequenceLayoutDisplayWidget::SequenceLayoutDisplayWidget(QWidget* parent, LayoutEditForm* form,
                                                         LayoutEditStatusInfo* status)
    : LayoutDisplayWidget(parent), m_pForm(form), m_pStatus(status)
{
    setObjectName(QStringLiteral("LayoutEditLayoutSequence"));
    setAcceptDrops(true);
    m_pPreviewGrid = new LayoutDisplayBaseWidget(this, form, nullptr);
    m_pPreviewGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pPreviewGrid->hide();

    m_pListPage = new QWidget(this);
    auto* column = new QVBoxLayout(m_pListPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* title = new QLabel(GetTextByKey(QStringLiteral("liveview_liveview_layout_sequence_list")), m_pListPage);
    title->setFixedHeight(28);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral(
        "QLabel{font-size: 12px; color: #36434D; padding-left: 4px;}QWidget{background-color: #D9DBDB;}"));
    m_pList = new UlvoAddDelListView(m_pListPage, false);
    SetViewDelegate(m_pList, new LayoutEditorLayoutListDelegate(m_pList));
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetViewSortRole(m_pList, 256);
    m_pList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pList->SetForwardButtonMoves(false);
    column->addWidget(title);
    column->addWidget(m_pList);

    m_pOverlay = new LayoutEditSenseAreaWidget(this);
    m_pOverlay->hide();
    connect(m_pList, &UlvoAddDelListView::SigMouseDragged, this, &SequenceLayoutDisplayWidget::SlotPress);
    connect(&m_rotationTimer, &QTimer::timeout, this, &SequenceLayoutDisplayWidget::SlotChangePreviewLayout);
    connect(m_pOverlay, &LayoutEditSenseAreaWidget::SigDragItem, this, &SequenceLayoutDisplayWidget::SlotDragLayout);
    connect(m_pOverlay, &LayoutEditSenseAreaWidget::SigDropFromSelectedList, this,
            &SequenceLayoutDisplayWidget::SlotDropFromSrcList);
}

void SequenceLayoutDisplayWidget::SetDragScopeId(const QByteArray& id)
{
    m_dragScopeId = id;
    m_pOverlay->SetDragScopeId(id);
}

void SequenceLayoutDisplayWidget::UpdateLayoutAndText()
{
    if (!m_pStatus)
        return;
    const LayoutData& layout = m_pStatus->GetLayout();
    if (m_pStatus->IsPreviewOn()) {
        m_pListPage->hide();
        const int index = ChannelAt(layout, m_nRotationPos);
        if (index < 0) {
            m_pPreviewGrid->hide();
            m_pOverlay->hide();
            return;
        }
        // Each turn shows a fresh copy of the layout; the previous one goes with it.
        auto* preview = new LayoutEditStatusInfo(this, 0);
        LayoutData shown = m_pForm ? m_pForm->GetLayoutById(layout.channels[index].id) : LayoutData();
        for (ChnElement& channel : shown.channels)
            channel.status = m_pForm ? m_pForm->GetSrcItemStatus(channel) : 0;
        preview->SetLayoutData(shown);
        preview->SetPreviewOn(true);
        m_pPreviewGrid->SetEditStatus(preview);
        m_pPreviewGrid->SetOwnPreview(true);
        delete m_pPreviewStatus;
        m_pPreviewStatus = preview;
        if (!shown.name.isEmpty()) {
            m_pPreviewGrid->setGeometry(rect());
            m_pPreviewGrid->LoadPreviewImages();
            m_pPreviewGrid->UpdateLayoutAndText();
            m_pPreviewGrid->show();
            m_pOverlay->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
            m_pOverlay->setToolTip(shown.name);
            m_pOverlay->setGeometry(rect());
            m_pOverlay->raise();
            m_pOverlay->show();
        } else {
            m_pPreviewGrid->hide();
            m_pOverlay->hide();
        }
        return;
    }
    m_rotationTimer.stop();
    m_pPreviewGrid->hide();
    m_pOverlay->hide();
    m_pListPage->setGeometry(rect());
    m_pList->setUpdatesEnabled(false);
    ClearViewSourceModel(m_pList);
    for (const ChnElement& channel : layout.channels) {
        const LayoutData referenced = m_pForm ? m_pForm->GetLayoutById(channel.id) : LayoutData();
        auto* item = new QStandardItem(channel.name);
        item->setToolTip(channel.name);
        item->setSizeHint(QSize(0, 36));
        item->setForeground(QColor(QStringLiteral("#36434D")));
        item->setData(QPixmap(GetLayoutTypeIconPath(referenced.type, 0)), Qt::DecorationRole);
        item->setData(channel.location, 256);
        item->setData(channel.id, 257);
        SetViewSourceItem(m_pList, channel.location, item);
    }
    if (auto* proxy = qobject_cast<QSortFilterProxyModel*>(m_pList->model()))
        proxy->sort(0, Qt::AscendingOrder);
    m_pList->setUpdatesEnabled(true);
    m_pListPage->show();
}

void SequenceLayoutDisplayWidget::LoadPreviewImages()
{
    if (!m_pStatus || !m_pStatus->IsPreviewOn())
        return;
    m_nRotationPos = 0;
    m_rotationTimer.start(qMax(1, m_pStatus->GetLayout().interval) * 1000);
}

void SequenceLayoutDisplayWidget::SlotChangePreviewLayout()
{
    const int count = m_pStatus ? m_pStatus->GetLayout().channels.size() : 0;
    // Rows dragged out meanwhile can leave the position past the end.
    if (++m_nRotationPos >= count)
        m_nRotationPos = 0;
    UpdateLayoutAndText();
}

void SequenceLayoutDisplayWidget::resizeEvent(QResizeEvent* event)
{
    UpdateLayoutAndText();
    LayoutDisplayWidget::resizeEvent(event);
    m_pPreviewGrid->setGeometry(rect());
    m_pOverlay->setGeometry(rect());
    m_pListPage->setGeometry(rect());
}

void SequenceLayoutDisplayWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void SequenceLayoutDisplayWidget::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptScopedDragEnter(event, m_dragScopeId);
}

void SequenceLayoutDisplayWidget::dragMoveEvent(QDragMoveEvent* event)
{
    GetDragLabels()->MoveDragItem(this, event->pos());
    event->accept();
}

void SequenceLayoutDisplayWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void SequenceLayoutDisplayWidget::dropEvent(QDropEvent* event)
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Drop event");
    const QMimeData* mime = event->mimeData();
    if (mime->hasFormat(QStringLiteral("DragFromLayoutDisplay")))
        DropFromSelf(event);
    else if (mime->hasFormat(QStringLiteral("DragFromSelectedList")))
        SlotDropFromSrcList(event);
}

QList<int> SequenceLayoutDisplayWidget::GetRowLocations() const
{
    QList<int> locations;
    const QAbstractItemModel* model = m_pList->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        locations << model->index(row, 0).data(256).toInt();
    return locations;
}

int SequenceLayoutDisplayWidget::RowLocationAt(const QPoint& pos) const
{
    const QPoint inList = m_pList->viewport()->mapFrom(this, pos);
    const QModelIndex index = m_pList->indexAt(inList);
    return index.isValid() ? index.data(256).toInt() : -1;
}

QList<int> SequenceLayoutDisplayWidget::SelectedLocations() const
{
    QList<int> locations;
    if (const QItemSelectionModel* selection = m_pList->selectionModel())
        for (const QModelIndex& index : selection->selectedIndexes())
            locations << index.data(256).toInt();
    return locations;
}

void SequenceLayoutDisplayWidget::CloseGaps(const QList<int>& removed)
{
    for (ChnElement& channel : m_pStatus->GetLayout().channels) {
        int below = 0;
        for (int location : removed)
            if (location < channel.location)
                ++below;
        channel.location -= below;
    }
}

void SequenceLayoutDisplayWidget::SlotDropFromSrcList(QDropEvent* pEvent)
{
    const QModelIndexList rows =
        m_pForm && m_pForm->GetSrcList() ? m_pForm->GetSrcList()->GetSelectedIndexes() : QModelIndexList();
    if (m_pStatus && !rows.isEmpty()) {
        LayoutData& layout = m_pStatus->GetLayout();
        int target = RowLocationAt(pEvent->pos());
        if (target < 0) {
            target = layout.channels.size();
        } else {
            for (ChnElement& channel : layout.channels)
                if (channel.location >= target)
                    channel.location += rows.size();
        }
        for (const QModelIndex& row : rows) {
            ChnElement channel;
            channel.id = row.data(256).toInt();
            channel.location = target++;
            channel.name = row.data(Qt::DisplayRole).toString();
            channel.itemType = 6;
            layout.channels.append(channel);
        }
        UpdateLayoutAndText();
        m_pForm->UpdateSrcListFilter();
        pEvent->setDropAction(Qt::CopyAction);
        pEvent->accept();
    }
    m_nDragSrcLocation = -1;
}

void SequenceLayoutDisplayWidget::DropFromSelf(QDropEvent* event)
{
    const int target = RowLocationAt(event->pos());
    if (m_pStatus && target >= 0 && target != m_nDragSrcLocation) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "LocalDrop: move item from [%d] to [%d]", m_nDragSrcLocation,
                 target);
        LayoutData& layout = m_pStatus->GetLayout();
        QList<ChnElement> taken;
        QList<int> removed;
        for (int location : SelectedLocations()) {
            const int index = ChannelAt(layout, location);
            if (index < 0)
                continue;
            taken.append(layout.channels.takeAt(index));
            removed.append(location);
        }
        if (!taken.isEmpty()) {
            CloseGaps(removed);
            int below = 0;
            for (int location : removed)
                if (location < target)
                    ++below;
            const int smallest = *std::min_element(removed.begin(), removed.end());
            const int newTarget = target - below + (smallest < target ? 1 : 0);
            std::stable_sort(taken.begin(), taken.end(),
                             [](const ChnElement& a, const ChnElement& b) { return a.location < b.location; });
            for (ChnElement& channel : layout.channels)
                if (channel.location >= newTarget)
                    channel.location += taken.size();
            for (int i = 0; i < taken.size(); ++i) {
                taken[i].location = newTarget + i;
                layout.channels.append(taken[i]);
            }
            UpdateLayoutAndText();
        }
    }
    event->accept();
    m_nDragSrcLocation = -1;
}

void SequenceLayoutDisplayWidget::SlotPress()
{
    const QModelIndexList selected =
        m_pList->selectionModel() ? m_pList->selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty() || !m_pStatus)
        return;
    m_nDragSrcLocation = selected.first().data(256).toInt();
    const int index = ChannelAt(m_pStatus->GetLayout(), m_nDragSrcLocation);
    if (index < 0)
        return;
    auto* mime = new QMimeData;
    FillDragMimeData(mime, selected.first().data(Qt::DisplayRole).toString(), m_dragScopeId,
                     ChnElementToSrcKey(m_pStatus->GetLayout().channels[index]));
    RunLayoutDisplayDrag(this, mime, selected.size(),
                         [this](Qt::DropAction result, bool ontoThis) { FinishRowDrag(result, ontoThis); });
}

void SequenceLayoutDisplayWidget::FinishRowDrag(Qt::DropAction result, bool ontoThisDisplay)
{
    if (result == Qt::MoveAction && !ontoThisDisplay)
        RemoveDraggedRows();
}

void SequenceLayoutDisplayWidget::SlotDragLayout()
{
    const LayoutEditStatusInfo* shown = m_pPreviewGrid->GetEditStatus();
    if (!shown || shown->GetLayout().id < 0)
        return;
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("DragScopeId"), m_dragScopeId);
    mime->setData(QStringLiteral("DragFromLayoutDisplay"), QByteArray());
    m_pOverlay->SetBlueBorder(true);
    RunLayoutDisplayDrag(this, mime, 1, [this](Qt::DropAction result, bool ontoThis) {
        FinishRowDrag(result, ontoThis);
        m_pOverlay->SetBlueBorder(false);
    });
}

void SequenceLayoutDisplayWidget::RemoveDraggedRows()
{
    if (!m_pStatus)
        return;
    LayoutData& layout = m_pStatus->GetLayout();
    QList<int> removed;
    if (m_pStatus->IsPreviewOn()) {
        if (m_pPreviewGrid->GetEditStatus()) {
            const int index = ChannelAt(layout, m_nRotationPos);
            if (index >= 0) {
                layout.channels.removeAt(index);
                removed << m_nRotationPos;
            }
        }
    } else {
        for (int location : SelectedLocations()) {
            const int index = ChannelAt(layout, location);
            if (index >= 0) {
                layout.channels.removeAt(index);
                removed << location;
            }
        }
    }
    CloseGaps(removed);
    emit m_pStatus->SigUpdateUi();
    m_nDragSrcLocation = -1;
    if (m_pStatus->IsPreviewOn()) {
        if (++m_nRotationPos >= layout.channels.size())
            m_nRotationPos = 0;
        UpdateLayoutAndText();
    }
}
