/*
 * Checks the rules that decide which decoder models and builds are accepted and which layout types
 * a model offers. Three of the tests are table-driven: QtTest calls the _data slot first, then
 * runs the slot of the same name once per row. Compatibility is tested twice, first with the
 * minimum and the server version passed in as arguments, then through the minimums kept in the
 * shared GlobalStore, which has to be emptied again after use.
 */
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Viewdeck/Models/ViewdeckUtils.h"

#include <QtTest>

class TestViewdeckRules : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void modelSupport_data();
    void modelSupport();
    void layoutTypes_data();
    void layoutTypes();
    void compatibility_data();
    void compatibility();
    void compatibilityFromServerInformation();
};

void TestViewdeckRules::cleanup()
{
    // QtTest calls this after every test and every data row, so minimums set by one test can't
    // decide the result of another.
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestViewdeckRules::modelSupport_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("supported");
    QTest::newRow("RK410") << "RK410" << true;
    QTest::newRow("RK620") << "RK620" << true;
    QTest::newRow("old RK15") << "RK15" << false;
    QTest::newRow("old RK25") << "RK25" << false;
    // Support only turns down the known old names, matched by exact case. An unknown, empty or
    // lower-case name passes here, although the compatibility rows below refuse RK999 and rk410.
    QTest::newRow("unknown passes") << "RK999" << true;
    QTest::newRow("empty passes") << "" << true;
    QTest::newRow("lower-case old model is another name") << "rk15" << true;
}

void TestViewdeckRules::modelSupport()
{
    QFETCH(QString, model);
    QFETCH(bool, supported);
    QCOMPARE(IsVdModelSupported(model), supported);
}

void TestViewdeckRules::layoutTypes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("RK410") << "RK410" << QList<int>{1, 4, 6, 9, 16, 25, -2};
    QTest::newRow("RK620 adds 36") << "RK620" << QList<int>{1, 4, 6, 9, 16, 25, 36, -2};
    QTest::newRow("lower case") << "rk410" << QList<int>{};
    QTest::newRow("old model") << "RK15" << QList<int>{};
}

void TestViewdeckRules::layoutTypes()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, types);
    // The list starts with leftovers on purpose. A call that only appended would leave 99 and 98
    // in front, and the rows that expect an empty list prove that it is cleared for a model
    // without layouts too.
    QList<int> list{99, 98};
    GetDecoderLayoutTypes(model, list);
    QCOMPARE(list, types);
}

void TestViewdeckRules::compatibility_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("tqMinVer");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<bool>("compatible");
    QTest::newRow("no minimum accepts any build") << "RK410"
                                                  << "1.0-0000"
                                                  << ""
                                                  << "" << true;
    QTest::newRow("no minimum, no build") << "RK620"
                                          << "1.0"
                                          << ""
                                          << "" << true;
    QTest::newRow("equal build") << "RK410"
                                 << "1.1-2057"
                                 << ""
                                 << "1.1-2057" << true;
    QTest::newRow("one build lower") << "RK410"
                                     << "1.1-2056"
                                     << ""
                                     << "1.1-2057" << false;
    // The server is fixed at 8.2-4084 in compatibility(). A tqMinVer of 4084 is met exactly and
    // passes, while 4085 in the next row is refused, though build 3000 is well above the minimum
    // of 2000 in both.
    QTest::newRow("tqMinVer equal to the server") << "RK620"
                                                  << "1.1-3000"
                                                  << "8.2-4084"
                                                  << "1.0-2000" << true;
    QTest::newRow("tqMinVer above the server") << "RK620"
                                               << "1.1-3000"
                                               << "8.2-4085"
                                               << "1.0-2000" << false;
    // An empty minimum lets any build through only for a model that is recognised. Here and in the
    // next row nothing but the model name can cause the refusal.
    QTest::newRow("lower-case model") << "rk410"
                                      << "1.1-3000"
                                      << ""
                                      << "" << false;
    QTest::newRow("unknown model") << "RK999"
                                   << "1.1-3000"
                                   << ""
                                   << "" << false;
}

void TestViewdeckRules::compatibility()
{
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(QString, tqMinVer);
    QFETCH(QString, minimum);
    QFETCH(bool, compatible);
    QCOMPARE(IsVdVersionCompatibleWith(model, version, tqMinVer, minimum, "8.2-4084"), compatible);
}

void TestViewdeckRules::compatibilityFromServerInformation()
{
    // Each model reads its own minimum.
    GlobalStore::GetTqInfo()->SetInfo({{"RK410MinVersion", "1.0-2057"}, {"RK620MinVersion", "1.0-3000"}});
    QVERIFY(IsVdVersionCompatible("RK410", "1.0-2057", ""));
    // The same build gets two answers: 2057 equals the minimum of RK410 but lies below the 3000 of
    // RK620.
    QVERIFY(!IsVdVersionCompatible("RK620", "1.0-2057", ""));
    QVERIFY(IsVdVersionCompatible("RK620", "1.0-3001", ""));
    // Build 9999 is above both stored minimums, so it is the model that is refused here, not the
    // version.
    QVERIFY(!IsVdVersionCompatible("RK15", "1.0-9999", ""));
}

QObject* NewTestViewdeckRules()
{
    return new TestViewdeckRules;
}

#include "TestViewdeckRules.moc"
