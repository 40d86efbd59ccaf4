/*
 * Shows a column of tab buttons beside a stack of pages with a bottom bar beneath. AddTab ties
 * each button to its page by using the page's stack index as the button's group id, and adds a
 * listener that sees mouse clicks before the button does. The listener's signal leads to
 * HandleChangePage, which may hold the click back to ask about unsaved changes; a click let
 * through reaches SlotChangePage by way of the button group. The text helpers at the top fit
 * button captions into the column by wrapping them or changing their font.
 */
#include "gui/Tab/UlvoLeftTabWidget.h"

#include "gui/Tab/UlvoLostChangeBox.h"
#include "gui/Tab/UlvoTabButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/Tools/UlvoListener.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QStackedWidget>

namespace {
// In pixels: the widest caption AdjustBtnText leaves on one line.
const int kWrapWidth = 196;

// The text as one line: a break after a hyphen joins the parts, any other break was a space.
QString OneLine(const QString& text)
{
    QString joined = text;
    // Hyphen breaks must go first: "Pre-\nalarm" becomes "Pre-alarm", while the other order would
    // leave "Pre- alarm".
    joined.replace(QStringLiteral("-\n"), QStringLiteral("-"));
    joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return joined;
}

QFont LargeFont()
{
    // Takes over only the family of the application font; its weight and style are not carried
    // along.
    QFont font(QApplication::font().family());
    font.setPointSize(15);
    return font;
}
} // namespace

// Fills lines greedily, word by word, and returns the result without setting it. Widths are
// measured in the button's current font, so a font change must come before the call.
QString WrapButtonText(QAbstractButton* button, int wrapWidth)
{
    QString text = OneLine(button->text());
    if (!text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('-')))
        return text;
    // Text with a space breaks only at spaces. Without one, a space is put after each hyphen to
    // make break points: "Multi-Channel-Mode" is split into "Multi-", "Channel-" and "Mode", each
    // part keeping its hyphen.
    const bool hyphenMode = !text.contains(QLatin1Char(' '));
    if (hyphenMode)
        text.replace(QStringLiteral("-"), QStringLiteral("- "));
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "strBtnText = '%s'", qPrintable(text));
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "BtnTextSplit.size() = '%d'", int(words.size()));
    const QFontMetrics metrics = button->fontMetrics();
    QStringList lines;
    QString line;
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Idx = %d, text = '%s'", i, qPrintable(word));
        const int wordWidth = metrics.horizontalAdvance(word);
        if (wordWidth < wrapWidth) {
            // With a limit of 196, words 80, 90 and 60 wide give two lines: the first two share
            // one, and the third would pass the limit.
            if (wordWidth + metrics.horizontalAdvance(line) < wrapWidth) {
                if (!line.isEmpty())
                    line += QLatin1Char(' ');
                line += word;
                ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "strCombinedText = '%s'", qPrintable(line));
            } else {
                // The line cannot be empty here, since a word below the limit always fits on an
                // empty line.
                lines << line;
                line = word;
            }
        } else {
            // A word at or over the limit gets a line to itself. The pending line is stored first
            // to keep the words in order.
            if (!line.isEmpty())
                lines << line;
            line.clear();
            lines << word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "WrapTextList.size() = '%d'", int(lines.size()));
    QString wrapped = lines.join(QLatin1Char('\n'));
    // In this mode the text had no spaces of its own, so only the inserted ones are removed.
    if (hyphenMode)
        wrapped.remove(QLatin1Char(' '));
    return wrapped;
}

void AdjustBtnText(QAbstractButton* button)
{
    if (!button)
        return;
    // Starts from the unwrapped text, because the caption may still hold the breaks of an earlier
    // call.
    const QString text = OneLine(button->text());
    const int width = button->fontMetrics().horizontalAdvance(text);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Single line text = [%s], text width = [%d], wrap width = [%d]",
             qPrintable(text), width, kWrapWidth);
    if (width <= kWrapWidth) {
        button->setText(text);
        return;
    }
    QString wrapped = WrapButtonText(button, kWrapWidth);
    // A single long word, for one, has nowhere to break and comes back unchanged; it gets the
    // other font instead.
    if (wrapped == button->text()) {
        button->setFont(LargeFont());
        return;
    }
    // More than one break means three lines or more. The font is set before the second wrap so
    // that the new widths count.
    if (wrapped.count(QLatin1Char('\n')) > 1) {
        button->setFont(LargeFont());
        wrapped = WrapButtonText(button, kWrapWidth);
    }
    button->setText(wrapped);
}

UlvoLeftTabWidget::UlvoLeftTabWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pBtnPanel = new QWidget(this);
    m_pBtnPanel->setFixedWidth(246);
    m_pBtnPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pBtnPanel->setFocusPolicy(Qt::NoFocus);
    m_pBtnGroup = new QButtonGroup(this);
    // buttonClicked follows real clicks and click(), but not setChecked(). Code that only checks a
    // button must switch the page itself.
    connect(m_pBtnGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &UlvoLeftTabWidget::SlotChangePage);
    auto* buttons = new QVBoxLayout(m_pBtnPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->setAlignment(Qt::AlignTop);

    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("DividerShadowLeft"));
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setFixedWidth(4);
    divider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_pStack = new QStackedWidget(this);
    m_pStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pBottomBar = new UlvoBottomBar(this);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_pStack);
    right->addWidget(m_pBottomBar);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pBtnPanel);
    // Pulls the divider back over the last 4 pixels of the button panel. It shows on top because
    // it was created after the panel.
    row->addSpacing(-4);
    row->addWidget(divider);
    row->addSpacing(16);
    row->addLayout(right);
}

void UlvoLeftTabWidget::ShowTabBtnUpdateIndicator(QWidget* tabButton, bool blShow)
{
    if (auto* button = qobject_cast<UlvoTabButton*>(tabButton))
        button->SetUpdateAvailable(blShow);
}

void UlvoLeftTabWidget::AddTab(const QString& name, int textId, QWidget* page, bool blSmallerFont)
{
    auto* layout = qobject_cast<QVBoxLayout*>(m_pBtnPanel->layout());
    if (!layout)
        return;
    // Button position, group id and stack index are meant to be the same number, as SlotChangePage
    // uses the id as a page index. A mismatch is logged, but the tab is still added.
    const int buttons = layout->count();
    const int count = m_pStack->count();
    auto* listener = new UlvoListener(this);
    if (buttons != count) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR,
                 "Btn number not equal to page number, something might be wrong");
        PrintBtnList();
        PrintPageList();
    }
    auto* button = new UlvoTabButton(name, textId);
    button->SetSmallerFont(blSmallerFont);
    button->adjustSize();
    AdjustBtnText(button);
    m_PageToButton.insert(page, button);
    connect(listener, &UlvoListener::SigMouseLeftClicked, this, &UlvoLeftTabWidget::SlotTabButtonClicked);
    // Qt reports the second press of a fast pair as a double click, so this signal must take the
    // same path as a single click.
    connect(listener, &UlvoListener::SigMouseLeftDoubleClicked, this, &UlvoLeftTabWidget::SlotTabButtonClicked);
    button->installEventFilter(listener);
    connect(button, &QAbstractButton::toggled, this, &UlvoLeftTabWidget::SlotTabButtonToggled);
    // The id is the stack count before the page is added, which is the index the page is about to
    // get.
    m_pBtnGroup->addButton(button, count);
    layout->addWidget(button);
    m_pStack->addWidget(page);
    // Only the button needs setting: QStackedWidget makes the first page it receives current by
    // itself.
    if (count == 0)
        button->setChecked(true);
}

QWidget* UlvoLeftTabWidget::GetCurrentPage() const
{
    return m_pStack->currentWidget();
}

// Doubles as a membership test: a widget that was never added as a page yields null, along with
// log output.
QWidget* UlvoLeftTabWidget::GetTabBtn(QWidget* page) const
{
    if (!page) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "tab for hiding is null");
        return nullptr;
    }
    const auto found = m_PageToButton.constFind(page);
    if (found == m_PageToButton.constEnd()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "page for hiding '%p' not found in page -> tab button map",
                 static_cast<void*>(page));
        PrintPageList();
        PrintPageTabBtnMap();
        return nullptr;
    }
    if (!found.value()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "paired tab btn for page '%p' is null",
                 static_cast<void*>(page));
        PrintPageTabBtnMap();
        return nullptr;
    }
    return found.value();
}

void UlvoLeftTabWidget::HidePageTab(QWidget* page)
{
    QWidget* button = GetTabBtn(page);
    if (!button)
        return;
    QLayout* layout = m_pBtnPanel->layout();
    if (!layout) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ALARM, "left tab widget layout is null");
        return;
    }
    if (layout->indexOf(button) < 0) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "hide btn '%p' not found in layout",
                 static_cast<void*>(button));
        return;
    }
    // Only the button disappears. The page stays in the stack, so the indexes and ids of the other
    // tabs remain valid.
    button->hide();
}

void UlvoLeftTabWidget::ShowPageTab(QWidget* page)
{
    if (QWidget* button = GetTabBtn(page))
        button->show();
}

// click() sends no mouse events, so the listener is bypassed and HandleChangePage is not asked.
// The page changes through the button group.
void UlvoLeftTabWidget::ClickPageTab(QWidget* page)
{
    if (auto* button = qobject_cast<QAbstractButton*>(GetTabBtn(page)))
        button->click();
}

UlvoBottomBar* UlvoLeftTabWidget::GetBottomBar() const
{
    if (!m_pBottomBar)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "bottom bar is null");
    return m_pBottomBar;
}

void UlvoLeftTabWidget::HideBottomBar()
{
    if (!m_pBottomBar) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "bottom bar is null");
        return;
    }
    m_pBottomBar->hide();
}

void UlvoLeftTabWidget::PrintBtnList() const
{
    QLayout* layout = m_pBtnPanel->layout();
    if (!layout) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ALARM, "category button layout is null");
        return;
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "index: %d, layoutitem: %p, widget: %p", i,
                 static_cast<void*>(item), static_cast<void*>(item ? item->widget() : nullptr));
    }
}

void UlvoLeftTabWidget::PrintPageList() const
{
    if (!m_pStack) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ALARM, "stacked widget is null");
        return;
    }
    for (int i = 0; i < m_pStack->count(); ++i)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "index: %d, widget: %p", i,
                 static_cast<void*>(m_pStack->widget(i)));
}

void UlvoLeftTabWidget::PrintPageTabBtnMap() const
{
    for (auto it = m_PageToButton.cbegin(); it != m_PageToButton.cend(); ++it)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "page = '%p' -> btn = '%p'", static_cast<void*>(it.key()),
                 static_cast<void*>(it.value()));
}

bool UlvoLeftTabWidget::IsCurrentPageLocked() const
{
    // The page is known only as a QWidget, so a dynamic_cast looks for the interface beside it. A
    // page without the interface, or an empty stack, counts as not locked.
    auto* lockable = dynamic_cast<UlvoLockable*>(m_pStack->currentWidget());
    return lockable && lockable->IsLocked();
}

// Returns true when the click must not reach the button. A clean page that is not locked gives
// false; a changed one gives true even before the question is answered, so the page stays until
// Yes is clicked.
bool UlvoLeftTabWidget::HandleChangePage(int PageIdx)
{
    const bool locked = IsCurrentPageLocked();
    UlvoRevertable* page = Members().value(m_pStack->currentIndex());
    if (!page || !page->IsDirty())
        return locked;
    if (UlvoMsgWidget* box = AskLostChange(this)) {
        // The box carries the target index to SlotConfirmLostChange, which has no other way to
        // learn it.
        box->SetUserData(PageIdx);
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &UlvoLeftTabWidget::SlotConfirmLostChange);
    }
    return true;
}

// Must be called through a UlvoListener signal, because the verdict is handed back to the sender:
// SetEventFiltered tells that listener to keep the click from the button.
void UlvoLeftTabWidget::SlotTabButtonClicked(QWidget* pTabBtn)
{
    auto* listener = qobject_cast<UlvoListener*>(sender());
    if (!listener) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Sender of button clicked signal is not UlvoListener");
        return;
    }
    auto* button = qobject_cast<UlvoTabButton*>(pTabBtn);
    if (!button) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Click detected widget is no a tab button");
        return;
    }
    const int id = m_pBtnGroup->id(button);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Next page id = '%d'", id);
    if (id < 0) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Tab button '%p' not found in button group",
                 static_cast<void*>(button));
        return;
    }
    if (HandleChangePage(id))
        listener->SetEventFiltered(true);
}

// In the exclusive group one button loses the check when another gains it, so both have their text
// fitted again.
void UlvoLeftTabWidget::SlotTabButtonToggled(bool)
{
    if (auto* button = qobject_cast<UlvoTabButton*>(sender()))
        AdjustBtnText(button);
}

void UlvoLeftTabWidget::SlotChangePage(int PageIdx)
{
    // Clicking the current tab ends here, without SigLeftTabChanged.
    if (PageIdx == m_pStack->currentIndex())
        return;
    m_pStack->setCurrentIndex(PageIdx);
    emit SigLeftTabChanged(PageIdx);
}

// Brings the buttons in line with a page change made in code. An index with no page has no button
// in the map and changes nothing.
void UlvoLeftTabWidget::CheckPageButton(int index)
{
    if (auto* button = qobject_cast<QAbstractButton*>(m_PageToButton.value(m_pStack->widget(index))))
        button->setChecked(true);
}

void UlvoLeftTabWidget::SlotConfirmLostChange()
{
    auto* box = qobject_cast<UlvoMsgWidget*>(sender());
    if (!box)
        return;
    // Kept before the switch, because the page to revert is looked up by index. Leaving page 1 for
    // page 3 stores 1, shows page 3, checks its button and then reverts page 1.
    const int old = m_pStack->currentIndex();
    m_pStack->setCurrentIndex(box->GetUserData().toInt());
    CheckPageButton(m_pStack->currentIndex());
    if (UlvoRevertable* page = Members().value(old))
        page->Revert();
}
