/*
 * Lets the user move cameras between a source tree and a list of chosen ones. The rows of the
 * list's source model hold the chosen cameras, and m_keys holds a key for each of them. Methods
 * that add or remove cameras change both, then SlotSetCamSrcListFilter gives the keys to the tree,
 * which hides those cameras. Arrow clicks and drops end in the same slots, and the tree is loaded
 * on first show.
 */
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "main/app/Camera/Picker/SelectedCamListWidget.h"

#include <QHBoxLayout>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeWidgetItem>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QColor kBackground(QStringLiteral("#E3E6E8"));
constexpr int kRowHeight = 29;

// The look and flags every chosen row shares, copied from one item: a group switch makes
// thousands of rows, and setting each role on each row costs more than the copy.
const QStandardItem& ChosenRowPrototype()
{
    // Made on the first call and kept for the life of the program. MakeRow clones it, so a change
    // here reaches rows made later but not existing ones.
    static const QStandardItem* const prototype = [] {
        auto* item = new QStandardItem;
        item->setData(QSize(0, kRowHeight), Qt::SizeHintRole);
        item->setData(QColor(QStringLiteral("#36434D")), Qt::ForegroundRole);
        item->setEditable(false);
        return item;
    }();
    return *prototype;
}
} // namespace

CamGroupCamSelectWidget::CamGroupCamSelectWidget(QWidget* parent) : QWidget(parent)
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(12, 12, 12, 12);
    m_pLayout->setSpacing(10);

    m_pSrcList = new UlvoSrcListWidget(this, 2, 0, 0);
    m_pSrcList->setMinimumWidth(260);

    auto* arrows = new QWidget(this);
    auto* arrowLayout = new QVBoxLayout(arrows);
    arrowLayout->setContentsMargins(0, 0, 0, 0);
    arrowLayout->setSpacing(28);
    m_pBtnRight = MakeArrowButton("right");
    m_pBtnLeft = MakeArrowButton("left");
    arrowLayout->addStretch();
    arrowLayout->addWidget(m_pBtnRight);
    arrowLayout->addWidget(m_pBtnLeft);
    arrowLayout->addStretch();

    m_pSelectedList = new SelectedCamListWidget(this);
    // The panes share the width 262 to 364, about 42 and 58 percent; with stretch 0 the arrow
    // column keeps to the width it needs.
    m_pLayout->addWidget(m_pSrcList, 262);
    m_pLayout->addWidget(arrows, 0);
    m_pLayout->addWidget(m_pSelectedList, 364);

    // Drags are taken only between the two panes of this picker.
    const QByteArray scope = QUuid::createUuid().toByteArray();
    m_pSrcList->SetDragScopeId(scope);
    m_pSelectedList->SetDragScopeId(scope);

    // Cameras may be chosen before the tree has loaded, so the filter is applied again when its
    // items arrive, and likewise when the list mode changes.
    connect(m_pSrcList, &UlvoSrcListWidget::SigListLoadDone, this, &CamGroupCamSelectWidget::SlotSetCamSrcListFilter);
    connect(m_pSrcList, &UlvoSrcListWidget::SigListModeChanged, this,
            &CamGroupCamSelectWidget::SlotSetCamSrcListFilter);
    connect(m_pSrcList, &UlvoSrcListWidget::SigItemSelectionChanged, this,
            &CamGroupCamSelectWidget::SlotUpdateBtnRightArrow);
    connect(m_pBtnRight, &QPushButton::clicked, this, &CamGroupCamSelectWidget::SlotBtnRightArrowClicked);
    connect(m_pBtnLeft, &QPushButton::clicked, this, &CamGroupCamSelectWidget::SlotBtnLeftArrowClicked);
    // A drop runs the same slot as the right arrow: it adds what is selected in the tree and does
    // not read the drop's data.
    connect(m_pSelectedList, &SelectedCamListWidget::SigItemDrop, this,
            &CamGroupCamSelectWidget::SlotBtnRightArrowClicked);
    connect(m_pSelectedList, &SelectedCamListWidget::SigRemoveCamItems, this,
            &CamGroupCamSelectWidget::SlotRemoveSelectedCamItem);
    // This binds to the selection model the view has now. Giving the view another model later
    // would create a new selection model, and the left arrow would stop following it.
    connect(m_pSelectedList->GetListView()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CamGroupCamSelectWidget::SlotUpdateBtnLeftArrow);

    SetBackgroundFilled(true);
    m_pSelectedList->SetTitleTextId(m_pSelectedList->GetTitleTextId());
}

// The button starts disabled and is enabled by a selection on its side. The direction is filled
// into the first part of the path before the parts are joined, so for "right" the path ends in
// "icon_btn_right_%1.png" and the last %1 is left for the delegate's state name.
QPushButton* CamGroupCamSelectWidget::MakeArrowButton(const char* direction)
{
    auto* button = new UlvoBaseButton(this);
    button->setFixedSize(32, 28);
    button->setEnabled(false);
    // The images have no hover form: hovering shows the normal one.
    button->SetIconDelegate(new UlvoButtonIconDelegate(
        QStringLiteral(":/Camera/images/%x/Patrol/icon_btn_%1_").arg(QLatin1String(direction)) +
            QStringLiteral("%1.png"),
        Qt::AlignCenter, QStringLiteral("pressed"), {{1, QStringLiteral("normal")}}));
    return button;
}

QList<SrcItemInfo> CamGroupCamSelectWidget::GetSelectedCams() const
{
    QList<SrcItemInfo> cams;
    // Reads the source model rather than the view's proxy, so filtering or sorting in the view
    // changes neither the result nor its order.
    QStandardItemModel* model = GetViewSourceModel(m_pSelectedList->GetListView());
    if (!model)
        return cams;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!index.isValid())
            continue;
        SrcItemInfo cam{QString()};
        cam.id = index.data(SelectedCamListWidget::ROLE_CAM_ID).toInt();
        cam.idOnRecServer = index.data(SelectedCamListWidget::ROLE_CAM_ID_ON_SERVER).toInt();
        cam.ownerHbId = index.data(SelectedCamListWidget::ROLE_HB_ID).toInt();
        cam.name = index.data(Qt::DisplayRole).toString();
        cam.auxText = index.data(SelectedCamListWidget::ROLE_SERVER_NAME).toString();
        cams.append(cam);
    }
    return cams;
}

// Replaces the whole choice. The list is taken as it comes: a camera given twice makes two rows
// and two keys.
void CamGroupCamSelectWidget::SetSelectedCams(const QList<SrcItemInfo>& cams)
{
    // The tree is filtered once, for the new set: a whole group's cameras change at a time.
    ClearRows();
    QStandardItemModel* model = GetViewSourceModel(m_pSelectedList->GetListView());
    if (model && !cams.isEmpty()) {
        QList<QStandardItem*> rows;
        rows.reserve(cams.size());
        for (const SrcItemInfo& cam : cams) {
            rows.append(MakeRow(cam));
            // The key is built from the owner server and the camera id, the rest being 0.
            // AddSelectedCam must build it the same way, and KeyOfRow must give an equal one, or a
            // later removal finds no match.
            m_keys.append(UlvoSrcKey(0, cam.ownerHbId, cam.id, 0, 0));
        }
        // One insertion for all rows, so the list and its proxy take them in one go.
        model->invisibleRootItem()->appendRows(rows);
    }
    m_pSelectedList->UpdateEmptyState();
    SlotSetCamSrcListFilter();
}

void CamGroupCamSelectWidget::ClearRows()
{
    m_keys.clear();
    UlvoAddDelListView* view = m_pSelectedList->GetListView();
    // The selection goes first, while its rows still exist, so slots that react to it do not meet
    // removed rows.
    view->clearSelection();
    ClearViewSourceModel(view);
    m_pSelectedList->UpdateEmptyState();
    m_pBtnRight->setEnabled(false);
    m_pBtnLeft->setEnabled(false);
}

void CamGroupCamSelectWidget::ClearSelectedCams()
{
    ClearRows();
    SlotSetCamSrcListFilter();
}

// Returns a new item that belongs to the caller until a model takes it. The roles set here are the
// ones GetSelectedCams reads back.
QStandardItem* CamGroupCamSelectWidget::MakeRow(const SrcItemInfo& cam)
{
    QStandardItem* item = ChosenRowPrototype().clone();
    item->setText(cam.name);
    item->setData(cam.id, SelectedCamListWidget::ROLE_CAM_ID);
    item->setData(cam.idOnRecServer, SelectedCamListWidget::ROLE_CAM_ID_ON_SERVER);
    item->setData(cam.ownerHbId, SelectedCamListWidget::ROLE_HB_ID);
    item->setData(cam.auxText, SelectedCamListWidget::ROLE_SERVER_NAME);
    return item;
}

// Adds a row and its key but does not refresh the tree, so that a loop can add many and filter
// once; the caller does that afterwards. Duplicates are not checked.
void CamGroupCamSelectWidget::AddSelectedCam(const SrcItemInfo& cam)
{
    QStandardItemModel* model = GetViewSourceModel(m_pSelectedList->GetListView());
    if (!model)
        return;
    model->appendRow(MakeRow(cam));
    // The empty state can only change with the first row, so later rows skip the update.
    if (model->rowCount() == 1)
        m_pSelectedList->UpdateEmptyState();
    m_keys.append(UlvoSrcKey(0, cam.ownerHbId, cam.id, 0, 0));
}

void CamGroupCamSelectWidget::SetEditable(bool editable)
{
    // The mask is made on the first call, so GetLoadingMask returns null until then.
    if (!m_pMask)
        m_pMask = new UlvoLoadingMask(this);
    if (editable)
        m_pMask->Hide();
    else
        m_pMask->Show(false);
}

// Passing false stops the filling but leaves the palette colour, which is then simply not painted
// by this widget.
void CamGroupCamSelectWidget::SetBackgroundFilled(bool filled)
{
    setAutoFillBackground(filled);
    if (filled) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, kBackground);
        setPalette(pal);
    }
}

// Sets the margins of the layout, replacing the 12 pixels from the constructor; the widget's own
// margins, set by Qt's setContentsMargins, are separate.
void CamGroupCamSelectWidget::SetContentsMargins(const QMargins& margins)
{
    m_pLayout->setContentsMargins(margins);
}

void CamGroupCamSelectWidget::Retranslate()
{
    m_pSelectedList->SetTitleTextId(m_pSelectedList->GetTitleTextId());
}

// Hands over the full key list and not a difference, so m_keys must be up to date before the call.
void CamGroupCamSelectWidget::SlotSetCamSrcListFilter()
{
    m_pSrcList->SetHiddenItems(m_keys, QList<int>());
}

// Drops just the keys; the rows are not touched here. A key that is not in the list is ignored.
void CamGroupCamSelectWidget::SlotRemoveSelectedCamItem(QList<UlvoSrcKey> SrcKeyList)
{
    for (const UlvoSrcKey& key : SrcKeyList)
        m_keys.removeOne(key);
    SlotSetCamSrcListFilter();
}

void CamGroupCamSelectWidget::SlotBtnRightArrowClicked()
{
    // The tree is not filtered inside the loop, as hiding items could change the selection being
    // walked.
    for (QTreeWidgetItem* item : m_pSrcList->GetSelectedItems()) {
        if (!item)
            continue;
        SrcItemInfo cam{QString()};
        cam.id = item->data(SRC_COL_ID, Qt::DisplayRole).toInt();
        cam.idOnRecServer = item->data(SRC_COL_ID_ON_SERVER, Qt::DisplayRole).toInt();
        cam.ownerHbId = item->data(SRC_COL_HBID, Qt::DisplayRole).toInt();
        cam.name = item->text(SRC_COL_NAME);
        cam.auxText = GetRecServerName(cam.ownerHbId);
        AddSelectedCam(cam);
    }
    // A chosen camera disappears from the tree, so it cannot be chosen twice.
    SlotSetCamSrcListFilter();
    // Items that stayed selected while hidden could be added again by the next click.
    m_pSrcList->ClearSelection();
}

void CamGroupCamSelectWidget::SlotBtnLeftArrowClicked()
{
    UlvoAddDelListView* view = m_pSelectedList->GetListView();
    QStandardItemModel* model = GetViewSourceModel(view);
    if (!model)
        return;
    // The view may show the model directly or through a proxy; row numbers are brought to the
    // source model, where the removal takes place.
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
        const QModelIndex source = proxy ? proxy->mapToSource(index) : index;
        if (!source.isValid())
            continue;
        // The key is read while the row is still in place; after the removals the same number
        // would mean another camera.
        m_keys.removeOne(m_pSelectedList->KeyOfRow(source.row()));
        rows.append(source.row());
    }
    // Removes from the bottom up. With rows 1 and 3 chosen, removing 1 first would move row 3 to
    // 2, and removing 3 would then hit the wrong camera.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows)) {
        model->removeRow(row);
        if (model->rowCount() == 0)
            m_pSelectedList->UpdateEmptyState();
    }
    SlotSetCamSrcListFilter();
}

void CamGroupCamSelectWidget::SlotUpdateBtnRightArrow()
{
    m_pBtnRight->setEnabled(!m_pSrcList->GetSelectedItems().isEmpty());
}

void CamGroupCamSelectWidget::SlotUpdateBtnLeftArrow(QItemSelection, QItemSelection)
{
    // Asks the model instead of the arguments, which only describe the change: when one of two
    // selected rows is deselected, nothing is newly selected, yet one row remains.
    m_pBtnLeft->setEnabled(m_pSelectedList->GetListView()->selectionModel()->hasSelection());
}

void CamGroupCamSelectWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tree loads its sources once, when the picker is first shown; unloaded it stays
    // empty and nothing can be chosen.
    if (!m_blTreeLoaded) {
        // Set before the load, so a show event arriving during it does not start a second one.
        m_blTreeLoaded = true;
        m_pSrcList->Reload();
    }
    m_pSrcList->UpdateHeaderTitle();
    m_pSrcList->SetDragDropEnabled(true);
    Retranslate();
}
