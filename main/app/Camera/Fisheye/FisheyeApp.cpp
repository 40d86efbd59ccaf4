/*
 * Runs the window that lists a camera's dewarp regions, previews the chosen one, and adds, saves
 * or deletes regions through web API calls. Loading takes two steps, camera info and then regions,
 * because the second request needs the server and camera id found by the first. m_nRegionId steers
 * the editing: -1 after a reset, 0 for a new region, otherwise the id of the listed one. The name
 * field, type box and preview hold the unsaved edits, and IsDirty decides whether a step that
 * would drop them asks first. A successful save or delete reloads everything rather than patching
 * the list.
 */
#include "main/app/Camera/Fisheye/FisheyeApp.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/Fisheye/FisheyeRegionData.h"
#include "main/app/Camera/Fisheye/FisheyeSettingViews.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QVBoxLayout>

namespace {
const QString kFisheyeApi = QStringLiteral("ULVO.Tarnwatch.Fisheye");
// These roles hold each item's own data, so a row can be identified, sorted and given its icon
// without going back to the region records.
constexpr int kIdRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;
// False for a region whose record could not be read whole: it shows, but is not edited.
constexpr int kReadableRole = Qt::UserRole + 2;

// Shared by the constructor, the destructor and OpenWindows. The guarded pointers turn null when
// their window is destroyed, so a reader has to skip null entries.
QList<QPointer<FisheyeApp>>& FisheyeWindows()
{
    static QList<QPointer<FisheyeApp>> windows;
    return windows;
}
} // namespace

// Region list delegate ---------------------------------------------------------------------

FisheyeRegionListDelegate::FisheyeRegionListDelegate(QObject* parent) : UlvoAddDelListViewDelegate(parent)
{
    SetIconSize(28);
    SetMargins(8, 8, 8);
    SetUseForegroundRole(true);
}

// Centres a 28 by 28 icon in a band that starts 8 pixels from the left edge. The text starts at
// 44, which is 8 + 28 + 8, so a new icon size or margin must be changed here, in GetTextRect and
// in the constructor together.
QRect FisheyeRegionListDelegate::GetIconRect(const QRect& item) const
{
    const QRect band(item.left() + 8, item.top(), 28, item.height());
    QRect icon(0, 0, 28, 28);
    icon.moveCenter(band.center());
    return icon;
}

QRect FisheyeRegionListDelegate::GetTextRect(const QRect& item) const
{
    return QRect(QPoint(item.left() + 44, item.top()), QPoint(item.right() - 8, item.bottom()));
}

void FisheyeRegionListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // The base paints the row first, so that nothing it draws can cover the icon.
    UlvoAddDelListViewDelegate::paint(painter, option, index);
    const bool hover = GetHoverRow() == index.row() || (option.state & QStyle::State_MouseOver);
    const bool selected = option.state & QStyle::State_Selected;
    // The icon depends on the type, the hover state and the selection; a type without a path
    // leaves the row as the base painted it.
    const QString path = FisheyeRegionData::IconIndicatorPath(index.data(kTypeRole).toInt(), hover, selected);
    if (path.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(GetIconRect(option.rect), QPixmap(path));
    painter->restore();
}

// Launching ------------------------------------------------------------------------------

QList<FisheyeApp*> FisheyeApp::OpenWindows()
{
    QList<FisheyeApp*> out;
    for (const QPointer<FisheyeApp>& window : FisheyeWindows())
        if (window)
            out.append(window.data());
    return out;
}

FisheyeApp* FisheyeApp::FindOpenApp(int camId)
{
    for (FisheyeApp* window : OpenWindows())
        if (window->m_nCamId == camId)
            return window;
    return nullptr;
}

FisheyeApp* FisheyeApp::Launch(QWidget* owner, int camId, const QString& camName)
{
    // A camera has at most one window. This check comes before the limit, so a camera that is
    // already open can still be raised when MAX_WINDOWS windows exist.
    if (FisheyeApp* open = FindOpenApp(camId)) {
        RaiseHostDesktopWin(open);
        return open;
    }
    if (OpenWindows().size() >= MAX_WINDOWS) {
        QWidget* main = GetHostMainWidget();
        ShowMsgBox(main ? static_cast<QObject*>(main) : owner, TranslateTextKey("desktop_app_cnt_limit"), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        // Callers must expect null here: at the limit no window is created.
        return nullptr;
    }
    auto* window = new FisheyeApp;
    window->SetToolTipText(TranslateTextKey("camera_edit_fisheye_dewarping") + QStringLiteral(" - ") + camName);
    // The id and name must be set before the next two calls: the title is built from the name and
    // the load request sends the id. The constructor ran Retranslate too, but with an empty name.
    window->m_nCamId = camId;
    window->m_strCamName = camName;
    window->Retranslate();
    window->LoadCamData(true);
    window->SetStickToWin(owner);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    window->show();
    return window;
}

// Construction ---------------------------------------------------------------------------

FisheyeApp::FisheyeApp() : UlvoWindow(Json::Value())
{
    // Closing destroys the window, so a pointer returned by Launch or FindOpenApp must not be kept
    // unguarded.
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(0x02);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Camera"), QStringLiteral("Fisheye")),
                   TranslateTextKey("camera_edit_fisheye_dewarping"), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("Camera"), QStringLiteral("Fisheye")));
    // The order matters: InitConnections and Retranslate both use the widgets that InitUi creates.
    InitUi();
    InitConnections();
    Retranslate();
    FisheyeWindows().append(this);
}

FisheyeApp::~FisheyeApp()
{
    if (m_pOriginViewWin)
        m_pOriginViewWin->close();
    if (m_pDewarpPlayer)
        m_pDewarpPlayer->ClearMessage();
    // The entry still matches at this point, because guarded pointers are cleared only later, in
    // the base destructors. The next line also drops entries that have already turned null.
    FisheyeWindows().removeAll(QPointer<FisheyeApp>(this));
    FisheyeWindows().removeAll(QPointer<FisheyeApp>());
}

QString FisheyeApp::GetHelpPage()
{
    return GetHelpPageIdForApplication(CAMERA_APP_TYPE, QStringLiteral("FisheyeSetting"),
                                       QStringLiteral("fisheye_dewarping.html"));
}

void FisheyeApp::InitUi()
{
    setFixedSize(700, 515);
    InitRegionList();
    InitSettingPanel();
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(m_pRegionList);
    row->addWidget(m_pSettingPanel);
    row->addSpacing(5);
    AddContentLayout(row);
    AddContentSpacing(2);
}

void FisheyeApp::InitRegionList()
{
    QMap<int, SortOption> sorts;
    sorts.insert(0, {TranslateTextKey("camera_camera_attr_name"), QStringLiteral("name"), Qt::DisplayRole});
    sorts.insert(1, {TranslateTextKey("tq_common_common_type"), QStringLiteral("type"), kTypeRole});
    // The time order sorts by region id, since the items carry no time of their own.
    sorts.insert(2, {TranslateTextKey("tq_common_time_order"), QStringLiteral("id"), kIdRole});
    m_pRegionList = new UlvoAddDelGridPanel(this, true, true, sorts);
    m_pRegionList->setFixedWidth(220);
    m_pRegionList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pRegionList->SetSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pRegionList->SetListDelegate(new FisheyeRegionListDelegate(m_pRegionList));
    // Qt delivers the mouse events of an item view to its viewport, so the filter has to sit there
    // to see a press before the view changes the selection. The pointer is kept for eventFilter to
    // compare with.
    m_pListViewport = m_pRegionList->GetListView()->viewport();
    m_pListViewport->installEventFilter(this);
}

void FisheyeApp::InitSettingPanel()
{
    m_pSettingPanel = new QWidget(this);
    m_pSettingPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The leading dot limits the background to plain QWidget objects, so subclasses such as the
    // edit and the combo box do not match that rule.
    m_pSettingPanel->setStyleSheet(
        QStringLiteral(".QWidget{background-color: #E3E6E8;}QLabel{color: #36434D; font-size: 12px;}"));

    m_pNameLabel = new QLabel(m_pSettingPanel);
    m_pNameEdit = new UlvoLineEdit(m_pSettingPanel, 1, false, 32, true);
    m_pNameEdit->setFixedWidth(328);
    m_pNameEdit->setAcceptDrops(false);
    // Shown when the name is already used; the names to compare with are set whenever a region is
    // chosen or a new one is begun.
    m_pNameEdit->SetErrorText(4, TranslateTextKey("tq_common_common_name_repetition"));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_pNameLabel);
    nameRow->addStretch();
    nameRow->addWidget(m_pNameEdit);

    m_pTypeLabel = new QLabel(m_pSettingPanel);
    m_pTypeBox = new UlvoComboBox(m_pSettingPanel);
    m_pTypeBox->setFixedWidth(328);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_pTypeLabel);
    typeRow->addStretch();
    typeRow->addWidget(m_pTypeBox);

    m_pDewarpPlayer = new FisheyeSettingDewarpViewPlayer(m_pSettingPanel);
    m_pDewarpPlayer->setStyleSheet(QStringLiteral("QWidget{border: 1px solid #B1BFC1; margin-top: 0px}"));
    m_pDewarpPlayer->setFixedSize(FisheyeRegionData::kDisplayWidth, FisheyeRegionData::kDisplayHeight);

    m_pOriginViewButton = new UlvoButton(m_pSettingPanel);
    m_pOriginViewButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_pOriginViewButton->setMaximumWidth(328);
    m_pOriginViewButton->setFixedHeight(28);
    // Being checkable, the button reports each change through toggled, whether it comes from a
    // click or from setChecked. The code below relies on this to show and hide the origin view.
    m_pOriginViewButton->setCheckable(true);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_pOriginViewButton);
    buttonRow->addStretch();

    auto* column = new QVBoxLayout(m_pSettingPanel);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(0);
    column->addSpacing(8);
    column->addLayout(nameRow);
    column->addSpacing(4);
    column->addLayout(typeRow);
    column->addSpacing(12);
    column->addWidget(m_pDewarpPlayer);
    column->addSpacing(8);
    column->addLayout(buttonRow);
    column->addStretch();
}

void FisheyeApp::InitConnections()
{
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &FisheyeApp::SlotClose);
    connect(m_pRegionList, &UlvoAddDelGridPanel::SigAddBtnClicked, this, &FisheyeApp::SlotConfirmAdd);
    connect(m_pRegionList, &UlvoAddDelGridPanel::SigDelBtnClicked, this, &FisheyeApp::SlotConfirmDelete);
    connect(m_pRegionList, &UlvoAddDelGridPanel::SigRefreshBtnClicked, this, &FisheyeApp::SlotRefresh);
    connect(m_pRegionList, &UlvoAddDelGridPanel::SigPressed, this, &FisheyeApp::SlotItemPressed);
    // This connection stays for the life of the window, so code that changes the type box without
    // wanting the default views in the preview must block the box's signals.
    connect(m_pTypeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FisheyeApp::SlotChangeDewarpType);
    connect(m_pOriginViewButton, &QAbstractButton::toggled, this, &FisheyeApp::SlotOpenOriginViewWin);
    connect(GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &FisheyeApp::SlotSave);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &FisheyeApp::SlotClose);
}

void FisheyeApp::Retranslate()
{
    SetTitle(TranslateTextKey("camera_edit_fisheye_dewarping") + QStringLiteral(" - ") + m_strCamName);
    m_pRegionList->Retranslate();
    m_pNameLabel->setText(TranslateTextKey("tq_common_common_name") + QStringLiteral(":"));
    m_pTypeLabel->setText(TranslateTextKey("tq_common_common_type") + QStringLiteral(":"));
    m_pOriginViewButton->SetElidedText(TranslateTextKey("fisheye_original_view"));
    GetBottomBar()->RetranslateButtons();
    FillDewarpTypes();
}

void FisheyeApp::FillDewarpTypes()
{
    // Clearing and refilling moves the current index; unblocked, each move would run
    // SlotChangeDewarpType and overwrite the views in the preview.
    const QSignalBlocker block(m_pTypeBox);
    m_pTypeBox->clear();
    for (int type : FisheyeRegionData::DewarpTypesForMount(m_MediaInfo.CamMountType))
        m_pTypeBox->AddItem(TranslateTextKey(qPrintable(FisheyeRegionData::DewarpTypeTextKey(type))), type);
}

int FisheyeApp::FisheyeCamId() const
{
    // A camera on another server has its own id there. With id 12 here and id 5 on server 3, this
    // gives 5, and the requests go to server 3; with server 0 it gives 12. The id and m_nServerId
    // must therefore be sent as a pair.
    return m_nServerId != 0 ? m_nCamIdOnRecServer : m_nCamId;
}

// Loading --------------------------------------------------------------------------------

void FisheyeApp::SlotLoadCamData()
{
    // Ask accepts only methods without arguments, so a confirmed refresh comes through this
    // wrapper.
    LoadCamData(true);
}

void FisheyeApp::LoadCamData(bool blShowLoading)
{
    m_pDewarpPlayer->HideSelectionFrame();
    m_pDewarpPlayer->ShowLoading(true);
    // The mask stays on across both requests. It is lifted in LoadCamDataDone when the first one
    // fails, otherwise in LoadFisheyeDataCallback, so a new way out of the chain has to lift it
    // too.
    SlotMask(false);
    // After a save or delete the caller passes false, so that the result it has just put in the
    // bottom bar is not replaced by the loading text.
    if (blShowLoading)
        ShowLoadingStatus(TranslateTextKey("tq_common_common_loading"), 500);
    Json::Value params(Json::objectValue);
    params["cameraIds"] = m_nCamId;
    params["privCamType"] = 1;
    params["fisheye"] = true;
    params["basic"] = true;
    params["blGetSortInfo"] = true;
    params["streamInfo"] = true;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetInfo"), 8, 0, params,
               MakeCustomCallback(this, &FisheyeApp::LoadCamDataDone));
}

void FisheyeApp::LoadCamDataDone(bool success, const Json::Value& data)
{
    // A failure ends the chain before ResetToDefault, so the list and the edits stay as they were.
    if (!success || !data.isObject() || !data.isMember("cameras")) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "LoadCamDataDone failed.");
        m_pDewarpPlayer->ShowLoading(false);
        SlotUnmask();
        GetBottomBar()->ClearStatusAfter(0);
        return;
    }
    // Resetting m_nRegionId to -1 matters on a reload: SlotItemPressed skips a region whose id
    // equals the one being edited, so after saving region 7 a press on region 7 would otherwise
    // not show its stored values.
    ResetToDefault();
    m_MediaInfo = FillMediaInfoFromCamJson(data);
    m_nServerId = m_MediaInfo.HBId;
    // With server 0 the other id is left alone, because FisheyeCamId does not read it then.
    if (m_nServerId != 0)
        m_nCamIdOnRecServer = m_MediaInfo.CamId;
    else
        m_MediaInfo.strHBIP = GetLoginHost();
    // The constructor filled the box before the camera was known. The mount type has now arrived
    // and decides which types are offered, so this must follow the media info and precede the
    // choice of a region.
    FillDewarpTypes();
    LoadFisheyeData();
}

void FisheyeApp::LoadFisheyeData()
{
    Json::Value params(Json::objectValue);
    params["camIdList"] = QString::number(FisheyeCamId()).toStdString();
    SendWebApi(kFisheyeApi, QStringLiteral("Load"), 1, m_nServerId, params,
               MakeCustomCallback(this, &FisheyeApp::LoadFisheyeDataCallback));
}

void FisheyeApp::LoadFisheyeDataCallback(bool success, const Json::Value& data)
{
    const bool listed = success && data.isObject() && data.isMember("feRegionList") && data["feRegionList"].isArray();
    // An answer that reports success but has no region array is treated like a failed one: the
    // present rows are kept.
    if (success && !listed)
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "LoadFisheyeDataDone without a region list.");
    bool unreadable = false;
    if (listed) {
        m_Regions = data["feRegionList"];
        m_pRegionList->ClearItems();
        m_RegionNames.clear();
        const int count = static_cast<int>(m_Regions.size());
        unreadable = false;
        // Item i is built from m_Regions[i]. GetMultiViewInfo depends on this pairing, so the
        // records and the items must be replaced together and in the same order.
        for (int i = 0; i < count; ++i) {
            const Json::Value& region = m_Regions[static_cast<Json::ArrayIndex>(i)];
            const bool readable = FisheyeRegionData::IsReadableRegion(region);
            // One bad record does not stop the load. It is listed with default values and marked,
            // and a single warning follows after the loop, however many there are.
            unreadable = unreadable || !readable;
            const QString name = FisheyeRegionData::RecordText(region, "name");
            auto* item = new QStandardItem(name);
            item->setToolTip(name);
            item->setSizeHint(QSize(0, 36));
            item->setForeground(QColor(QStringLiteral("#36434D")));
            // -1 marks an id that could not be read; SlotDelete leaves such rows out.
            item->setData(FisheyeRegionData::RecordInt(region, "id", -1), kIdRole);
            item->setData(FisheyeRegionData::RecordInt(region, "type", 0), kTypeRole);
            item->setData(readable, kReadableRole);
            m_pRegionList->SetItem(i, item);
            m_RegionNames.append(name);
        }
        m_pRegionList->SetButtonsEnabled(true, count > 0);
        m_pRegionList->SetItemCount(count);
        if (count > 0) {
            int row = 0;
            // Set by a save to bring the saved region back into view, and used once. If the id is
            // no longer listed, the first row is chosen.
            if (m_nRegionIdToSelect != -1) {
                const QModelIndex found = m_pRegionList->FindIndexByData(m_nRegionIdToSelect, kIdRole);
                row = found.isValid() ? found.row() : 0;
                m_nRegionIdToSelect = -1;
            }
            m_pRegionList->SelectRow(row);
        } else {
            ShowNoRegion();
        }
    } else {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "LoadFisheyeDataDone failed.");
    }
    // Reached on success and on failure alike, so the window cannot stay masked after the answer.
    m_pDewarpPlayer->ShowLoading(false);
    SlotUnmask();
    if (unreadable)
        GetBottomBar()->ShowWarningStatus(TranslateTextKey("tq_common_error_system"), 0);
}

// Showing a region -----------------------------------------------------------------------

void FisheyeApp::ShowLayout(const FisheyeMultiViewInfo& views)
{
    // A preview that is already playing only gets new views; otherwise playing starts here, with
    // the media info and the views together.
    if (m_pDewarpPlayer->IsPlayStarted()) {
        m_pDewarpPlayer->SetFisheyeMultiViewInfo(views);
        m_pDewarpPlayer->RefreshVideoRect();
    } else {
        m_pDewarpPlayer->PlayWithViewInfo(m_MediaInfo, views);
    }
}

void FisheyeApp::ShowNoRegion()
{
    // m_nRegionId is still -1 from the reset. The name is locked, but the type box stays usable,
    // so types can be tried in the preview without a region.
    m_blRegionUnreadable = false;
    m_pNameEdit->ResetToDefault();
    m_pNameEdit->setEnabled(false);
    m_pTypeBox->setEnabled(true);
    {
        // Blocked because SlotChangeDewarpType works on the views of the player, which may not
        // have started yet. Both cases are handled below.
        const QSignalBlocker block(m_pTypeBox);
        m_pTypeBox->ResetToDefault();
        m_pTypeBox->SetCurrentByData(DEWARP_REGION, 0);
    }
    if (m_pDewarpPlayer->IsPlayStarted()) {
        SetDefaultRegions(DEWARP_REGION);
        m_pDewarpPlayer->ApplyFisheyeParameter();
        m_pDewarpPlayer->RefreshVideoRect();
    } else {
        // Before playing starts, the default views are prepared in a local layout and handed over
        // with the media info.
        FisheyeMultiViewInfo views = FisheyeRegionData::MakeLayout(m_MediaInfo.CamMountType, DEWARP_REGION);
        FisheyeRegionData::SetDefaultViews(views, DEWARP_REGION);
        m_pDewarpPlayer->PlayWithViewInfo(m_MediaInfo, views);
    }
    m_pDewarpPlayer->SetFocusView(0);
    RewireOriginView();
}

int FisheyeApp::SourceRow(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    // The view may show a sorted proxy, while m_Regions keeps the order of the answer. If sorting
    // puts the third record on top, view row 0 maps to source row 2. An invalid index gives -1,
    // which GetMultiViewInfo answers with an empty layout.
    if (auto* proxy = qobject_cast<const QSortFilterProxyModel*>(index.model()))
        return proxy->mapToSource(index).row();
    return index.row();
}

void FisheyeApp::SlotItemPressed(const QModelIndex& Index)
{
    if (!Index.isValid()) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "ModelIndex is invalid.");
        return;
    }
    const int row = SourceRow(Index);
    const int id = Index.data(kIdRole).toInt();
    // A region read with defaults in place of its members would be saved with them: it shows,
    // but is not edited.
    const bool readable = Index.data(kReadableRole).toBool();
    // Set before the early return below, so that the flag SlotSave checks always belongs to the
    // pressed row.
    m_blRegionUnreadable = !readable;
    m_pNameEdit->setEnabled(readable);
    m_pTypeBox->setEnabled(readable);
    // Pressing the region being edited keeps its edits.
    if (id == m_nRegionId && readable)
        return;
    // Unreadable regions come this far even when the ids are equal: -1 may be the id of several of
    // them and is also the value after a reset, so equal ids do not prove that it is the same
    // region.
    m_nRegionId = id;
    const QString name = Index.data(Qt::DisplayRole).toString();
    const int type = Index.data(kTypeRole).toInt();

    m_pNameEdit->ResetToDefault();
    m_pNameEdit->setText(name);
    m_pNameEdit->SetCommittedText(name);
    QStringList taken = m_RegionNames;
    // The region's own name must not count as taken, or it could not be saved under the name it
    // has. With the names A, B and C, editing B leaves A and C.
    taken.removeAll(name);
    m_pNameEdit->SetExistingNames(taken);
    {
        // Unblocked, a different type would first lay out that type's default views; the stored
        // views are shown by ShowLayout below.
        const QSignalBlocker block(m_pTypeBox);
        m_pTypeBox->ResetToDefault();
        m_pTypeBox->SetCurrentByData(type, 0);
        m_pTypeBox->Commit();
    }
    ShowLayout(GetMultiViewInfo(row));
    m_pDewarpPlayer->SetFocusView(0);
    RewireOriginView();
}

FisheyeMultiViewInfo FisheyeApp::GetMultiViewInfo(int row) const
{
    // A row outside the records, such as the -1 from SourceRow, gives a default-constructed layout
    // instead of an invalid array access.
    if (row < 0 || !m_Regions.isArray() || row >= static_cast<int>(m_Regions.size()))
        return FisheyeMultiViewInfo();
    return FisheyeRegionData::FromRegion(m_Regions[static_cast<Json::ArrayIndex>(row)], m_MediaInfo.CamMountType);
}

void FisheyeApp::SetDefaultRegions(int type)
{
    // This is the player's own layout, changed in place through the pointer. Both callers
    // therefore follow with ApplyFisheyeParameter and RefreshVideoRect.
    FisheyeMultiViewInfo* views = m_pDewarpPlayer->GetFisheyeView();
    views->SetMountType(m_MediaInfo.CamMountType);
    views->SetDisplaySize(FisheyeRegionData::kDisplayWidth, FisheyeRegionData::kDisplayHeight);
    FisheyeRegionData::SetDefaultViews(*views, type);
}

void FisheyeApp::SlotChangeDewarpType()
{
    // Choosing another type discards the views placed so far and starts from that type's defaults.
    SetDefaultRegions(m_pTypeBox->GetCurrentData(0).toInt());
    m_pDewarpPlayer->ApplyFisheyeParameter();
    m_pDewarpPlayer->RefreshVideoRect();
    m_pDewarpPlayer->SetFocusView(0);
    RewireOriginView();
}

std::string FisheyeApp::GetRegionsJson() const
{
    // The text is built from the layout the player holds now, so what the preview shows is what
    // gets saved. A new region goes in with id 0.
    return FisheyeRegionData::RegionsJson(*m_pDewarpPlayer->GetFisheyeView(), m_nRegionId, FisheyeCamId());
}

// Dirty state ----------------------------------------------------------------------------

bool FisheyeApp::IsRegionViewChanged()
{
    const FisheyeMultiViewInfo& shown = *m_pDewarpPlayer->GetFisheyeView();
    // Views of a wall-mounted panorama are never compared. Switching to that type still counts as
    // a change, because IsDirty checks the type box as well.
    if (shown.GetMountType() == MOUNT_WALL && shown.GetRegionType() == DEWARP_PANORAMA)
        return false;
    // A new region has no stored record, so its first view is compared with the default: centre
    // (500, 500) and default zoom. Moving it to (520, 500) makes the region changed.
    if (m_nRegionId == 0) {
        const FisheyeViewInfo& view = shown.m_Views[0];
        return view.m_Pos != QPoint(500, 500) || view.m_nZoom != FisheyeRegionData::kDefaultZoom;
    }
    const QModelIndex current = m_pRegionList->GetListView()->currentIndex();
    // The stored record is converted again and compared with the player's layout. This works
    // because edits are never written into m_Regions, which only a load replaces.
    return GetMultiViewInfo(SourceRow(current)) != shown;
}

bool FisheyeApp::IsDirty()
{
    // With an empty list and no new region begun, trying out types in the preview is not an edit,
    // so closing or refreshing asks nothing. A new region has id 0 and is still checked below.
    if (m_nRegionId != 0 && m_pRegionList->GetRowCount() == 0)
        return false;
    return m_pNameEdit->IsDirty() || m_pTypeBox->IsDirty() || IsRegionViewChanged();
}

void FisheyeApp::ResetToDefault()
{
    m_nRegionId = -1;
    m_RegionNames.clear();
    m_pNameEdit->ResetToDefault();
    // Covers the rest of the method, so resetting the box does not put default views into the
    // preview in the middle of a load.
    const QSignalBlocker block(m_pTypeBox);
    m_pTypeBox->ResetToDefault();
}

// Questions ------------------------------------------------------------------------------

void FisheyeApp::Ask(const char* textKey, void (FisheyeApp::*onYes)(), void (FisheyeApp::*onNo)())
{
    UlvoMsgWidget* box =
        ShowMsgBox(this, TranslateTextKey(textKey), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
    if (!box)
        return;
    // The handlers are connected after the box is shown, so the answer arrives after Ask has
    // returned. A caller must put everything that depends on it into onYes or onNo.
    connect(box, &UlvoMsgWidget::SigYesClicked, this, onYes);
    if (onNo)
        connect(box, &UlvoMsgWidget::SigNoClicked, this, onNo);
}

void FisheyeApp::SlotConfirmAdd()
{
    if (IsDirty())
        Ask("tq_common_confirm_lostchange", &FisheyeApp::SlotAdd);
    else
        SlotAdd();
}

void FisheyeApp::SlotAdd()
{
    // 0 stands for a region not saved yet: SaveRegion sends it as the id, and IsRegionViewChanged
    // then compares with the default view instead of a stored record.
    m_nRegionId = 0;
    m_blRegionUnreadable = false;
    m_pRegionList->ClearCurrent();
    m_pNameEdit->ResetToDefault();
    m_pNameEdit->setEnabled(true);
    m_pTypeBox->setEnabled(true);
    // Every listed name is taken here, since a new region has no earlier name to leave out.
    m_pNameEdit->SetExistingNames(m_RegionNames);
    m_pNameEdit->setFocus();
    // The box's signal stays connected: a change of item puts the default region view in the
    // preview, while a region already of type 0 keeps its views as the new one's start.
    m_pTypeBox->ResetToDefault();
    m_pTypeBox->SetCurrentByData(DEWARP_REGION, 0);
    m_pTypeBox->Commit();
}

void FisheyeApp::SlotConfirmDelete()
{
    Ask("fisheye_region_confirm_delete", &FisheyeApp::SlotDelete);
}

void FisheyeApp::SlotRefresh()
{
    if (IsDirty())
        Ask("tq_common_confirm_lostchange", &FisheyeApp::SlotLoadCamData);
    else
        LoadCamData(true);
}

// Saving and deleting --------------------------------------------------------------------

void FisheyeApp::SlotSave()
{
    // Checked first, because a region shown with default values must not reach the server, where
    // those values would replace its record.
    if (m_blRegionUnreadable) {
        GetBottomBar()->ShowWarningStatus(TranslateTextKey("tq_common_error_system"), 0);
        return;
    }
    // Comes before the check for changes, so an invalid name is reported even when nothing has
    // been edited.
    if (m_pNameEdit->Validate() != 0) {
        GetBottomBar()->ShowStatusByCode(259);
        m_pNameEdit->setFocus();
        return;
    }
    if (!IsDirty()) {
        GetBottomBar()->ShowStatusByCode(257);
        return;
    }
    SaveRegion();
}

void FisheyeApp::SaveRegion()
{
    // The mask keeps the edits from changing while the request is under way; SaveRegionDone lifts
    // it in both outcomes.
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(514);
    Json::Value params(Json::objectValue);
    params["id"] = m_nRegionId;
    params["name"] = m_pNameEdit->text().toStdString();
    params["type"] = m_pTypeBox->GetCurrentData(0).toInt();
    // The views travel as JSON text in a string member, not as a nested object.
    params["regions"] = GetRegionsJson();
    params["camId"] = FisheyeCamId();
    SendWebApi(kFisheyeApi, QStringLiteral("Save"), 1, m_nServerId, params,
               MakeCustomCallback(this, &FisheyeApp::SaveRegionDone));
}

// A server that answers a good save or delete without data has still done it: the list is
// reloaded (without an id the first row is selected) rather than an error shown.
void FisheyeApp::SaveRegionDone(bool success, const Json::Value& data)
{
    if (success) {
        SlotUnmask();
        GetBottomBar()->ShowStatusByCode(1025);
        // Kept until the region list has been loaded again, two requests later. It is -1 when the
        // answer holds no id.
        m_nRegionIdToSelect = FisheyeRegionData::RecordInt(data, "id", -1);
        LoadCamData(false);
        return;
    }
    // After a failure the fields and m_nRegionId are left alone, so the user can correct the input
    // and save again.
    ShowErrorMsgBox(this, data);
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
}

void FisheyeApp::SlotDelete()
{
    const QModelIndexList selected = m_pRegionList->GetSelectedIndexes();
    QStringList ids;
    // A region whose id could not be read has none to name.
    for (const QModelIndex& index : selected)
        if (index.isValid() && index.data(kIdRole).toInt() >= 0)
            ids.append(QString::number(index.data(kIdRole).toInt()));
    // Nothing is sent when no selected row has a readable id.
    if (ids.isEmpty())
        return;
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(513);
    Json::Value params(Json::objectValue);
    // Several regions go in one request: selecting ids 3 and 5 sends the text 3,5.
    params["id"] = ids.join(QLatin1Char(',')).toStdString();
    params["camId"] = FisheyeCamId();
    SendWebApi(kFisheyeApi, QStringLiteral("Delete"), 1, m_nServerId, params,
               MakeCustomCallback(this, &FisheyeApp::DeleteRegionsDone));
}

void FisheyeApp::DeleteRegionsDone(bool success, const Json::Value& data)
{
    if (success) {
        SlotUnmask();
        GetBottomBar()->ShowStatusByCode(1025);
        // Unlike a save, a delete sets no region to select afterwards.
        LoadCamData(false);
        return;
    }
    ShowErrorMsgBox(this, data);
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
}

// Selection with unsaved changes -----------------------------------------------------------

bool FisheyeApp::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    // Only mouse events on the viewport pass this line, which is what makes the cast below valid.
    if (watched != m_pListViewport || !mouse)
        return UlvoWindow::eventFilter(watched, event);
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton)
        return UlvoWindow::eventFilter(watched, event);
    UlvoAddDelListView* view = m_pRegionList->GetListView();
    const QModelIndex index = view->indexAt(press->pos());
    // Asks only when the click would leave the edited row and lose something. A pending id other
    // than -1 means that a question is already open, so the release or double click after the
    // press does not open a second one.
    if (index.isValid() && index.row() != view->currentIndex().row() && m_nPendingRegionId == -1 && IsDirty()) {
        // The id is remembered rather than the row, since a row number can point to another region
        // once the list is sorted again or reloaded.
        m_nPendingRegionId = index.data(kIdRole).toInt();
        Ask("tq_common_confirm_lostchange", &FisheyeApp::SlotSelectNextItem, &FisheyeApp::SlotSelectNoChange);
        // Swallowing the event keeps the old row selected until the question is answered.
        return true;
    }
    return UlvoWindow::eventFilter(watched, event);
}

void FisheyeApp::SlotSelectNextItem()
{
    const QModelIndex found = m_pRegionList->FindIndexByData(m_nPendingRegionId, kIdRole);
    // Cleared so that a later click can ask again. SelectRow sends no mouse event, so the filter
    // does not put the same question twice.
    m_nPendingRegionId = -1;
    m_pRegionList->SelectRow(found.isValid() ? found.row() : 0);
}

void FisheyeApp::SlotSelectNoChange()
{
    // The swallowed click never reached the list, so the old row and its edits are still in place
    // and only the marker has to go.
    m_nPendingRegionId = -1;
}

// Closing --------------------------------------------------------------------------------

void FisheyeApp::CloseWithOriginView()
{
    // The origin view is a window of its own and would not close together with this one.
    if (m_pOriginViewWin)
        m_pOriginViewWin->close();
    close();
}

void FisheyeApp::SlotClose()
{
    if (!IsDirty()) {
        CloseWithOriginView();
        return;
    }
    Ask("tq_common_confirm_lostchange", &FisheyeApp::CloseWithOriginView);
}

// Origin view ----------------------------------------------------------------------------

void FisheyeApp::RewireOriginView()
{
    // Called after every change of the shown region, whether or not the origin view was ever
    // opened.
    if (!m_pOriginViewWin)
        return;
    UlvoPreviewPlayer* player = m_pOriginViewWin->GetPlayer();
    // Outlines of the previous layout are hidden before the player is connected to the current
    // one.
    if (UlvoOsdPanel* overlay = player->GetOsdPanel())
        overlay->HideFisheyePanel();
    player->ConnectFisheyeOsd(m_pDewarpPlayer);
}

void FisheyeApp::RefocusOriginView()
{
    // Sets the focus to the view that already has it, so the choice stays the same while the
    // overlay is wired up again.
    m_pDewarpPlayer->SetFocusView(m_pDewarpPlayer->GetFocusView());
    RewireOriginView();
}

void FisheyeApp::SlotOpenOriginViewWin(bool blChecked)
{
    const QSize picture = m_pDewarpPlayer->GetPictureSize();
    // Until the player has a picture its size is empty, and the resolution from the camera info is
    // kept.
    if (picture.width() > 0 && picture.height() > 0) {
        m_MediaInfo.ResoW = picture.width();
        m_MediaInfo.ResoH = picture.height();
    }
    // An existing window is only hidden and shown again, so its player and connections are kept.
    // They are made once, further down.
    if (m_pOriginViewWin) {
        if (!blChecked) {
            m_pOriginViewWin->hide();
            return;
        }
        m_pOriginViewWin->show();
        RefocusOriginView();
        RaiseHostDesktopWin(m_pOriginViewWin);
        return;
    }
    if (!blChecked)
        return;
    m_pOriginViewWin = new FisheyeSettingOriginViewWin;
    m_pOriginViewWin->SetParentAppWin(this);
    m_pOriginViewWin->SetMediaInfo(m_MediaInfo);
    // The callback is handed to the other window and may run after this one has been destroyed,
    // hence the guarded pointer instead of a plain this.
    QPointer<FisheyeApp> self = this;
    m_pOriginViewWin->RunOnFirstImage([self] {
        if (self)
            self->RefocusOriginView();
    });
    // The overlay shows no outlines while its player is masked; the first picture may come
    // before the mask goes, so the outlines are put back once it has gone too.
    connect(m_pOriginViewWin->GetPlayer(), &UlvoOsdPanelContainer::SigPlayerMasked, this, [this](bool blMask) {
        if (!blMask)
            RefocusOriginView();
    });
    // Closing the origin view from its own title bar has to uncheck the button here as well.
    connect(m_pOriginViewWin, &UlvoBaseWindow::SigCloseClicked, this, &FisheyeApp::SlotCloseOriginViewWin);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(m_pOriginViewWin);
    m_pOriginViewWin->show();
    RewireOriginView();
}

void FisheyeApp::SlotCloseOriginViewWin()
{
    // Unchecking runs SlotOpenOriginViewWin at once, which hides the window while the pointer is
    // still set. Only then is it closed and forgotten, so the next check builds a new one.
    m_pOriginViewButton->setChecked(false);
    if (m_pOriginViewWin)
        m_pOriginViewWin->close();
    m_pOriginViewWin = nullptr;
}

void FisheyeApp::hideEvent(QHideEvent* event)
{
    UlvoWindow::hideEvent(event);
    if (!m_pOriginViewWin)
        return;
    // Must be read before the button is unchecked below, or it would always be false.
    m_blOriginViewWasOpen = m_pOriginViewButton->isChecked();
    m_pOriginViewWin->hide();
    m_pOriginViewButton->setChecked(false);
}

void FisheyeApp::showEvent(QShowEvent* event)
{
    UlvoWindow::showEvent(event);
    if (m_pOriginViewWin && m_blOriginViewWasOpen) {
        // Checking the button goes through SlotOpenOriginViewWin, which shows the window and
        // restores the outlines. If the user had unchecked it before this window was hidden, the
        // flag is false and the origin view stays hidden.
        m_pOriginViewButton->setChecked(true);
        RaiseHostDesktopWin(m_pOriginViewWin);
    }
}
