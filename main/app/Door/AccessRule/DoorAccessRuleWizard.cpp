/*
 * Leads the operator through four pages, 0 to 3, and sends the resulting rule to the server. The
 * pages share one wizard field, a map keyed by the rule's JSON keys: each page reads its values
 * from it and merges its own back. The finishing step therefore only has to send that field.
 */
#include "main/app/Door/AccessRule/DoorAccessRuleWizard.h"

#include "gui/Category/UlvoCategory.h"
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
#include "main/app/Door/Tables/DoorAccessTables.h"

namespace {
const char* const kRuleField = "AccessRule";

// The content widget is a child of the wizard page, so Qt destroys it with the page. The adapter
// around it holds a plain pointer and does not delete it.
template <typename T>
DoorAccessRuleWizardPage* MakeRulePage(int titleTextId, int nextId)
{
    auto* page = new DoorAccessRuleWizardPage(GetText(titleTextId));
    auto* content = new T(page);
    page->SetContent(QSharedPointer<AbstractDoorAccessRulePageContent>(new DoorAccessRulePageContent<T>(content)));
    page->SetNextId(nextId);
    return page;
}
} // namespace

DoorAccessRuleWizardPage::DoorAccessRuleWizardPage(const QString& title)
{
    SetTitle(title);
}

void DoorAccessRuleWizardPage::SetContent(const QSharedPointer<AbstractDoorAccessRulePageContent>& content)
{
    m_content = content;
    if (m_content)
        SetPageContent(m_content->GetWidget());
}

// Translates the shared map from JSON keys to field ids. Each id in the key table gets an entry; a
// key the rule does not have yet yields an invalid QVariant, which a text field shows as empty.
void DoorAccessRuleWizardPage::InitializePage()
{
    if (!m_content)
        return;
    const QVariantMap rule = Field(QLatin1String(kRuleField)).toMap();
    DoorAccessRuleData data;
    for (const auto& entry : DoorAccessRuleRoleKeys())
        data.insert(entry.first, rule.value(QString::fromStdString(entry.second)));
    m_content->SetData(data);
}

// Starts from the rule as it stands and overwrites just the fields this page edits, so the values
// of the other pages survive. The information page, for instance, replaces the keys of ids 258 and
// 262.
void DoorAccessRuleWizardPage::CleanupPage()
{
    if (!m_content)
        return;
    QVariantMap rule = Field(QLatin1String(kRuleField)).toMap();
    for (const auto& pair : m_content->GetData())
        rule.insert(DoorAccessRuleKey(pair.first), pair.second);
    emit SigFieldChanged(QLatin1String(kRuleField), rule);
}

void DoorAccessRuleWizardPage::ValidatePage(int* result)
{
    if (!result)
        return;
    if (m_content && !m_content->IsValid()) {
        *result = INVALID;
        return;
    }
    // A valid page stores its values right here, so the next page finds them in the field. An
    // invalid page leaves the field as it was.
    CleanupPage();
    *result = VALID;
}

DoorAccessRuleWizard::DoorAccessRuleWizard()
{
    setFixedSize(800, 500);
    SetWizardTitle(GetTextByKey(QStringLiteral("axis_access_controller_add_access_rule")));
    SetStartId(0);
}

void DoorAccessRuleWizard::CreatePage(int id)
{
    switch (id) {
    case 0:
        // Page 0 brings page 1 with it, so the door page exists and has been filled before the
        // operator gets to it.
        CreatePage(1);
        SetPage(0, MakeRulePage<DoorAccessRuleEditInfo>(3481, 1));
        break;
    case 1: {
        DoorAccessRuleWizardPage* page = MakeRulePage<DoorAccessRuleEditDoor>(393, 2);
        SetPage(1, page);
        // Comes after SetPage, because InitializePage reads the rule from the wizard's field.
        page->InitializePage();
        break;
    }
    case 2:
        SetPage(2, MakeRulePage<DoorAccessRuleEditRecurrence>(504, 3));
        break;
    case 3:
        SetPage(3, MakeRulePage<DoorAccessRuleEditOneTime>(493, -1));
        break;
    default:
        break;
    }
}

void DoorAccessRuleWizard::DoFinish()
{
    Json::Value params(Json::objectValue);
    params["data"] = FromQVariant(Field(QLatin1String(kRuleField)).toMap());
    SlotMask(true);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("AddAccessRule"), 1,
               GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorAccessRuleWizard>(this, &DoorAccessRuleWizard::AddAccessRuleCallback)));
}

// Success is announced before the window closes, and listeners such as the rule list reload on it.
// After a failure the wizard stays open and unmasked with the entered values, so the operator can
// correct them and try again.
void DoorAccessRuleWizard::AddAccessRuleCallback(bool ok, const Json::Value& data)
{
    if (ok) {
        emit SigFinished();
        close();
        return;
    }
    ClearStatusAfter(0);
    SlotUnmask();
    UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
