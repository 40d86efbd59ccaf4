#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

class CamInfo;
class DITab;
class DOTab;
class UlvoTabWidget;

// The I/O port window of one camera: its digital input tab (when the camera has inputs) and
// its digital output tab (when it has outputs).
// It loads the camera's record first; the tab then loads and saves its own settings and
// reports through SlotSetStatusWidget. One window per camera. GUI thread.
class DeviceIOApp : public UlvoWindow, public UlvoRevertable
{
    Q_OBJECT
public:
    enum TAB { TAB_ANY = 0, TAB_INPUT = 1, TAB_OUTPUT = 2 };
    static constexpr int CAMERA_APP_TYPE = 5;

    // Raises the camera's window (on the given tab when it has it) or opens a new one.
    static DeviceIOApp* Open(QWidget* stickTo, int camId, const QString& name, int tab);
    static DeviceIOApp* FindByCamId(int camId);
    static QList<DeviceIOApp*> OpenWindows();

    DeviceIOApp();
    ~DeviceIOApp() override;

    void SetCamera(int camId, const QString& name);

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    CamInfo* GetCamera() const { return m_pCamera; }
    DITab* GetInputTab() const { return m_pInputTab; }
    DOTab* GetOutputTab() const { return m_pOutputTab; }
    UlvoTabWidget* GetTabWidget() const { return m_pTabWidget; }

public slots:
    void SlotClose();
    void SlotSave();
    void SlotCamInfoBeforeRefresh();
    void SlotCamInfoRefresh(bool blSuccess, QString strErrorMsg);
    void SlotSetStatusWidget(int Type, QString strText, int Mask, int Interval);
    void SlotInitDITabData();
    void SlotInitDOTabData();
    // The shown tab's own state on the bar: a tab with a port it could not read says so,
    // though the other tab's load cleared the bar meanwhile.
    void SlotTabShown();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildContent();
    void MaskNow();
    QString Title(const QString& name) const;

    UlvoTabWidget* m_pTabWidget = nullptr;
    DITab* m_pInputTab = nullptr;
    DOTab* m_pOutputTab = nullptr;
    CamInfo* m_pCamera = nullptr;
};
