/*
 * Shows a rich-text notice and fits the bar's fixed height to it. SetText and each resize end in
 * UpdateHeight, which measures the markup-free copy of the text against the label's width and
 * places the close button. Link clicks and the close button only emit signals, so hiding the bar
 * or opening an app is up to whoever is connected.
 */
#include "main/desktop/TaskBar/InfoBottomWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
constexpr int kOneLineHeight = 28;
constexpr int kTwoLineHeight = 56;
} // namespace

// Drops whatever stands between "<" and the next ">", so "a <b>c</b>" becomes "a c". Entities such
// as "&amp;" are not decoded and count with their full length.
QString StripHtmlTags(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(text).remove(tag);
}

InfoBottomWidget::InfoBottomWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kOneLineHeight);

    auto* line = new QWidget(this);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setStyleSheet(QStringLiteral("QWidget{background-color: rgba(255, 255, 255, 30%);}"));

    m_pLabel = new QLabel(this);
    m_pLabel->setStyleSheet(QStringLiteral(
        "QLabel{font-size: 13px; font: bold; color: #004b56; background-color: rgba(0, 220, 181, 80%);}"));
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setWordWrap(true);
    m_pLabel->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pLabel, &QLabel::linkActivated, this, &InfoBottomWidget::SlotLinkActivated);
    connect(m_pLabel, &QLabel::linkHovered, this, &InfoBottomWidget::SlotLinkHovered);

    auto* layout = new QVBoxLayout(this);
    // With the 1 px line above and this 1 px margin below, the label gets 26 of 28 px, or 54 of
    // 56.
    layout->setContentsMargins(0, 0, 0, 1);
    layout->setSpacing(0);
    layout->addWidget(line);
    layout->addWidget(m_pLabel);

    // Floats over the label's right end, outside the layout.
    m_pCloseBtn = new UlvoBaseButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("InfoBottomCancelBtn"));
    m_pCloseBtn->setFixedSize(16, 16);
    m_pCloseBtn->hide();
    connect(m_pCloseBtn, &QAbstractButton::clicked, this, &InfoBottomWidget::SigCloseBtnClicked);

    hide();
}

void InfoBottomWidget::SetText(const QString& text)
{
    m_strPlainText = StripHtmlTags(text);
    m_pLabel->setText(text);
    UpdateHeight();
}

void InfoBottomWidget::SetCloseBtnVisible(bool visible)
{
    m_pCloseBtn->setVisible(visible);
    if (visible)
        m_pCloseBtn->raise();
}

void InfoBottomWidget::SlotLinkActivated(QString strLink)
{
    if (strLink == QLatin1String("CMS"))
        emit SigCreateApp(PW_CMS);
}

void InfoBottomWidget::SlotLinkHovered(QString strLink)
{
    m_pLabel->setCursor(GetAppCursor(strLink.isEmpty() ? CURSOR_ARROW : CURSOR_POINTING_HAND));
}

void InfoBottomWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateHeight();
}

// Changing the height can bring on another resizeEvent and so a nested call. That one finds the
// same width, picks the same height and ends there.
void InfoBottomWidget::UpdateHeight()
{
    const bool two = QFontMetrics(m_pLabel->font()).horizontalAdvance(m_strPlainText) > m_pLabel->width();
    setFixedHeight(two ? kTwoLineHeight : kOneLineHeight);
    // Centres the 16 px button vertically: y is 6 in the low bar and 20 in the high one. Its right
    // edge stays 4 px from the bar's.
    m_pCloseBtn->move(width() - 12 - 8, (two ? kTwoLineHeight / 2 : kOneLineHeight / 2) - 8);
    m_pLabel->updateGeometry();
}
