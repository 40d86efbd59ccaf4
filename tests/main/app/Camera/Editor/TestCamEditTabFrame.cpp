// The frame every camera editor tab shares (lazy building with the editor's status line,
// state maps and their comparisons, the requests a tab makes of the editor hosting it) and
// the trigger-button check menus of the edge recording settings: texts, masks both ways,
// placement and closing on a press elsewhere.
#include "UlvoTestLog.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Pages/LiveviewAdvEdit.h"
#include "main/app/Camera/Pages/LiveviewEdit.h"
#include "main/app/Camera/Pages/RecordEdit.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Fields/EdgeStorageMenus.h"
#include "main/app/Camera/ScheduleFields/TriggerCheckMenu.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include "UlvoTestSheet.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Menu/UlvoContextMenu.h"
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The smallest tab: one text field at index 1 under the key "name".
class OneFieldTab : public CamEditTab
{
public:
    explicit OneFieldTab(QWidget* parent = nullptr) : CamEditTab(parent) {}
    // Returns null for index 1 as well until InitUI has made the field, so a caller can tell an
    // unbuilt tab from a built one.
    QWidget* GetEditor(int index, const QVariantList&) override { return index == 1 ? field : nullptr; }
    void SetEditorVisible(int, bool, const QVariantList&) override {}
    void InitUI() override
    {
        // A second call must neither build the widgets again nor emit the signal again; the tests
        // count on a single SigUIInited.
        if (field)
            return;
        field = new QLineEdit(this);
        new QVBoxLayout(this);
        layout()->addWidget(field);
        // Emitted last, when the field is in place, so a receiver can already read the widgets.
        emit SigUIInited();
    }
    bool IsUIInited() const override { return field != nullptr; }
    void SaveOriginalState() override { SaveState(originalState); }
    // Reads the widget directly, so the tab must be built first; before InitUI the field pointer
    // is null.
    void SaveState(QVariantHash& state) override { state.insert(QStringLiteral("name"), field->text()); }
    QString GetHelpPage() override { return QString(); }
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override
    {
        // The current state is refreshed from the widget on every question, so the comparison with
        // originalState sees the latest text without any change tracking. SaveOriginalState must
        // have run for the answer to mean a change by the user.
        SaveState(currentState);
        return CompareStateString(QStringLiteral("name"));
    }
    bool IsDefault() override { return true; }
    void Commit() override {}

    QLineEdit* field = nullptr;
    using CamEditTab::currentState;
    using CamEditTab::originalState;
};

// Makes the button the menus expect: checkable, because its checked state opens and closes the
// menu, and of fixed width, because the width decides where the text is cut. Tests that need a
// long text in full widen it to 600.
UlvoTriggerButton* NewTrigger(QWidget* parent)
{
    auto* button = new UlvoTriggerButton(parent);
    button->setCheckable(true);
    button->setFixedWidth(280);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// Bit n of the mask belongs to the entry with id n: mask 10 is 2 + 8 and checks entries 1 and 3,
// Monday and Wednesday. It expects a menu with every day checked and a mask other than 0; then
// some day stays checked throughout and the fallback to every day does not step in.
void SetDays(EdgeDayMenu& menu, int mask)
{
    for (CheckMenuEntry* entry : menu.GetEntries())
        entry->setChecked((mask >> entry->GetId()) & 1);
}

// A camera editor of no kind in particular that counts the tabs it was asked to build.
class AskedEditor : public QWidget, public AbstractCameraEdit
{
public:
    QWidget* GetEditor(int, const QVariantList&) override { return nullptr; }
    void SetEditorVisible(int, bool, const QVariantList&) override {}
    CamEditCmdExecutor* GetCmdExecutor() override { return nullptr; }
    CameraVendorInfo* GetVendorInfo() override { return nullptr; }
    CameraCapInfo* GetCapInfo() override { return nullptr; }
    // Overrides the slot of the abstract editor, so the count rises only if the tab's signal was
    // really connected to the editor it was made on.
    void SlotEnsureVideoEditInited() override { ++videoAsks; }
    void SlotEnsureDevAdvEditInited() override { ++devAdvAsks; }

    int videoAsks = 0;
    int devAdvAsks = 0;
};

// A tab that reads other tabs' widgets, made on its editor, and the requests it sends for
// them (each emitting its signals).
struct AskingTab
{
    CamEditTab* tab;
    // Holds the raw tab pointer, so it may be called only while the tab lives. The tab itself
    // belongs to its parent widget.
    std::function<void()> ask;
};

// Builds the tab on the given editor and pairs it with the signals that kind can send. Any kind
// other than the first two gives the multicast tab.
AskingTab MakeAskingTab(const QString& kind, QWidget* editor)
{
    if (kind == QLatin1String("recording")) {
        // The recording tab wires its requests as it builds its widgets.
        auto* tab = new RecordEdit(editor);
        tab->InitUI();
        return {tab, [tab] {
                    emit tab->SigEnsureVideoEditInited();
                    emit tab->SigEnsureDevAdvEditInited();
                }};
    }
    if (kind == QLatin1String("live view")) {
        // Unlike the recording tab, this one needs no InitUI: its request is already connected
        // when the constructor returns.
        auto* tab = new LiveviewEdit(editor);
        return {tab, [tab] { emit tab->SigEnsureVideoEditInited(); }};
    }
    auto* tab = new LiveviewAdvEdit(editor);
    return {tab, [tab] { emit tab->SigEnsureVideoEditInited(); }};
}

struct MainSizeScope
{
    explicit MainSizeScope(const QSize& size)
    {
        MainDialogHooks hooks;
        // Captures the size by value, because the hook is called long after the constructor's
        // argument is gone.
        hooks.contentSize = [size] { return size; };
        SetMainDialogHooks(hooks);
    }
    // Returns to default hooks, also when a failed check leaves the test early. It does not bring
    // back hooks that were set before, so these scopes are not meant to be nested.
    ~MainSizeScope() { SetMainDialogHooks(MainDialogHooks()); }
};
} // namespace

class TestCamEditTabFrame : public QObject
{
    Q_OBJECT

private slots:
    // "Date & Time" on a trigger button reads as written, not with its "T" as a shortcut letter.
    void buttonTextKeepsItsAmpersand()
    {
        UlvoTriggerButton button;
        // Wide enough that nothing is cut, so the ampersand is the only thing that can change the
        // text.
        button.resize(400, 28);
        ElideButtonText(QStringLiteral("Date & Time"), &button, 10);
        // Qt draws a double ampersand as one and would take a single one as the mark of a shortcut
        // letter.
        QCOMPARE(button.text(), QStringLiteral("Date && Time"));
    }

    void tabBuildsOnFirstShowOnly()
    {
        QWidget host;
        auto* tab = new OneFieldTab(&host);
        QVERIFY(!tab->GetEditor(1, {}));
        QSignalSpy status(tab, &CamEditTab::SigSetStatusWidget);
        QSignalSpy inited(tab, &CamEditTab::SigUIInited);
        // Showing the parent shows the child too, and the tab builds itself in that moment,
        // without waiting for the event loop.
        host.show();
        QVERIFY(tab->IsUIInited());
        QCOMPARE(inited.count(), 1);
        // Building sends two status requests. The later hide and show must leave the count at 2,
        // or every change of tab would add the status line again.
        QCOMPARE(status.count(), 2);
        QCOMPARE(status.at(0), QVariantList({0, GetText(3422), 1, 0}));
        QCOMPARE(status.at(1), QVariantList({3, QString(), 2, 0}));
        tab->hide();
        tab->show();
        QCOMPARE(status.count(), 2);
        QVERIFY(tab->GetEditor(1, {}));
    }

    // A tab asks the editor it was made on, whichever editor that is, to build the tabs it
    // reads. A wizard may go on showing the tab after the editor went: the asking then
    // reaches nothing (a request to the gone editor fails here under the address sanitizer).
    void tabAsksItsEditorWhileTheEditorLasts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("videoAsks");
        QTest::addColumn<int>("devAdvAsks");
        // The recording tab reads widgets of two other tabs and so asks for both; the other two
        // kinds ask for the video tab alone.
        QTest::newRow("recording tab") << "recording" << 1 << 1;
        QTest::newRow("live view tab") << "live view" << 1 << 0;
        QTest::newRow("multicast tab") << "multicast" << 1 << 0;
    }

    void tabAsksItsEditorWhileTheEditorLasts()
    {
        QFETCH(QString, kind);
        QWidget wizardPage;
        auto editor = std::make_unique<AskedEditor>();
        const AskingTab asking = MakeAskingTab(kind, editor.get());
        // Becomes null by itself if the tab is destroyed, so the later check can tell whether the
        // tab outlived its editor.
        QPointer<CamEditTab> tab = asking.tab;
        asking.ask();
        QTEST(editor->videoAsks, "videoAsks");
        QTEST(editor->devAdvAsks, "devAdvAsks");
        // Must come before the editor is deleted, because Qt deletes children with their parent.
        // From here on the wizard page owns the tab.
        tab->setParent(&wizardPage);
        editor.reset();
        QVERIFY(tab);
        asking.ask();
    }

    void exportStateBuildsAndReadsTheWidgets()
    {
        OneFieldTab tab;
        // The tab was neither shown nor built, so ExportState has to build it first. The empty
        // name in the result is read from the new field.
        const QVariantHash state = tab.ExportState();
        QVERIFY(tab.IsUIInited());
        QCOMPARE(state.value(QStringLiteral("name")), QVariant(QString()));
        tab.field->setText(QStringLiteral("Lobby"));
        // A second export reads the widget anew and does not repeat the first result.
        QCOMPARE(tab.ExportState().value(QStringLiteral("name")).toString(), QStringLiteral("Lobby"));
    }

    void comparisonsReadMissingKeysEmpty()
    {
        OneFieldTab tab;
        tab.InitUI();
        tab.SaveOriginalState();
        QVERIFY(!tab.IsDirty());
        tab.field->setText(QStringLiteral("x"));
        QVERIFY(tab.IsDirty());
        tab.field->setText(QString());
        QVERIFY(!tab.IsDirty());
        // These keys go into the current state alone. A key missing in the original reads as
        // false, 0 or empty: true then counts as a change, while 0 does not.
        tab.currentState.insert(QStringLiteral("flag"), true);
        tab.currentState.insert(QStringLiteral("zero"), 0);
        QVERIFY(tab.CompareStateBool(QStringLiteral("flag")));
        QVERIFY(!tab.CompareStateInt(QStringLiteral("zero")));
        QVERIFY(!tab.CompareStateString(QStringLiteral("absent")));
        // A comparison also leaves the missing key behind in originalState, so the maps grow by
        // being compared. Code that walks over their keys must expect that.
        QVERIFY(tab.originalState.contains(QStringLiteral("flag")));
        QVERIFY(tab.originalState.contains(QStringLiteral("absent")));
    }

    void dayMenuTexts_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("text");
        // Bit 0 is Sunday and bit 6 Saturday. The weekend is 1 + 64 = 65, and Monday to Friday is
        // 2 + 4 + 8 + 16 + 32 = 62. Only these groups and the full week have names; 126, one day
        // more than the weekdays, is spelled out.
        QTest::newRow("every day") << 127 << "Daily";
        QTest::newRow("weekend") << 65 << "Weekend";
        QTest::newRow("weekdays") << 62 << "Weekdays";
        QTest::newRow("Monday to Saturday") << 126 << "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday";
        QTest::newRow("Monday and Wednesday") << 10 << "Monday,Wednesday";
        QTest::newRow("Saturday alone") << 64 << "Saturday";
    }

    void dayMenuTexts()
    {
        QFETCH(int, mask);
        QWidget host;
        UlvoTriggerButton* button = NewTrigger(&host);
        button->setFixedWidth(600);
        EdgeDayMenu menu(&host);
        menu.SetTriggerButton(button);
        QCOMPARE(button->text(), GetText(1324));
        // A new menu starts with every day checked, which is also what SetDays relies on.
        QCOMPARE(menu.Export(), 127);
        SetDays(menu, mask);
        QTEST(button->text(), "text");
        QCOMPARE(menu.Export(), mask);
    }

    void uncheckingTheLastDaySelectsEveryDay()
    {
        QWidget host;
        UlvoTriggerButton* button = NewTrigger(&host);
        EdgeDayMenu menu(&host);
        menu.SetTriggerButton(button);
        // The value 8 is bit 3, Wednesday, so the entry at index 3 is the last one checked.
        // Unchecking it would leave a schedule without days, and the menu answers by checking all
        // seven.
        menu.Import(8);
        menu.GetEntries().at(3)->setChecked(false);
        QCOMPARE(menu.Export(), 127);
        QCOMPARE(button->text(), GetText(1324));
    }

    void dayMaskRoundTrips_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("mask");
        // Each mask is imported over four different selections, 32 rows in all, because changing
        // the entries one by one can pass through an empty selection, and the every-day fallback
        // must not leak into the result.
        for (int start : {127, 1, 64, 62}) {
            for (int mask : {1, 64, 65, 62, 127, 42, 85, 2}) {
                QTest::addRow("from %d import %d", start, mask) << start << mask;
            }
        }
    }

    void dayMaskRoundTrips()
    {
        QFETCH(int, start);
        QFETCH(int, mask);
        QWidget host;
        UlvoTriggerButton* button = NewTrigger(&host);
        EdgeDayMenu menu(&host);
        menu.SetTriggerButton(button);
        menu.Import(start);
        menu.Import(mask);
        QCOMPARE(menu.Export(), mask);
    }

    // From Sunday alone, importing Saturday used to keep Sunday through the every-day fallback.
    void dayImportFromSundayAlone()
    {
        QWidget host;
        UlvoTriggerButton* button = NewTrigger(&host);
        EdgeDayMenu menu(&host);
        menu.SetTriggerButton(button);
        menu.Import(1);
        QCOMPARE(button->text(), QStringLiteral("Sunday"));
        menu.Import(64);
        QCOMPARE(menu.Export(), 64);
        QCOMPARE(button->text(), QStringLiteral("Saturday"));
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
        // The value 128 is bit 7, beyond the seven days. No day remains, so the menu warns and
        // falls back to the full week, 127.
        menu.Import(128);
        QCOMPARE(menu.Export(), 127);
        QVERIFY(capture.Text().contains(QLatin1String("names no day")));
    }

    void modeMaskRoundTrips_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("mode");
        for (int start : {0, 1, 6, 30}) {
            // Here 0 is a valid result, unlike in the day menu. The value 1 appears only by
            // itself, while the higher bits also combine, as in 6 = 2 + 4 or 30 = 2 + 4 + 8 + 16.
            for (int mode : {0, 1, 2, 4, 8, 16, 6, 10, 30}) {
                QTest::addRow("from %d import %d", start, mode) << start << mode;
            }
        }
    }

    void modeMaskRoundTrips()
    {
        QFETCH(int, start);
        QFETCH(int, mode);
        QWidget host;
        UlvoTriggerButton* button = NewTrigger(&host);
        EdgeModeMenu menu(&host);
        menu.SetTriggerButton(button);
        menu.Import(start);
        menu.Import(mode);
        QCOMPARE(menu.Export(), mode);
    }

    void modeMenuTexts()
    {
        QWidget host;
        UlvoTriggerButton* button = NewTrigger(&host);
        button->setFixedWidth(600);
        EdgeModeMenu menu(&host);
        QSignalSpy texts(&menu, &EdgeModeMenu::SigSelectionChanged);
        menu.SetTriggerButton(button);
        QCOMPARE(button->text(), GetText(3707));
        QCOMPARE(menu.Export(), 1);
        // Checked first, so that the import of 0 has something to undo: choosing no mode also
        // releases the button.
        button->setChecked(true);
        menu.Import(0);
        QCOMPARE(button->text(), GetText(1368));
        QVERIFY(!button->isChecked());
        QCOMPARE(menu.Export(), 0);
        menu.Import(6);
        QCOMPARE(button->text(), QStringLiteral("Motion Detection,Digital Input"));
        QCOMPARE(texts.last().at(0).toString(), button->text());
        // A hidden checked entry still counts.
        menu.HideItem(2);
        QCOMPARE(menu.Export(), 6);
        QCOMPARE(button->text(), QStringLiteral("Motion Detection,Digital Input"));
        // The two entries stand for bits 1 and 2, which make up the 6 above. Unchecking both by
        // hand leads back to the starting mode 1, whereas the imported 0 further up stayed 0.
        menu.GetEntries().at(0)->setChecked(false);
        menu.GetEntries().at(1)->setChecked(false);
        QCOMPARE(button->text(), GetText(3707));
        QCOMPARE(menu.Export(), 1);
    }

    // Under the application's sheet a check entry is laid out as the menu's other items (the
    // sheet names those by their exact class): the same padding and size as an item of the same
    // text, where a push button's face and margins would make it another size.
    void entriesLookLikeMenuItems()
    {
        const QString sheet = ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss"));
        // With an empty sheet both kinds of entry would have plain default sizes, and the
        // comparison would not test the sheet.
        QVERIFY(!sheet.isEmpty());
        UlvoTestSheet::AppSheetScope scope(sheet);
        EdgeDayMenu menu(nullptr);
        for (CheckMenuEntry* entry : menu.GetEntries()) {
            auto* item = new UlvoAction(menu.GetItemsWidget(), entry->text(), false, static_cast<QWidget*>(nullptr));
            // Neither widget is shown, so Qt would not have applied the sheet yet; polishing first
            // makes the size hints include its padding.
            item->ensurePolished();
            entry->ensurePolished();
            QCOMPARE(entry->sizeHint(), item->sizeHint());
            delete item;
        }
    }

    void triggerTextElidesWithToolTip()
    {
        QWidget host;
        UlvoTriggerButton* button = NewTrigger(&host);
        button->setFixedWidth(120);
        EdgeDayMenu menu(&host);
        menu.SetTriggerButton(button);
        // The sum is 58 = 2 + 8 + 16 + 32: Monday, Wednesday, Thursday and Friday, too long for a
        // button of 120 pixels.
        menu.Import(10 + 16 + 32);
        const QString full = QStringLiteral("Monday,Wednesday,Thursday,Friday");
        QCOMPARE(button->toolTip(), full);
        QVERIFY(button->text() != full);
        // Of the 120 pixels, 33 are kept free of text, which leaves 87 for the elided days. The
        // tool tip carries the full list.
        QCOMPARE(button->text(), button->fontMetrics().elidedText(full, Qt::ElideRight, 120 - 33));
        menu.DisableTriggerButton();
        QVERIFY(button->toolTip().isEmpty());
        menu.EnableTriggerButton(true);
        QCOMPARE(button->toolTip(), full);
    }

    void withoutTriggerButtonNothingHappens()
    {
        UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        QWidget host;
        EdgeModeMenu menu(&host);
        // Without a button the calls must log and return, not follow a null pointer.
        menu.SetTriggerButtonText(QStringLiteral("x"));
        menu.UncheckTriggerButton();
        QVERIFY(!menu.GetTriggerButton());
        QVERIFY(capture.Text().contains(QLatin1String("trigger button is null")));
        QPushButton plain(&host);
        menu.SetTriggerButton(&plain);
        QVERIFY(capture.Text().contains(QLatin1String("button for context menu is not checkable")));
        // A button that cannot be checked is reported but still accepted.
        QCOMPARE(menu.GetTriggerButton(), &plain);
    }

    void menuOpensBelowOrAbove_data()
    {
        QTest::addColumn<int>("mainHeight");
        QTest::addColumn<bool>("above");
        QTest::newRow("room below") << 2000 << false;
        QTest::newRow("near the bottom") << 120 << true;
    }

    void menuOpensBelowOrAbove()
    {
        QFETCH(int, mainHeight);
        QFETCH(bool, above);
        // Sets the height of the main window that the menu measures against. With 120 and the
        // button at y 60, less than 60 pixels remain below it, so the menu has to open upwards.
        MainSizeScope scope(QSize(1000, mainHeight));
        QWidget host;
        host.resize(400, 300);
        UlvoTriggerButton* button = NewTrigger(&host);
        button->move(10, 60);
        host.show();
        EdgeDayMenu menu(&host);
        menu.SetTriggerButton(button);
        // Checking the button is what opens the menu, and unchecking it at the end closes it; no
        // mouse event is involved.
        button->setChecked(true);
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.width(), button->width());
        const QPoint buttonBottom = button->mapToGlobal(QPoint(0, button->height()));
        // Without a main widget the menu is a window of its own: its position is its frame's.
        const QPoint menuTop = menu.isWindow() ? menu.pos() : menu.mapToGlobal(QPoint(0, 0));
        QCOMPARE(menuTop.x(), buttonBottom.x());
        // The gap is 2 pixels either way: above, the menu's lower edge ends 2 pixels over the
        // button's top; below, its top starts 2 pixels under the button's bottom.
        if (above)
            QCOMPARE(menuTop.y() + menu.height(), button->mapToGlobal(QPoint(0, 0)).y() - 2);
        else
            QCOMPARE(menuTop.y(), buttonBottom.y() + 2);
        button->setChecked(false);
        QVERIFY(!menu.isVisible());
    }

    void outsidePressCloses_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("eventType");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("trigger button") << "button" << int(QEvent::MouseButtonPress) << true;
        QTest::newRow("the menu") << "menu" << int(QEvent::MouseButtonPress) << true;
        QTest::newRow("an entry") << "entry" << int(QEvent::MouseButtonPress) << true;
        QTest::newRow("elsewhere") << "other" << int(QEvent::MouseButtonPress) << false;
        // Only a press closes the menu; the release that follows a click must leave it as it is.
        QTest::newRow("release elsewhere") << "other" << int(QEvent::MouseButtonRelease) << true;
    }

    void outsidePressCloses()
    {
        QFETCH(QString, target);
        QFETCH(int, eventType);
        QWidget host;
        UlvoTriggerButton* button = NewTrigger(&host);
        QWidget other(&host);
        EdgeModeMenu menu(&host);
        menu.SetTriggerButton(button);
        button->setChecked(true);
        // The casts give all branches the same type, which the conditional operator needs.
        QObject* watched = target == QLatin1String("button")  ? static_cast<QObject*>(button)
                           : target == QLatin1String("menu")  ? static_cast<QObject*>(&menu)
                           : target == QLatin1String("entry") ? static_cast<QObject*>(menu.GetEntries().first())
                                                              : static_cast<QObject*>(&other);
        QMouseEvent press(QEvent::Type(eventType), QPoint(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The handler is called directly, with the pressed object as an argument. The position in
        // the event is the same in all rows, so the object and the event type decide.
        menu.HandleOutsidePress(watched, &press);
        // The checked state stands for the open menu, since closing it goes along with releasing
        // the button.
        QTEST(button->isChecked(), "staysOpen");
    }
};

QObject* NewTestCamEditTabFrame()
{
    return new TestCamEditTabFrame;
}
#include "TestCamEditTabFrame.moc"
