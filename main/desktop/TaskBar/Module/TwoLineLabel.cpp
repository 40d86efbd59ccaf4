/*
 * Lays one title out over two stacked labels. SetText normalises the blanks, then picks a layout:
 * text holding a div tag goes to DivWrap, other text to WrapAtWords and, when the words do not
 * fit, to WrapAtChars. The layouts use the labels' current widths and the first label's font, so
 * size and style sheet have to be set before the text; changing them later does not wrap it again.
 */
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

TwoLineLabel::TwoLineLabel(QWidget* parent, Qt::Alignment alignment) : QWidget(parent)
{
    m_pLine1 = new QLabel(this);
    m_pLine2 = new QLabel(this);
    m_pLine1->setAlignment(alignment);
    m_pLine2->setAlignment(alignment);
    // Titles come from shortcuts and the server: never markup.
    m_pLine1->setTextFormat(Qt::PlainText);
    m_pLine2->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLine1);
    layout->addWidget(m_pLine2);
}

// The halves are integers: a height of 32 gives 16 per line, and an odd height leaves one pixel
// over.
void TwoLineLabel::SetFixedSize(int w, int h)
{
    setFixedSize(w, h);
    m_pLine1->setFixedSize(w, h / 2);
    m_pLine2->setFixedSize(w, h / 2);
}

void TwoLineLabel::SetStyleSheet(const QString& styleSheet)
{
    m_pLine1->setStyleSheet(styleSheet);
    m_pLine2->setStyleSheet(styleSheet);
}

bool TwoLineLabel::DivWrap(const QString& text, const QFontMetrics& fm, int width1, int width2, Lines& out)
{
    // Splitting at the closing tag leaves the opening tag on the parts, which clean() strips;
    // parts after the second are dropped.
    const QStringList parts = text.split(QStringLiteral("</div>"), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    auto clean = [](QString part) { return part.remove(QStringLiteral("<div>")).remove(QStringLiteral("</div>")); };
    out.line1 = fm.elidedText(clean(parts.at(0)), Qt::ElideRight, width1);
    out.line2 = fm.elidedText(clean(parts.at(1)), Qt::ElideRight, width2);
    return true;
}

bool TwoLineLabel::WrapAtWords(const QString& text, const QFontMetrics& fm, int width1, int width2, Lines& out)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int k = 0;
    while (k < words.size() && fm.horizontalAdvance(words.mid(0, k + 1).join(QLatin1Char(' '))) <= width1)
        ++k;
    const QString first = words.mid(0, k).join(QLatin1Char(' '));
    const QString rest = words.mid(k).join(QLatin1Char(' '));
    if (fm.horizontalAdvance(rest) > width2)
        return false;
    out.line1 = first;
    out.line2 = rest;
    return true;
}

TwoLineLabel::Lines TwoLineLabel::WrapAtChars(const QString& text, const QFontMetrics& fm, int width1, int width2)
{
    Lines lines;
    int breakAt = -1;
    for (int i = 0; i < text.size(); ++i) {
        // The hyphen is measured along with the prefix so that it still fits. If four characters
        // of "abcdef" fit with it, breakAt is 4 and the lines become "abcd-" and "ef".
        if (fm.horizontalAdvance(text.left(i + 1) + QLatin1Char('-')) > width1) {
            breakAt = i;
            break;
        }
    }
    if (breakAt < 0) {
        lines.line1 = text;
    } else {
        // The character before the break exists only past the first position.
        const bool spaceBefore = breakAt > 0 && text.at(breakAt - 1).isSpace();
        if (spaceBefore || text.at(breakAt).isSpace()) {
            lines.line1 = text.left(breakAt).trimmed();
            lines.line2 = text.mid(breakAt).trimmed();
        } else {
            lines.line1 = text.left(breakAt) + QLatin1Char('-');
            lines.line2 = text.mid(breakAt).trimmed();
        }
    }
    lines.line2 = fm.elidedText(lines.line2, Qt::ElideRight, width2);
    return lines;
}

void TwoLineLabel::SetText(const QString& text)
{
    // Stored as given, before trimming and even if the layout is refused below, in which case the
    // labels keep their former lines.
    m_strText = text;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString t = text.trimmed().replace(blanks, QStringLiteral(" "));
    const QFontMetrics fm1(m_pLine1->font());
    Lines lines;
    if (t.contains(QLatin1String("<div>"))) {
        if (!DivWrap(t, fm1, m_pLine1->width(), m_pLine2->width(), lines)) {
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_INFO, "String [%s] does not contains two div tags",
                     t.toUtf8().constData());
            return;
        }
    } else if (!WrapAtWords(t, fm1, m_pLine1->width(), m_pLine2->width(), lines)) {
        lines = WrapAtChars(t, fm1, m_pLine1->width(), m_pLine2->width());
    }
    m_pLine1->setText(lines.line1);
    m_pLine2->setText(lines.line2);
}
