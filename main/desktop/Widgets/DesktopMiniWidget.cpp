/*
 * Builds the frame of a card: the header takes the first row of the layout, and a subclass adds
 * its content below through BodyLayout. The header's close press is passed on as the card's own
 * signal for the panel to act on.
 */
#include "main/desktop/Widgets/DesktopMiniWidget.h"
#include "resources/desktop/UlvoDesktopResources.h"

#include "main/desktop/Widgets/MiniWidgetHeader.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

DesktopMiniWidget::DesktopMiniWidget(QWidget* parent, const QString& iconPath)
    : QWidget(parent), m_strIconPath(iconPath)
{
    // Its icon and buttons live in the application core's bundle.
    InitDesktopResources();
    m_pHeader = new MiniWidgetHeader(this, iconPath);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(5, 5, 5, 5);
    m_pLayout->setSpacing(5);
    m_pLayout->addWidget(m_pHeader);
    connect(m_pHeader, &MiniWidgetHeader::SigBtnClosed, this, &DesktopMiniWidget::SigBtnClosed);
    // The slot is virtual, so a click on the icon reaches the subclass's override; the base
    // version does nothing.
    connect(m_pHeader, &MiniWidgetHeader::SigCreateMainApp, this, [this] { SlotCreateMainApp(); });
    m_pHeader->Retranslate();
}

void DesktopMiniWidget::Retranslate()
{
    m_pHeader->Retranslate();
}

void DesktopMiniWidget::SetTitle(const QString& title)
{
    m_pHeader->SetTitle(title);
}

void DesktopMiniWidget::SetIconCursor(const QCursor& cursor)
{
    m_pHeader->GetIconButton()->setCursor(cursor);
}

void DesktopMiniWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Qt does not paint a style sheet background for a QWidget subclass by itself; this primitive
    // does.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void DesktopMiniWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The refresh is tied to the show and not to the constructor, where the subclass's override
    // could not be called yet.
    RefreshData();
}
