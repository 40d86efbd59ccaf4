#pragma once
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"

#include <QHash>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class UlvoBottomBar;
class UlvoTabButton;

// Fits a tab button's text into `wrapWidth` px: lines broken at spaces, or after hyphens in
// a text without spaces. A text without either comes back unchanged.
QString WrapButtonText(QAbstractButton* button, int wrapWidth);
// Fits a tab button's text into the 196 px of the left column, wrapping it or taking a
// 15-point font when it does not fit on one line.
void AdjustBtnText(QAbstractButton* button);

// Pages behind a left column of tab buttons, with a bottom bar under the pages. The owner
// adds each page's revertable to the group when it adds the page (entry i belongs to page
// i); leaving a dirty page asks the lost-changes question and reverts the page on Yes; a
// locked page cannot be left. Widget owned by its Qt parent; GUI thread.
class UlvoLeftTabWidget : public QWidget, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    explicit UlvoLeftTabWidget(QWidget* parent);

    virtual bool HandleChangePage(int PageIdx);

    void AddTab(const QString& name, int textId, QWidget* page, bool blSmallerFont);
    QWidget* GetCurrentPage() const;
    QWidget* GetTabBtn(QWidget* page) const;
    // The right-hand indicator of an available update on the tab button, or the button's own
    // indicator again; a widget that is no tab button is left alone.
    static void ShowTabBtnUpdateIndicator(QWidget* tabButton, bool blShow);
    void HidePageTab(QWidget* page);
    void ShowPageTab(QWidget* page);
    void ClickPageTab(QWidget* page);
    UlvoBottomBar* GetBottomBar() const;
    void HideBottomBar();
    void PrintBtnList() const;
    void PrintPageList() const;
    void PrintPageTabBtnMap() const;
    QStackedWidget* GetStack() const { return m_pStack; }
    QWidget* GetBtnPanel() const { return m_pBtnPanel; }

signals:
    void SigLeftTabChanged(int Idx);

public slots:
    virtual void SlotTabButtonClicked(QWidget* pTabBtn);
    virtual void SlotTabButtonToggled(bool blChecked);
    void SlotChangePage(int PageIdx);
    void SlotConfirmLostChange();

protected:
    bool IsCurrentPageLocked() const;
    void CheckPageButton(int index);

    QWidget* m_pBtnPanel;
    QButtonGroup* m_pBtnGroup;
    QStackedWidget* m_pStack;
    QHash<QWidget*, QWidget*> m_PageToButton;
    UlvoBottomBar* m_pBottomBar;
};
