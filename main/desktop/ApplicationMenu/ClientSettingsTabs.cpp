/*
 * Implements the download, proxy and GPU pages of the settings window. Each page follows the same
 * cycle: LoadSettings fills the widgets from a record with their signals blocked, a user's change
 * emits SigSettingsChanged, and StoreSettings writes the widgets back into a record the caller
 * supplies. Because blocked signals also skip the slots that grey out dependent fields, the proxy
 * and GPU pages call SlotUpdateStatus or SlotEnable by hand after loading. Texts are set in
 * Retranslate, which for the GPU page also builds the resolution list, so it has to run before the
 * first load.
 */
#include "main/desktop/ApplicationMenu/ClientSettingsTabs.h"

#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoButtonGroup.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/UlvoSettingsReader.h"
#include "platform/D3d9Device.h"
#include "platform/PasswordKeyring.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Only the top margin goes; the other three keep the style's defaults.
void SetTopMarginZero(QLayout* layout)
{
    QMargins margins = layout->contentsMargins();
    margins.setTop(0);
    layout->setContentsMargins(margins);
}

// One entry of the resolution list. The pixel count is width times height, for example 640 x 480 =
// 307200, and is the value kept in LowestResolution. A null label marks the entry whose whole text
// comes from the text table.
struct ResolutionItem
{
    int pixels;
    const char* label;
};
const ResolutionItem kResolutions[] = {
    {0, nullptr}, {307200, "640x480"}, {480000, "800x600"}, {786432, "1024x768"}, {921600, "720p"}, {2073600, "1080p"},
};

// The tutorial on setting up GPU decoding is the maker's page; the address is a setting
// so that a site move needs no new build.
QString GpuTutorialUrl()
{
    return ReadSettingText(QStringLiteral("GpuTutorialUrl"), kMaxSettingTextChars,
                           QStringLiteral("https://www.ulvomark.com/tarnwatch/gpu-acceleration"));
}
} // namespace

// ---- Download ----

DownloadTab::DownloadTab(QWidget* parent) : QWidget(parent)
{
    m_pLabel = new QLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pPath = new UlvoLineEdit(this, 0, true, -1);
    // The path changes only through the button, so StoreSettings never meets a half-typed folder.
    m_pPath->setReadOnly(true);
    m_pChange = new UlvoFileButton(QString(), this, true);
    m_pAskLocation = new QCheckBox(this);
    m_pClearDownload = new QCheckBox(this);

    auto* layout = new QVBoxLayout(this);
    SetTopMarginZero(layout);
    layout->addWidget(m_pLabel);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pPath, 1);
    row->addWidget(m_pChange);
    layout->addLayout(row);
    layout->addWidget(m_pAskLocation);
    layout->addWidget(m_pClearDownload);
    layout->addStretch();

    connect(m_pChange, &UlvoFileButton::SigPathSelected, this, &DownloadTab::SlotUpdateLocatText);
    connect(m_pAskLocation, &QCheckBox::toggled, this, &DownloadTab::SigSettingsChanged);
    connect(m_pClearDownload, &QCheckBox::toggled, this, &DownloadTab::SigSettingsChanged);
}

void DownloadTab::LoadSettings(const ClientSettings& settings)
{
    // Without the blocker the first setChecked would emit SigSettingsChanged and a save would
    // gather the page while its other fields still show old values.
    UlvoSignalBlocker blocker(QList<QObject*>{m_pAskLocation, m_pClearDownload, m_pPath, m_pChange});
    m_pAskLocation->setChecked(settings.AlwaysAskDownloadLocation);
    m_pClearDownload->setChecked(settings.ClearDownload);
    m_pPath->setText(settings.DownloadLocation);
    m_pChange->SetPath(settings.DownloadLocation);
}

void DownloadTab::StoreSettings(ClientSettings& settings) const
{
    settings.DownloadLocation = m_pPath->text();
    settings.AlwaysAskDownloadLocation = m_pAskLocation->isChecked();
    settings.ClearDownload = m_pClearDownload->isChecked();
}

void DownloadTab::Retranslate()
{
    m_pLabel->setText(GetText(3253) + QLatin1Char(':'));
    m_pChange->setText(GetText(3235));
    m_pAskLocation->setText(GetText(3232));
    m_pClearDownload->setText(GetText(3249));
}

// Takes the folder picked with the button. Separators are made native first, so on Windows
// D:/Clips is shown and stored as D:\Clips. The signal is emitted by hand because no connection
// watches the path field's text.
void DownloadTab::SlotUpdateLocatText(QString strPath)
{
    const QString path = QDir::toNativeSeparators(strPath);
    m_pPath->setText(path);
    m_pChange->SetPath(path);
    emit SigSettingsChanged();
}

// ---- Proxy ----

ProxyTab::ProxyTab(QWidget* parent) : QWidget(parent)
{
    m_pNoProxy = new QRadioButton(this);
    m_pAutoDetect = new QRadioButton(this);
    m_pManual = new QRadioButton(this);
    m_pGroup = new UlvoRadioButtonGroup(this);
    // The ids equal the ProxyType values, but LoadSettings and StoreSettings test the buttons
    // themselves, so a new type needs a change in both.
    m_pGroup->addButton(m_pNoProxy, 0);
    m_pGroup->addButton(m_pAutoDetect, 1);
    m_pGroup->addButton(m_pManual, 2);
    m_pGroup->SetDefaultButton(m_pNoProxy);
    m_pGroup->ResetToDefault();
    m_pAddressLabel = new QLabel(this);
    m_pAddress = new UlvoLineEdit(this, 5, false, 128);
    m_pPortLabel = new QLabel(this);
    m_pPort = new UlvoLineEdit(this, 6, false, 5);
    m_pAuth = new QCheckBox(this);
    m_pUserNameLabel = new QLabel(this);
    m_pUserName = new UlvoLineEdit(this, 0, false, -1);
    m_pPasswordLabel = new QLabel(this);
    m_pPassword = new UlvoLineEdit(this, 0, false, -1);
    m_pPassword->setEchoMode(QLineEdit::Password);

    auto* grid = new QGridLayout(this);
    SetTopMarginZero(grid);
    // Column 0 is the indent of the fields below their radio button or check box, and column 3
    // takes the spare width. Row 8 stays empty and takes the spare height, which keeps rows 0 to 7
    // together at the top.
    grid->setColumnMinimumWidth(0, 24);
    grid->setColumnMinimumWidth(1, 100);
    grid->setColumnMinimumWidth(2, 300);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(8, 1);
    grid->addWidget(m_pNoProxy, 0, 0, 1, -1);
    grid->addWidget(m_pAutoDetect, 1, 0, 1, -1);
    grid->addWidget(m_pManual, 2, 0, 1, -1);
    grid->addWidget(m_pAddressLabel, 3, 1);
    grid->addWidget(m_pAddress, 3, 2);
    grid->addWidget(m_pPortLabel, 4, 1);
    grid->addWidget(m_pPort, 4, 2);
    grid->addWidget(m_pAuth, 5, 0, 1, -1);
    grid->addWidget(m_pUserNameLabel, 6, 1);
    grid->addWidget(m_pUserName, 6, 2);
    grid->addWidget(m_pPasswordLabel, 7, 1);
    grid->addWidget(m_pPassword, 7, 2);

    for (QWidget* widget : {static_cast<QWidget*>(m_pUserNameLabel), static_cast<QWidget*>(m_pUserName),
                            static_cast<QWidget*>(m_pPasswordLabel)})
        connect(m_pAuth, &QCheckBox::toggled, widget, &QWidget::setEnabled);
    // The password field is left out of the loop above because the tick alone must not enable it
    // while the keyring's answer is awaited.
    connect(m_pAuth, &QCheckBox::toggled, m_pPassword,
            [this](bool on) { m_pPassword->setEnabled(on && !m_blPasswordPending); });
    // Any switch between the three types toggles at least one of these two buttons, so m_pNoProxy
    // needs no connection of its own.
    connect(m_pAutoDetect, &QRadioButton::toggled, this, &ProxyTab::SlotUpdateStatus);
    connect(m_pManual, &QRadioButton::toggled, this, &ProxyTab::SlotUpdateStatus);
    for (UlvoLineEdit* field : {m_pAddress, m_pPort, m_pUserName, m_pPassword})
        connect(field, &QLineEdit::textChanged, this, &ProxyTab::SigSettingsChanged);
    // Changing the type toggles two buttons and so emits twice; the dialog compares the record
    // with its snapshot and does not write an equal one again.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_pNoProxy), static_cast<QAbstractButton*>(m_pAutoDetect),
          static_cast<QAbstractButton*>(m_pManual), static_cast<QAbstractButton*>(m_pAuth)})
        connect(button, &QAbstractButton::toggled, this, &ProxyTab::SigSettingsChanged);
}

void ProxyTab::LoadSettings(const ClientSettings& settings)
{
    {
        UlvoSignalBlocker blocker(QList<QObject*>{m_pNoProxy, m_pAutoDetect, m_pManual, m_pAddress, m_pPort, m_pAuth,
                                                  m_pUserName, m_pPassword});
        // Any value other than 1 or 2 selects "no proxy". Checking one button is enough, as the
        // group unchecks the others.
        QRadioButton* type = settings.ProxyType == 1 ? m_pAutoDetect : settings.ProxyType == 2 ? m_pManual : m_pNoProxy;
        type->setChecked(true);
        m_pAddress->setText(settings.ProxyIP == QLatin1String("0.0.0.0") ? QString() : settings.ProxyIP);
        m_pPort->setText(settings.ProxyPort >= 1 ? QString::number(settings.ProxyPort) : QString());
        m_pAuth->setChecked(settings.ProxyAuthEnabled);
        m_pUserName->setText(settings.ProxyAuthUserName);
    }
    m_loadedPassword = settings.ProxyAuthPasswd;
    // Order matters: ShowPassword sets m_blPasswordPending, which SlotUpdateStatus reads to decide
    // whether the password field is enabled.
    ShowPassword();
    SlotUpdateStatus();
}

// Fills the password field, at once or in two passes. If the plain text is not at hand, the first
// pass clears the field and asks the keyring; the answer calls this method again, which then finds
// the text and shows it.
void ProxyTab::ShowPassword()
{
    // A stored password opens with the key the desktop's keyring holds. The page does not wait
    // for a slow keyring: it asks on the keyring's own thread and shows the password when the
    // answer comes, the field off meanwhile, so that nothing typed there stands in for it.
    m_blPasswordPending = !m_loadedPassword.IsPlainAtHand();
    if (m_blPasswordPending) {
        // Clearing the field would otherwise emit textChanged and start a save, though the user
        // changed nothing.
        UlvoSignalBlocker blocker(m_pPassword);
        m_pPassword->clear();
        AskPasswordKeyringLater(this, [this] {
            ShowPassword();
            // Needed after the answer as well: the pending flag has changed, and only this call
            // turns the field on again.
            SlotUpdateStatus();
        });
        return;
    }
    UlvoSignalBlocker blocker(m_pPassword);
    m_pPassword->setText(m_loadedPassword.Plain());
}

void ProxyTab::StoreSettings(ClientSettings& settings) const
{
    settings.ProxyType = m_pManual->isChecked() ? 2 : m_pAutoDetect->isChecked() ? 1 : 0;
    settings.ProxyIP = m_pAddress->text();
    bool ok = false;
    // Text that is not a whole decimal number, or is too large for an int, gives port 0: "8080" is
    // stored as 8080, while "80a" and an empty field are stored as 0. LoadSettings shows 0 as
    // empty, so an unset port survives a load and a save.
    const int port = m_pPort->text().toInt(&ok, 10);
    settings.ProxyPort = ok ? port : 0;
    settings.ProxyAuthEnabled = m_pAuth->isChecked();
    settings.ProxyAuthUserName = m_pUserName->text();
    // Not shown yet, the password is kept as it was loaded.
    if (m_blPasswordPending)
        settings.ProxyAuthPasswd = m_loadedPassword;
    else
        settings.ProxyAuthPasswd.SetPlain(m_pPassword->text());
}

void ProxyTab::Retranslate()
{
    m_pNoProxy->setText(GetText(4651));
    m_pAutoDetect->setText(GetText(4652));
    m_pManual->setText(GetText(2505));
    m_pAddressLabel->setText(GetText(4653));
    m_pPortLabel->setText(GetText(3628));
    m_pAuth->setText(GetText(4650));
    m_pUserNameLabel->setText(GetText(3328));
    m_pPasswordLabel->setText(GetText(3619));
}

// Derives the enabled state of the fields from the buttons, without changing a value. With
// auto-detect and authentication ticked, address and port are off while the user name is on. With
// no proxy everything below is off, yet the authentication tick stays and is still stored.
void ProxyTab::SlotUpdateStatus()
{
    const bool manual = m_pManual->isChecked();
    const bool anyProxy = !m_pNoProxy->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_pAddressLabel), static_cast<QWidget*>(m_pAddress),
                            static_cast<QWidget*>(m_pPortLabel), static_cast<QWidget*>(m_pPort)})
        widget->setEnabled(manual);
    m_pAuth->setEnabled(anyProxy);
    // The tick alone is not enough, since it remains set while "no proxy" disables the check box.
    const bool auth = anyProxy && m_pAuth->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_pUserNameLabel), static_cast<QWidget*>(m_pUserName),
                            static_cast<QWidget*>(m_pPasswordLabel)})
        widget->setEnabled(auth);
    // Same rule as the toggled handler in the constructor; the two have to stay in step.
    m_pPassword->setEnabled(auth && !m_blPasswordPending);
}

// ---- GPU ----

namespace {
// Wraps a radio button in a row of its own, with a stretch that keeps it at the left. The row
// becomes the button's parent and owner, so the button may be created without one. Buttons in
// different rows are no longer siblings and lose Qt's automatic exclusivity.
QWidget* RadioRow(QWidget* parent, QRadioButton* radio)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    radio->setParent(row);
    layout->addWidget(radio);
    layout->addStretch();
    return row;
}

// False only when a device object exists and is not initialised; with no device object decoding
// counts as available. Retranslate relies on this when it uses the device after a false result.
bool HwDecodingAvailable()
{
    const D3d9Device* device = D3d9Device::GetInstance();
    return !device || device->IsInitialized();
}
} // namespace

HwAccTab::HwAccTab(QWidget* parent) : QWidget(parent)
{
    m_pDescription = new QLabel(this);
    m_pDescription->setWordWrap(true);
    m_pEnable = new QCheckBox(this);
    m_pIntelligent = new QRadioButton;
    m_pManual = new QRadioButton;
    QWidget* intelligentRow = RadioRow(this, m_pIntelligent);
    QWidget* manualRow = RadioRow(this, m_pManual);
    // Restores the either-or choice between the two buttons, which sit in separate row widgets.
    auto* adjustment = new QButtonGroup(this);
    adjustment->setExclusive(true);
    adjustment->addButton(m_pIntelligent);
    adjustment->addButton(m_pManual);
    m_pCountCaption = new UlvoElideLabel(this);
    m_pCount = new UlvoLineEdit(this, 7, false, -1);
    // The limits come from the setting's own declaration, so the field and the store agree on the
    // legal range.
    const ClientSettingDeclaration count = FindClientSettingDeclaration(QStringLiteral("MaxGpuDecoderNum"));
    m_pCount->SetRange(count.lowest, count.highest, false);
    m_pResolutionCaption = new UlvoElideLabel(this);
    m_pResolution = new UlvoComboBox(this);
    m_pShowLabel = new QCheckBox(this);
    m_pHint = new QLabel(this);
    m_pHint->setWordWrap(true);
    m_pHint->setTextFormat(Qt::RichText);
    m_pHint->setOpenExternalLinks(true);

    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
    grid->setSpacing(8);
    grid->setContentsMargins(8, 0, 8, 8);
    grid->setColumnMinimumWidth(0, 17);
    grid->setColumnMinimumWidth(1, 20);
    grid->setColumnMinimumWidth(3, 250);
    grid->setColumnStretch(4, 1);
    grid->addWidget(m_pDescription, 0, 0, 1, -1);
    grid->addWidget(m_pEnable, 1, 0, 1, -1);
    grid->addWidget(intelligentRow, 2, 1, 1, -1);
    grid->addWidget(manualRow, 3, 1, 1, -1);
    grid->addWidget(m_pCountCaption, 4, 2);
    grid->addWidget(m_pCount, 4, 3);
    grid->addWidget(m_pResolutionCaption, 5, 2);
    grid->addWidget(m_pResolution, 5, 3);
    grid->addWidget(m_pShowLabel, 6, 1, 1, -1);
    grid->setRowStretch(7, 1);
    grid->addWidget(m_pHint, 8, 0, 1, -1);

    // The save signal comes before SlotEnable, which does no harm: StoreSettings reads ticks and
    // values, not enabled states.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_pEnable), static_cast<QAbstractButton*>(m_pIntelligent),
          static_cast<QAbstractButton*>(m_pManual)}) {
        connect(button, &QAbstractButton::toggled, this, &HwAccTab::SigSettingsChanged);
        connect(button, &QAbstractButton::toggled, this, &HwAccTab::SlotEnable);
    }
    // textEdited reports only the user's typing, not text set by the program.
    connect(m_pCount, &QLineEdit::textEdited, this, &HwAccTab::SigSettingsChanged);
    connect(m_pResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &HwAccTab::SigSettingsChanged);
    connect(m_pShowLabel, &QCheckBox::toggled, this, &HwAccTab::SigSettingsChanged);
    // Announces the label's switch to the rest of the program as soon as it is toggled.
    // LoadSettings blocks the check box, so loading a record announces nothing.
    connect(m_pShowLabel, &QCheckBox::toggled, AppSignaler::Instance(), &AppSignaler::SigShowHwAccIcon);
}

void HwAccTab::LoadSettings(const ClientSettings& settings)
{
    {
        UlvoSignalBlocker blocker(
            QList<QObject*>{m_pEnable, m_pIntelligent, m_pManual, m_pCount, m_pResolution, m_pShowLabel});
        m_pEnable->setChecked(settings.EnableGpuDecoder);
        m_pIntelligent->setChecked(settings.AutoBalance);
        // Both buttons have to be set. In an exclusive group Qt ignores unchecking the checked
        // button, so with AutoBalance false the line above may do nothing, and checking this one
        // is what clears the other.
        m_pManual->setChecked(!settings.AutoBalance);
        m_pCount->setText(QString::number(settings.MaxGpuDecoderNum));
        m_pResolution->SetCurrentByData(settings.LowestResolution, -1);
        m_pShowLabel->setChecked(settings.ShowHwLabel);
    }
    SlotEnable();
}

void HwAccTab::StoreSettings(ClientSettings& settings) const
{
    settings.EnableGpuDecoder = m_pEnable->isChecked();
    settings.AutoBalance = m_pIntelligent->isChecked();
    // Without a selection 0 is stored, the value of the list's first entry.
    settings.LowestResolution =
        m_pResolution->currentIndex() < 0 ? 0 : m_pResolution->currentData(Qt::UserRole).toInt();
    settings.ShowHwLabel = m_pShowLabel->isChecked();
    // A result of 0 means the text is legal. Otherwise the record keeps the count it came with, so
    // a half-typed number does not replace the stored one.
    if (m_pCount->Validate() == 0)
        settings.MaxGpuDecoderNum = m_pCount->text().toInt();
}

void HwAccTab::Retranslate()
{
    m_pEnable->setText(GetText(1834));
    m_pIntelligent->setText(GetText(1838));
    m_pManual->setText(GetText(1839));
    m_pCountCaption->setText(QStringLiteral("%1: ").arg(GetText(1840)));
    m_pResolutionCaption->setText(QStringLiteral("%1: ").arg(GetText(1832)));
    m_pShowLabel->setText(GetText(1844));
    {
        // Clearing the list changes the current index, which would save the setting as 0 in the
        // middle of the rebuild.
        UlvoSignalBlocker blocker(m_pResolution);
        const int current = m_pResolution->currentIndex();
        m_pResolution->clear();
        for (const ResolutionItem& item : kResolutions) {
            // The label goes into the translated pattern in place of {0}; the entry without a
            // label has a text of its own.
            const QString text = item.label
                                     ? GetText(1842).replace(QStringLiteral("{0}"), QString::fromLatin1(item.label))
                                     : GetText(737);
            m_pResolution->AddItem(text, item.pixels);
        }
        // The entries keep their order in every language, so the index is enough to restore the
        // choice. On the first run it is -1, which undoes the automatic selection of the first
        // added item and leaves the choice to LoadSettings.
        m_pResolution->setCurrentIndex(current);
    }

    const D3d9Device* device = D3d9Device::GetInstance();
    const QString adapter = device ? device->GetAdapterDesc() : QString();
    // An empty adapter name, or no device object, shows a substitute text instead.
    m_pDescription->setText(GetText(1835).replace(QStringLiteral("{0}"), adapter.isEmpty() ? GetText(1846) : adapter));
    if (HwDecodingAvailable()) {
        m_pHint->setText(QStringLiteral("* %1").arg(GetText(1843)));
        m_pHint->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(QStringLiteral("#36434D")));
        return;
    }
    // The translated hint marks the link with {0} and {1}, replaced by the opening and closing
    // tag. The address is escaped because it stands inside an HTML attribute, where a quote would
    // end it early.
    const QString link = QStringLiteral("<a href=\"%1\" style=\"color:%2\">")
                             .arg(GpuTutorialUrl().toHtmlEscaped(), QStringLiteral("#0079BC"));
    // The device is not null here, as HwDecodingAvailable returned false.
    QString hint = GetText(device->GetHintTextId());
    hint.replace(QStringLiteral("{0}"), link).replace(QStringLiteral("{1}"), QStringLiteral("</a>"));
    m_pHint->setText(QStringLiteral("*%1").arg(hint));
    m_pHint->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(QStringLiteral("#FA4B4B")));
}

// Works down a chain: device, enable tick, manual mode, then count and resolution. If the enable
// tick is off, the manual button is disabled, so the count and resolution are off too although
// manual is still chosen. Ticks are left alone, so an unavailable device does not alter the stored
// choice.
void HwAccTab::SlotEnable()
{
    m_pEnable->setEnabled(HwDecodingAvailable());
    const bool on = m_pEnable->isChecked() && m_pEnable->isEnabled();
    m_pIntelligent->setEnabled(on);
    m_pManual->setEnabled(on);
    m_pShowLabel->setEnabled(on);
    const bool manual = m_pManual->isChecked() && m_pManual->isEnabled();
    for (QWidget* widget : {static_cast<QWidget*>(m_pCountCaption), static_cast<QWidget*>(m_pCount),
                            static_cast<QWidget*>(m_pResolutionCaption), static_cast<QWidget*>(m_pResolution)})
        widget->setEnabled(manual);
}
