#include "gui/Panel/UlvoLoadingMask.h"

#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoListener.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
const char* const kBoxStyle =
    "QWidget#LoadWidgetBg{background-color: #FAFAFA; border: 1px solid #B2B2B2; border-radius: 3px;}";
const int kLoadingTextId = 3422;
} // namespace

UlvoLoadingWidget::UlvoLoadingWidget(QWidget* parent) : QWidget(parent)
{
    m_pMovie = new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Loading/icon_loading.gif"), this);
    m_pMovie->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMovie->setFixedSize(24, 24);
    m_pMovie->setStyleSheet(QStringLiteral("QLabel{background: transparent;}"));
    m_pText = new QLabel(this);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(8);
    layout->addWidget(m_pMovie);
    layout->addWidget(m_pText);
    setObjectName(QStringLiteral("LoadWidgetBg"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setFixedHeight(40);
    setLayout(layout);
    UlvoDropShadowEffect::ApplyEffect(this, 0, true);
    setStyleSheet(QString::fromLatin1(kBoxStyle));
    FixShadowShape(true);
    // Sized by its layout: sized before it had one, the box kept the bounds of its unplaced
    // children and cut its text to a few letters.
    SetText(::GetText(kLoadingTextId));
}

void UlvoLoadingWidget::SetText(const QString& text)
{
    m_pText->setStyleSheet(
        QStringLiteral("QLabel{background-color: transparent; color: #FFF; font-size: 16px; color: #36434D;}"));
    m_pText->setText(text);
    adjustSize();
}

QString UlvoLoadingWidget::GetText() const
{
    return m_pText->text();
}

void UlvoLoadingWidget::RetranslateText()
{
    SetText(::GetText(kLoadingTextId));
}

void UlvoLoadingWidget::SetBackgroundStyle(int style)
{
    if (style == 0)
        setStyleSheet(QString::fromLatin1(kBoxStyle));
    else if (style == 1)
        setStyleSheet(QStringLiteral("QWidget#LoadWidgetBg{background-color: transparent; border: 0px;}"));
    // Without its box, the outline is the spinner's frame and the text.
    if (style == 0 || style == 1)
        FixShadowShape(style == 0);
}

void UlvoLoadingWidget::FixShadowShape(bool fixed)
{
    // The light box is opaque inside its border: the spinner's frames never change its shadow.
    if (auto* effect = qobject_cast<UlvoDropShadowEffect*>(graphicsEffect()))
        effect->SetFixedShape(fixed);
}

void UlvoLoadingWidget::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

void UlvoLoadingWidget::showEvent(QShowEvent*)
{
    m_pMovie->Start();
}

void UlvoLoadingWidget::hideEvent(QHideEvent*)
{
    m_pMovie->Stop();
}

UlvoLoadingMask::UlvoLoadingMask(QWidget* maskingWidget) : QWidget(maskingWidget), m_loadingWidget(this)
{
    setObjectName(QStringLiteral("MaskBackground"));
    setMinimumSize(150, 80);
    SetBackgroundStyle(0);
    m_loadingWidget.hide();
    hide();
}

void UlvoLoadingMask::Show(bool blShowLoading)
{
    QWidget* parent = parentWidget();
    if (!parent) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "ERROR: masking widget is not set in UlvoLoadingMask");
        return;
    }
    if (isVisible())
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "WARNING: the mask is already shown");
    raise();
    show();
    if (blShowLoading)
        m_loadingWidget.show();
    resize(parent->size());
    UpdateLoadingPos();
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Show loading mask [w: %d, h: %d]", parent->width(),
             parent->height());
}

void UlvoLoadingMask::Hide()
{
    if (!parentWidget()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "ERROR: masking widget is not set in UlvoLoadingMask");
        return;
    }
    if (isHidden())
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "WARNING: the mask is already hidden");
    if (m_loadingWidget.isVisible())
        m_loadingWidget.hide();
    hide();
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Hide loading mask");
}

void UlvoLoadingMask::SetText(const QString& text)
{
    m_loadingWidget.SetText(text);
    UpdateLoadingPos();
}

void UlvoLoadingMask::RetranslateText()
{
    m_loadingWidget.RetranslateText();
    UpdateLoadingPos();
}

void UlvoLoadingMask::SetBackgroundStyle(int style)
{
    if (style == 0)
        setStyleSheet(QStringLiteral("QWidget#MaskBackground{background-color: rgba(238, 238, 238, 0.5);}"));
    else if (style == 1)
        setStyleSheet(QStringLiteral("QWidget#MaskBackground{background-color: transparent;}"));
}

void UlvoLoadingMask::EnabledSizeTracking()
{
    if (!parentWidget()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "can't Enable size trracking without Masking widget");
        return;
    }
    auto* listener = new UlvoListener(this);
    parentWidget()->installEventFilter(listener);
    connect(listener, &UlvoListener::SigResizeListened, this, [this](QWidget* watched, QResizeEvent*) {
        if (!isHidden())
            resize(watched->size());
    });
}

void UlvoLoadingMask::UpdateLoadingPos()
{
    const QSize box = m_loadingWidget.size();
    if (box.width() > width() || box.height() > height()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "WARNING: loading widget bigger than masking widget");
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "\t\t loading widget = (%d, %d), masking widget = (%d, %d)",
                 box.width(), box.height(), width(), height());
    }
    const int dx = qRound((width() - box.width()) / 2.0);
    const int dy = qRound((height() - box.height()) / 2.0);
    // The box is a child of the mask, so its position is relative to the mask itself.
    m_loadingWidget.move(dx, dy);
}

void UlvoLoadingMask::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

void UlvoLoadingMask::AddPassThrough(QAbstractButton* button)
{
    if (button && !m_passThrough.contains(button))
        m_passThrough.append(button);
}

QAbstractButton* UlvoLoadingMask::PassThroughAt(const QPoint& pos) const
{
    const QPoint global = mapToGlobal(pos);
    for (const QPointer<QAbstractButton>& button : m_passThrough)
        if (button && button->isVisible() && button->isEnabled() &&
            QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(global))
            return button;
    return nullptr;
}

void UlvoLoadingMask::mousePressEvent(QMouseEvent* event)
{
    m_pPressed = event->button() == Qt::LeftButton ? PassThroughAt(event->pos()) : nullptr;
    if (m_pPressed)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void UlvoLoadingMask::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<QAbstractButton> pressed = m_pPressed;
    m_pPressed = nullptr;
    if (pressed && event->button() == Qt::LeftButton && PassThroughAt(event->pos()) == pressed) {
        event->accept();
        // The click may close and delete the window, this mask with it: nothing runs after it.
        pressed->click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void UlvoLoadingMask::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit SigFocusIn();
}

void UlvoLoadingMask::resizeEvent(QResizeEvent* event)
{
    UpdateLoadingPos();
    QWidget::resizeEvent(event);
}

UlvoListEmptyPanel::UlvoListEmptyPanel(QWidget* parent) : QWidget(parent)
{
    m_pIcon = new QLabel(this);
    m_pIcon->setObjectName(QStringLiteral("ListEmptyPanelIcon"));
    m_pIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pIcon->setAlignment(Qt::AlignCenter);
    m_pIcon->setFixedSize(108, 108);
    m_pText = new QLabel(this);
    m_pText->setObjectName(QStringLiteral("ListEmptyPanelText"));
    m_pText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pText->setAlignment(Qt::AlignCenter);
    m_pText->setWordWrap(true);
    auto* iconRow = new QHBoxLayout;
    iconRow->setAlignment(Qt::AlignCenter);
    iconRow->addWidget(m_pIcon);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addStretch(1);
    layout->addLayout(iconRow);
    layout->addWidget(m_pText);
    layout->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void UlvoListEmptyPanel::SetText(const QString& text)
{
    m_pText->setText(text);
}
