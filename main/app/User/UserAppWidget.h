#pragma once
#include "gui/Window/UlvoWindow.h"

class ProfileListWidget;
class UlvoTabWidget;
class UserController;
class UserListWidget;

// The users app (app type 9): the user list and the privilege profile list over one
// controller, for the logged-in server or, with "HbId", a recording server of the group.
// The window is masked while its controller loads or a tab's change runs. GUI thread.
class UserAppWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 9;

    explicit UserAppWidget(const Json::Value& launchParam);
    ~UserAppWidget() override;

    QString GetHelpPage() override;
    void Activate() override {}
    void Deactivate() override {}
    void Retranslate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}

    UserController* GetController() const { return m_pController; }
    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    UserListWidget* GetUserList() const { return m_pUserList; }
    ProfileListWidget* GetProfileList() const { return m_pProfileList; }

private:
    void SlotFailLoading();

    UserController* m_pController = nullptr;
    UlvoTabWidget* m_pTabs = nullptr;
    UserListWidget* m_pUserList = nullptr;
    ProfileListWidget* m_pProfileList = nullptr;
};
