#include "ControlWalk.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>

namespace {
// The event loop turns this long after each press, and at most this long more while the
// press's answers and windows are still coming.
constexpr int kSettleMs = 40;
constexpr int kSettleMoreMs = 3000;
// Entries of one combo box, rows and header sections of one view, and entries of one menu
// that the walk presses at most: the first ones stand for the rest.
constexpr int kEntriesPerWidget = 4;

QString PlainText(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString BoxText(UlvoMsgWidget* box)
{
    return PlainText(box->GetTextLabel()->text()).simplified();
}

// Shown where the operator sees it: visible, enabled, and what a click on its middle reaches
// (nothing laid over it).
bool Shown(QWidget* widget)
{
    if (!widget->isVisible() || !widget->isEnabled() || widget->rect().isEmpty())
        return false;
    QWidget* top = widget->window();
    const QPoint at = top->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    QWidget* hit = top->childAt(at);
    if (!hit && top->rect().contains(at))
        hit = top;
    return hit == widget || widget->isAncestorOf(hit);
}

QList<QPushButton*> BoxButtons(UlvoMsgWidget* box)
{
    QList<QPushButton*> buttons;
    for (int id : UlvoMsgWidget::ButtonSetIds(box->GetButtonSet()))
        if (QPushButton* button = box->GetButton(id); button && button->isVisible() && button->isEnabled())
            buttons << button;
    return buttons;
}

// Where a click presses the button: the indicator of a check box or radio button, else the
// middle.
QPoint ButtonPoint(QAbstractButton* button)
{
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement element =
            qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
        const QRect indicator = button->style()->subElementRect(element, &option, button);
        if (indicator.isValid() && button->rect().contains(indicator.center()))
            return indicator.center();
    }
    return button->rect().center();
}

QRect CheckRect(QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    if (!index.data(Qt::DisplayRole).toString().isEmpty())
        option.features |= QStyleOptionViewItem::HasDisplay;
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
}
} // namespace

ControlWalk::ControlWalk(quint32 seed, int cap, int rounds)
    : m_seed(seed), m_random(seed), m_cap(cap), m_rounds(qMax(1, rounds))
{
    // The watch answers what opens inside a press's own event loop (a menu's exec, a file
    // dialog) as well as what opens after it.
    m_watch.setInterval(30);
    connect(&m_watch, &QTimer::timeout, this, &ControlWalk::SlotWatch);
    m_watch.start();
}

ControlWalk::~ControlWalk() = default;

void ControlWalk::SetIgnoredWindows(const QList<QWidget*>& windows)
{
    m_ignored.clear();
    for (QWidget* window : windows)
        m_ignored << window;
}

void ControlWalk::Log(const QString& text)
{
    qInfo("walk (seed %u): %s", m_seed, qUtf8Printable(text));
}

QString ControlWalk::WindowName(QWidget* window)
{
    if (!window)
        return QStringLiteral("(gone)");
    QString title = window->windowTitle();
    if (auto* base = qobject_cast<UlvoBaseWindow*>(window); base && base->GetHeader())
        for (QLabel* label : base->GetHeader()->findChildren<QLabel*>())
            if (!label->text().isEmpty()) {
                title = PlainText(label->text());
                break;
            }
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(window->metaObject()->className()), title);
}

bool ControlWalk::IsWalkWindow(QWidget* widget) const
{
    if (!widget || qobject_cast<UlvoMsgWidget*>(widget) || qobject_cast<UlvoDialogMsgBox*>(widget))
        return false;
    for (const QPointer<QWidget>& ignored : m_ignored)
        if (ignored == widget)
            return false;
    if (!widget->isWindow()) {
        // A window of the desktop; one inside another window is a part of that one.
        if (!qobject_cast<UlvoBaseWindow*>(widget))
            return false;
        for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<UlvoBaseWindow*>(w))
                return false;
        return true;
    }
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && !qobject_cast<QMenu*>(widget);
}

QList<QWidget*> ControlWalk::ShownWindows() const
{
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::allWidgets())
        if (IsWalkWindow(widget) && widget->isVisible())
            shown << widget;
    return shown;
}

QWidget* ControlWalk::OwnerWindow(QWidget* widget) const
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (IsWalkWindow(w) || qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<UlvoDialogMsgBox*>(w) || w->isWindow())
            return w;
    return nullptr;
}

QString ControlWalk::Describe(const WalkControl& control) const
{
    QWidget* widget = control.widget;
    if (!widget)
        return control.name;
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text().isEmpty() ? button->toolTip() : button->text();
    static const char* const kinds[] = {"button",    "combo entry",    "combo entry", "tab",    "row",
                                        "check box", "header section", "slider",      "picture"};
    QString part;
    if (control.kind == WalkControl::COMBO_ENTRY)
        part = static_cast<QComboBox*>(widget)->itemText(control.index);
    else if (control.kind == WalkControl::TREE_COMBO_ENTRY)
        part = static_cast<UlvoTreeComboBox*>(widget)->ItemText(control.index);
    else if (control.kind == WalkControl::TAB)
        part = static_cast<QTabBar*>(widget)->tabText(control.index);
    else if (control.item.isValid())
        part = control.item.data(Qt::DisplayRole).toString();
    return QStringLiteral("%1 %2 '%3' %4 #%5 '%6' in %7")
        .arg(QLatin1String(kinds[control.kind]), QString::fromLatin1(widget->metaObject()->className()),
             widget->objectName(), PlainText(text).simplified().left(60))
        .arg(control.index)
        .arg(part.simplified().left(60), WindowName(OwnerWindow(widget)));
}

void ControlWalk::AddItemView(QList<WalkControl>& controls, QWidget* widget) const
{
    if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        int added = 0;
        for (int i = 0; i < header->count() && added < kEntriesPerWidget; ++i) {
            const int logical = header->logicalIndex(i);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            controls << WalkControl{widget, WalkControl::HEADER_SECTION, logical, {}, {}};
            ++added;
        }
        return;
    }
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model)
        return;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root) && row < kEntriesPerWidget; ++row) {
        bool rowAdded = false;
        for (int column = 0; column < model->columnCount(root); ++column) {
            const QModelIndex index = model->index(row, column, root);
            if (!index.isValid() || !view->visualRect(index).isValid())
                continue;
            const Qt::ItemFlags flags = model->flags(index);
            if (!(flags & Qt::ItemIsEnabled))
                continue;
            if (flags & Qt::ItemIsUserCheckable)
                controls << WalkControl{widget, WalkControl::ITEM_CHECK, row, index, {}};
            if (!rowAdded) {
                controls << WalkControl{widget, WalkControl::ITEM_ROW, row, index, {}};
                rowAdded = true;
            }
        }
    }
}

QList<WalkControl> ControlWalk::Collect(QWidget* window) const
{
    QList<WalkControl> controls;
    QWidget* close = nullptr;
    QWidget* minimise = nullptr;
    if (auto* base = qobject_cast<UlvoBaseWindow*>(window); base && base->GetHeader()) {
        close = base->GetHeader()->GetCloseButton();
        minimise = base->GetHeader()->GetMinButton();
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The window's own close ends its walk; minimising hides it, and only the task bar
        // brings it back.
        if (widget == close || widget == minimise || !Shown(widget) || OwnerWindow(widget) != window)
            continue;
        // The parts of a tile's picture are pressed with the picture, a drop-down menu's
        // entries with the button that opens it.
        bool part = false;
        for (QWidget* w = widget; w && w != window; w = w->parentWidget())
            part = part || (w != widget && qobject_cast<UlvoOsdPanel*>(w)) || qobject_cast<UlvoMenu*>(w);
        if (part)
            continue;
        if (auto* panel = qobject_cast<UlvoOsdPanel*>(widget)) {
            if (panel->GetMouseArea())
                controls << WalkControl{widget, WalkControl::PICTURE, -1, {}, {}};
        } else if (qobject_cast<QAbstractButton*>(widget)) {
            // A combo box's inner buttons are its own.
            if (!qobject_cast<QComboBox*>(widget->parentWidget()) &&
                !qobject_cast<UlvoTreeComboBox*>(widget->parentWidget()))
                controls << WalkControl{widget, WalkControl::BUTTON, -1, {}, {}};
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count() && i < kEntriesPerWidget; ++i)
                controls << WalkControl{widget, WalkControl::COMBO_ENTRY, i, {}, {}};
        } else if (auto* tree = qobject_cast<UlvoTreeComboBox*>(widget)) {
            int added = 0;
            for (int i = 0; i < tree->Count() && added < kEntriesPerWidget; ++i)
                if (QListWidgetItem* item = tree->GetList()->item(i); item && !item->isHidden() &&
                                                                      (item->flags() & Qt::ItemIsSelectable) &&
                                                                      (item->flags() & Qt::ItemIsEnabled)) {
                    controls << WalkControl{widget, WalkControl::TREE_COMBO_ENTRY, i, {}, {}};
                    ++added;
                }
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabEnabled(i) && bar->isTabVisible(i))
                    controls << WalkControl{widget, WalkControl::TAB, i, {}, {}};
        } else if (qobject_cast<QAbstractItemView*>(widget)) {
            AddItemView(controls, widget);
        } else if (qobject_cast<QAbstractSlider*>(widget) && !qobject_cast<QScrollBar*>(widget)) {
            controls << WalkControl{widget, WalkControl::SLIDER, -1, {}, {}};
        }
    }
    for (WalkControl& control : controls)
        control.name = Describe(control);
    return controls;
}

void ControlWalk::HoverOver(QWidget* widget, const QPoint& at)
{
    // The pointer reaches the control as the operator's does, passing what lies under it.
    QCursor::setPos(widget->mapToGlobal(at));
    QCoreApplication::processEvents();
    if (widget->isVisible()) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
}

void ControlWalk::Click(QWidget* widget, const QPoint& at)
{
    QPointer<QWidget> target(widget);
    HoverOver(widget, at);
    if (!target || !target->isVisible())
        return;
    QTest::mousePress(target.data(), Qt::LeftButton, {}, at);
    // A press that removed or hid its widget gets no release (QTest would reach the freed
    // widget).
    if (target && target->isVisible())
        QTest::mouseRelease(target.data(), Qt::LeftButton, {}, at);
}

void ControlWalk::PressPicture(WalkControl& control)
{
    auto* panel = static_cast<UlvoOsdPanel*>(control.widget.data());
    QPointer<QWidget> area(panel->GetMouseArea());
    Log(QStringLiteral("picture's mouse area %1").arg(area ? QStringLiteral("there") : QStringLiteral("missing")));
    if (!area)
        return;
    const QPoint middle = area->rect().center();
    // A tile takes the pointer once it plays.
    (void)QTest::qWaitFor([&] { return !area || (area->isVisible() && panel->IsMouseAreaEnabled()); }, kSettleMoreMs);
    if (!area || !control.widget)
        return;
    Log(QStringLiteral("picture %1x%2, mouse area %3 %4")
            .arg(area->width())
            .arg(area->height())
            .arg(area->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(panel->IsMouseAreaEnabled() ? QStringLiteral("on") : QStringLiteral("off")));
    // The tile's bar comes with the pointer; its buttons, and those of the panels they open,
    // are pressed one by one, the pointer brought back over the picture before each.
    QSet<QWidget*> pressed;
    for (int round = 0; round < 3 * kEntriesPerWidget && control.widget && area; ++round) {
        HoverOver(area, middle);
        QTest::qWait(kSettleMs);
        if (!control.widget)
            return;
        QList<QPushButton*> buttons;
        QList<QPushButton*> parts = panel->findChildren<QPushButton*>();
        if (QWidget* bar = panel->GetButtonPanel(); bar && !panel->isAncestorOf(bar))
            parts << bar->findChildren<QPushButton*>();
        for (QPushButton* button : parts)
            if (!pressed.contains(button) && Shown(button))
                buttons << button;
        if (buttons.isEmpty())
            break;
        QPushButton* button = buttons.at(int(m_random.bounded(quint32(buttons.size()))));
        pressed.insert(button);
        WalkControl part{button, WalkControl::BUTTON, -1, {}, {}};
        m_last = Describe(part);
        Log(QStringLiteral("press %1 (bar of a picture)").arg(m_last));
        ++m_pressed;
        Click(button, ButtonPoint(button));
        Settle();
        if (m_alive && !m_alive())
            return;
    }
    if (!area || !area->isVisible())
        return;
    // A drag across the picture, then a wheel notch over it.
    m_last = Describe(control) + QStringLiteral(" (drag)");
    Log(QStringLiteral("press %1").arg(m_last));
    const QPoint from(area->width() / 3, area->height() / 3);
    const QPoint to(2 * area->width() / 3, 2 * area->height() / 3);
    HoverOver(area, from);
    if (!area)
        return;
    QTest::mousePress(area.data(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4 && area; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        QCursor::setPos(area->mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area.data(), &move);
        QTest::qWait(10);
    }
    if (area)
        QTest::mouseRelease(area.data(), Qt::LeftButton, {}, to);
    Settle();
    if (!area || !area->isVisible())
        return;
    m_last = Describe(control) + QStringLiteral(" (wheel)");
    Log(QStringLiteral("press %1").arg(m_last));
    HoverOver(area, middle);
    if (!area)
        return;
    QWheelEvent wheel(QPointF(middle), QPointF(area->mapToGlobal(middle)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area.data(), &wheel);
}

void ControlWalk::Act(WalkControl& control)
{
    QWidget* widget = control.widget;
    switch (control.kind) {
    case WalkControl::BUTTON:
        Click(widget, ButtonPoint(static_cast<QAbstractButton*>(widget)));
        break;
    case WalkControl::COMBO_ENTRY: {
        QPointer<QComboBox> combo(static_cast<QComboBox*>(widget));
        if (control.index >= combo->count())
            return;
        // The arrow opens the list, editable or not.
        Click(combo, QPoint(combo->width() - 6, combo->height() / 2));
        if (!combo)
            return;
        QPointer<QAbstractItemView> list(combo->view());
        if (!list || !QTest::qWaitFor([&] { return !list || list->isVisible(); }, 1000) || !list || !combo)
            return;
        const QModelIndex index = combo->model()->index(control.index, combo->modelColumn(), combo->rootModelIndex());
        list->scrollTo(index);
        const QRect rect = list->visualRect(index);
        if (rect.isValid() && (combo->model()->flags(index) & Qt::ItemIsEnabled))
            Click(list->viewport(), rect.center());
        if (combo && combo->view() && combo->view()->isVisible())
            combo->hidePopup();
        break;
    }
    case WalkControl::TREE_COMBO_ENTRY: {
        QPointer<UlvoTreeComboBox> tree(static_cast<UlvoTreeComboBox*>(widget));
        QWidget* opener = tree->GetButton();
        if (!opener || control.index >= tree->Count())
            return;
        Click(opener, opener->rect().center());
        if (!tree || !QTest::qWaitFor([&] { return !tree || tree->IsPopupVisible(); }, 1000) || !tree)
            return;
        QListWidget* list = tree->GetList();
        QListWidgetItem* item = list->item(control.index);
        if (item) {
            list->scrollToItem(item);
            const QRect rect = list->visualItemRect(item);
            if (rect.isValid())
                Click(list->viewport(), rect.center());
        }
        if (tree && tree->IsPopupVisible())
            tree->HidePopup();
        break;
    }
    case WalkControl::TAB: {
        auto* bar = static_cast<QTabBar*>(widget);
        if (control.index < bar->count())
            Click(bar, bar->tabRect(control.index).center());
        break;
    }
    case WalkControl::HEADER_SECTION: {
        auto* header = static_cast<QHeaderView*>(widget);
        const int position = header->sectionViewportPosition(control.index) + header->sectionSize(control.index) / 2;
        const QPoint at = header->orientation() == Qt::Horizontal ? QPoint(position, header->height() / 2)
                                                                  : QPoint(header->width() / 2, position);
        Click(header->viewport(), at);
        break;
    }
    case WalkControl::ITEM_ROW:
    case WalkControl::ITEM_CHECK: {
        auto* view = static_cast<QAbstractItemView*>(widget);
        if (!control.item.isValid())
            return;
        view->scrollTo(control.item);
        const QRect rect =
            control.kind == WalkControl::ITEM_CHECK ? CheckRect(view, control.item) : view->visualRect(control.item);
        if (rect.isValid() && view->viewport()->rect().contains(rect.center()))
            Click(view->viewport(), rect.center());
        break;
    }
    case WalkControl::SLIDER:
        Click(widget, widget->rect().center());
        break;
    case WalkControl::PICTURE:
        PressPicture(control);
        break;
    }
}

bool ControlWalk::AnswerBox(UlvoMsgWidget* box)
{
    const QList<QPushButton*> buttons = BoxButtons(box);
    if (buttons.isEmpty())
        return false;
    QString text = BoxText(box);
    int& given = m_answers[text.left(120)];
    const bool refused = m_refused && m_refused(text);
    text.truncate(120);
    QPushButton* button = refused ? buttons.last() : buttons.at(given % buttons.size());
    ++given;
    // The press that raised it is given again for the question's other answers.
    m_answersLeft = m_answersLeft || (!refused && given < buttons.size());
    Log(QStringLiteral("answer '%1' with %2").arg(text, button->text()));
    Click(button, button->rect().center());
    return true;
}

bool ControlWalk::PressMenuEntry(QMenu* menu)
{
    QList<QAction*> entries;
    QStringList texts;
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !action->menu() &&
            menu->actionGeometry(action).isValid()) {
            entries << action;
            texts << action->text();
        }
    if (entries.isEmpty()) {
        menu->close();
        return false;
    }
    const QString key = texts.join(QLatin1Char('|'));
    int& given = m_menuEntries[key];
    const int entry = given % qMin(int(entries.size()), kEntriesPerWidget);
    ++given;
    m_menuEntriesLeft = given < qMin(int(entries.size()), kEntriesPerWidget);
    ++m_pressed;
    m_last = QStringLiteral("menu entry '%1' of %2").arg(texts.at(entry), m_last);
    Log(QStringLiteral("press %1").arg(m_last));
    Click(menu, menu->actionGeometry(entries.at(entry)).center());
    return true;
}

bool ControlWalk::PressDropDownEntry(QWidget* opener)
{
    // The drop-down the press opened: the client's own menus are widgets of the desktop.
    UlvoMenu* menu = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* shown = qobject_cast<UlvoMenu*>(widget); shown && shown->isVisible() && shown->GetOwner() == opener)
            menu = shown;
    if (!menu)
        return false;
    QList<QWidget*> entries;
    QStringList texts;
    for (QWidget* entry : menu->Entries())
        if (auto* button = qobject_cast<QAbstractButton*>(entry); button && Shown(button)) {
            entries << button;
            texts << button->text();
        }
    if (entries.isEmpty())
        return false;
    const QString key = texts.join(QLatin1Char('|'));
    int& given = m_menuEntries[key];
    const int count = qMin(int(entries.size()), kEntriesPerWidget);
    const int entry = given % count;
    ++given;
    m_menuEntriesLeft = given < count;
    ++m_pressed;
    m_last = QStringLiteral("menu entry '%1' of %2").arg(texts.at(entry), m_last);
    Log(QStringLiteral("press %1").arg(m_last));
    auto* button = static_cast<QAbstractButton*>(entries.at(entry));
    Click(button, ButtonPoint(button));
    return true;
}

void ControlWalk::SlotWatch()
{
    if (m_watching)
        return;
    m_watching = true;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        PressMenuEntry(menu);
    } else if (auto* modal = QApplication::activeModalWidget()) {
        // A file or folder chooser is cancelled as the operator who changes their mind does.
        if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
            Log(QStringLiteral("cancel the file dialog"));
            chooser->reject();
        } else if (auto* dialogBox = qobject_cast<UlvoDialogMsgBox*>(modal)) {
            AnswerBox(dialogBox->GetMsgWidget());
        }
    }
    m_watching = false;
}

void ControlWalk::Settle()
{
    QTest::qWait(kSettleMs);
    // Questions are answered as they come, and a window's first load is let in.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kSettleMoreMs) {
        bool answered = false;
        for (UlvoMsgWidget* box : UlvoTestMsgBoxes::ShownBoxes())
            if (AnswerBox(box)) {
                answered = true;
                break;
            }
        bool masked = false;
        for (QWidget* window : ShownWindows())
            if (auto* base = qobject_cast<UlvoBaseWindow*>(window))
                masked = masked || base->IsMasked();
        if (!answered && !masked)
            break;
        QTest::qWait(kSettleMs);
    }
}

bool ControlWalk::Press(WalkControl& control, QWidget* window, int depth)
{
    if (!control.widget || !Shown(control.widget) || OwnerWindow(control.widget) != window)
        return false;
    control.name = Describe(control);
    if (m_exclusion) {
        const QString reason = m_exclusion(control);
        if (!reason.isEmpty()) {
            Log(QStringLiteral("skip %1: %2").arg(control.name, reason));
            return false;
        }
    }
    for (int again = 0; again < kEntriesPerWidget; ++again) {
        QList<QPointer<QWidget>> before;
        for (QWidget* shown : ShownWindows())
            before << shown;
        m_menuEntriesLeft = false;
        m_answersLeft = false;
        m_last = control.name;
        Log(QStringLiteral("press %1").arg(m_last));
        ++m_pressed;
        Act(control);
        Settle();
        if (control.widget && PressDropDownEntry(control.widget))
            Settle();
        const bool more = m_menuEntriesLeft || m_answersLeft;
        FollowOpened(before, window, depth);
        if (!more || !control.widget || !Shown(control.widget) || (m_alive && !m_alive()))
            break;
    }
    return true;
}

void ControlWalk::FollowOpened(const QList<QPointer<QWidget>>& before, QWidget* window, int depth)
{
    // The windows the press opened: walked (one level deep) and closed.
    const QString pressed = m_last;
    for (QWidget* shown : ShownWindows()) {
        bool old = false;
        for (const QPointer<QWidget>& was : before)
            old = old || was == shown;
        if (old || shown == window)
            continue;
        QPointer<QWidget> opened(shown);
        Log(QStringLiteral("%1 opened %2").arg(pressed, WindowName(opened)));
        if (depth == 0 && (!m_alive || m_alive()))
            WalkWindow(opened, depth + 1);
        if (opened && !CloseWindow(opened))
            m_unclosed << QStringLiteral("%1 (opened by %2)").arg(WindowName(opened), pressed);
    }
}

QString ControlWalk::Key(const WalkControl& control)
{
    return QStringLiteral("%1/%2/%3")
        .arg(quintptr(control.widget.data()), 0, 16)
        .arg(int(control.kind))
        .arg(control.index);
}

void ControlWalk::WaitSteady(QWidget* window)
{
    // A window fills in as its loads come back: the walk starts once its controls stay the
    // same for a while.
    QPointer<QWidget> waited(window);
    int last = -1;
    int same = 0;
    for (int step = 0; step < 40 && waited && same < 3; ++step) {
        QTest::qWait(100);
        if (!waited)
            return;
        auto* base = qobject_cast<UlvoBaseWindow*>(waited.data());
        const int count = Collect(waited).size();
        same = count == last && !(base && base->IsMasked()) ? same + 1 : 0;
        last = count;
    }
}

void ControlWalk::WalkWindow(QWidget* window, int depth)
{
    QPointer<QWidget> walked(window);
    if (!walked)
        return;
    WaitSteady(walked);
    if (!walked)
        return;
    m_reached << WindowName(walked);
    Log(QStringLiteral("walk %1").arg(WindowName(walked)));
    const int cap = m_cap > 0 ? m_cap * m_rounds : 0;
    int pressedHere = 0;
    for (int round = 0; round < m_rounds && walked; ++round) {
        // What a press shows (a tab's page, a panel's list) joins the controls left: the
        // next one is drawn from those not pressed yet this round, as they stand after the
        // last press.
        QSet<QString> done;
        while (walked && walked->isVisible() && (cap <= 0 || pressedHere < cap) && (!m_alive || m_alive())) {
            QList<WalkControl> left;
            for (const WalkControl& control : Collect(walked))
                if (!done.contains(Key(control)))
                    left << control;
            if (left.isEmpty())
                break;
            WalkControl control = left.at(int(m_random.bounded(quint32(left.size()))));
            done.insert(Key(control));
            if (Press(control, walked, depth))
                ++pressedHere;
        }
    }
}

void ControlWalk::Walk(QWidget* window)
{
    Log(QStringLiteral("start, seed %1").arg(m_seed));
    WalkWindow(window, 0);
    Log(QStringLiteral("done: %1 presses, last %2").arg(m_pressed).arg(m_last));
}

bool ControlWalk::CloseWindow(QWidget* window)
{
    QPointer<QWidget> closing(window);
    for (int attempt = 0; attempt < 4 && closing && closing->isVisible(); ++attempt) {
        Log(QStringLiteral("close %1").arg(WindowName(closing)));
        auto* base = qobject_cast<UlvoBaseWindow*>(closing.data());
        QWidget* close = base && base->GetHeader() ? base->GetHeader()->GetCloseButton() : nullptr;
        if (close && Shown(close))
            Click(close, close->rect().center());
        else if (auto* dialog = qobject_cast<QDialog*>(closing.data()))
            dialog->reject();
        else
            closing->close();
        Settle();
    }
    return !closing || !closing->isVisible();
}
