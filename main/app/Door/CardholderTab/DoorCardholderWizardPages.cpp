#include "main/app/Door/CardholderTab/DoorCardholderWizardPages.h"

#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/Tables/DoorAccessTables.h"

#include <QVBoxLayout>

const char* const DoorCardholderWizardPage::kField = "Cardholder";

DoorCardholderWizardPage::DoorCardholderWizardPage(const QString& title)
{
    SetTitle(title);
}

void DoorCardholderWizardPage::SetContent(const QSharedPointer<AbstractDoorCardholderPageContent>& content)
{
    m_content = content;
    if (m_content)
        SetPageContent(m_content->GetWidget());
}

void DoorCardholderWizardPage::InitializePage()
{
    if (!m_content)
        return;
    const QVariantMap cardholder = Field(QLatin1String(kField)).toMap();
    QMap<int, QVariant> record;
    for (const auto& entry : DoorCardholderRoleKeys()) {
        const QString key = QString::fromStdString(entry.second);
        if (cardholder.contains(key))
            record.insert(entry.first, cardholder.value(key));
    }
    m_content->SetData(record);
}

void DoorCardholderWizardPage::CleanupPage()
{
    if (!m_content)
        return;
    QVariantMap cardholder = Field(QLatin1String(kField)).toMap();
    for (const auto& pair : m_content->GetValues())
        cardholder.insert(QString::fromStdString(pair.first), pair.second);
    emit SigFieldChanged(QLatin1String(kField), cardholder);
}

void DoorCardholderWizardPage::ValidatePage(int* result)
{
    if (!result)
        return;
    if (m_content && !m_content->Validate()) {
        *result = INVALID;
        return;
    }
    CleanupPage();
    *result = VALID;
}

SwitchAccessRulePage::SwitchAccessRulePage()
{
    SetTitle(GetTextByKey(QStringLiteral("axis_access_controller_access_rule")));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_pExisting = new UlvoRadioButton(content);
    m_pExisting->setText(GetTextByKey(QStringLiteral("axis_access_controller_choose_exist_rule")));
    m_pNew = new UlvoRadioButton(content);
    m_pNew->setText(GetTextByKey(QStringLiteral("axis_access_controller_create_new_rule")));
    layout->addWidget(m_pExisting);
    layout->addWidget(m_pNew);
    layout->addStretch(1);
    SetPageContent(content);
}

int SwitchAccessRulePage::NextId()
{
    return m_pExisting->isChecked() ? 3 : 4;
}

void SwitchAccessRulePage::ValidatePage(int* result)
{
    emit SigFieldChanged(QStringLiteral("UseExistingRule"), m_pExisting->isChecked());
    if (result)
        *result = VALID;
}
