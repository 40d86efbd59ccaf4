/*
 * Shows a title centred in a bar between two groups of widgets and shortens it to the room they
 * leave. SetText keeps the full text, and ShowText derives the visible text from it whenever the
 * bar, a group or the text changes. QLabel's own setText is therefore only for ShowText and
 * SetTextVisible: a text set through it directly is replaced at the next resize.
 */
#include "main/misc/View/DoorView/DoorViewLogInfoBar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

DoorViewLogInfoBar::DoorViewLogInfoBar(QWidget* parent)
    : QLabel(parent), m_pLeft(new QWidget(this)), m_pRight(new QWidget(this))
{
    setAlignment(Qt::AlignCenter);
    setFixedHeight(21);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont font(QApplication::font().family());
    font.setPointSize(12);
    setFont(font);
    setStyleSheet(QStringLiteral(
        "QLabel[TitleFocus=\"true\"]{color: #FFFFFF;background-color: #767B80; font-weight: bold; border:none;}"
        "QLabel[TitleFocus=\"false\"]{color: #FFFFFF;background-color: #767B80; font-weight: bold; border:none;}"));
    setProperty("TitleFocus", false);

    auto* leftLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_pLeft);
    // Right to left: the first widget added on the right stands at the outer edge, later ones
    // towards the title.
    auto* rightLayout = new QBoxLayout(QBoxLayout::RightToLeft, m_pRight);
    for (QBoxLayout* layout : {leftLayout, rightLayout}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // The groups keep the width of their widgets; the title takes the room between them.
    for (QWidget* group : {m_pLeft, m_pRight})
        group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(2);
    layout->addWidget(m_pLeft);
    layout->addSpacing(10);
    layout->addStretch();
    layout->addSpacing(10);
    layout->addWidget(m_pRight);
    layout->addSpacing(2);
    // A group can change its width while the bar keeps its own, which resizeEvent would not
    // notice.
    m_pLeft->installEventFilter(this);
    m_pRight->installEventFilter(this);
}

void DoorViewLogInfoBar::AddWidget(QWidget* widget, bool right)
{
    (right ? m_pRight : m_pLeft)->layout()->addWidget(widget);
    ShowText();
}

void DoorViewLogInfoBar::SetText(const QString& text, const QString& toolTip)
{
    m_Text = text;
    m_ToolTip = toolTip.isEmpty() ? text : toolTip;
    ShowText();
}

void DoorViewLogInfoBar::SetTextVisible(bool visible)
{
    // Hiding clears only what the label shows; m_Text and m_ToolTip stay, and a SetText made
    // meanwhile appears once the text is visible again.
    m_blShowText = visible;
    if (visible) {
        ShowText();
    } else {
        setText(QString());
        setToolTip(QString());
    }
}

bool DoorViewLogInfoBar::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_pLeft || watched == m_pRight) && event->type() == QEvent::Resize)
        ShowText();
    return QLabel::eventFilter(watched, event);
}

void DoorViewLogInfoBar::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowText();
}

void DoorViewLogInfoBar::ShowText()
{
    if (!m_blShowText)
        return;
    // The title is centred on the whole bar, so the wider group counts on both sides: a width of
    // 300 with groups of 40 and 60 leaves 300 - 120 - 10 = 170. In a narrow bar the result can be
    // negative, hence the 0 below.
    const int room = width() - 2 * std::max(m_pLeft->width(), m_pRight->width()) - 10;
    setText(QFontMetrics(font()).elidedText(m_Text, Qt::ElideRight, std::max(0, room)));
    setToolTip(m_ToolTip);
}
