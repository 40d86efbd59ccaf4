#include "main/app/Archiving/ArchivingAppIcon.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const kTransparentButton = "QPushButton{background: transparent; border: none;}";
}

ArchivingAppIcon::ArchivingAppIcon(QWidget* parent, const QString& iconPath, const QString& text) : QPushButton(parent)
{
    setFixedSize(100, 88);
    setStyleSheet(QLatin1String(kTransparentButton));
    m_pIcon = new QWidget(this);
    m_pIcon->setFixedSize(48, 48);
    m_pIcon->setStyleSheet(
        QStringLiteral("QWidget{border-image:url(%1); background-repeat: no-repeat; background-position: center;}")
            .arg(ScalePath(iconPath)));
    m_pLabel = new QLabel(text, this);
    m_pLabel->setWordWrap(true);
    m_pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pLabel->setFixedSize(100, 32);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pIcon, 0, Qt::AlignHCenter);
    layout->addWidget(m_pLabel);
    m_pOverlay = new QWidget(this);
    m_pOverlay->setStyleSheet(QLatin1String(kTransparentButton));
    m_pOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pOverlay->raise();
    setToolTip(text);
    setEnabled(false);
}

QString ArchivingAppIcon::GetText() const
{
    return m_pLabel->text();
}

void ArchivingAppIcon::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        m_pOverlay->setEnabled(isEnabled());
        setCursor(GetAppCursor(isEnabled() ? 3 : 0));
    }
    QPushButton::changeEvent(event);
}

void ArchivingAppIcon::resizeEvent(QResizeEvent* event)
{
    m_pOverlay->resize(size());
    QPushButton::resizeEvent(event);
}
