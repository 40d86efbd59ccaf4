#pragma once
#include "lib/BehaviorInterface/UlvoAbortable.h"

#include <QWidget>

class QLabel;
class UlvoBaseButton;
class UserSettingMgr;

// The user menu under the task bar's user button: the user's name, Options (opens the
// one options window or raises it) and Logout. It sits at the top right of the
// desktop container and relays the options window's resource-monitor switch. Owned by
// its Qt parent; GUI thread.
class OptionMenu : public QWidget, public UlvoAbortable
{
    Q_OBJECT
public:
    explicit OptionMenu(QWidget* parent);

    void Retranslate();
    void UpdateUserName();
    void SetUserSettingMgr(UserSettingMgr* mgr) { m_pUserSettingMgr = mgr; }
    void Abort() override;

    QLabel* GetUserNameLabel() const { return m_pUserName; }
    UlvoBaseButton* GetOptionsButton() const { return m_pOptions; }
    UlvoBaseButton* GetLogoutButton() const { return m_pLogout; }
    QWidget* GetShadowStrip() const { return m_pShadow; }

signals:
    void SigBtnOptionUncheck();
    void SigResMonStateChanged(bool blEnabled);

public slots:
    void SlotOptionClicked();
    void SlotLogout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_pShadow;
    QLabel* m_pUserName;
    UlvoBaseButton* m_pOptions;
    UlvoBaseButton* m_pLogout;
    UserSettingMgr* m_pUserSettingMgr = nullptr;
};
