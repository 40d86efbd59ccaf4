#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Joystick/JoystickTypes.h"
#include <QMap>
#include <functional>

class JoystickBasePanel;
class JoystickController;
class JoystickLevelBar;
class JoystickThread;
class QGroupBox;
class QPushButton;
class UlvoButton;
class UlvoElideLabel;
class UlvoInfoIcon;
class UlvoJoystickConfig;
class UlvoMenuButton;
class UlvoNoteLabel;
class UlvoRadioButton;
class UlvoScrollArea;

// What the settings window needs of the main window, installed by it at start-up: the
// joystick polling thread and controller, and the raise of a desktop window.
struct JoystickSettingServices
{
    JoystickThread* thread = nullptr;
    JoystickController* controller = nullptr;
    std::function<void(UlvoBaseWindow*)> raise;
};
void SetJoystickSettingServices(const JoystickSettingServices& services);
const JoystickSettingServices& GetJoystickSettingServices();

// The one window that edits a joystick model's setting: a row per button, the pan-tilt
// speed mode, the live picture of the device with its axis bars, the note on the mouse
// mode switch, export and import, reset and save. Lives in the main window's desktop
// area; deletes itself when closed. GUI thread.
class JoystickSettingWidget : public UlvoWindow
{
    Q_OBJECT
public:
    static constexpr int APP_TYPE = 29;
    static constexpr int STATUS_LOADING = 0x201;
    static constexpr int STATUS_NO_CHANGE = 0x101;
    static constexpr int STATUS_APPLIED = 0x401;

    explicit JoystickSettingWidget(JOYSTICK_TYPE type);

    bool HasHelp() override { return true; }

    JOYSTICK_TYPE GetType() const { return m_Type; }
    QString GetModelName() const;
    QString BuildOptionsString() const;
    bool IsChanged() const;
    // 0 while "fixed" is checked, else 1.
    int GetSpeedChoice() const;
    void ApplySetting(const JoystickSettingRec& setting);

    int GetHolder() const { return m_nHolder; }
    UlvoJoystickConfig* GetRow(int buttonIndex) const { return m_Rows.value(buttonIndex); }
    JoystickBasePanel* GetPanel() const { return m_pPanel; }
    JoystickLevelBar* GetLevelBar() const { return m_pLevelBar; }
    UlvoRadioButton* GetFixedRadio() const { return m_pFixed; }
    UlvoRadioButton* GetAmplitudeRadio() const { return m_pAmplitude; }
    UlvoNoteLabel* GetNoteLabel() const { return m_pNote; }
    QPushButton* GetExportItem() const { return m_pExportItem; }
    QPushButton* GetImportItem() const { return m_pImportItem; }
    UlvoButton* GetResetButton() const { return m_pReset; }

public slots:
    void SlotSave();
    void SlotSaveDone(bool blSuccess, QString strTitleName);
    void SlotCheckClose();
    void SlotCloseUnplugged(bool blPlugged, JOYSTICK_TYPE Type);
    void SlotModeChanged(bool blJoystickMode);
    void SlotToggleConfig(QList<int> Buttons, JOYSTICK_TYPE Type, int Idx);
    void SlotResetSetting();
    void SlotShowExportImport();
    void SlotChangeSelChannel(JS_SETTING_ITEM_PAIR LastOption);
    void SlotWaitForLoadSetting();

private:
    void InitPanel(QWidget* parent);
    void InitSettingRows();
    void ShowRows(const JoystickSettingRec& setting);

    JOYSTICK_TYPE m_Type;
    QGroupBox* m_pPanelGroup = nullptr;
    QGroupBox* m_pRowsGroup = nullptr;
    UlvoScrollArea* m_pScroll = nullptr;
    QWidget* m_pRowsContent = nullptr;
    QGroupBox* m_pSpeedGroup = nullptr;
    UlvoElideLabel* m_pSpeedLabel = nullptr;
    UlvoInfoIcon* m_pSpeedHint = nullptr;
    UlvoRadioButton* m_pFixed = nullptr;
    UlvoRadioButton* m_pAmplitude = nullptr;
    UlvoMenuButton* m_pConfigButton = nullptr;
    QPushButton* m_pExportItem = nullptr;
    QPushButton* m_pImportItem = nullptr;
    UlvoButton* m_pReset = nullptr;
    QMap<int, UlvoJoystickConfig*> m_Rows;
    JoystickBasePanel* m_pPanel = nullptr;
    JoystickLevelBar* m_pLevelBar = nullptr;
    UlvoNoteLabel* m_pNote = nullptr;
    int m_nHolder = -1;
};

// The one settings window: opened for a model (an open one, of any model, is raised),
// closed at once (force) or through its leave question, and whether it is open.
void OpenJoystickSetting(JOYSTICK_TYPE type);
void CloseJoystickSetting(bool force);
bool IsJoystickSettingOpen();
JoystickSettingWidget* FindJoystickSetting();
