/*
 * Fetches the supported vendors and models and one module's capability record, and keeps both for
 * the forms of one list. LoadVendorModel and QueryCap send the requests; their callbacks store a
 * good reply first and only then signal, so a slot can read the getters at once. Failures of
 * either request go out through the same SigCapQueryFailed. m_askedCap ties the capability replies
 * to the latest question, and the Cap functions at the end read single fields from the record that
 * GetCap returns.
 */
#include "main/app/IOModule/IOModuleGlobalInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemModel>

namespace {
const char* const kIOModuleApi = "ULVO.Tarnwatch.IOModule";

// Every element must name both its vendor and its model, or the whole list is refused.
Json::Value VendorModelRule()
{
    // The rule accepts a reply such as {"IOModel": [{"vendor": "V", "model_no": "M"}]}. A reply
    // without IOModel fails as well, so LoadVendorModelCallback can loop over it without checking
    // again.
    Json::Value element(Json::objectValue);
    element["type"] = "object";
    element["required"]["model_no"] = "string";
    element["required"]["vendor"] = "string";
    Json::Value models(Json::objectValue);
    models["type"] = "array";
    models["element"] = element;
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"]["IOModel"] = models;
    return rule;
}

QString CapString(const Json::Value& cap, const char* name)
{
    return QString::fromStdString(GetJsonString(cap, name, ""));
}

// The reply as a log line may show it: the modules' default password never appears.
QByteArray CapReplyForLog(Json::Value reply)
{
    // The reply comes in by value, so removing fields here leaves the caller's data alone;
    // QueryCapCallBack keeps that data, and CapDefPass still reads the password from it.
    if (reply.isObject() && reply.isMember("iomoduleCap") && reply["iomoduleCap"].isArray())
        for (Json::Value& cap : reply["iomoduleCap"])
            if (cap.isObject())
                cap.removeMember("defPass");
    return MaskedJsonText(reply);
}
} // namespace

// Vendor V and model M give "V M". QueryCap compares this text with the record's "id", so another
// separator would make each query miss the kept record and go to the server.
QString CapKey(const QString& vendor, const QString& model)
{
    return vendor + QLatin1Char(' ') + model;
}

// The list becomes the QObject parent, so this object is destroyed together with it.
IOModuleGlobalInfo::IOModuleGlobalInfo(QObject* listWidget) : QObject(listWidget) {}

void IOModuleGlobalInfo::LoadVendorModel()
{
    SendWebApi(QLatin1String(kIOModuleApi), QStringLiteral("EnumVendorModel"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &IOModuleGlobalInfo::LoadVendorModelCallback));
}

void IOModuleGlobalInfo::LoadVendorModelCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR, "Failed to load supported vendor model list.");
        // A form that opened before the list came has no brand to ask the capability of.
        emit SigCapQueryFailed(GetErrorMsg(data));
        return;
    }
    static const Json::Value rule = VendorModelRule();
    if (ValidateJsonByRule(rule, data) != 0) {
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR, "Failed to validate json response.");
        emit SigCapQueryFailed(GetErrorMsg(data));
        return;
    }
    // Cleared only after the reply passed its check, so a failed reload leaves the earlier lists
    // in place.
    m_vendorModels.clear();
    // Models gather under their vendor in reply order: (A, 1), (B, 2), (A, 3) become A: 1, 3 and
    // B: 2. Repeated pairs are kept.
    for (const Json::Value& entry : data["IOModel"])
        m_vendorModels[CapString(entry, "vendor")].append(CapString(entry, "model_no"));
    emit SigVendorModelsReady();
}

QStringList IOModuleGlobalInfo::GetVendors() const
{
    // QMap returns its keys sorted, so the vendors come in ascending order whatever the reply's
    // order; before the first good reply the list is empty.
    return m_vendorModels.keys();
}

QStringList IOModuleGlobalInfo::GetModels(const QString& vendor) const
{
    // An unknown vendor gives an empty list, and unlike operator[] value() does not add that
    // vendor to the map.
    return m_vendorModels.value(vendor);
}

void IOModuleGlobalInfo::QueryCap(const QString& vendor, const QString& model)
{
    const QString key = CapKey(vendor, model);
    // Set even when the kept record will do. With A kept, asking for B and then A again answers at
    // once, and B's late reply no longer matches and cannot replace A.
    m_askedCap = key;
    const Json::Value kept = GetCap();
    if (!kept.isNull() && CapString(kept, "id") == key) {
        emit SigCapReady();
        return;
    }
    Json::Value params(Json::objectValue);
    params["vendor"] = vendor.toStdString();
    params["model"] = model.toStdString();
    ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG, "Query io module cap, params = [%s]",
             JsonToString(params, true).c_str());
    SendWebApi(QLatin1String(kIOModuleApi), QStringLiteral("GetCap"), 1, 0, params,
               MakeCustomCallback(this, &IOModuleGlobalInfo::OnCapReply));
}

void IOModuleGlobalInfo::OnCapReply(bool ok, const Json::Value& data, const Json::Value& request)
{
    const QString asked =
        request.isObject() ? CapKey(CapString(request, "vendor"), CapString(request, "model")) : QString();
    // After questions for A and then B, the reply for A is dropped here, a failed one too, so no
    // form sees an error for a model it has left. A request that is not an object gives an empty
    // text, which never equals a key, since a key holds at least the space.
    if (asked != m_askedCap) {
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG, "Dropped the cap reply for [%s], [%s] asked since",
                 asked.toUtf8().constData(), m_askedCap.toUtf8().constData());
        return;
    }
    QueryCapCallBack(ok, data);
}

void IOModuleGlobalInfo::QueryCapCallBack(bool ok, const Json::Value& data)
{
    ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG, "Query cap callback, success = [%d], response = [%s]",
             ok ? 1 : 0, CapReplyForLog(data).constData());
    if (!ok) {
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR, "Failed to get IOModule Cap Info.");
        emit SigCapQueryFailed(GetErrorMsg(data));
        return;
    }
    // A failure returns before this, so GetCap goes on giving the record of the last successful
    // query until a new one arrives.
    m_capReply = data;
    emit SigCapReady();
}

Json::Value IOModuleGlobalInfo::GetCap() const
{
    if (!m_capReply.isObject() || !m_capReply.isMember("iomoduleCap"))
        return Json::Value();
    const Json::Value& caps = m_capReply["iomoduleCap"];
    if (!caps.isArray() || caps.empty())
        return Json::Value();
    // The unsigned index picks the array overload; a plain 0 could also be taken as a null text
    // key.
    return caps[0u];
}

bool IOModuleGlobalInfo::HasNtpCap() const
{
    return GetJsonBool(GetCap(), "ntpCap", false);
}

void IOModuleGlobalInfo::SetListModel(QAbstractItemModel* model)
{
    m_listModel = model;
}

QAbstractItemModel* IOModuleGlobalInfo::GetListModel() const
{
    // Null when no model was set or when the model has been destroyed, because the QPointer does
    // not keep it alive.
    return m_listModel.data();
}

QString CapDefPort(const Json::Value& cap)
{
    return CapString(cap, "defPort");
}

QString CapDefUser(const Json::Value& cap)
{
    return CapString(cap, "defUser");
}

QString CapDefPass(const Json::Value& cap)
{
    return CapString(cap, "defPass");
}

bool CapSetDI(const Json::Value& cap)
{
    return GetJsonBool(cap, "setDICap", false);
}

bool CapSetDO(const Json::Value& cap)
{
    return GetJsonBool(cap, "setDOCap", false);
}

int CapIONum(const Json::Value& cap)
{
    return GetJsonIntInRange(cap, "IONum", 0);
}
