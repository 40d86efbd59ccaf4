#pragma once
#include "gui/Window/UlvoWindow.h"

#include <QList>

class DoorAccessRuleListTab;
class DoorAppTabWidget;
class DoorCardholderListTab;
class DoorControllerListTab;
class UlvoTabWidget;

// The door access app (app type 17): controllers, cardholders, access rules, the door log
// and the per-controller log settings, one tab each. The tabs after the first stay disabled
// until the controller tab has found a controller; the advanced tab also needs its
// privilege. Holds no server data itself; GUI thread.
class DoorAppWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 17;
    // The advanced privilege of the advanced tab.
    static const int kAdvancedTabPriv = 44;

    explicit DoorAppWidget(const Json::Value& params);

    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    // Requests under way are not cancelled: their replies go to widgets that may be gone, and
    // the callbacks drop those.
    void Abort() override {}
    QString GetHelpPage() override;

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    DoorControllerListTab* GetControllerTab() const { return m_pControllerTab; }
    DoorAccessRuleListTab* GetRuleTab() const { return m_pRuleTab; }
    DoorCardholderListTab* GetCardholderTab() const { return m_pCardholderTab; }
    // The tabs in tab order.
    const QList<DoorAppTabWidget*>& GetTabList() const { return m_tabs; }

public slots:
    void SlotUpdateTabEnableStatus(bool blHasController);

private:
    void AddTab(DoorAppTabWidget* tab, int textId, const QString& helpPage, bool revertable);

    UlvoTabWidget* m_pTabs;
    DoorControllerListTab* m_pControllerTab = nullptr;
    DoorAccessRuleListTab* m_pRuleTab = nullptr;
    DoorCardholderListTab* m_pCardholderTab = nullptr;
    QList<DoorAppTabWidget*> m_tabs;
    QStringList m_helpPages;
    DoorAppTabWidget* m_pAdvancedTab = nullptr;
};
