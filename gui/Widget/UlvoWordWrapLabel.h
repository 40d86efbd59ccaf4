/*
 * Keeps only the text, the line height, the break settings and the icon; the wrapped lines are
 * computed anew for each call, so there is no stored layout to bring up to date.
 */
#pragma once
#include <QFrame>
#include <QPoint>
#include <QVector>

// A text wrapped over as many lines as its width needs, with a fixed line height,
// optional breaking at sentence ends and an optional info icon after the last word.
class UlvoWordWrapLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)
    Q_PROPERTY(int LineHeight READ GetLineHeight WRITE SetLineHeight)
public:
    // One painted line: pos is the left end of its baseline, counted from the top of the text
    // block; paintEvent adds the shift that centres the block.
    struct Line
    {
        QPoint pos;
        QString text;
    };

    UlvoWordWrapLabel(const QString& text, QWidget* parent, bool showInfoIcon = false);
    explicit UlvoWordWrapLabel(QWidget* parent = nullptr);

    QString GetText() const { return m_strText; }
    void SetText(const QString& text);
    int GetLineHeight() const;
    void SetLineHeight(int height);
    void SetSentenceBreak(bool on) { m_blBreakAtSentences = on; }
    void SetBreakAtSentences(bool on) { m_blBreakAtSentences = on; }
    void SetInfoToolTip(const QString& toolTip);
    int GetLineCount() const;
    QVector<Line> LinesForWidth(int width) const;
    // Null when the label was made without the icon; the label stays the owner.
    QWidget* GetInfoIcon() const { return m_pInfoIcon; }

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<Line> BreakText(const QString& text, int width, int offset) const;
    bool IconNeedsOwnLine(const QVector<Line>& lines, int width) const;

    bool m_blBreakAtSentences = false;
    bool m_blShowInfoIcon = false;
    bool m_blFixedLineHeight = true;
    // In force from the start, as the flag above begins true.
    int m_nLineHeight = 28;
    QString m_strText;
    QWidget* m_pInfoIcon = nullptr;
};
