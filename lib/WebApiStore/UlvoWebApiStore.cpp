/*
 * Loads a web-API list and keeps its records, total and extra data. The setters fill the
 * configuration, and Init then derives the reply rule and sets up the callback. Load sends a copy
 * of the configuration along with the request; the reply reader uses that copy on the network
 * thread to bound, check and build the records, and LoadBack publishes them on the GUI thread.
 * LoadLocal enters at LoadBack with data at hand, while LoadRecords publishes finished records
 * directly. On these paths the store's state is updated first, then the callback object is told,
 * then SigLoad is emitted.
 */
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/WebApiStore/StoreCallbackHolder.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
// A reply's records as a load of the store takes them: no more than the page the request
// asks, or none past the most a reply may hold (the reply refused). False when refused.
bool BoundListReply(ReplyReading& reading, const std::string& dataKey, Json::ArrayIndex maxRecords, const char* what)
{
    // Data without the list is no matter of length: it passes here and is left to the rule check
    // that follows in a load.
    if (!reading.Data.isObject() || !reading.Data.isMember(dataKey))
        return true;
    Json::Value& list = reading.Data[dataKey];
    // A requested page takes precedence over maxRecords. With a page of 50, a reply of 60 rows is
    // cut to 50 and accepted; with no page and a maximum of 1000, one of 1200 rows is refused.
    if (const Json::ArrayIndex page = RequestedPageSize(reading.Request))
        CutReplyList(list, page, what);
    else if (maxRecords > 0 && RefuseLongReplyList(reading, list, maxRecords, what))
        return false;
    return true;
}
} // namespace

UlvoWebApiStore::UlvoWebApiStore()
{
    // Queued connections can carry the arguments of SigBeforeLoad and SigLoad only when their
    // types are registered.
    RegisterWebApiStoreMetaTypes();
    qRegisterMetaType<const UlvoWebApiStore*>("const UlvoWebApiStore*");
}

UlvoWebApiStore::~UlvoWebApiStore() = default;

void UlvoWebApiStore::SetApi(const QString& api, const QString& method, int version)
{
    m_api = api;
    m_method = method;
    m_version = version;
}

void UlvoWebApiStore::SetServerId(int serverId)
{
    m_serverId = serverId;
}

void UlvoWebApiStore::SetParams(const Json::Value& params)
{
    m_params = params;
}

void UlvoWebApiStore::SetKeys(const QString& dataKey, const QString& totalKey, const QString& idKey)
{
    m_shape.dataKey = dataKey.toStdString();
    if (!totalKey.isEmpty())
        m_shape.totalKey = totalKey.toStdString();
    if (!idKey.isEmpty())
        m_shape.idKey = idKey.toStdString();
}

void UlvoWebApiStore::SetOptionalFieldNames(const std::set<std::string>& names)
{
    // Adds to the fields already set, whereas SetOptionalFields replaces the whole map, so names
    // given before that call are lost.
    for (const std::string& name : names)
        m_shape.optionalFields[QString::fromStdString(name)] = QStringLiteral("all");
}

void UlvoWebApiStore::SetOptionalFields(const QMap<QString, QString>& fields)
{
    m_shape.optionalFields = fields;
}

void UlvoWebApiStore::SetTotalFromReply(bool totalFromReply)
{
    m_shape.totalFromReply = totalFromReply;
}

void UlvoWebApiStore::SetFlag(bool dropExtraData)
{
    // While extra data is dropped, loads leave m_extraData as it was.
    m_dropExtraData = dropExtraData;
}

void UlvoWebApiStore::SetMaxRecords(int maxRecords)
{
    // The value is later cast to an unsigned index, where -1 would become a huge bound; a negative
    // number therefore counts as 0, no bound.
    m_maxRecords = qMax(0, maxRecords);
    // Before Init there is no callback, and Init passes the stored values on. Afterwards the
    // callback has to be updated here, with the list bounds too, since they depend on
    // m_maxRecords.
    if (m_callback) {
        m_callback->SetReplyRows(static_cast<Json::ArrayIndex>(m_maxRecords), true);
        m_callback->SetReplyListBounds(ListBounds());
    }
}

void UlvoWebApiStore::SetReplyListBounds(std::vector<ReplyListBound> bounds)
{
    m_listBounds = std::move(bounds);
    if (m_callback)
        m_callback->SetReplyListBounds(ListBounds());
}

void UlvoWebApiStore::SetReplyLongTexts(std::vector<ReplyLongText> texts)
{
    m_longTexts = std::move(texts);
    if (m_callback)
        m_callback->SetReplyLongTexts(m_longTexts);
}

std::vector<ReplyListBound> UlvoWebApiStore::ListBounds() const
{
    std::vector<ReplyListBound> bounds = m_listBounds;
    if (m_shape.dataKey.empty())
        return bounds;
    // A store of more records than any list of a reply holds by default declares its own. One
    // without a bound reads pages of a site's lists (logs, recordings, transactions): a page
    // longer than it asked is cut to it, and a list read whole holds as many rows as a site.
    const auto most = static_cast<Json::ArrayIndex>(m_maxRecords);
    // A maximum from 1 up to kDefaultReplyListBound adds no entry: the default bound holds while
    // the reply arrives, and BoundListReply applies the smaller number afterwards.
    if (most > kDefaultReplyListBound)
        bounds.push_back({{"data", m_shape.dataKey}, most, "the store's records"});
    else if (most == 0)
        bounds.push_back({{"data", m_shape.dataKey}, kSiteListBound, "the store's records"});
    return bounds;
}

void UlvoWebApiStore::Init(QSharedPointer<UlvoWebApiStore> self)
{
    m_callback = MakeCustomCallback(self.data(), &UlvoWebApiStore::LoadBack);
    m_callback->SetReplyRows(static_cast<Json::ArrayIndex>(m_maxRecords), true);
    m_callback->SetReplyListBounds(ListBounds());
    m_callback->SetReplyLongTexts(m_longTexts);
    // The rule is built from m_shape once, here, while each load copies the current m_shape. Keys
    // or optional fields changed after Init would be read by the new shape but checked against the
    // old rule.
    BuildResponseRule();
    InstallReplyReader();
}

void UlvoWebApiStore::InstallReplyReader()
{
    // A reply is cut to its page (or refused past the bound), checked and turned into
    // records on the network thread: a reply of 100,000 rows costs the GUI thread what
    // the rows it shows cost. The reader reads the plan its load carries.
    m_callback->SetReplyReader([](ReplyReading& reading) {
        auto* holder = dynamic_cast<StoreCallbackHolder*>(reading.Custom.data());
        const StoreCallbackHolder::Plan* plan = holder ? holder->GetPlan() : nullptr;
        // Leaving without a Built result is allowed: LoadBack then takes its outcome from ok and,
        // where that is true, reads the data itself.
        if (!plan || !reading.Ok)
            return;
        // Bounding comes first, so rows past the page are neither checked nor turned into records.
        if (!BoundListReply(reading, plan->shape.dataKey, plan->maxRecords, plan->what.c_str()))
            return;
        if (plan->check) {
            plan->check(reading);
            if (!reading.Ok)
                return;
        }
        static const JsonValidator validator;
        StoreCallbackHolder::Built built;
        // The order matters: ReadListReply runs only on data that matched the rule (result 0).
        built.loaded = validator.Validate(plan->rule, reading.Data) == 0 &&
                       ReadListReply(reading.Data, plan->shape, plan->store, built.records, built.total);
        if (built.loaded && plan->keepExtra)
            built.extraData = ListExtraData(reading.Data, plan->shape);
        // Set even when loaded is false, so that LoadBack does not validate the same reply again
        // on the GUI thread.
        holder->SetBuilt(std::move(built));
    });
}

void UlvoWebApiStore::BoundReplies(UlvoNetworkCallback& callback, ReplyReader next) const
{
    const auto maxRecords = static_cast<Json::ArrayIndex>(m_maxRecords);
    callback.SetReplyRows(maxRecords, true);
    callback.SetReplyListBounds(ListBounds());
    callback.SetReplyLongTexts(m_longTexts);
    // The configuration is captured by value, so the network thread does not touch the store.
    // Later setter calls do not reach this callback; it has to be bounded again to pick them up.
    callback.SetReplyReader([dataKey = m_shape.dataKey, maxRecords, check = m_replyCheck, next = std::move(next),
                             what = QString(m_api + QLatin1Char(' ') + m_method).toStdString()](ReplyReading& reading) {
        if (!reading.Ok || !BoundListReply(reading, dataKey, maxRecords, what.c_str()))
            return;
        if (check) {
            check(reading);
            if (!reading.Ok)
                return;
        }
        // next receives the bounded and checked JSON; the list rule is not applied and no records
        // are built here.
        if (next)
            next(reading);
    });
}

void UlvoWebApiStore::BuildResponseRule()
{
    m_rule = BuildListRule(m_shape);
}

void UlvoWebApiStore::Load(Json::Value params, UlvoWebApiStoreCallback* callbackObject)
{
    // Emitted before anything is read from the store, so a directly connected slot can still
    // change the parameters or the shape for this load. IsLoading may still report the previous
    // request at this point.
    emit SigBeforeLoad(this);
    if (m_requestId > 0) {
        AbortReq(m_requestId);
        m_requestId = 0;
    }
    auto* loadHolder = new StoreCallbackHolder(callbackObject);
    auto plan = std::make_unique<StoreCallbackHolder::Plan>();
    plan->shape = m_shape;
    plan->rule = m_rule;
    plan->maxRecords = m_maxRecords > 0 ? static_cast<Json::ArrayIndex>(m_maxRecords) : 0;
    plan->check = m_replyCheck;
    plan->keepExtra = !m_dropExtraData;
    plan->store = this;
    plan->what = QString(m_api + QLatin1Char(' ') + m_method).toStdString();
    // The plan must be in place before SendWebApi, as the network thread reads it from the holder.
    loadHolder->SetPlan(std::move(plan));
    DestructiblePtr holder(loadHolder);
    m_requestId = SendWebApi(m_api, m_method, m_version, m_serverId, MergeLoadParams(std::move(params), m_params),
                             holder, m_callback);
}

void UlvoWebApiStore::LoadLocal(const Json::Value& data, UlvoWebApiStoreCallback* callbackObject)
{
    // This holder carries no plan and no built records, so LoadBack validates and reads the data
    // itself, before this call returns.
    DestructiblePtr holder(new StoreCallbackHolder(callbackObject));
    emit SigBeforeLoad(this);
    LoadBack(true, data, Json::Value(), holder);
}

void UlvoWebApiStore::LoadRecords(const RecordPtrList& records, const Json::Value& extraData,
                                  UlvoWebApiStoreCallback* callbackObject)
{
    emit SigBeforeLoad(this);
    // Otherwise the reply of a load under way could arrive later and replace these records.
    Abort();
    m_records = records;
    m_total = records.size();
    m_loadFailed = false;
    m_loadUnreadable = false;
    m_loadRefused = false;
    if (!m_dropExtraData)
        m_extraData = extraData;
    if (callbackObject)
        callbackObject->OnStoreResult(m_records, true);
    emit SigLoad(this, m_records);
}

void UlvoWebApiStore::Abort()
{
    if (m_requestId > 0) {
        AbortReq(m_requestId);
        m_requestId = 0;
    }
}

void UlvoWebApiStore::Reset()
{
    Abort();
    m_total = 0;
    m_records.clear();
    m_loadFailed = false;
    m_loadUnreadable = false;
    m_loadRefused = false;
}

void UlvoWebApiStore::LoadBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom)
{
    Q_UNUSED(request)
    if (ULVO_LOG_ON(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3))
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3, "Store loaded: %s", MaskedJsonText(data).constData());

    m_records.clear();
    // Cleared before anyone is told: IsLoading is already false in the handlers, and a Load
    // started from one does not try to abort this finished request.
    m_requestId = 0;

    UlvoWebApiStoreCallback* callbackObject = nullptr;
    std::unique_ptr<StoreCallbackHolder::Built> built;
    if (auto* holder = dynamic_cast<StoreCallbackHolder*>(custom.data())) {
        // Null when no object was given, when it was deleted meanwhile, or when it is of another
        // type; the load then reports through SigLoad alone.
        callbackObject = qobject_cast<UlvoWebApiStoreCallback*>(holder->Take());
        built = holder->TakeBuilt();
    }

    RecordPtrList records;
    int total = 0;
    bool loaded = false;
    // Records built on the network thread are moved in as they are. Without them the data is
    // validated and read here, by the same rule and shape members the plan was copied from.
    if (built) {
        loaded = ok && built->loaded;
        records = std::move(built->records);
        total = built->total;
    } else {
        loaded = ok && m_validator.Validate(m_rule, data) == 0 && ReadListReply(data, m_shape, this, records, total);
    }
    m_loadFailed = !loaded;
    // Unreadable needs ok and refused needs !ok, so the two are never set together. A reply that
    // came but broke the rule is failed and unreadable; one ended for its length is failed and
    // refused; another failed call is failed alone.
    m_loadUnreadable = ok && !loaded;
    // A store bounded by its records reads a reply no further than those records can fill: a
    // body ended there is a list past the bound as much as one whose rows were counted.
    m_loadRefused = !ok && (IsRefusedForRows(data) || (m_maxRecords > 0 && IsRefusedLongReply(data)));
    if (m_loadUnreadable)
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "%s %s: the reply could not be read as its list.",
                 m_api.toUtf8().constData(), m_method.toUtf8().constData());
    // A failed load keeps no old rows, as m_records was cleared above, but m_extraData still holds
    // what an earlier load left.
    if (!loaded) {
        m_total = 0;
        if (callbackObject)
            callbackObject->OnStoreResult(m_emptyRecords, false);
        emit SigLoad(this, m_emptyRecords);
        return;
    }

    // Records, total and extra data are all stored before the callback object and the signal, so
    // handlers can use the getters.
    m_records = records;
    m_total = total;
    if (!m_dropExtraData)
        m_extraData = built ? std::move(built->extraData) : ListExtraData(data, m_shape);
    if (callbackObject)
        callbackObject->OnStoreResult(m_records, true);
    emit SigLoad(this, m_records);
}

const RecordPtrList& UlvoWebApiStore::GetRecords() const
{
    return m_records;
}

RecordPtrList& UlvoWebApiStore::GetRecords()
{
    return m_records;
}

// An index out of range gives a null record, so callers must test the result.
RecordPtr UlvoWebApiStore::GetRecord(int index) const
{
    if (index < 0 || index >= m_records.size())
        return RecordPtr();
    return m_records.at(index);
}

int UlvoWebApiStore::GetTotal() const
{
    return m_total;
}

const Json::Value& UlvoWebApiStore::GetExtraData() const
{
    return m_extraData;
}

QString UlvoWebApiStore::GetApi() const
{
    return m_api;
}

bool UlvoWebApiStore::IsLoading() const
{
    return m_requestId > 0;
}

const Json::Value& UlvoWebApiStore::GetRule() const
{
    return m_rule;
}
