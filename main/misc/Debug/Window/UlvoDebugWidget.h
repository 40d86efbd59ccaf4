#pragma once
#include <QVector>
#include <QWidget>

#include <memory>

struct ClientSettings;
class MemoryMonitor;
class QLabel;
class QPlainTextEdit;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoTabWidget;
class UlvoButton;

// The hidden diagnostic window "Debug Tool": a key chord shows and hides it; its "Log"
// page edits the logger's settings; a typed sequence reveals the raw client settings,
// the frame-rate diagnostics and the memory monitor. Top-level, no parent. GUI thread.
class UlvoDebugWidget : public QWidget
{
    Q_OBJECT
public:
    UlvoDebugWidget();

    // True (and the window toggled) for a key press of the chord; false otherwise.
    bool FilterToggleKey(QObject* watched, QEvent* event);

    int GetFpsInterval() const;
    int GetFpsLogInterval() const;
    bool IsShowTotalDisplayFps() const;
    bool IsLogTotalDisplayFps() const;

    bool HasExtraPages() const;
    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    QWidget* GetRegistryPage() const { return m_pRegistryPage; }
    QPlainTextEdit* GetLoginHistoryEdit() const { return m_pLoginHistory; }
    QPlainTextEdit* GetDownloadHistoryEdit() const { return m_pDownloadHistory; }
    UlvoComboBox* GetFpsIntervalCombo() const { return m_pFpsInterval; }
    UlvoComboBox* GetLevelCombo() const { return m_pLevel; }
    UlvoComboBox* GetFpsLogIntervalCombo() const { return m_pFpsLogInterval; }
    UlvoCheckBox* GetShowFps() const { return m_pShowFps; }
    MemoryMonitor* GetMemoryMonitor() const { return m_pMemory; }

signals:
    // The calculation interval in seconds, at construction and at each change.
    void SigFpsIntervalChanged(int seconds);

public slots:
    void SlotEnableLog(bool blEnable);
    void SlotChangeLogMs(bool blLogMs);
    void SlotChangeLogPath();
    void SlotLoadCurrentLogLevel();
    void SlotChangeCurrentLogLevel(int Level);
    void SlotLoadLogConfig();
    void SlotSaveRegistry();
    void SlotLoadRegistry();
    void SlotClearRegistry();
    void SlotSaveDebugConfig();
    void SlotStoredSettingsChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildLogPage();
    QWidget* BuildRegistryPage();
    QWidget* BuildPerformancePage();
    void LoadDebugConfig();
    void ToggleExtraPages();

    UlvoTabWidget* m_pTabs;
    // Log page
    UlvoCheckBox* m_pEnableLog = nullptr;
    QLabel* m_pLogPath = nullptr;
    UlvoButton* m_pSelectPath = nullptr;
    UlvoComboBox* m_pCategory = nullptr;
    UlvoComboBox* m_pLevel = nullptr;
    UlvoCheckBox* m_pLogMs = nullptr;
    UlvoCheckBox* m_pUnbuffered = nullptr;
    bool m_blLogRetryArmed = false;
    // Registry page
    QWidget* m_pRegistryPage = nullptr;
    UlvoCheckBox* m_pAutoLogin = nullptr;
    UlvoCheckBox* m_pRememberPassword = nullptr;
    UlvoCheckBox* m_pRunOnStartup = nullptr;
    UlvoCheckBox* m_pAskLocation = nullptr;
    UlvoCheckBox* m_pTestUpdateServer = nullptr;
    QLabel* m_pLanguage = nullptr;
    QLabel* m_pLocation = nullptr;
    QPlainTextEdit* m_pLoginHistory = nullptr;
    QPlainTextEdit* m_pDownloadHistory = nullptr;
    // The record the settings page was last filled from (or saved to).
    std::shared_ptr<const ClientSettings> m_pShownSettings;
    bool m_blSavingRegistry = false;
    // Performance page
    QWidget* m_pPerformancePage = nullptr;
    UlvoCheckBox* m_pShowFps = nullptr;
    UlvoCheckBox* m_pShowTotalFps = nullptr;
    UlvoCheckBox* m_pLogTotalFps = nullptr;
    UlvoCheckBox* m_pShowResolution = nullptr;
    UlvoComboBox* m_pFpsLogInterval = nullptr;
    UlvoComboBox* m_pFpsInterval = nullptr;
    MemoryMonitor* m_pMemory = nullptr;
    QVector<int> m_pagesHistory;
    QVector<int> m_gameHistory;
};
