#pragma once
#include "lib/Json/JsonValue.h"
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <string>

class UlvoWebApiStore;

// One row of a web-API list store. Built once per load and never changed afterwards,
// so it may be shared freely (also across threads).
struct Record
{
    // The element's id member as text.
    std::string id;
    // Exactly the store's optional fields, each null when the element lacked it.
    Json::Value data;
    // The store that built the record; not owning.
    const UlvoWebApiStore* store = nullptr;
};

using RecordPtr = QSharedPointer<Record>;
using RecordPtrList = QList<RecordPtr>;

Q_DECLARE_METATYPE(RecordPtr)
Q_DECLARE_METATYPE(RecordPtrList)

// Registers "RecordPtr" and "RecordPtrList" for queued signals; safe to call often.
void RegisterWebApiStoreMetaTypes();
