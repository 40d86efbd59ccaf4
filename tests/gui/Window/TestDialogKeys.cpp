// Return and Escape in windows: the default and cancel buttons of a window's bottom bar, a
// page's own bar, named buttons, the fields and lists that keep Return, the windows that
// leave the keys alone, message boxes (and the window under one passing the keys on to it),
// and the window raised to the top taking the keys.
#include "gui/Button/UlvoButtons.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {
// The button a key clicked in a row of the table: a bar button's id, none, or the header's close.
constexpr int kNone = -1;
constexpr int kHeaderClose = -2;

class KeysAppWindow : public UlvoAppWindow
{
public:
    KeysAppWindow() : UlvoAppWindow(7, Json::Value()) {}
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
};

// A dialog window on a desktop: a text field, a notes field, a list, and the bar buttons of
// the row, every click counted. The main window is active, as in the client.
struct KeysFixture
{
    explicit KeysFixture(const QList<int>& bar = {BOTTOM_BAR_CANCEL, BOTTOM_BAR_OK})
    {
        host = std::make_unique<TestDesktopHost>();
        window = new UlvoWindow(Json::Value());
        field = new QLineEdit(window->GetContentWidget());
        notes = new QPlainTextEdit(window->GetContentWidget());
        list = new QListWidget(window->GetContentWidget());
        list->addItems({QStringLiteral("Lobby"), QStringLiteral("Parking")});
        label = new QLabel(QStringLiteral("Name"), window->GetContentWidget());
        window->AddContentWidget(label);
        window->AddContentWidget(field);
        window->AddContentWidget(notes);
        window->AddContentWidget(list);
        for (int id : bar)
            window->AddRight(id);
        for (int id = 0; id < BOTTOM_BAR_BUTTON_COUNT; ++id)
            spies[id] = std::make_unique<QSignalSpy>(window->GetButton(id), &QAbstractButton::clicked);
        closes = std::make_unique<QSignalSpy>(window, &UlvoBaseWindow::SigCloseClicked);
        window->resize(600, 500);
        window->show();
        QApplication::setActiveWindow(host->m_pMain);
    }
    ~KeysFixture()
    {
        delete window;
        host.reset();
    }
    // The one button that was clicked, kNone for none, -3 for more than one.
    int Clicked() const
    {
        int clicked = closes->count() > 0 ? kHeaderClose : kNone;
        for (int id = 0; id < BOTTOM_BAR_BUTTON_COUNT; ++id)
            if (spies[id]->count() > 0)
                clicked = (clicked == kNone && spies[id]->count() == 1) ? id : -3;
        return clicked;
    }
    QWidget* Focus(const QString& name) const
    {
        if (name == QLatin1String("field"))
            return field;
        if (name == QLatin1String("notes"))
            return notes;
        if (name == QLatin1String("list"))
            return list;
        return window;
    }

    std::unique_ptr<TestDesktopHost> host;
    QPointer<UlvoWindow> window;
    QLineEdit* field;
    QPlainTextEdit* notes;
    QListWidget* list;
    QLabel* label;
    std::unique_ptr<QSignalSpy> spies[BOTTOM_BAR_BUTTON_COUNT];
    std::unique_ptr<QSignalSpy> closes;
};

// As a user's key comes: to whatever holds the focus.
void PressOnFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}
} // namespace

class TestDialogKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }

    void keysOfTheBar_data();
    void keysOfTheBar();
    void pageBarBeforeWindowBar();
    void namedButtonsBeforeTheBar();
    void disabledDefaultTakesTheKey();
    void heldReturnSavesOnce();
    void maskedWindowLeavesTheKeys();
    void noDialogStaysOnEscape_data();
    void noDialogStaysOnEscape();
    void appWindowClosesOnEscape_data();
    void appWindowClosesOnEscape();
    void innerWindowKeepsItsKeys();
    void msgBoxEscapeRefuses_data();
    void msgBoxEscapeRefuses();
    void keysBehindTheBoxAnswerIt_data();
    void keysBehindTheBoxAnswerIt();
    void keysTheInnerBoxLeavesAreNobodys();
    void topWindowTakesTheKeys();
    void clickInWindowGivesItTheKeys();
    void keysStayWhenTheFieldGoes_data();
    void keysStayWhenTheFieldGoes();
    void closedWindowLetsTheKeysGo();
    void barDrawsTheDefaultReturnPresses_data();
    void barDrawsTheDefaultReturnPresses();
};

void TestDialogKeys::keysOfTheBar_data()
{
    QTest::addColumn<QList<int>>("bar");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicked");
    const QList<int> okCancel{BOTTOM_BAR_CANCEL, BOTTOM_BAR_OK};
    const int none = Qt::NoModifier;
    QTest::newRow("Return in a field presses OK")
        << okCancel << "field" << int(Qt::Key_Return) << none << int(BOTTOM_BAR_OK);
    QTest::newRow("keypad Enter presses OK")
        << okCancel << "field" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << int(BOTTOM_BAR_OK);
    QTest::newRow("Escape in a field presses Cancel")
        << okCancel << "field" << int(Qt::Key_Escape) << none << int(BOTTOM_BAR_CANCEL);
    QTest::newRow("Return on the window itself presses OK")
        << okCancel << "window" << int(Qt::Key_Return) << none << int(BOTTOM_BAR_OK);
    QTest::newRow("Return in a multi-line field is a new line")
        << okCancel << "notes" << int(Qt::Key_Return) << none << kNone;
    QTest::newRow("Return in a list is the list's") << okCancel << "list" << int(Qt::Key_Return) << none << kNone;
    QTest::newRow("Escape in a list presses Cancel")
        << okCancel << "list" << int(Qt::Key_Escape) << none << int(BOTTOM_BAR_CANCEL);
    QTest::newRow("Ctrl+Return presses nothing")
        << okCancel << "field" << int(Qt::Key_Return) << int(Qt::ControlModifier) << kNone;
    const QList<int> wizard{BOTTOM_BAR_PREVIOUS, BOTTOM_BAR_CANCEL, BOTTOM_BAR_NEXT};
    QTest::newRow("wizard: Return presses Next")
        << wizard << "field" << int(Qt::Key_Return) << none << int(BOTTOM_BAR_NEXT);
    QTest::newRow("wizard: Escape presses Cancel")
        << wizard << "field" << int(Qt::Key_Escape) << none << int(BOTTOM_BAR_CANCEL);
    const QList<int> last{BOTTOM_BAR_PREVIOUS, BOTTOM_BAR_CANCEL, BOTTOM_BAR_FINISH};
    QTest::newRow("wizard's last page: Return presses Finish")
        << last << "field" << int(Qt::Key_Return) << none << int(BOTTOM_BAR_FINISH);
    const QList<int> editor{BOTTOM_BAR_CLOSE, BOTTOM_BAR_SAVE};
    QTest::newRow("editor: Return presses Save")
        << editor << "field" << int(Qt::Key_Return) << none << int(BOTTOM_BAR_SAVE);
    QTest::newRow("editor: Escape presses Close")
        << editor << "field" << int(Qt::Key_Escape) << none << int(BOTTOM_BAR_CLOSE);
    const QList<int> question{BOTTOM_BAR_NO, BOTTOM_BAR_YES};
    QTest::newRow("question: Escape presses No")
        << question << "field" << int(Qt::Key_Escape) << none << int(BOTTOM_BAR_NO);
    QTest::newRow("no cancel button: Escape closes by the header")
        << QList<int>{BOTTOM_BAR_OK} << "field" << int(Qt::Key_Escape) << none << kHeaderClose;
    QTest::newRow("a search is no default")
        << QList<int>{BOTTOM_BAR_SEARCH, BOTTOM_BAR_CLOSE} << "field" << int(Qt::Key_Return) << none << kNone;
}

void TestDialogKeys::keysOfTheBar()
{
    QFETCH(QList<int>, bar);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicked);
    KeysFixture f(bar);
    f.Focus(focus)->setFocus();
    QTest::keyClicks(f.field, QStringLiteral("Front door"));
    f.Focus(focus)->setFocus();
    PressOnFocus(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.Clicked(), clicked);
    QCOMPARE(f.field->text(), QStringLiteral("Front door"));
    if (focus == QLatin1String("notes"))
        QCOMPARE(f.notes->toPlainText(), QStringLiteral("\n"));
}

// A page with a bar of its own saves with it; a field outside the page is the window's.
void TestDialogKeys::pageBarBeforeWindowBar()
{
    KeysFixture f;
    auto* page = new QWidget(f.window->GetContentWidget());
    auto* layout = new QVBoxLayout(page);
    auto* pageField = new QLineEdit(page);
    auto* pageBar = new UlvoBottomBar(page);
    layout->addWidget(pageField);
    layout->addWidget(pageBar);
    pageBar->AddRight(BOTTOM_BAR_SAVE);
    f.window->AddContentWidget(page);
    page->show();
    QSignalSpy saves(pageBar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked);
    pageField->setFocus();
    PressOnFocus(Qt::Key_Return);
    QCOMPARE(saves.count(), 1);
    QCOMPARE(f.Clicked(), kNone);
    f.field->setFocus();
    PressOnFocus(Qt::Key_Return);
    QCOMPARE(f.Clicked(), int(BOTTOM_BAR_OK));
    QCOMPARE(saves.count(), 1);
}

void TestDialogKeys::namedButtonsBeforeTheBar()
{
    KeysFixture f;
    auto* apply = new UlvoBlueButton(f.window->GetContentWidget());
    f.window->AddContentWidget(apply);
    apply->show();
    QSignalSpy applies(apply, &QAbstractButton::clicked);
    UlvoDialogKeys* keys = UlvoDialogKeys::Of(f.window);
    keys->SetDefaultButton(apply);
    keys->SetCancelButton(nullptr);
    f.field->setFocus();
    PressOnFocus(Qt::Key_Return);
    QCOMPARE(applies.count(), 1);
    // Named none: Escape does nothing here, not even the header's close.
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(f.Clicked(), kNone);
}

// A greyed OK (nothing changed yet) neither saves nor lets the key go on to the desktop.
void TestDialogKeys::disabledDefaultTakesTheKey()
{
    KeysFixture f;
    f.window->GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    int reachedDesktop = 0;
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++*count;
            return false;
        }
    } counter(&reachedDesktop);
    f.host->m_pArea->installEventFilter(&counter);
    f.field->setFocus();
    PressOnFocus(Qt::Key_Return);
    QCOMPARE(f.Clicked(), kNone);
    QCOMPARE(reachedDesktop, 0);
    f.host->m_pArea->removeEventFilter(&counter);
}

void TestDialogKeys::heldReturnSavesOnce()
{
    KeysFixture f;
    f.field->setFocus();
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    QApplication::sendEvent(f.field, &first);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(f.field, &repeat);
    }
    QCOMPARE(f.spies[BOTTOM_BAR_OK]->count(), 1);
}

// While the window waits for the server (or for a box over it), a key saves nothing.
void TestDialogKeys::maskedWindowLeavesTheKeys()
{
    KeysFixture f;
    f.field->setFocus();
    f.window->SlotMask(true);
    PressOnFocus(Qt::Key_Return);
    QCOMPARE(f.spies[BOTTOM_BAR_OK]->count(), 0);
    f.window->SlotUnmask();
    f.window->SlotModalMask();
    f.field->setFocus();
    PressOnFocus(Qt::Key_Return);
    QCOMPARE(f.spies[BOTTOM_BAR_OK]->count(), 0);
    f.window->SlotModalUnmask();
    f.field->setFocus();
    PressOnFocus(Qt::Key_Return);
    QCOMPARE(f.spies[BOTTOM_BAR_OK]->count(), 1);
}

void TestDialogKeys::noDialogStaysOnEscape_data()
{
    QTest::addColumn<bool>("app");
    QTest::newRow("player window") << false;
    QTest::newRow("app window in full screen") << true;
}

// A player window is no dialog, and an app window in full screen shows no header to close it
// by: Escape in its field closes nothing, and goes on to the window's own handling (a live
// view leaves full screen with it).
void TestDialogKeys::noDialogStaysOnEscape()
{
    QFETCH(bool, app);
    TestDesktopHost host;
    std::unique_ptr<UlvoBaseWindow> window(app ? static_cast<UlvoBaseWindow*>(new KeysAppWindow)
                                               : new UlvoBaseWindow(Json::Value()));
    auto* search = new QLineEdit(window->GetContentWidget());
    window->AddContentWidget(search);
    window->show();
    if (app) {
        static_cast<UlvoAppWindow*>(window.get())->ApplyFullScreenFrame(true);
        QVERIFY(window->GetHeader()->isHidden());
    }
    QApplication::setActiveWindow(host.m_pMain);
    QSignalSpy closes(window.get(), &UlvoBaseWindow::SigCloseClicked);
    int reachedDesktop = 0;
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++*count;
            return false;
        }
    } counter(&reachedDesktop);
    host.m_pArea->installEventFilter(&counter);
    search->setFocus();
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(closes.count(), 0);
    QCOMPARE(reachedDesktop, 1);
    host.m_pArea->removeEventFilter(&counter);
}

void TestDialogKeys::appWindowClosesOnEscape_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("on the window") << "window";
    QTest::newRow("in its field") << "field";
    QTest::newRow("on a page naming its Save alone") << "page";
    QTest::newRow("in a field of that page") << "page field";
}

// An app window, its page's bar showing neither Cancel nor Close (Home Mode's Reset and Save,
// the Log's pages): Escape closes it as its header's close button does, wherever the focus
// is in it, also on a page that names its Save and no Cancel (the Log's settings page),
// and goes no further. Return on that page still presses its Save.
void TestDialogKeys::appWindowClosesOnEscape()
{
    QFETCH(QString, where);
    TestDesktopHost host;
    auto window = std::make_unique<KeysAppWindow>();
    auto* field = new QLineEdit(window->GetContentWidget());
    window->AddContentWidget(field);
    auto* page = new QWidget(window->GetContentWidget());
    auto* pageLayout = new QVBoxLayout(page);
    auto* pageField = new QLineEdit(page);
    auto* save = new QPushButton(QStringLiteral("Save"), page);
    pageLayout->addWidget(pageField);
    pageLayout->addWidget(save);
    UlvoDialogKeys* pageKeys = UlvoDialogKeys::Of(page);
    pageKeys->SetDefaultButton(save);
    pageKeys->SetCancelButton(nullptr);
    window->AddContentWidget(page);
    auto* bar = new UlvoBottomBar(window->GetContentWidget());
    bar->AddRight(BOTTOM_BAR_RESET);
    bar->AddRight(BOTTOM_BAR_SAVE);
    window->AddContentWidget(bar);
    window->resize(600, 400);
    window->show();
    QApplication::setActiveWindow(host.m_pMain);
    QSignalSpy closes(window.get(), &UlvoBaseWindow::SigCloseClicked);
    QSignalSpy saved(save, &QAbstractButton::clicked);
    QSignalSpy reset(bar->GetButton(BOTTOM_BAR_RESET), &QAbstractButton::clicked);
    int reachedDesktop = 0;
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++*count;
            return false;
        }
    } counter(&reachedDesktop);
    host.m_pArea->installEventFilter(&counter);
    QWidget* focus = where == QLatin1String("window")  ? static_cast<QWidget*>(window.get())
                     : where == QLatin1String("field") ? field
                     : where == QLatin1String("page")  ? page
                                                       : pageField;
    if (focus->focusPolicy() == Qt::NoFocus)
        focus->setFocusPolicy(Qt::ClickFocus);
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);
    if (where.startsWith(QLatin1String("page"))) {
        PressOnFocus(Qt::Key_Return);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(closes.count(), 0);
    }
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(closes.count(), 1);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(reachedDesktop, 0);
    host.m_pArea->removeEventFilter(&counter);
}

// A window inside another one (a panel built as a window) answers for its own fields: the
// outer window's OK is not the inner field's.
void TestDialogKeys::innerWindowKeepsItsKeys()
{
    KeysFixture f;
    auto* inner = new UlvoBaseWindow(Json::Value());
    inner->setParent(f.window->GetContentWidget());
    inner->SetHeaderHidden(true);
    auto* innerField = new QLineEdit(inner->GetContentWidget());
    inner->AddContentWidget(innerField);
    f.window->AddContentWidget(inner);
    inner->show();
    innerField->setFocus();
    PressOnFocus(Qt::Key_Return);
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(f.Clicked(), kNone);
}

void TestDialogKeys::msgBoxEscapeRefuses_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("pressed");
    QTest::newRow("notice: OK") << int(MSG_BUTTONS_OK) << int(MSG_BTN_OK);
    QTest::newRow("question: No") << int(MSG_BUTTONS_YES_NO) << int(MSG_BTN_NO);
    QTest::newRow("OK or Cancel: Cancel") << int(MSG_BUTTONS_OK_CANCEL) << int(MSG_BTN_CANCEL);
    QTest::newRow("Save or Cancel: Cancel") << int(MSG_BUTTONS_SAVE_CANCEL) << int(MSG_BTN_CANCEL);
    QTest::newRow("Continue or Cancel: Cancel") << int(MSG_BUTTONS_CONTINUE_CANCEL) << int(MSG_BTN_CANCEL);
}

// A box opened over an editor: Escape answers the box with its refusing button, once, and
// the editor under it stays.
void TestDialogKeys::msgBoxEscapeRefuses()
{
    QFETCH(int, set);
    QFETCH(int, pressed);
    KeysFixture f;
    f.field->setFocus();
    QPointer<UlvoMsgWidget> box = ShowMsgBox(f.window, QStringLiteral("Sure?"), MSG_ICON_QUESTION, set, true);
    QVERIFY(box);
    QSignalSpy clicks(box->GetButton(pressed), &QAbstractButton::clicked);
    QSignalSpy first(box->GetButton(UlvoMsgWidget::ButtonSetIds(set).first()), &QAbstractButton::clicked);
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(clicks.count(), 1);
    if (set != MSG_BUTTONS_OK)
        QCOMPARE(first.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
    QCOMPARE(f.Clicked(), kNone);
    QVERIFY(f.window->isVisible());
}

void TestDialogKeys::keysBehindTheBoxAnswerIt_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("click");
    QTest::addColumn<int>("key");
    const int ret = Qt::Key_Return;
    const int esc = Qt::Key_Escape;
    QTest::newRow("notice: Return after a click on the list behind it") << true << int(MSG_BUTTONS_OK) << true << ret;
    QTest::newRow("notice: Escape after a click on the list behind it") << true << int(MSG_BUTTONS_OK) << true << esc;
    QTest::newRow("OK or Cancel: Return after a click on the list behind it")
        << true << int(MSG_BUTTONS_OK_CANCEL) << true << ret;
    QTest::newRow("OK or Cancel: Escape after a click on the list behind it")
        << true << int(MSG_BUTTONS_OK_CANCEL) << true << esc;
    QTest::newRow("OK or Cancel: Return in a field left with the keys behind it")
        << true << int(MSG_BUTTONS_OK_CANCEL) << false << ret;
    QTest::newRow("OK or Cancel: Escape in a field left with the keys behind it")
        << true << int(MSG_BUTTONS_OK_CANCEL) << false << esc;
    QTest::newRow("server wait: Return after a click on the list") << false << int(MSG_BUTTONS_NONE) << true << ret;
    QTest::newRow("server wait: Escape after a click on the list") << false << int(MSG_BUTTONS_NONE) << true << esc;
    QTest::newRow("server wait: Return in its field") << false << int(MSG_BUTTONS_NONE) << false << ret;
}

// A box over a window (the window under its modal mask): Return and Escape that the user
// sends into the window, after a click on it behind the box or with a field of it still
// holding the keys, answer the box as its own keys would, and press nothing of the window.
// A window masked only while it waits for the server answers with none of its buttons.
void TestDialogKeys::keysBehindTheBoxAnswerIt()
{
    QFETCH(bool, box);
    QFETCH(int, set);
    QFETCH(bool, click);
    QFETCH(int, key);
    KeysFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.host->m_pMain));
    f.list->setFocus();
    QPointer<UlvoMsgWidget> msg;
    QAbstractButton* expected = nullptr;
    std::unique_ptr<QSignalSpy> answered;
    if (box) {
        msg = ShowMsgBox(f.window, QStringLiteral("Please select a server."), MSG_ICON_INFO, set, true);
        QVERIFY(msg);
        QVERIFY(f.window->IsModalMasked());
        UlvoDialogKeys* keys = UlvoDialogKeys::Of(msg);
        expected = key == Qt::Key_Return ? keys->DefaultButtonFor(msg) : keys->CancelButtonFor(msg);
        QVERIFY(expected);
        answered = std::make_unique<QSignalSpy>(expected, &QAbstractButton::clicked);
    } else {
        f.window->SlotMask(true);
    }
    if (click) {
        // As the user clicks: at a point of the list that the box leaves uncovered, through the
        // main window, so the click lands on what lies on top there (the mask).
        const QPoint at = f.list->mapTo(f.host->m_pMain, QPoint(8, f.list->height() - 8));
        QWidget* mask = box ? static_cast<QWidget*>(f.window->GetModalMask()) : f.window->GetLoadingMask();
        QCOMPARE(f.host->m_pMain->childAt(at), mask);
        QTest::mouseClick(f.host->m_pMain->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        // The box keeps the keyboard focus (for every key, not only these two).
        QWidget* focus = QApplication::focusWidget();
        if (box)
            QVERIFY(focus == msg || msg->isAncestorOf(focus));
    } else {
        f.field->setFocus();
    }
    PressOnFocus(key);
    for (int id = 0; id < BOTTOM_BAR_BUTTON_COUNT; ++id)
        QCOMPARE(f.spies[id]->count(), 0);
    if (!box)
        return;
    QCOMPARE(answered->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(msg.isNull());
    QVERIFY(!f.window->IsModalMasked());
    QCOMPARE(f.closes->count(), 0);
}

// A modal window inside the window it covers (as a box opened in a separate window is) that
// leaves Return and Escape alone hands them up to the covered window, which neither answers
// them itself nor sends them back down.
void TestDialogKeys::keysTheInnerBoxLeavesAreNobodys()
{
    KeysFixture f;
    auto* inner = new UlvoBaseWindow(Json::Value());
    inner->setParent(f.window);
    inner->SetHeaderHidden(true);
    auto* innerField = new QLineEdit(inner->GetContentWidget());
    inner->AddContentWidget(innerField);
    inner->SetParentModalWin(f.window);
    inner->show();
    inner->raise();
    QVERIFY(f.window->IsModalMasked());
    innerField->setFocus();
    PressOnFocus(Qt::Key_Return);
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(f.Clicked(), kNone);
    QCOMPARE(QApplication::focusWidget(), innerField);
}

// The window the desktop raises takes the keys from the window below, back to the field
// that had them; focus outside every window stays where the user put it.
void TestDialogKeys::topWindowTakesTheKeys()
{
    KeysFixture below;
    auto* top = new UlvoWindow(Json::Value());
    auto* topField = new QLineEdit(top->GetContentWidget());
    auto* topOther = new QLineEdit(top->GetContentWidget());
    top->AddContentWidget(topField);
    top->AddContentWidget(topOther);
    top->AddRight(BOTTOM_BAR_CANCEL);
    QSignalSpy topCancel(top->GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked);
    top->show();
    topOther->setFocus();
    below.field->setFocus();
    top->SetFocused(true);
    QCOMPARE(QApplication::focusWidget(), topOther);
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(topCancel.count(), 1);
    QCOMPARE(below.Clicked(), kNone);
    // A field of the desktop's own (outside every window) keeps the focus.
    auto* desktopField = new QLineEdit(below.host->m_pMain);
    desktopField->show();
    desktopField->setFocus();
    top->SetFocused(true);
    QCOMPARE(QApplication::focusWidget(), desktopField);
    delete top;
}

// A click on a label of a window, while a field of another window had the keys.
void TestDialogKeys::clickInWindowGivesItTheKeys()
{
    KeysFixture f;
    auto* other = new UlvoWindow(Json::Value());
    auto* otherField = new QLineEdit(other->GetContentWidget());
    other->AddContentWidget(otherField);
    other->AddRight(BOTTOM_BAR_CANCEL);
    QSignalSpy otherCancel(other->GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked);
    other->move(700, 0);
    other->show();
    otherField->setFocus();
    QTest::mouseClick(f.label, Qt::LeftButton);
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(f.Clicked(), int(BOTTOM_BAR_CANCEL));
    QCOMPARE(otherCancel.count(), 0);
    delete other;
}

void TestDialogKeys::keysStayWhenTheFieldGoes_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("gone");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("last field hidden") << QStringLiteral("list") << QStringLiteral("list") << false;
    QTest::newRow("last field disabled") << QStringLiteral("list") << QStringLiteral("list") << true;
    QTest::newRow("form hidden by a reload") << QStringLiteral("field") << QStringLiteral("content") << false;
    QTest::newRow("form disabled while it saves") << QStringLiteral("field") << QStringLiteral("content") << true;
    QTest::newRow("field deleted with its page") << QStringLiteral("field") << QStringLiteral("field deleted") << false;
}

// The windows of a desktop share one focus chain: a focused field that a reload hides (or a
// save disables), with no field after it in its window, would hand the keys to the window
// behind. They stay in the window, so that Escape still closes it.
void TestDialogKeys::keysStayWhenTheFieldGoes()
{
    QFETCH(QString, focus);
    QFETCH(QString, gone);
    QFETCH(bool, disabled);
    KeysFixture f;
    auto* behind = new UlvoWindow(Json::Value());
    auto* behindField = new QLineEdit(behind->GetContentWidget());
    behind->AddContentWidget(behindField);
    behind->AddRight(BOTTOM_BAR_CANCEL);
    QSignalSpy behindCancel(behind->GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked);
    behind->move(700, 0);
    behind->show();
    behind->stackUnder(f.window);
    const std::unique_ptr<UlvoWindow> owned(behind);
    f.Focus(focus)->setFocus();
    QCOMPARE(QApplication::focusWidget(), f.Focus(focus));

    QWidget* goes = gone == QLatin1String("content") ? f.window->GetContentWidget() : f.Focus(gone);
    if (gone == QLatin1String("field deleted"))
        delete f.field;
    else if (disabled)
        goes->setEnabled(false);
    else
        goes->hide();
    const auto inWindow = [&f] {
        QWidget* now = QApplication::focusWidget();
        return now && (now == f.window || f.window->isAncestorOf(now));
    };
    QTRY_VERIFY2(inWindow(), qPrintable(QStringLiteral("the keys went to %1")
                                            .arg(QApplication::focusWidget()
                                                     ? QApplication::focusWidget()->metaObject()->className()
                                                     : "nothing")));
    PressOnFocus(Qt::Key_Escape);
    QCOMPARE(f.Clicked(), int(BOTTOM_BAR_CANCEL));
    QCOMPARE(behindCancel.count(), 0);
}

// A window that closes takes no keys with it: they go on to another widget of the desktop.
void TestDialogKeys::closedWindowLetsTheKeysGo()
{
    KeysFixture f;
    auto* behind = new UlvoWindow(Json::Value());
    auto* behindField = new QLineEdit(behind->GetContentWidget());
    behind->AddContentWidget(behindField);
    behind->show();
    const std::unique_ptr<UlvoWindow> owned(behind);
    f.field->setFocus();
    f.window->hide();
    QWidget* now = QApplication::focusWidget();
    QVERIFY(!now || (now != f.window && !f.window->isAncestorOf(now)));
}

void TestDialogKeys::barDrawsTheDefaultReturnPresses_data()
{
    QTest::addColumn<QList<int>>("bar");
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("pressed");
    QTest::newRow("OK and Cancel, none named: OK")
        << QList<int>{BOTTOM_BAR_CANCEL, BOTTOM_BAR_OK} << kNone << int(BOTTOM_BAR_OK);
    QTest::newRow("a question that deletes: Cancel")
        << QList<int>{BOTTOM_BAR_CANCEL, BOTTOM_BAR_OK} << int(BOTTOM_BAR_CANCEL) << int(BOTTOM_BAR_CANCEL);
    QTest::newRow("Yes and No, No named: No")
        << QList<int>{BOTTOM_BAR_NO, BOTTOM_BAR_YES} << int(BOTTOM_BAR_NO) << int(BOTTOM_BAR_NO);
}

// The button drawn blue, as the default, is the one Return presses, and it is the only one
// drawn so: a part that names Cancel its default draws its OK plain.
void TestDialogKeys::barDrawsTheDefaultReturnPresses()
{
    QFETCH(QList<int>, bar);
    QFETCH(int, named);
    QFETCH(int, pressed);
    const QString previous = qApp->styleSheet();
    qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    {
        KeysFixture f(bar);
        if (named != kNone)
            UlvoDialogKeys::Of(f.window)->SetDefaultButton(f.window->GetButton(named));
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        const QColor blue(0x4B, 0xAE, 0xFA);
        for (int id : bar) {
            QAbstractButton* button = f.window->GetButton(id);
            // A point of the face, away from the words and the edge.
            const QColor face(button->grab().toImage().pixel(4, button->height() / 2));
            QCOMPARE(face == blue, id == pressed);
        }
        f.field->setFocus();
        PressOnFocus(Qt::Key_Return);
        QCOMPARE(f.Clicked(), pressed);
    }
    qApp->setStyleSheet(previous);
}

QObject* CreateDialogKeysTests()
{
    return new TestDialogKeys;
}

#include "TestDialogKeys.moc"
