#pragma once
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAbstractItemView;
class QDrag;
class QMenu;
class UlvoContextMenu;
class UlvoMenu;
class UlvoMsgWidget;

// One control the walk presses: a widget and, for the controls that are parts of a widget, the
// part (an entry, a tab, a cell, a header section). Held by QPointer: a press that deletes a
// widget leaves the walk's later controls of it skipped, never touched.
struct WalkControl
{
    enum Kind {
        BUTTON,
        COMBO_ENTRY,
        TREE_COMBO_ENTRY,
        TAB,
        ITEM_CELL,
        ITEM_CHECK,
        ITEM_EXPAND,
        ITEM_DRAG,
        HEADER_SECTION,
        SLIDER,
        PICTURE,
        FIELD
    };
    // What is done to it: the left button, the right button (and each entry of the menu it
    // opens), a double click, the keys (Space, Delete, the arrows), Return, Escape.
    enum Gesture { LEFT, RIGHT, DOUBLE, KEYS, RETURN, ESCAPE };
    // The order of the walk, first to last: a page is filled before the walk goes on from
    // it, and the window is ended last.
    enum Tier { EXPAND, FILL, PARENT_ROW, KEYED, GO_ON, RETURNED, BACK, END, ESCAPED, CANCEL };
    WalkControl() = default;
    WalkControl(QWidget* control, Kind kindOf, Gesture gestureOf, int indexOf = -1,
                const QModelIndex& part = QModelIndex(), const QString& pathOf = QString())
        : widget(control), kind(kindOf), gesture(gestureOf), index(indexOf), item(part), path(pathOf)
    {
    }
    QPointer<QWidget> widget;
    Kind kind = BUTTON;
    Gesture gesture = LEFT;
    int index = -1;
    QPersistentModelIndex item;
    // Where the part sits in its widget (a cell's row path and column), for the walk's
    // record of what it pressed.
    QString path;
    int tier = FILL;
    QString name;
};

// Presses every enabled, visible control of a window as the operator does: the pointer moves
// onto it, then it gets the left button, the right button (each entry of the menu that opens),
// a double click, and where it takes keys Space, Delete, the arrows, Return and Escape; each
// entry of a combo box, menu or drop-down; each sampled cell of a list, tree or table (every
// column, each tree node expanded, rows chosen by kind: the first, the last and the first of
// each other kind), its check boxes, and a drag of a row onto the view and onto each control
// of the window that takes drops; a playing picture gets its tile's bar pressed, a drag and a
// wheel notch. The order is drawn with the seed, in tiers: first what fills a page (boxes,
// rows, fields), then the keys, then what goes on (Next, Apply), then Return, then what ends
// the window (OK, Finish, Cancel). A step that does not go on (Next with nothing chosen) is
// filled (a box ticked, a row chosen) and pressed again. Each question a press raises is
// answered with the next of its buttons (a text's first showing with its first button, the
// next with the second, ...), each menu it opens has its next entry pressed, and the control
// is pressed again for the other answers and entries; a file dialog is cancelled; each window
// a press opens is walked in turn (a window of a class and lists once a walk) and closed. Each press is
// logged with qInfo, so that a failure replays from the seed. GUI thread only.
class ControlWalk : public QObject
{
    Q_OBJECT
public:
    // rounds: times the walk goes over a window's controls.
    ControlWalk(quint32 seed, int rounds);
    ~ControlWalk() override;

    // Why a control is never pressed (it would end the walk), or empty.
    void SetExclusion(std::function<QString(const WalkControl&)> exclusion) { m_exclusion = std::move(exclusion); }
    // Whether a question is only ever refused (its other answers would end the walk): it is
    // answered with the last button of its row (No, Cancel).
    void SetRefusedQuestion(std::function<bool(const QString& text)> refused) { m_refused = std::move(refused); }
    // False once the walk cannot go on (the session ended).
    void SetAlive(std::function<bool()> alive) { m_alive = std::move(alive); }
    // Widgets that are no windows of the walk (the main window and its desktop).
    void SetIgnoredWindows(const QList<QWidget*>& windows);

    // Walks the window and the windows it opens; the window stays open.
    void Walk(QWidget* window);
    // Closes the window as the operator does (Escape, then its header's close button, else
    // its close), answering what the close asks until it is gone; false when it stays.
    bool CloseWindow(QWidget* window);
    // The drag hook's stand-in for a drop: delivers the drag to where the walk released it.
    Qt::DropAction Drop(QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction);

    quint32 Seed() const { return m_seed; }
    int Pressed() const { return m_pressed; }
    const QString& LastControl() const { return m_last; }
    // The windows walked, as "class 'title'".
    QStringList Reached() const { return m_reached; }
    // The windows a press opened that would not close.
    QStringList Unclosed() const { return m_unclosed; }

    // A window's name for the log.
    static QString WindowName(QWidget* window);
    // The shown windows of the walk (app windows, editors, wizards, dialogs; no message boxes,
    // menus or popups).
    QList<QWidget*> ShownWindows() const;
    // A press of the left button where the operator's lands on the widget, and its release.
    void Click(QWidget* widget, const QPoint& at, Qt::MouseButton button = Qt::LeftButton);
    void HoverOver(QWidget* widget, const QPoint& at);
    // Turns the event loop after a press, answering its questions and waiting for its loads.
    void Settle();

private:
    void WalkWindow(QWidget* window, int depth);
    void WaitSteady(QWidget* window);
    static QString Shape(QWidget* window);
    static QString Key(const WalkControl& control);
    static int Tier(const WalkControl& control);
    // ControlWalkCollect.cpp
    QList<WalkControl> Collect(QWidget* window) const;
    void AddWidget(QList<WalkControl>& controls, QWidget* widget, QWidget* close, QWidget* minimise) const;
    void AddItemView(QList<WalkControl>& controls, QAbstractItemView* view) const;
    static void AddGestures(QList<WalkControl>& controls, const WalkControl& control,
                            const QList<WalkControl::Gesture>& gestures);
    // ControlWalkPress.cpp
    bool Press(WalkControl& control, QWidget* window, int depth);
    void Act(WalkControl& control);
    void ActOnPart(WalkControl& control, const QPoint& at, QWidget* target);
    void PressKeys(QWidget* widget, const QList<int>& keys);
    void PressCell(WalkControl& control);
    void PressCheck(WalkControl& control);
    void DragRow(WalkControl& control);
    void PressPicture(WalkControl& control);
    bool Fill(QWidget* window);
    // ControlWalkMenus.cpp
    void SlotWatch();
    bool AnswerBox(UlvoMsgWidget* box);
    bool PressMenuEntry(QMenu* menu);
    bool PressDropDownEntry(QWidget* opener);
    bool PressContextEntry(const QList<QPointer<QWidget>>& before);
    bool PressUlvoMenuEntry(UlvoMenu* menu, int depth);
    bool PressContextMenuEntry(UlvoContextMenu* menu, int depth);
    bool PickEntry(const QStringList& texts, int* entry);
    QList<QPointer<QWidget>> ShownContextMenus() const;

    void FollowOpened(const QList<QPointer<QWidget>>& before, QWidget* window, int depth);
    QWidget* OwnerWindow(QWidget* widget) const;
    bool IsWalkWindow(QWidget* widget) const;
    QString Describe(const WalkControl& control) const;
    void Log(const QString& text);

    quint32 m_seed;
    QRandomGenerator m_random;
    int m_rounds;
    int m_pressed = 0;
    QString m_last;
    QStringList m_reached;
    QStringList m_unclosed;
    // The windows walked so far, by their class and the lists they fill (Shape): one reached
    // again is only closed.
    QSet<QString> m_walkedClasses;
    QList<QPointer<QWidget>> m_ignored;
    std::function<QString(const WalkControl&)> m_exclusion;
    std::function<bool()> m_alive;
    std::function<bool(const QString&)> m_refused;
    QTimer m_watch;
    bool m_watching = false;
    // The answers and menu entries given so far, by the question's text and the menu's entries.
    QHash<QString, int> m_answers;
    QHash<QString, int> m_menuEntries;
    // Set when a press opened a menu with entries not pressed yet.
    bool m_menuEntriesLeft = false;
    // Set when a press raised a question with answers not given yet.
    bool m_answersLeft = false;
    // Where a drag the walk makes is released: the drop hook delivers it there.
    QPointer<QWidget> m_dropTarget;
    QPoint m_dropAt;
};
