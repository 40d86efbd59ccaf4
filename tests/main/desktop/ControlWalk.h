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

class QMenu;
class UlvoMsgWidget;

// One control the walk presses: a widget and, for the controls that are parts of a widget, the
// part (an entry, a tab, a row, a header section). Held by QPointer: a press that deletes a
// widget leaves the walk's later controls of it skipped, never touched.
struct WalkControl
{
    enum Kind { BUTTON, COMBO_ENTRY, TREE_COMBO_ENTRY, TAB, ITEM_ROW, ITEM_CHECK, HEADER_SECTION, SLIDER, PICTURE };
    QPointer<QWidget> widget;
    Kind kind = BUTTON;
    int index = -1;
    QPersistentModelIndex item;
    QString name;
};

// Presses every enabled, visible control of a window as the operator does: the pointer moves
// onto it, then it is clicked (a picture gets its tile's bar pressed, a drag and a wheel
// notch), in an order drawn with the seed. After each press the event loop turns. Each
// question the press raises is answered with the next of its buttons (a text's first showing
// with its first button, the next with the second, ...), each menu it opens has its next entry
// pressed, and the control is pressed again for the other answers and entries while it is
// shown; a file dialog is cancelled; each window a press opens is walked in turn (one level
// deep) and closed. Each press is logged with qInfo, so that a failure replays from the seed.
// GUI thread only.
class ControlWalk : public QObject
{
    Q_OBJECT
public:
    // cap: the controls pressed at most in one window (0: all of them); rounds: times the walk
    // goes over a window's controls.
    ControlWalk(quint32 seed, int cap, int rounds);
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
    // Closes the window as the operator does (its header's close button, else its close),
    // answering what the close asks until it is gone; false when it stays.
    bool CloseWindow(QWidget* window);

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

private:
    void WalkWindow(QWidget* window, int depth);
    void WaitSteady(QWidget* window);
    static QString Key(const WalkControl& control);
    QList<WalkControl> Collect(QWidget* window) const;
    void AddItemView(QList<WalkControl>& controls, QWidget* widget) const;
    bool Press(WalkControl& control, QWidget* window, int depth);
    void FollowOpened(const QList<QPointer<QWidget>>& before, QWidget* window, int depth);
    void Act(WalkControl& control);
    void Click(QWidget* widget, const QPoint& at);
    void HoverOver(QWidget* widget, const QPoint& at);
    void PressPicture(WalkControl& control);
    void Settle();
    void SlotWatch();
    bool AnswerBox(UlvoMsgWidget* box);
    bool PressMenuEntry(QMenu* menu);
    bool PressDropDownEntry(QWidget* opener);
    QWidget* OwnerWindow(QWidget* widget) const;
    bool IsWalkWindow(QWidget* widget) const;
    QString Describe(const WalkControl& control) const;
    void Log(const QString& text);

    quint32 m_seed;
    QRandomGenerator m_random;
    int m_cap;
    int m_rounds;
    int m_pressed = 0;
    QString m_last;
    QStringList m_reached;
    QStringList m_unclosed;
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
};
