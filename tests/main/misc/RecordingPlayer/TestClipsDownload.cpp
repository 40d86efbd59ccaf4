// The clip download window: the task it builds for the whole recording or a clip, the
// clip rows' rules, and the clip display.
#include "gui/Field/UlvoDateField.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextKeyTable.h"
#include "main/misc/RecordingPlayer/ClipDisplayWidget.h"
#include "main/misc/RecordingPlayer/ClipsDownloadWidget.h"
#include "main/misc/RecordingPlayer/DisplayTime.h"
#include "main/misc/RecordingPlayer/UlvoDateTimeFieldWidget.h"
#include <QLabel>
#include <QPixmap>
#include <QtTest>

namespace {
// A wall-clock time of the display time zone as the window reads it.
int At(const QDate& date, const QTime& time)
{
    return FromDisplayDateTime(QDateTime(date, time));
}

// The ids all differ, so a task that mixed two of them up would fail the comparisons below.
MediaInfo Recording(int start, int stop)
{
    MediaInfo info;
    info.strFilePrefix = QStringLiteral("Cam1");
    info.StartTime = start;
    info.StopTime = stop;
    info.EventId = 17;
    info.ArchId = 3;
    info.MountId = 5;
    info.EventSize = 2048;
    info.HBId = 9;
    return info;
}

// Types a time of day only; the date stays as the window set it. setText does not emit
// editingFinished, so the signal is sent by hand, once, after all three edits hold their new text.
// Sent earlier, it would have a half-entered time checked.
void EnterTime(UlvoDateTimeFieldWidget* field, int time)
{
    const QDateTime wall = ToDisplayDateTime(time);
    field->GetHourEdit()->setText(wall.toString(QStringLiteral("hh")));
    field->GetMinuteEdit()->setText(wall.toString(QStringLiteral("mm")));
    field->GetSecondEdit()->setText(wall.toString(QStringLiteral("ss")));
    emit field->GetSecondEdit()->editingFinished();
}

const QDate kClipDay(2024, 3, 5);
} // namespace

class TestClipsDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitTextKeyTable(); }

    // An offset of -1 marks rows whose task must carry no clip times. The clip runs from 10:02:00
    // to 10:03:30 in a recording that starts at 10:00:00, so its offset is 120 * 1000 = 120000 ms
    // and its play time 90 * 1000 = 90000 ms. With source kind 0 the file name gains the date and
    // the times of what is saved; with kind 1 it stays the bare prefix.
    void finishBuildsTheTask_data()
    {
        QTest::addColumn<int>("sourceKind");
        QTest::addColumn<bool>("clip");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("offsetMs");
        QTest::addColumn<int>("playMs");
        QTest::newRow("whole recording") << 0 << false << 2 << "Cam1-20240305-100000-101000.mp4" << -1 << -1;
        QTest::newRow("clip") << 0 << true << 4 << "Cam1-20240305-100200-100330.mp4" << 120000 << 90000;
        QTest::newRow("alert whole") << 1 << false << 2 << "Cam1" << -1 << -1;
        QTest::newRow("alert clip") << 1 << true << 4 << "Cam1" << 120000 << 90000;
    }

    void finishBuildsTheTask()
    {
        QFETCH(int, sourceKind);
        QFETCH(bool, clip);
        QFETCH(int, fileType);
        QFETCH(QString, fileName);
        QFETCH(int, offsetMs);
        QFETCH(int, playMs);
        ClipsDownloadWidget window;
        const int start = At(kClipDay, QTime(10, 0));
        // The recording has to be set before the clip is chosen, because its length decides
        // whether the clip radio is enabled at all.
        window.SetMediaInfo(Recording(start, At(kClipDay, QTime(10, 10))), sourceKind);
        if (clip) {
            window.GetClipRadio()->setChecked(true);
            EnterTime(window.GetStartField(), At(kClipDay, QTime(10, 2)));
            EnterTime(window.GetStopField(), At(kClipDay, QTime(10, 3, 30)));
        }
        QVERIFY(window.PrepareFinishTask());
        const DownloadTaskInfo task = window.MakeDownloadTask();
        QCOMPARE(task.FileType, fileType);
        QCOMPARE(task.FileName, fileName);
        // The size is that of the whole recording even when only a clip is asked for: 2048 * 1024
        // = 2097152 bytes.
        QCOMPARE(task.FileSizeByte, qint64(2048) * 1024);
        QCOMPARE(task.HbId, 9);
        QCOMPARE(task.JsonParams["recEvtType"].asInt(), sourceKind);
        QCOMPARE(task.JsonParams["eventId"].asInt(), 17);
        QCOMPARE(task.JsonParams["archId"].asInt(), 3);
        QCOMPARE(task.JsonParams["mountId"].asInt(), 5);
        // A whole recording must leave the key out, not send it as 0 or -1, so its presence is
        // tested before its value.
        QCOMPARE(task.JsonParams.isMember("offsetTimeMs"), offsetMs >= 0);
        if (offsetMs >= 0) {
            QCOMPARE(task.JsonParams["offsetTimeMs"].asInt(), offsetMs);
            QCOMPARE(task.JsonParams["playTimeMs"].asInt(), playMs);
        }
    }

    // Times the rows refuse queue nothing; the display shows no clip meanwhile.
    void illegalClipIsRefused_data()
    {
        QTest::addColumn<QTime>("clipStart");
        QTest::addColumn<QTime>("clipStop");
        // One second short of the shortest clip allowed; the other rows break the order or pass
        // one end of the recording, 10:00:00 to 10:10:00, by a single second.
        QTest::newRow("9 s apart") << QTime(10, 2) << QTime(10, 2, 9);
        QTest::newRow("start after stop") << QTime(10, 5) << QTime(10, 2);
        QTest::newRow("before the recording") << QTime(9, 59, 59) << QTime(10, 2);
        QTest::newRow("after the recording") << QTime(10, 2) << QTime(10, 10, 1);
    }

    void illegalClipIsRefused()
    {
        QFETCH(QTime, clipStart);
        QFETCH(QTime, clipStop);
        ClipsDownloadWidget window;
        window.SetMediaInfo(Recording(At(kClipDay, QTime(10, 0)), At(kClipDay, QTime(10, 10))), 0);
        // The window must be on screen here, or the visibility check at the end would fail
        // whatever the start slot did.
        window.show();
        window.GetClipRadio()->setChecked(true);
        EnterTime(window.GetStartField(), At(kClipDay, clipStart));
        EnterTime(window.GetStopField(), At(kClipDay, clipStop));
        QVERIFY(!window.PrepareFinishTask());
        // With its times refused, the task falls back to the whole recording's type although the
        // clip radio is checked. The type alone therefore does not reveal a refusal; the result of
        // PrepareFinishTask does.
        QCOMPARE(window.MakeDownloadTask().FileType, 2);
        QCOMPARE(window.GetDisplay()->GetLengthText(), QStringLiteral("--:--:--"));
        QVERIFY(!window.GetDisplay()->GetBar()->HasClip());
        // Starting with refused times must leave the window open, so the times can still be
        // corrected.
        window.SlotStartDownload();
        QVERIFY(window.isVisible());
    }

    void shortRecordingOffersNoClip_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("clipAllowed");
        // The two rows sit on either side of the limit: a recording of exactly 10 s can still hold
        // one clip, which is then the whole of it.
        QTest::newRow("9 s") << 9 << false;
        QTest::newRow("10 s") << 10 << true;
    }

    void shortRecordingOffersNoClip()
    {
        QFETCH(int, length);
        QFETCH(bool, clipAllowed);
        ClipsDownloadWidget window;
        const int start = At(kClipDay, QTime(10, 0));
        window.SetMediaInfo(Recording(start, start + length), 0);
        QCOMPARE(window.GetClipRadio()->isEnabled(), clipAllowed);
        // The warning is hidden exactly when a clip is allowed. isHidden is asked because the
        // window is never shown here, and isVisible would be false for the label in both rows.
        QCOMPARE(window.GetWarningLabel()->isHidden(), clipAllowed);
        QVERIFY(window.GetWholeRadio()->isChecked());
        // The time fields stay disabled while the whole recording is chosen, even if a clip would
        // be allowed.
        QVERIFY(!window.GetStartField()->isEnabled());
    }

    void clipDisplayShowsLengthAndTicks()
    {
        ClipsDownloadWidget window;
        const int start = At(kClipDay, QTime(10, 0));
        window.SetMediaInfo(Recording(start, start + 600), 0);
        window.GetClipRadio()->setChecked(true);
        EnterTime(window.GetStartField(), start + 120);
        EnterTime(window.GetStopField(), start + 210);
        QCOMPARE(window.GetDisplay()->GetLengthText(), QStringLiteral("00:01:30"));
        QVERIFY(window.GetDisplay()->GetBar()->HasClip());
        // In this 600 s recording a tick stands for 10 s, so the clip from 120 s to 210 s runs
        // from tick 120 / 10 = 12 to tick 210 / 10 = 21.
        QCOMPARE(window.GetDisplay()->GetBar()->GetClipStartTick(), 12);
        QCOMPARE(window.GetDisplay()->GetBar()->GetClipEndTick(), 21);

        ClipDisplayWidget display;
        // The display also works without the window: its range and clip are plain fields, and
        // Refresh brings the text up to date with them. The clip of 3900 s checks the carry into
        // hours: 3600 + 5 * 60.
        display.rangeStart = display.clipStart = start;
        display.rangeEnd = start + 7200;
        display.clipEnd = start + 3900;
        display.Refresh();
        QCOMPARE(display.GetLengthText(), QStringLiteral("01:05:00"));
    }

    // The clip is bracketed by its two handle images, drawn at the clip's first and last tick.
    void clipBarDrawsItsHandles()
    {
        // A missing resource gives a null pixmap and no error, so the images are checked before
        // the pixels painted from them.
        for (const char* side : {"left", "right"})
            for (const char* scale : {"1x", "2x"})
                QVERIFY2(!QPixmap(QStringLiteral(":/RecordingPlayer/images/%1/ClipsDownload/clip_%2_normal.png")
                                      .arg(QLatin1String(scale), QLatin1String(side)))
                              .isNull(),
                         side);
        ClipIntervalWidget bar;
        bar.resize(620, 25); // 10 px per tick from x = 10
        // The last argument is the clip's length, not its end: 120 + 90 = 210 s, which is tick 21.
        bar.SetClip(0, 600, 120, 90);
        const QImage image = bar.grab().toImage();
        // The grips are dark blue; the shaded clip between them is a light blue-grey.
        auto isGrip = [&image](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            // The shaded clip is bluish too, so blue over red is not enough; the low red value is
            // what tells the dark grip from it.
            return c.blue() > c.red() + 60 && c.red() < 100;
        };
        // Tick 12 lies at 10 + 12 * 10 = 130 px and tick 21 at 220 px. Both probes fall 3 px
        // inside their handle, and the last one, at 175 px, is midway between the ticks where only
        // shading may be.
        QVERIFY(isGrip(132, 3)); // tick 12: left handle from x = 129
        QVERIFY(isGrip(222, 3)); // tick 21: right handle from x = 219
        QVERIFY(!isGrip(175, 3));
    }

    // Within one day only the times change; over midnight the two days stay selectable.
    void dateButtonsFollowTheRecordingsDays_data()
    {
        QTest::addColumn<QTime>("stopTime");
        QTest::addColumn<int>("stopDays");
        QTest::addColumn<bool>("datesEnabled");
        QTest::newRow("one day") << QTime(10, 10) << 0 << false;
        // The stop time is earlier in the day than the start, so it is only valid with the added
        // day: 10:00 to 00:30 of the next date.
        QTest::newRow("over midnight") << QTime(0, 30) << 1 << true;
    }

    void dateButtonsFollowTheRecordingsDays()
    {
        QFETCH(QTime, stopTime);
        QFETCH(int, stopDays);
        QFETCH(bool, datesEnabled);
        ClipsDownloadWidget window;
        window.SetMediaInfo(Recording(At(kClipDay, QTime(10, 0)), At(kClipDay.addDays(stopDays), stopTime)), 0);
        window.GetClipRadio()->setChecked(true);
        // Choosing the clip enables the field as a whole, while its date part is switched
        // separately by the days the recording covers.
        QVERIFY(window.GetStartField()->isEnabled());
        QCOMPARE(window.GetStartField()->GetDateField()->isEnabled(), datesEnabled);
        QCOMPARE(window.GetStopField()->GetDateField()->isEnabled(), datesEnabled);
    }

    // A task handed in brings its recording's times in its parameters and a file name with %3 and
    // %4 left open. The window takes its range from those times, fills the two places with 100000
    // and 101000, and drops both time keys from the task it makes.
    void taskTimesComeFromItsParams()
    {
        ClipsDownloadWidget window;
        const int start = At(kClipDay, QTime(10, 0));
        DownloadTaskInfo task;
        task.FileType = 2;
        task.FileName = QStringLiteral("Cam2-20240305-%3-%4.mp4");
        task.JsonParams["eventId"] = 4;
        task.JsonParams["StartTime"] = start;
        task.JsonParams["StopTime"] = start + 600;
        window.SetTask(task);
        QVERIFY(window.GetClipRadio()->isEnabled());
        QVERIFY(window.PrepareFinishTask());
        const DownloadTaskInfo made = window.MakeDownloadTask();
        QVERIFY(!made.JsonParams.isMember("StartTime"));
        QVERIFY(!made.JsonParams.isMember("StopTime"));
        QCOMPARE(made.FileName, QStringLiteral("Cam2-20240305-100000-101000.mp4"));
    }
};

// The class is visible in this file only, so the runner gets it as a plain QObject. The caller
// owns the object.
QObject* NewTestClipsDownload()
{
    return new TestClipsDownload;
}

#include "TestClipsDownload.moc"
