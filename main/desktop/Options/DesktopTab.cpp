/*
 * Edits the desktop's colours and wallpaper and previews them as they change. The controls'
 * signals lead to slots that emit SigSetShortcutTextColor or SigSetWallpaper, and nearly every
 * change other than the text colour goes through SlotSetWallpaper, which reads the whole current
 * state from the controls. The thumbnail is more than a picture: it holds the path, type and image
 * of the chosen wallpaper, which the preview and GetWallpaperSetting both read. InitSettings loads
 * with signals blocked, and Revert ends with a fresh preview of the restored state.
 */
#include "main/desktop/Options/DesktopTab.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoColorField.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/desktop/Options/ImageSelectorWidget.h"
#include "main/desktop/Options/OptionsFields.h"
#include "main/desktop/Options/ThumbnailWidget.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

const QString DesktopTab::kDefaultTextColor = QStringLiteral("#FFFFFF");
const QString DesktopTab::kDefaultBgColor = QStringLiteral("#0079BC");

namespace {
QLabel* MakeRowLabel(const QString& key, QWidget* parent)
{
    auto* label = new QLabel(GetTextByKey(key) + QLatin1Char(':'), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(30, 3, 0, 0);
    return label;
}
} // namespace

DesktopTab::DesktopTab(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnStretch(2, 1);
    // The thumbnail spans rows 4 to 7, and the empty row 7 takes the spare height, so the name,
    // button and position box stay together at the top.
    grid->setRowStretch(7, 1);

    m_pCustomColor = MakeOptionsCheckBox(QStringLiteral("options_customize_color"), this);
    m_pTextColor = new UlvoColorField(this);
    m_pBgColor = new UlvoColorField(this);
    m_pCustomWallpaper = MakeOptionsCheckBox(QStringLiteral("options_customize_wallpaper"), this);
    m_pThumbnail = new ThumbnailWidget(this);
    m_pThumbnail->setFixedHeight(ThumbnailWidget::kMaxHeight);
    m_pThumbnail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pImageName = new QLabel(this);
    m_pSelectButton = new UlvoButton(GetTextByKey(QStringLiteral("options_select_image")), this);
    m_pPosition = new UlvoComboBox(this);
    m_pPosition->setFixedWidth(190);
    // The index in this list is cast straight to DESKTOP_WALLPAPER_POS and back, so the entries
    // have to stay in the order of that enum.
    for (const char* key : {"options_login_background_position_center", "options_login_background_position_fill",
                            "options_login_background_position_fit", "options_login_background_position_stretch",
                            "options_login_background_position_tile"})
        m_pPosition->AddItem(GetTextByKey(QLatin1String(key)));

    grid->addWidget(m_pCustomColor, 0, 0, 1, 2);
    grid->addWidget(MakeRowLabel(QStringLiteral("options_text_color"), this), 1, 0);
    grid->addWidget(m_pTextColor, 1, 1, 1, 2);
    grid->addWidget(MakeRowLabel(QStringLiteral("options_background_color"), this), 2, 0);
    grid->addWidget(m_pBgColor, 2, 1, 1, 2);
    grid->addWidget(m_pCustomWallpaper, 3, 0, 1, 2);
    grid->addWidget(m_pThumbnail, 4, 0, 4, 1);
    grid->addWidget(m_pImageName, 4, 1, 1, 2);
    grid->addWidget(m_pSelectButton, 5, 1, Qt::AlignTop);
    grid->addWidget(m_pPosition, 6, 1, 1, 2, Qt::AlignTop);

    // Qt runs slots in the order they were connected. These connections come before the preview
    // ones below, so the fields already have their new enabled state when SlotCustomColorEnabled
    // validates them.
    for (QWidget* w : {static_cast<QWidget*>(m_pTextColor), static_cast<QWidget*>(m_pBgColor)})
        connect(m_pCustomColor, &QAbstractButton::toggled, w, &QWidget::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(m_pSelectButton), static_cast<QWidget*>(m_pPosition)})
        connect(m_pCustomWallpaper, &QAbstractButton::toggled, w, &QWidget::setEnabled);
    // The boxes start unticked and have sent no signal yet, so the dependent controls are disabled
    // by hand.
    m_pTextColor->setEnabled(false);
    m_pBgColor->setEnabled(false);
    m_pSelectButton->setEnabled(false);
    m_pPosition->setEnabled(false);

    connect(m_pCustomColor, &QAbstractButton::toggled, this, &DesktopTab::SlotCustomColorEnabled);
    connect(m_pCustomWallpaper, &QAbstractButton::toggled, this, &DesktopTab::SlotSetWallpaper);
    connect(m_pTextColor, &UlvoColorField::SigTextChanged, this, &DesktopTab::SlotSetShortcutTextColor);
    connect(m_pBgColor, &UlvoColorField::SigTextChanged, this, &DesktopTab::SlotSetWallpaperBgColor);
    connect(m_pPosition, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DesktopTab::SlotSetWallpaper);
    connect(m_pSelectButton, &QAbstractButton::clicked, this, &DesktopTab::SlotOpenSelectImageWin);
}

void DesktopTab::InitSettings(UserSettingMgr* mgr)
{
    // Without a settings manager the controls stay as they are.
    if (!mgr) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "pUserSettingMgr is null.");
        return;
    }
    // Loading previews nothing.
    const QSignalBlocker b1(m_pCustomColor), b2(m_pCustomWallpaper), b3(m_pTextColor), b4(m_pBgColor), b5(m_pPosition);
    const bool customColor = mgr->IsCustomizeColor();
    m_pCustomColor->setChecked(customColor);
    m_pTextColor->SetColor(mgr->GetShortcutTextColor());
    m_pBgColor->SetColor(mgr->GetBackgroundColor());
    // The blocked boxes send no toggled signal, so the enabling that is normally connected to them
    // is repeated here, and again for the wallpaper controls below.
    m_pTextColor->setEnabled(customColor);
    m_pBgColor->setEnabled(customColor);
    const bool customWallpaper = mgr->IsCustomizeWallpaper();
    m_pCustomWallpaper->setChecked(customWallpaper);
    m_pSelectButton->setEnabled(customWallpaper);
    m_pPosition->setEnabled(customWallpaper);
    m_pPosition->setCurrentIndex(int(mgr->GetWallpaperPos()));
    m_pThumbnail->SetPixmap(QPixmap::fromImage(mgr->GetCustomWallpaper()));
    m_pThumbnail->SetPath(mgr->GetWallpaperPath());
    m_pThumbnail->SetType(mgr->GetWallpaperType());
}

QString DesktopTab::ColorText(const UlvoColorField* field) const
{
    return field->GetColorEdit()->text();
}

bool DesktopTab::AreColorsLegal() const
{
    return m_pTextColor->IsLegal() && m_pBgColor->IsLegal();
}

void DesktopTab::SlotCustomColorEnabled(bool blEnabled)
{
    // Unticking the box previews the default text colour but leaves the operator's own colour in
    // the field, so ticking it again brings that colour back.
    const QString text = blEnabled ? ColorText(m_pTextColor) : kDefaultTextColor;
    m_pTextColor->Validate();
    if (QColor::isValidColor(text))
        emit SigSetShortcutTextColor(text);
    const QString background = blEnabled ? ColorText(m_pBgColor) : kDefaultBgColor;
    m_pBgColor->Validate();
    // The background text only decides whether a preview goes out; SlotSetWallpaper reads the
    // field again and sends the state of the tick box along with it.
    if (QColor::isValidColor(background))
        SlotSetWallpaper();
}

void DesktopTab::SlotSetShortcutTextColor(const QString& strColor)
{
    m_pTextColor->Validate();
    // Unfinished input is marked by Validate but not previewed: "#0079B" is no colour, while
    // "#007" already counts as one in the three-digit form.
    if (QColor::isValidColor(strColor))
        emit SigSetShortcutTextColor(strColor);
}

void DesktopTab::SlotSetWallpaperBgColor(const QString& strColor)
{
    m_pBgColor->Validate();
    if (QColor::isValidColor(strColor))
        SlotSetWallpaper();
}

void DesktopTab::SlotSetWallpaper()
{
    // A ticked box with no image chosen shows no wallpaper.
    const bool customWallpaper = m_pCustomWallpaper->isChecked() && !m_pThumbnail->GetPath().isEmpty();
    // The bounds turn a box without a selection, index -1, into position 0, so the cast stays
    // within the five listed entries.
    emit SigSetWallpaper(m_pCustomColor->isChecked(), customWallpaper, ColorText(m_pBgColor),
                         DESKTOP_WALLPAPER_POS(qBound(0, m_pPosition->currentIndex(), 4)),
                         m_pThumbnail->GetPixmap().toImage());
}

void DesktopTab::SlotOpenSelectImageWin()
{
    // The choice comes back later through SigSelectImage; until then the thumbnail and the preview
    // are unchanged.
    auto* selector = new ImageSelectorWidget();
    connect(selector, &ImageSelectorWidget::SigSelectImage, this, &DesktopTab::SlotSelectImage);
    selector->SetParentModalWin(GetParentBaseWin(this));
    // With a desktop host the selector opens inside it, otherwise as a window of its own.
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(selector);
    else
        selector->show();
    MoveIntoAvailableArea(selector, 0);
}

void DesktopTab::SlotSelectImage(const QString& strName, const QString& strSavePath, const QPixmap& Pixmap,
                                 DESKTOP_WALLPAPER_TYPE Type)
{
    m_pImageName->setText(strName);
    m_pThumbnail->SetPixmap(Pixmap);
    m_pThumbnail->SetPath(strSavePath);
    m_pThumbnail->SetType(Type);
    // Comes last because it takes path and image from the thumbnail; called earlier, it would
    // preview the previous wallpaper.
    SlotSetWallpaper();
}

// Collects the page's state for saving without checking it: colours are the raw field texts, so
// AreColorsLegal has to be asked separately.
WallpaperSetting DesktopTab::GetWallpaperSetting() const
{
    WallpaperSetting setting;
    setting.customColor = m_pCustomColor->isChecked();
    setting.textColor = ColorText(m_pTextColor);
    setting.bgColor = ColorText(m_pBgColor);
    // This is the plain tick, unlike in the preview, where a ticked box without an image counts as
    // no wallpaper. Here that case shows as true with an empty path.
    setting.customWallpaper = m_pCustomWallpaper->isChecked();
    setting.position = DESKTOP_WALLPAPER_POS(qBound(0, m_pPosition->currentIndex(), 4));
    setting.path = m_pThumbnail->GetPath();
    setting.type = m_pThumbnail->GetType();
    setting.image = m_pThumbnail->GetPixmap().toImage();
    return setting;
}

bool DesktopTab::IsDirty()
{
    // Picking another image counts through the thumbnail. Unlike on the Advanced page, the
    // dependent controls count here even while their box is unticked.
    return m_pCustomColor->IsDirty() || m_pTextColor->IsDirty() || m_pBgColor->IsDirty() ||
           m_pCustomWallpaper->IsDirty() || m_pThumbnail->IsDirty() || m_pPosition->IsDirty();
}

void DesktopTab::Commit()
{
    // The same six controls that IsDirty asks; a new control has to be added to IsDirty, Commit
    // and Revert alike.
    m_pCustomColor->Commit();
    m_pTextColor->Commit();
    m_pBgColor->Commit();
    m_pCustomWallpaper->Commit();
    m_pThumbnail->Commit();
    m_pPosition->Commit();
}

void DesktopTab::Revert()
{
    m_pCustomColor->Revert();
    m_pTextColor->Revert();
    m_pBgColor->Revert();
    m_pCustomWallpaper->Revert();
    m_pThumbnail->Revert();
    m_pPosition->Revert();
    // Sent once all six controls are back, so the last preview does not mix restored and edited
    // values.
    SlotSetWallpaper();
}
