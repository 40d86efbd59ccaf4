/*
 * Checks notification filter entries from three sides: the texts shown for event types and groups,
 * the conversion of entries from and to JSON, and the mouse behaviour of the settings grid. The
 * text and JSON tests are data driven, so a new case is one more row in the matching _data slot.
 * The grid tests each build their own NotifyGrid, send mouse events to its viewport, and then read
 * the model or the signals of the delegate. Row and column numbers in those tests rely on the
 * order in which NotifyGrid fills its model.
 */
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Grid/UlvoTable.h"
#include "lib/Json/JsonReader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Notification/Text/NotifyEventText.h"
#include "main/app/Notification/Text/NotifyFilterItem.h"
#include "main/app/Notification/Grid/NotifySettingsDelegate.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

// Lets QVariant hold the type, which addColumn and QFETCH need for the columns that carry whole
// entries.
Q_DECLARE_METATYPE(NotifyFilterItem)

namespace {
// Turns the JSON text of a data row into a value. The root may also be a bare number or string, as
// toJson_data uses it. The result of parse is not looked at, so rows must hold well-formed JSON.
Json::Value FilterJson(const char* text)
{
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

// Takes pos in viewport coordinates, the ones At returns. The view gets its mouse events through
// the viewport, so that is the receiver, not the view itself.
void SendMouse(QAbstractItemView* view, QEvent::Type type, const QPoint& pos, Qt::MouseButton button)
{
    // The last but one argument is the set of buttons still held after the event: the pressed one
    // for a press, none for a release, and none for a move sent with Qt::NoButton.
    QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    // Delivery is synchronous and takes no ownership, so the event can live on the stack and its
    // effects can be checked right after the call.
    QApplication::sendEvent(view->viewport(), &event);
}

// The cursor of the last SigCursorStyle (the type is registered by name only).
int LastCursor(const QSignalSpy& spy)
{
    // Reads the stored enum through its raw bytes, which relies on it having the size of int. The
    // spy must already hold a signal, since last() needs a list that is not empty.
    return *static_cast<const int*>(spy.last().at(0).constData());
}

// Press and release go to the same point, because the delegate acts on a tick or percent cell only
// when both hit that cell.
void Click(QAbstractItemView* view, const QPoint& pos)
{
    SendMouse(view, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    SendMouse(view, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
}

// A notification grid as the settings pages build it: a group row, two event rows with an
// event name and three channel tick cells, and one row with a percent cell.
struct NotifyGrid
{
    // Must stay the first member: the model and the delegate are initialized after it and take its
    // address. The model is its child and is deleted with it.
    UlvoTable table{nullptr};
    QStandardItemModel* model = new QStandardItemModel(0, 5, &table);
    NotifySettingsDelegate* delegate;

    // groupIcons goes straight to the delegate and decides whether a group row with a note gets an
    // icon.
    explicit NotifyGrid(bool groupIcons) : delegate(new NotifySettingsDelegate(&table, &table, groupIcons))
    {
        // Row 0. The id "2" is what SigGroupClicked reports, and the event rows below carry the
        // same id under ROLE_ITEM_GROUP. The true makes the group start expanded.
        QStandardItem* group = CreateGroupTitleItem(QStringLiteral("2"), true);
        group->setText(QStringLiteral("Camera"));
        // The note of the group. The icon in groupNoteIconAndTip depends on it and disappears once
        // this role is cleared.
        group->setData(QStringLiteral("Per camera"), Qt::WhatsThisRole);
        model->appendRow(group);
        // Rows 1 and 2. They fill columns 0 to 3 and leave column 4 without an item.
        for (const char* name : {"Motion", "Lost"}) {
            QList<QStandardItem*> row{new QStandardItem(QString::fromLatin1(name))};
            row.first()->setData(QStringLiteral("2"), ROLE_ITEM_GROUP);
            for (int column = 1; column <= 3; ++column) {
                auto* cell = new QStandardItem;
                // The tick state lives in the display role, so tests read it with a plain
                // data().toBool(). It starts as false in each cell.
                cell->setData(false, Qt::DisplayRole);
                cell->setData(true, ROLE_TICK_CELL);
                row << cell;
            }
            model->appendRow(row);
        }
        // Row 3, column 4 is the one cell with a percent value. The cells between name and percent
        // are plain items without ROLE_TICK_CELL.
        auto* percent = new QStandardItem;
        percent->setData(80, NotifySettingsDelegate::ROLE_PERCENT);
        model->appendRow({new QStandardItem(QStringLiteral("Disk")), new QStandardItem, new QStandardItem,
                          new QStandardItem, percent});
        // The header boxes cover the same columns as the tick cells and are given the same role.
        for (int column = 1; column <= 3; ++column)
            UlvoCheckBoxHeaderView::SetCheckBoxColumn(column, model, Qt::DisplayRole, false);
        table.setModel(model);
        table.setItemDelegate(delegate);
        table.resize(600, 200);
        // Widths come after setModel, because the header has no sections to resize before that.
        // They add up to 240 + 4 * 80 = 560 of the 600 pixels.
        for (int column = 0; column < 5; ++column)
            table.setColumnWidth(column, column == 0 ? 240 : 80);
        table.show();
        // Cell positions and painting need a window that is really on screen. A failed QVERIFY
        // records the failure and leaves just this constructor.
        QVERIFY(QTest::qWaitForWindowExposed(&table));
    }
    // The centre of the cell in viewport coordinates, worked out from the current layout on each
    // call.
    QPoint At(int row, int column) const { return table.visualRect(model->index(row, column)).center(); }
};
} // namespace

// Qt Test runs the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once per row. Renaming one of a pair means renaming the
// other.
class TestNotifyFilter : public QObject
{
    Q_OBJECT
private slots:
    void eventTypeText_data();
    void eventTypeText();
    void eventGroupText_data();
    void eventGroupText();
    void batchScheduleEvent_data();
    void batchScheduleEvent();
    void fromJson_data();
    void fromJson();
    void toJson_data();
    void toJson();
    void entryTexts_data();
    void entryTexts();
    void filterListReply_data();
    void filterListReply();
    void tickCellToggles();
    void groupPressAndDoubleClick();
    void percentCellClick();
    void groupNoteIconAndTip();
};

// Expected texts go through TranslateTextKey as well, so the rows hold whatever language is
// loaded. The literal "undefined" is compared untranslated.
void TestNotifyFilter::eventTypeText_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0 motion") << "0" << TranslateTextKey("tq_filter_motion_detected");
    QTest::newRow("6 digital input") << "6" << TranslateTextKey("tq_filter_di_triggered");
    QTest::newRow("72 daily archived") << "72" << TranslateTextKey("log_ui_desc_arch_daily_archived_recordings");
    // A known type may have no text. It gives an empty string, while 79, the next number, is
    // already "undefined".
    QTest::newRow("78 known without text") << "78" << QString();
    QTest::newRow("79 undefined") << "79"
                                  << "undefined";
    QTest::newRow("-1 undefined") << "-1"
                                  << "undefined";
    QTest::newRow("no number undefined") << "six"
                                         << "undefined";
    QTest::newRow("empty undefined") << ""
                                     << "undefined";
}

void TestNotifyFilter::eventTypeText()
{
    QFETCH(QString, type);
    QFETCH(QString, expected);
    QCOMPARE(EventTypeText(type), expected);
    bool number = false;
    // The overload for numbers must agree with the one for strings. Rows such as "six" or the
    // empty text do not convert, so they check the string form alone.
    const int value = type.toInt(&number);
    if (number)
        QCOMPARE(GetEventTypeText(value), expected);
}

// Groups 0 to 9 have their own text. Other numbers and text that is no number fall back to the
// "none" text, not to "undefined" as event types do.
void TestNotifyFilter::eventGroupText_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::newRow("0 all") << "0"
                           << "tq_common_common_all";
    QTest::newRow("1 system") << "1"
                              << "tq_common_system";
    QTest::newRow("2 camera") << "2"
                              << "tq_common_common_camera";
    QTest::newRow("3 I/O module") << "3"
                                  << "tq_common_common_iomodule";
    QTest::newRow("4 decoder") << "4"
                               << "tq_common_common_vd";
    QTest::newRow("5 server") << "5"
                              << "tq_common_tarnwatch_server";
    QTest::newRow("6 access control") << "6"
                                      << "axis_access_controller_access_control";
    QTest::newRow("7 external device") << "7"
                                       << "tq_common_external_device_capitalization";
    QTest::newRow("8 transactions") << "8"
                                    << "transactions_transactions";
    QTest::newRow("9 archive vault") << "9"
                                     << "archive_stowhold";
    QTest::newRow("10 none") << "10"
                             << "tq_common_common_none";
    QTest::newRow("-1 none") << "-1"
                             << "tq_common_common_none";
    QTest::newRow("no number none") << "cam"
                                    << "tq_common_common_none";
}

void TestNotifyFilter::eventGroupText()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    // The temporary from toUtf8 lives until the end of the full expression, so the pointer stays
    // valid during the call.
    QCOMPARE(EventGroupTypeText(group), TranslateTextKey(key.toUtf8().constData()));
}

void TestNotifyFilter::batchScheduleEvent_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("offered");
    // Key and kind decide together: "6" is refused for kind 1, but under kind 2 it is just a name
    // and stays. The row with "60" catches a match on the first character.
    QTest::newRow("own digital input dropped") << "6" << 1 << false;
    QTest::newRow("own motion kept") << "0" << 1 << true;
    QTest::newRow("named filter called 6 kept") << "6" << 2 << true;
    QTest::newRow("own 60 kept") << "60" << 1 << true;
}

void TestNotifyFilter::batchScheduleEvent()
{
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(bool, offered);
    QCOMPARE(IsBatchScheduleEvent(key, kind), offered);
}

void TestNotifyFilter::fromJson_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("json");
    QTest::addColumn<NotifyFilterItem>("expected");
    QTest::addColumn<bool>("readable");
    // The flags are mail, sms, mobile and cms, in this order. Filter 7 is 1 + 2 + 4, so the first
    // three are set; cms has no bit and stays false.
    NotifyFilterItem all(1, QStringLiteral("12"), true, true, true, false);
    all.SetGroup(QStringLiteral("2"));
    QTest::newRow("event, all channels") << 1 << R"({"eventGroupType":2,"eventType":12,"filter":7})" << all << true;
    NotifyFilterItem sms(1, QStringLiteral("40"), false, true, false, false);
    sms.SetGroup(QStringLiteral("6"));
    QTest::newRow("event, sms only") << 1 << R"({"eventGroupType":6,"eventType":40,"filter":2})" << sms << true;
    // Absent members read as 0, which gives group "0", key "0" and no channel, and still counts as
    // readable.
    NotifyFilterItem bare(1, QStringLiteral("0"), false, false, false, false);
    bare.SetGroup(QStringLiteral("0"));
    QTest::newRow("event, members missing") << 1 << "{}" << bare << true;
    // Each member fails in its own way: too large for int, a string, and a double out of range.
    // FromJson must return false and leave the entry equal to the one read from an empty object.
    QTest::newRow("event, numbers beyond int are unreadable")
        << 1 << R"({"eventGroupType":9999999999,"eventType":"7","filter":1e20})" << bare << false;
    // Kind 2 takes its key from "name" and has one member per channel instead of bits. The number
    // 1 for mobile counts as true.
    NotifyFilterItem named(2, QStringLiteral("disk_full"), true, false, true, true);
    named.SetGroup(QStringLiteral("tq_notification_category_hollex_storage"));
    named.SetFilterTitle(QStringLiteral("Disk full"));
    named.SetWarnPercent(85);
    QTest::newRow("named filter")
        << 2
        << R"({"group":"tq_notification_category_hollex_storage","title":"Disk full","name":"disk_full",)"
           R"("mail":true,"sms":false,"mobile":1,"cms":true,"warnPercent":85})"
        << named << true;
}

void TestNotifyFilter::fromJson()
{
    QFETCH(int, kind);
    QFETCH(QString, json);
    QFETCH(NotifyFilterItem, expected);
    // The kind has to be set before FromJson, as it selects which JSON members are read.
    NotifyFilterItem entry(kind);
    QTEST(entry.FromJson(FilterJson(json.toUtf8().constData())), "readable");
    // The single comparisons come first so that a failure names the field; the last check then
    // covers operator== itself.
    QCOMPARE(entry.GetKind(), expected.GetKind());
    QCOMPARE(entry.GetGroup(), expected.GetGroup());
    QCOMPARE(entry.GetKey(), expected.GetKey());
    QCOMPARE(entry.GetFilterTitle(), expected.GetFilterTitle());
    QCOMPARE(QList<bool>({entry.GetMail(), entry.GetSms(), entry.GetMobile(), entry.GetCms()}),
             QList<bool>({expected.GetMail(), expected.GetSms(), expected.GetMobile(), expected.GetCms()}));
    QCOMPARE(entry.GetWarnPercent(), expected.GetWarnPercent());
    QVERIFY(entry == expected);
}

void TestNotifyFilter::toJson_data()
{
    QTest::addColumn<NotifyFilterItem>("entry");
    QTest::addColumn<QString>("json");
    // Mail is 1 and mobile is 4, so 5 is written. The cms flag is set too but leaves no trace in
    // the number.
    QTest::newRow("event, mail and mobile") << NotifyFilterItem(1, "3", true, false, true, true) << "5";
    QTest::newRow("event, none") << NotifyFilterItem(1, "3", false, false, false, false) << "0";
    // Kind 2 writes an object in which "conf" lists the channel names joined by commas. Without a
    // channel it is an empty string, not an absent member.
    QTest::newRow("named, sms and cms") << NotifyFilterItem(2, "fan", false, true, false, true)
                                        << R"({"conf":"sms,cms","name":"fan"})";
    QTest::newRow("named, no channel") << NotifyFilterItem(2, "fan", false, false, false, false)
                                       << R"({"conf":"","name":"fan"})";
    QTest::newRow("no kind writes nothing") << NotifyFilterItem(0, "fan", true, true, true, true) << "\"kept\"";
}

void TestNotifyFilter::toJson()
{
    QFETCH(NotifyFilterItem, entry);
    QFETCH(QString, json);
    // The start value shows whether ToJson wrote at all: for kind 0 it must still be there
    // afterwards.
    Json::Value target("kept");
    entry.ToJson(target);
    QCOMPARE(target, FilterJson(json.toUtf8().constData()));
}

void TestNotifyFilter::entryTexts_data()
{
    QTest::addColumn<NotifyFilterItem>("entry");
    QTest::addColumn<QString>("groupTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("known");
    // For kind 1 both texts are looked up from numbers: group "2" gives the camera text and key
    // "0" the motion text.
    NotifyFilterItem motion(1, "0", true, false, false, false);
    motion.SetGroup("2");
    QTest::newRow("event") << motion << TranslateTextKey("tq_common_common_camera")
                           << TranslateTextKey("tq_filter_motion_detected") << true;
    // A type without a table entry still gets its group title, but its own title is "undefined"
    // and it counts as neither known nor visible.
    NotifyFilterItem unknown(1, "120", true, false, false, false);
    unknown.SetGroup("3");
    QTest::newRow("event past the table")
        << unknown << TranslateTextKey("tq_common_common_iomodule") << "undefined" << false;
    // For kind 2 the group is itself a text key and gets translated, while the title is shown as
    // it was set.
    NotifyFilterItem named(2, "fan", true, false, false, false);
    named.SetGroup("tq_notification_category_hollex_power");
    named.SetFilterTitle("Fan stopped");
    QTest::newRow("named") << named << TranslateTextKey("tq_notification_category_hollex_power") << "Fan stopped"
                           << true;
    // Kinds other than 1 and 2 may give empty texts and still count as known, so empty titles are
    // no sign of an unknown entry.
    NotifyFilterItem other(3, "0", true, false, false, false);
    other.SetGroup("2");
    QTest::newRow("other kind") << other << QString() << QString() << true;
}

void TestNotifyFilter::entryTexts()
{
    QFETCH(NotifyFilterItem, entry);
    QFETCH(QString, groupTitle);
    QFETCH(QString, title);
    QFETCH(bool, known);
    QCOMPARE(entry.GetGroupTitle(), groupTitle);
    QCOMPARE(entry.GetTitle(), title);
    QCOMPARE(entry.GetDisplayName(), title);
    QCOMPARE(entry.IsKnown(), known);
    QCOMPARE(entry.IsVisible(), known);
}

void TestNotifyFilter::filterListReply_data()
{
    QTest::addColumn<QString>("reply");
    // One entry is written as kind, group/key and bits, and entries are joined by a bar. Group 2,
    // type 0 and filter 3 become "1 2/0 3".
    QTest::addColumn<QString>("read");
    QTest::newRow("two entries")
        << R"({"list":[{"eventGroupType":2,"eventType":0,"filter":3},{"eventGroupType":3,"eventType":15,"filter":4}]})"
        << "1 2/0 3|1 3/15 4";
    QTest::newRow("missing members are 0") << R"({"list":[{"eventType":7}]})"
                                           << "1 0/7 0";
    QTest::newRow("no list") << R"({})"
                             << "";
    // An entry that cannot be read would show, and save back, channels it does not have.
    QTest::newRow("element of another kind") << R"({"list":[{"eventType":1,"filter":3},7]})"
                                             << "(unreadable)";
    QTest::newRow("bits of another kind") << R"({"list":[{"eventType":1,"filter":"3"}]})"
                                          << "(unreadable)";
    QTest::newRow("type beyond int") << R"({"list":[{"eventType":99999999999,"filter":3}]})"
                                     << "(unreadable)";
    QTest::newRow("list of another kind") << R"({"list":{}})"
                                          << "(unreadable)";
    QTest::newRow("no object") << "[]"
                               << "(unreadable)";
}

void TestNotifyFilter::filterListReply()
{
    QFETCH(QString, reply);
    // No value means that the reply could not be read; an empty list is a valid result, as for a
    // reply without "list". One bad element rejects the whole reply, even if the elements before
    // it are fine.
    const std::optional<QList<NotifyFilterItem>> entries =
        ReadNotifyEventFilters(FilterJson(reply.toUtf8().constData()));
    QStringList read;
    // value_or lets the loop run zero times for an unreadable reply. The two cases are told apart
    // again in the final comparison.
    for (const NotifyFilterItem& entry : entries.value_or(QList<NotifyFilterItem>()))
        read << QStringLiteral("%1 %2/%3 %4")
                    .arg(entry.GetKind())
                    .arg(entry.GetGroup(), entry.GetKey())
                    .arg(entry.GetFilterBits());
    QTEST(entries ? read.join(QLatin1Char('|')) : QStringLiteral("(unreadable)"), "read");
}

void TestNotifyFilter::tickCellToggles()
{
    NotifyGrid grid(false);
    // Stays valid through the test, as clicks change data but add or remove no rows.
    const QModelIndex sms = grid.model->index(1, 2);
    Click(&grid.table, grid.At(1, 2));
    QCOMPARE(sms.data().toBool(), true);
    Click(&grid.table, grid.At(1, 2));
    QCOMPARE(sms.data().toBool(), false);
    // A press on one tick cell and a release on another toggles neither.
    SendMouse(&grid.table, QEvent::MouseButtonPress, grid.At(1, 1), Qt::LeftButton);
    SendMouse(&grid.table, QEvent::MouseButtonRelease, grid.At(2, 1), Qt::LeftButton);
    QCOMPARE(grid.model->index(1, 1).data().toBool(), false);
    QCOMPARE(grid.model->index(2, 1).data().toBool(), false);
    // Preview mode: the boxes are read-only.
    grid.delegate->SlotToggleEdit(false);
    Click(&grid.table, grid.At(2, 3));
    QCOMPARE(grid.model->index(2, 3).data().toBool(), false);
    // The blocked click left the cell at false, so the same click must now turn it to true.
    grid.delegate->SlotToggleEdit(true);
    Click(&grid.table, grid.At(2, 3));
    QCOMPARE(grid.model->index(2, 3).data().toBool(), true);
}

void TestNotifyFilter::groupPressAndDoubleClick()
{
    NotifyGrid grid(false);
    QSignalSpy groups(grid.delegate, &UlvoGridDelegate::SigGroupClicked);
    QSignalSpy doubles(grid.delegate, &NotifySettingsDelegate::SigItemDbClicked);
    QSignalSpy cursors(grid.delegate, &NotifySettingsDelegate::SigCursorStyle);
    SendMouse(&grid.table, QEvent::MouseButtonPress, grid.At(0, 0), Qt::LeftButton);
    // Counted before the release is sent: a group reacts to the press alone.
    QCOMPARE(groups.count(), 1);
    // The signal carries the group id and the wanted new state. The group was created expanded, so
    // the second argument is false.
    QCOMPARE(groups[0][0].toString(), QStringLiteral("2"));
    QCOMPARE(groups[0][1].toBool(), false); // the opposite of expanded
    SendMouse(&grid.table, QEvent::MouseButtonRelease, grid.At(0, 0), Qt::LeftButton);
    SendMouse(&grid.table, QEvent::MouseButtonDblClick, grid.At(0, 0), Qt::LeftButton);
    QCOMPARE(doubles.count(), 0); // a group row is no item
    // As a real double click arrives: press, release, double click, release.
    Click(&grid.table, grid.At(2, 0));
    SendMouse(&grid.table, QEvent::MouseButtonDblClick, grid.At(2, 0), Qt::LeftButton);
    SendMouse(&grid.table, QEvent::MouseButtonRelease, grid.At(2, 0), Qt::LeftButton);
    // The click before the double click must not be reported as well, so exactly one signal is
    // expected.
    QCOMPARE(doubles.count(), 1);
    QCOMPARE(doubles[0][0].value<QModelIndex>().row(), 2);
    SendMouse(&grid.table, QEvent::MouseMove, grid.At(0, 0), Qt::NoButton);
    // LastCursor may only be called once the spy has caught something.
    QVERIFY(!cursors.isEmpty());
    QCOMPARE(LastCursor(cursors), int(CURSOR_POINTING_HAND));
    SendMouse(&grid.table, QEvent::MouseMove, grid.At(1, 0), Qt::NoButton);
    // Leaving the group row must send the arrow again, or the hand would stay over the event rows.
    QCOMPARE(LastCursor(cursors), int(CURSOR_ARROW));
}

void TestNotifyFilter::percentCellClick()
{
    NotifyGrid grid(false);
    QSignalSpy percents(grid.delegate, &NotifySettingsDelegate::SigPercentItemClicked);
    Click(&grid.table, grid.At(3, 4));
    QCOMPARE(percents.count(), 1);
    QCOMPARE(percents[0][0].value<QModelIndex>().row(), 3);
    // A press on the percent cell with the release one row higher is no click, so the count stays
    // at 1.
    SendMouse(&grid.table, QEvent::MouseButtonPress, grid.At(3, 4), Qt::LeftButton);
    SendMouse(&grid.table, QEvent::MouseButtonRelease, grid.At(2, 4), Qt::LeftButton);
    QCOMPARE(percents.count(), 1);
    // A full click on a name cell must not be reported either.
    Click(&grid.table, grid.At(1, 0));
    QCOMPARE(percents.count(), 1);
}

void TestNotifyFilter::groupNoteIconAndTip()
{
    for (const bool icons : {false, true}) {
        NotifyGrid grid(icons);
        // Paints at once instead of queueing an update, so the icon rect asked for next matches
        // the current data.
        grid.table.viewport()->repaint();
        const QRect icon = grid.delegate->GetGroupIconRect(0);
        QCOMPARE(icon.isEmpty(), !icons);
        // Row 1 is an event row and has no icon in either mode.
        QVERIFY(grid.delegate->GetGroupIconRect(1).isEmpty());
        if (!icons)
            continue;
        QVERIFY(icon.left() > 0);
        QVERIFY(grid.table.visualRect(grid.model->index(0, 0)).contains(icon.center()));
        // The help event takes the point twice, in viewport and in global coordinates. It goes
        // straight to the delegate, so no hover delay is involved.
        QHelpEvent tip(QEvent::ToolTip, icon.center(), grid.table.viewport()->mapToGlobal(icon.center()));
        // Left at its defaults, it carries no cell geometry; the tip has to be found from the
        // event position and the index.
        QStyleOptionViewItem option;
        QVERIFY(grid.delegate->helpEvent(&tip, &grid.table, option, grid.model->index(0, 0)));
        // Without a note the row gets no icon.
        grid.model->setData(grid.model->index(0, 0), QVariant(), Qt::WhatsThisRole);
        // The rect has to be asked for after a new paint, since the note was cleared after the
        // last one.
        grid.table.viewport()->repaint();
        QVERIFY(grid.delegate->GetGroupIconRect(0).isEmpty());
    }
}

// Makes the test object for callers outside, as the class itself is declared in no header here. It
// has no parent, so the caller has to delete it.
QObject* NewTestNotifyFilter()
{
    return new TestNotifyFilter;
}

#include "TestNotifyFilter.moc"
