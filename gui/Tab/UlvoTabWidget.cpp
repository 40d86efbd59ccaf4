/*
 * Guards the tab changes of a QTabWidget and places the line and arrow drawn around its bar. A
 * left press on another tab reaches eventFilter before the bar does, and ConfirmTabChange decides
 * whether it goes through. If the question is opened, the press is swallowed and a Yes brings the
 * stored index to SlotConfirmLostChange, which makes the change. SetCurrentPage applies the same
 * check to changes made by code, while a plain setCurrentIndex does not.
 */
#include "gui/Tab/UlvoTabWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Tab/UlvoLostChangeBox.h"
#include "gui/Tab/UlvoTabBar.h"
#include "gui/Window/UlvoMsgWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>

namespace {
const int kSelectedTabMaxWidth = 250;
} // namespace

void UpdateSelectedTabWidth(QTabBar* bar)
{
    if (!bar)
        return;
    const int index = bar->currentIndex();
    // The text is measured in the bold 12 px font of the selected tab, because the bar's own font
    // could give a width too small for it.
    QFont font = bar->font();
    font.setBold(true);
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(bar->tabText(index));
    // A text of 120 px gives a tab of 120 px; one of 300 px is cut and the width set to 250. The
    // cut text replaces the tab's text in the bar.
    if (width > kSelectedTabMaxWidth) {
        bar->setTabText(index, metrics.elidedText(bar->tabText(index), Qt::ElideRight, kSelectedTabMaxWidth));
        width = kSelectedTabMaxWidth;
    }
    bar->setStyleSheet(
        QStringLiteral("QTabBar::tab:selected{color: #0079BC; font-weight: bold; width: %1px;}").arg(width));
}

UlvoTabWidget::UlvoTabWidget(QWidget* parent, bool blFilter) : QTabWidget(parent)
{
    m_pTabLine = new QLabel(this);
    m_pTabLine->setObjectName(QStringLiteral("TabLine"));
    m_pTabLine->setFixedHeight(4);
    m_pTabLine->resize(width(), 4);
    m_pTabArrow = new QLabel(this);
    m_pTabArrow->setObjectName(QStringLiteral("TabArrow"));
    m_pTabArrow->setFixedSize(16, 10);
    // ShowPane is a declared property, so this runs SetShowPane, which uses both labels; they must
    // exist by now. With no tab yet, it just hides them.
    setProperty("ShowPane", true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::NoFocus);

    m_pTabBar = new UlvoTabBar(this);
    // Qt requires the bar to be replaced before the first tab is added.
    setTabBar(m_pTabBar);
    m_pTabBar->installEventFilter(this);
    connect(m_pTabBar, &UlvoTabBar::SigMoved, this, &UlvoTabWidget::SlotUpdateUIPosition);
    connect(m_pTabBar, &UlvoTabBar::SigResized, this, &UlvoTabWidget::SlotUpdateUIPosition);
    connect(m_pTabBar, &UlvoTabBar::SigScrollBtnClicked, this, &UlvoTabWidget::SlotScrollBtnClicked);
    m_pPageStack = findChild<QStackedWidget*>();
    connect(this, &QTabWidget::currentChanged, this, &UlvoTabWidget::SlotUpdateUIPosition);

    if (blFilter) {
        m_pFilterBar = new UlvoFilterTextBar(this, true, true);
        connect(m_pFilterBar, &QLineEdit::textChanged, this, &UlvoTabWidget::SigKeywordChanged);
    }
}

void UlvoTabWidget::SetShowPane(bool show)
{
    m_blShowPane = show;
    UpdateTabLine();
    UpdateTabArrow();
    RepolishWidget(this);
}

// The lock is tested first and holds even when the lost-changes question is switched off. With no
// current page the cast gives null and nothing is locked.
bool UlvoTabWidget::ConfirmTabChange(int index)
{
    if (auto* lockable = dynamic_cast<UlvoLockable*>(currentWidget()))
        if (lockable->IsLocked())
            return true;
    if (!m_blConfirmLostChange)
        return false;
    UlvoRevertable* page = Members().value(currentIndex());
    if (!page || !page->IsDirty())
        return false;
    if (UlvoMsgWidget* box = AskLostChange(this)) {
        box->SetUserData(index);
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &UlvoTabWidget::SlotConfirmLostChange);
    }
    // The change is refused for now even if the user will agree: the answer arrives later, through
    // the signal connected above.
    return true;
}

void UlvoTabWidget::SlotConfirmLostChange()
{
    // The box is known only as the sender of the signal, so a direct call of this slot does
    // nothing.
    auto* box = qobject_cast<UlvoMsgWidget*>(sender());
    if (!box)
        return;
    // The index must be read before the switch, since afterwards currentIndex() names the new page
    // and the wrong one would be reverted.
    const int old = currentIndex();
    setCurrentIndex(box->GetUserData().toInt());
    if (UlvoRevertable* page = Members().value(old))
        page->Revert();
}

void UlvoTabWidget::SetCurrentPage(QWidget* page)
{
    const int index = indexOf(page);
    if (index >= 0 && !ConfirmTabChange(index))
        setCurrentIndex(index);
}

void UlvoTabWidget::SetTabTextElided(int index, const QString& text)
{
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(text) <= kSelectedTabMaxWidth) {
        setTabText(index, text);
        // Clears a tooltip left by an earlier, longer text.
        setTabToolTip(index, QString());
    } else {
        setTabText(index, metrics.elidedText(text, Qt::ElideRight, kSelectedTabMaxWidth));
        setTabToolTip(index, text);
    }
}

void UlvoTabWidget::UpdateSelectedTab()
{
    UpdateSelectedTabWidth(tabBar());
}

// Passes on the lock of the current page, so a tab widget that is itself a page of another one
// also holds the outer widget in place.
bool UlvoTabWidget::IsLocked()
{
    auto* lockable = dynamic_cast<UlvoLockable*>(currentWidget());
    return lockable && lockable->IsLocked();
}

void UlvoTabWidget::SlotUpdateUIPosition()
{
    // Comes first because the new width moves the tab rectangle from which the arrow is placed.
    UpdateSelectedTabWidth(m_pTabBar);
    UpdateTabLine();
    UpdateTabArrow();
}

void UlvoTabWidget::SlotScrollBtnClicked()
{
    // Scrolling shifts the tabs inside the bar without moving or resizing it, so only the arrow
    // has to follow.
    UpdateTabArrow();
}

bool UlvoTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pTabBar || event->type() != QEvent::MouseButtonPress)
        return QTabWidget::eventFilter(watched, event);
    auto* press = static_cast<QMouseEvent*>(event);
    const int pressed = m_pTabBar->tabAt(press->pos());
    emit SigClickTabButton(int(press->button()), pressed);
    // Other buttons and presses on the current tab change no tab; they are reported above and go
    // on to the bar.
    if (press->button() != Qt::LeftButton || m_pTabBar->tabRect(currentIndex()).contains(press->pos()))
        return false;
    // Sent before the lock and the question are looked at, so receivers also hear of changes that
    // are then refused. The next page is null for a press beside the tabs.
    emit SigBeforeTabChange(currentWidget(), widget(pressed));
    // A press beside the tabs changes no tab: nothing to ask, nothing to revert.
    if (pressed < 0)
        return false;
    // True swallows the press, so the bar never selects the tab.
    return ConfirmTabChange(pressed);
}

void UlvoTabWidget::resizeEvent(QResizeEvent* event)
{
    if (m_pFilterBar)
        m_pFilterBar->move(width() - m_pFilterBar->width(), 0);
    UpdateTabLine();
    QTabWidget::resizeEvent(event);
}

void UlvoTabWidget::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    SlotUpdateUIPosition();
}

void UlvoTabWidget::tabRemoved(int index)
{
    // Keeps the revertables in step with the tab indexes by which ConfirmTabChange and
    // SlotConfirmLostChange look them up.
    RemoveAt(index);
    QTabWidget::tabRemoved(index);
}

void UlvoTabWidget::UpdateTabLine()
{
    if (currentIndex() < 0 || !m_blShowPane) {
        m_pTabLine->hide();
        return;
    }
    QTabBar* bar = tabBar();
    m_pTabLine->setGeometry(bar->x(), bar->y() + bar->height(), width(), 4);
    m_pTabLine->show();
}

void UlvoTabWidget::UpdateTabArrow()
{
    if (currentIndex() < 0 || !m_blShowPane) {
        m_pTabArrow->hide();
        return;
    }
    QTabBar* bar = tabBar();
    const QRect r = bar->tabRect(currentIndex());
    // Centres the arrow on the tab and lets it straddle the lower edge. For a tab at left 100, top
    // 0, 80 wide and 30 high, the 16 x 10 arrow lands at x = 100 + 32 = 132 and y = 0 + 30 - 1 - 5
    // = 24, in bar coordinates.
    const QPoint inBar(r.left() + (r.width() - m_pTabArrow->width()) / 2,
                       r.top() + r.height() - 1 - m_pTabArrow->height() / 2);
    m_pTabArrow->move(bar->mapTo(this, inBar));
    m_pTabArrow->show();
    // Line and arrow are siblings that overlap, so the arrow has to be raised to stay visible.
    m_pTabArrow->raise();
}
