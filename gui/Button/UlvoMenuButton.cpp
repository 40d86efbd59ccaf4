/*
 * Builds drop-down menus: a button opens a panel with a scrolling column of entries, and an entry
 * can open a further panel beside itself. Panels are usually children of the desktop area and not
 * of their buttons, so each button keeps a guarded pointer and must place, hide, retranslate and
 * delete its panel itself. Opening measures the panel first, then places it in global coordinates
 * mapped to the panel's parent. While shown, a panel listens to relayed events to close on a press
 * outside. Links from panel to owner and from owner to parent panel let one click close the whole
 * cascade.
 */
#include "gui/Button/UlvoMenuButton.h"

#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoPopupEscape.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
QPixmap StatePixmap(const QString& path, const QString& state)
{
    return QPixmap(ScalePath(path).arg(state));
}

void DrawLogical(QPainter& painter, const QPoint& pos, const QPixmap& pixmap, const QSize& size)
{
    if (!pixmap.isNull())
        painter.drawPixmap(QRect(pos, size), pixmap);
}
} // namespace

// Disabled, so it takes no clicks, and fixed at 5 high while it stretches to the width the other
// entries give the column.
UlvoMenuSeparator::UlvoMenuSeparator(QWidget* parent) : UlvoBaseButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(5);
    setMinimumWidth(0);
    setEnabled(false);
}

UlvoTickButton::UlvoTickButton(QWidget* parent) : UlvoTickButton(QString(), parent) {}

UlvoTickButton::UlvoTickButton(const QString& text, QWidget* parent) : UlvoBaseButton(text, parent)
{
    setCheckable(true);
}

void UlvoTickButton::paintEvent(QPaintEvent* event)
{
    UlvoBaseButton::paintEvent(event);
    if (!isChecked())
        return;
    const int scale = GetImageScale();
    const QPixmap tick = StatePixmap(QStringLiteral(":/gui/images/%x/CheckBox/preview_chk_%1.png"),
                                     underMouse() ? QStringLiteral("hover") : QStringLiteral("normal"));
    // At scale 2 a tick 32 pixels high takes 16 units and sits at y 6 in an entry 28 high.
    const QSize logical(qRound(double(tick.width()) / scale), qRound(double(tick.height()) / scale));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    DrawLogical(painter, QPoint(0, (height() - logical.height()) / 2), tick, logical);
}

// The owner is kept to tell presses on it from outside ones and to climb the cascade; the parent
// only decides where the panel lives.
UlvoMenu::UlvoMenu(QWidget* parent, QWidget* owner) : QWidget(parent), m_pOwner(owner)
{
    auto* inner = new QWidget;
    m_pItemLayout = new QVBoxLayout(inner);
    m_pItemLayout->setSpacing(0);
    m_pItemLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollPanel = new UlvoScrollArea(this);
    m_pScrollPanel->setFrameShape(QFrame::NoFrame);
    m_pScrollPanel->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 4, 5, 4);
    layout->addWidget(m_pScrollPanel);
    new UlvoWidgetShadow(this);
    UlvoPopupEscape::Install(this);
}

// Gives the widgets really in the column, with separators in place of the null entries that
// Widgets() still returns.
QList<QWidget*> UlvoMenu::Entries() const
{
    QList<QWidget*> entries;
    for (int i = 0; i < m_pItemLayout->count(); ++i) {
        if (QWidget* w = m_pItemLayout->itemAt(i)->widget())
            entries.append(w);
    }
    return entries;
}

// Replaces all entries and takes ownership of the new ones through the layout. The old ones are
// deleted at once, so the new list must not reuse any of them, and plain pointers to them held
// elsewhere go stale.
void UlvoMenu::SetWidgets(const QList<QWidget*>& widgets)
{
    while (QLayoutItem* item = m_pItemLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_widgets = widgets;
    for (QWidget* widget : widgets) {
        if (!widget) {
            m_pItemLayout->addWidget(new UlvoMenuSeparator(this));
            continue;
        }
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
        m_pItemLayout->addWidget(widget);
        // An entry with a sub-menu does not close the menu on a click; it learns its parent menu
        // here, which the climb below follows.
        if (auto* right = qobject_cast<UlvoRightMenuButton*>(widget)) {
            right->SetParentMenu(this);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A click on a plain entry closes the whole cascade up to the top menu.
            connect(button, &QAbstractButton::clicked, this, [this]() {
                // The climb goes from panel to owner entry to that entry's parent menu. It ends at
                // the first panel whose owner is not a sub-menu entry, such as one opened by a
                // UlvoMenuButton.
                UlvoMenu* menu = this;
                while (menu) {
                    menu->hide();
                    auto* ownerButton = qobject_cast<UlvoRightMenuButton*>(menu->GetOwner());
                    menu = ownerButton ? qobject_cast<UlvoMenu*>(ownerButton->GetParentMenu()) : nullptr;
                }
            });
        }
    }
}

// Must run before placing, since both ShowMenu methods use the size set here. The column's size
// hint is cut to twelve times the first entry's height or to the window's height: 20 entries of 28
// ask for 560 and get 336 in a window 800 high. The margins come on top, which makes the menu 344
// high. An empty menu keeps its size.
void UlvoMenu::AdjustHeight()
{
    if (m_pItemLayout->count() == 0)
        return;
    QSize size = m_pItemLayout->sizeHint();
    const QWidget* first = m_pItemLayout->itemAt(0)->widget();
    const int limit = qMin(window()->height(), 12 * (first ? first->height() : 28));
    size.setHeight(qMin(size.height(), limit));
    m_pScrollPanel->setFixedSize(size);
    adjustSize();
}

// Sub-menus lie outside this panel's rectangle and are not its children, so the global rectangle
// of each visible one is tested, going down into nested ones.
bool UlvoMenu::ContainsInSubMenu(const QPoint& global) const
{
    for (QWidget* entry : Entries()) {
        auto* right = qobject_cast<UlvoRightMenuButton*>(entry);
        if (!right || !right->GetSubMenu() || !right->GetSubMenu()->isVisible())
            continue;
        UlvoMenu* sub = right->GetSubMenu();
        if (QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size()).contains(global) || sub->ContainsInSubMenu(global))
            return true;
    }
    return false;
}

// Goes by isHidden(), which tells an entry hidden on purpose from one that merely sits in a closed
// menu, so it can run before the menu opens. Call it again after showing or hiding entries.
void UlvoMenu::UpdateSeparators()
{
    const QList<QWidget*> entries = Entries();
    // Start with all separators shown, as an earlier run may have hidden some that are needed now.
    for (QWidget* entry : entries) {
        if (qobject_cast<UlvoMenuSeparator*>(entry))
            entry->show();
    }
    // A separator stays only between visible entries.
    UlvoMenuSeparator* pending = nullptr;
    bool visibleBefore = false;
    // pending is the last separator with no visible entry after it yet. For A, s1, s2, B, s3: s1
    // is hidden when s2 comes, B confirms s2, and s3 is hidden after the loop. A separator before
    // the first visible entry is hidden at once.
    for (QWidget* entry : entries) {
        if (auto* separator = qobject_cast<UlvoMenuSeparator*>(entry)) {
            if (pending || !visibleBefore)
                (pending ? pending : separator)->hide();
            if (!visibleBefore) {
                separator->hide();
                continue;
            }
            pending = separator;
        } else if (!entry->isHidden()) {
            visibleBefore = true;
            pending = nullptr;
        }
    }
    if (pending)
        pending->hide();
}

void UlvoMenu::Retranslate()
{
    for (QObject* child : findChildren<QObject*>()) {
        if (auto* retranslatable = dynamic_cast<UlvoRetranslatable*>(child))
            retranslatable->Retranslate();
    }
}

// A press on the owner is left alone: closing here would make the click that follows find the menu
// hidden and open it again. The type is tested first because the cast to a mouse event depends on
// it.
void UlvoMenu::SlotQEvent(QObject* pTarget, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress || pTarget == m_pOwner)
        return;
    const QPoint global = static_cast<QMouseEvent*>(pEvent)->globalPos();
    if (!QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global) && !ContainsInSubMenu(global))
        hide();
}

void UlvoMenu::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

// The relay is connected only between show and hide, so a hidden menu does not react to presses.
void UlvoMenu::showEvent(QShowEvent* event)
{
    m_eventConnection.Connect(this, &UlvoMenu::SlotQEvent);
    QWidget::showEvent(event);
}

void UlvoMenu::hideEvent(QHideEvent* event)
{
    m_eventConnection.Disconnect();
    QWidget::hideEvent(event);
}

UlvoRightMenuButton::UlvoRightMenuButton(QWidget* parent) : UlvoBaseButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

UlvoRightMenuButton::~UlvoRightMenuButton()
{
    // Parented to the desktop area so that it shows over everything, the sub-menu (and its
    // entries, with their connections) outlived every window that built one: each window
    // with such a menu left it behind when it closed.
    if (m_pSubMenu)
        m_pSubMenu->deleteLater();
}

// Works once; later calls change nothing, and new entries go through UpdateButtonList. The button
// passes itself as owner so that a click in the sub-menu can climb to the parent menu.
void UlvoRightMenuButton::InitMenu(const QList<QWidget*>& widgets)
{
    if (m_pSubMenu)
        return;
    m_pSubMenu = new UlvoMenu(GetHostDesktopArea(), this);
    m_pSubMenu->SetWidgets(widgets);
    m_pSubMenu->hide();
}

void UlvoRightMenuButton::UpdateButtonList(const QList<QWidget*>& widgets)
{
    if (!m_pSubMenu) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "m_pMenu is null.");
        return;
    }
    m_pSubMenu->SetWidgets(widgets);
}

// Opens just right of the entry, level with its top, and flips to the left if the main window has
// no room. With the entry at x 540 to 699, a menu 200 wide and the window's right edge at 799, x
// starts as 700; 599 is less, so the menu goes to 340. The bottom edge pulls the menu up in the
// same way.
void UlvoRightMenuButton::ShowMenu(bool visible)
{
    if (!m_pSubMenu)
        return;
    m_pSubMenu->AdjustHeight();
    QPoint pos = parentWidget() ? parentWidget()->mapToGlobal(QPoint(geometry().right() + 1, geometry().top()))
                                : mapToGlobal(QPoint(width() + 1, 0));
    QWidget* main = GetHostMainWidget();
    // Without a main widget a very large rectangle starting at pos takes its place, so a menu of
    // ordinary size is not moved.
    const QRect R = main ? QRect(main->mapToGlobal(QPoint(0, 0)), main->size()) : QRect(pos, QSize(10000, 10000));
    if (R.right() - m_pSubMenu->width() < pos.x())
        pos.setX(mapToGlobal(QPoint(0, 0)).x() - m_pSubMenu->width());
    pos.setY(qMin(R.bottom() - m_pSubMenu->height(), pos.y()));
    m_pSubMenu->move(m_pSubMenu->parentWidget() ? m_pSubMenu->parentWidget()->mapFromGlobal(pos) : pos);
    m_pSubMenu->raise();
    m_pSubMenu->setVisible(visible);
}

void UlvoRightMenuButton::CloseSubMenu()
{
    setChecked(false);
    if (m_pSubMenu)
        m_pSubMenu->hide();
}

void UlvoRightMenuButton::Retranslate()
{
    UlvoBaseButton::Retranslate();
    if (m_pSubMenu)
        m_pSubMenu->Retranslate();
}

// The loop closes the sub-menus of the whole column, this entry's own included, before this one
// opens. A disabled entry closes the others but opens nothing.
void UlvoRightMenuButton::enterEvent(QEvent* event)
{
    if (parentWidget() && parentWidget()->layout()) {
        QLayout* layout = parentWidget()->layout();
        for (int i = 0; i < layout->count(); ++i) {
            if (auto* other = qobject_cast<UlvoRightMenuButton*>(layout->itemAt(i)->widget()))
                other->CloseSubMenu();
        }
    }
    if (isEnabled()) {
        setChecked(true);
        ShowMenu(true);
    }
    UlvoBaseButton::enterEvent(event);
}

// Keeps the sub-menu open while the cursor leaves sideways towards it. The band has this entry's
// height and spans both rectangles: an entry at x 100 to 299 with a sub-menu at 300 to 499 gives
// 100 to 499. Leaving upward or downward falls outside the band and closes it.
void UlvoRightMenuButton::leaveEvent(QEvent* event)
{
    const QRect own(mapToGlobal(QPoint(0, 0)), size());
    QRect band = own;
    if (m_pSubMenu) {
        const QRect sub(m_pSubMenu->mapToGlobal(QPoint(0, 0)), m_pSubMenu->size());
        band = QRect(QPoint(qMin(own.left(), sub.left()), own.top()),
                     QPoint(qMax(own.right(), sub.right()), own.bottom()));
    }
    if (!band.contains(QCursor::pos()))
        CloseSubMenu();
    UlvoBaseButton::leaveEvent(event);
}

// A closing parent menu hides its entries, and this takes the sub-menu along, since it is not
// their child.
void UlvoRightMenuButton::hideEvent(QHideEvent* event)
{
    CloseSubMenu();
    UlvoBaseButton::hideEvent(event);
}

void UlvoRightMenuButton::paintEvent(QPaintEvent* event)
{
    UlvoBaseButton::paintEvent(event);
    // The checked state keeps the arrow highlighted while the cursor is in the sub-menu.
    const QString state = !isEnabled()                    ? QStringLiteral("disabled")
                          : (underMouse() || isChecked()) ? QStringLiteral("hover")
                                                          : QStringLiteral("normal");
    const QPixmap arrow =
        LoadScaledPixmap(QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_right_%1.png").arg(state), QSize());
    if (arrow.isNull())
        return;
    const QSize logical(qRound(arrow.width() / arrow.devicePixelRatio()),
                        qRound(arrow.height() / arrow.devicePixelRatio()));
    QPainter painter(this);
    painter.drawPixmap(QRect(QPoint(width() - logical.width() - 1, (height() - logical.height()) / 2), logical), arrow);
}

UlvoMenuButton::UlvoMenuButton(QWidget* parent) : UlvoMenuButton(QString(), parent) {}

UlvoMenuButton::UlvoMenuButton(const QString& text, QWidget* parent) : UlvoShadowButton(text, parent) {}

UlvoMenuButton::~UlvoMenuButton()
{
    // The guarded pointer is null if the menu has already gone with its parent.
    if (m_pMenu)
        m_pMenu->deleteLater();
}

// The click is connected only here, and the early return keeps a second call from connecting it
// twice, which would open and shut the menu in one click.
void UlvoMenuButton::InitMenu(const QList<QWidget*>& widgets, QWidget* parent)
{
    if (m_pMenu) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "m_pMenu is NOT null");
        return;
    }
    QWidget* menuParent = parent ? parent : GetHostDesktopArea();
    if (!menuParent)
        menuParent = window();
    m_pMenu = new UlvoMenu(menuParent, this);
    m_pMenu->SetWidgets(widgets);
    m_pMenu->hide();
    connect(this, &QPushButton::clicked, this, &UlvoMenuButton::SlotClicked);
}

// Selects the first item without a signal. An empty list gives index -1 and leaves the current
// item value as it was.
void UlvoMenuButton::SetItemList(const QList<int>& items)
{
    m_items = items;
    if (items.isEmpty()) {
        m_nCurrentIndex = -1;
        return;
    }
    m_nCurrentIndex = 0;
    m_nCurrentItem = items.first();
    update();
}

// Ignores an index that is unchanged or out of range, and emits nothing; SlotClicked sends the
// signal.
void UlvoMenuButton::SetCurrentIndex(int index)
{
    if (index == m_nCurrentIndex || index < 0 || index >= m_items.size())
        return;
    m_nCurrentIndex = index;
    m_nCurrentItem = m_items.at(index);
    update();
}

void UlvoMenuButton::SetButtonType(int type)
{
    m_nButtonType = type;
    if (type == 1)
        setFixedWidth(50);
    else if (type == 2)
        setFixedWidth(56);
    else if (type == 3)
        RemoveDropShadowEffect(this);
}

// Opens 3 below the button and keeps 5 inside the window's sides; if the menu is too wide for
// both, the left side wins. Without room below it goes above: with the button at y 700 to 727, a
// menu 120 high and the window's bottom at 799, y starts as 730; 679 is less, so it becomes 577.
void UlvoMenuButton::ShowMenu(bool visible)
{
    if (!m_pMenu)
        return;
    m_pMenu->AdjustHeight();
    QWidget* parent = parentWidget();
    // geometry() is in the parent's coordinates; without a parent, pos() is taken off to get the
    // button's own.
    const auto toGlobal = [&](const QPoint& p) { return parent ? parent->mapToGlobal(p) : mapToGlobal(p - pos()); };
    QPoint global = toGlobal(QPoint(geometry().left() + 1, geometry().bottom() + 3));
    const QRect R(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    global.setX(qMax(R.left() + 5, qMin(R.right() - m_pMenu->width() - 5, global.x())));
    if (R.bottom() - m_pMenu->height() < global.y())
        global.setY(toGlobal(QPoint(0, geometry().top() - m_pMenu->height() - 3)).y());
    m_pMenu->move(m_pMenu->parentWidget() ? m_pMenu->parentWidget()->mapFromGlobal(global) : global);
    m_pMenu->raise();
    m_pMenu->setVisible(visible);
}

void UlvoMenuButton::UpdateSeparators()
{
    if (m_pMenu)
        m_pMenu->UpdateSeparators();
}

void UlvoMenuButton::SlotShowMenu()
{
    if (m_pMenu)
        ShowMenu(m_pMenu->isHidden());
}

void UlvoMenuButton::SlotClicked()
{
    // In a button 56 wide, x up to 37 counts as the left part, matching the line painted at 37.5.
    // Three items cycle 0, 1, 2, 0. With a single item the index stays, but the signal still goes
    // out.
    if (m_nButtonType == 2 && m_lastReleasePos.x() <= width() - 19) {
        if (!m_items.isEmpty())
            SetCurrentIndex(m_nCurrentIndex + 1 < m_items.size() ? m_nCurrentIndex + 1 : 0);
        HideMenu();
        emit SigToggled(m_nCurrentIndex);
        return;
    }
    SlotShowMenu();
}

void UlvoMenuButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Stored before the base runs, because the base emits clicked() and SlotClicked then reads it.
    if (!m_items.isEmpty())
        m_lastReleasePos = event->pos();
    UlvoShadowButton::mouseReleaseEvent(event);
}

void UlvoMenuButton::Retranslate()
{
    UlvoShadowButton::Retranslate();
    if (m_pMenu)
        m_pMenu->Retranslate();
}

void UlvoMenuButton::paintEvent(QPaintEvent* event)
{
    UlvoShadowButton::paintEvent(event);
    if (m_nButtonType == 3)
        return;
    const QString state = !isEnabled()                 ? QStringLiteral("disabled")
                          : (underMouse() && isDown()) ? QStringLiteral("pressed")
                          : underMouse()               ? QStringLiteral("hover")
                                                       : QStringLiteral("normal");
    const QString path = QStringLiteral(":/gui/images/%x/MenuButton/bt_dropdown_%1_%2.png");
    const auto image = [&](const QString& kind) { return QPixmap(ScalePath(path).arg(kind, state)); };
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    switch (m_nButtonType) {
    case 0:
        DrawLogical(painter, QPoint(width() - 21, 0), image(QStringLiteral("indicator")), QSize(6, 28));
        break;
    case 1:
        DrawLogical(painter, QPoint(7, 2), image(QStringLiteral("list")), QSize(24, 24));
        DrawLogical(painter, QPoint(width() - 13, 0), image(QStringLiteral("indicator")), QSize(6, 28));
        break;
    case 2: {
        // Item value 0 shows the list image, other values the thumb image.
        DrawLogical(painter, QPoint(7, 2),
                    image(m_nCurrentItem != 0 ? QStringLiteral("thumb") : QStringLiteral("list")), QSize(24, 24));
        const bool active = state == QLatin1String("hover") || state == QLatin1String("pressed");
        painter.setPen(QColor(active ? "#0079BC" : "#C6C6C6"));
        painter.drawLine(QPointF(width() - 18.5, 0), QPointF(width() - 18.5, height() - 1));
        DrawLogical(painter, QPoint(width() - 13, 0), image(QStringLiteral("indicator")), QSize(6, 28));
        break;
    }
    default:
        DrawLogical(painter, QPoint(width() - 13, 0), image(QStringLiteral("indicator")), QSize(6, 28));
        break;
    }
}
