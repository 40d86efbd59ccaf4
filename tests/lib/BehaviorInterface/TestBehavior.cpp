#include "lib/BehaviorInterface/UlvoDelayInitPage.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/BehaviorInterface/UlvoStateSaver.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
class Member : public UlvoRevertable
{
public:
    void ResetToDefault() override { ++resets; }
    void Revert() override { ++reverts; }
    bool IsDirty() override
    {
        ++asked;
        return dirty;
    }
    bool IsDefault() override { return false; }
    void Commit() override { ++commits; }
    bool dirty = false;
    int asked = 0, resets = 0, reverts = 0, commits = 0;
};

class Page : public UlvoStateSaver
{
public:
    void SaveState(State& state) override
    {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            StateValue(state, it.key()) = it.value();
    }
    QHash<QString, QVariant> fields;
};

class FormPage : public UlvoValidateLockable
{
public:
    bool Validate() override { return valid; }
    bool valid = true;
};

class Texted : public QObject, public UlvoHasStringId
{
public:
    explicit Texted(QObject* parent, int id) : QObject(parent), UlvoHasStringId(id) {}
    void ApplyStringId(int textId) override { applied.append(textId); }
    QList<int> applied;
};

class Container : public QObject, public UlvoRetranslateAllChildren
{
public:
    using QObject::QObject;
};

QString ReadLog(const QString& folder)
{
    DebugLogger::Instance()->FlushNow();
    QFile file(folder + QStringLiteral("/tarnc.log"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
} // namespace

class TestBehavior : public QObject
{
    Q_OBJECT
private slots:
    void emptyGroup();
    void groupAsksEveryMember();
    void groupRemovesEveryOccurrence();
    void groupVisitsMemberAddedDuringWalk();
    void noDirty();
    void validateLockable();
    void delayInitRunsOnce();
    void compareState_data();
    void compareState();
    void currentStateReflectsFields();
    void stateLogNeverShowsPassword();
    void retranslateIds();
    void retranslatePassesToDirectChildrenOnly();
    void emptyAdaptorDoesNothing();
};

void TestBehavior::emptyGroup()
{
    UlvoRevertableGroup group;
    QVERIFY(!group.IsDirty());
    QVERIFY(group.IsDefault());
    group.Revert();
    group.Commit();
    group.ResetToDefault();
}

void TestBehavior::groupAsksEveryMember()
{
    Member a, b, c;
    b.dirty = true;
    UlvoRevertableGroup group;
    group.AddRevertable(&a);
    group.AddRevertable(&b);
    group.AddRevertable(&c);
    QVERIFY(group.IsDirty());
    QCOMPARE(a.asked + b.asked + c.asked, 3);
    group.Revert();
    group.Commit();
    group.ResetToDefault();
    QCOMPARE(c.reverts + c.commits + c.resets, 3);
    QVERIFY(group.IsDefault());
}

void TestBehavior::groupRemovesEveryOccurrence()
{
    Member a, b;
    UlvoRevertableGroup group;
    group.AddRevertable(&a);
    group.AddRevertable(&b);
    group.AddRevertable(&a);
    QCOMPARE(group.RemoveRevertable(&a), 2);
    QCOMPARE(group.Members().size(), 1);
}

void TestBehavior::groupVisitsMemberAddedDuringWalk()
{
    struct Adder : Member
    {
        UlvoRevertableGroup* group = nullptr;
        Member* extra = nullptr;
        void Commit() override
        {
            Member::Commit();
            if (group && extra) {
                group->AddRevertable(extra);
                extra = nullptr;
            }
        }
    };
    Member late;
    Adder adder;
    UlvoRevertableGroup group;
    adder.group = &group;
    adder.extra = &late;
    group.AddRevertable(&adder);
    group.Commit();
    QCOMPARE(late.commits, 1);
}

void TestBehavior::noDirty()
{
    UlvoNoDirty none;
    QVERIFY(!none.IsDirty());
    QVERIFY(none.IsDefault());
}

void TestBehavior::validateLockable()
{
    FormPage page;
    QVERIFY(!page.IsLocked());
    page.valid = false;
    QVERIFY(page.IsLocked());
}

void TestBehavior::delayInitRunsOnce()
{
    UlvoDelayInitPage page(nullptr);
    int runs = 0;
    page.SetInitFunc([&runs]() { ++runs; });
    Json::Value param;
    param["archId"] = 4;
    page.SetInitParam(param);
    QCOMPARE(runs, 0);
    page.show();
    page.hide();
    page.show();
    QCOMPARE(runs, 1);
    QCOMPARE(page.GetInitParam()["archId"].asInt(), 4);
}

void TestBehavior::compareState_data()
{
    QTest::addColumn<QVariant>("original");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<int>("kind"); // 0 int, 1 string, 2 bool
    QTest::addColumn<bool>("different");
    QTest::newRow("missing key int") << QVariant() << QVariant() << 0 << false;
    QTest::newRow("missing key string") << QVariant() << QVariant() << 1 << false;
    QTest::newRow("missing key bool") << QVariant() << QVariant() << 2 << false;
    QTest::newRow("int 5 equals text 5") << QVariant(5) << QVariant(QStringLiteral("5")) << 0 << false;
    QTest::newRow("text a to b") << QVariant(QStringLiteral("a")) << QVariant(QStringLiteral("b")) << 1 << true;
    QTest::newRow("unreadable int reads 0") << QVariant(QStringLiteral("x")) << QVariant(0) << 0 << false;
    QTest::newRow("bool flips") << QVariant(true) << QVariant(false) << 2 << true;
}

void TestBehavior::compareState()
{
    QFETCH(QVariant, original);
    QFETCH(QVariant, current);
    QFETCH(int, kind);
    QFETCH(bool, different);
    Page page;
    if (original.isValid())
        page.fields.insert(QStringLiteral("key"), original);
    page.SaveOriginalState();
    page.fields.clear();
    if (current.isValid())
        page.fields.insert(QStringLiteral("key"), current);
    page.SaveCurrentState();
    const QString key = QStringLiteral("key");
    const bool result = kind == 0   ? page.CompareStateInt(key)
                        : kind == 1 ? page.CompareStateString(key)
                                    : page.CompareStateBool(key);
    QCOMPARE(result, different);
}

void TestBehavior::currentStateReflectsFields()
{
    Page page;
    page.fields.insert(QStringLiteral("user"), QStringLiteral("admin"));
    QCOMPARE(page.GetCurrentState().value(QStringLiteral("user")).toString(), QStringLiteral("admin"));
    page.fields.insert(QStringLiteral("user"), QStringLiteral("guest"));
    QCOMPARE(page.CurrentState().value(QStringLiteral("user")).toString(), QStringLiteral("admin"));
    QCOMPARE(page.GetCurrentState().value(QStringLiteral("user")).toString(), QStringLiteral("guest"));
}

void TestBehavior::stateLogNeverShowsPassword()
{
    QTemporaryDir folder;
    DebugLogger* logger = DebugLogger::Instance();
    logger->SetPath(folder.path());
    logger->SetEnable(true);
    logger->SetLevel(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    QVERIFY(logger->IsInitialized());

    Page page;
    page.fields = {{QStringLiteral("user"), QStringLiteral("alice")},
                   {QStringLiteral("password"), QStringLiteral("Secret-Old-1")},
                   {QStringLiteral("pin"), QStringLiteral("1111")}};
    page.SetSecretKeys({QStringLiteral("pin")});
    page.SaveOriginalState();
    page.fields = {{QStringLiteral("user"), QStringLiteral("bob")},
                   {QStringLiteral("password"), QStringLiteral("Secret-New-2")},
                   {QStringLiteral("pin"), QStringLiteral("2222")}};
    page.SaveCurrentState();
    QVERIFY(page.CompareStateString(QStringLiteral("user")));
    QVERIFY(page.CompareStateString(QStringLiteral("password")));
    QVERIFY(page.CompareStateInt(QStringLiteral("pin")));

    const QString log = ReadLog(folder.path());
    QVERIFY2(log.contains(QStringLiteral("State 'user' is different, (ori, cur) = ('alice', 'bob')")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("State 'password' is different")));
    QVERIFY(!log.contains(QStringLiteral("Secret-Old-1")));
    QVERIFY(!log.contains(QStringLiteral("Secret-New-2")));
    QVERIFY(!log.contains(QStringLiteral("1111")));
    QVERIFY(!log.contains(QStringLiteral("2222")));
    logger->SetEnable(false);
}

void TestBehavior::retranslateIds()
{
    Texted noId(nullptr, -1);
    noId.Retranslate();
    QVERIFY(noId.applied.isEmpty());
    noId.SetStringId(0);
    QVERIFY(noId.applied.isEmpty());
    noId.Retranslate();
    QCOMPARE(noId.applied, QList<int>{0});
}

void TestBehavior::retranslatePassesToDirectChildrenOnly()
{
    Container top;
    auto* direct = new Texted(&top, 7);
    auto* plain = new QObject(&top);
    auto* deep = new Texted(plain, 8);
    auto* inner = new Container(&top);
    auto* underInner = new Texted(inner, 9);
    top.Retranslate();
    QCOMPARE(direct->applied, QList<int>{7});
    QVERIFY(deep->applied.isEmpty());
    QCOMPARE(underInner->applied, QList<int>{9});
}

void TestBehavior::emptyAdaptorDoesNothing()
{
    // An adaptor without actions passes nothing on, not even to the children of the
    // object it belongs to (only the all-children mix-in does that).
    struct Plain : QObject, UlvoRetranslateAdaptor
    {
    } plain;
    auto* child = new Texted(&plain, 5);
    plain.Retranslate();
    QVERIFY(child->applied.isEmpty());
    // A list of objects that are not retranslatable (or none at all) calls nothing; the
    // retranslatable one of a mixed list is called once.
    QObject bare;
    RetranslateObjects(QObjectList{});
    RetranslateObjects(QObjectList{&bare});
    QVERIFY(child->applied.isEmpty());
    RetranslateObjects(QObjectList{&bare, child});
    QCOMPARE(child->applied, QList<int>{5});
}

QObject* CreateBehaviorTests()
{
    return new TestBehavior;
}

#include "TestBehavior.moc"
