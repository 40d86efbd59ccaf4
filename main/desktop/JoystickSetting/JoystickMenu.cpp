/*
 * Offers the supported joystick models as two buttons in a small panel at the top right corner of
 * its parent. Both buttons share one slot, which finds the model from the sender, hides the panel
 * and opens the settings for that model. An installed m_openSetting callback takes the place of
 * the default opener. Position and stacking are set anew whenever the panel is shown.
 */
#include "main/desktop/JoystickSetting/JoystickMenu.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "lib/Joystick/JoystickTypes.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
constexpr int kMenuTitleTextId = 2112;

// The label is the model name derived from the type, so the button's text and the type that
// SlotItemChecked opens must be kept in step by hand.
UlvoBaseButton* MakeModelButton(QWidget* parent, JOYSTICK_TYPE type)
{
    auto* button = new UlvoBaseButton(parent);
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    button->setFixedHeight(36);
    button->SetElidedText(JoystickTypeToModelName(type));
    button->adjustSize();
    return button;
}
} // namespace

JoystickMenu::JoystickMenu(QWidget* parent) : QWidget(parent)
{
    setProperty("StickTo", true);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
    m_pTitle = new QLabel(GetText(kMenuTitleTextId), this);
    m_pTitle->setAlignment(Qt::AlignHCenter);
    m_pTitle->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pTitle->setFixedHeight(23);
    auto* separator = new QWidget(this);
    separator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("QWidget{border-bottom: 1px solid #D4D4D4;}"));
    m_pModel1 = MakeModelButton(this, JOYSTICK_AXIS_T8311);
    m_pModel2 = MakeModelButton(this, JOYSTICK_CH_IPD);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 6);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pTitle);
    layout->addWidget(separator);
    layout->addSpacing(2);
    layout->addWidget(m_pModel1);
    layout->addWidget(m_pModel2);
    new UlvoWidgetShadow(this);
    connect(m_pModel1, &QPushButton::clicked, this, &JoystickMenu::SlotItemChecked);
    connect(m_pModel2, &QPushButton::clicked, this, &JoystickMenu::SlotItemChecked);
}

void JoystickMenu::SlotItemChecked()
{
    JOYSTICK_TYPE type = JOYSTICK_NONE;
    // sender() is set only while a signal is being delivered; a direct call of this slot matches
    // neither button and leaves the menu open.
    if (sender() == m_pModel1)
        type = JOYSTICK_AXIS_T8311;
    else if (sender() == m_pModel2)
        type = JOYSTICK_CH_IPD;
    else
        return;
    // Hidden first, so the menu is already gone when the settings open, even if the opener does
    // not return at once.
    hide();
    if (m_openSetting)
        m_openSetting(type);
    else
        OpenJoystickSetting(type);
}

void JoystickMenu::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass does not draw the background and border of a style sheet by itself;
    // drawing PE_Widget through the style makes them appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void JoystickMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWidget* parent = parentWidget()) {
        // Computed on each show because the parent's width may have changed since the last one;
        // raise() then puts the panel above siblings that were created or raised later.
        move(parent->width() - width(), 0);
        raise();
    }
}
