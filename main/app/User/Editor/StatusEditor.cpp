#include "main/app/User/Editor/StatusEditor.h"

#include "gui/Field/UlvoDateField.h"
#include "gui/Widget/UlvoButtonGroup.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/UserRecords.h"

#include <QDateTime>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
}

QDate StatusRowDate(const UserData& user)
{
    const QString text = user.GetExpiredDate();
    if (!text.isEmpty()) {
        const QDate date = QDate::fromString(text, kDateFormat);
        if (date.isValid())
            return date;
    }
    TimeInfo* time = GlobalStore::GetTimeInfo();
    return time ? time->GetServerNow().date() : QDate::currentDate();
}

int StatusRowValue(int serverStatus)
{
    if (serverStatus == 1)
        return 1;
    return serverStatus == 2 ? 2 : 3;
}

StatusEditor::StatusEditor(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(430);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->setSpacing(0);
    m_pDisable = new UlvoCheckBox(this);
    m_pOptions = new QWidget(this);
    layout->addWidget(m_pDisable);
    layout->addWidget(m_pOptions);

    auto* grid = new QGridLayout(m_pOptions);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, 27);
    grid->setColumnMinimumWidth(1, 158);
    grid->setColumnMinimumWidth(2, 130);
    grid->setColumnStretch(3, 1);
    m_pImmediately = new UlvoRadioButton(m_pOptions);
    m_pAfter = new UlvoRadioButton(m_pOptions);
    m_pDate = new UlvoDateField(m_pOptions);
    grid->addWidget(m_pImmediately, 0, 1);
    grid->addWidget(m_pAfter, 1, 1);
    grid->addWidget(m_pDate, 1, 2);

    m_pGroup = new UlvoRadioButtonGroup(this);
    m_pGroup->addButton(m_pImmediately, 0);
    m_pGroup->addButton(m_pAfter, 1);
    m_pGroup->SetDefaultButton(m_pImmediately);
    m_pGroup->ResetToDefault();
    Retranslate();

    connect(m_pDisable, &QAbstractButton::toggled, m_pOptions, &QWidget::setEnabled);
    connect(m_pAfter, &QAbstractButton::toggled, m_pDate, &QWidget::setEnabled);
    UpdateEnabled();
}

void StatusEditor::Retranslate()
{
    m_pDisable->setText(GetTextByKey(QStringLiteral("tq_common_user_account_disable")));
    m_pImmediately->setText(GetTextByKey(QStringLiteral("tq_common_user_disable_immediately")));
    m_pAfter->setText(GetTextByKey(QStringLiteral("tq_common_user_disable_date")));
}

void StatusEditor::UpdateEnabled()
{
    m_pOptions->setEnabled(m_pDisable->isChecked());
    m_pDate->setEnabled(m_pAfter->isChecked());
}

void StatusEditor::SetStatus(const UserData& user)
{
    const int status = user.GetStatus();
    m_pDisable->setChecked(status != 1);
    m_pAfter->setChecked(true);
    if (status == 1 || status == 2)
        m_pImmediately->setChecked(true);
    m_pDate->SetDate(StatusRowDate(user));
    UpdateEnabled();
}

bool StatusEditor::IsDisableChecked() const
{
    return m_pDisable->isChecked();
}

bool StatusEditor::IsImmediately() const
{
    return m_pImmediately->isChecked();
}

QString StatusEditor::GetExpiredDate() const
{
    return m_pDate->GetDate().toString(kDateFormat);
}

void StatusEditor::ResetToDefault()
{
    m_pDisable->ResetToDefault();
    m_pGroup->ResetToDefault();
    m_pDate->ResetToDefault();
    UpdateEnabled();
}

void StatusEditor::Revert()
{
    m_pDisable->Revert();
    m_pGroup->Revert();
    m_pDate->Revert();
    UpdateEnabled();
}

bool StatusEditor::IsDirty()
{
    return m_pDisable->IsDirty() || (m_pOptions->isEnabled() && m_pGroup->IsDirty()) ||
           (m_pDate->isEnabled() && m_pDate->IsDirty());
}

bool StatusEditor::IsDefault()
{
    return m_pDisable->IsDefault() && (!m_pOptions->isEnabled() || m_pGroup->IsDefault()) &&
           (!m_pDate->isEnabled() || m_pDate->IsDefault());
}

void StatusEditor::Commit()
{
    m_pDisable->Commit();
    m_pGroup->Commit();
    m_pDate->Commit();
}
