/*
 * Holds one access rule as a map from model role to value and lets four tab pages edit it.
 * SetRuleFromIndex copies the rule out of the list row and hands it to the pages; on save,
 * BuildRule merges their values back and turns the map into the JSON object that is sent. Saving
 * is refused or allowed first by the state of the door list, then by the pages' checks. The window
 * is masked from sending until the answer, and only a successful answer commits the pages, which
 * in turn decides whether closing asks about unsaved changes.
 */
#include "main/app/Door/AccessRule/DoorAccessRuleEditor.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditDoor.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditOneTime.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditRecurrence.h"
#include "main/app/Door/AccessRule/DoorAccessRulePages.h"
#include "main/app/Door/DoorEditorChecks.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>

DoorAccessRuleEditor::DoorAccessRuleEditor() : UlvoWindow(Json::Value())
{
    setFixedSize(850, 520);
    GetContentWidget()->setContentsMargins(20, 0, 20, 0);
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pInfo = new DoorAccessRuleEditInfo(m_pTabs);
    m_pDoor = new DoorAccessRuleEditDoor(m_pTabs);
    // Connected before any rule is set, so no answer of the door list can be missed.
    connect(m_pDoor, &DoorAccessRuleEditDoor::SigListDone, this,
            [this](bool ok, const QString& failure) { m_loads.SetDone(PAGE_DOORS, ok, failure); });
    m_pRecurrence = new DoorAccessRuleEditRecurrence(m_pTabs);
    m_pOneTime = new DoorAccessRuleEditOneTime(m_pTabs);
    m_pTabs->AddRevertable(m_pInfo);
    m_pTabs->addTab(m_pInfo, GetText(3481));
    m_pTabs->AddRevertable(m_pDoor);
    m_pTabs->addTab(m_pDoor, GetText(393));
    m_pTabs->AddRevertable(m_pRecurrence);
    m_pTabs->addTab(m_pRecurrence, GetText(504));
    m_pTabs->AddRevertable(m_pOneTime);
    m_pTabs->addTab(m_pOneTime, GetText(493));
    AddContentWidget(m_pTabs);
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    GetBottomBar()->RetranslateButtons();
    // The button only raises SigCloseClicked, and the check hangs on that signal, so every source
    // of the signal passes through SlotCheckClose.
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &UlvoBaseWindow::SigCloseClicked);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &DoorAccessRuleEditor::SlotCheckClose);
    connect(GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &DoorAccessRuleEditor::SlotCheckSave);
    AddRevertable(m_pInfo);
    AddRevertable(m_pDoor);
    AddRevertable(m_pRecurrence);
    AddRevertable(m_pOneTime);
}

// The values are copied and the index is not kept, so later changes to the list's model do not
// reach the open editor.
void DoorAccessRuleEditor::SetRuleFromIndex(const QModelIndex& index)
{
    m_rule.clear();
    for (const auto& entry : DoorAccessRuleRoleKeys())
        m_rule.insert(entry.first, index.data(entry.first));
    m_pInfo->SetData(m_rule);
    // Marked pending before the door page gets its data: a list answer arriving as early as during
    // SetData is then recorded after the pending state and not overwritten by it.
    m_loads.SetPending(PAGE_DOORS);
    m_pDoor->SetData(m_rule);
    m_pRecurrence->SetData(m_rule);
    m_pOneTime->SetData(m_rule);
    UpdateTitle();
}

void DoorAccessRuleEditor::UpdateTitle()
{
    SetTitle(GetText(425) + QStringLiteral(" - ") + m_rule.value(258).toString());
}

// The order must match that of the tabs, because callers pass the current tab index along with
// this list.
QList<UlvoValidateLockable*> DoorAccessRuleEditor::GetValidateLockables() const
{
    return {m_pInfo, m_pDoor, m_pRecurrence, m_pOneTime};
}

bool DoorAccessRuleEditor::ValidateAll()
{
    return ValidatePagesCurrentFirst(GetValidateLockables(), m_pTabs->currentIndex());
}

// The load state is asked first, so the pages are not checked while the door list stands in the
// way of saving.
void DoorAccessRuleEditor::SlotCheckSave()
{
    if (m_loads.RefuseSave(GetBottomBar()))
        return;
    if (CheckBeforeSave(GetBottomBar(), GetValidateLockables(), m_pTabs->currentIndex(), this))
        Save();
}

// Each page value replaces the whole field under its key, while fields no page returns keep what
// was loaded. The result stays in m_rule, which Save and UpdateTitle read afterwards.
Json::Value DoorAccessRuleEditor::BuildRule()
{
    for (const DoorAccessRulePageData& data :
         {m_pInfo->GetData(), m_pDoor->GetData(), m_pRecurrence->GetData(), m_pOneTime->GetData()})
        for (const auto& pair : data)
            m_rule.insert(pair.first, pair.second);
    Json::Value rule(Json::objectValue);
    for (auto it = m_rule.begin(); it != m_rule.end(); ++it) {
        // Roles without a JSON name stay in m_rule but are not sent.
        const QString key = DoorAccessRuleKey(it.key());
        if (!key.isEmpty())
            rule[key.toStdString()] = FromQVariant(it.value());
    }
    return rule;
}

void DoorAccessRuleEditor::Save()
{
    Json::Value params(Json::objectValue);
    params["data"] = BuildRule();
    GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
    // SaveCallback lifts the mask on success and failure alike; a new way out of it must do so
    // too.
    SlotMask(false);
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Save access rule %d", m_rule.value(257).toInt());
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("SaveAccessRule"), 1,
               GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorAccessRuleEditor>(this, &DoorAccessRuleEditor::SaveCallback)));
}

void DoorAccessRuleEditor::SaveCallback(bool ok, const Json::Value& data)
{
    if (ok) {
        // Done only on success: after a failure the edits still count as unsaved, so the user can
        // try again and closing still asks.
        Commit();
        GetBottomBar()->ShowStatusByCode(STATUS_APPLIED);
        // BuildRule has already put the sent values into m_rule, so the title follows a changed
        // name.
        UpdateTitle();
        emit SigSaved();
    } else {
        UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        GetBottomBar()->ClearStatusAfter(0);
    }
    SlotUnmask();
}

// Without changes the window closes at once. Otherwise the slot returns with the question open,
// and the window closes only if the box later signals Yes.
void DoorAccessRuleEditor::SlotCheckClose()
{
    if (!IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}
