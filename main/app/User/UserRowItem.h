#pragma once
#include "lib/Json/JsonValue.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariant>
#include <QVariantMap>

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
