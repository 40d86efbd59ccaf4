/*
 * Provides labels that shorten text too wide for them. They differ in when they cut: UlvoLabel
 * once in setText, UlvoElideLabel again on each resize, and UlvoAutoElideLabel while painting.
 */
#include "gui/Widget/UlvoLabels.h"

#include "gui/Button/UlvoBaseButton.h"

#include <QPainter>
#include <QTextDocument>

UlvoLabel::UlvoLabel(QWidget* parent) : QLabel(parent) {}

UlvoLabel::UlvoLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setText(text);
}

// QLabel::setText is not virtual, so a call through a QLabel pointer skips the eliding. Set the
// size policy and width first: a maximum width of 120 leaves 116 pixels for the text.
void UlvoLabel::setText(const QString& text)
{
    QString shown = text;
    const QSizePolicy::Policy policy = sizePolicy().horizontalPolicy();
    if (policy == QSizePolicy::Fixed || policy == QSizePolicy::Maximum) {
        const int room = (policy == QSizePolicy::Fixed ? width() : maximumWidth()) - 4;
        shown = fontMetrics().elidedText(text, Qt::ElideRight, room);
        if (shown != text)
            setToolTip(text);
    }
    QLabel::setText(shown);
    adjustSize();
}

UlvoNoteLabel::UlvoNoteLabel(QWidget* parent) : UlvoLabel(parent) {}

UlvoElideLabel::UlvoElideLabel(const QString& text, QWidget* parent, bool alwaysToolTip)
    : QLabel(parent), m_blAlwaysToolTip(alwaysToolTip)
{
    setText(text);
}

UlvoElideLabel::UlvoElideLabel(QWidget* parent, bool alwaysToolTip) : QLabel(parent), m_blAlwaysToolTip(alwaysToolTip)
{
}

void UlvoElideLabel::SetHighlight(bool on)
{
    if (on == m_blHighlight)
        return;
    m_blHighlight = on;
    // Style-sheet rules that depend on a property are evaluated again only on a repolish.
    RepolishWidget(this);
}

void UlvoElideLabel::setText(const QString& strText)
{
    // Rich text is passed on whole, since eliding could cut through a tag.
    if (Qt::mightBeRichText(strText)) {
        QLabel::setText(strText);
        return;
    }
    const QString elided = fontMetrics().elidedText(strText, Qt::ElideRight, contentsRect().width() + 4);
    // The tool tip also stores the full text for FullText, so a tool tip set from outside would
    // become the label's text at the next resize.
    setToolTip((m_blAlwaysToolTip || elided != strText) ? strText : QString());
    m_blTextEmpty = strText.isEmpty();
    QLabel::setText(m_blTextEmpty ? m_strPlaceholder : elided);
}

QString UlvoElideLabel::FullText() const
{
    if (!toolTip().isEmpty())
        return toolTip();
    // With no tool tip, the shown text is either whole or the placeholder, which must not be taken
    // for content.
    return m_blTextEmpty ? QString() : text();
}

void UlvoElideLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Starts from the full text, so widening the label brings back what was cut.
    setText(FullText());
}

// Measures the full text; measuring the elided one would keep a narrowed label from asking for its
// room back.
QSize UlvoElideLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int flags = alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter);
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, FullText());
    return QSize(m.left() + m.right() + r.width(), QLabel::sizeHint().height());
}

void SetNoteLabelText(QLabel* label, const QString& text)
{
    if (!label)
        return;
    // The text goes in unescaped, so markup in it takes effect.
    label->setText(QStringLiteral("<p style=\"line-height: 20px;\">*%1<p>").arg(text));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    label->setAlignment(Qt::AlignVCenter);
    label->setWordWrap(true);
}

UlvoAutoElideLabel::UlvoAutoElideLabel(QWidget* parent, bool showToolTip) : QLabel(parent), m_blShowToolTip(showToolTip)
{
}

UlvoAutoElideLabel::UlvoAutoElideLabel(const QString& text, QWidget* parent, bool showToolTip)
    : QLabel(text, parent), m_blShowToolTip(showToolTip)
{
}

// Replaces QLabel's own painting, so markup would be drawn as plain characters.
void UlvoAutoElideLabel::paintEvent(QPaintEvent*)
{
    const QString full = text();
    const QString shown = fontMetrics().elidedText(full, Qt::ElideRight, width());
    if (m_blShowToolTip)
        setToolTip(shown != full ? full : QString());
    QPainter painter(this);
    painter.drawText(contentsRect(), static_cast<int>(alignment()), shown);
}
