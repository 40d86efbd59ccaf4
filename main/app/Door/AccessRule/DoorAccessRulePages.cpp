/*
 * Lets the operator edit a rule's name and description, and maps field ids to the JSON keys of a
 * rule. The page itself deals in ids, 258 for the name and 262 for the description; callers use
 * DoorAccessRuleKey to turn them into keys.
 */
#include "main/app/Door/AccessRule/DoorAccessRulePages.h"

#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/Tables/DoorAccessTables.h"

#include <QGridLayout>

QString DoorAccessRuleKey(int fieldId)
{
    const RoleKeyMap& keys = DoorAccessRuleRoleKeys();
    const auto found = keys.find(fieldId);
    return found == keys.end() ? QString() : QString::fromStdString(found->second);
}

DoorAccessRuleEditInfo::DoorAccessRuleEditInfo(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 400);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    auto* nameLabel = new UlvoLabel(this);
    nameLabel->setText(GetText(3431) + QLatin1Char(':'));
    m_pName = new UlvoLineEdit(this, 1, false, 32, true);
    auto* descLabel = new UlvoLabel(this);
    descLabel->setText(GetText(3393) + QLatin1Char(':'));
    m_pDescription = new UlvoLineEdit(this, 0, true, 64, true);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(descLabel, 1, 0);
    grid->addWidget(m_pDescription, 1, 1);
    AddRevertable(m_pName);
    AddRevertable(m_pDescription);
}

DoorAccessRulePageData DoorAccessRuleEditInfo::GetData() const
{
    return {{258, m_pName->text()}, {262, m_pDescription->text()}};
}

void DoorAccessRuleEditInfo::SetData(const DoorAccessRuleData& data)
{
    m_pName->setText(data.value(258).toString());
    m_pDescription->setText(data.value(262).toString());
    // Runs after both texts are set, so that it covers the loaded values of both fields.
    Commit();
}

bool DoorAccessRuleEditInfo::Validate()
{
    // Both fields are validated before the results are combined. Joining the Validate calls with
    // && would skip the description whenever the name is wrong.
    m_pName->Validate();
    m_pDescription->Validate();
    return m_pName->IsLegal() && m_pDescription->IsLegal();
}
