#pragma once
#include "lib/WebApiStore/WebApiRecord.h"
#include <QMap>
#include <QString>
#include <string>

// What a list store expects of a reply, and how it turns one into records. Plain
// functions of values: no network, no event loop.
struct WebApiListShape
{
    std::string dataKey = "data";
    std::string totalKey = "total";
    std::string idKey = "id";
    // Record member name -> rule type ("all", "int", "string", ...); also the only
    // members copied into a record.
    QMap<QString, QString> optionalFields;
    bool totalFromReply = true;
};

// The rule a reply must satisfy: an object whose dataKey is an array of objects, each
// with an int or string id and optional fields of their types; plus an int total when
// the total comes from the reply.
Json::Value BuildListRule(const WebApiListShape& shape);

// One record from one array element (which the rule has already checked).
RecordPtr MakeListRecord(const Json::Value& element, const WebApiListShape& shape, const UlvoWebApiStore* store);
// The same for the many records of one reply: the data every record of the shape starts
// from (BlankListRecordData: an object of its members, each null; null when it has none)
// made once for all of them.
Json::Value BlankListRecordData(const WebApiListShape& shape);
RecordPtr MakeListRecord(const Json::Value& element, const Json::Value& blank, const std::string& idKey,
                         const UlvoWebApiStore* store);

// Records and total of a reply that satisfies the rule. False (and nothing filled in)
// when a value cannot be converted, which the rule alone does not exclude (a total
// outside the int range).
bool ReadListReply(const Json::Value& data, const WebApiListShape& shape, const UlvoWebApiStore* store,
                   RecordPtrList& records, int& total);

// The reply without its records: dataKey replaced by an empty array.
Json::Value ListExtraData(const Json::Value& data, const WebApiListShape& shape);

// The parameters of one load: the caller's object (anything else counts as empty)
// with every default member it lacks.
Json::Value MergeLoadParams(Json::Value params, const Json::Value& defaults);
