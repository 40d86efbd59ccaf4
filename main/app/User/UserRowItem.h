#pragma once
#include "lib/Json/JsonValue.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariant>
#include <QVariantMap>

#include <vector>

class QAbstractItemModel;
class QModelIndex;

// Item data role of the few members the user list filters and sorts every row by ("id",
// "user", "privilege", "status"), as a map that holds each one the account has (a null one
// left out).
constexpr int kUserListKeysRole = Qt::UserRole + 2;

// A user list row that keeps its account as the parsed JSON object and turns it into the
// record map (kRecordRole) only when that is first read: a list of 10,000 accounts is
// built without a map insert per member, and the list window reads whole records of the
// rows it shows only. The members it filters and sorts every row by are converted at once.
// Built on any thread outside a model; once in a model, read and written on the GUI thread.
class UserRowItem : public QStandardItem
{
public:
    // Takes the account over; a value of another kind than an object keeps its own record.
    explicit UserRowItem(Json::Value&& account);
    ~UserRowItem() override;
    UserRowItem(const UserRowItem&) = delete;
    UserRowItem& operator=(const UserRowItem&) = delete;

    QVariant data(int role) const override;
    void setData(const QVariant& value, int role) override;
    QStandardItem* clone() const override;

private:
    void Convert() const;

    mutable Json::Value m_account;
    mutable QVariant m_record;
    mutable bool m_converted = false;
    QVariantMap m_listKeys;
};

// While one lives on a thread, the user rows deleted there leave it what they hold (the
// account, its record, the filtered members), and it hands all of that to a pool thread when
// it ends: clearing a model of 10,000 rows on a reload does not free their accounts in the
// window's time. The rows themselves are still deleted by their model, so no view, selection,
// proxy or editor can reach what moved here; that is the row's alone (the JSON) or
// implicitly shared (the QVariants), which a copy read earlier keeps alive.
class UserRowFreeing
{
public:
    // rows: about how many rows will be deleted, to hold them without regrowing.
    explicit UserRowFreeing(int rows = 0);
    ~UserRowFreeing();
    UserRowFreeing(const UserRowFreeing&) = delete;
    UserRowFreeing& operator=(const UserRowFreeing&) = delete;

private:
    friend class UserRowItem;
    struct Held
    {
        Json::Value account;
        QVariant record;
        QVariantMap listKeys;
    };
    std::vector<Held> m_held;
    UserRowFreeing* m_outer;
};

// While one lives, it holds a copy of each record (kRecordRole) the model's top-level cells
// hold when it is made, and it hands the copies to a pool thread when it ends: a privilege
// profile of a 100,000-camera site lists every camera, and the last copies of five such
// records let go of on the GUI thread held it 0.7 s when the users app closed or reloaded.
// Made before a model lets go of its rows (clear, removal, deletion), it keeps those rows from
// holding a record's last copy.
class ModelRecordFreeing
{
public:
    explicit ModelRecordFreeing(const QAbstractItemModel* model);
    ~ModelRecordFreeing();
    ModelRecordFreeing(const ModelRecordFreeing&) = delete;
    ModelRecordFreeing& operator=(const ModelRecordFreeing&) = delete;

private:
    std::vector<QVariant> m_records;
};

// The users model: its item data of a row lists the row's record as QStandardItemModel
// lists what an item holds, and an item data write of the record goes to the row.
class UserRowModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override;
};

// The filtered and sorted members of a user row; the whole record's for a row of another
// item kind.
QVariantMap GetUserListKeys(const QModelIndex& index);
