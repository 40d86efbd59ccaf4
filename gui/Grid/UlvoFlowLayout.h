#pragma once
#include <QHash>
#include <QLayout>
#include <QList>

class QPropertyAnimation;

// Places its items one after another and wraps them when the room runs out: in rows from
// left to right wrapping downwards, or in columns from top to bottom wrapping to the right.
// A widget placed before glides to its new place (300 ms); the first placement is
// immediate. Owns its items and their animations; GUI thread.
class UlvoFlowLayout : public QLayout
{
    Q_OBJECT
public:
    UlvoFlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing, bool rows);
    ~UlvoFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

    bool MoveItem(int from, int to);
    bool IsDirty() const { return m_blDirty; }
    void SetDirty(bool dirty) { m_blDirty = dirty; }
    void SetNoAnimation(bool on) { m_blNoAnimation = on; }
    int VisibleItemCount() const;
    // The walks over the items so far, placing or measuring them: what loads and resizes cost.
    int Passes() const { return m_nPasses; }
    QPropertyAnimation* GetAnimation(QLayoutItem* item) const { return m_animations.value(item); }

private:
    int DoLayout(const QRect& rect, bool place);
    int DoLayoutConst(const QRect& rect) const;
    void Apply(QLayoutItem* item, const QRect& target);

    bool m_blNoAnimation = false;
    QList<QLayoutItem*> m_items;
    QHash<QLayoutItem*, QPropertyAnimation*> m_animations;
    int m_nHorizontalSpacing;
    int m_nVerticalSpacing;
    bool m_blRows;
    bool m_blDirty = false;
    int m_nPasses = 0;
};
