#pragma once
#include "gui/Widget/UlvoConditionData.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QVBoxLayout;
class UlvoMultiSelectField;

// The door event vocabulary of the log filter: event indexes 0 to 38 grouped in nine
// categories, each index standing for one or more of the server's event types.
enum DoorEventCategory { DOOR_EVENT_CATEGORY_FIRST = 1, DOOR_EVENT_CATEGORY_LAST = 9 };
// The categories the filter offers, in order (1 to 9).
const QList<int>& DoorEventCategories();
// The event indexes a category lists, in order.
QList<int> DoorEventCategoryItems(int category);
// "Unknown" for index 6 and any index outside 0 to 38.
QString GetDoorEventText(int index);
// "Unknown" for a number outside 1 to 10.
QString GetDoorEventCategoryText(int category);
// The server event types of each index in turn; an unknown index adds nothing.
QList<int> DoorEventItemsToTypes(const QList<int>& indexes);

// Where logged events come from: controllers or doors (source types 0 and 1), and which of
// them. Choosing exactly one type offers its items, all chosen; any other choice offers none.
class EventSourceComboBoxGroup : public QWidget, public UlvoRevertable, public UlvoVarNameConditionData
{
    Q_OBJECT
public:
    enum SourceType { SOURCE_CONTROLLER = 0, SOURCE_DOOR = 1 };
    using NamedIds = QList<QPair<int, QString>>;

    explicit EventSourceComboBoxGroup(QWidget* parent);

    void SetControllerList(const NamedIds& controllers);
    void SetDoorList(const NamedIds& doors);
    // Both source types chosen, in their order.
    bool IsAllSources() const;
    UlvoMultiSelectField* GetTypeField() const { return m_pTypeField; }
    UlvoMultiSelectField* GetItemField() const { return m_pItemField; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return IsAllSources(); }
    void Commit() override;
    QStringList GetConditionValues() const override;

public slots:
    void RebuildItemField();

private:
    void RecreateItemField();
    void FillItemField(const NamedIds& items, int allTextId);

    NamedIds m_controllers;
    NamedIds m_doors;
    QVBoxLayout* m_pLayout;
    UlvoMultiSelectField* m_pTypeField;
    UlvoMultiSelectField* m_pItemField = nullptr;
    QList<int> m_committedTypes;
    QList<int> m_committedItems;
};

// Which events: categories over the single events of the chosen categories. A change of
// categories checks every event of each chosen category again.
class EventComboBoxGroup : public QWidget, public UlvoRevertable, public UlvoVarNameConditionData, public UlvoUnderMouse
{
    Q_OBJECT
public:
    explicit EventComboBoxGroup(QWidget* parent);

    bool IsAllCategories() const;
    // Whether some event of a chosen category is unchecked.
    bool IsAnyEventLeftOut() const;
    // The checked event indexes that the chosen categories offer, in option order.
    QList<int> GetSelectedEvents() const;
    QStringList GetSelectedEventTypes() const;
    UlvoMultiSelectField* GetCategoryField() const { return m_pCategoryField; }
    UlvoMultiSelectField* GetEventField() const { return m_pEventField; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return IsAllCategories(); }
    void Commit() override;
    QStringList GetConditionValues() const override;
    bool IsUnderMouse(const QPoint& globalPos) override;

public slots:
    void UpdateEventOptions();

private:
    UlvoMultiSelectField* m_pCategoryField;
    UlvoMultiSelectField* m_pEventField;
    QList<int> m_committedCategories;
    QList<int> m_committedEvents;
};
