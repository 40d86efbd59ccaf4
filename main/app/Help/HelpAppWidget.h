/*
 * Joins the widgets of the help window to one controller, which does the loading and the page
 * display. User actions arrive in the public slots and go on to the controller or the search
 * panel, and the controller's signals come back to other slots here. The constructor makes the
 * members in an order they depend on, and the getters hand out pointers the window keeps owning.
 */
#pragma once
#include "gui/Window/UlvoWindow.h"

class HelpAppController;
class HelpIndexPanel;
class HelpRpcServer;
class HelpSearchPanel;
class HelpWebView;
class UlvoBaseButton;
class UlvoButton;
class UlvoButtonBar;
class UlvoFilterTextBar;
class UlvoMenuButton;
class UlvoRightMenuButton;
class UlvoTickButton;

// The Help app window (app type 10), the only window of the help process: contents panel,
// page view, back, forward and home, the Online/Offline source, three font sizes and the
// search box.
class HelpAppWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 10;
    // The values double as indexes into m_pSourceButtons, so changing them means changing the
    // array and the loops over it.
    enum { SOURCE_ONLINE = 0, SOURCE_OFFLINE = 1 };

    explicit HelpAppWidget(const Json::Value& launchParam);

    bool HasHelp() override { return false; }
    void ResetPage() override;
    // Loads the chosen source if its contents aren't loaded yet.
    void Activate() override;
    void Deactivate() override {}
    void ResetState() override;
    void Retranslate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void PreloadData() override {}
    void SetInitParam(const Json::Value&) override {}
    bool IsCloseBlocked() override { return false; }
    void Abort() override {}

    void LoadPageById(const QString& id);
    void SetOnlineAllowed(bool allowed);
    // Brings the help window to the front: the help process raises and activates its own
    // window, which every desktop allows.
    void RaiseHelpWindow();
    // Hides and closes the main window, which ends the help process.
    void TerminateHelpProcess();

    int GetSource() const { return m_nSource; }
    HelpAppController* GetController() const { return m_pController; }
    HelpIndexPanel* GetIndexPanel() const { return m_pIndexPanel; }
    HelpSearchPanel* GetSearchPanel() const { return m_pSearchPanel; }
    HelpWebView* GetWebView() const { return m_pWebView; }
    UlvoFilterTextBar* GetSearchBox() const { return m_pSearchBox; }
    // The index isn't checked: 0 or 1 here, 0 to 2 for the font buttons.
    UlvoTickButton* GetSourceButton(int index) const { return m_pSourceButtons[index]; }
    UlvoTickButton* GetFontButton(int index) const { return m_pFontButtons[index]; }
    UlvoBaseButton* GetPrevButton() const { return m_pPrev; }
    UlvoBaseButton* GetNextButton() const { return m_pNext; }

public slots:
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);
    void SlotSetPrevNextButtonEnabled(bool blPrevEnabled, bool blNextEnabled);
    void SlotPrevPage();
    void SlotNextPage();
    void SlotHomePage();
    void SlotChangeSource(int Source);
    void SlotChangeFontSize(int SizeLevel);
    void SlotSearch(QString strKeyword);
    void SlotUpdateSourceButtons(bool blOnline);
    void SlotUpdateWindowTitle(QString strTitle);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildButtonBar();

    // Taken from "HelpInitPageId" of the launch parameter and given to the controller as its
    // pending page; empty means the home page.
    QString m_strStartPageId;
    // Set by the user's choice and corrected by SlotUpdateSourceButtons when the controller
    // reports the source it really loaded.
    int m_nSource = SOURCE_OFFLINE;
    UlvoTickButton* m_pSourceButtons[2] = {};
    UlvoTickButton* m_pFontButtons[3] = {};
    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoBaseButton* m_pPrev = nullptr;
    UlvoBaseButton* m_pNext = nullptr;
    UlvoButton* m_pHome = nullptr;
    UlvoMenuButton* m_pOptions = nullptr;
    UlvoRightMenuButton* m_pSourceEntry = nullptr;
    UlvoRightMenuButton* m_pFontEntry = nullptr;
    UlvoFilterTextBar* m_pSearchBox = nullptr;
    // Made after the panels and the page view, which it receives in the constructor, so
    // BuildButtonBar must not use it directly; its connections run later, on user input.
    HelpAppController* m_pController = nullptr;
    HelpIndexPanel* m_pIndexPanel = nullptr;
    HelpWebView* m_pWebView = nullptr;
    HelpSearchPanel* m_pSearchPanel = nullptr;
    HelpRpcServer* m_pRpcServer = nullptr;
    // Set by the first showEvent, which installs the application-wide event filter.
    bool m_blFilterInstalled = false;
};
