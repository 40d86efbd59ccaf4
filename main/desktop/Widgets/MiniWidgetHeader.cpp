/*
 * Sets up one row with the icon and title on the left and the close button on the right. The
 * header takes no action itself: both buttons only raise signals, and the card that owns it
 * decides what follows. Image paths carry a %x and go through ScalePath before they reach a style
 * sheet.
 */
#include "main/desktop/Widgets/MiniWidgetHeader.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// An empty path selects the info icon. The member keeps the path with its %x still in place.
MiniWidgetHeader::MiniWidgetHeader(QWidget* parent, const QString& iconPath)
    : QWidget(parent),
      m_strIconPath(iconPath.isEmpty() ? QStringLiteral(":/Widgets/images/%x/Icon/info_icon.png") : iconPath)
{
    setFixedHeight(32);
    setStyleSheet(QStringLiteral("QLabel#MiniWidetTitle{color: #505A64; font-weight: bold; font-size: 13px;}"));
    m_pIcon = new QPushButton(this);
    m_pIcon->setFixedSize(32, 32);
    m_pIcon->setStyleSheet(QStringLiteral("QWidget{border-image:url(%1);}").arg(ScalePath(m_strIconPath)));
    m_pIcon->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    m_pTitle = new QLabel(this);
    // Must match the selector in the style sheet above letter for letter, or the title loses its
    // colour, weight and size.
    m_pTitle->setObjectName(QStringLiteral("MiniWidetTitle"));
    m_pClose = new UlvoFlatButton(this);
    m_pClose->setFixedSize(24, 24);
    m_pClose->setStyleSheet(ScalePath(
        QStringLiteral("QPushButton{border-image: url(:/Widgets/images/%x/Button/bt_close_normal.png);}"
                       "QPushButton:hover:!pressed{border-image: url(:/Widgets/images/%x/Button/bt_close_hover.png);}"
                       "QPushButton:pressed{border-image: url(:/Widgets/images/%x/Button/bt_close_pressed.png);}"
                       "QPushButton:checked{border-image: url(:/Widgets/images/%x/Button/bt_close_pressed.png);}")));
    m_pClose->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pIcon);
    layout->addWidget(m_pTitle);
    layout->addStretch(1);
    // The fixed width of 24 px caps the button's share, so the spare width goes to the stretch and
    // the button stays at the right edge.
    layout->addWidget(m_pClose, 2);
    // On the press: the panel takes the widget away before the release reaches it.
    connect(m_pClose, &QAbstractButton::pressed, this, &MiniWidgetHeader::SigBtnClosed);
    // Reported on a full click, so a press that is dragged off the icon before its release opens
    // nothing.
    connect(m_pIcon, &QAbstractButton::clicked, this, &MiniWidgetHeader::SigCreateMainApp);
}

void MiniWidgetHeader::SetTitle(const QString& title)
{
    m_pTitle->setText(title);
}
