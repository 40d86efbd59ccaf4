/*
 * Builds the five-tab editor of one POS device, fills it from a row of the device list and sends
 * what changed in one compound request. Four pages fill from the row directly, while the event
 * page asks the server and reports to m_loads, which can refuse a save. A save passes the load
 * check, the page checks and the dirty checks before anything is sent. SaveBack then judges the
 * answer by its entries and commits the pages when none failed. Event loading and saving share one
 * mask count, so each must lower it exactly once after raising it.
 */
#include "main/app/Transaction/DeviceWindows/TransEditWindow.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Tab/UlvoInvalidPage.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/EventConfig/TransWizardEventPage.h"
#include "main/app/Transaction/Device/PosEditCompound.h"
#include "main/app/Transaction/Device/TransInputStreamClient.h"
#include "main/app/Transaction/DeviceWindows/TransDeviceWindows.h"
#include "main/app/Transaction/Wizard/TransWizardAdvancedPage.h"
#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"
#include "main/app/Transaction/Wizard/TransWizardGeneralPage.h"
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>

namespace {
constexpr int kNoChangeStatus = 257;
constexpr int kFormInvalidStatus = 259;
constexpr int kAppliedStatus = 1025;

QString EditorTitle(const QString& deviceName)
{
    return TranslateTextKey("transactions_edit_trans_device") + QStringLiteral(" - %1").arg(deviceName);
}

// The device's own entry of a compound save went through: it was sent, and no entry up to it
// failed.
bool DeviceEntrySaved(const Json::Value& request, const PosCompoundFailure& failure)
{
    // A missing key reads as null on a const value, so a request without the list ends at the
    // check below.
    const Json::Value& compound = request["compound"];
    if (!compound.isArray())
        return false;
    // The entries run in order, so the save counts when the first failure lies behind it. With
    // "Save" at 0 and "SetEventConf" at 1, a failure at 1 gives 1 > 0 and the device is saved; a
    // failure at 0 gives 0 > 0 and it is not. A request with events alone has no "Save" and falls
    // through to false.
    for (Json::ArrayIndex i = 0; i < compound.size(); ++i)
        if (GetJsonString(compound[i], "method", "") == "Save")
            return !failure.IsFailed() || failure.index > int(i);
    return false;
}
} // namespace

TransEditWindow::TransEditWindow(QWidget*) : UlvoWindow(Json::Value())
{
    // On a desktop lower than the window the tabs scroll: the buttons below them stay in view.
    setFixedSize(850, TransWindowHeight(630));
    SetTitle(TranslateTextKey("transactions_edit_trans_device"));
    UlvoScrollArea* scroll = NewTransWindowScroll(GetContentWidget());
    m_pTabs = new UlvoTabWidget(scroll);
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scroll->setWidget(m_pTabs);
    m_pInfo = new TransWizardInfoPage(m_pTabs);
    m_pDefinition = new TransWizardDefinitionPage(m_pTabs, GetHbIdByWidget(this));
    m_pGeneral = new TransWizardGeneralPage(m_pTabs);
    m_pEvent = new TransWizardEventPage(m_pTabs);
    m_pEvent->SetServerId(GetHbIdByWidget(this));
    m_pAdvanced = new TransWizardAdvancedPage(m_pTabs);
    // Each page is listed twice because the tab widget takes it once as a revertable and once as a
    // widget. Pages and titles are matched by position, so a new tab needs an entry at the same
    // place in both arrays and a higher loop bound.
    const std::pair<QWidget*, UlvoRevertable*> pages[] = {{m_pInfo, m_pInfo},
                                                          {m_pDefinition, m_pDefinition},
                                                          {m_pGeneral, m_pGeneral},
                                                          {m_pEvent, m_pEvent},
                                                          {m_pAdvanced, m_pAdvanced}};
    const char* const titles[] = {"tq_common_device_info", "transactions_data_def", "localdisplay_display_setting",
                                  "tq_log_log_desc", "tq_common_advanced"};
    for (int i = 0; i < 5; ++i) {
        m_pTabs->AddRevertable(pages[i].second);
        m_pTabs->addTab(pages[i].first, TranslateTextKey(titles[i]));
    }
    AddContentWidget(scroll);

    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    GetBottomBar()->RetranslateButtons();

    // Leaving the definition tab by hand ends the capture; the window's own tab changes do not.
    connect(m_pTabs, &UlvoTabWidget::SigBeforeTabChange, this, [this](QWidget* current, QWidget*) {
        if (current == m_pDefinition)
            m_pClient->SlotDisconnect();
    });
    // Connected before LoadDevice runs, so that a connector change signalled while the info page
    // fills already reaches the tab set and the advanced page.
    connect(m_pInfo, &TransWizardInfoPage::SigCmbConnectorChanged, this, &TransEditWindow::SlotShowHideDefTab);
    connect(m_pInfo, &TransWizardInfoPage::SigCmbConnectorChanged, m_pAdvanced,
            &TransWizardAdvancedPage::SlotUpdateTransSetting);
    connect(m_pDefinition, &TransWizardDefinitionPage::SigParsingRuleChanged, m_pAdvanced,
            &TransWizardAdvancedPage::SlotUpdateNote);
    // The event page emits SigMask from inside its LoadFromDevice. Connected after that call, the
    // count would miss the increase but still take the decrease.
    connect(m_pEvent, &TransWizardEventPage::SigMask, this, &TransEditWindow::SlotIncreaseMaskRef);
    connect(m_pEvent, &TransWizardEventPage::SigUnmask, this, &TransEditWindow::SlotDecreaseMaskRef);
    connect(m_pEvent, &TransWizardEventPage::SigEventConfLoaded, this,
            [this](bool ok, const QString& failure) { m_loads.SetDone(PAGE_EVENTS, ok, failure); });
    m_maskCount = 0;
    setAttribute(Qt::WA_DeleteOnClose);

    // The tab-change handler above reads m_pClient when it runs, so nothing may leave the
    // definition tab before this line has set it.
    m_pClient = new TransInputStreamClient(this, GetHbIdByWidget(this));
    m_pDefinition->SetInputStreamClient(m_pClient);
    connect(m_pDefinition, &TransWizardDefinitionPage::SigConnectBtnClicked, this, &TransEditWindow::SlotConnectInput);
    // The title bar's close and the Close button take the same path, so neither can drop edits
    // without the question.
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &TransEditWindow::SlotCloseCheckDirty);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &TransEditWindow::SlotCloseCheckDirty);
    connect(GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &TransEditWindow::SlotSave);
}

void TransEditWindow::LoadDevice(const QModelIndex& index)
{
    SetTitle(EditorTitle(index.data(POS_ROLE_NAME).toString()));
    m_pInfo->LoadFromDevice(index);
    m_pDefinition->LoadFromDevice(index);
    m_pGeneral->LoadFromDevice(index);
    // Set before the request goes out: marked afterwards, an answer that had already come would be
    // overwritten and the page would stay pending.
    m_loads.SetPending(PAGE_EVENTS);
    m_pEvent->LoadFromDevice(index);
    m_pAdvanced->LoadFromDevice(index);
}

bool TransEditWindow::HasDefinitionTab() const
{
    return m_pTabs->indexOf(m_pDefinition) >= 0;
}

void TransEditWindow::SlotShowHideDefTab(POS_CONNECTOR Connector)
{
    const int index = m_pTabs->indexOf(m_pDefinition);
    if (Connector == POS_CONNECTOR_WEBAPI) {
        // Only the tab goes. The page object is kept in m_pDefinition, and the same page is
        // inserted again when the connector changes back.
        if (index >= 0)
            m_pTabs->removeTab(index);
        return;
    }
    // The signal can also come while the tab is already in place; a second insertion must not
    // follow.
    if (index >= 0)
        return;
    // With the info tab at 0 this gives 1, the place the definition tab had at construction. The
    // revertable is registered at the same position as the tab.
    const int at = m_pTabs->indexOf(m_pInfo) + 1;
    m_pTabs->InsertRevertable(at, m_pDefinition);
    m_pTabs->insertTab(at, m_pDefinition, TranslateTextKey("transactions_data_def"));
}

void TransEditWindow::SlotConnectInput()
{
    // Built from what the two pages hold now, so the capture can be tried with settings that are
    // not saved yet.
    Json::Value device(Json::objectValue);
    m_pInfo->FillDevice(device);
    m_pDefinition->FillDevice(device);
    m_pClient->Connect(device);
}

void TransEditWindow::SlotIncreaseMaskRef()
{
    // Counts the requests under way, so that overlapping ones share one mask: 0, 1, 2, 1 stays
    // masked, and the step back to 0 lifts it.
    ++m_maskCount;
    if (m_maskCount > 0)
        SlotMask(false);
}

void TransEditWindow::SlotDecreaseMaskRef()
{
    // Each decrease needs an earlier increase. From -1 the next increase would reach 0 and mask
    // nothing.
    --m_maskCount;
    if (m_maskCount <= 0)
        SlotUnmask();
}

void TransEditWindow::SlotCloseCheckDirty()
{
    if (!m_pTabs->IsDirty()) {
        close();
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1);
    // Without a box there is nobody to answer, so the window stays open and keeps its edits.
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

QList<UlvoInvalidPage::Page> TransEditWindow::PageChecks()
{
    QList<UlvoInvalidPage::Page> pages{{m_pInfo, [this] { return m_pInfo->Validate(); }}};
    // A hidden definition page is left out, since the user could neither see nor correct its
    // rules. The event page has no check of its own.
    if (HasDefinitionTab())
        pages.append({m_pDefinition, [this] { return m_pDefinition->ValidateRules(); }});
    pages.append({m_pGeneral, [this] { return m_pGeneral->IsCameraLegal(); }});
    pages.append({m_pAdvanced, [this] { return m_pAdvanced->Validate(); }});
    return pages;
}

Json::Value TransEditWindow::BuildSaveParams()
{
    const bool definition = HasDefinitionTab();
    Json::Value device(Json::objectValue);
    // The definition page counts only while its tab is shown; edits left in it before a switch to
    // the web API connector neither trigger a save nor enter it.
    const bool deviceChanged = m_pInfo->IsDirty() || (definition && m_pDefinition->IsDirty()) ||
                               m_pGeneral->IsDirty() || m_pAdvanced->IsDirty();
    if (deviceChanged) {
        // One changed page is enough to send the settings of all the shown device pages, because
        // they make up a single entry. They fill the same object in turn, so a key written by two
        // pages keeps the later value.
        m_pInfo->FillDevice(device);
        if (definition)
            m_pDefinition->FillDevice(device);
        m_pGeneral->FillDevice(device);
        m_pAdvanced->FillDevice(device);
    }
    Json::Value events(Json::arrayValue);
    const bool eventsChanged = m_pEvent->IsDirty();
    if (eventsChanged)
        m_pEvent->FillEventConf(events);
    // An unchanged part is passed as a null pointer, which keeps it apart from a changed but empty
    // one. With only the events edited, the first argument is null and the second points to the
    // array.
    return BuildPosEditCompound(deviceChanged ? &device : nullptr, eventsChanged ? &events : nullptr);
}

void TransEditWindow::SlotSave()
{
    if (m_loads.RefuseSave(GetBottomBar()))
        return;
    if (!UlvoInvalidPage::CheckPages(PageChecks(), m_pTabs->currentWidget())) {
        GetBottomBar()->ShowWarningByCode(kFormInvalidStatus, 0);
        return;
    }
    const Json::Value params = BuildSaveParams();
    if (params.isNull()) {
        GetBottomBar()->ShowWarningByCode(kNoChangeStatus, 0);
        return;
    }
    ShowLoadingStatus(TranslateTextKey("tq_common_common_saving"), 0);
    // Held until SaveBack, which lowers it on success and on failure alike. The early returns
    // above come before it and so leave the count alone.
    SlotIncreaseMaskRef();
    SendWebApi(QStringLiteral("ULVO.Entry.Request"), QStringLiteral("request"), 1, GetHbIdByWidget(this), params,
               MakeCustomCallback(this, &TransEditWindow::SaveBack));
}

void TransEditWindow::SaveBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr)
{
    // The compound call succeeds as a whole even when an entry of it failed: each entry's own
    // result decides.
    const PosCompoundFailure failure = FindCompoundFailure(ok, data, request);
    // The device is known by the name just saved, even when a later entry failed.
    if (DeviceEntrySaved(request, failure))
        SetTitle(EditorTitle(m_pInfo->GetNameEdit()->text()));
    if (!failure.IsFailed()) {
        // Commit makes the present input the new clean state. After any failed entry no page is
        // committed, so a device entry that did go through stays dirty and is sent again with the
        // next save. The definition page is included even while its tab is hidden.
        for (UlvoRevertable* page :
             std::initializer_list<UlvoRevertable*>{m_pInfo, m_pDefinition, m_pGeneral, m_pEvent, m_pAdvanced})
            page->Commit();
        GetBottomBar()->ShowStatusByCode(kAppliedStatus);
    } else {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Save event config failed: entry %d (%s), code %d",
                 failure.index, qUtf8Printable(failure.method), failure.code);
        // Takes away the "saving" status before the warning is shown.
        GetBottomBar()->ClearStatusAfter(0);
        // GetErrorMsg reads a whole answer, so the entry's bare code is wrapped in that shape: 400
        // becomes {"error": {"code": 400}}.
        Json::Value error(Json::objectValue);
        error["error"]["code"] = failure.code;
        QString text = GetErrorMsg(error);
        // The prefix is the event tab's title. It tells the user that the events failed, as the
        // device settings may have been saved by the entry before.
        if (failure.method == QLatin1String("SetEventConf"))
            text = TranslateTextKey("tq_log_log_desc") + QStringLiteral(": ") + text;
        GetBottomBar()->ShowWarningStatus(text, 0);
    }
    SlotDecreaseMaskRef();
}
