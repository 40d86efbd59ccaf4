#pragma once
#include "gui/Window/UlvoWindow.h"

#include <QList>
#include <QMetaObject>

class NotifyAdvancedWidget;
class NotifyEmailWidget;
class NotifyPushWidget;
class NotifySettingsWidget;
class UlvoBottomBar;
class UlvoTabWidget;

// The Notification app (app type 15): the notification settings tabs of the server over a
// bottom bar with Close and Save. The advanced tab loads first, before the tab shown; each
// tab loads once, and Save and the status line belong to the current tab. GUI thread.
class NotifyWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 15;

    explicit NotifyWidget(const Json::Value& launchParam);

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void Activate() override {}
    void Deactivate() override {}
    void Retranslate() override;
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    NotifyAdvancedWidget* GetAdvanced() const { return m_pAdvanced; }
    NotifyEmailWidget* GetEmail() const { return m_pEmail; }
    NotifyPushWidget* GetPush() const { return m_pPush; }
    NotifySettingsWidget* GetSettings() const { return m_pSettings; }
    UlvoBottomBar* GetBar() const { return m_pBar; }

public slots:
    void SlotTabChanged(int Index);
    void SlotShowStatus(int StatusId);
    void SlotClearStatus();
    void SlotTabMask(bool blShowLoading);

private:
    void UpdateSaveButton();

    UlvoTabWidget* m_pTabs;
    NotifyAdvancedWidget* m_pAdvanced;
    NotifyEmailWidget* m_pEmail;
    NotifyPushWidget* m_pPush;
    NotifySettingsWidget* m_pSettings;
    UlvoBottomBar* m_pBar;
    QList<QMetaObject::Connection> m_tabConnections;
    QList<QWidget*> m_loaded;
};
