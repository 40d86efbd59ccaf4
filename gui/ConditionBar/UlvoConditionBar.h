#pragma once
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class UlvoConditionButton;

// The strip above a filtered list: the result count, one button per applied condition and
// a close button that drops the whole filter. When the row runs out of room the newest
// button is shortened first, then older ones from the right; a button that still does not
// fit is hidden, and so is every button added after it. Buttons stay children of the bar
// until it is destroyed. Widget owned by its Qt parent; GUI thread.
class UlvoConditionBar : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoConditionBar(QWidget* parent);

    void AddConditionButton(UlvoConditionButton* button);
    void ClearConditionButtons();
    void RemoveConditionButton(UlvoConditionButton* button);
    QList<UlvoConditionButton*> GetConditionButtons() const;
    bool IsEmpty() const;
    void Clear();
    void SetResultCount(int count);
    int GetResultCount() const { return m_nResultCount; }
    bool IsOverflowed() const { return m_blOverflowed; }
    QLabel* GetResultLabel() const { return m_pResultLabel; }
    QPushButton* GetCloseButton() const { return m_pCloseButton; }

signals:
    void SigConditionBarClosed();
    void SigButtonClosed(UlvoConditionButton* pClosedButton);

public slots:
    void OnCloseButtonPressed();
    void OnConditionButtonClosed(UlvoConditionButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void HandleOverflow(UlvoConditionButton* button);
    bool Fits(const UlvoConditionButton* button);

    QLabel* m_pResultLabel;
    int m_nResultCount = 0;
    QWidget* m_pButtonArea;
    QHBoxLayout* m_pButtonLayout;
    bool m_blOverflowed = false;
    QPushButton* m_pCloseButton;
    QHBoxLayout* m_pMainLayout;
};
