#pragma once
#include <QWidget>
#include <vector>

class MultiSelectMenu;

// A run of consecutive options of a multi-select menu, shown as rows of one height in one
// column, a hidden option taking no row. It holds no button of its own accord: it tells the
// menu which of its options lie in the menu's view, and the menu makes the buttons of those.
// GUI thread.
class UlvoMultiSelectOptionRows : public QWidget
{
    Q_OBJECT
public:
    static const int kRowWidth = 208;
    static const int kRowHeight = 28;

    // first: the menu's index of the run's first option.
    UlvoMultiSelectOptionRows(MultiSelectMenu* menu, QWidget* parent, int first);

    int GetFirst() const { return m_nFirst; }
    int GetCount() const { return int(m_hidden.size()); }
    int GetShownCount() const { return GetCount() - m_nHiddenCount; }
    bool Holds(int index) const { return index >= m_nFirst && index < m_nFirst + GetCount(); }
    // The run takes the menu's next option, shown.
    void Grow();
    bool IsHidden(int index) const { return m_hidden[size_t(index - m_nFirst)] != 0; }
    void SetHidden(int index, bool hidden);
    void SetAllHidden();
    // The place of a shown option's row; an empty rect for a hidden option.
    QRect RowRect(int index) const;
    // Asks the menu for the buttons of the rows inside its viewport (its visible part).
    void MakeShownButtons();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int IndexAtRow(int row) const;
    void Resize();

    MultiSelectMenu* m_pMenu;
    int m_nFirst;
    std::vector<char> m_hidden;
    int m_nHiddenCount = 0;
    // The shown options' indices, top down, while any option of the run is hidden.
    std::vector<int> m_shown;
};
