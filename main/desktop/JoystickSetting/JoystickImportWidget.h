#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include <QPointer>

class JoystickSettingWidget;
class UlvoComboBox;
class UlvoElideLabel;

// Reads a joystick setting file of the window's model from a shared folder of the server
// into the settings window (nothing is stored until it is saved there). Modal child of the
// settings window; deletes itself when closed. GUI thread.
class JoystickImportWidget : public UlvoWindow
{
    Q_OBJECT
public:
    explicit JoystickImportWidget(JoystickSettingWidget* setting);

    UlvoComboBox* GetSource() const { return m_pSource; }
    UlvoComboBox* GetFiles() const { return m_pFiles; }

public slots:
    void SlotLoadName(const QString& strShareName);
    void SlotLoadImport();

private:
    void LoadShareListDone(bool success, const Json::Value& data);
    void LoadNameDone(bool success, const Json::Value& data, const Json::Value& request);
    void LoadImportDone(bool success, const Json::Value& data);

    UlvoElideLabel* m_pSourceLabel;
    UlvoElideLabel* m_pNameLabel;
    UlvoComboBox* m_pSource;
    UlvoComboBox* m_pFiles;
    QPointer<JoystickSettingWidget> m_pSetting;
};
