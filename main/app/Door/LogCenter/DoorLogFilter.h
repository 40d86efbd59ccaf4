#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

class EventComboBoxGroup;
class EventSourceComboBoxGroup;
class UlvoComboBox;
class UlvoDateTimeField;
class UlvoLineEdit;
class UlvoTreeComboBox;

// The door log's filter pop-up: source controller, event source, events, time range,
// status and keyword, each switched on by its caption. Its parameters are those of the
// last applied state, so a poll or an action while the pop-up is open never carries
// choices the operator has not confirmed. GUI thread.
class DoorLogFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    explicit DoorLogFilter(QWidget* parent);

    // Asks the server for the controllers and doors the fields offer.
    void LoadSourceLists();
    // The applied conditions as the log requests' filter keys: the seven "bl" keys always,
    // the others only for applied entries.
    void GetFilterParams(Json::Value& params) const;
    // The same from the fields as they are now.
    Json::Value BuildFilterParams() const;

    void Commit() override;

    UlvoComboBox* GetSourceCombo() const { return m_pSource; }
    EventSourceComboBoxGroup* GetEventSourceGroup() const { return m_pEventSource; }
    EventComboBoxGroup* GetEventGroup() const { return m_pEvent; }
    UlvoTreeComboBox* GetStatusCombo() const { return m_pStatus; }
    UlvoDateTimeField* GetFromField() const { return m_pFrom; }
    UlvoDateTimeField* GetToField() const { return m_pTo; }
    UlvoLineEdit* GetKeywordField() const { return m_pKeyword; }
    // Checks or unchecks an entry's caption (which enables its field).
    void SetEntryChecked(QWidget* field, bool checked);

    void OnControllerList(bool ok, const Json::Value& data);
    void OnDoorList(bool ok, const Json::Value& data);

public slots:
    void SlotApply() override;

private:
    bool IsEntryOn(QWidget* field) const;

    UlvoComboBox* m_pSource;
    EventSourceComboBoxGroup* m_pEventSource;
    EventComboBoxGroup* m_pEvent;
    UlvoTreeComboBox* m_pStatus;
    UlvoDateTimeField* m_pFrom;
    UlvoDateTimeField* m_pTo;
    UlvoLineEdit* m_pKeyword;
    Json::Value m_applied;
};
