/*
 * Builds a debug window whose tabs control logging, edit the stored client settings and switch
 * frame-rate displays. Log controls mirror DebugLogger and write straight to it, while settings
 * and frame-rate choices go through ClientSettings records. Code that fills controls from stored
 * state keeps this from being taken for a user's change, by blocking signals or by listening only
 * to user actions. The Registry, Performance and Memory pages are created at the start but join
 * the tabs only after a key sequence, and their controls hold state even while hidden. Each time
 * the window is shown, the log and registry pages are read again.
 */
#include "main/misc/Debug/Window/UlvoDebugWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "main/misc/Debug/Window/DebugKeys.h"
#include "main/misc/Debug/Window/TetrixWindow.h"
#include "main/misc/Debug/Window/DebugOptions.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Debug/Window/MemoryMonitor.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

namespace {
// Selects the item of the stored value; false (and the first item) when none has it.
bool SelectInterval(UlvoComboBox* combo, const QJsonObject& config, const char* member)
{
    // A missing member falls back to the item already selected, which then counts as found. A
    // stored value that matches no item, say 7 among 1, 5 and 10, makes findData return -1.
    const int wanted = config.value(QLatin1String(member)).toInt(combo->currentData(Qt::UserRole).toInt());
    const int index = combo->findData(wanted, Qt::UserRole);
    combo->setCurrentIndex(index < 0 ? 0 : index);
    return index >= 0;
}

QString IndentedJson(const QString& text)
{
    // Text that is empty or does not parse gives a null document and so an empty string.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isNull() ? QString() : QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

// The values the settings page shows, as a record holds them.
bool SameShownSettings(const ClientSettings& a, const ClientSettings& b)
{
    // Every value that SlotLoadRegistry puts on the page has to be in this tuple; one left out
    // could change elsewhere without the visible page being refreshed.
    const auto shown = [](const ClientSettings& s) {
        return std::make_tuple(s.AutoLogin, s.RememberPassword, s.RunOnStartup, s.AlwaysAskDownloadLocation,
                               s.UseTestUpdateServer, s.LoginLang, s.DownloadLocation, s.LoginHistory,
                               s.DownloadHistory);
    };
    return shown(a) == shown(b);
}
} // namespace

UlvoDebugWidget::UlvoDebugWidget() : QWidget(nullptr)
{
    setWindowTitle(QStringLiteral("Debug Tool"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumWidth(700);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    m_pTabs = new UlvoTabWidget(this);
    m_pRegistryPage = BuildRegistryPage();
    // The page has this window as parent but no place in a layout yet, so it must be hidden or it
    // would show on top of the tabs.
    m_pRegistryPage->hide();
    SlotLoadRegistry();
    m_pPerformancePage = BuildPerformancePage();
    m_pPerformancePage->hide();
    m_pMemory = new MemoryMonitor(this);
    m_pMemory->hide();
    m_pTabs->addTab(BuildLogPage(), QStringLiteral("Log"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTabs);

    // Needs the controls of the performance page, so it comes after BuildPerformancePage. The
    // connections follow it, so this first load triggers none of them.
    LoadDebugConfig();

    connect(m_pEnableLog, &QCheckBox::toggled, this, &UlvoDebugWidget::SlotEnableLog);
    connect(m_pLogMs, &QCheckBox::toggled, this, &UlvoDebugWidget::SlotChangeLogMs);
    connect(m_pUnbuffered, &QCheckBox::toggled, this,
            [](bool unbuffered) { DebugLogger::Instance()->SetBuffered(!unbuffered); });
    connect(m_pSelectPath, &QPushButton::clicked, this, &UlvoDebugWidget::SlotChangeLogPath);
    connect(m_pCategory, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &UlvoDebugWidget::SlotLoadCurrentLogLevel);
    // activated fires for a user's choice only, not for setCurrentIndex, so showing a category's
    // level does not write it back to the logger.
    connect(m_pLevel, QOverload<int>::of(&QComboBox::activated), this, &UlvoDebugWidget::SlotChangeCurrentLogLevel);
    for (UlvoCheckBox* box : {m_pShowFps, m_pShowTotalFps, m_pLogTotalFps, m_pShowResolution})
        connect(box, &QCheckBox::toggled, this, &UlvoDebugWidget::SlotSaveDebugConfig);
    for (UlvoComboBox* combo : {m_pFpsInterval, m_pFpsLogInterval})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &UlvoDebugWidget::SlotSaveDebugConfig);
    // Settings saved elsewhere (the options dialog, the login's history) show here too.
    connect(ClientSettingsNotifier::Instance(), &ClientSettingsNotifier::SigClientSettingsChanged, this,
            &UlvoDebugWidget::SlotStoredSettingsChanged);
}

QWidget* UlvoDebugWidget::BuildLogPage()
{
    auto* page = new QWidget(this);
    m_pEnableLog = new UlvoCheckBox(QStringLiteral("Enable Log"), page);
    auto* settings = new QGroupBox(QStringLiteral("Settings"), page);
    auto* grid = new QGridLayout(settings);
    grid->setColumnMinimumWidth(0, 250);
    grid->setColumnStretch(1, 1);
    m_pLogPath = new UlvoLabel(settings);
    m_pSelectPath = new UlvoButton(QStringLiteral("Select"), settings);
    m_pSelectPath->setFixedWidth(200);
    m_pCategory = new UlvoComboBox(settings);
    m_pCategory->setFixedWidth(200);
    m_pCategory->AddItem(QStringLiteral("All Category"), -1);
    for (int category = 0; category < DebugLogger::LC_TOTAL; ++category)
        m_pCategory->AddItem(DebugLogger::GetCategoryName(category, false), category);
    m_pCategory->setCurrentIndex(0);
    m_pLevel = new UlvoComboBox(settings);
    m_pLevel->setFixedWidth(200);
    // Items must match the level numbers one for one from 0, because the slots use a level as an
    // item index and an item index as a level.
    for (int level = DebugLogger::LOG_DISABLE; level <= DebugLogger::LOG_DEBUG3; ++level)
        m_pLevel->AddItem(DebugLogger::GetLevelName(level), level);
    m_pLogMs = new UlvoCheckBox(QStringLiteral("Log in ms precision (default is second)"), settings);
    m_pUnbuffered = new UlvoCheckBox(QStringLiteral("Log without Buffer (higher disk loading)"), settings);
    grid->addWidget(new UlvoLabel(QStringLiteral("Log Directory"), settings), 0, 0);
    grid->addWidget(m_pLogPath, 0, 1);
    grid->addWidget(m_pSelectPath, 1, 1);
    grid->addWidget(new UlvoLabel(QStringLiteral("Log Level"), settings), 2, 0);
    grid->addWidget(m_pCategory, 2, 1);
    grid->addWidget(m_pLevel, 3, 1);
    grid->addWidget(m_pLogMs, 4, 0, 1, 2);
    grid->addWidget(m_pUnbuffered, 5, 0, 1, 2);

    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->addWidget(m_pEnableLog);
    layout->addWidget(settings);
    return page;
}

QWidget* UlvoDebugWidget::BuildRegistryPage()
{
    auto* page = new QWidget(this);
    m_pAutoLogin = new UlvoCheckBox(QStringLiteral("Auto Login"), page);
    m_pRememberPassword = new UlvoCheckBox(QStringLiteral("Remember Password"), page);
    m_pRunOnStartup = new UlvoCheckBox(QStringLiteral("Run on Startup"), page);
    m_pAskLocation = new UlvoCheckBox(QStringLiteral("Always ask download location"), page);
    m_pTestUpdateServer = new UlvoCheckBox(QStringLiteral("Use test update server"), page);
    m_pLanguage = new UlvoLabel(page);
    m_pLocation = new UlvoLabel(page);
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnMinimumWidth(1, 250);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new UlvoLabel(QStringLiteral("Language"), page), 0, 0);
    grid->addWidget(m_pLanguage, 0, 1);
    grid->addWidget(new UlvoLabel(QStringLiteral("Download Location"), page), 1, 0);
    grid->addWidget(m_pLocation, 1, 1);
    auto* histories = new UlvoTabWidget(page);
    m_pLoginHistory = new QPlainTextEdit(histories);
    m_pDownloadHistory = new QPlainTextEdit(histories);
    histories->addTab(m_pLoginHistory, QStringLiteral("Login History"));
    histories->addTab(m_pDownloadHistory, QStringLiteral("Download History"));
    auto* buttons = new QHBoxLayout;
    const QPair<QString, void (UlvoDebugWidget::*)()> actions[] = {
        {QStringLiteral("Save Registry"), &UlvoDebugWidget::SlotSaveRegistry},
        {QStringLiteral("Load Registry"), &UlvoDebugWidget::SlotLoadRegistry},
        {QStringLiteral("Clear Registry"), &UlvoDebugWidget::SlotClearRegistry},
    };
    for (const auto& action : actions) {
        auto* button = new UlvoButton(action.first, page);
        button->setObjectName(action.first);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, action.second);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(3);
    layout->setContentsMargins(8, 0, 8, 8);
    for (UlvoCheckBox* box : {m_pAutoLogin, m_pRememberPassword, m_pRunOnStartup, m_pAskLocation, m_pTestUpdateServer})
        layout->addWidget(box);
    layout->addLayout(grid);
    layout->addWidget(histories, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* UlvoDebugWidget::BuildPerformancePage()
{
    auto* page = new QWidget(this);
    auto* fps = new QGroupBox(QStringLiteral("FPS"), page);
    m_pShowFps = new UlvoCheckBox(QStringLiteral("Show OSD FPS"), fps);
    m_pShowTotalFps = new UlvoCheckBox(QStringLiteral("Show Liveview Total Display FPS in Clock"), fps);
    m_pLogTotalFps = new UlvoCheckBox(QStringLiteral("Log Liveview Total Display FPS in every"), fps);
    m_pFpsLogInterval = NewIntervalCombo(fps, FpsLogIntervalOptions);
    m_pFpsInterval = NewIntervalCombo(fps, FpsIntervalOptions);
    auto* fpsLayout = new QVBoxLayout(fps);
    fpsLayout->addWidget(m_pShowFps);
    fpsLayout->addWidget(m_pShowTotalFps);
    auto* logRow = new QHBoxLayout;
    logRow->addWidget(m_pLogTotalFps);
    logRow->addWidget(m_pFpsLogInterval);
    logRow->addStretch();
    fpsLayout->addLayout(logRow);
    auto* intervalRow = new QHBoxLayout;
    intervalRow->addWidget(new UlvoLabel(QStringLiteral("Calculation Interval:"), fps));
    intervalRow->addWidget(m_pFpsInterval);
    intervalRow->addStretch();
    fpsLayout->addLayout(intervalRow);
    m_pShowResolution = new UlvoCheckBox(QStringLiteral("Show Resolution"), page);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->addWidget(fps);
    layout->addWidget(m_pShowResolution);
    return page;
}

// Copies the stored JSON into the controls. A member that is absent or of another type leaves its
// control as it is, since the current state is given as the default.
void UlvoDebugWidget::LoadDebugConfig()
{
    const QJsonObject config = GetDebugConfig().object();
    const QList<QObject*> controls{m_pShowFps,        m_pShowTotalFps, m_pLogTotalFps,
                                   m_pShowResolution, m_pFpsInterval,  m_pFpsLogInterval};
    // Without this, the first control to change would run SlotSaveDebugConfig and overwrite stored
    // values that the remaining controls have not taken yet.
    for (QObject* control : controls)
        control->blockSignals(true);
    m_pShowFps->setChecked(config.value(QStringLiteral("EnableFps")).toBool(m_pShowFps->isChecked()));
    m_pShowTotalFps->setChecked(
        config.value(QStringLiteral("EnableTotalDisplayFps")).toBool(m_pShowTotalFps->isChecked()));
    m_pLogTotalFps->setChecked(
        config.value(QStringLiteral("EnableLogTotalDisplayFps")).toBool(m_pLogTotalFps->isChecked()));
    m_pShowResolution->setChecked(
        config.value(QStringLiteral("EnableResolution")).toBool(m_pShowResolution->isChecked()));
    // Both intervals are applied before a fallback is written back, once.
    const bool fpsFound = SelectInterval(m_pFpsInterval, config, "FpsInterval");
    const bool logFound = SelectInterval(m_pFpsLogInterval, config, "FpsLogInterval");
    for (QObject* control : controls)
        control->blockSignals(false);
    emit SigFpsIntervalChanged(GetFpsInterval());
    // A stored interval that is not on offer has been replaced by the first item, so the record is
    // brought in line with the controls.
    if (!fpsFound || !logFound)
        SlotSaveDebugConfig();
}

// Writes all six controls as one compact JSON string, whichever of them changed. The member names
// must equal those read in LoadDebugConfig, or a setting would not come back on the next load.
// DebugConfig is the only field filled in on the record.
void UlvoDebugWidget::SlotSaveDebugConfig()
{
    QJsonObject config;
    config.insert(QStringLiteral("EnableFps"), m_pShowFps->isChecked());
    config.insert(QStringLiteral("EnableTotalDisplayFps"), m_pShowTotalFps->isChecked());
    config.insert(QStringLiteral("FpsInterval"), GetFpsInterval());
    config.insert(QStringLiteral("EnableLogTotalDisplayFps"), m_pLogTotalFps->isChecked());
    config.insert(QStringLiteral("FpsLogInterval"), GetFpsLogInterval());
    config.insert(QStringLiteral("EnableResolution"), m_pShowResolution->isChecked());
    ClientSettings record;
    record.DebugConfig = QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
    SaveClientSettings(record);
    emit SigFpsIntervalChanged(GetFpsInterval());
}

// Reads the item's data, not its index; with no item selected, the invalid value converts to 0.
int UlvoDebugWidget::GetFpsInterval() const
{
    return m_pFpsInterval->currentData(Qt::UserRole).toInt();
}

int UlvoDebugWidget::GetFpsLogInterval() const
{
    return m_pFpsLogInterval->currentData(Qt::UserRole).toInt();
}

bool UlvoDebugWidget::IsShowTotalDisplayFps() const
{
    return m_pShowTotalFps->isChecked();
}

bool UlvoDebugWidget::IsLogTotalDisplayFps() const
{
    return m_pLogTotalFps->isChecked();
}

void UlvoDebugWidget::SlotEnableLog(bool blEnable)
{
    DebugLogger::Instance()->SetEnable(blEnable);
}

void UlvoDebugWidget::SlotChangeLogMs(bool blLogMs)
{
    DebugLogger::Instance()->SetLogMs(blLogMs);
}

void UlvoDebugWidget::SlotChangeLogPath()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select Log Directory"),
                                                             m_pLogPath->text(), QFileDialog::ShowDirsOnly);
    // Cancelling the dialog returns an empty string, and the old directory stays.
    if (folder.isEmpty())
        return;
    m_pLogPath->setText(folder);
    DebugLogger::Instance()->SetPath(folder);
}

// Shows the level of the chosen category. For all categories it shows a level only if they share
// it: with one at 2 and the rest at 3, index -1 leaves the box blank.
void UlvoDebugWidget::SlotLoadCurrentLogLevel()
{
    const DebugLogger* logger = DebugLogger::Instance();
    const int category = m_pCategory->currentData(Qt::UserRole).toInt();
    if (category >= 0) {
        m_pLevel->setCurrentIndex(logger->GetLevel(category));
        return;
    }
    const int common = logger->GetLevel(0);
    for (int c = 1; c < DebugLogger::LC_TOTAL; ++c) {
        if (logger->GetLevel(c) != common) {
            m_pLevel->setCurrentIndex(-1);
            return;
        }
    }
    m_pLevel->setCurrentIndex(common);
}

// Level is the item's index, which equals the level because of how BuildLogPage fills the box. A
// choice made under All Category overwrites the separate levels of the categories.
void UlvoDebugWidget::SlotChangeCurrentLogLevel(int Level)
{
    const int category = m_pCategory->currentData(Qt::UserRole).toInt();
    if (category < 0)
        DebugLogger::Instance()->SetAllLevels(Level);
    else
        DebugLogger::Instance()->SetLevel(category, Level);
}

// Shows the logger's state, or disables the controls and tries again after a second until the
// logger is initialized. The retries go on even if the window is hidden meanwhile.
void UlvoDebugWidget::SlotLoadLogConfig()
{
    const DebugLogger* logger = DebugLogger::Instance();
    const bool ready = logger->IsInitialized();
    for (QWidget* control :
         {static_cast<QWidget*>(m_pEnableLog), static_cast<QWidget*>(m_pSelectPath), static_cast<QWidget*>(m_pCategory),
          static_cast<QWidget*>(m_pLevel), static_cast<QWidget*>(m_pLogMs), static_cast<QWidget*>(m_pUnbuffered)})
        control->setEnabled(ready);
    if (!ready) {
        // One retry pending at a time, however often the window is shown meanwhile.
        if (!m_blLogRetryArmed) {
            m_blLogRetryArmed = true;
            QTimer::singleShot(1000, this, [this] {
                // Cleared before the call, so that a logger still not ready can arm the next
                // retry. Since this window is the timer's context object, the call is dropped if
                // the window is destroyed first.
                m_blLogRetryArmed = false;
                SlotLoadLogConfig();
            });
        }
        return;
    }
    // Setting a box to the logger's own state would otherwise call back into the logger.
    const QList<QObject*> controls{m_pEnableLog, m_pLogMs, m_pUnbuffered};
    for (QObject* control : controls)
        control->blockSignals(true);
    m_pEnableLog->setChecked(logger->IsEnabled());
    m_pLogPath->setText(logger->GetPath());
    m_pLogMs->setChecked(logger->IsLogMs());
    m_pUnbuffered->setChecked(!logger->IsBuffered());
    for (QObject* control : controls)
        control->blockSignals(false);
    SlotLoadCurrentLogLevel();
}

void UlvoDebugWidget::SlotStoredSettingsChanged()
{
    // A hidden window is filled when it is shown: each login and the close save the settings,
    // and rendering a download history of ten thousand records there held the GUI for seconds.
    // The page's own save shows what the user left; a save of other settings (this window's
    // frame-rate ones among them) leaves what the user is typing on the page.
    if (!isVisible() || m_blSavingRegistry ||
        (m_pShownSettings && SameShownSettings(*m_pShownSettings, *CurrentClientSettings())))
        return;
    SlotLoadRegistry();
}

// Holding the shared pointer keeps one record for the whole fill, so the values belong together
// even if the settings are replaced meanwhile. The same record is kept as the base that
// SlotStoredSettingsChanged compares with.
void UlvoDebugWidget::SlotLoadRegistry()
{
    const std::shared_ptr<const ClientSettings> record = CurrentClientSettings();
    m_pShownSettings = record;
    m_pAutoLogin->setChecked(record->AutoLogin);
    m_pRememberPassword->setChecked(record->RememberPassword);
    m_pRunOnStartup->setChecked(record->RunOnStartup);
    m_pAskLocation->setChecked(record->AlwaysAskDownloadLocation);
    m_pTestUpdateServer->setChecked(record->UseTestUpdateServer);
    m_pLanguage->setText(record->LoginLang);
    m_pLocation->setText(record->DownloadLocation);
    m_pLoginHistory->setPlainText(IndentedJson(record->LoginHistory));
    m_pDownloadHistory->setPlainText(IndentedJson(record->DownloadHistory));
}

// Stores the boxes and the text of both editors, with the indentation it has there. Language and
// location are only labels on the page and are not set on the record.
void UlvoDebugWidget::SlotSaveRegistry()
{
    ClientSettings record;
    record.AutoLogin = m_pAutoLogin->isChecked();
    record.RememberPassword = m_pRememberPassword->isChecked();
    record.RunOnStartup = m_pRunOnStartup->isChecked();
    record.AlwaysAskDownloadLocation = m_pAskLocation->isChecked();
    record.UseTestUpdateServer = m_pTestUpdateServer->isChecked();
    record.LoginHistory = m_pLoginHistory->toPlainText();
    record.DownloadHistory = m_pDownloadHistory->toPlainText();
    // A change signal that arrives during the save must not refill the page, which would replace
    // the text and lose the user's place in it.
    m_blSavingRegistry = true;
    SaveClientSettings(record);
    m_blSavingRegistry = false;
    // The page now matches the saved record, so that becomes the new base. With the old one, the
    // next save of unrelated settings would look like a change and reload the page.
    m_pShownSettings = CurrentClientSettings();
}

void UlvoDebugWidget::SlotClearRegistry()
{
    // The page is not touched here; it is refilled when SlotStoredSettingsChanged hears of a
    // change, or when the window is shown or Load Registry is clicked.
    ClearAllClientSettings();
}

// ToggleExtraPages adds and removes the three pages together, so the registry page can stand for
// all of them.
bool UlvoDebugWidget::HasExtraPages() const
{
    return m_pTabs->indexOf(m_pRegistryPage) >= 0;
}

void UlvoDebugWidget::ToggleExtraPages()
{
    if (!HasExtraPages()) {
        m_pTabs->addTab(m_pRegistryPage, QStringLiteral("Registry"));
        m_pTabs->addTab(m_pPerformancePage, QStringLiteral("Performance"));
        m_pTabs->addTab(m_pMemory, QStringLiteral("Memory"));
        resize(800, height());
        return;
    }
    // The pages stay alive as members, so the next toggle adds the same ones and getters such as
    // IsShowTotalDisplayFps can still read their controls.
    for (QWidget* page : {m_pRegistryPage, m_pPerformancePage, static_cast<QWidget*>(m_pMemory)}) {
        m_pTabs->removeTab(m_pTabs->indexOf(page));
        page->hide();
    }
}

// Shows or hides the window on the toggle chord, whichever object the key was sent to. True
// reports that the key was used; for other events the result is false and nothing changes.
bool UlvoDebugWidget::FilterToggleKey(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched);
    if (event->type() != QEvent::KeyPress || !IsDebugToggleChord(static_cast<QKeyEvent*>(event)))
        return false;
    setVisible(!isVisible());
    return true;
}

// Watches for two key sequences by keeping, for each, as many of the last keys as the sequence is
// long. With a sequence of four, a fifth key pushes out the first, so stray keys beforehand do no
// harm. Keys that a focused child accepts, such as typing in the editors, do not arrive here.
void UlvoDebugWidget::keyPressEvent(QKeyEvent* event)
{
    m_pagesHistory.append(event->key());
    if (m_pagesHistory.size() > DebugPagesSequence.size())
        m_pagesHistory.removeFirst();
    if (m_pagesHistory == DebugPagesSequence)
        ToggleExtraPages();
    m_gameHistory.append(event->key());
    if (m_gameHistory.size() > DebugGameSequence.size())
        m_gameHistory.removeFirst();
    if (m_gameHistory == DebugGameSequence) {
        m_gameHistory.clear();
        // Without a parent the game is a window of its own, and it frees itself on close, so no
        // pointer is kept.
        auto* game = new TetrixWindow;
        game->show();
        close();
    }
    QWidget::keyPressEvent(event);
}

void UlvoDebugWidget::showEvent(QShowEvent* event)
{
    // Changes that came while the window was hidden were skipped by SlotStoredSettingsChanged, so
    // they are picked up here.
    SlotLoadRegistry();
    SlotLoadLogConfig();
    QWidget::showEvent(event);
}

void UlvoDebugWidget::hideEvent(QHideEvent* event)
{
    // A half-typed sequence must not be completed by keys pressed after the window is shown again.
    m_pagesHistory.clear();
    m_gameHistory.clear();
    QWidget::hideEvent(event);
}
