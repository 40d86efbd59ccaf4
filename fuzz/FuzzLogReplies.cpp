// Feeds arbitrary bytes, read as JSON, to the Log and Notification apps' readers: the log
// list's count and poll replies (rules, update decision), record descriptions, a detail
// record's "json_detail", the log types of "GetSetting" with the save body built from
// them, the syslog settings, the advanced notification options and both e-mail
// notification sets with the save bodies and test-mail detail built from them, both
// push-service sets, their verification status and the paired-device lists, the notification
// filter list, and the privilege profile and device "Enum" lists of the schedule batch edit. Nothing may throw or
// crash whatever the server sends.
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "main/app/Log/LogDetailWin.h"
#include "main/app/Log/LogListRules.h"
#include "main/app/Log/LogSendRules.h"
#include "main/app/Log/LogTypeRules.h"
#include "main/app/Notification/NotifyAdvancedRules.h"
#include "main/app/Notification/NotifyEmailRules.h"
#include "main/app/Notification/Text/NotifyFilterItem.h"
#include "main/app/Notification/NotifyPushRules.h"
#include "main/app/Notification/NotifySourcePages.h"

#include <QMap>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Json::Value countRule = LogCountSchema();
    static const Json::Value updateRule = LogUpdateSchema();
    static const JsonValidator validator;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(bytes.data(), int(bytes.size()));
    const LogDescription parts = SplitLogDescription(text);
    (void)parts;
    (void)StripLogMarkers(text);
    (void)ReadLogDetailRows(text);
    Json::Value reply;
    if (Parse(bytes, reply, false) != 0)
        return 0;
    (void)validator.Validate(countRule, reply);
    if (validator.Validate(updateRule, reply) == 0) {
        QMap<int, int> stamps{{0, 10}};
        for (const char* key : {"date", "log_type", "server"}) {
            Json::Value entry(Json::objectValue);
            entry["entry"] = "1";
            entry["id"] = "1";
            entry["from_start"] = 0;
            entry["from_end"] = 2000000000;
            (void)ApplyLogUpdate(reply, entry, QString::fromLatin1(key), stamps);
        }
    }
    (void)LogListParams(reply, reply, 1);
    (void)IsLogRecordInEntry(reply, reply, QStringLiteral("date"));
    const LogTypeMap types = ReadLogTypeItems(reply.isObject() ? reply["data"] : reply);
    QMap<QString, bool> pending;
    for (const auto& type : types)
        pending.insert(type.first, !LogTypeEnabled(type.second));
    (void)LogTypeSaveData(pending, types);
    LogSendConfig config;
    if (ReadLogSendConfig(reply, config))
        (void)LogSendParams(config);
    (void)ReadNotifyAdvancedSettings(reply);
    // The readers refuse what they cannot read; the builders still run on their defaults.
    const NotifyMailConf own = ReadOwnMailConf(reply).value_or(NotifyMailConf());
    bool welcome = false;
    const NotifyMailConf hollex = ReadHollexMailConf(reply, &welcome).value_or(NotifyMailConf());
    const NotifyMailExtras extras = ReadOwnMailExtras(reply).value_or(NotifyMailExtras());
    const int provider = DetectSmtpProvider(own, DefaultSmtpPresets());
    (void)NotifyOwnMailParams(extras, true, own, provider, JoinRecipients(own));
    (void)NotifyHollexMailParams(hollex, DetectSmtpProvider(hollex, DefaultSmtpPresets()), welcome, true, true, true);
    (void)SplitRecipients(text);
    (void)TestMailFailureText(TestMailFailureDetail(reply));
    const NotifyPushConf push = ReadOwnPushConf(reply).value_or(NotifyPushConf());
    NotifyPushConf hollexPush = ReadHollexPushMail(reply).value_or(NotifyPushConf());
    hollexPush.blMobile = ReadHollexPushMobile(reply).value_or(false);
    (void)HollexUnverified(hollexPush, reply);
    (void)NotifyPushOwnParams(extras, true, push);
    (void)NotifyHollexPushMailParams(hollexPush);
    (void)PushVerifyNoteText(push.unverified);
    for (int kind : {0, 1})
        for (const NotifyMobileDevice& device : ReadMobileDevices(reply, kind).value_or(QList<NotifyMobileDevice>()))
            (void)MobileUnpairParams(kind, device.targetId);
    for (const NotifyFilterItem& entry : ReadNotifyEventFilters(reply).value_or(QList<NotifyFilterItem>())) {
        Json::Value saved;
        entry.ToJson(saved);
        (void)entry.GetTitle();
        (void)entry.GetGroupTitle();
    }
    if (reply.isObject()) {
        NotifyFilterItem named(NotifyFilterItem::KIND_NAMED);
        named.FromJson(reply);
        Json::Value saved;
        named.ToJson(saved);
        (void)ParseNotifyCamList(reply["authCamList"]);
        (void)ParseNotifyIoList(reply["authIOList"]);
        (void)ParseNotifyDevList(reply["data"], true);
        (void)ParseNotifyDevList(reply["data"], false);
    }
    return 0;
}
