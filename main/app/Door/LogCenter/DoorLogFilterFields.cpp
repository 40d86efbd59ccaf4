#include "main/app/Door/LogCenter/DoorLogFilterFields.h"

#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/Tables/DoorAccessTables.h"

#include <QVBoxLayout>

namespace {
constexpr int kFieldsFieldWidth = 220;
constexpr int kFieldsUnknownTextId = 3680;
constexpr int kFieldsAllSourcesTextId = 352;
constexpr int kFieldsControllerTextId = 3474;
constexpr int kFieldsDoorTextId = 393;
constexpr int kFieldsAllControllersTextId = 347;
constexpr int kFieldsAllDoorsTextId = 348;
constexpr int kFieldsAllCategoriesTextId = 346;
constexpr int kFieldsAllEventsTextId = 349;

UlvoMultiSelectField* NewFilterField(QWidget* parent, QVBoxLayout* layout)
{
    auto* field = new UlvoMultiSelectField(parent);
    field->setFixedWidth(kFieldsFieldWidth);
    layout->addWidget(field);
    return field;
}

QVBoxLayout* NewFilterColumn(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    return layout;
}
} // namespace

const QList<int>& DoorEventCategories()
{
    return DoorLogFilterGroups();
}

QList<int> DoorEventCategoryItems(int category)
{
    return DoorLogFilterGroupEvents().value(category);
}

QString GetDoorEventText(int index)
{
    const QList<DoorLogFilterEvent>& events = DoorLogFilterEvents();
    return GetText(index >= 0 && index < events.size() ? events.at(index).textId : kFieldsUnknownTextId);
}

QString GetDoorEventCategoryText(int category)
{
    return GetText(DoorLogGroupTexts().value(category, kFieldsUnknownTextId));
}

QList<int> DoorEventItemsToTypes(const QList<int>& indexes)
{
    const QList<DoorLogFilterEvent>& events = DoorLogFilterEvents();
    QList<int> types;
    for (int index : indexes)
        if (index >= 0 && index < events.size())
            types << events.at(index).types;
    return types;
}

// ---- event sources ----

EventSourceComboBoxGroup::EventSourceComboBoxGroup(QWidget* parent) : QWidget(parent)
{
    m_pLayout = NewFilterColumn(this);
    m_pTypeField = NewFilterField(this, m_pLayout);
    m_pTypeField->AddSelectAll(kFieldsAllSourcesTextId, kFieldsAllSourcesTextId);
    m_pTypeField->AddSeparator();
    m_pTypeField->AddOptionById(SOURCE_CONTROLLER, kFieldsControllerTextId, kFieldsControllerTextId);
    m_pTypeField->AddOptionById(SOURCE_DOOR, kFieldsDoorTextId, kFieldsDoorTextId);
    m_pTypeField->EndAddOptions();
    connect(m_pTypeField, &UlvoMultiSelectField::SigActivated, this, &EventSourceComboBoxGroup::RebuildItemField);
    RebuildItemField();
    m_committedTypes = m_pTypeField->GetSelectedIds();
}

bool EventSourceComboBoxGroup::IsAllSources() const
{
    return m_pTypeField->GetSelectedIds() == QList<int>{SOURCE_CONTROLLER, SOURCE_DOOR};
}

void EventSourceComboBoxGroup::SetControllerList(const NamedIds& controllers)
{
    m_controllers = controllers;
    if (m_pTypeField->GetSelectedIds() == QList<int>{SOURCE_CONTROLLER})
        RebuildItemField();
}

void EventSourceComboBoxGroup::SetDoorList(const NamedIds& doors)
{
    m_doors = doors;
    if (m_pTypeField->GetSelectedIds() == QList<int>{SOURCE_DOOR})
        RebuildItemField();
}

void EventSourceComboBoxGroup::RecreateItemField()
{
    if (m_pItemField) {
        m_pItemField->hide();
        m_pItemField->deleteLater();
    }
    m_pItemField = NewFilterField(this, m_pLayout);
    m_pItemField->setEnabled(isEnabled());
}

void EventSourceComboBoxGroup::FillItemField(const NamedIds& items, int allTextId)
{
    m_pItemField->AddSelectAll(allTextId, allTextId);
    m_pItemField->AddSeparator();
    for (const auto& item : items)
        m_pItemField->AddOption(item.first, item.second, item.second);
}

void EventSourceComboBoxGroup::RebuildItemField()
{
    RecreateItemField();
    const QList<int> types = m_pTypeField->GetSelectedIds();
    if (types == QList<int>{SOURCE_CONTROLLER})
        FillItemField(m_controllers, kFieldsAllControllersTextId);
    else if (types == QList<int>{SOURCE_DOOR})
        FillItemField(m_doors, kFieldsAllDoorsTextId);
    m_pItemField->EndAddOptions();
}

void EventSourceComboBoxGroup::ResetToDefault()
{
    if (IsDefault())
        return;
    m_pTypeField->SetSelectedIds({SOURCE_CONTROLLER, SOURCE_DOOR});
    RebuildItemField();
}

void EventSourceComboBoxGroup::Revert()
{
    m_pTypeField->SetSelectedIds(m_committedTypes);
    RebuildItemField();
    m_pItemField->SetSelectedIds(m_committedItems);
}

bool EventSourceComboBoxGroup::IsDirty()
{
    return m_pTypeField->GetSelectedIds() != m_committedTypes || m_pItemField->GetSelectedIds() != m_committedItems;
}

void EventSourceComboBoxGroup::Commit()
{
    m_committedTypes = m_pTypeField->GetSelectedIds();
    m_committedItems = m_pItemField->GetSelectedIds();
    m_pTypeField->Commit();
    m_pItemField->Commit();
}

QStringList EventSourceComboBoxGroup::GetConditionValues() const
{
    return IsAllSources() ? m_pTypeField->GetConditionValues() : m_pItemField->GetConditionValues();
}

// ---- events ----

EventComboBoxGroup::EventComboBoxGroup(QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = NewFilterColumn(this);
    m_pCategoryField = NewFilterField(this, layout);
    m_pEventField = NewFilterField(this, layout);
    m_pCategoryField->AddSelectAll(kFieldsAllCategoriesTextId, kFieldsAllCategoriesTextId);
    m_pCategoryField->AddSeparator();
    m_pEventField->AddSelectAll(kFieldsAllEventsTextId, kFieldsAllEventsTextId);
    m_pEventField->AddSeparator();
    for (int category : DoorEventCategories()) {
        const QString text = GetDoorEventCategoryText(category);
        m_pCategoryField->AddOption(category, text, text);
        for (int event : DoorEventCategoryItems(category)) {
            const QString eventText = GetDoorEventText(event);
            m_pEventField->AddOption(event, eventText, eventText);
        }
    }
    m_pCategoryField->EndAddOptions();
    m_pEventField->EndAddOptions();
    connect(m_pCategoryField, &UlvoMultiSelectField::SigActivated, this, &EventComboBoxGroup::UpdateEventOptions);
    UpdateEventOptions();
    m_committedCategories = m_pCategoryField->GetSelectedIds();
    m_committedEvents = m_pEventField->GetSelectedIds();
}

bool EventComboBoxGroup::IsAllCategories() const
{
    return m_pCategoryField->GetSelectedIds() == DoorEventCategories();
}

void EventComboBoxGroup::UpdateEventOptions()
{
    m_pEventField->HideAllOptions();
    QList<int> checked = m_pEventField->GetSelectedIds();
    for (int category : m_pCategoryField->GetSelectedIds()) {
        for (int event : DoorEventCategoryItems(category)) {
            if (MultiSelectCheckButton* option = m_pEventField->GetOptionById(event))
                option->show();
            if (!checked.contains(event))
                checked << event;
        }
    }
    m_pEventField->SetSelectedIds(checked);
}

QList<int> EventComboBoxGroup::GetSelectedEvents() const
{
    QList<int> events;
    for (MultiSelectCheckButton* option : m_pEventField->GetOptionButtons())
        if (option->isChecked() && !option->isHidden())
            events << option->GetOptionId();
    return events;
}

bool EventComboBoxGroup::IsAnyEventLeftOut() const
{
    for (MultiSelectCheckButton* option : m_pEventField->GetOptionButtons())
        if (!option->isChecked() && !option->isHidden())
            return true;
    return false;
}

QStringList EventComboBoxGroup::GetSelectedEventTypes() const
{
    QStringList types;
    for (int type : DoorEventItemsToTypes(GetSelectedEvents()))
        types << QString::number(type);
    return types;
}

void EventComboBoxGroup::ResetToDefault()
{
    if (IsDefault() && !IsAnyEventLeftOut())
        return;
    m_pCategoryField->SetSelectedIds(DoorEventCategories());
    UpdateEventOptions();
    m_pEventField->SelectAll();
}

void EventComboBoxGroup::Revert()
{
    m_pCategoryField->SetSelectedIds(m_committedCategories);
    UpdateEventOptions();
    m_pEventField->SetSelectedIds(m_committedEvents);
}

bool EventComboBoxGroup::IsDirty()
{
    return m_pCategoryField->GetSelectedIds() != m_committedCategories ||
           m_pEventField->GetSelectedIds() != m_committedEvents;
}

void EventComboBoxGroup::Commit()
{
    m_committedCategories = m_pCategoryField->GetSelectedIds();
    m_committedEvents = m_pEventField->GetSelectedIds();
    m_pCategoryField->Commit();
    m_pEventField->Commit();
}

QStringList EventComboBoxGroup::GetConditionValues() const
{
    QStringList values;
    for (int event : GetSelectedEvents())
        values << GetDoorEventText(event);
    return values;
}

bool EventComboBoxGroup::IsUnderMouse(const QPoint& globalPos)
{
    return m_pCategoryField->IsUnderMouse(globalPos) || m_pEventField->IsUnderMouse(globalPos);
}
