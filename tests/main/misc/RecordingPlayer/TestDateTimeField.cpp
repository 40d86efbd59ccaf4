// The date-time field of the clip download window: its own range and the order and
// distance it keeps to the fields it is tied to.
#include "gui/Field/UlvoDateField.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/RecordingPlayer/UlvoDateTimeFieldWidget.h"
#include <QSignalSpy>
#include <QtTest>

namespace {
const QDate kDay(2026, 3, 10);

// Fills the edits without emitting editingFinished, since setText does not send it; each test sets
// off the check itself once its fields are ready.
void SetFieldTime(UlvoDateTimeFieldWidget& field, const QString& h, const QString& m, const QString& s)
{
    field.GetDateField()->SetDate(kDay);
    field.GetHourEdit()->setText(h);
    field.GetMinuteEdit()->setText(m);
    field.GetSecondEdit()->setText(s);
}

// A start-stop pair as the clip download window ties it.
struct FieldPair
{
    // Declared before the fields because their initialisers take its address. It also owns them
    // and deletes both when the pair goes out of scope.
    QWidget parent;
    UlvoDateTimeFieldWidget* start = new UlvoDateTimeFieldWidget(&parent);
    UlvoDateTimeFieldWidget* stop = new UlvoDateTimeFieldWidget(&parent);

    // The relation is set in both directions, so an edit of either field is checked against the
    // other.
    void Tie(int min, int max)
    {
        start->SetTimeRange(min, max);
        stop->SetTimeRange(min, max);
        start->AddRelation(UlvoDateTimeFieldWidget::RELATION_EARLIER, stop);
        stop->AddRelation(UlvoDateTimeFieldWidget::RELATION_LATER, start);
    }
};

// The expected distance message, with the 10 s minimum put in its place. It needs the key table,
// which is ready by then because initTestCase runs before the data functions.
QString DistanceText()
{
    return GetText(1570).replace(QLatin1String("{0}"), QStringLiteral("10"));
}
} // namespace

class TestDateTimeField : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Bare keys: enough to tell the messages apart.
        InitTextKeyTable();
    }

    void timeIsDatePlusEdits()
    {
        UlvoDateTimeFieldWidget field;
        SetFieldTime(field, QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"));
        const int midnight = field.GetTime();
        SetFieldTime(field, QStringLiteral("10"), QStringLiteral("05"), QStringLiteral("07"));
        // Comparing with midnight of the same day keeps the time zone out of the result: 36000 +
        // 300 + 7 = 36307 s.
        QCOMPARE(field.GetTime() - midnight, 10 * 3600 + 5 * 60 + 7);
        // Text that is no number counts as 0 seconds, so the time falls back to 36300 s after
        // midnight.
        field.GetSecondEdit()->setText(QStringLiteral("x"));
        QCOMPARE(field.GetTime() - midnight, 10 * 3600 + 5 * 60);
    }

    void pairKeepsOrderAndDistance_data()
    {
        QTest::addColumn<QString>("startSecond");
        QTest::addColumn<QString>("stopSecond");
        QTest::addColumn<bool>("editStop");
        QTest::addColumn<bool>("legal");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("10 s apart") << "00"
                                    << "10" << true << true << QString();
        QTest::newRow("9 s apart") << "00"
                                   << "09" << true << false << DistanceText();
        QTest::newRow("start after stop") << "20"
                                          << "00" << false << false << GetText(1625);
        // Equal times break both rules, being out of order and 0 s apart; the order message is the
        // one shown.
        QTest::newRow("equal times break the order") << "00"
                                                     << "00" << false << false << GetText(1625);
        // The empty second would read as 0 and make the times equal, yet the start stays legal: a
        // field is not held against one that is still incomplete.
        QTest::newRow("stop incomplete") << "00"
                                         << "" << false << true << QString();
    }

    void pairKeepsOrderAndDistance()
    {
        QFETCH(QString, startSecond);
        QFETCH(QString, stopSecond);
        QFETCH(bool, editStop);
        QFETCH(bool, legal);
        QFETCH(QString, toolTip);
        FieldPair pair;
        SetFieldTime(*pair.start, QStringLiteral("10"), QStringLiteral("00"), startSecond);
        SetFieldTime(*pair.stop, QStringLiteral("10"), QStringLiteral("00"), stopSecond);
        const int t = pair.start->GetTime();
        // The range reaches an hour to either side, so only the relation between the fields can
        // fail here.
        pair.Tie(t - 3600, t + 3600);
        UlvoDateTimeFieldWidget* edited = editStop ? pair.stop : pair.start;
        UlvoDateTimeFieldWidget* other = editStop ? pair.start : pair.stop;
        // The other field is checked first, so that the edited one meets a neighbour whose state
        // is settled; filling its edits did not set off that check.
        other->Validate();
        emit edited->GetMinuteEdit()->editingFinished();
        // Complete and legal are separate answers: a field with a readable time inside its range
        // is complete even when it breaks the relation to its neighbour.
        QVERIFY(edited->IsComplete());
        QCOMPARE(edited->IsLegal(), legal);
        QCOMPARE(edited->GetHourEdit()->IsLegal(), legal);
        QCOMPARE(edited->GetSecondEdit()->toolTip(), toolTip);
        // A refused field shows the message on its date as well, while a legal one shows the date
        // itself there.
        if (!legal)
            QCOMPARE(edited->GetDateField()->toolTip(), toolTip);
        else
            QCOMPARE(edited->GetDateField()->toolTip(), kDay.toString(QStringLiteral("yyyy/MM/dd")));
    }

    // The range's ends belong to it; one second outside is refused with the range message.
    void rangeIncludesItsEnds()
    {
        UlvoDateTimeFieldWidget field;
        SetFieldTime(field, QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00"));
        const int t = field.GetTime();
        // The time is first the lower end of the range and further down the upper end, so both
        // ends are tried.
        field.SetTimeRange(t, t + 60);
        QSignalSpy done(&field, &UlvoDateTimeFieldWidget::SigValidateDone);
        field.CheckRelations();
        QVERIFY(field.IsComplete());
        QVERIFY(field.IsLegal());
        QCOMPARE(done.count(), 1);
        field.SetTimeRange(t - 60, t);
        field.CheckRelations();
        QVERIFY(field.IsComplete());
        field.SetTimeRange(t + 1, t + 60);
        field.CheckRelations();
        QVERIFY(!field.IsComplete());
        QVERIFY(!field.IsLegal());
        QVERIFY(!field.GetMinuteEdit()->IsLegal());
        // Three checks have run by now but the count is two: a time outside the range ends the
        // check without the signal.
        QCOMPARE(done.count(), 2);
        QVERIFY(!field.GetMinuteEdit()->toolTip().isEmpty());
        QCOMPARE(field.GetDateField()->toolTip(), field.GetMinuteEdit()->toolTip());
    }

    // Two equal times satisfy the relation itself, but they are 0 s apart and the 10 s distance is
    // asked for here too, so the field is refused with the distance message.
    void equalRelationAlwaysFailsTheDistance()
    {
        QWidget parent;
        auto* a = new UlvoDateTimeFieldWidget(&parent);
        auto* b = new UlvoDateTimeFieldWidget(&parent);
        SetFieldTime(*a, QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00"));
        SetFieldTime(*b, QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00"));
        // The range is this one second. Both its ends are allowed, so the range cannot be what
        // fails.
        a->SetTimeRange(a->GetTime(), a->GetTime());
        b->SetTimeRange(a->GetTime(), a->GetTime());
        a->AddRelation(UlvoDateTimeFieldWidget::RELATION_EQUAL, b);
        a->CheckRelations();
        QVERIFY(!a->IsLegal());
        QCOMPARE(a->GetHourEdit()->toolTip(), DistanceText());
    }

    void disabledDateKeepsGreyBorderAndShowsItsDate()
    {
        FieldPair pair;
        // The start is 5 s after the stop, which breaks the order, while both times lie inside the
        // range tied below.
        SetFieldTime(*pair.start, QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("05"));
        SetFieldTime(*pair.stop, QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00"));
        const int t = pair.stop->GetTime();
        pair.Tie(t, t + 3600);
        // The date is disabled before the check, because the check picks the border and tooltip by
        // that state. The time edits still turn illegal; the date keeps its grey border and its
        // own tooltip.
        pair.start->GetDateField()->setEnabled(false);
        pair.start->CheckRelations();
        QVERIFY(!pair.start->IsLegal());
        QVERIFY(!pair.start->GetHourEdit()->IsLegal());
        QVERIFY(pair.start->GetDateField()->styleSheet().contains(QLatin1String("#DCDCDC")));
        QCOMPARE(pair.start->GetDateField()->toolTip(), kDay.toString(QStringLiteral("yyyy/MM/dd")));
    }

    // The window ties the pair again on each show: an edit still sets off one check per field.
    void tyingAgainChecksOnce()
    {
        FieldPair pair;
        SetFieldTime(*pair.start, QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00"));
        SetFieldTime(*pair.stop, QStringLiteral("10"), QStringLiteral("01"), QStringLiteral("00"));
        const int t = pair.start->GetTime();
        pair.Tie(t, t + 3600);
        // Tying a second time must not add a second relation or connection, or the edit below
        // would be counted twice.
        pair.Tie(t, t + 3600);
        // The spies are made after both ties, so they count only what the edit sets off.
        QSignalSpy startDone(pair.start, &UlvoDateTimeFieldWidget::SigValidateDone);
        QSignalSpy stopDone(pair.stop, &UlvoDateTimeFieldWidget::SigValidateDone);
        emit pair.stop->GetSecondEdit()->editingFinished();
        QCOMPARE(stopDone.count(), 1);
        // The edit reaches the tied field as well, and its check does not come back to the edited
        // one: a single signal from each.
        QCOMPARE(startDone.count(), 1);
    }
};

// Hands the test out as a plain QObject, as its class is known only here; the caller must delete
// it.
QObject* NewTestDateTimeField()
{
    return new TestDateTimeField;
}

#include "TestDateTimeField.moc"
