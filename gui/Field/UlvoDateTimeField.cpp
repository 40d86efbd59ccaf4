/*
 * Joins a date field and a time field into one value. The revert, default and commit calls go to
 * both parts, while the date-time and the condition text are put together from both at each call,
 * so no copy is kept here that could go stale.
 */
#include "gui/Field/UlvoDateTimeField.h"

#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Widget/UlvoLabels.h"

#include <QBoxLayout>

UlvoDateTimeField::UlvoDateTimeField(QWidget* parent, bool withSlash) : QWidget(parent), m_blWithSlash(withSlash)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pDateField = new UlvoDateField(this, true);
    m_pDateField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTimeField = new UlvoTimeField(this);
    m_pTimeField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTimeField->SetStep(TIME_UNIT_MINUTE, 15);
    m_pTimeField->SetTimeFormat("H:i");
    m_pTimeField->setCurrentIndex(0);
    layout->addWidget(m_pDateField, 1);
    if (m_blWithSlash) {
        auto* slash = new UlvoElideLabel(this);
        slash->setText(QStringLiteral("/"));
        slash->setAlignment(Qt::AlignCenter);
        slash->setFixedWidth(9);
        layout->addWidget(slash, 0);
    }
    layout->addWidget(m_pTimeField, 1);
}

QDateTime UlvoDateTimeField::GetDateTime() const
{
    // The time entry's user data is taken as seconds after midnight: 8100 gives 2 h 15 min. With
    // no current entry itemData() is invalid and toInt() yields 0, which means midnight.
    const int seconds = m_pTimeField->itemData(m_pTimeField->currentIndex(), Qt::UserRole).toInt();
    return QDateTime(m_pDateField->GetDate(), QTime(0, 0)).addSecs(seconds);
}

void UlvoDateTimeField::Retranslate()
{
    m_pDateField->Retranslate();
}

void UlvoDateTimeField::ResetToDefault()
{
    m_pDateField->ResetToDefault();
    m_pTimeField->ResetToDefault();
}

void UlvoDateTimeField::Revert()
{
    m_pDateField->Revert();
    m_pTimeField->Revert();
}

bool UlvoDateTimeField::IsDirty()
{
    return m_pDateField->IsDirty() || m_pTimeField->IsDirty();
}

// One changed part is enough to make the pair dirty, but both must be at their default for the
// pair to be.
bool UlvoDateTimeField::IsDefault()
{
    return m_pDateField->IsDefault() && m_pTimeField->IsDefault();
}

void UlvoDateTimeField::Commit()
{
    m_pDateField->Commit();
    m_pTimeField->Commit();
}

QStringList UlvoDateTimeField::GetConditionValues() const
{
    // The result has exactly one element; value(0) puts an empty string in place of a part that
    // has no values.
    return QStringList{m_pDateField->GetConditionValues().value(0) + QLatin1Char(' ') +
                       m_pTimeField->GetConditionValues().value(0)};
}

bool UlvoDateTimeField::IsUnderMouse(const QPoint& globalPos)
{
    return m_pDateField->IsUnderMouse(globalPos) || m_pTimeField->IsUnderMouse(globalPos);
}
