#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <functional>

class QModelIndex;

class QPainter;
class TextElement;

using TextElementPtr = QSharedPointer<TextElement>;

// One laid-out piece: a line, or part of a line, of text at a position.
struct TextPiece
{
    QRect rect;
    TextElementPtr element;
};

// A styled text value: text, font pixel size and weight, pen colour (invalid keeps the
// painter's) and underline. Immutable once built; handed around by shared pointer.
class TextElement
{
public:
    TextElement(const QString& text, int pixelSize, const QColor& color, int weight, bool underline);

    QString GetText() const { return m_strText; }
    int GetPixelSize() const { return m_nPixelSize; }
    QColor GetColor() const { return m_color; }
    int GetWeight() const { return m_nWeight; }
    bool IsUnderline() const { return m_blUnderline; }
    QFont Font() const;
    int Width() const;
    int Height() const;
    // One line, elided on the right to the rectangle's width.
    void Paint(QPainter* painter, const QRect& rect, int alignment) const;
    // Breaks the text into lines of the rectangle's width; the first starts at start, the
    // others at the rectangle's left edge, lineHeight apart. At least one piece.
    QList<TextPiece> Layout(const QRect& rect, QPoint start, int lineHeight) const;
    // The runs one after another on shared lines; pos comes in relative to the rectangle
    // and goes out as the absolute position after the last piece.
    static QList<TextPiece> LayoutRuns(const QList<TextElementPtr>& runs, const QRect& rect, int lineHeight,
                                       QPoint* pos);

private:
    bool m_blUnderline;
    QString m_strText;
    int m_nPixelSize;
    QColor m_color;
    int m_nWeight;
};

// What a text element shows for a model index; a new value per call.
using TextGetter = std::function<TextElementPtr(const QModelIndex&)>;
