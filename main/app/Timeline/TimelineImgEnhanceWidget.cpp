/*
 * Builds a fixed-size window around one ImageEnhancePanel and passes values both ways: the setters
 * hand them down to the panel, and the panel's change signals go out again as the window's own
 * signals of the same names. The window keeps no copy of the values. SetName only stores the name,
 * so a caller has to call RefreshTitle after it for the window title to change.
 */
#include "main/app/Timeline/TimelineImgEnhanceWidget.h"
#include "gui/Widget/ImageEnhancePanel.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"

#include <QLabel>
#include <QLayout>

TimelineImgEnhanceWidget::TimelineImgEnhanceWidget(UlvoBaseWindow* parentApp) : UlvoBaseWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(350, 408);
    SetParentAppWin(parentApp);
    if (UlvoWindowHeader* header = GetHeader())
        header->SetButtonCount(1);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("ImgEnhanceTitle"));
    m_pTitle->setMinimumSize(100, 28);
    AddContentWidget(m_pTitle);
    m_pPanel = new ImageEnhancePanel(this);
    // The title stands over the sliders' column, inset as far as the panel insets them.
    const QMargins inset = m_pPanel->layout()->contentsMargins();
    // The inset is read from the panel's layout, so this has to wait until the panel exists,
    // although the title is made first.
    m_pTitle->setContentsMargins(inset.left(), 0, inset.right(), 0);
    AddContentWidget(m_pPanel);
    connect(m_pPanel, &ImageEnhancePanel::SigBrightnessChanged, this, &TimelineImgEnhanceWidget::SigBrightnessChanged);
    connect(m_pPanel, &ImageEnhancePanel::SigContrastChanged, this, &TimelineImgEnhanceWidget::SigContrastChanged);
    connect(m_pPanel, &ImageEnhancePanel::SigSaturationChanged, this, &TimelineImgEnhanceWidget::SigSaturationChanged);
    connect(m_pPanel, &ImageEnhancePanel::SigSharpnessChanged, this, &TimelineImgEnhanceWidget::SigSharpnessChanged);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &TimelineImgEnhanceWidget::SlotClose);
    // Comes last because RefreshTitle writes to m_pTitle without a null check.
    RefreshTitle();
}

void TimelineImgEnhanceWidget::SetBrightness(int value)
{
    if (m_pPanel)
        m_pPanel->SetBrightness(value);
}

void TimelineImgEnhanceWidget::SetContrast(int value)
{
    if (m_pPanel)
        m_pPanel->SetContrast(value);
}

void TimelineImgEnhanceWidget::SetSaturation(int value)
{
    if (m_pPanel)
        m_pPanel->SetSaturation(value);
}

void TimelineImgEnhanceWidget::SetSharpness(int value)
{
    if (m_pPanel)
        m_pPanel->SetSharpness(value);
}

void TimelineImgEnhanceWidget::RefreshTitle()
{
    SetTitle(m_strName);
    m_pTitle->setText(GetTextByKey(QStringLiteral("tq_common_common_image_enhancement")));
}

void TimelineImgEnhanceWidget::SlotClose()
{
    // With WA_DeleteOnClose set, an accepted close also deletes the window, so pointers kept to it
    // or its panel must not be used afterwards.
    close();
}
