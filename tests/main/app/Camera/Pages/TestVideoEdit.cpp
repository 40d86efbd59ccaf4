// The video tab and its stream field sets: widgets by index and stream number, the change
// signals, the average bitrate bounded by the maximum, dirty state over all four streams and
// the lock while a shown bitrate field is illegal.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "main/app/Camera/Pages/StmProfileEdit.h"
#include "main/app/Camera/Pages/VideoEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QValidator>
#include <QtTest>

using Edit = AbstractCameraEdit;

class TestVideoEdit : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs the test once
    // for each row that one adds. Renaming one of a pair without the other breaks the link.
    void averageFollowsTheMaximum_data();
    void averageFollowsTheMaximum();
    void bitrateValidator_data();
    void bitrateValidator();
    void profileSignals();
    void streamOptions_data();
    void streamOptions();
    void allocationSignalsInOrder();
    void dirtyOverAllStreamsAndLock();
};

void TestVideoEdit::averageFollowsTheMaximum_data()
{
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<int>("upper");
    // The upper limit of the average is the typed maximum, held inside 100 to 8000. So 5000 passes
    // unchanged, 9000 becomes 8000, 50 becomes 100, and an empty text ends at 100 as well.
    QTest::newRow("within") << "5000" << 5000;
    QTest::newRow("above the range") << "9000" << 8000;
    QTest::newRow("below the range") << "50" << 100;
    QTest::newRow("empty") << "" << 100;
}

void TestVideoEdit::averageFollowsTheMaximum()
{
    QFETCH(QString, maximum);
    StmProfileEdit set(nullptr);
    set.GetLine(StmProfileEdit::ROW_MAX_BITRATE)->SetRange(100, 8000, true);
    set.GetLine(StmProfileEdit::ROW_MAX_BITRATE)->setText(maximum);
    // Setting text from code does not emit editingFinished, so the slot is called directly. The
    // range must be set before it, since the limits the text is held to come from there.
    set.SlotMaxBitrateChanged();
    QCOMPARE(set.GetLine(StmProfileEdit::ROW_AVG_BITRATE)->GetRange().first, 100);
    QTEST(set.GetLine(StmProfileEdit::ROW_AVG_BITRATE)->GetRange().second, "upper");
}

void TestVideoEdit::bitrateValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The accepted texts are whole numbers from 0 to 20000000, tested at both ends and just under
    // the upper one. A leading zero, a minus sign and a value one above the limit are refused.
    for (const char* ok : {"0", "1234567", "19999999", "20000000"})
        QTest::newRow(ok) << ok << true;
    for (const char* bad : {"020", "20000001", "-5"})
        QTest::newRow(bad) << bad << false;
}

void TestVideoEdit::bitrateValidator()
{
    QFETCH(QString, text);
    StmProfileEdit set(nullptr);
    for (int row : {StmProfileEdit::ROW_CBR_RANGE, StmProfileEdit::ROW_MAX_BITRATE, StmProfileEdit::ROW_AVG_BITRATE}) {
        const QValidator* validator = set.GetLine(row)->validator();
        QVERIFY(validator);
        int pos = 0;
        // validate takes its text by non-const reference and may rewrite it, so each of the three
        // rows works on its own copy.
        QString input = text;
        // Only Acceptable counts as accepted. Intermediate, the answer for text that could still
        // become valid by further typing, counts as refused here.
        QTEST(validator->validate(input, pos) == QValidator::Acceptable, "accepted");
    }
}

void TestVideoEdit::profileSignals()
{
    StmProfileEdit set(nullptr);
    QSignalSpy changed(&set, &StmProfileEdit::SigProfileChanged);
    // The first item added to an empty combo becomes the current one, and that change is what
    // emits the signal. The arguments are the field's index and the stream number.
    set.GetCombo(StmProfileEdit::ROW_CBR_LIST)->addItems({"512", "768"});
    QCOMPARE(changed.takeLast(), (QVariantList{1300, 0})); // before the tab numbers it: 0
    set.SetStmNo(3);
    set.GetCombo(StmProfileEdit::ROW_CBR_LIST)->setCurrentIndex(1);
    QCOMPARE(changed.takeLast(), (QVariantList{1300, 3}));
    // The range field reports under 1300, the same index as the list, so a listener cannot tell
    // from the signal which of the two was edited.
    emit set.GetLine(StmProfileEdit::ROW_CBR_RANGE)->editingFinished();
    QCOMPARE(changed.takeLast(), (QVariantList{1300, 3}));
    set.GetCombo(StmProfileEdit::ROW_RESO)->addItem("1920x1080");
    QCOMPARE(changed.takeLast(), (QVariantList{900, 3}));
    emit set.GetLine(StmProfileEdit::ROW_AVG_BITRATE)->editingFinished();
    emit set.GetLine(StmProfileEdit::ROW_MAX_BITRATE)->editingFinished();
    // Each step above took one signal out of the spy. An empty spy therefore proves two things:
    // the average and maximum fields emit nothing here, and no earlier step emitted more than
    // once.
    QVERIFY(changed.isEmpty());
}

void TestVideoEdit::streamOptions_data()
{
    QTest::addColumn<QVariantList>("options");
    QTest::addColumn<int>("stream"); // the set whose resolution combo comes back
    QTest::addColumn<QString>("log");
    QTest::newRow("stream 3") << QVariantList{3} << 3 << "";
    // Options that name no usable stream fall back to stream 1 and leave a log line. Valid numbers
    // are 1 to 4.
    QTest::newRow("no options") << QVariantList{} << 1 << "Invalid stream number in option, get stream profile abort";
    QTest::newRow("stream 0") << QVariantList{0} << 1 << "Stream no 0 is out of valid range";
    QTest::newRow("stream 5") << QVariantList{5} << 1 << "Stream no 5 is out of valid range";
    // Text converts to the integer 0, so it is reported as out of range and not as a wrong type.
    // The next two rows hold values that cannot be converted to an integer at all.
    QTest::newRow("text") << QVariantList{"abc"} << 1 << "Stream no 0 is out of valid range";
    QTest::newRow("empty value") << QVariantList{QVariant()} << 1 << "Stream no in argument 0 is not int";
    QTest::newRow("a list") << QVariantList{QVariant(QVariantList{1})} << 1 << "Stream no in argument 0 is not int";
}

void TestVideoEdit::streamOptions()
{
    QFETCH(QVariantList, options);
    QFETCH(int, stream);
    QFETCH(QString, log);
    VideoEdit tab(nullptr, nullptr);
    // No widget is handed out before InitUI, whatever the options say.
    QVERIFY(!tab.GetEditor(Edit::EDITOR_RESOLUTION, options));
    tab.InitUI();
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_INFO);
    QCOMPARE(tab.GetEditor(Edit::EDITOR_RESOLUTION, options), tab.GetStmProfile(stream)->GetField(0));
    if (!log.isEmpty())
        QVERIFY2(capture.Text().contains(log), qPrintable(capture.Text()));
    // The source path does not belong to this tab, so asking for it gives null and a log line with
    // its index.
    QVERIFY(!tab.GetEditor(Edit::EDITOR_SOURCE_PATH));
    QVERIFY(capture.Text().contains("Unhandled editor index 11"));
}

void TestVideoEdit::allocationSignalsInOrder()
{
    FakeCameraEdit host;
    VideoEdit tab(&host, nullptr);
    tab.InitUI();
    QStringList order;
    connect(&tab, &VideoEdit::SigStmAllocChanged, this, [&](const QString& text) { order << "alloc " + text; });
    connect(&tab, &VideoEdit::SigLiveMobileEqualChanged, this, [&] { order << "equal changed"; });
    auto* live = qobject_cast<QComboBox*>(tab.GetEditor(Edit::EDITOR_LIVE_STREAM));
    auto* mobile = qobject_cast<QComboBox*>(tab.GetEditor(Edit::EDITOR_MOBILE_STREAM));
    // The fake host answers from its own combos: stream 1 for live, stream 2 for mobile.
    host.Combo(Edit::EDITOR_LIVE_STREAM, QStringList{"Stream 1"});
    // Both host combos are filled before the tab's own, because the comparison of live and mobile
    // reads the host at the moment a tab combo changes.
    host.Combo(Edit::EDITOR_MOBILE_STREAM, QStringList{"Stream 2"});
    live->addItems({"Stream 1", "Stream 2"});
    // Two items are added but only the first becomes current, hence a single allocation signal. It
    // comes before the equality signal, and a listener may depend on that order.
    QCOMPARE(order, (QStringList{"alloc Stream 1", "equal changed"}));
    order.clear();
    mobile->addItem("Stream 2");
    QCOMPARE(order, QStringList{"alloc Stream 2"}); // still unequal: no second signal
}

void TestVideoEdit::dirtyOverAllStreamsAndLock()
{
    VideoEdit tab(nullptr, nullptr);
    QVERIFY(!tab.IsDirty());
    QVERIFY(tab.IsLocked());
    const QVariantHash exported = tab.ExportState();
    QCOMPARE(exported.value("camVideoType").toString(), QString());
    // The export carries all four streams even though nothing has been shown yet.
    QCOMPARE(exported.value("camStmProfileList").toList().size(), 4);
    tab.SaveOriginalState();
    QVERIFY(!tab.IsDirty());
    // Stream 4 is hidden and still compared.
    tab.GetStmProfile(4)->GetLine(StmProfileEdit::ROW_CBR_RANGE)->setText("640");
    UlvoTestLog capture(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    QVERIFY(tab.IsDirty());
    // The log counts streams from 0, so stream 4 appears as index 3, the same position it has in
    // the exported list.
    QVERIFY(
        capture.Text().contains("Stream profile index '3' state 'camCbrRange' is different, (ori, cur) = ('', '640')"));
    QCOMPARE(tab.ExportState().value("camStmProfileList").toList().at(3).toHash().value("camCbrRange").toString(),
             QStringLiteral("640"));

    // A shown, illegal maximum bitrate locks the tab; hidden, it does not.
    tab.SetEditorVisible(22, true, {1});
    UlvoLineEdit* maximum = tab.GetStmProfile(1)->GetLine(StmProfileEdit::ROW_MAX_BITRATE);
    // The range is set first, then a text outside it: 9000 against an upper limit of 8000.
    maximum->SetRange(100, 8000, true);
    maximum->setText("9000");
    QVERIFY(tab.IsLocked());
    tab.SetEditorVisible(Edit::EDITOR_SMART_BITRATE_EDIT, false, {1});
    maximum->SetLegal(true);
    tab.SetEditorVisible(Edit::EDITOR_CBR_EDIT, false, {1});
    // The CBR and average fields of stream 1 are hidden as well, since a bitrate field left on
    // show could keep the tab locked by itself.
    tab.SetEditorVisible(Edit::EDITOR_AVG_BITRATE_EDIT, false, {1});
    QVERIFY(!tab.IsLocked());
}

// Hands out a test object without a parent, so deleting it falls to the caller.
QObject* NewTestVideoEdit()
{
    return new TestVideoEdit;
}

#include "TestVideoEdit.moc"
