/*
 * Lets the user tick which events of a layout's devices raise alerts, in a table grouped by
 * device, and saves the ticks to the server. Load sends the layout's devices; the reply is turned
 * into entries and ready-made items, and FillModel puts the items into the model. From then on the
 * model holds the edited ticks and m_entries the last loaded or saved ones. WalkEventRows pairs
 * the two, and the dirty check, the save request and Commit all rest on that pairing, so rows and
 * entries have to keep the same order.
 */
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/LenientMembers.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoGroupFilters.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/app/Liveview/AlertEvents/AlertEventOpeners.h"
#include "main/app/Liveview/AlertWindow/AlertSettingRows.h"
#include "main/misc/CameraStatus/CamStatusDisplay.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <memory>
#include <utility>
#include <vector>

using namespace AlertSettingRoles;

namespace {
const char* const kSettingsApi = "ULVO.Tarnwatch.Alert.Setting";
const int kColEvent = 0;
const int kColAlert = 1;
// Event ids are bits that GetCamSavingParam ORs into one mask. These two belong to numbered
// inputs, which a bit cannot tell apart, so their rows also send an input index.
const int kEventInput = 8;
const int kEventUserInput = 0x80000;
const char* const kTextColor = "#36434D";

// The device types whose events are set in an app of their own, which the page opens
// through the shell on the device; every other type's app is the installed opener's.
const int kDevTypeIOModule = 16;
const int kDevTypePos = 256;

// 0 stands for a type without a shell app; HasAppFor and SlotOpenAppByIndex use it to fall back to
// the installed opener.
int ShellAppOf(int devType)
{
    return devType == kDevTypeIOModule ? PW_IOMODULE : devType == kDevTypePos ? PW_TRANSACTION : 0;
}

bool HasAppFor(int devType)
{
    const int app = ShellAppOf(devType);
    return app ? CanOpenShellApp(app) : HasAlertEventAppFor(devType);
}

// The button shows while any device type has an app to open.
bool HasAnyApp()
{
    return HasAlertEventAppOpener() || CanOpenShellApp(PW_IOMODULE) || CanOpenShellApp(PW_TRANSACTION);
}

// The app of a device with its launch parameters: the I/O module app selects the module by
// name among all modules, the POS app the device by id.
void OpenShellAppOf(const AlertEventTarget& target)
{
    Json::Value params(Json::objectValue);
    if (target.devType == kDevTypeIOModule) {
        params["entryText"] = TranslateTextKey("tq_common_categ_all_dates").toStdString();
        params["moduleName"] = target.deviceName.toStdString();
    } else {
        params["posDeviceId"] = target.deviceId;
    }
    OpenShellApp(ShellAppOf(target.devType), params);
}

// Takes every row out of the model, last first (each take is then a cut at the end of the
// model's cells), and deletes the items on a pool thread: items of no model belong to no
// thread, and the 250,000 cells of a big site's list deleted one by one held the GUI thread
// for a quarter of a second when the window closed.
void TakeRowsToPool(QStandardItemModel* model)
{
    std::vector<std::unique_ptr<QStandardItem>> taken;
    // The casts come before the product, so that it is computed in size_t and not in int.
    taken.reserve(size_t(model->rowCount()) * size_t(model->columnCount()));
    // takeRow passes ownership of the items to the caller and returns null for a cell that has
    // none, which a unique_ptr may hold.
    for (int row = model->rowCount() - 1; row >= 0; --row)
        for (QStandardItem* item : model->takeRow(row))
            taken.emplace_back(item);
    FreeOnPoolThread(std::move(taken));
}

// The group mark is read from column 0, so an index of any column in the row gives the right
// answer.
bool IsGroupAt(const QModelIndex& index)
{
    return IsGroupRow(index.sibling(index.row(), 0));
}
} // namespace

// ---- LiveviewAlertSettingsDelegate ----

LiveviewAlertSettingsDelegate::LiveviewAlertSettingsDelegate(QTableView* view, QObject* parent)
    : UlvoGridDelegate(view, parent), m_pCheckBox(new UlvoCheckBoxDelegateHelper)
{
    // Makes the helper a Qt child, so it is deleted together with the delegate.
    m_pCheckBox->setParent(this);
}

void LiveviewAlertSettingsDelegate::SlotToEditMode()
{
    m_pCheckBox->SetPreviewMode(false);
}

void LiveviewAlertSettingsDelegate::SlotToPreviewMode()
{
    m_pCheckBox->SetPreviewMode(true);
}

// Group rows have no check box, so the helper does not see their events. The base class gets every
// event, whatever the row.
bool LiveviewAlertSettingsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!IsGroupAt(index))
        m_pCheckBox->EditorEvent(event, model, option, index);
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

// Draws the device name and its status as one line from the data of column 0. The status keeps its
// full width and the name gives way: with 300 pixels left and a status of 80, the name is cut to
// 220.
void LiveviewAlertSettingsDelegate::DrawGroupRow(QPainter* painter, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    const QSize icon = DrawGroupExpandIcon(painter, option, index);
    QRect rect = option.rect;
    rect.setLeft(rect.left() + icon.width());
    rect.setRight(rect.right() - 10);
    const QModelIndex first = index.sibling(index.row(), 0);
    const QString text = first.data(Qt::DisplayRole).toString();
    const QString status = first.data(RoleStatusText).toString();
    painter->save();
    const QFontMetrics metrics = painter->fontMetrics();
    const QString suffix = status.isEmpty() ? QString() : QStringLiteral(" - ") + status;
    const int suffixWidth = metrics.horizontalAdvance(suffix);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, qMax(0, rect.width() - suffixWidth));
    painter->setPen(QColor(QString::fromLatin1(kTextColor)));
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (!suffix.isEmpty()) {
        painter->setPen(QColor(first.data(RoleStatusColor).toString()));
        // The status starts where the shortened name ends, so the offset is measured on the text
        // as shown and not on the full name.
        painter->drawText(rect.adjusted(metrics.horizontalAdvance(shown), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          suffix);
    }
    painter->restore();
    // A name that was cut gets its full text as a tooltip. The model is const during painting,
    // hence the cast; the test for an existing tooltip keeps later paints from writing to the
    // model again.
    if (shown != text && !first.data(Qt::ToolTipRole).isValid())
        const_cast<QAbstractItemModel*>(first.model())->setData(first, text, Qt::ToolTipRole);
}

// Paints the cells of event rows: the check box in the alert column, the name with an optional
// suffix in the other. The full name is read from the tooltip role and shortened to the width of
// the cell.
void LiveviewAlertSettingsDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || index.column() > kColAlert || IsGroupAt(index))
        return;
    if (index.column() == kColAlert) {
        m_pCheckBox->Paint(painter, rect, index);
        return;
    }
    const QRect area = rect.adjusted(30, 0, 0, 0);
    painter->save();
    const QFontMetrics metrics = painter->fontMetrics();
    const QString name = metrics.elidedText(index.data(Qt::ToolTipRole).toString(), Qt::ElideRight, area.width());
    painter->setPen(QColor(QString::fromLatin1(kTextColor)));
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, name);
    const QVariant suffix = index.data(RoleSuffix);
    if (suffix.isValid()) {
        const QColor color(index.data(RoleSuffixColor).toString());
        // A missing or unreadable colour gives an invalid QColor, and the suffix then takes the
        // normal text colour.
        painter->setPen(color.isValid() ? color : QColor(QString::fromLatin1(kTextColor)));
        painter->drawText(area.adjusted(metrics.horizontalAdvance(name), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral(" - %1").arg(suffix.toString()));
    }
    painter->restore();
}

// ---- LiveviewAlertSettingsWidget ----

LiveviewAlertSettingsWidget::LiveviewAlertSettingsWidget(QWidget* parent)
    : QWidget(parent), m_pModel(new QStandardItemModel(0, 2, this)), m_pProxy(new UlvoGroupFilterModel(this)),
      m_pKeywordFilter(new UlvoKeywordFilter(QString())), m_pPreviewFilter(new UlvoCheckBoxPreviewFilter)
{
    // Both callbacks are made once and used again for each request, so the settings on the load
    // callback below apply to every load.
    m_pLoadCallback = MakeCustomCallback(this, &LiveviewAlertSettingsWidget::CallbackLoad);
    // A row for each event of each camera: a big site's list is far past the default bound.
    m_pLoadCallback->SetReplyListBounds({{{"data"}, kSiteListBound, "alert settings"}});
    // The reader fills the AlertSettingRows object sent along with the request; CallbackLoad gets
    // the same object back.
    m_pLoadCallback->SetReplyReader(&ReadAlertSettingReply);
    m_pSaveCallback = MakeCustomCallback(this, &LiveviewAlertSettingsWidget::CallbackSave);
    m_pProxy->setSourceModel(m_pModel);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(kColAlert, m_pModel, Qt::DisplayRole, false);
    m_pModel->setHeaderData(kColEvent, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new UlvoButtonBar(this);
    m_pOpenAppButton = new UlvoShadowButton(bar);
    // Stays off until a row is selected whose device type has an app; SlotUpdateBtnEditState
    // decides that.
    m_pOpenAppButton->setEnabled(false);
    m_pOpenAppButton->setVisible(HasAnyApp());
    m_pSearch = new UlvoFilterTextBar(bar);
    m_pModeButton = new UlvoMenuButton(bar);
    m_pModeButton->SetButtonType(2);
    m_pModeButton->SetItemList({0, 1});
    m_pModeButton->SetCurrentIndex(0);
    m_pEditTick = new UlvoTickButton(nullptr);
    m_pPreviewTick = new UlvoTickButton(nullptr);
    m_pEditTick->setCheckable(true);
    m_pPreviewTick->setCheckable(true);
    m_pEditTick->setChecked(true);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The group ids 0 for edit and 1 for preview are the indexes that ApplyMode and the menu
    // button use, so the three must agree.
    m_pModeGroup->addButton(m_pEditTick, 0);
    m_pModeGroup->addButton(m_pPreviewTick, 1);
    auto* collapse = new UlvoBaseButton(nullptr);
    auto* expand = new UlvoBaseButton(nullptr);
    m_pCollapseAll = collapse;
    m_pExpandAll = expand;
    m_pModeButton->InitMenu({m_pEditTick, m_pPreviewTick, new UlvoMenuSeparator(nullptr), collapse, expand});
    bar->AddLeft(m_pOpenAppButton);
    bar->AddRight(m_pSearch);
    bar->AddRight(m_pModeButton);
    layout->addWidget(bar);

    m_pStack = new QStackedWidget(this);
    m_pTable = CreateGridTable(m_pStack, false);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pProxy);
    m_pTable->SetSelectionKey(RoleRowKey, kColEvent);
    m_pTable->viewport()->unsetCursor();
    m_pHeader->setMinimumSectionSize(119);
    m_pTable->SetupHeaderResize(true, {});
    m_pTable->SetColumnStretch(kColEvent, 762);
    m_pTable->SetColumnStretch(kColAlert, 119);
    m_pDelegate = new LiveviewAlertSettingsDelegate(m_pTable, m_pTable);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pHint = new UlvoHintPanel(m_pStack);
    // The order of adding matters: SlotCheckToShowEmptyStyle shows the table by index 0 and the
    // hint by index 1.
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHint);
    layout->addWidget(m_pStack, 1);

    m_pBottomBar = new UlvoBottomBar(this);
    m_pBottomBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBottomBar->AddRight(BOTTOM_BAR_SAVE);
    layout->addWidget(m_pBottomBar);

    connect(m_pOpenAppButton, &QAbstractButton::clicked, this, &LiveviewAlertSettingsWidget::SlotOpenApp);
    connect(m_pSearch, &QLineEdit::textChanged, this, &LiveviewAlertSettingsWidget::SlotSetFilterKeyword);
    connect(m_pModeGroup, &QButtonGroup::idClicked, this, &LiveviewAlertSettingsWidget::SlotPreviewToggled);
    connect(m_pModeButton, &UlvoMenuButton::SigToggled, this, &LiveviewAlertSettingsWidget::SlotPreviewToggled);
    connect(collapse, &QAbstractButton::clicked, this, &LiveviewAlertSettingsWidget::SlotCollapseAll);
    connect(expand, &QAbstractButton::clicked, this, &LiveviewAlertSettingsWidget::SlotExpandAll);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &LiveviewAlertSettingsWidget::SlotOpenAppByIndex);
    connect(m_pTable, &UlvoTable::SigSelected, this, &LiveviewAlertSettingsWidget::SlotUpdateBtnEditState);
    connect(this, &LiveviewAlertSettingsWidget::SigToEditMode, m_pHeader, &UlvoCheckBoxHeaderView::SlotToEditMode);
    connect(this, &LiveviewAlertSettingsWidget::SigToPreviewMode, m_pHeader,
            &UlvoCheckBoxHeaderView::SlotToPreviewMode);
    connect(this, &LiveviewAlertSettingsWidget::SigToEditMode, m_pDelegate,
            &LiveviewAlertSettingsDelegate::SlotToEditMode);
    connect(this, &LiveviewAlertSettingsWidget::SigToPreviewMode, m_pDelegate,
            &LiveviewAlertSettingsDelegate::SlotToPreviewMode);
    // Queued, so the group opens or closes only after the mouse event has returned. Changing the
    // proxy's rows at once would pull them from under the index the delegate is still handling.
    connect(m_pDelegate, &UlvoGridDelegate::SigGroupClicked, m_pProxy, &UlvoGroupFilterModel::SlotSetGroupExpand,
            Qt::QueuedConnection);
    // Queued as well, so the row count is read after the proxy has finished its change.
    connect(m_pProxy, &UlvoGroupFilterModel::SigFilterInvalidated, this,
            &LiveviewAlertSettingsWidget::SlotCheckToShowEmptyStyle, Qt::QueuedConnection);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this,
            &LiveviewAlertSettingsWidget::SigRequestClose);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this,
            &LiveviewAlertSettingsWidget::SlotSave);
    // Device rows read "non-recording" while the server keeps cameras from recording.
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigNonRecModeChanged, this,
            [this](bool nonRecMode, int) { m_blNonRecMode = nonRecMode; });
    Retranslate();
}

// Covers the fixed texts only. The rows take their labels when they are built, so a new language
// reaches them with the next load or rebuild.
void LiveviewAlertSettingsWidget::Retranslate()
{
    m_pOpenAppButton->SetElidedText(GetText(3397));
    m_pSearch->setPlaceholderText(GetText(3449));
    m_pEditTick->SetElidedText(GetText(3490));
    m_pPreviewTick->SetElidedText(GetText(3631));
    // The cast is valid because the constructor stores an UlvoBaseButton in this pointer and in
    // the next one.
    static_cast<UlvoBaseButton*>(m_pCollapseAll)->SetElidedText(GetText(3364));
    static_cast<UlvoBaseButton*>(m_pExpandAll)->SetElidedText(GetText(3503));
    m_pModel->setHeaderData(kColEvent, Qt::Horizontal, GetText(4232));
    m_pModel->setHeaderData(kColAlert, Qt::Horizontal, GetText(3370));
    m_pHint->SetHint(GetText(3596), 1);
    m_pBottomBar->RetranslateButtons();
}

LiveviewAlertSettingsWidget::~LiveviewAlertSettingsWidget()
{
    // A window destroyed while shown never passes through its hide, which sends the rows and
    // entries to a pool thread: they go there here as well, the proxy let go of the model
    // first so that it does not follow each row taken.
    m_pProxy->setSourceModel(nullptr);
    TakeRowsToPool(m_pModel);
    FreeOnPoolThread(std::exchange(m_entries, QList<Json::Value>()));
}

// Only stores the layout; the rows stay as they are until Load is called.
void LiveviewAlertSettingsWidget::SetLayout(const Json::Value& layout)
{
    m_layout = layout;
}

// Turns the layout's channels into the device list of the load request. A layout without a channel
// array gives an empty list.
Json::Value LiveviewAlertSettingsWidget::GetCamSettingParam() const
{
    Json::Value list(Json::arrayValue);
    const Json::Value channels =
        m_layout.isObject() && m_layout["Channels"].isArray() ? m_layout["Channels"] : Json::Value(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < channels.size(); ++i) {
        const Json::Value& channel = channels[i];
        // Channels with this status, and below those of an item type not listed in the switch, are
        // left out of the request.
        if (IntMember(channel, "status", 0) == 2)
            continue;
        const int itemType = IntMember(channel, "itemType", 0);
        // Each item type keeps its device id under another key. A channel with itemType 5 and
        // itemId 12, for example, is sent with id 12.
        const char* idKey = nullptr;
        switch (itemType) {
        case 0:
            idKey = "idOnHost";
            break;
        case 1:
        case 2:
            idKey = "id";
            break;
        case 5:
            idKey = "itemId";
            break;
        default:
            continue;
        }
        Json::Value cam(Json::objectValue);
        cam["id"] = channel[idKey].isInt() ? IntMember(channel, idKey, 0) : 0; // an int member only
        cam["itemType"] = channel.isObject() ? channel["itemType"] : Json::Value();
        cam["location"] = channel.isObject() ? channel["location"] : Json::Value();
        list.append(cam);
    }
    Json::Value param(Json::objectValue);
    param["camList"] = list;
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG, "Get setting param: %s", MaskedJsonText(param).constData());
    return param;
}

// Starts a load that CallbackLoad ends: the mask set here is lifted there whether the load
// succeeds or not.
void LiveviewAlertSettingsWidget::Load()
{
    emit SigMask(false);
    m_pBottomBar->ShowStatusByCode(STATUS_LOADING);
    // Clears the check state in the header, which belongs to the rows about to be replaced.
    m_pModel->setHeaderData(kColAlert, Qt::Horizontal, false, RoleHeaderCheck);
    SendWebApi(QString::fromLatin1(kSettingsApi), QStringLiteral("GetCamSetting"), 1, 0, GetCamSettingParam(),
               DestructiblePtr(new AlertSettingRows(AlertSettingLabels::Current(m_blNonRecMode))), m_pLoadCallback);
}

void LiveviewAlertSettingsWidget::CallbackLoad(bool blSuccess, const Json::Value&, DestructiblePtr custom)
{
    // The reply reader checked the reply and made its rows; a reply it did not read is no list.
    auto* load = dynamic_cast<AlertSettingRows*>(custom.data());
    // All three must hold: the request succeeded, the object has the expected type (the cast gives
    // null otherwise), and the reader accepted the reply. If one fails, the old rows and entries
    // stay.
    const bool read = blSuccess && load && load->read;
    if (read) {
        // The swap puts the previous entries into the reply object, from where the next line sends
        // them to a pool thread to be freed.
        m_entries.swap(load->entries);
        FreeOnPoolThread(std::move(load->entries));
        FillModel(load->rows, load->checks);
        // Records the thread the items were made on; BuildModel stores the widget's own thread in
        // the same place.
        m_pRowsThread = load->madeOn;
        // The model holds the items now; the lists of their pointers, made on the reply's
        // reader, took the GUI thread 70-110 ms to free on the big site.
        FreeOnPoolThread(std::exchange(load->rows, QList<QStandardItem*>()));
        FreeOnPoolThread(std::exchange(load->checks, QList<QStandardItem*>()));
    }
    SlotCheckToShowEmptyStyle();
    m_pModeButton->setEnabled(m_pModel->rowCount() > 0);
    // Clears the loading message before the warning below is set, so that the warning is what
    // remains on the bar.
    m_pBottomBar->ClearStatusAfter(0);
    // The list left as it was is not the server's answer: said, so that it is not taken for one.
    if (!read)
        m_pBottomBar->ShowWarningStatus(GetText(3499), 0);
    emit SigUnmask();
}

// Builds the rows again from m_entries on the calling thread. Ticks that were not committed are
// lost, because the entries still hold the earlier values.
void LiveviewAlertSettingsWidget::BuildModel()
{
    QList<QStandardItem*> rows;
    QList<QStandardItem*> checks;
    BuildAlertSettingItems(m_entries, AlertSettingLabels::Current(m_blNonRecMode), rows, checks);
    FillModel(rows, checks);
    m_pRowsThread = thread();
}

// Replaces all rows with the given items, which the model then owns. checks[i] goes into the alert
// column beside rows[i], so both lists need the same order.
void LiveviewAlertSettingsWidget::FillModel(const QList<QStandardItem*>& rows, const QList<QStandardItem*>& checks)
{
    m_pTable->setUpdatesEnabled(false);
    // The proxy lets go of the model while it is refilled and takes the rows back as one
    // reset: it and the table follow each insert and each cell set (a cell set is a layout
    // change of the whole model), and a list of 100,000 rows added one by one under them
    // never finished. The table keeps its column widths (UlvoTable holds them).
    m_pProxy->setSourceModel(nullptr);
    TakeRowsToPool(m_pModel);
    QStandardItem* root = m_pModel->invisibleRootItem();
    root->insertRows(0, rows);
    for (int row = 0; row < checks.size(); ++row)
        root->setChild(row, kColAlert, checks.at(row));
    m_pProxy->setSourceModel(m_pModel);
    m_pTable->setUpdatesEnabled(true);
    m_pProxy->Refilter();
    // The reset drops the table's selection, so the state of the open button has to be worked out
    // again.
    SlotUpdateBtnEditState();
}

// Pairs each event row with its entry and calls visit with both positions. The search goes only
// forward and compares the event id alone, so it depends on rows and entries being in the same
// order. For rows with events 1 and 8 and entries 1, 4 and 8, it pairs entries 0 and 2. It returns
// false at the first row without a match, after the rows before it have already been visited.
bool LiveviewAlertSettingsWidget::WalkEventRows(const std::function<void(int, int)>& visit) const
{
    int position = 0;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, kColEvent);
        if (IsGroupRow(index))
            continue;
        const int eventId = index.data(RoleEventId).toInt();
        int found = -1;
        for (int j = position; j < m_entries.size(); ++j) {
            if (IntMember(m_entries.at(j), "eventId", 0) == eventId) {
                found = j;
                break;
            }
        }
        if (found < 0) {
            ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR,
                     "Run out of event array: {'RowCount': %d, 'i': %d, 'j': %u}", m_pModel->rowCount(), row,
                     unsigned(position));
            return false;
        }
        visit(row, found);
        // Moving past the match uses each entry at most once, which keeps repeated event ids, such
        // as those of several inputs, apart.
        position = found + 1;
    }
    return true;
}

// Puts consecutive events with the same device id into one object, changed or not. Event 1 ticked,
// event 8 ticked for input 2 and event 4 unticked give checkEvents 9, uncheckEvents 4 and
// diIdxAryChecked [2].
Json::Value LiveviewAlertSettingsWidget::GetCamSavingParam() const
{
    Json::Value list(Json::arrayValue);
    Json::Value camera(Json::objectValue);
    // Drops objects with id 0, which includes the empty one in place before the first device is
    // reached.
    const auto flush = [&list](const Json::Value& object) {
        if (IntMember(object, "id", 0) != 0)
            list.append(object);
    };
    WalkEventRows([&](int row, int entryIndex) {
        const Json::Value& entry = m_entries.at(entryIndex);
        const int device = IntMember(entry, "camIdOnHost", 0);
        const int eventId = IntMember(entry, "eventId", 0);
        const bool checked = m_pModel->index(row, kColAlert).data(Qt::DisplayRole).toBool();
        if (device != IntMember(camera, "id", 0)) {
            flush(camera);
            camera = Json::Value(Json::objectValue);
        }
        camera["id"] = device;
        camera["hbId"] = IntMember(entry, "hbId", 0);
        camera["devType"] = AlertSettingDevType(entry);
        const char* into = checked ? "checkEvents" : "uncheckEvents";
        // Both masks are written on each pass, so a device with all events ticked still sends
        // uncheckEvents as 0.
        camera["checkEvents"] = IntMember(camera, "checkEvents", 0);
        camera["uncheckEvents"] = IntMember(camera, "uncheckEvents", 0);
        camera[into] = IntMember(camera, into, 0) | eventId;
        if (eventId == kEventInput || eventId == kEventUserInput) {
            const char* indexes = checked ? "diIdxAryChecked" : "diIdxAryUnchecked";
            // Appending to a member that does not exist yet turns it into an array, so the key
            // appears only for devices with such inputs.
            camera[indexes].append(m_pModel->index(row, kColEvent).data(RoleInputIndex).toInt());
        }
    });
    // The last device has no following one to trigger its flush inside the walk.
    flush(camera);
    Json::Value param(Json::objectValue);
    param["camList"] = list;
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG, "Saving param: %s", MaskedJsonText(param).constData());
    return param;
}

// Compares the ticks in the model with those in the entries. The walk cannot be stopped early, so
// the flag only spares the remaining comparisons. Rows after a failed match are not compared,
// which is why SlotSave tests the pairing first.
bool LiveviewAlertSettingsWidget::IsDirty()
{
    bool dirty = false;
    WalkEventRows([&](int row, int entryIndex) {
        if (!dirty && m_pModel->index(row, kColAlert).data(Qt::DisplayRole).toBool() !=
                          BoolMember(m_entries.at(entryIndex), "checked"))
            dirty = true;
    });
    return dirty;
}

void LiveviewAlertSettingsWidget::SlotSave()
{
    // Rows whose events the list no longer holds cannot be saved: sending the part that
    // matched would drop the rest without a word.
    if (!WalkEventRows([](int, int) {})) {
        m_pBottomBar->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    // Nothing is sent when no tick differs from the last loaded or saved state.
    if (!IsDirty()) {
        m_pBottomBar->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    emit SigMask(false);
    m_pBottomBar->ShowStatusByCode(STATUS_SAVING);
    SendWebApi(QString::fromLatin1(kSettingsApi), QStringLiteral("SaveCamSetting"), 1, 0, GetCamSavingParam(),
               m_pSaveCallback);
}

// Lifts the mask set by SlotSave for either outcome. Only a successful save commits the ticks;
// after a failure they stay in the model as unsaved changes.
void LiveviewAlertSettingsWidget::CallbackSave(bool blSuccess, const Json::Value& data)
{
    emit SigUnmask();
    m_pBottomBar->ClearStatusAfter(0);
    if (blSuccess) {
        m_pBottomBar->ShowStatusByCode(STATUS_APPLIED);
        Commit();
        return;
    }
    // A failed reply arrives whole: its code sits under "error" (or at the top).
    const Json::Value& error = data.isObject() && data.isMember("error") ? data["error"] : data;
    // Validate returns 0 for a match. An error with an integer code becomes a message box; a reply
    // of another shape is only logged.
    if (Validate("{type: object, required: {code: int}}", error) == 0)
        UlvoMsgWidget::ShowMsgBox(this, GetText(GetErrorTextId(IntInRange(error["code"], 0))), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
    else
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "The returned value is not valid: %s",
                 MaskedJsonText(data).constData());
}

// Copies the ticks into the entries, so that IsDirty is false afterwards and Revert returns to
// this state. Listeners get the same parameters as the save request.
void LiveviewAlertSettingsWidget::Commit()
{
    WalkEventRows([this](int row, int entryIndex) {
        m_entries[entryIndex]["checked"] = m_pModel->index(row, kColAlert).data(Qt::DisplayRole).toBool();
    });
    emit SigAlertSettingsChanged(GetCamSavingParam());
}

// Switches between edit (0) and preview (1). The signals put header and delegate into the mode,
// and the proxy gains or loses the preview filter. The selection is saved before the filter
// changes and restored after it, since filtering can remove rows from the table.
void LiveviewAlertSettingsWidget::ApplyMode(int index)
{
    m_pTable->SaveSelection();
    if (index == 1) {
        emit SigToPreviewMode();
        // A programmatic setChecked does not make the button group emit idClicked, so this does
        // not lead back into SlotPreviewToggled.
        m_pPreviewTick->setChecked(true);
        m_pProxy->AddFilter(m_pPreviewFilter);
    } else {
        emit SigToEditMode();
        m_pEditTick->setChecked(true);
        m_pProxy->RemoveFilter(m_pPreviewFilter);
    }
    m_pModeButton->SetCurrentIndex(index);
    m_pTable->RestoreSelection();
    m_pTable->viewport()->update();
    SlotUpdateBtnEditState();
}

// Any index other than 1 leads to edit mode.
void LiveviewAlertSettingsWidget::SlotPreviewToggled(int Index)
{
    ApplyMode(Index == 1 ? 1 : 0);
}

// Goes back to the last loaded or committed ticks and always ends in edit mode.
void LiveviewAlertSettingsWidget::Revert()
{
    BuildModel();
    ApplyMode(0);
}

void LiveviewAlertSettingsWidget::ResetToDefault()
{
    // The entries of a big site's list took the GUI thread half a second to free when the
    // window closed.
    FreeOnPoolThread(std::exchange(m_entries, QList<Json::Value>()));
    // The entries were emptied just before, so this leaves the model without rows.
    BuildModel();
    if (m_pModeButton->GetCurrentItem() == 1)
        SlotPreviewToggled(0);
    // Clearing a non-empty field emits textChanged, and SlotSetFilterKeyword then empties the
    // keyword filter too.
    m_pSearch->clear();
    m_pProxy->SlotClearAllGroup();
    m_pStack->setCurrentIndex(0);
}

// The same filter object is added again on each change of the text, so the proxy has to accept a
// filter it already holds.
void LiveviewAlertSettingsWidget::SlotSetFilterKeyword(QString strKeyword)
{
    m_pKeywordFilter->SetKeyword(strKeyword);
    m_pProxy->AddFilter(m_pKeywordFilter);
}

void LiveviewAlertSettingsWidget::SlotCheckToShowEmptyStyle()
{
    m_pStack->setCurrentIndex(m_pProxy->rowCount() > 0 ? 0 : 1);
}

// Groups are keyed by the device id as text. Many entries of device 3 all write the key "3", so
// the map ends with one state per device id. It is built from the entries, so groups hidden by a
// filter are set as well.
void LiveviewAlertSettingsWidget::SetGroupStates(bool expanded)
{
    QMap<QString, bool> states;
    for (const Json::Value& entry : m_entries)
        states.insert(QString::number(IntMember(entry, "camIdOnHost", 0)), expanded);
    m_pProxy->SetGroupExpandStates(states);
}

void LiveviewAlertSettingsWidget::SlotCollapseAll()
{
    SetGroupStates(false);
}

void LiveviewAlertSettingsWidget::SlotExpandAll()
{
    SetGroupStates(true);
}

// The first selected row alone decides, because SlotOpenApp opens the app for that row. A table
// without a selection model counts as having no selection.
void LiveviewAlertSettingsWidget::SlotUpdateBtnEditState()
{
    const QModelIndexList rows =
        m_pTable->selectionModel() ? m_pTable->selectionModel()->selectedRows(kColEvent) : QModelIndexList();
    m_pOpenAppButton->setEnabled(!rows.isEmpty() && HasAppFor(rows.first().data(RoleDevType).toInt()));
}

void LiveviewAlertSettingsWidget::SlotOpenApp()
{
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows(kColEvent);
    if (!rows.isEmpty())
        SlotOpenAppByIndex(rows.first());
}

// Opens the app that sets this event. Group rows and the alert column are ignored, so a double
// click on a check box opens nothing.
void LiveviewAlertSettingsWidget::SlotOpenAppByIndex(QModelIndex Index)
{
    if (!Index.isValid() || Index.column() == kColAlert || IsGroupAt(Index))
        return;
    const QModelIndex row = Index.sibling(Index.row(), kColEvent);
    AlertEventTarget target;
    target.deviceId = row.data(RoleDeviceId).toInt();
    target.eventId = row.data(RoleEventId).toInt();
    target.devType = row.data(RoleDevType).toInt();
    if (!HasAppFor(target.devType))
        return;
    bool found = false;
    int camStatus = 0;
    QString statusText;
    // Devices of different types may share an id (a camera and an I/O module): only the
    // row's own device says its name and connection.
    for (const Json::Value& entry : m_entries) {
        if (IntMember(entry, "camIdOnHost", 0) != target.deviceId || AlertSettingDevType(entry) != target.devType)
            continue;
        found = true;
        target.serverId = IntMember(entry, "hbId", 0);
        target.deviceName = StringMember(entry, "camName");
        camStatus = IntMember(entry, "camStatus", 0);
        // The loop goes on after a match, so with several entries for the device the last one
        // supplies the name, server and status.
        statusText = AlertSettingStatus(entry, false).text;
    }
    // Only a device found in the entries with status 1 gets its app opened. Otherwise a message
    // appears with the device's status text in place of {0}.
    if (!found || camStatus != 1) {
        QString text = GetText(2234);
        text.replace(QStringLiteral("{0}"), statusText);
        UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (ShellAppOf(target.devType))
        OpenShellAppOf(target);
    else
        OpenAlertEventApp(window(), target);
}

// Merges changes into every entry with this device and event id, then refreshes a row's event
// cell. The tick in the alert column is not touched. As the entries themselves change, a later
// Revert builds its rows from the merged values.
void LiveviewAlertSettingsWidget::UpdateEventEntry(int deviceId, int eventId, const Json::Value& changes)
{
    int last = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (IntMember(m_entries.at(i), "camIdOnHost", 0) == deviceId &&
            IntMember(m_entries.at(i), "eventId", 0) == eventId) {
            m_entries[i] = MergeJson(m_entries.at(i), changes, true);
            last = i;
        }
    }
    // No entry matched, so there is no row to refresh either.
    if (last < 0)
        return;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = m_pModel->item(row, kColEvent);
        if (!IsGroupRow(item->index()) && item->data(RoleDeviceId).toInt() == deviceId &&
            item->data(RoleEventId).toInt() == eventId) {
            FillAlertEventItem(item, m_entries.at(last));
            return;
        }
    }
}

// Takes the keyboard focus from the search field when the mouse is pressed on anything else.
// Presses on the field itself are left alone.
void LiveviewAlertSettingsWidget::SlotQEvent(QObject* pTarget, QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != QEvent::MouseButtonPress || pTarget == m_pSearch)
        return;
    if (m_pSearch->hasFocus())
        m_pSearch->clearFocus();
}

void LiveviewAlertSettingsWidget::showEvent(QShowEvent* event)
{
    // Connected only while the page is shown; hideEvent disconnects it, so a hidden page does not
    // react to mouse presses.
    m_eventConnection.Connect(this, &LiveviewAlertSettingsWidget::SlotQEvent);
    // Asked again at each showing, because the set of apps that can be opened may differ from when
    // the page was built.
    m_pOpenAppButton->setVisible(HasAnyApp());
    QWidget::showEvent(event);
}

void LiveviewAlertSettingsWidget::hideEvent(QHideEvent* event)
{
    m_eventConnection.Disconnect();
    QWidget::hideEvent(event);
}
