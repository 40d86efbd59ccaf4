#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include <QPointer>

class JoystickSettingWidget;
class UlvoComboBox;
class UlvoElideLabel;
class UlvoLineEdit;

// Writes the settings window's rows, as they stand, to a named file in a shared folder of
// the server; an existing name is overwritten only when the operator agrees. Modal child
// of the settings window; deletes itself when closed. GUI thread.
class JoystickExportWidget : public UlvoWindow
{
    Q_OBJECT
public:
    explicit JoystickExportWidget(JoystickSettingWidget* setting);

    UlvoLineEdit* GetNameField() const { return m_pName; }
    UlvoComboBox* GetDestination() const { return m_pDestination; }

public slots:
    void SlotExportCheckConflict();
    void SlotExportNotCheckConflict();

private:
    void SendExportWebapi(bool conflictCheck);
    void SendExportWebapiDone(bool success, const Json::Value& data);
    void LoadShareListDone(bool success, const Json::Value& data);

    UlvoElideLabel* m_pNameLabel;
    UlvoElideLabel* m_pDestLabel;
    UlvoLineEdit* m_pName;
    UlvoComboBox* m_pDestination;
    QPointer<JoystickSettingWidget> m_pSetting;
};
