/*
 * Builds the source panel and keeps its two views, the tree and the layout list, in step. The
 * constructor creates header, menus, search box and views; Reload then sets the title, rebuilds
 * the server entries and refills both views, and has to run before SetLayoutType takes effect. A
 * menu choice arrives as a click on an entry and goes through ChooseEntry, which sets the tree's
 * list mode and the title; SetLayoutType takes the same path by clicking entries itself.
 * m_pCurrentEntry remembers the last choice other than the camera groups, and m_blLayoutListShown
 * tells which view is in front.
 */
#include "gui/Tree/UlvoSrcListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutListDelegate.h"
#include "main/misc/LayoutEditor/List/LayoutProxyModel.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QStackedLayout>
#include <QStandardItem>
#include <QVariant>

const char* const UlvoSrcListWidget::kServerIdProperty = "UlvoSrcServerId";

namespace {
// Mime formats that tell where a drag began. The first three may enter the panel; the e-map format
// is used in dropEvent alone, to turn such a drag down.
const QString kFromSrcList = QStringLiteral("DragFromSrcList");
const QString kFromSelectedList = QStringLiteral("DragFromSelectedList");
const QString kFromLayoutDisplay = QStringLiteral("DragFromLayoutDisplay");
const QString kFromEmapView = QStringLiteral("DragFromEmapView");

// Drags the panel takes back: from its own tree, its selected lists and layout displays.
bool IsOwnKindOfDrag(const QMimeData* mime)
{
    return mime &&
           (mime->hasFormat(kFromSrcList) || mime->hasFormat(kFromSelectedList) || mime->hasFormat(kFromLayoutDisplay));
}

// The entry has to be checkable before BuildHeader calls setChecked on it: Qt ignores setChecked
// on a button that is not checkable, and toggled would not fire.
UlvoTickButton* NewTickEntry(int textId, QWidget* parent = nullptr)
{
    auto* entry = new UlvoTickButton(parent);
    entry->setCheckable(true);
    entry->ApplyStringId(textId);
    return entry;
}
} // namespace

// BuildHeader runs before the tree and the layout list exist, so the sort entries it checks cannot
// be applied there; that happens at the end, once both views are in place.
UlvoSrcListWidget::UlvoSrcListWidget(QWidget* parent, int mode, int hbId, int archId)
    : QWidget(parent), m_nMode(mode), m_nHbId(hbId), m_nArchId(archId)
{
    m_pLoadingMask = new UlvoLoadingMask(this);
    m_pLoadingMask->hide();
    m_pEmptyPanel = new UlvoListEmptyPanel(this);
    m_pEmptyPanel->SetText(GetText(3014));
    // The empty panel is sized to the whole widget, header and search box included. Letting mouse
    // events through keeps the menu and the search box usable while it is shown.
    m_pEmptyPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pEmptyPanel->hide();

    BuildHeader();

    auto* filterRow = new QWidget(this);
    filterRow->setObjectName(QStringLiteral("SrcListFilterWidget"));
    filterRow->setAttribute(Qt::WA_StyledBackground);
    filterRow->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    filterRow->setFixedHeight(38);
    m_pFilterBar = new UlvoFilterTextBar(filterRow, false);
    m_pFilterBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    CreateHBoxLayoutFor(m_pFilterBar, filterRow, QMargins(6, 3, 6, 7), 0);
    connect(m_pFilterBar, &QLineEdit::textChanged, this, &UlvoSrcListWidget::SlotFilterTree);

    m_pTree = new UlvoSrcTreeWidget(this, m_nMode, m_nHbId, m_nArchId);
    m_pTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_pTree, &UlvoSrcTreeWidget::SigListLoadStart, this, &UlvoSrcListWidget::SigListLoadStart);
    connect(m_pTree, &UlvoSrcTreeWidget::SigListLoadDone, this, &UlvoSrcListWidget::SigListLoadDone);
    connect(m_pTree, &UlvoSrcTreeWidget::SigListModeChanged, this, &UlvoSrcListWidget::SigListModeChanged);
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &UlvoSrcListWidget::SigItemSelectionChanged);
    connect(m_pTree, &UlvoSrcTreeWidget::SigEmptyResult, this, &UlvoSrcListWidget::ShowEmptyPanel);

    m_pLayoutList = new UlvoAddDelListView(this, true);
    m_pLayoutList->setObjectName(QStringLiteral("LayoutSrcListWidget"));
    m_pLayoutList->SetShowTopBorder(false);
    m_pLayoutList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pLayoutList->setFixedWidth(240);
    m_pLayoutList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetViewDelegate(m_pLayoutList, new LayoutEditorLayoutListDelegate(m_pLayoutList));
    SetViewProxyModel(m_pLayoutList, new LayoutProxyModel(m_pLayoutList));
    m_pLayoutList->setCursor(GetAppCursor(CURSOR_POINTING_HAND));

    // The layout list is refilled whenever the store reports its layouts loaded, not just on
    // Reload, so a load that ends after Reload still reaches the list.
    connect(GetStoreAccess(), &UlvoStoreAccess::SigLoadLayoutFinished, this, &UlvoSrcListWidget::SlotGenLayoutList);

    m_pStack = new QStackedLayout;
    m_pStack->addWidget(m_pTree);
    m_pStack->addWidget(m_pLayoutList);
    m_pStack->setCurrentWidget(m_pTree);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pHeader);
    column->addWidget(filterRow);
    column->addLayout(m_pStack);

    // The default entries were checked before any slot was connected, so the initial sort is
    // applied by hand. The key goes first, as it also sets the role by which the layout list
    // sorts.
    ApplySortByName();
    ApplySortOrder();
    // One entry of each pair is enough to watch: the groups are exclusive, so checking "by time"
    // unchecks "by name" and its toggled signal fires in both directions.
    connect(m_pSortByNameEntry, &QAbstractButton::toggled, this, [this] { ApplySortByName(); });
    connect(m_pAscendingEntry, &QAbstractButton::toggled, this, [this] { ApplySortOrder(); });
}

// This body runs before QWidget deletes the child widgets, so the menu buttons can still be asked
// for their sub-menus here.
UlvoSrcListWidget::~UlvoSrcListWidget()
{
    // Sub-menus live on the desktop area, not under their buttons.
    for (UlvoRightMenuButton* menu : {m_pServerMenu.data(), m_pSortMenu.data()}) {
        if (menu && menu->GetSubMenu())
            menu->GetSubMenu()->deleteLater();
    }
}

void UlvoSrcListWidget::BuildHeader()
{
    // Created without a parent; the column layout in the constructor takes it into the panel.
    m_pHeader = new QWidget;
    m_pHeader->setObjectName(QStringLiteral("SrcListHeaderWidget"));
    m_pHeader->setAttribute(Qt::WA_StyledBackground);
    m_pHeader->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pHeader->setFixedHeight(28);
    auto* row = new QHBoxLayout(m_pHeader);
    row->setContentsMargins(8, 0, 2, 0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignHCenter);

    m_pTitleLabel = new QLabel(m_pHeader);
    // The active and disabled groups get the same text colour, so the title does not turn grey
    // while the panel is disabled.
    QPalette palette = m_pTitleLabel->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(QStringLiteral("#36434D")));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(QStringLiteral("#36434D")));
    palette.setBrush(QPalette::Disabled, QPalette::Light, QBrush(Qt::transparent));
    m_pTitleLabel->setPalette(palette);

    m_pModeButton = new UlvoMenuButton(m_pHeader);
    m_pModeButton->setObjectName(QStringLiteral("SrcListModeBtn"));
    m_pModeButton->setFixedSize(24, 24);
    m_pModeButton->SetButtonType(3);
    row->addWidget(m_pTitleLabel);
    row->addStretch(1);
    row->addWidget(m_pModeButton);

    m_pServerMenu = new UlvoRightMenuButton(m_pHeader);
    m_pServerMenu->ApplyStringId(3131);
    m_pSortMenu = new UlvoRightMenuButton(m_pModeButton);
    m_pSortMenu->ApplyStringId(3666);
    m_pSortByNameEntry = NewTickEntry(746);
    m_pSortByTimeEntry = NewTickEntry(3695);
    m_pAscendingEntry = NewTickEntry(3610);
    m_pDescendingEntry = NewTickEntry(3611);
    // Sort key and sort order are two independent choices, hence two groups. In a single exclusive
    // group, picking an order would uncheck the key.
    auto* keyGroup = new QButtonGroup(this);
    keyGroup->addButton(m_pSortByNameEntry);
    keyGroup->addButton(m_pSortByTimeEntry);
    auto* orderGroup = new QButtonGroup(this);
    orderGroup->addButton(m_pAscendingEntry);
    orderGroup->addButton(m_pDescendingEntry);
    m_pSortByNameEntry->setChecked(true);
    m_pAscendingEntry->setChecked(true);
    m_pSortMenu->InitMenu({m_pSortByNameEntry, m_pSortByTimeEntry, nullptr, m_pAscendingEntry, m_pDescendingEntry});
    m_pModeButton->InitMenu({m_pServerMenu, nullptr, m_pSortMenu});
}

// SetSortOptions takes key and order together, so the order is passed on as the tree has it, and
// the call is left out when the key is unchanged. For the layout list, role 0 is the display text,
// while Qt::UserRole holds the layout id set in SlotGenLayoutList: "by time" there means by id.
void UlvoSrcListWidget::ApplySortByName()
{
    const bool byTime = !m_pSortByNameEntry->isChecked();
    if (m_pTree->IsSortByTime() != byTime)
        m_pTree->SetSortOptions(byTime, m_pTree->IsSortDescending());
    SetViewSortRole(m_pLayoutList, byTime ? Qt::UserRole : 0);
    SortView(m_pLayoutList, 0, m_pAscendingEntry->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// The counterpart of ApplySortByName: it changes the direction and hands the tree its present key
// back. The layout list keeps the sort role set earlier.
void UlvoSrcListWidget::ApplySortOrder()
{
    const bool descending = !m_pAscendingEntry->isChecked();
    if (m_pTree->IsSortDescending() != descending)
        m_pTree->SetSortOptions(m_pTree->IsSortByTime(), descending);
    SortView(m_pLayoutList, 0, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool UlvoSrcListWidget::IsServerMenuAllowed() const
{
    return GetStoreAccess()->IsCmsHost() && m_nHbId == 0;
}

// The title comes first because BuildServerEntries uses it as the text of the first entry. The
// separators are updated after the server menu was shown or hidden. Clearing the search box sends
// an empty keyword to both views through SlotFilterTree if it held text, so the new load starts
// unfiltered.
void UlvoSrcListWidget::Reload()
{
    if (IsServerMenuAllowed()) {
        m_strTitle = GetText(3088);
        m_pServerMenu->setVisible(true);
    } else {
        m_strTitle = GetText(3571);
        m_pServerMenu->setVisible(false);
    }
    BuildServerEntries();
    m_pModeButton->UpdateSeparators();
    m_pTitleLabel->setText(m_strTitle);
    m_pFilterBar->clear();
    m_pTree->clear();
    m_pTree->StartLoad();
    SlotGenLayoutList();
}

// Makes the entries in a fixed order: whole list, local host, one for each server, camera groups.
// With server ids 3 and 5 that is five entries. Where the server menu is not allowed, the first
// two carry the same text and so ask the tree for the same mode.
void UlvoSrcListWidget::BuildServerEntries()
{
    m_serverIds = GetStoreAccess()->GetServerIds(true, 0);
    // The sub-menu deletes the entries it held when it takes the new ones.
    m_serverEntries.clear();

    QList<QWidget*> widgets;
    const auto add = [this, &widgets](UlvoTickButton* entry) {
        entry->setCheckable(true);
        // Auto-exclusive buttons uncheck each other only under a common parent, which these
        // entries do not have yet while they are being built.
        entry->setAutoExclusive(true);
        // Connected to clicked, not toggled: the setChecked below then selects the first entry
        // without starting a mode change, while click() calls made in code still reach
        // SlotModeClicked.
        connect(entry, &QAbstractButton::clicked, this, &UlvoSrcListWidget::SlotModeClicked);
        m_serverEntries.append(entry);
        widgets.append(entry);
    };
    auto* all = new UlvoTickButton(m_strTitle, nullptr);
    add(all);
    auto* local = new UlvoTickButton(GetText(3571), nullptr);
    add(local);
    // Server entries carry their server's id: names are not unique and may equal the
    // texts of the other entries.
    for (int id : m_serverIds) {
        auto* entry = new UlvoTickButton(nullptr);
        entry->setProperty(kServerIdProperty, id);
        entry->SetElidedText(GetStoreAccess()->GetServerName(id));
        add(entry);
    }
    // Stays hidden in the menu and is triggered from SetLayoutType with click(), which works on
    // hidden buttons as well. It and m_pCurrentEntry point to new entries before UpdateButtonList
    // deletes the old ones, so neither is left dangling.
    m_pGroupEntry = new UlvoTickButton(GetText(3378), nullptr);
    add(m_pGroupEntry);
    m_pGroupEntry->setVisible(false);
    all->setChecked(true);
    m_pCurrentEntry = all;

    if (!m_blEntriesBuilt)
        m_pServerMenu->InitMenu(widgets);
    else
        m_pServerMenu->UpdateButtonList(widgets);
    m_blEntriesBuilt = true;
}

// Works for signal calls alone: when called directly, sender() is null and nothing happens.
void UlvoSrcListWidget::SlotModeClicked()
{
    auto* entry = qobject_cast<QAbstractButton*>(sender());
    if (entry)
        ChooseEntry(entry);
}

// Applies an entry that has just been clicked and is therefore already checked. An entry with a
// server id is chosen by that id, the others by their text.
void UlvoSrcListWidget::ChooseEntry(QAbstractButton* entry)
{
    const QVariant serverId = entry->property(kServerIdProperty);
    // Server names are elided on their entries: the title shows the whole name.
    const QString text = serverId.isValid() ? GetStoreAccess()->GetServerName(serverId.toInt()) : entry->text();
    if (serverId.isValid() && !GetStoreAccess()->IsServerOnline(serverId.toInt())) {
        QString message = GetText(3658);
        message.replace(QStringLiteral("{0}"), text);
        ShowMsgBox(this, message, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        // Clicking the previous entry checks it again and comes back into this method to restore
        // its mode. If that one is an offline server too, it equals m_pCurrentEntry on the second
        // pass, so the chain ends after one more message instead of recursing without end.
        if (m_pCurrentEntry && m_pCurrentEntry != entry)
            m_pCurrentEntry->click();
        m_pServerMenu->ShowMenu(false);
        return;
    }
    // The group entry is not remembered, so that SetLayoutType can return to the server or list
    // chosen before the camera groups were shown.
    if (entry != m_pGroupEntry)
        m_pCurrentEntry = entry;
    m_pServerMenu->ShowMenu(false);
    if (serverId.isValid())
        m_pTree->SetListModeForServer(serverId.toInt());
    else
        m_pTree->SetListModeByName(entry == m_pGroupEntry ? GetText(3378) : entry->text());
    m_pTitleLabel->setText(text);
}

// Before the first Reload there is neither a current entry nor a title text, and the label is set
// empty.
void UlvoSrcListWidget::UpdateHeaderTitle()
{
    if (m_blLayoutListShown) {
        m_pTitleLabel->setText(GetText(2362));
        return;
    }
    if (!m_pCurrentEntry) {
        m_pTitleLabel->setText(m_strTitle);
        return;
    }
    const QVariant serverId = m_pCurrentEntry->property(kServerIdProperty);
    m_pTitleLabel->setText(serverId.isValid() ? GetStoreAccess()->GetServerName(serverId.toInt())
                                              : m_pCurrentEntry->text());
}

// Does nothing until Reload has built the entries. For type 0 the current entry is still clicked,
// which refreshes the tree behind the layout list; for -2 the group entry is clicked; for other
// types the remembered entry is, and its click sets the title too.
void UlvoSrcListWidget::SetLayoutType(int layoutType)
{
    if (!m_blEntriesBuilt)
        return;
    m_pServerMenu->setVisible(IsServerMenuAllowed() && layoutType != 0 && layoutType != -2);
    if (layoutType == -2) {
        // The checked entry has to be noted before the click below, which unchecks it in favour of
        // the group entry.
        for (QAbstractButton* entry : qAsConst(m_serverEntries)) {
            if (entry != m_pGroupEntry && entry->isChecked())
                m_pCurrentEntry = entry;
        }
        m_pGroupEntry->click();
    } else if (m_pCurrentEntry) {
        // click() emits clicked even for an entry that is already checked, so the mode is applied
        // again on each call.
        m_pCurrentEntry->click();
    }
    m_pModeButton->UpdateSeparators();
    // Read after the clicks, since they are what changes the tree's list mode.
    m_pTree->setSelectionMode(m_pTree->GetListMode() == 3 ? QAbstractItemView::SingleSelection
                                                          : m_pTree->GetDragSelectionMode());
    m_blLayoutListShown = layoutType == 0;
    if (m_blLayoutListShown) {
        m_pStack->setCurrentWidget(m_pLayoutList);
        // Set after the click above, because ChooseEntry has just written the entry's own text
        // into the label.
        m_pTitleLabel->setText(GetText(2362));
    } else {
        m_pStack->setCurrentWidget(m_pTree);
    }
}

// Rebuilds the list from the store's layouts. The old rows go first, so a reply that is not an
// array leaves the list empty.
void UlvoSrcListWidget::SlotGenLayoutList()
{
    const Json::Value layouts = GetStoreAccess()->GetLayout(0);
    ClearViewSourceModel(m_pLayoutList);
    int row = 0;
    if (layouts.isArray()) {
        for (const Json::Value& layout : layouts) {
            if (!layout.isObject())
                continue;
            const int type = GetJsonIntInRange(layout, "type", -1);
            const QString name = QString::fromStdString(GetJsonString(layout, "name", ""));
            const int id = GetJsonIntInRange(layout, "id", -1);
            // A layout without a camera group is no camera-group layout.
            const int groupId = GetJsonIntInRange(layout, "camGrpId", -1);
            // A camera group outweighs the type: type 0 with camGrpId 4 is listed with icon type
            // -2, type 0 without a group is skipped, and type 1 without a group keeps icon type 1.
            int iconType = type;
            if (groupId >= 0)
                iconType = -2;
            else if (type == 0)
                continue; // sequences are not picked as sources
            auto* item = new QStandardItem;
            item->setForeground(QColor(QStringLiteral("#36434D")));
            item->setToolTip(name);
            item->setText(name);
            item->setSizeHint(QSize(0, 36));
            item->setData(QPixmap(GetLayoutTypeIconPath(iconType, 0)), Qt::DecorationRole);
            item->setData(id, Qt::UserRole);
            // The row number advances for listed layouts alone, so skipped ones leave no gaps.
            SetViewSourceItem(m_pLayoutList, row++, item);
        }
    }
    ApplyViewFilter(m_pLayoutList);
}

// Both views get the keyword, whichever is in front, so the search still holds after SetLayoutType
// switches between them.
void UlvoSrcListWidget::SlotFilterTree(const QString& strKeyword)
{
    m_pTree->SetKeyword(strKeyword);
    SetViewKeyword(m_pLayoutList, strKeyword);
}

void UlvoSrcListWidget::SetDragScopeId(const QByteArray& id)
{
    m_dragScopeId = id;
    m_pTree->SetDragScopeId(id);
    m_pLayoutList->SetDragScopeId(id);
}

// Whether enabling or disabling, the direct children of the top-level items are shown and
// unselected again, so a row hidden before the call reappears. Deeper levels are left as they are.
void UlvoSrcListWidget::SetDragDropEnabled(bool enabled)
{
    setAcceptDrops(enabled);
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_pTree->topLevelItem(i);
        for (int c = 0; c < top->childCount(); ++c) {
            top->child(c)->setHidden(false);
            top->child(c)->setSelected(false);
        }
    }
    m_pTree->setSelectionMode(enabled ? m_pTree->GetDragSelectionMode() : QAbstractItemView::NoSelection);
}

void UlvoSrcListWidget::SetHiddenItems(const QList<UlvoSrcKey>& keys, const QList<int>& types)
{
    m_pTree->SetHiddenKeysAndTypes(keys, types);
}

// Ignored while the tree is in front, so SetLayoutType(0) has to come before it.
void UlvoSrcListWidget::SetHiddenLayoutIds(const QSet<int>& ids, int role)
{
    if (m_blLayoutListShown)
        SetViewHiddenIds(m_pLayoutList, ids, role);
}

void UlvoSrcListWidget::SetSrcListItemAvailable(const UlvoSrcKey& key, bool available)
{
    m_pTree->SetKeyAvailable(key, available);
}

void UlvoSrcListWidget::ShowEmptyPanel(bool show)
{
    if (show) {
        m_pEmptyPanel->show();
        // The panel was created before the header and the views, which therefore lie above it;
        // without raise() it would stay covered.
        m_pEmptyPanel->raise();
    } else {
        m_pEmptyPanel->hide();
    }
}

// Reads the tree even while the layout list is in front; GetSelectedIndexes is the one that
// follows the visible view.
QList<QTreeWidgetItem*> UlvoSrcListWidget::GetSelectedItems() const
{
    return m_pTree->selectedItems();
}

void UlvoSrcListWidget::ClearSelection()
{
    m_pTree->clearSelection();
}

QList<QTreeWidgetItem*> UlvoSrcListWidget::GetAllItems() const
{
    return m_pTree->GetAllItems();
}

QString UlvoSrcListWidget::GetItemName(const UlvoSrcKey& key) const
{
    return m_pTree->GetItemName(key);
}

int UlvoSrcListWidget::GetItemStatus(const UlvoSrcKey& key) const
{
    return m_pTree->GetItemStatus(key);
}

QModelIndexList UlvoSrcListWidget::GetSelectedIndexes() const
{
    const QAbstractItemView* view = m_blLayoutListShown ? static_cast<QAbstractItemView*>(m_pLayoutList) : m_pTree;
    return view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
}

QString UlvoSrcListWidget::GetTitleText() const
{
    return m_pTitleLabel->text();
}

// The mask and the empty panel belong to no layout, so they are fitted to the panel by hand here.
void UlvoSrcListWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pLoadingMask->resize(size());
    m_pEmptyPanel->setFixedSize(size());
}

// Entry needs both a matching scope id and one of the accepted formats.
void UlvoSrcListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (mime && mime->data(QStringLiteral("DragScopeId")) == m_dragScopeId && IsOwnKindOfDrag(mime)) {
        event->accept();
        GetDragLabels()->SetDragItemState(1);
    } else {
        event->ignore();
    }
}

// Checks the format alone; the scope id was compared in dragEnterEvent, and Qt sends moves after
// an accepted entry.
void UlvoSrcListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    m_pTree->SetDragOverPanel(true);
    if (IsOwnKindOfDrag(event->mimeData())) {
        GetDragLabels()->MoveDragItem(this, event->pos());
        event->accept();
    } else {
        event->ignore();
    }
}

// Inserts nothing here: accepting with MoveAction is the answer the drag's source acts on. A drag
// from the panel's own tree may hover over it but is refused on drop, so letting go there changes
// nothing.
void UlvoSrcListWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // Items dragged back out of the receiving windows: the move is theirs to carry out.
    if (mime && !mime->hasFormat(kFromSrcList) && !mime->hasFormat(kFromEmapView) &&
        (mime->hasFormat(kFromLayoutDisplay) || mime->hasFormat(kFromSelectedList))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// Enabling and disabling the panel is what hides and shows the loading mask, also when a parent
// widget's state causes the change.
void UlvoSrcListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            m_pLoadingMask->Hide();
        else
            m_pLoadingMask->Show(false);
    }
    QWidget::changeEvent(event);
}
