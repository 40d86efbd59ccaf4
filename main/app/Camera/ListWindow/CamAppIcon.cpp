#include "main/app/Camera/ListWindow/CamAppIcon.h"

#include "lib/Tools/UlvoAppCursor.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVBoxLayout>

CamAppIcon::CamAppIcon(QWidget* parent) : QPushButton(parent)
{
    setFixedWidth(100);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setStyleSheet(QStringLiteral("QPushButton{background: transparent; border: none;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 5);
    layout->setSpacing(0);
    m_iconFrame = new QWidget(this);
    m_iconFrame->setFixedHeight(48);
    m_iconFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_opacity = new QGraphicsOpacityEffect(m_iconFrame);
    m_opacity->setOpacity(1.0);
    m_iconFrame->setGraphicsEffect(m_opacity);
    auto* frameLayout = new QVBoxLayout(m_iconFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    m_iconImage = new QWidget(m_iconFrame);
    m_iconImage->setFixedSize(48, 48);
    frameLayout->addWidget(m_iconImage, 0, Qt::AlignCenter);
    m_title = new QLabel(this);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFixedSize(90, 28);
    layout->addWidget(m_iconFrame);
    layout->addWidget(m_title);
    // A push button sizes itself by its text, of which it has none: the image and the title
    // below it set its height.
    setMinimumHeight(layout->sizeHint().height());
    setEnabled(false);
    hide();
}

void CamAppIcon::SetIconImage(const QString& path)
{
    m_iconImage->setStyleSheet(QStringLiteral("QWidget{border-image: url(%1);}").arg(path));
}

void CamAppIcon::SetTitle(const QString& text)
{
    m_title->setText(text);
    setToolTip(text);
}

double CamAppIcon::GetOpacity() const
{
    return m_opacity->opacity();
}

void CamAppIcon::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        const bool enabled = isEnabled();
        m_opacity->setOpacity(enabled ? 1.0 : 0.4);
        m_title->setEnabled(enabled);
        setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QPushButton::changeEvent(event);
}
