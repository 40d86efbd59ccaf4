// The status tables and row predicates of the central-management server lists.
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {
// A one-row model whose row carries the given role values.
QModelIndex Row(QStandardItemModel& model, const QMap<int, QVariant>& roles)
{
    auto* item = new QStandardItem;
    for (auto it = roles.begin(); it != roles.end(); ++it)
        item->setData(it.value(), it.key());
    model.appendRow(item);
    return model.indexFromItem(item);
}

QVariant JsonArrayOf(int count)
{
    Json::Value array(Json::arrayValue);
    for (int i = 0; i < count; ++i)
        array.append(i + 1);
    return QVariant::fromValue(array);
}
} // namespace

class TestServerStatus : public QObject
{
    Q_OBJECT
private slots:
    void statusTable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("textId");
        QTest::addColumn<int>("detailId");
        QTest::newRow("normal") << 0 << "#575d61" << 923 << 946;
        QTest::newRow("unauthorized") << 2 << "#fa4b4b" << 917 << 932;
        QTest::newRow("not admin") << 10 << "#fa4b4b" << 917 << 3170;
        QTest::newRow("storage removed") << 14 << "#ff7f00" << 3212 << 2830;
        QTest::newRow("incompatible") << 15 << "#fa4b4b" << 3527 << 3225;
        QTest::newRow("failed over") << 18 << "#ff7f00" << 3130 << 2830;
        QTest::newRow("mode changed") << 19 << "#fa4b4b" << 920 << 3109;
        QTest::newRow("unpaired, the last") << 20 << "#fa4b4b" << 3221 << 2830;
        QTest::newRow("21 has no row") << 21 << "" << -1 << -1;
        QTest::newRow("-1 has no row") << -1 << "" << -1 << -1;
    }

    void statusTable()
    {
        QFETCH(int, status);
        QFETCH(QString, colour);
        QFETCH(int, textId);
        QFETCH(int, detailId);
        if (colour.isEmpty()) {
            QVERIFY(!GetServerStatusColor(status).isValid());
            QCOMPARE(GetServerStatusText(status), QString());
            QCOMPARE(GetServerStatusDetail(status), QString());
            return;
        }
        QCOMPARE(GetServerStatusColor(status).name(), colour);
        QCOMPARE(GetServerStatusText(status), GetText(textId));
        QCOMPARE(GetServerStatusDetail(status), GetText(detailId));
    }

    void failoverTexts()
    {
        QCOMPARE(GetFailoverReasonText(4), GetText(1752));
        QCOMPARE(GetFailoverReasonText(6), GetText(3615));
        QCOMPARE(GetFailoverReasonText(7), GetText(0));
        QCOMPARE(GetFailoverStatusText(0), GetText(3433));
        for (int status : {1, 2, 4})
            QCOMPARE(GetFailoverStatusText(status), GetText(3129));
        QCOMPARE(GetFailoverStatusText(3), GetText(0));
    }

    void rowPredicates()
    {
        QStandardItemModel model;
        const QModelIndex empty = Row(model, {});
        QVERIFY(!IsRowFailedOver(empty));
        QCOMPARE(GetAssignedFailoverCount(empty), 0);
        QCOMPARE(GetProtectedServerCount(empty), 0);
        QVERIFY(!HasStatusFlags(empty));
        QVERIFY(!IsProtectedRecServerRow(empty));

        const QModelIndex protectedRow =
            Row(model,
                {{CMS_ROLE_ASSIGNED_FAILOVER, JsonArrayOf(2)}, {CMS_ROLE_SLAVE_MODE, 0}, {CMS_ROLE_STATUS_FLAGS, 3}});
        QCOMPARE(GetAssignedFailoverCount(protectedRow), 2);
        QVERIFY(IsProtectedRecServerRow(protectedRow));
        QVERIFY(HasStatusFlags(protectedRow));

        const QModelIndex failoverServer = Row(model, {{CMS_ROLE_ASSIGNED_FAILOVER, QVariantList{1}},
                                                       {CMS_ROLE_SLAVE_MODE, 1},
                                                       {CMS_ROLE_PROTECTED_SERVERS, QVariantList{4, 5, 6}},
                                                       {CMS_ROLE_FAILOVER_STATUS, 2}});
        QVERIFY(IsFailoverServerRow(failoverServer));
        QVERIFY(!IsProtectedRecServerRow(failoverServer));
        QCOMPARE(GetProtectedServerCount(failoverServer), 3);
        QVERIFY(IsRowFailedOver(failoverServer));

        const QModelIndex three = Row(model, {{CMS_ROLE_FAILOVER_STATUS, 3}});
        QVERIFY(!IsRowFailedOver(three));
        QVERIFY(!IsAnyRowFailedOver({empty, three, QModelIndex()}));
        QVERIFY(IsAnyRowFailedOver({QModelIndex(), three, failoverServer}));
    }

    void abnormalServers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("pkg");
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("abnormal");
        QTest::newRow("all well") << 0 << 0 << 0 << false;
        QTest::newRow("disconnected is not counted") << 3 << 1 << 0 << false;
        QTest::newRow("incompatible is not counted") << 15 << 0 << 0 << false;
        QTest::newRow("mode changed is not counted") << 19 << 0 << 0 << false;
        QTest::newRow("unauthorized") << 2 << 0 << 0 << true;
        QTest::newRow("volume crashed") << 0 << 0 << 1 << true;
        QTest::newRow("volume degraded") << 0 << 0 << 2 << true;
        QTest::newRow("volume 3 is fine") << 0 << 0 << 3 << false;
        QTest::newRow("package stopped") << 0 << 2 << 0 << true;
        QTest::newRow("package 6 is fine") << 0 << 6 << 0 << false;
        QTest::newRow("package 9") << 1 << 9 << 0 << true;
        QTest::newRow("package 10 is fine") << 1 << 10 << 0 << false;
    }

    void abnormalServers()
    {
        QFETCH(int, status);
        QFETCH(int, pkg);
        QFETCH(int, volume);
        QFETCH(bool, abnormal);
        QCOMPARE(IsServerAbnormal(status, pkg, volume), abnormal);
    }

    void packageStates()
    {
        QList<int> stopped, uninstalled, upgrading;
        for (int pkg = 0; pkg <= 10; ++pkg) {
            if (IsPkgStopped(pkg))
                stopped << pkg;
            if (IsPkgUninstalled(pkg))
                uninstalled << pkg;
            if (IsPkgUpgrading(pkg))
                upgrading << pkg;
        }
        QCOMPARE(stopped, (QList<int>{2, 8, 9}));
        QCOMPARE(uninstalled, (QList<int>{3, 4, 7}));
        QCOMPARE(upgrading, (QList<int>{5}));
    }

    void verifyCodes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("textId");
        QTest::newRow("passed") << 0 << 1 << 3679;
        QTest::newRow("not authorized") << 5 << -5 << 3211;
        QTest::newRow("not admin") << 10 << -4 << 3171;
        QTest::newRow("duplicate") << 12 << -7 << 3112;
        QTest::newRow("anything else") << 3 << -1 << 932;
    }

    void verifyCodes()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(int, textId);
        QCOMPARE(MapVerifyStatus(status), code);
        QCOMPARE(GetVerifyCodeText(code), QStringLiteral("<a>%1</a>").arg(GetText(textId)));
    }

    void unknownVerifyCodeIsAnEmptyLink() { QCOMPARE(GetVerifyCodeText(0), QString("<a></a>")); }
};

QObject* MakeServerStatusTests()
{
    return new TestServerStatus;
}

#include "TestServerStatus.moc"
