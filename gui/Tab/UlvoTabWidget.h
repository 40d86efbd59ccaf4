#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"

#include <QTabWidget>

class QLabel;
class QStackedWidget;
class UlvoFilterTextBar;
class UlvoTabBar;

// Widens the selected tab of a bar to its bold 12 px text, cut to 250 px with an ellipsis.
void UpdateSelectedTabWidth(QTabBar* bar);

// The horizontal tab widget of settings windows and app pages. It keeps one revertable per
// tab (the owner adds the page's revertable, then the tab), refuses tab changes while the
// current page is locked, asks before leaving a dirty page when asked to, reports presses
// on its bar, draws a line under the bar and an arrow under the selected tab, and may carry
// a search box at its top right. Widget owned by its Qt parent; GUI thread.
class UlvoTabWidget : public QTabWidget, public UlvoRevertableGroup, public UlvoLockable
{
    Q_OBJECT
    Q_PROPERTY(bool ShowPane READ IsShowPane WRITE SetShowPane)
public:
    UlvoTabWidget(QWidget* parent, bool blFilter = false);

    void SetConfirmLostChange(bool blConfirm) { m_blConfirmLostChange = blConfirm; }
    // True when the change to the tab must not happen now (locked page, or the question asked).
    bool ConfirmTabChange(int index);
    void SetCurrentPage(QWidget* page);
    void SetTabTextElided(int index, const QString& text);
    void UpdateSelectedTab();
    bool IsLocked() override;
    bool IsShowPane() const { return m_blShowPane; }
    void SetShowPane(bool show);
    // A revertable never dirty, for pages without changes of their own.
    UlvoRevertable* GetNoDirty() { return &m_NoDirty; }

    UlvoFilterTextBar* GetFilterBar() const { return m_pFilterBar; }
    QLabel* GetTabLine() const { return m_pTabLine; }
    QLabel* GetTabArrow() const { return m_pTabArrow; }
    UlvoTabBar* GetTabBar() const { return m_pTabBar; }

signals:
    void SigClickTabButton(int ButtonType, int TabIndex);
    void SigBeforeTabChange(QWidget* pCurTabPage, QWidget* pNextTabPage);
    void SigKeywordChanged(const QString& strKeyword);

public slots:
    void SlotUpdateUIPosition();
    void SlotConfirmLostChange();
    void SlotScrollBtnClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void tabRemoved(int index) override;

private:
    void UpdateTabLine();
    void UpdateTabArrow();

    bool m_blShowPane = false;
    UlvoNoDirty m_NoDirty;
    bool m_blConfirmLostChange = false;
    QLabel* m_pTabLine;
    QLabel* m_pTabArrow;
    UlvoFilterTextBar* m_pFilterBar = nullptr;
    QStackedWidget* m_pPageStack = nullptr;
    UlvoTabBar* m_pTabBar = nullptr;
};
