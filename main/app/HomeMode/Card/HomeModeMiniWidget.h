#pragma once
#include "lib/Json/JsonValue.h"
#include "main/desktop/Widgets/DesktopMiniWidget.h"

class QLabel;
class SwitchButton;

// The home-mode card of the logged-in server: whether home mode is on (a switch), what
// switched it, when the schedule next changes it, and the bound mobile devices (a link
// to their window). GUI thread.
class HomeModeMiniWidget : public DesktopMiniWidget
{
    Q_OBJECT
public:
    explicit HomeModeMiniWidget(QWidget* parent);

    MINI_WIDGET_INDEX GetWidgetIndex() const override { return MINI_WIDGET_HOME_MODE; }
    void Retranslate() override;
    void RefreshData() override;
    QSize sizeHint() const override { return QSize(340, 160); }

    // Shows an information object of the home-mode store.
    void ShowInfo(const Json::Value& info);
    SwitchButton* GetSwitch() const { return m_pSwitch; }
    QLabel* GetReasonCaption() const { return m_pReasonCaption; }
    QLabel* GetReason() const { return m_pReason; }
    QLabel* GetTimeCaption() const { return m_pTimeCaption; }
    QLabel* GetTime() const { return m_pTime; }
    QLabel* GetDevices() const { return m_pDevices; }

public slots:
    void SlotSwitch(bool on);
    void SlotUpdateUi();
    void SlotUpdateSwitch(int serverId, bool on);
    void SlotOpenBindingDevWin();
    void SlotCreateMainApp() override;

private:
    void ApplyCaptions();

    bool m_blOn = false;
    QLabel* m_pStatusCaption;
    QLabel* m_pReasonCaption;
    QLabel* m_pTimeCaption;
    QLabel* m_pDevicesCaption;
    QLabel* m_pReason;
    QLabel* m_pTime;
    QLabel* m_pDevices;
    SwitchButton* m_pSwitch;
};
