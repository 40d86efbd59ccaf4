#pragma once
#include <QString>
#include <QWidget>

class QFontMetrics;
class QLabel;

// A title of up to two lines: wrapped at a blank when the words allow it, else broken
// inside a word with a hyphen, or laid out from two "<div>" blocks. GUI thread.
class TwoLineLabel : public QWidget
{
    Q_OBJECT
public:
    TwoLineLabel(QWidget* parent, Qt::Alignment alignment);

    void SetFixedSize(int w, int h);
    void SetStyleSheet(const QString& styleSheet);
    void SetText(const QString& text);
    QString GetText() const { return m_strText; }
    QLabel* GetLine1() const { return m_pLine1; }
    QLabel* GetLine2() const { return m_pLine2; }

    // The layouts as plain functions of a text and the room of each line. Each returns
    // false, leaving the lines untouched, where it does not apply.
    struct Lines
    {
        QString line1;
        QString line2;
    };
    static bool WrapAtWords(const QString& text, const QFontMetrics& fm, int width1, int width2, Lines& out);
    static Lines WrapAtChars(const QString& text, const QFontMetrics& fm, int width1, int width2);
    static bool DivWrap(const QString& text, const QFontMetrics& fm, int width1, int width2, Lines& out);

private:
    QString m_strText;
    QLabel* m_pLine1;
    QLabel* m_pLine2;
};
