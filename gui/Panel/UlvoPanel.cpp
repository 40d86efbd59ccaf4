#include "gui/Panel/UlvoPanel.h"

#include "gui/Panel/PanelHeaderButton.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {
const int kFoldDurationMs = 200;
}

UlvoPanel::UlvoPanel(QWidget* parent) : QWidget(parent)
{
    m_pContentArea = new QWidget(this);
    m_pContent = new QWidget(m_pContentArea);
    m_pHeader = new PanelHeaderButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pHeader, 0, Qt::AlignTop);
    layout->addWidget(m_pContentArea, 0, Qt::AlignTop);
    layout->setAlignment(Qt::AlignTop);

    m_pHeader->setFixedHeight(28);
    // A heading, not a field: as the other buttons it takes no keyboard focus, so a page opens
    // with its first field in focus and no focus box around its first title.
    m_pHeader->setFocusPolicy(Qt::NoFocus);
    m_pHeader->setContextMenuPolicy(Qt::NoContextMenu);
    m_pHeader->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    m_pHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The style sheet gives the header its font only when it is polished: the title is measured
    // again then, so the info icon and the sub-title follow the title as drawn.
    m_pHeader->installEventFilter(this);

    m_pPosAnimation = new QPropertyAnimation(this);
    m_pPosAnimation->setDuration(kFoldDurationMs);
    m_pHeightAnimation = new QPropertyAnimation(this);
    m_pHeightAnimation->setDuration(kFoldDurationMs);

    connect(m_pHeader, &QAbstractButton::toggled, this, &UlvoPanel::SlotCollapse);
    connect(m_pHeightAnimation, &QVariantAnimation::valueChanged, this, &UlvoPanel::SlotAdjustSize);
    // Only the parent known at construction follows the panel's size.
    if (parent)
        connect(this, &UlvoPanel::SigSizeChanged, parent, &QWidget::adjustSize);
}

void UlvoPanel::SetAnimationDuration(int msecs)
{
    m_pPosAnimation->setDuration(msecs);
    m_pHeightAnimation->setDuration(msecs);
}

void UlvoPanel::SetTitle(const QString& title)
{
    m_strTitle = title;
    UpdateHeaderLayout();
}

void UlvoPanel::SetSubTitle(const QString& text)
{
    if (!m_pSubTitle) {
        m_pSubTitle = new QLabel(m_pHeader);
        m_pSubTitle->setFixedHeight(28);
        // Clicks on the sub-title belong to the header.
        m_pSubTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_pSubTitle->setText(text);
    UpdateHeaderLayout();
}

void UlvoPanel::ClearSubTitle()
{
    SetSubTitle(QString());
}

void UlvoPanel::SetInfoTip(const QString& text)
{
    // One icon a header: a retranslation gives it its new tip; a second icon would stay where
    // the first layout put it, over the title.
    if (!m_pInfoIcon)
        m_pInfoIcon = new UlvoInfoIcon(m_pHeader);
    m_pInfoIcon->setToolTip(text);
    m_pInfoIcon->show();
    UpdateHeaderLayout();
}

void UlvoPanel::SetRightWidget(QWidget* widget)
{
    m_pRightWidget = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
    }
    UpdateHeaderLayout();
}

void UlvoPanel::SetContentWidget(QWidget* widget)
{
    if (!widget) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Error: pWdiget is NULL");
        return;
    }
    if (widget == m_pContent)
        return;
    delete m_pContent;
    m_pContent = widget;
    m_pContent->setParent(m_pContentArea);
    m_pContent->installEventFilter(this);
    m_pContent->show();
    UpdateContentGeometry();
}

void UlvoPanel::SetCollapsible(bool on)
{
    m_blCollapsible = on;
    m_pHeader->setCheckable(on);
    m_pHeader->setVisible(on);
}

void UlvoPanel::SetCollapsed(bool on)
{
    m_pHeader->setChecked(on);
}

bool UlvoPanel::IsCollapsed() const
{
    return m_pHeader->isChecked();
}

int UlvoPanel::GetHeaderHeight() const
{
    return m_pHeader->height();
}

int UlvoPanel::GetContentHeight() const
{
    return m_pContent ? m_pContent->height() : 0;
}

void UlvoPanel::UpdateHeaderLayout()
{
    const bool subTitleShown = m_pSubTitle && !m_pSubTitle->text().isEmpty();
    if (m_pSubTitle)
        m_pSubTitle->setVisible(subTitleShown);
    QString text = m_strTitle;
    if (subTitleShown)
        text += QStringLiteral(" - ");

    const QFontMetrics metrics = m_pHeader->fontMetrics();
    const int s = subTitleShown ? metrics.horizontalAdvance(m_pSubTitle->text()) : 0;
    const int i = m_pInfoIcon ? m_pInfoIcon->width() + 4 : 0;
    const QString shown =
        metrics.elidedText(EscapeMenuAmpersands(text), Qt::ElideRight, m_pHeader->width() - m_nHeaderHeight - i - s);
    m_pHeader->setText(shown);
    const int t = metrics.horizontalAdvance(shown);

    if (subTitleShown) {
        m_pSubTitle->move(t + m_nHeaderHeight, 0);
        m_pSubTitle->setFixedWidth(s);
    }
    if (m_pInfoIcon)
        m_pInfoIcon->move(m_nHeaderHeight + t + s + 4, 2);
    if (m_pRightWidget)
        m_pRightWidget->move(width() - m_pRightWidget->width(), (m_pHeader->height() - m_pRightWidget->height()) / 2);
}

void UlvoPanel::UpdateContentGeometry()
{
    // adjustSize below may resize the panel, whose resize handler comes back here.
    if (m_blUpdatingGeometry)
        return;
    m_blUpdatingGeometry = true;
    const QSize before = m_pContent->size();
    m_pContent->adjustSize();
    m_pContent->setFixedWidth(width());
    if (m_pContent->size() != before)
        m_pContentArea->setFixedSize(m_pContent->size());
    adjustSize();

    // Resizes come here while a fold slides too: the animations keep their target then (a
    // running animation refuses a new property name).
    m_pPosAnimation->setTargetObject(m_pContent);
    if (m_pPosAnimation->propertyName() != "pos")
        m_pPosAnimation->setPropertyName("pos");
    m_pHeightAnimation->setTargetObject(m_pContentArea);
    if (m_pHeightAnimation->propertyName() != "minimumHeight")
        m_pHeightAnimation->setPropertyName("minimumHeight");

    const int h = m_pContent->height();
    if (IsCollapsed()) {
        m_pContent->move(0, -h);
        m_pContentArea->setMinimumHeight(0);
    } else {
        m_pContent->move(0, 0);
        m_pContentArea->setMinimumHeight(h);
    }
    // Forward folds the content away, backward brings it back.
    m_pPosAnimation->setStartValue(QPoint(0, 0));
    m_pPosAnimation->setEndValue(QPoint(0, -h));
    m_pHeightAnimation->setStartValue(h);
    m_pHeightAnimation->setEndValue(0);
    m_blUpdatingGeometry = false;
}

void UlvoPanel::SlotCollapse(bool blCollapse)
{
    if (blCollapse)
        emit SigBeforeCollapse();
    else
        emit SigBeforeExpand();
    m_pPosAnimation->stop();
    m_pHeightAnimation->stop();
    if (m_blAnimated) {
        const auto direction = blCollapse ? QAbstractAnimation::Forward : QAbstractAnimation::Backward;
        m_pPosAnimation->setDirection(direction);
        m_pHeightAnimation->setDirection(direction);
        m_pPosAnimation->start();
        m_pHeightAnimation->start();
        return;
    }
    m_pContentArea->setProperty("minimumHeight",
                                blCollapse ? m_pHeightAnimation->endValue() : m_pHeightAnimation->startValue());
    m_pContent->setProperty("pos", blCollapse ? m_pPosAnimation->endValue() : m_pPosAnimation->startValue());
    adjustSize();
    emit SigSizeChanged();
}

void UlvoPanel::SlotAdjustSize(QVariant)
{
    adjustSize();
    emit SigSizeChanged();
}

bool UlvoPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pHeader && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        UpdateHeaderLayout();
    if (watched == m_pContent && event->type() == QEvent::LayoutRequest &&
        m_pPosAnimation->state() != QAbstractAnimation::Running &&
        m_pHeightAnimation->state() != QAbstractAnimation::Running) {
        const int before = m_pContent->height();
        UpdateContentGeometry();
        if (m_pContent->height() != before)
            emit SigSizeChanged();
    }
    return QWidget::eventFilter(watched, event);
}

void UlvoPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateContentGeometry();
    UpdateHeaderLayout();
}
