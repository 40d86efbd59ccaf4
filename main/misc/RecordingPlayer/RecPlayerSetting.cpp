#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/RecPlayerImages.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/ImageEnhancePanel.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
void PaintStyledBackground(QWidget* widget, double opacity)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    painter.setOpacity(opacity);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}
} // namespace

RecPlayerSettingItem::RecPlayerSettingItem(const QString& text, QAbstractButton* control, QWidget* parent)
    : QWidget(parent), m_pControl(control)
{
    setCursor(GetAppCursor(3));
    setToolTip(text);
    setFixedHeight(30);
    m_pLabel = new QLabel(text, this);
    m_pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pControl->setParent(this);
    m_pControl->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(18);
    layout->addWidget(m_pLabel, 1);
    layout->addWidget(m_pControl);
    connect(m_pControl, &QAbstractButton::clicked, this, &RecPlayerSettingItem::SigClicked);
}

void RecPlayerSettingItem::SetChecked(bool checked)
{
    if (!m_pControl->isCheckable() || m_pControl->isChecked() == checked)
        return;
    const bool blocked = m_pControl->blockSignals(true);
    m_pControl->setChecked(checked);
    m_pControl->blockSignals(blocked);
}

void RecPlayerSettingItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        m_pControl->click();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void RecPlayerSettingItem::paintEvent(QPaintEvent*)
{
    PaintStyledBackground(this, 1.0);
}

AnimationWidget::AnimationWidget(QWidget* parent, RecPlayerSetting* panel) : QWidget(parent), m_pPanel(panel)
{
    m_pTimeLine = new QTimeLine(1000, this);
    m_pTimeLine->setEasingCurve(QEasingCurve::Linear);
    m_pTimeLine->setUpdateInterval(10);
    connect(m_pTimeLine, &QTimeLine::valueChanged, this, &AnimationWidget::SlotProcessAnimation);
    connect(m_pTimeLine, &QTimeLine::finished, this, &AnimationWidget::SlotFinishAnimation);
    hide();
}

void AnimationWidget::Start(bool show)
{
    setGeometry(m_pPanel->geometry());
    m_Snapshot = m_pPanel->grab(QRect(QPoint(0, 0), QSize(-1, -1)));
    m_pTimeLine->stop();
    if (show) {
        m_pTimeLine->setDuration(150);
        m_pTimeLine->setDirection(QTimeLine::Forward);
    } else {
        m_pPanel->hide();
        m_pTimeLine->setDuration(350);
        m_pTimeLine->setDirection(QTimeLine::Backward);
    }
    QWidget::show();
    raise();
    m_pTimeLine->start();
}

void AnimationWidget::SlotProcessAnimation(double Value)
{
    m_dOpacity = Value * 0.96;
    repaint();
}

void AnimationWidget::SlotFinishAnimation()
{
    m_pTimeLine->stop();
    hide();
    if (m_pTimeLine->direction() == QTimeLine::Forward) {
        m_pPanel->show();
        m_pPanel->raise();
    }
}

void AnimationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_Snapshot);
}

RecPlayerSetting::RecPlayerSetting(QWidget* parent) : QWidget(parent)
{
    InitRecPlayerImages();
    setObjectName(QStringLiteral("RecPlayerSetting"));
    // Enhancement page.
    m_pEnhancePage = new QWidget(this);
    auto* enhanceLayout = new QVBoxLayout(m_pEnhancePage);
    enhanceLayout->setSpacing(0);
    enhanceLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 4, 0, 4);
    m_pBackButton = new UlvoFlatButton(m_pEnhancePage);
    m_pBackButton->setObjectName(QStringLiteral("BtnSettingBackward"));
    m_pBackButton->setFixedSize(22, 22);
    connect(m_pBackButton, &QAbstractButton::clicked, this, &RecPlayerSetting::SlotSwitchImgEnhance);
    auto* titleButton = new UlvoFlatButton(m_pEnhancePage);
    titleButton->setObjectName(QStringLiteral("BtnSettingBackwardText"));
    titleButton->setFixedHeight(30);
    titleButton->SetElidedText(GetText(3413));
    RepolishWidget(titleButton);
    connect(titleButton, &QAbstractButton::clicked, m_pBackButton, &QAbstractButton::click);
    header->addWidget(m_pBackButton);
    header->addWidget(titleButton);
    auto* line = new QWidget(m_pEnhancePage);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setStyleSheet(QStringLiteral("background-color: #C4C4C4;"));
    m_pEnhancePanel = new ImageEnhancePanel(m_pEnhancePage);
    connect(m_pEnhancePanel, &ImageEnhancePanel::SigBrightnessChanged, this, &RecPlayerSetting::SigBrightnessChanged);
    connect(m_pEnhancePanel, &ImageEnhancePanel::SigContrastChanged, this, &RecPlayerSetting::SigContrastChanged);
    connect(m_pEnhancePanel, &ImageEnhancePanel::SigSaturationChanged, this, &RecPlayerSetting::SigSaturationChanged);
    connect(m_pEnhancePanel, &ImageEnhancePanel::SigSharpnessChanged, this, &RecPlayerSetting::SigSharpnessChanged);
    enhanceLayout->addLayout(header);
    enhanceLayout->addWidget(line);
    enhanceLayout->addWidget(m_pEnhancePanel);
    m_pEnhancePage->hide();

    // Menu page.
    m_pMenuPage = new QWidget(this);
    auto* menuLayout = new QVBoxLayout(m_pMenuPage);
    menuLayout->setContentsMargins(0, 10, 0, 10);
    menuLayout->setSpacing(0);
    m_Rows[ITEM_FIXED_RATIO] = new RecPlayerSettingItem(GetText(2313), new UlvoCheckBox, m_pMenuPage);
    m_Rows[ITEM_TIMESLICE] = new RecPlayerSettingItem(GetText(1642), new UlvoCheckBox, m_pMenuPage);
    auto* enhanceButton = new UlvoFlatButton;
    enhanceButton->setObjectName(QStringLiteral("BtnImgEnhance"));
    enhanceButton->setFixedSize(22, 22);
    m_Rows[ITEM_IMG_ENHANCE] = new RecPlayerSettingItem(GetText(3413), enhanceButton, m_pMenuPage);
    connect(m_Rows[ITEM_FIXED_RATIO], &RecPlayerSettingItem::SigClicked, this, &RecPlayerSetting::SigFixedAspectRatio);
    connect(m_Rows[ITEM_TIMESLICE], &RecPlayerSettingItem::SigClicked, this, &RecPlayerSetting::SigTimeslice);
    connect(m_Rows[ITEM_IMG_ENHANCE], &RecPlayerSettingItem::SigClicked, this, &RecPlayerSetting::SlotSwitchImgEnhance);
    for (RecPlayerSettingItem* row : m_Rows)
        menuLayout->addWidget(row);

    m_pPageLayout = new QHBoxLayout(this);
    m_pPageLayout->setContentsMargins(0, 0, 0, 0);
    m_pPageLayout->addWidget(m_pMenuPage);
    adjustSize();
    m_pAnimation = new AnimationWidget(parent, this);
    setAttribute(Qt::WA_NoMousePropagation);
}

bool RecPlayerSetting::IsFixedRatioChecked() const
{
    return m_Rows[ITEM_FIXED_RATIO]->GetControl()->isChecked();
}

bool RecPlayerSetting::IsTimeslicingChecked() const
{
    return m_Rows[ITEM_TIMESLICE]->GetControl()->isChecked();
}

RecPlayerSettingItem* RecPlayerSetting::GetItem(int row) const
{
    return row >= 0 && row < 3 ? m_Rows[row] : nullptr;
}

void RecPlayerSetting::SetItemChecked(int row, bool checked)
{
    if (RecPlayerSettingItem* item = GetItem(row))
        item->SetChecked(checked);
}

void RecPlayerSetting::SetItemEnabled(int row, bool enabled)
{
    if (RecPlayerSettingItem* item = GetItem(row))
        item->setEnabled(enabled);
}

bool RecPlayerSetting::IsItemEnabled(int row) const
{
    RecPlayerSettingItem* item = GetItem(row);
    return item && item->isEnabled();
}

void RecPlayerSetting::SetItemVisible(int row, bool visible)
{
    if (RecPlayerSettingItem* item = GetItem(row))
        item->setVisible(visible);
}

void RecPlayerSetting::ClickTimeslicing()
{
    QAbstractButton* box = m_Rows[ITEM_TIMESLICE]->GetControl();
    if (box->isEnabled() && m_Rows[ITEM_TIMESLICE]->isEnabled())
        box->click();
}

void RecPlayerSetting::ShowAnimated(bool show)
{
    m_pAnimation->Start(show);
}

bool RecPlayerSetting::IsEnhancePageShown() const
{
    return !m_pEnhancePage->isHidden();
}

QAbstractButton* RecPlayerSetting::GetBackButton() const
{
    return m_pBackButton;
}

void RecPlayerSetting::SlotSwitchImgEnhance()
{
    ShowPage(sender() == m_pBackButton ? 0 : 1);
}

void RecPlayerSetting::ShowPage(int page)
{
    const int w0 = width();
    const int h0 = height();
    if (page == 1) {
        setFixedSize(211, 303);
        m_pMenuPage->hide();
        m_pPageLayout->removeWidget(m_pMenuPage);
        m_pPageLayout->addWidget(m_pEnhancePage);
        m_pEnhancePage->show();
    } else {
        setMinimumHeight(90);
        setMinimumWidth(0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_pEnhancePage->hide();
        m_pPageLayout->removeWidget(m_pEnhancePage);
        m_pPageLayout->addWidget(m_pMenuPage);
        m_pMenuPage->show();
        adjustSize();
    }
    // The bottom-right corner stays where it was.
    move(pos() + QPoint(w0 - width(), h0 - height()));
}

void RecPlayerSetting::paintEvent(QPaintEvent*)
{
    PaintStyledBackground(this, 0.96);
}

void RecPlayerSetting::hideEvent(QHideEvent* event)
{
    if (m_pMenuPage->isHidden())
        ShowPage(0);
    QWidget::hideEvent(event);
}
