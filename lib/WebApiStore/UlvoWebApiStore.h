#pragma once
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <set>
#include <vector>

class UlvoWebApiStoreCallback;

// The records of one web-API list call. Configure it with the setters, call Init once
// (last) with the shared pointer that owns it, then Load. Each reply is checked against
// a rule built from the configuration and replaces all records; SigLoad announces
// every outcome (an empty list on failure).
//
// Lives on the GUI thread and takes no locks; replies arrive there through the
// callback framework. Owned through a QSharedPointer; the reply callback holds only a
// weak reference, so a reply for a destroyed store is dropped.
class UlvoWebApiStore : public QObject
{
    Q_OBJECT
public:
    UlvoWebApiStore();
    ~UlvoWebApiStore() override;

    void SetApi(const QString& api, const QString& method, int version);
    void SetServerId(int serverId);
    void SetParams(const Json::Value& params);
    // dataKey is always taken; totalKey and idKey only when not empty.
    void SetKeys(const QString& dataKey, const QString& totalKey, const QString& idKey);
    void SetOptionalFieldNames(const std::set<std::string>& names);
    void SetOptionalFields(const QMap<QString, QString>& fields);
    void SetTotalFromReply(bool totalFromReply);
    // The whole record shape at once, for a list whose shape is described elsewhere too.
    void SetShape(const WebApiListShape& shape) { m_shape = shape; }
    void SetFlag(bool dropExtraData);
    // The most records a reply of a list that is not paged may hold (what a site holds);
    // a longer one fails the load. 0: no bound but the rows of a site's list (kSiteListBound).
    // While the reply arrives its records' list is held to the larger of this and the default
    // bound of a reply's lists (kDefaultReplyListBound). A paged load (a "limit" parameter)
    // keeps at most the rows it asked instead.
    // Either way the reply's body is read no further than those rows can fill.
    void SetMaxRecords(int maxRecords);
    // Lists of the replies that hold at most so many rows (ReplyListBound, lists inside the
    // records too): a reply of a load, or of a request BoundReplies bounds, with one past
    // its bound is ended at its first row past it while it arrives, and refused unparsed.
    void SetReplyListBounds(std::vector<ReplyListBound> bounds);
    // Texts of the replies meant to be long (the records' pictures as base64): the others are
    // cut to kDefaultReplyTextCut while the reply is read (UlvoNetworkCallback::SetReplyLongTexts).
    void SetReplyLongTexts(std::vector<ReplyLongText> texts);
    // A check of the page's own on every reply of the store's call, its loads and the polls
    // of its auto update alike: it runs on the network thread before the records are read
    // and may refuse the reply (a record holding more than the page can show).
    void SetReplyCheck(ReplyReader check) { m_replyCheck = std::move(check); }
    const ReplyReader& GetReplyCheck() const { return m_replyCheck; }
    // Bounds the replies of another request of the store's call (the polls of its auto
    // update) as its own loads' replies are: the body read no further than the page's rows
    // (or the most records) can fill, the records cut to the page the request asks or the
    // reply refused past the most records, then the page's check; then `next` when the
    // reply came and was not refused. All of it on the network thread, with a copy of the
    // store's configuration.
    void BoundReplies(UlvoNetworkCallback& callback, ReplyReader next = {}) const;
    void Init(QSharedPointer<UlvoWebApiStore> self);

    // Sends the call with params merged over the default parameters (the caller's
    // members win), aborting a load still under way.
    void Load(Json::Value params, UlvoWebApiStoreCallback* callbackObject = nullptr);
    // Feeds data the page already has through the reply path, at once.
    void LoadLocal(const Json::Value& data, UlvoWebApiStoreCallback* callbackObject);
    // Shows records built elsewhere (a part of a list the page already read) as a load
    // would, without copying them: SigBeforeLoad, then SigLoad with exactly these records.
    void LoadRecords(const RecordPtrList& records, const Json::Value& extraData,
                     UlvoWebApiStoreCallback* callbackObject);
    // One record of the store's shape from one element of a list (copies its members).
    RecordPtr MakeRecord(const Json::Value& element) const { return MakeListRecord(element, m_shape, this); }
    // Aborts a load under way and empties the store, silently.
    void Reset();

    const RecordPtrList& GetRecords() const;
    // The list itself, for owners that merge incremental replies into it in place.
    RecordPtrList& GetRecords();
    RecordPtr GetRecord(int index) const;
    int GetTotal() const;
    void SetTotal(int total) { m_total = total; }
    // Aborts the load under way, if any; its callback object is told nothing.
    void Abort();
    const Json::Value& GetExtraData() const;
    QString GetApi() const;
    QString GetMethod() const { return m_method; }
    int GetVersion() const { return m_version; }
    int GetServerId() const { return m_serverId; }
    // A copy of the default parameters.
    Json::Value GetParams() const { return m_params; }
    bool IsLoading() const;
    // The last load failed or its reply could not be read: the empty records it announced
    // say nothing about the list.
    bool IsLoadFailed() const { return m_loadFailed; }
    // The last load's reply came but could not be read (records of another kind, a value
    // out of its range), as against a failed or refused call: the page names the case.
    bool IsLoadUnreadable() const { return m_loadUnreadable; }
    // The last load's reply was refused for a list past its bound (IsRefusedForRows), or, in a
    // store bounded by its records, for a body past the bytes they fill: the page says the list
    // is too long, not that the call failed.
    bool IsLoadRefused() const { return m_loadRefused; }
    const Json::Value& GetRule() const;

    // The reply handler (form 3 of the callback framework).
    void LoadBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigBeforeLoad(const UlvoWebApiStore* pStore);
    void SigLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);

private:
    void BuildResponseRule();
    void InstallReplyReader();

    int m_version = 0;
    int m_requestId = 0;
    int m_serverId = 0;
    QString m_api;
    QString m_method;
    WebApiListShape m_shape;
    int m_total = 0;
    RecordPtrList m_records;
    Json::Value m_params;
    Json::Value m_rule;
    JsonValidator m_validator;
    UlvoNetworkCallbackPtr m_callback;
    const RecordPtrList m_emptyRecords;
    bool m_dropExtraData = true;
    int m_maxRecords = 0;
    std::vector<ReplyListBound> m_listBounds;
    std::vector<ReplyLongText> m_longTexts;
    // The lists bounded above, and the records' own list when there are more than the default.
    std::vector<ReplyListBound> ListBounds() const;
    ReplyReader m_replyCheck;
    bool m_loadFailed = false;
    bool m_loadUnreadable = false;
    bool m_loadRefused = false;
    Json::Value m_extraData;
};

Q_DECLARE_METATYPE(const UlvoWebApiStore*)
