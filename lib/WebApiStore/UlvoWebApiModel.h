#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include <QList>
#include <QSharedPointer>
#include <QStandardItemModel>
#include <QVariant>
#include <QVector>
#include <string>
#include <vector>

// How to reach a value inside a record's data: member names and array indexes, and the
// value to use when the path cannot be followed.
struct JsonPath
{
    struct Step
    {
        bool isIndex = false;
        std::string name;
        Json::ArrayIndex index = 0;
    };
    std::vector<Step> steps;
    Json::Value defaultValue;

    static JsonPath Member(const char* name, const Json::Value& defaultValue);
    const Json::Value& Resolve(const Json::Value& data) const;
};

// An item model rebuilt from a list store's records on every load: flat by default
// (one row per record, "name" as text and tooltip, "id" as user data), or grouped
// level by level by the text of record members. Configure before the store's first
// load. Lives on the GUI thread.
class UlvoWebApiModel : public QStandardItemModel
{
    Q_OBJECT
public:
    // Turns a resolved value into the data of one role. Shared between roles and models.
    class JsonValueGetter
    {
    public:
        virtual ~JsonValueGetter();
        virtual QVariant Get(const Json::Value& value) = 0;
    };
    // The lenient int of the value; an invalid variant for what has no int (an object,
    // an array, a text that is no number).
    class JsonIntGetter : public JsonValueGetter
    {
    public:
        QVariant Get(const Json::Value& value) override;
    };
    // The text of a string (or of a number or boolean); an invalid variant for an
    // object or an array.
    class JsonStrGetter : public JsonValueGetter
    {
    public:
        QVariant Get(const Json::Value& value) override;
    };
    using GetterPtr = QSharedPointer<JsonValueGetter>;

    struct RoleDef
    {
        JsonPath path;
        GetterPtr getter;
        int role = 0;
    };
    struct GroupKey
    {
        JsonPath path;
        GetterPtr getter;
    };

    explicit UlvoWebApiModel(QObject* parent = nullptr);
    ~UlvoWebApiModel() override;

    void SetStore(QSharedPointer<UlvoWebApiStore> store);
    void AddGroupKey(const char* member, GetterPtr getter);
    void AddRole(int depth, const char* member, const Json::Value& defaultValue, int role, GetterPtr getter);
    void SetRowPrototype(int depth, QSharedPointer<QStandardItem> item);
    void SetMaxDepth(int maxDepth);

public slots:
    void SlotLoad(const UlvoWebApiStore* store, const RecordPtrList& RecordList);

signals:
    void SigLoadDone();

private:
    struct Rebuild;
    void AddRecord(Rebuild& rebuild, const Json::Value& data, int depth, QStandardItem* parent);
    QStandardItem* BuildRow(const Json::Value& data, const QList<RoleDef>& roles, QStandardItem* parent);

    QSharedPointer<UlvoWebApiStore> m_store;
    QList<GroupKey> m_groupKeys;
    QVector<QList<RoleDef>> m_roleDefs;
    QVector<QSharedPointer<QStandardItem>> m_prototypes;
    int m_maxDepth = 1;
};
