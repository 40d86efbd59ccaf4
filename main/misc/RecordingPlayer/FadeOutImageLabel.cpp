#include "main/misc/RecordingPlayer/FadeOutImageLabel.h"
#include "main/misc/RecordingPlayer/RecPlayerImages.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Window/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPlayerBackground.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

FadeOutImageLabel::FadeOutImageLabel(QWidget* parent) : QWidget(parent)
{
    InitRecPlayerImages();
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setObjectName(QStringLiteral("SectionViewCamName"));
    m_pNameLabel->setAlignment(Qt::AlignCenter);
    BindPlayerBackgroundColor(m_pNameLabel);
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setScaledContents(true);
    m_pShade = new QWidget(this);
    m_pShade->setStyleSheet(QStringLiteral("background-color: #000000;"));
    m_pShadeEffect = new QGraphicsOpacityEffect(m_pShade);
    m_pShadeEffect->setOpacity(0.0);
    m_pShade->setGraphicsEffect(m_pShadeEffect);
    m_pPlayButton = new QWidget(this);
    m_pPlayButton->setObjectName(QStringLiteral("ButtonPlay"));
    m_pPlayButton->setCursor(GetAppCursor(3));
    m_pPlayButton->setProperty("BtnPlayPressed", false);
    m_pPlayButton->setMinimumSize(108, 108);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPlayButton, 0, Qt::AlignCenter);
}

void FadeOutImageLabel::SetImage(const QPixmap& pixmap)
{
    QPixmap scaled = pixmap;
    scaled.setDevicePixelRatio(GetDevicePixelRatio());
    m_pImageLabel->setPixmap(scaled);
}

void FadeOutImageLabel::SetText(const QString& text)
{
    m_pNameLabel->setText(text);
    m_pNameLabel->setToolTip(text);
}

void FadeOutImageLabel::StartFadeOut()
{
    auto* animation = new QPropertyAnimation(m_pShadeEffect, "opacity", this);
    animation->setDuration(500);
    animation->setStartValue(0.0);
    animation->setEndValue(0.5);
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

double FadeOutImageLabel::GetShadeOpacity() const
{
    return m_pShadeEffect->opacity();
}

void FadeOutImageLabel::showEvent(QShowEvent* event)
{
    m_pImageLabel->show();
    m_pShade->show();
    m_pImageLabel->stackUnder(m_pShade);
    m_pPlayButton->raise();
    QWidget::showEvent(event);
}

void FadeOutImageLabel::hideEvent(QHideEvent* event)
{
    m_pShadeEffect->setOpacity(0.0);
    m_pImageLabel->clear();
    QWidget::hideEvent(event);
}

void FadeOutImageLabel::SetPressed(bool pressed)
{
    m_pPlayButton->setProperty("BtnPlayPressed", pressed);
    RepolishWidget(m_pPlayButton);
}

void FadeOutImageLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pPlayButton->geometry().contains(event->pos()))
        SetPressed(true);
    event->accept();
}

void FadeOutImageLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = event->button() == Qt::LeftButton && m_pPlayButton->geometry().contains(event->pos()) &&
                       m_pPlayButton->property("BtnPlayPressed").toBool();
    SetPressed(false);
    event->accept();
    if (click)
        emit SigPlayClicked();
}

void FadeOutImageLabel::resizeEvent(QResizeEvent* event)
{
    m_pNameLabel->setGeometry(0, 0, width(), 21);
    m_pImageLabel->setGeometry(0, 21, width(), height() - 21);
    m_pShade->setGeometry(0, 21, width(), height() - 21);
    QWidget::resizeEvent(event);
}
