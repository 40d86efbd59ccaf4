/*
 * Shows the server's access rules in a table filtered by text and starts adding, editing and
 * deleting them. A reload asks the server for the list, and the reply rebuilds the source model,
 * which the table sees through a filtering proxy. Whenever a reply arrives or the proxy changes
 * its layout, UpdateListState chooses between the two pages of a stacked layout, the hint and the
 * table. Adding and editing run in windows of their own and deleting runs behind a question; all
 * three end in another reload, so the rows are rebuilt from server data and not patched locally.
 */
#include "main/app/Door/AccessRule/DoorAccessRuleListTab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditor.h"
#include "main/app/Door/AccessRule/DoorAccessRuleWizard.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>
#include <QHeaderView>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* const kRuleApi = "ULVO.Tarnwatch.AxisAcsCtrler";
const QColor kRuleInk(QStringLiteral("#36434D"));

QString AsText(const QVariant& value)
{
    return value.toString();
}

// Ignores the value so that it fits the colour callback of a column whose text has one fixed
// colour.
QColor Ink(const QVariant&)
{
    return kRuleInk;
}

// The parent window is set before the window opens. Without a desktop host the window is shown as
// an ordinary top-level one.
void OpenOverTab(QWidget* tab, UlvoBaseWindow* window)
{
    window->SetParentAppWin(GetParentAppWin(tab));
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}
} // namespace

// Formatting in UTC keeps the day the same whatever the time zone of the client: 1704067200 gives
// "2024/01/01" everywhere. A value that does not convert to a number becomes 0 and so gets the
// text for 0 as well.
QString DoorAccessRuleListTab::DateText(const QVariant& value, int zeroTextId)
{
    const qint64 seconds = value.toLongLong();
    if (seconds == 0)
        return GetText(zeroTextId);
    // The whole 64-bit count: cutting it to 32 bits would show dates after 2106 as 1970 ones.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy/MM/dd"));
}

QList<AccessRuleColumn> DoorAccessRuleListTab::GetColumns()
{
    // Start and end date differ only in the text they show for 0. Each formatter serves as both
    // filter text and display text, so a search matches the date as the table shows it.
    const auto startDate = [](const QVariant& v) { return DateText(v, 3727); };
    const auto endDate = [](const QVariant& v) { return DateText(v, 3414); };
    const auto status = [](const QVariant& v) { return DoorAccessRule::GetStatusText(v.toString()); };
    // The order here is the column order: the constructor numbers the headers by it and
    // RefreshCallback appends the cells in it. An empty description displays "--" but keeps an
    // empty filter text, so typing "-" does not find it.
    return {
        {3431, 175, DoorAccessRule::ROLE_NAME, AsText, AsText, Ink},
        {523, 150, DoorAccessRule::ROLE_START_DATE, startDate, startDate, Ink},
        {440, 150, DoorAccessRule::ROLE_EXPIRED_DATE, endDate, endDate, Ink},
        {3671, 150, DoorAccessRule::ROLE_STATUS, status, status,
         [](const QVariant& v) { return DoorAccessRule::GetStatusColor(v.toString()); }},
        {3393, 225, DoorAccessRule::ROLE_DESCRIPTION, AsText,
         [](const QVariant& v) { return v.toString().isEmpty() ? QStringLiteral("--") : v.toString(); }, Ink},
    };
}

DoorAccessRuleListTab::DoorAccessRuleListTab(QWidget* parent) : DoorAppTabWidget(parent)
{
    m_pBar = new UlvoButtonBar(this);
    m_pAdd = new UlvoButton(m_pBar);
    m_pDelete = new UlvoButton(m_pBar);
    m_pEdit = new UlvoButton(m_pBar);
    m_pAdd->setText(GetText(3369));
    m_pDelete->setText(GetText(3390));
    m_pEdit->setText(GetText(3397));
    m_pFilter = new UlvoFilterTextBar(m_pBar);
    m_pBar->AddLeft(m_pAdd);
    m_pBar->AddLeft(m_pDelete);
    m_pBar->AddLeft(m_pEdit);
    m_pBar->AddRight(m_pFilter);
    // Add depends on the privilege alone. Delete and Edit also depend on the selection, which
    // SlotUpdateButtonStatus adds at the end of this constructor.
    m_pAdd->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pEdit->setEnabled(HasAdvancedPriv(kEditPriv));

    auto* page = new QWidget(this);
    m_pTable = new UlvoMultiSelectTable(page);
    SetupGridTable(m_pTable, true);
    m_pDelegate = new UlvoTableDelegate(m_pTable);
    m_pTable->SetItemDelegate(m_pDelegate);
    m_pModel = new QStandardItemModel(this);
    m_pProxy = new UlvoProxyModel(this);
    m_pPageBar = new UlvoCategoryPageBar(page);
    m_pTable->setModel(m_pProxy);
    m_pTable->SetupHeaderResize(true, {});
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, [this] { SlotEdit(); });
    m_pProxy->setSourceModel(m_pModel);
    // The filter searches the text RefreshCallback stores under Qt::UserRole, which may differ
    // from the displayed text.
    m_pProxy->setFilterRole(Qt::UserRole);
    m_pPageBar->SetNavigationVisible(false);
    const QList<AccessRuleColumn> columns = GetColumns();
    m_pModel->setColumnCount(columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        m_pTable->SetColumnStretch(i, columns.at(i).stretch);
        m_pModel->setHeaderData(i, Qt::Horizontal, GetText(columns.at(i).headerTextId), Qt::DisplayRole);
    }
    m_pTable->AddContextMenuAction(3397, SLOT(SlotEdit()), m_pEdit, this);
    m_pTable->AddContextMenuAction(3390, SLOT(SlotDelete()), m_pDelete, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    auto* stackHost = new QWidget(this);
    m_pStack = new QStackedLayout(stackHost);
    m_pHint = new UlvoHintPanel(stackHost);
    // The order of these two calls fixes the page numbers used elsewhere as plain indexes: 0 is
    // the hint, 1 the table page.
    m_pStack->addWidget(m_pHint);
    m_pStack->addWidget(page);
    layout->addWidget(stackHost, 1);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(m_pTable, 1);
    pageLayout->addWidget(m_pPageBar);
    pageLayout->addSpacing(12);

    connect(m_pTable, &UlvoTable::SigSelected, this, &DoorAccessRuleListTab::SlotUpdateButtonStatus);
    // setModel gives the view a new selection model, so this connection has to come after it; made
    // earlier, it would watch an object the table no longer uses.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DoorAccessRuleListTab::SlotUpdateButtonStatus);
    connect(m_pPageBar, &UlvoCategoryPageBar::SigPageBtnClicked, this, [this] { SlotRefresh(); });
    connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, [this](const QString&) { SlotAdd(); });
    // Slots run in the order they were connected, so the new filter text is in place before
    // invalidate filters with it. invalidate emits layoutChanged, which leads to UpdateListState,
    // so the hint appears or goes while the operator types.
    connect(m_pFilter, &QLineEdit::textChanged, m_pProxy, &UlvoProxyModel::SetFilterText);
    connect(m_pFilter, &QLineEdit::textChanged, m_pProxy, &QSortFilterProxyModel::invalidate);
    connect(m_pProxy, &QAbstractItemModel::layoutChanged, this, &DoorAccessRuleListTab::UpdateListState);
    connect(m_pAdd, &QPushButton::clicked, this, &DoorAccessRuleListTab::SlotAdd);
    connect(m_pDelete, &QPushButton::clicked, this, &DoorAccessRuleListTab::SlotDelete);
    connect(m_pEdit, &QPushButton::clicked, this, &DoorAccessRuleListTab::SlotEdit);
    SlotUpdateButtonStatus();
}

void DoorAccessRuleListTab::Refresh()
{
    SlotRefresh();
}

// Masks the tab and brings the table page forward while the request runs. RefreshCallback emits
// SigUnmask on its success and its failure path.
void DoorAccessRuleListTab::SlotRefresh()
{
    emit SigMask();
    m_blLoading = true;
    m_pStack->setCurrentIndex(1);
    SendWebApi(QLatin1String(kRuleApi), QStringLiteral("EnumAccessRule"), 1, GetHbIdByWidget(this), Json::Value(),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorAccessRuleListTab>(this, &DoorAccessRuleListTab::RefreshCallback)));
}

void DoorAccessRuleListTab::RefreshCallback(bool ok, const Json::Value& data)
{
    m_blLoading = false;
    // A reply whose "data" is missing, null or no array counts as a failed load. An empty array is
    // a valid answer and leads to the hint for an empty list.
    const Json::Value& rules = data["data"];
    // A failed load keeps the rules shown and says so: an empty list would read as "no rules".
    if (!ok || !rules.isArray() || rules.isNull()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Failed to load access rules");
        ShowMessage(GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK);
        UpdateListState();
        emit SigUnmask();
        return;
    }
    const QList<AccessRuleColumn> columns = GetColumns();
    // Removing the rows keeps the column headers set in the constructor; QStandardItemModel::clear
    // would drop them too.
    m_pModel->removeRows(0, m_pModel->rowCount());
    // The proxy re-sorts and re-filters once, after the whole list is in.
    m_pProxy->setDynamicSortFilter(false);
    // One row per rule, one cell per column. The same role value is turned into display text,
    // filter text and colour by the column's three functions.
    for (const Json::Value& rule : rules) {
        const DoorAccessRule::Getter getter = DoorAccessRule::MakeGetter(rule);
        QList<QStandardItem*> cells;
        for (const AccessRuleColumn& column : columns) {
            QStandardItem* cell = DoorAccessRule::CreateItem(rule);
            const QVariant value = getter(DoorAccessRule::ITEM_ROLES(column.role));
            cell->setData(column.displayText(value), Qt::DisplayRole);
            cell->setData(column.filterText(value), Qt::UserRole);
            cell->setData(column.textColor(value), Qt::ForegroundRole);
            // Each cell carries the rule id, so it can be read from whichever column an index
            // points to; SelectedIdsText reads it from column 0.
            cell->setData(getter(DoorAccessRule::ROLE_ID), DoorAccessRule::ROLE_ID);
            cell->setEditable(false);
            cells << cell;
        }
        // The model takes ownership of the cells.
        m_pModel->appendRow(cells);
    }
    m_pProxy->setDynamicSortFilter(true);
    m_pProxy->invalidate();
    m_blLoaded = true;
    UpdateListState();
    emit SigUnmask();
}

// Decides what the tab shows from two counts: rules in the model and rules the filter lets
// through. With 12 rules and 3 matches the table shows and the page bar says 3; with 12 and 0 the
// "no match" hint 3597 shows; with 0 rules the hint depends on the privilege to add.
void DoorAccessRuleListTab::UpdateListState()
{
    const int all = m_pModel->rowCount();
    const int shown = m_pProxy->rowCount();
    m_pPageBar->SetTotalCount(shown);
    if (all == 0) {
        if (HasAdvancedPriv(kAddDeletePriv)) {
            m_strHint = GetText(481);
            // The two placeholders become the opening and closing tag of a link. The constructor
            // connects the hint's link signal to SlotAdd without looking at the target, so the
            // link acts like the Add button.
            m_strHint.replace(QLatin1String("{0}"), QStringLiteral("<a href=\"#RULE_ADD\" style=\"color:#0079BC\">"));
            m_strHint.replace(QLatin1String("{1}"), QLatin1String("</a>"));
        } else {
            m_strHint = GetText(3596);
        }
        m_pStack->setCurrentIndex(0);
        m_pHint->SetHint(m_strHint, 1);
    } else if (shown == 0) {
        m_strHint = GetText(3597);
        m_pHint->SetHint(m_strHint, 1);
        m_pStack->setCurrentIndex(0);
    } else {
        m_pStack->setCurrentIndex(1);
    }
    // Filtering or reloading can take selected rows away, so the buttons are worked out again.
    SlotUpdateButtonStatus();
}

bool DoorAccessRuleListTab::IsHintShown() const
{
    return m_pStack->currentIndex() == 0;
}

// Delete takes one or more rows, Edit exactly one: with two rows selected Delete is enabled and
// Edit is not. A view without a selection model counts as nothing selected.
void DoorAccessRuleListTab::SlotUpdateButtonStatus()
{
    const int selected = m_pTable->selectionModel() ? m_pTable->selectionModel()->selectedRows(0).size() : 0;
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv) && selected > 0);
    m_pEdit->setEnabled(HasAdvancedPriv(kEditPriv) && selected == 1);
}

void DoorAccessRuleListTab::SlotAdd()
{
    // The link in the hint also leads here, without passing through the Add button, so the
    // privilege is checked again.
    if (!HasAdvancedPriv(kAddDeletePriv))
        return;
    auto* wizard = new DoorAccessRuleWizard;
    OpenOverTab(this, wizard);
    // The wizard emits SigFinished once the server has accepted the rule, so the reload already
    // finds it.
    connect(wizard, &DoorAccessRuleWizard::SigFinished, this, &DoorAccessRuleListTab::SlotRefresh);
}

// A double click arrives here whatever the state of the Edit button, so both the privilege and the
// single selected row are checked again.
void DoorAccessRuleListTab::SlotEdit()
{
    if (!HasAdvancedPriv(kEditPriv))
        return;
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows(0);
    if (rows.size() != 1)
        return;
    auto* editor = new DoorAccessRuleEditor;
    editor->SetParentAppWin(GetParentAppWin(this));
    // The index belongs to the proxy model and lasts only until the rows change, so it is handed
    // over at once and not kept.
    editor->SetRuleFromIndex(rows.first());
    OpenOverTab(this, editor);
    connect(editor, &DoorAccessRuleEditor::SigSaved, this, &DoorAccessRuleListTab::SlotRefresh);
}

// Joins the ids of the selected rows in the form DeleteRules sends: rows with ids 3, 7 and 12 give
// "3,7,12". No selection gives an empty string.
QString DoorAccessRuleListTab::SelectedIdsText() const
{
    QStringList ids;
    for (const QModelIndex& row : m_pTable->selectionModel()->selectedRows(0))
        ids << QString::number(row.data(DoorAccessRule::ROLE_ID).toInt());
    return ids.join(QLatin1Char(','));
}

void DoorAccessRuleListTab::SlotDelete()
{
    if (!HasAdvancedPriv(kAddDeletePriv))
        return;
    // Taken before the question is asked, so Yes deletes the rules that were selected at that
    // moment, even if a reload or another selection has come in between.
    const QString ids = SelectedIdsText();
    ShowMessage(GetText(3467), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO);
    // Deleting hangs on the Yes signal of this box; if there is no box, nothing is sent.
    if (m_pLastMessage) {
        m_pLastMessage->SetConfirmsRisk();
        connect(m_pLastMessage, &UlvoMsgWidget::SigYesClicked, this, [this, ids] { DeleteRules(ids); });
    }
}

void DoorAccessRuleListTab::DeleteRules(const QString& ids)
{
    Json::Value params(Json::objectValue);
    params["ids"] = ids.toStdString();
    SendWebApi(QLatin1String(kRuleApi), QStringLiteral("DelAccessRule"), 1, GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorAccessRuleListTab>(this, &DoorAccessRuleListTab::DeleteCallback)));
    emit SigMask();
}

// Reloads after a failure as well, so the table follows what the server now holds. The reload is
// also what leads to SigUnmask, since this callback does not emit it.
void DoorAccessRuleListTab::DeleteCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        const Json::Value& code = data["error"]["code"];
        // Error code 415 has a message of its own; other codes share the general one.
        ShowMessage(GetText(NumberInIntRange(code, 0) == 415 ? 378 : 3499), MSG_ICON_NONE, MSG_BUTTONS_OK);
    }
    SlotRefresh();
}

void DoorAccessRuleListTab::ShowMessage(const QString& text, int iconKind, int buttonSet)
{
    // Held in a QPointer, which turns null when the box is destroyed, so SlotDelete and
    // GetLastMessage cannot meet a dangling pointer.
    m_pLastMessage = UlvoMsgWidget::ShowMsgBox(this, text, iconKind, buttonSet, true);
}

UlvoMsgWidget* DoorAccessRuleListTab::GetLastMessage() const
{
    return m_pLastMessage.data();
}
