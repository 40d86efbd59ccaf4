/*
 * Checks two texts around notifications: the note that StatusToString builds for a status number,
 * and the minute unit beside the minimum interval on the e-mail and push tabs. Qt Test runs the
 * private slots as tests, and a slot ending in _data fills the table from which the slot of the
 * same name fetches one row per run. Expected texts are looked up by key, not spelled out, so they
 * follow the loaded language.
 */
#include "UlvoTestLog.h"
#include "lib/Text/TextLookup.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Notification/NotifyEmailWidget.h"
#include "main/app/Notification/NotifyPushWidget.h"
#include "main/app/Notification/Text/NotifyStatusText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>
#include <memory>

class TestNotifyTexts : public QObject
{
    Q_OBJECT
private slots:
    void statusNote_data();
    void statusNote();
    void statusPastRangeIsLogged();
    void intervalLabelNamesItsUnit_data();
    void intervalLabelNamesItsUnit();
};

void TestNotifyTexts::statusNote_data()
{
    // Rows must stream their values in the order and types of these columns. An empty key stands
    // for a status without a note; several statuses share a key, such as 3, 15 and 18.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("key");
    QTest::newRow("0 plain") << 0 << QString();
    QTest::newRow("1 normal") << 1 << QString();
    QTest::newRow("2 deleted") << 2 << "camera_camera_deleted";
    QTest::newRow("3 failed") << 3 << "camera_conn_status_failed";
    QTest::newRow("4 unavailable") << 4 << "liveview_liveview_camera_unavailable";
    QTest::newRow("5 plain") << 5 << QString();
    QTest::newRow("6 unavailable") << 6 << "liveview_liveview_camera_unavailable";
    QTest::newRow("7 disabled") << 7 << "camera_conn_status_disabled";
    QTest::newRow("8 unrecognized") << 8 << "camera_conn_status_unrecognized";
    QTest::newRow("9 plain") << 9 << QString();
    QTest::newRow("10 unknown") << 10 << "camera_conn_status_unknown";
    QTest::newRow("14 plain") << 14 << QString();
    QTest::newRow("15 failed") << 15 << "camera_conn_status_failed";
    QTest::newRow("18 failed") << 18 << "camera_conn_status_failed";
    QTest::newRow("negative plain") << -1 << QString();
}

void TestNotifyTexts::statusNote()
{
    QFETCH(int, status);
    QFETCH(QString, key);
    // The note brings its own leading space and parentheses: status 3 expects " (", the text of
    // camera_conn_status_failed and ")", while a plain status expects nothing at all, not empty
    // parentheses.
    const QString expected =
        key.isEmpty() ? QString() : QStringLiteral(" (") + TranslateTextKey(key.toUtf8().constData()) + ")";
    UlvoTestLog log(DebugLogger::NOTIFICATION, DebugLogger::LOG_DEBUG);
    QCOMPARE(StatusToString(status), expected);
    // An unhandled status also yields an empty string, so only the log tells it from a known plain
    // one.
    QVERIFY(!log.Text().contains("Unhandled status"));
}

void TestNotifyTexts::statusPastRangeIsLogged()
{
    UlvoTestLog log(DebugLogger::NOTIFICATION, DebugLogger::LOG_ERROR);
    // The table above reaches up to 18, which maps without a log entry; 19 is the first number
    // past it.
    QCOMPARE(StatusToString(19), QString());
    QCOMPARE(StatusToString(250), QString());
    const QString text = log.Text();
    QVERIFY2(text.contains("Unhandled status [19] for mapping to string"), qPrintable(text));
    QVERIFY(text.contains("Unhandled status [250] for mapping to string"));
}

void TestNotifyTexts::intervalLabelNamesItsUnit_data()
{
    QTest::addColumn<bool>("push");
    QTest::newRow("e-mail tab") << false;
    QTest::newRow("push service tab") << true;
}

// The minimum interval between messages is edited in minutes; its label says so, as the
// advanced tab's interval does, or "Minimum interval: 5" could as well be seconds. The unit
// stands after the field, in the field's own cell, as the label column has no room for it.
void TestNotifyTexts::intervalLabelNamesItsUnit()
{
    QFETCH(bool, push);
    std::unique_ptr<NotifyMailPage> tab;
    if (push)
        tab.reset(new NotifyPushWidget(nullptr));
    else
        tab.reset(new NotifyEmailWidget(nullptr));
    UlvoLineEdit* interval = tab->GetInterval();
    QWidget* cell = interval->parentWidget();
    QVERIFY(cell);
    QLabel* unit = tab->GetIntervalUnit();
    QVERIFY(unit);
    QCOMPARE(unit->parentWidget(), cell);
    QCOMPARE(unit->text(), TranslateTextKey("tq_common_common_minute"));
    auto* line = qobject_cast<QHBoxLayout*>(cell->layout());
    QVERIFY(line);
    // A unit missing from this layout has index -1 and fails here too.
    QVERIFY(line->indexOf(unit) > line->indexOf(interval));
    auto* grid = qobject_cast<QGridLayout*>(cell->parentWidget()->layout());
    QVERIFY(grid);
    // getItemPosition leaves its outputs untouched for an index outside the grid, such as the -1
    // that indexOf returns for an unknown widget, so the initial row of -1 makes the check below
    // fail.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(cell), &row, &column, &rowSpan, &columnSpan);
    QVERIFY(row >= 0);
    auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
    QVERIFY(label);
    QCOMPARE(label->text(), TranslateTextKey("tq_notification_msg_min_interval") + QLatin1Char(':'));
}

QObject* NewTestNotifyTexts()
{
    return new TestNotifyTexts;
}

#include "TestNotifyTexts.moc"
