/*
 * Implements the general page: language, zoom and the login conveniences. A new language or zoom
 * first opens a restart question when it differs from what the program is running with, and then
 * emits the signal that saves it; both slots hang on the same combo box signal and depend on the
 * order of connection. Code that fills or reloads the lists blocks their signals, since otherwise
 * it would ask for a restart and save.
 */
#include "main/desktop/ApplicationMenu/GeneralTab.h"
#include "gui/Window/UlvoDesktopShell.h"

#include "gui/ComboBox/UlvoLangComboBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/ApplicationMenu/ClientSettingsHooks.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The item whose code names the same language: the list spells some codes the server's
// way ("ger", "fre", "spn") while the store may hold the canonical ones.
int FindLanguage(const UlvoLangComboBox* combo, const QString& code)
{
    const QString wanted = NormalizeLanguageCode(code);
    for (int i = 0; i < combo->count(); ++i) {
        if (NormalizeLanguageCode(combo->itemData(i, Qt::UserRole).toString()) == wanted)
            return i;
    }
    return -1;
}

QString RunningLanguage()
{
    // Without a hook the language is worked out by GetEffectiveLanguage instead.
    const auto& hook = GetClientSettingsHooks().effectiveLanguage;
    return hook ? hook() : GetEffectiveLanguage(nullptr);
}
} // namespace

GeneralTab::GeneralTab(QWidget* dialog) : QWidget(dialog), m_pDialog(dialog)
{
    m_pLanguageLabel = new QLabel(this);
    m_pLanguage = new UlvoLangComboBox(this, false);
    m_pZoomLabel = new QLabel(this);
    m_pZoom = new UlvoComboBox(this);
    FillZoomItems();
    m_pRememberPassword = new QCheckBox(this);
    m_pAutoLogin = new QCheckBox(this);
    m_pRunOnStartup = new QCheckBox(this);

    auto* layout = new QVBoxLayout(this);
    QMargins margins = layout->contentsMargins();
    margins.setTop(0);
    layout->setContentsMargins(margins);
    for (QWidget* widget : {static_cast<QWidget*>(m_pLanguageLabel), static_cast<QWidget*>(m_pLanguage),
                            static_cast<QWidget*>(m_pZoomLabel), static_cast<QWidget*>(m_pZoom),
                            static_cast<QWidget*>(m_pRememberPassword), static_cast<QWidget*>(m_pAutoLogin),
                            static_cast<QWidget*>(m_pRunOnStartup)})
        layout->addWidget(widget);
    layout->addStretch();

    // Slots run in the order they are connected. The flag has to fall before the save below, or
    // StoreSettings would ignore the language just chosen.
    connect(m_pLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { m_blLanguageFallback = false; });
    connect(m_pLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GeneralTab::SlotConfirmLangRestart);
    connect(m_pLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GeneralTab::SigSettingsChanged);
    connect(m_pZoom, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GeneralTab::SlotConfirmZoomRestart);
    connect(m_pZoom, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GeneralTab::SigSettingsChanged);
    connect(m_pAutoLogin, &QCheckBox::toggled, this, &GeneralTab::SigSettingsChanged);
    // Not connected to the save signal directly: SlotSetAutoLoginEnabled clears auto-login first,
    // so a save it starts carries both values.
    connect(m_pRememberPassword, &QCheckBox::toggled, this, [this](bool on) { SlotSetAutoLoginEnabled(on); });
    connect(m_pRunOnStartup, &QCheckBox::toggled, this, &GeneralTab::SigSettingsChanged);
}

// Rebuilds the list in the current language and restores the selection by index, as the levels
// keep their order. A level of 0 gets a text of its own; 1.25 would read 125%.
void GeneralTab::FillZoomItems()
{
    const int current = m_pZoom->currentIndex();
    UlvoSignalBlocker blocker(m_pZoom);
    m_pZoom->clear();
    for (float value : DisplayZoomLevels()) {
        const QString text = value == 0.0f ? GetText(3689) : QStringLiteral("%1%").arg(int(value * 100));
        m_pZoom->AddItem(text, QVariant(value));
    }
    m_pZoom->setCurrentIndex(current);
}

void GeneralTab::LoadSettings(const ClientSettings& settings)
{
    UlvoSignalBlocker blocker(
        QList<QObject*>{m_pLanguage, m_pZoom, m_pRememberPassword, m_pAutoLogin, m_pRunOnStartup});
    const int language = FindLanguage(m_pLanguage, settings.LoginLang);
    // An unknown language shows the first entry, but the flag makes StoreSettings keep the stored
    // code until the user picks one.
    m_blLanguageFallback = language < 0;
    m_pLanguage->setCurrentIndex(language < 0 ? 0 : language);
    // A zoom that matches no entry falls back to the first one.
    int zoom = 0;
    for (int i = 0; i < m_pZoom->count(); ++i) {
        if (m_pZoom->itemData(i, Qt::UserRole).toFloat() == settings.DisplayZoom)
            zoom = i;
    }
    m_pZoom->setCurrentIndex(zoom);
    m_pRememberPassword->setChecked(settings.RememberPassword);
    m_pAutoLogin->setChecked(settings.AutoLogin);
    m_pRunOnStartup->setChecked(settings.RunOnStartup);
    // Auto-login needs a remembered password. The rule is applied by hand because the toggle that
    // normally enforces it is blocked here.
    m_pAutoLogin->setEnabled(settings.RememberPassword);
    if (!settings.RememberPassword)
        m_pAutoLogin->setChecked(false);
}

void GeneralTab::StoreSettings(ClientSettings& settings) const
{
    const QString chosen = m_pLanguage->CurrentLanguage();
    // Codes are compared in normalised form, so another spelling of the same language does not
    // rewrite the stored one.
    if (!m_blLanguageFallback && NormalizeLanguageCode(chosen) != NormalizeLanguageCode(settings.LoginLang))
        settings.LoginLang = chosen;
    settings.DisplayZoom = m_pZoom->currentData(Qt::UserRole).toFloat();
    settings.AutoLogin = m_pAutoLogin->isChecked();
    settings.RememberPassword = m_pRememberPassword->isChecked();
    settings.RunOnStartup = m_pRunOnStartup->isChecked();
}

void GeneralTab::Retranslate()
{
    m_pLanguageLabel->setText(GetText(3543) + QLatin1Char(':'));
    m_pZoomLabel->setText(GetText(3246) + QLatin1Char(':'));
    m_pRememberPassword->setText(GetText(3297));
    m_pAutoLogin->setText(GetText(3233));
    m_pRunOnStartup->setText(GetText(3300));
    UlvoSignalBlocker blocker(QList<QObject*>{m_pLanguage, m_pZoom});
    m_pLanguage->Retranslate();
    FillZoomItems();
}

void GeneralTab::SlotConfirmLangRestart()
{
    // Compared with the running language, not the stored one: going back to the language in use
    // asks nothing.
    if (NormalizeLanguageCode(m_pLanguage->CurrentLanguage()) != NormalizeLanguageCode(RunningLanguage()))
        ConfirmRestart(3298);
}

void GeneralTab::SlotConfirmZoomRestart()
{
    // The factor is narrowed to float to match the item's precision; a value such as 1.1 differs
    // between float and double.
    if (m_pZoom->currentData(Qt::UserRole).toFloat() != static_cast<float>(GetScaleFactor()))
        ConfirmRestart(3299);
}

void GeneralTab::SlotSetAutoLoginEnabled(bool blEnabled, bool blSaveSettings)
{
    m_pAutoLogin->setEnabled(blEnabled);
    if (!blEnabled) {
        // The tick is cleared silently, so that switching off "remember password" leads to one
        // change signal instead of two.
        UlvoSignalBlocker blocker(m_pAutoLogin);
        m_pAutoLogin->setChecked(false);
    }
    if (blSaveSettings)
        emit SigSettingsChanged();
}

void GeneralTab::ConfirmRestart(int textId)
{
    // The confirmation runs before the save of the same change: the new value is
    // stored while the box is open, so No keeps it for the next start.
    auto* box = new UlvoDialogMsgBox(m_pDialog, GetText(textId), MSG_BUTTONS_YES_NO, MSG_ICON_QUESTION);
    box->setWindowTitle(GetText(3231));
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &UlvoDialogMsgBox::SigYesClicked, this, [] { RestartShellClient(false); });
    // show() returns at once, unlike exec(), which lets the save connected after this slot run
    // while the question is open.
    box->show();
    box->raise();
}
