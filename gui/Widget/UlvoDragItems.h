#pragma once
#include <QPixmap>
#include <QWidget>

class QDropEvent;
class QLabel;

// The picture that follows the mouse while something is dragged inside the main window,
// showing what is dragged and whether the place under it accepts the drop. A child of the
// main window; it lives for one drag.
class UlvoDragItem : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoDragItem(QWidget* parent) : QWidget(parent) {}
    virtual void SetAccepted(bool accepted) = 0;
    // pos in the coordinates of the picture's parent.
    virtual void MoveToCursor(QPoint pos) = 0;
};

// An app icon with an optional badge (1 add, 2 forbidden) over its lower right corner.
class UlvoDragIcon : public UlvoDragItem
{
    Q_OBJECT
public:
    enum { BADGE_NONE = 0, BADGE_ADD = 1, BADGE_FORBIDDEN = 2 };

    explicit UlvoDragIcon(QWidget* parent);
    void SetPixmap(const QPixmap& pixmap);
    void SetBadge(int badge);
    int GetBadge() const { return m_nBadge; }
    // Set by a drop target that chose the badge itself: a refusal then keeps it.
    void SetBadgeFixed(bool on) { m_blBadgeFixed = on; }
    QLabel* GetIconLabel() const { return m_pIconLabel; }
    void SetAccepted(bool accepted) override;
    void MoveToCursor(QPoint pos) override;

private:
    void Compose();

    bool m_blBadgeFixed = false;
    int m_nBadge = BADGE_NONE;
    QPixmap m_pixmap;
    QLabel* m_pIconLabel;
};

// A counted item label: a state image (tick or minus) and text 2379 with the count.
class UlvoDragLabel : public UlvoDragItem
{
    Q_OBJECT
public:
    explicit UlvoDragLabel(QWidget* parent);
    // The text follows at the next SetAccepted.
    void SetItemCount(int count);
    QLabel* GetStateIcon() const { return m_pStateIcon; }
    QLabel* GetText() const { return m_pText; }
    void SetAccepted(bool accepted) override;
    void MoveToCursor(QPoint pos) override;

private:
    QWidget* m_pFrame;
    QLabel* m_pStateIcon;
    QLabel* m_pText;
    int m_nItemCount = 0;
};

// A translucent overlay over a drop target during drags from outside the application,
// with an optional centred hint. Hidden until the target shows it.
class DragTargetMask : public QWidget
{
    Q_OBJECT
public:
    explicit DragTargetMask(QWidget* parent);
    void SetHintText(const QString& text);
    QLabel* GetHint() const { return m_pHint; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pHint;
};

// A drag of files from outside the application whose first URL names an existing local
// file or folder.
bool IsExternalFileDrop(QDropEvent* event);
// The highlight border of a drop target.
void SetDragHighlightBorder(QWidget* widget, int width);
