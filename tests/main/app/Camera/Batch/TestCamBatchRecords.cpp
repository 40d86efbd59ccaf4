// The batch wizards' records (filter equality, found camera to batch record, wizard-field
// read-back and iteration) and the batch naming rule.
#include "main/app/Camera/Batch/CamBatchNaming.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSequentialIterable>
#include <QtTest>

namespace {
CamSearchFilterParams Filter(int type, const QString& vendor = QString(), const QString& model = QString())
{
    CamSearchFilterParams filter;
    filter.type = type;
    filter.vendor = vendor;
    filter.model = model;
    return filter;
}

// Both ends are included and numbers are padded to three digits: Numbered("M", 1, 2) gives M-001
// and M-002. The format must stay equal to that of MakeUniqueBatchName, or the generated names
// would block nothing.
QStringList Numbered(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QStringLiteral("%1-%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0'));
    return names;
}
} // namespace

class TestCamBatchRecords : public QObject
{
    Q_OBJECT
private slots:
    // Registration comes first because the tests look types up by name and walk a list held in a
    // QVariant.
    void initTestCase() { RegisterBatchRecordTypes(); }
    void defaults();
    void filterEquality_data();
    void filterEquality();
    void unknownFilterTypeWarnsEachTime();
    void foundCameraToRecord();
    void variantReadBack();
    void verifyListIteratesInAField();
    void naming_data();
    void naming();
    void allNamesTakenIsRefused();
};

void TestCamBatchRecords::defaults()
{
    const CamSearchData found;
    QCOMPARE(found.model, QStringLiteral("N/A"));
    QCOMPARE(found.mac, QStringLiteral("N/A"));
    // A search result without a port holds -1, while a fresh record holds 0, so the two defaults
    // must not be mixed up.
    QCOMPARE(found.port, -1);
    const CamVerifyData record;
    QVERIFY(!record.checked);
    QCOMPARE(record.authState, 2);
    QCOMPARE(record.port, 0);
    const CamEditorParams editor;
    QCOMPARE(editor.camStatus, 1);
    QCOMPARE(editor.ownerHbId, 0);
    const CamEditCmdParams cmd;
    QCOMPARE(cmd.editorKind, 1);
    QCOMPARE(Filter(0), CamSearchFilterParams());
}

void TestCamBatchRecords::filterEquality_data()
{
    QTest::addColumn<CamSearchFilterParams>("left");
    QTest::addColumn<CamSearchFilterParams>("right");
    QTest::addColumn<bool>("equal");
    // Types 0 and 1 compare by type alone. Vendor and model count only for type 2, and there with
    // exact case.
    QTest::newRow("upnp ignores vendor and model") << Filter(0, "A", "M1") << Filter(0, "B", "M2") << true;
    QTest::newRow("onvif against upnp") << Filter(1) << Filter(0) << false;
    QTest::newRow("onvif against onvif") << Filter(1, "x") << Filter(1) << true;
    QTest::newRow("model same") << Filter(2, "Acme", "M1") << Filter(2, "Acme", "M1") << true;
    QTest::newRow("model differs in case") << Filter(2, "Acme", "m1") << Filter(2, "Acme", "M1") << false;
    QTest::newRow("vendor differs") << Filter(2, "Acme", "M1") << Filter(2, "Bolt", "M1") << false;
    QTest::newRow("model against upnp") << Filter(2) << Filter(0) << false;
    // A left side of unknown type compares equal whatever the right side holds, here even against
    // a type 2 filter with vendor and model.
    QTest::newRow("unknown type left") << Filter(5) << Filter(2, "Acme", "M1") << true;
}

void TestCamBatchRecords::filterEquality()
{
    QFETCH(CamSearchFilterParams, left);
    QFETCH(CamSearchFilterParams, right);
    QFETCH(bool, equal);
    QCOMPARE(left == right, equal);
    // Checked on each row so that the two operators cannot drift apart, also for the unknown type.
    QCOMPARE(left != right, !equal);
}

void TestCamBatchRecords::unknownFilterTypeWarnsEachTime()
{
    // The log capture must exist before the comparisons, since it is their warnings that are
    // counted. Two comparisons must give two entries, so the warning is not limited to the first
    // time.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
    QVERIFY(Filter(5) == Filter(0));
    QVERIFY(Filter(5) == Filter(1));
    QCOMPARE(log.Text().count(QStringLiteral("Unhandled filter type '5', return default equal")), 2);
}

void TestCamBatchRecords::foundCameraToRecord()
{
    CamSearchData found;
    found.vendor = QStringLiteral("Acme");
    found.ip = QStringLiteral("192.168.1.20");
    found.port = 80;
    CamVerifyData record = MakeVerifyData(found);
    // The id is the address and port joined by an underscore. Fields the search left unset arrive
    // as "N/A" in the record.
    QCOMPARE(record.idHash, QStringLiteral("192.168.1.20_80"));
    QCOMPARE(record.name, QStringLiteral("N/A"));
    QCOMPARE(record.model, QStringLiteral("N/A"));
    QCOMPARE(record.authState, 2);
    QVERIFY(record.user.isEmpty() && record.password.isEmpty() && !record.checked);
    // A missing port is not replaced or dropped: the -1 goes into the id as it is.
    found.port = -1;
    QCOMPARE(MakeVerifyData(found).idHash, QStringLiteral("192.168.1.20_-1"));
}

void TestCamBatchRecords::variantReadBack()
{
    const QVariant held = QVariant::fromValue(Filter(2, "Acme", "M1"));
    // Type 2 is used on purpose: equality for types 0 and 1 ignores vendor and model, so a loss of
    // either would go unnoticed.
    QCOMPARE(ReadBatchRecord<CamSearchFilterParams>(held), Filter(2, "Acme", "M1"));
    // Anything else reads back as a default record, not as garbage.
    QCOMPARE(ReadBatchRecord<CamSearchFilterParams>(QVariant(3)).type, 0);
    // The default camStatus is 1, so this tells a properly built default record from one that is
    // merely filled with zeros.
    QCOMPARE(ReadBatchRecord<CamEditorParams>(QVariant()).camStatus, 1);
    CamEditorParams editor;
    editor.camId = 7;
    editor.ownerHbId = 3;
    const CamEditorParams back = ReadBatchRecord<CamEditorParams>(QVariant::fromValue(editor));
    QCOMPARE(back.camId, 7);
    QCOMPARE(back.ownerHbId, 3);
    // The lookup by name succeeds only if the type was registered under exactly this name; an
    // unregistered name gives 0.
    QCOMPARE(QMetaType::type("CamSearchFilterParams"), qMetaTypeId<CamSearchFilterParams>());
    QCOMPARE(QMetaType::type("CamVerifyDataList"), qMetaTypeId<CamVerifyDataList>());
    QCOMPARE(QMetaType::type("CamProfileDataList"), qMetaTypeId<CamProfileDataList>());
}

void TestCamBatchRecords::verifyListIteratesInAField()
{
    CamVerifyDataList list;
    for (const QString& ip : {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")}) {
        CamVerifyData record;
        record.ip = ip;
        record.port = 80;
        // The id is built from address and port, so both must be set before this call.
        record.idHash = record.MakeIdHash();
        list << record;
    }
    const QVariant field = QVariant::fromValue(list);
    QVERIFY(field.canConvert<QVariantList>());
    QStringList hashes;
    // The loop walks the list through QVariant without naming its type, the way generic
    // wizard-field code can. Each item still has to convert back to a full record, in the original
    // order.
    for (const QVariant& item : field.value<QSequentialIterable>())
        hashes << item.value<CamVerifyData>().idHash;
    QCOMPARE(hashes, (QStringList{"127.0.0.1_80", "127.0.0.2_80"}));
    QCOMPARE(ReadBatchRecord<CamVerifyDataList>(field).size(), 2);
}

void TestCamBatchRecords::naming_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("server");
    QTest::addColumn<QStringList>("batch");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first free") << "M1"
                                << "M1" << QStringList() << QStringList() << "M1-001";
    QTest::newRow("taken on the server") << "M1"
                                         << "M1" << QStringList{"M1-001"} << QStringList() << "M1-002";
    QTest::newRow("taken in the batch") << "M1"
                                        << "M1" << QStringList() << QStringList{"M1-001"} << "M1-002";
    // A current name that already has the form prefix-number and is free is kept, even though the
    // lower Cam-002 is free as well.
    QTest::newRow("own form kept") << "Cam"
                                   << "Cam-005" << QStringList{"Cam-001"} << QStringList() << "Cam-005";
    QTest::newRow("unanchored form kept") << "Cam"
                                          << "xCam-005z" << QStringList() << QStringList() << "xCam-005z";
    // Once the current name is taken the search starts again at 001 and does not go on from 005.
    QTest::newRow("own form taken") << "Cam"
                                    << "Cam-005" << QStringList{"Cam-005"} << QStringList() << "Cam-001";
    QTest::newRow("case-sensitive") << "Cam"
                                    << "x" << QStringList{"cam-001"} << QStringList() << "Cam-001";
    QTest::newRow("model with brackets keeps its name") << "A(1)"
                                                        << "A(1)-004" << QStringList() << QStringList() << "A(1)-004";
    // If the dot in the prefix acted as a pattern character, AxB-004 would count as the model's
    // own form and be kept. It does not match, so a new name is made.
    QTest::newRow("model with a dot is literal") << "A.B"
                                                 << "AxB-004" << QStringList() << QStringList() << "A.B-001";
    QTest::newRow("empty prefix") << ""
                                  << "x" << QStringList() << QStringList{"-001"} << "-002";
    // With 001 to 998 taken, 999 is still handed out: the upper end of the range is usable.
    QTest::newRow("last number free") << "M"
                                      << "M" << Numbered("M", 1, 998) << QStringList() << "M-999";
}

void TestCamBatchRecords::naming()
{
    QFETCH(QString, prefix);
    QFETCH(QString, current);
    QFETCH(QStringList, server);
    QFETCH(QStringList, batch);
    QFETCH(QString, expected);
    // Starts as true so that the call has to write false itself; an untouched flag would fail the
    // test.
    bool allTaken = true;
    QCOMPARE(MakeUniqueBatchName(prefix, current, server, batch, &allTaken), expected);
    QVERIFY(!allTaken);
}

void TestCamBatchRecords::allNamesTakenIsRefused()
{
    bool allTaken = false;
    // The 999 possible names are split over the two lists, 500 on the server and 499 in the batch,
    // so the refusal comes only if both are consulted. The name is then empty and the flag is set.
    const QString name = MakeUniqueBatchName("M", "M", Numbered("M", 1, 500), Numbered("M", 501, 999), &allTaken);
    QVERIFY(allTaken);
    QVERIFY(name.isEmpty());
}

QObject* NewTestCamBatchRecords()
{
    return new TestCamBatchRecords;
}

#include "TestCamBatchRecords.moc"
