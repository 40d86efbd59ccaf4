/*
 * Lays out a list page as a stack of content, hint, loading strip and, if asked for, a page bar
 * and a tab panel. The bar keeps a zero-based current page, a page size and a total, from which it
 * derives the page count, its texts and which buttons are enabled. A click first moves the current
 * page and then emits a signal that the page forwards, so the receiver can read the new page and
 * load it. Scrolling to the end of the list view is the other way to ask for records: it shows the
 * loading strip, which stays until SlotPagelessLoadDone is called.
 */
#include "gui/Category/UlvoCategoryPage.h"

#include "gui/Category/UlvoCategoryTabPanel.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace {
const int kHintIconInfo = 1;

// The parent owns the button. The object name gives style sheets something to tell the otherwise
// identical buttons apart by.
UlvoBaseButton* NavButton(QWidget* parent, const char* name)
{
    auto* button = new UlvoBaseButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFixedSize(28, 28);
    return button;
}
} // namespace

UlvoCategoryPageBar::UlvoCategoryPageBar(QWidget* parent) : QWidget(parent)
{
    m_pNavigation = new QWidget(this);
    m_pRight = new QWidget(this);
    auto* grid = new QGridLayout(this);
    auto* navigation = new QHBoxLayout(m_pNavigation);
    auto* right = new QHBoxLayout(m_pRight);

    m_pNavigation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pFirst = NavButton(m_pNavigation, "PageBarFirst");
    m_pPrevious = NavButton(m_pNavigation, "PageBarPrevious");
    m_pNext = NavButton(m_pNavigation, "PageBarNext");
    m_pLast = NavButton(m_pNavigation, "PageBarLast");
    m_pPageText = new QLabel(m_pNavigation);
    m_pPageText->setStyleSheet(QStringLiteral("QLabel{font-size: 12px; margin: 0px 32px;}"));
    m_pPageText->setAlignment(Qt::AlignCenter);
    m_pPageText->setFixedHeight(28);
    navigation->setAlignment(Qt::AlignCenter);
    navigation->setContentsMargins(0, 0, 0, 0);
    navigation->setSpacing(4);
    navigation->addWidget(m_pFirst);
    navigation->addWidget(m_pPrevious);
    navigation->addWidget(m_pPageText);
    navigation->addWidget(m_pNext);
    navigation->addWidget(m_pLast);

    m_pRight->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTotalText = new QLabel(m_pRight);
    m_pTotalText->setStyleSheet(QStringLiteral("QLabel{padding-bottom: 2px;}"));
    m_pTotalText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pTotalText->setFixedHeight(28);
    auto* spacer = new QWidget(m_pRight);
    spacer->setObjectName(QStringLiteral("SpacerWidget"));
    spacer->setFixedSize(1, 19);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pRefresh = new UlvoBaseButton(m_pRight);
    m_pRefresh->setObjectName(QStringLiteral("PageBarRefresh"));
    m_pRefresh->setFixedSize(28, 28);
    m_pRefresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pRefresh->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_pTotalText);
    right->addSpacing(5);
    right->addWidget(spacer);
    right->addSpacing(2);
    right->addWidget(m_pRefresh);

    // Three columns of equal stretch with the first left empty: it balances the total and refresh
    // on the right, so the navigation sits in the middle of the bar.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    grid->setContentsMargins(0, 0, 2, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pNavigation, 0, 1);
    grid->addWidget(m_pRight, 0, 2);

    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    UpdateToolTips();
    // The five buttons share one slot, which finds out from sender() which one was clicked. A
    // button added here without its own branch there would act as refresh.
    for (UlvoBaseButton* button : {m_pFirst, m_pPrevious, m_pNext, m_pLast, m_pRefresh})
        connect(button, &QAbstractButton::clicked, this, &UlvoCategoryPageBar::SlotPageBtnClicked);
}

// Values other than the four navigation ones give the refresh button, so the result is not null.
UlvoBaseButton* UlvoCategoryPageBar::GetButton(PAGEBAR_BUTTON button) const
{
    switch (button) {
    case PAGEBAR_FIRST:
        return m_pFirst;
    case PAGEBAR_PREVIOUS:
        return m_pPrevious;
    case PAGEBAR_NEXT:
        return m_pNext;
    case PAGEBAR_LAST:
        return m_pLast;
    default:
        return m_pRefresh;
    }
}

void UlvoCategoryPageBar::UpdateState()
{
    // The page is stored from 0 and shown from 1. An empty list has a page count of 0 but reads
    // "1/1".
    UpdateTexts(m_nCurrentPage + 1, m_nPageCount == 0 ? 1 : m_nPageCount, m_nTotal);
    // Comparing with >= also covers an empty list: 1 >= 0 makes page 1 the last as well as the
    // first, and all four navigation buttons are disabled.
    UpdateButtons(m_nCurrentPage + 1, m_nCurrentPage + 1 >= m_nPageCount);
}

void UlvoCategoryPageBar::SetTotalCount(int total)
{
    // Divided as doubles and rounded up so that a partly filled last page counts: 101 records at
    // 50 a page make 3 pages. The size held at this moment is used, so it has to be set before the
    // total. A size of 0 means no paging and gives a count of 0.
    m_nPageCount = m_nPageSize == 0 ? 0 : int(std::ceil(double(total) / double(m_nPageSize)));
    // When records were deleted the current page may lie past the end: index 5 with 3 pages moves
    // back to 2. With no pages the index is left alone.
    if (m_nPageCount > 0 && m_nCurrentPage >= m_nPageCount)
        m_nCurrentPage = m_nPageCount - 1;
    // Stored before UpdateState, which takes the total from the member.
    m_nTotal = total;
    UpdateState();
}

void UlvoCategoryPageBar::SetNavigationVisible(bool on)
{
    // Hides only the buttons and the page text; the total and the refresh button stay in view.
    m_pNavigation->setVisible(on);
}

void UlvoCategoryPageBar::Retranslate()
{
    // The total's text contains a translated word, so it has to be rebuilt along with the tool
    // tips.
    UpdateState();
    UpdateToolTips();
}

void UlvoCategoryPageBar::UpdateToolTips()
{
    m_pFirst->setToolTip(GetText(5132));
    m_pPrevious->setToolTip(GetText(5179));
    m_pNext->setToolTip(GetText(5168));
    m_pLast->setToolTip(GetText(5147));
    m_pRefresh->setToolTip(GetText(5182));
}

void UlvoCategoryPageBar::UpdateTexts(int page, int pages, int total)
{
    m_pPageText->setText(QStringLiteral("%1/%2").arg(page).arg(pages));
    m_pTotalText->setText(QStringLiteral("%1 %2").arg(total).arg(GetText(3536)));
    m_pPageText->adjustSize();
    m_pTotalText->adjustSize();
}

void UlvoCategoryPageBar::UpdateButtons(int page, bool blLast)
{
    m_pFirst->setEnabled(page != 1);
    m_pPrevious->setEnabled(page != 1);
    m_pNext->setEnabled(!blLast);
    m_pLast->setEnabled(!blLast);
}

void UlvoCategoryPageBar::SlotPageBtnClicked(bool)
{
    // sender() is only meaningful while a signal is being delivered. A direct call finds no
    // matching button and is treated as a refresh.
    QObject* from = sender();
    PAGEBAR_BUTTON button = PAGEBAR_REFRESH;
    if (from == m_pFirst) {
        // A click that would not move the page ends here without a signal, so it does not cause a
        // reload. The other navigation branches do the same at their own edge.
        if (m_nCurrentPage == 0)
            return;
        m_nCurrentPage = 0;
        button = PAGEBAR_FIRST;
    } else if (from == m_pPrevious) {
        if (m_nCurrentPage <= 0)
            return;
        // If the list shrank and the index is past the end, stepping back by one could still miss:
        // at index 7 with 3 pages it goes to 2, the last page, instead of 6.
        m_nCurrentPage = m_nPageCount < m_nCurrentPage ? m_nPageCount - 1 : m_nCurrentPage - 1;
        button = PAGEBAR_PREVIOUS;
    } else if (from == m_pNext) {
        if (m_nCurrentPage >= m_nPageCount - 1)
            return;
        ++m_nCurrentPage;
        button = PAGEBAR_NEXT;
    } else if (from == m_pLast) {
        if (m_nCurrentPage == m_nPageCount - 1)
            return;
        m_nCurrentPage = m_nPageCount - 1;
        button = PAGEBAR_LAST;
    } else {
        // Refresh also returns to the first page, and unlike the navigation buttons it emits even
        // when the page does not change.
        m_nCurrentPage = 0;
    }
    // With a page count of 0 the branches above can compute 0 - 1; the index must not go below 0,
    // since the texts and the receiver rely on it.
    if (m_nCurrentPage < 0)
        m_nCurrentPage = 0;
    UpdateState();
    // Emitted last, so that a receiver sees the new page and a bar that already matches it.
    emit SigPageBtnClicked(button);
}

void UlvoCategoryPageBar::paintEvent(QPaintEvent*)
{
    // A QWidget subclass does not draw its style sheet background by itself; without this the
    // bar's background rules would have no effect.
    DrawStyledBackground(this);
}

// The page bar and the tab panel are created only when asked for, and the methods that use them
// test the pointer first, so a page without them can make the same calls to no effect. The order
// of the addWidget calls is the order from top to bottom.
UlvoCategoryPage::UlvoCategoryPage(QWidget* parent, bool blTabPanel, bool blPageBar) : QWidget(parent)
{
    m_pContentArea = new QWidget(this);
    m_pLoadingArea = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    auto* content = new QHBoxLayout(m_pContentArea);
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);
    auto* loading = new QVBoxLayout(m_pLoadingArea);

    m_pHint = new UlvoHintPanel(this);
    m_pHint->SetHint(GetText(m_nHintTextId), kHintIconInfo);
    m_pHint->hide();
    m_pLoadingArea->hide();

    m_pLoading = new UlvoLoadingWidget(m_pLoadingArea);
    m_pLoading->RetranslateText();
    loading->setSpacing(0);
    loading->setContentsMargins(0, 12, 0, 12);
    loading->addWidget(m_pLoading, 0, Qt::AlignCenter);

    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pContentArea);
    layout->addWidget(m_pHint);
    layout->addWidget(m_pLoadingArea, 0, Qt::AlignHCenter);
    if (blPageBar) {
        m_pPageBar = new UlvoCategoryPageBar(this);
        layout->addWidget(m_pPageBar);
        layout->addSpacing(12);
        // The bar's signal is passed straight on, so users of the page need not know the bar.
        connect(m_pPageBar, &UlvoCategoryPageBar::SigPageBtnClicked, this, &UlvoCategoryPage::SigPageBtnClicked);
    }
    if (blTabPanel) {
        m_pTabSeparator = new QWidget(this);
        m_pTabSeparator->setFixedHeight(10);
        m_pTabSeparator->setStyleSheet(QStringLiteral(
            "QWidget{background-color: transparent; border: 1px solid #C7C7C7; border-width: 1px 0px 0px 0px;}"));
        m_pTabPanel = new UlvoCategoryTabPanel(this);
        layout->addWidget(m_pTabSeparator);
        layout->addWidget(m_pTabPanel);
        // Pages that draw their own detail strip add no tab: an empty panel stays out of sight.
        m_pTabSeparator->hide();
        m_pTabPanel->hide();
        connect(m_pTabPanel, &UlvoCategoryTabPanel::SigExpandPanel, this, &UlvoCategoryPage::SlotLayoutChange);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void UlvoCategoryPage::AddContentWidget(QWidget* widget)
{
    if (!widget)
        return;
    // The layout makes the content area the widget's parent, which then deletes it. Several
    // widgets end up side by side in the order they were added.
    m_pContentArea->layout()->addWidget(widget);
    // The list view is remembered for loading by scrolling. If more than one is added, the last
    // one is used.
    if (auto* list = qobject_cast<QListView*>(widget))
        m_pListView = list;
}

void UlvoCategoryPage::SetPageSize(int size)
{
    if (m_pPageBar)
        m_pPageBar->SetPageSize(size);
}

void UlvoCategoryPage::SetTotalCount(int total)
{
    if (m_pPageBar)
        m_pPageBar->SetTotalCount(total);
}

int UlvoCategoryPage::GetCurrentPage() const
{
    // Without a page bar this is 0, the same as the first page, so a caller can compute its offset
    // without asking whether there is a bar.
    return m_pPageBar ? m_pPageBar->GetCurrentPage() : 0;
}

void UlvoCategoryPage::SetCurrentPage(int page)
{
    if (m_pPageBar)
        m_pPageBar->SetCurrentPage(page);
}

void UlvoCategoryPage::SetPageBarVisible(bool on)
{
    if (m_pPageBar)
        m_pPageBar->SetNavigationVisible(on);
}

void UlvoCategoryPage::ShowHint(bool on)
{
    // Content and hint are shown in turn, one replacing the other. The page bar below is not
    // touched, so refresh stays within reach.
    m_pContentArea->setVisible(!on);
    m_pHint->setVisible(on);
}

void UlvoCategoryPage::AddTab(QWidget* page, int textId)
{
    // Without a tab panel the widget is not taken over and remains the caller's.
    if (!m_pTabPanel)
        return;
    m_pTabPanel->AddTab(page, textId);
    m_pTabSeparator->show();
    m_pTabPanel->show();
}

void UlvoCategoryPage::SetTabPanelCollapsed(bool on)
{
    if (m_pTabPanel)
        m_pTabPanel->SetCollapsed(on);
}

void UlvoCategoryPage::SetTabPanelHeight(int contentHeight)
{
    if (m_pTabPanel)
        m_pTabPanel->SetExpandedHeight(contentHeight);
}

void UlvoCategoryPage::SetTabHintVisible(bool on)
{
    if (m_pTabPanel)
        m_pTabPanel->SetTabHintVisible(on);
}

void UlvoCategoryPage::SetHintTextId(int textId)
{
    // During a failure the new id is only remembered, since the failure text takes precedence; it
    // appears once the failure is cleared.
    m_nHintTextId = textId;
    UpdateHintText();
}

void UlvoCategoryPage::SetLoadFailed(bool failed, bool unreadable)
{
    // Unreadable counts only together with a failure. Folding the two here makes (false, true) the
    // same state as (false, false), so the comparison below sees no change between them.
    unreadable = failed && unreadable;
    if (failed == m_blLoadFailed && unreadable == m_blLoadUnreadable)
        return;
    m_blLoadFailed = failed;
    m_blLoadUnreadable = unreadable;
    UpdateHintText();
}

void UlvoCategoryPage::UpdateHintText()
{
    // A reply that came but could not be read is told apart from a failed call; the log
    // line of the load says what was wrong with it.
    const QString failure =
        TranslateTextKey(m_blLoadUnreadable ? "tq_common_invalid_format" : "tq_common_error_system");
    // Chosen from the stored state on each call, so a language change or a new hint id cannot
    // replace a failure text by the ordinary hint. Only the text changes here; whether the hint is
    // visible is up to ShowHint.
    const QString text = m_blLoadFailed ? failure : GetText(m_nHintTextId);
    m_pHint->SetHint(text, kHintIconInfo);
}

void UlvoCategoryPage::EnablePagelessLoad(bool on)
{
    // The list view has to be added through AddContentWidget first; before that the call does
    // nothing, not even to the page bar.
    if (!m_pListView)
        return;
    if (m_pPageBar)
        m_pPageBar->SetNavigationVisible(!on);
    QScrollBar* bar = m_pListView->verticalScrollBar();
    // The unique connection lets this be switched on repeatedly without asking for records several
    // times per scroll.
    if (on)
        connect(bar, &QScrollBar::valueChanged, this, &UlvoCategoryPage::SlotScrollChanged, Qt::UniqueConnection);
    else
        disconnect(bar, &QScrollBar::valueChanged, this, &UlvoCategoryPage::SlotScrollChanged);
}

void UlvoCategoryPage::SlotScrollChanged(int value)
{
    // Only the very end of the list counts: with a maximum of 400, 399 does nothing and 400 loads.
    // The test for 0 keeps a list that fits without scrolling, where value and maximum are both 0,
    // from asking for more.
    if (!m_pListView || value <= 0 || value != m_pListView->verticalScrollBar()->maximum())
        return;
    if (m_pLoadingArea->isHidden())
        m_pLoadingArea->show();
    emit SigPagelessLoad();
}

void UlvoCategoryPage::SlotPagelessLoadDone()
{
    // isHidden reads the widget's own flag, so the strip is put away even while the whole page is
    // not on screen, where isVisible would already be false.
    if (!m_pLoadingArea->isHidden())
        m_pLoadingArea->hide();
}

void UlvoCategoryPage::Retranslate()
{
    if (m_pPageBar)
        m_pPageBar->Retranslate();
    if (m_pTabPanel)
        m_pTabPanel->Retranslate();
    // Goes through the state rather than the hint id, so a failure on display is translated as a
    // failure.
    UpdateHintText();
}

void UlvoCategoryPage::SlotLayoutChange() {}

void UlvoCategoryPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}
