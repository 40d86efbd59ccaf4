#include "main/misc/RecordingPlayer/FadeOutImageLabel.h"
#include "main/misc/RecordingPlayer/RecPlayerImages.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPlayerBackground.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRegion>
#include <QVBoxLayout>

namespace {
// Notes where the picture under the shade was drawn in the paint pass under way.
class PictureRepaints : public QObject
{
public:
    using QObject::QObject;
    // The region of the picture's last paint, in its own coordinates; emptied.
    QRegion Take()
    {
        QRegion drawn;
        drawn.swap(m_Drawn);
        return drawn;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_Drawn = static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion m_Drawn;
};

// The shade's opacity. Qt draws a widget's effect over the bounding rectangle of the region
// it repaints, while the widgets under it are repainted in the region itself: two views
// updating beside the player repaint two opposite corners of the picture, and the shade
// darkened the other two again at every such pass until they were black. The shade is
// drawn only where the picture was drawn anew in the same pass.
class ShadeEffect : public QGraphicsOpacityEffect
{
public:
    ShadeEffect(PictureRepaints* picture, const QWidget* pictureWidget, const QWidget* shade)
        : QGraphicsOpacityEffect(const_cast<QWidget*>(shade)), m_pPicture(picture), m_pPictureWidget(pictureWidget),
          m_pShadeWidget(shade)
    {
    }

protected:
    void draw(QPainter* painter) override
    {
        const QRegion drawn = m_pPicture->Take().translated(m_pPictureWidget->pos() - m_pShadeWidget->pos());
        painter->save();
        painter->setClipRegion(drawn, Qt::IntersectClip);
        QGraphicsOpacityEffect::draw(painter);
        painter->restore();
    }

private:
    PictureRepaints* m_pPicture;
    const QWidget* m_pPictureWidget;
    const QWidget* m_pShadeWidget;
};
} // namespace

FadeOutImageLabel::FadeOutImageLabel(QWidget* parent) : QWidget(parent)
{
    InitRecPlayerImages();
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setObjectName(QStringLiteral("SectionViewCamName"));
    m_pNameLabel->setAlignment(Qt::AlignCenter);
    BindPlayerBackgroundColor(m_pNameLabel);
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setScaledContents(true);
    auto* repaints = new PictureRepaints(m_pImageLabel);
    m_pImageLabel->installEventFilter(repaints);
    m_pShade = new QWidget(this);
    m_pShade->setStyleSheet(QStringLiteral("background-color: #000000;"));
    m_pShadeEffect = new ShadeEffect(repaints, m_pImageLabel, m_pShade);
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
