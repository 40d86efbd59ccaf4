#pragma once
#include <QLabel>

// The picture (or set-up text) in the middle of a video tile that cannot play. Its look
// comes from the style sheet, keyed on the properties "ViewStatusIconStyle",
// "ViewStatusIconPropSizeSmall" and "ViewStatusIconBgColor" (the operator's video
// background colour, followed live).
class ViewStatusIcon : public QLabel
{
    Q_OBJECT
public:
    static const QSize NormalSize;
    static const QSize SmallSize;

    explicit ViewStatusIcon(QWidget* parent);

    void SetActivate();
    void SetDisabled(bool small);
    void SetDisconnected(bool small);
    void SetStyle(const QString& style, bool small);

protected:
    void paintEvent(QPaintEvent* event) override;
};
