/*
 * Wraps and paints a text with an optional icon behind its last word. LinesForWidth turns the text
 * and a width into lines, using BreakText, and may prefer breaks at sentence ends. heightForWidth,
 * GetLineCount and paintEvent start from that same result and add the same extra line for the
 * icon, so the height given to a layout matches what is painted. A new wrapping rule therefore
 * belongs in the shared helpers.
 */
#include "gui/Widget/UlvoWordWrapLabel.h"

#include "gui/Widget/Paint/UlvoStatusIcons.h"

#include <QPainter>
#include <QTextLayout>

UlvoWordWrapLabel::UlvoWordWrapLabel(const QString& text, QWidget* parent, bool showInfoIcon)
    : QFrame(parent), m_blShowInfoIcon(showInfoIcon), m_strText(text)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    if (m_blShowInfoIcon) {
        // A child of the label, so Qt deletes it with the label; paintEvent moves it to its place.
        m_pInfoIcon = new UlvoInfoIcon(this);
        m_pInfoIcon->show();
    }
}

UlvoWordWrapLabel::UlvoWordWrapLabel(QWidget* parent) : UlvoWordWrapLabel(QString(), parent, false) {}

void UlvoWordWrapLabel::SetText(const QString& text)
{
    if (text == m_strText)
        return;
    m_strText = text;
    // The new text may need another number of lines, so the layout has to ask for the size again;
    // a repaint alone would keep the old height.
    updateGeometry();
    update();
}

int UlvoWordWrapLabel::GetLineHeight() const
{
    return m_blFixedLineHeight ? m_nLineHeight : fontMetrics().lineSpacing();
}

void UlvoWordWrapLabel::SetLineHeight(int height)
{
    m_blFixedLineHeight = true;
    m_nLineHeight = height;
}

void UlvoWordWrapLabel::SetInfoToolTip(const QString& toolTip)
{
    if (m_pInfoIcon)
        m_pInfoIcon->setToolTip(toolTip);
}

QVector<UlvoWordWrapLabel::Line> UlvoWordWrapLabel::BreakText(const QString& text, int width, int offset) const
{
    QVector<Line> lines;
    if (text.isEmpty() || width <= 0)
        return lines;
    const int h = GetLineHeight();
    const QFontMetrics fm(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A line break of the text starts a new line: the text layout alone runs the lines on.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            // An empty line between two others keeps its height.
            lines.append(Line{QPoint(0, offset + (fm.ascent() + h - fm.descent() - 1) / 2), QString()});
            offset += h;
        }
        for (; line.isValid(); line = layout.createLine()) {
            // The width must be set before textStart and textLength are read: it decides how much
            // text the line takes.
            line.setLineWidth(width);
            Line out;
            out.text = paragraph.mid(line.textStart(), line.textLength());
            // drawText takes a baseline, so this centres ascent plus descent in the line height:
            // with h 28, ascent 15 and descent 4 the baseline lies at (15 + 28 - 4 - 1) / 2 = 19.
            out.pos = QPoint(0, offset + (fm.ascent() + h - fm.descent() - 1) / 2);
            lines.append(out);
            offset += h;
        }
        layout.endLayout();
    }
    return lines;
}

QVector<UlvoWordWrapLabel::Line> UlvoWordWrapLabel::LinesForWidth(int width) const
{
    QVector<Line> lines = BreakText(m_strText, width, 0);
    if (!m_blBreakAtSentences || lines.size() <= 1)
        return lines;
    QString separator;
    for (const QString& candidate : {QStringLiteral(". "), QString(QChar(0x3002))}) {
        if (m_strText.contains(candidate)) {
            separator = candidate;
            break;
        }
    }
    if (separator.isEmpty())
        return lines;
    QStringList parts = m_strText.split(separator);
    // split drops the separator, so it is put back on each part but the last, which had none
    // behind it.
    for (int i = 0; i + 1 < parts.size(); ++i)
        parts[i] += separator;
    const int h = GetLineHeight();
    QVector<Line> sentenceLines;
    for (const QString& part : parts) {
        sentenceLines += BreakText(part, width, sentenceLines.size() * h);
        // Sentence breaks may not cost height: if the plain wrap has 2 lines and the sentences
        // need 3, the plain wrap is returned.
        if (sentenceLines.size() > lines.size())
            return lines;
    }
    return sentenceLines;
}

bool UlvoWordWrapLabel::IconNeedsOwnLine(const QVector<Line>& lines, int width) const
{
    if (!m_pInfoIcon || width < m_pInfoIcon->width())
        return false;
    if (lines.isEmpty())
        return true;
    // In a label 200 wide, a last line of 190 and an icon of 16 make 206, so the icon goes below.
    return fontMetrics().horizontalAdvance(lines.last().text) + m_pInfoIcon->width() > width;
}

int UlvoWordWrapLabel::GetLineCount() const
{
    const QVector<Line> lines = LinesForWidth(width());
    return lines.size() + (IconNeedsOwnLine(lines, width()) ? 1 : 0);
}

int UlvoWordWrapLabel::heightForWidth(int width) const
{
    const QVector<Line> lines = LinesForWidth(width);
    return (lines.size() + (IconNeedsOwnLine(lines, width) ? 1 : 0)) * GetLineHeight();
}

QSize UlvoWordWrapLabel::sizeHint() const
{
    // A text 900 wide gives a hint of 400 and the height of its lines at 400.
    const int w = qMax(width(), fontMetrics().horizontalAdvance(m_strText) + (m_pInfoIcon ? m_pInfoIcon->width() : 0));
    return QSize(qMin(w, 400), heightForWidth(qMin(w, 400)));
}

QSize UlvoWordWrapLabel::minimumSizeHint() const
{
    return QSize(0, m_strText.isEmpty() ? 0 : GetLineHeight());
}

void UlvoWordWrapLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QVector<Line> lines = LinesForWidth(width());
    const int h = GetLineHeight();
    const bool ownLine = IconNeedsOwnLine(lines, width());
    const int count = lines.size() + (ownLine ? 1 : 0);
    // Centres the block vertically: 2 lines of 28 in a height of 100 start at 22. In a label too
    // low for its lines they start at 0.
    const int top = qMax(0, (height() - h * count) / 2);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const Line& line : lines)
        painter.drawText(line.pos + QPoint(0, top), line.text);
    if (m_pInfoIcon) {
        if (lines.isEmpty())
            m_pInfoIcon->move(0, top);
        else if (ownLine)
            m_pInfoIcon->move(0, top + h * lines.size());
        else
            m_pInfoIcon->move(fontMetrics().horizontalAdvance(lines.last().text) + 1, top + h * (lines.size() - 1));
    }
}
