#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QList>
#include <QWidget>

class OptionsWidget;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoInfoIcon;
class UlvoButton;

// The options window's Preferences page: the task bar's resource monitor
// (administrators), reopening the last windows after login, the app opened after
// login, where shown times come from, and the desktop reset. The window reads the
// controls when it saves. GUI thread; owned by the options window's tab widget.
class OthersTab : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    OthersTab(QWidget* parent, OptionsWidget* window);

    void InitSettings(bool resourceMonitor, bool restoreWindows, bool runApp, int appType, bool fullScreen,
                      bool timeFromClient);
    // The app box's choice as an app type and its full-screen flag.
    int GetDefaultApp() const;
    bool IsDefaultAppFullScreen() const;
    bool IsTimeFromClient() const;

    UlvoCheckBox* GetResourceMonitorBox() const { return m_pResMon; }
    UlvoCheckBox* GetRestoreWindowsBox() const { return m_pRestore; }
    UlvoCheckBox* GetRunAppBox() const { return m_pRunApp; }
    UlvoComboBox* GetAppBox() const { return m_pAppBox; }
    UlvoComboBox* GetTimeBox() const { return m_pTimeBox; }
    UlvoInfoIcon* GetTimeInfoIcon() const { return m_pTimeInfo; }
    UlvoButton* GetResetButton() const { return m_pResetButton; }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

public slots:
    void SlotUpdateTimeSourceInfoIcon(int Index);
    void SlotComfirmResetDesktop();

private:
    friend void SetDefAppList(OthersTab* page, const QList<int>& appTypes);

    OptionsWidget* m_pWindow;
    UlvoCheckBox* m_pResMon;
    UlvoCheckBox* m_pRestore;
    UlvoCheckBox* m_pRunApp;
    UlvoComboBox* m_pAppBox;
    UlvoComboBox* m_pTimeBox;
    UlvoInfoIcon* m_pTimeInfo;
    UlvoButton* m_pResetButton;
};

// Fills the page's app box from the candidates of the settings manager (1, 2, 3, 5);
// live view gives two items, the second in full screen.
void SetDefAppList(OthersTab* page, const QList<int>& appTypes);
