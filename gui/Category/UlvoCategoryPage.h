#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;
class QListView;
class UlvoBaseButton;
class UlvoCategoryTabPanel;
class UlvoHintPanel;
class UlvoLoadingWidget;

// The buttons a page bar reports.
enum PAGEBAR_BUTTON { PAGEBAR_FIRST = 0, PAGEBAR_PREVIOUS, PAGEBAR_NEXT, PAGEBAR_LAST, PAGEBAR_REFRESH };

// The bar under a paged list: first, previous, "page/pages", next and last in the centre,
// the total and a refresh button on the right. It keeps the page state; the owner loads
// the rows of the page it reports and hands back the total. GUI thread only.
class UlvoCategoryPageBar : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoCategoryPageBar(QWidget* parent = nullptr);

    void SetPageSize(int size) { m_nPageSize = size; }
    int GetPageSize() const { return m_nPageSize; }
    void SetTotalCount(int total);
    int GetCurrentPage() const { return m_nCurrentPage; }
    void SetCurrentPage(int page) { m_nCurrentPage = page; }
    int GetPageCount() const { return m_nPageCount; }
    int GetTotal() const { return m_nTotal; }
    void SetNavigationVisible(bool on);
    void Retranslate();
    void UpdateToolTips();
    void UpdateTexts(int page, int pages, int total);
    void UpdateButtons(int page, bool blLast);

    QLabel* GetPageText() const { return m_pPageText; }
    QLabel* GetTotalText() const { return m_pTotalText; }
    UlvoBaseButton* GetButton(PAGEBAR_BUTTON button) const;
    QWidget* GetNavigation() const { return m_pNavigation; }

signals:
    void SigPageBtnClicked(PAGEBAR_BUTTON Button);

public slots:
    void SlotPageBtnClicked(bool blToggled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateState();

    UlvoBaseButton* m_pFirst;
    UlvoBaseButton* m_pPrevious;
    QLabel* m_pPageText;
    UlvoBaseButton* m_pNext;
    UlvoBaseButton* m_pLast;
    QLabel* m_pTotalText;
    UlvoBaseButton* m_pRefresh;
    QWidget* m_pNavigation;
    QWidget* m_pRight;
    int m_nPageSize = 0;
    int m_nCurrentPage = 0;
    int m_nPageCount = 0;
    int m_nTotal = 0;
};

// The right-hand side of a list page with a category panel: the content, a page bar or
// page-less loading at the end of the list, and a hint shown instead of the content when
// the category holds nothing. It sends no requests. GUI thread only.
class UlvoCategoryPage : public QWidget
{
    Q_OBJECT
public:
    UlvoCategoryPage(QWidget* parent, bool blTabPanel, bool blPageBar);

    void AddContentWidget(QWidget* widget);
    void SetPageSize(int size);
    void SetTotalCount(int total);
    int GetCurrentPage() const;
    void SetCurrentPage(int page);
    void SetPageBarVisible(bool on);
    void ShowHint(bool on);
    void SetHintTextId(int textId);
    // The list's last load failed or could not be read: the hint then says so instead of
    // calling the category empty, and which of the two it was. The category panel sets it at
    // every load of its store.
    void SetLoadFailed(bool failed, bool unreadable = false);
    bool IsLoadFailed() const { return m_blLoadFailed; }
    void EnablePagelessLoad(bool on);
    void Retranslate();
    // The detail tab panel under the list (pages built with one): a tab of a box-laid page
    // titled by a text id, folded or not, its content height, the "no items" hint of its
    // current tab. The panel shows from its first tab on.
    void AddTab(QWidget* page, int textId);
    void SetTabPanelCollapsed(bool on);
    void SetTabPanelHeight(int contentHeight);
    void SetTabHintVisible(bool on);
    UlvoCategoryTabPanel* GetTabPanel() const { return m_pTabPanel; }

    UlvoCategoryPageBar* GetPageBar() const { return m_pPageBar; }
    UlvoHintPanel* GetHint() const { return m_pHint; }
    QWidget* GetContentArea() const { return m_pContentArea; }
    QWidget* GetLoadingArea() const { return m_pLoadingArea; }

signals:
    void SigPageBtnClicked(PAGEBAR_BUTTON Button);
    void SigPagelessLoad();

public slots:
    void SlotPagelessLoadDone();
    void SlotLayoutChange();
    void SlotScrollChanged(int ScrollValue);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    UlvoCategoryPageBar* m_pPageBar = nullptr;
    UlvoHintPanel* m_pHint;
    UlvoCategoryTabPanel* m_pTabPanel = nullptr;
    QWidget* m_pTabSeparator = nullptr;
    UlvoLoadingWidget* m_pLoading;
    QWidget* m_pLoadingArea;
    QWidget* m_pContentArea;
    QPointer<QListView> m_pListView;
    void UpdateHintText();

    int m_nHintTextId = 3595;
    bool m_blLoadFailed = false;
    bool m_blLoadUnreadable = false;
};

Q_DECLARE_METATYPE(PAGEBAR_BUTTON)
