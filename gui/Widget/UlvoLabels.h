#pragma once
#include <QLabel>

// The standard form label: with a Fixed or Maximum width the text is elided (width - 4)
// and the full text becomes the tool tip.
class UlvoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit UlvoLabel(QWidget* parent = nullptr);
    UlvoLabel(const QString& text, QWidget* parent);
    void SetElidedText(const QString& text) { setText(text); }

public slots:
    void setText(const QString& text);
};

class UlvoNoteLabel : public UlvoLabel
{
    Q_OBJECT
public:
    explicit UlvoNoteLabel(QWidget* parent = nullptr);
};

// Elides to its current width (again on every resize); "--" for an empty text.
class UlvoElideLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool Highlight READ IsHighlight WRITE SetHighlight)
public:
    UlvoElideLabel(const QString& text, QWidget* parent, bool alwaysToolTip = false);
    explicit UlvoElideLabel(QWidget* parent = nullptr, bool alwaysToolTip = false);
    void SetHighlight(bool on);
    bool IsHighlight() const { return m_blHighlight; }
    QString FullText() const;
    QSize sizeHint() const override;

public slots:
    void setText(const QString& strText);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_blAlwaysToolTip;
    bool m_blTextEmpty = false;
    bool m_blHighlight = false;
    QString m_strPlaceholder = QStringLiteral("--");
};

// Turns a plain label into a footnote line: "*text" with a 20 px line height.
void SetNoteLabelText(QLabel* label, const QString& text);

// Elides its text while painting; the stored text stays whole. With showToolTip the
// full text becomes the tool tip while it is cut (and the tool tip is empty otherwise).
class UlvoAutoElideLabel : public QLabel
{
    Q_OBJECT
public:
    explicit UlvoAutoElideLabel(QWidget* parent = nullptr, bool showToolTip = false);
    UlvoAutoElideLabel(const QString& text, QWidget* parent, bool showToolTip = false);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_blShowToolTip;
};
