#include "main/app/Notification/NotifyPushRules.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Notification/NotifyReplyRead.h"

#include <QStringList>

void NotifyPushConf::MovePrimary()
{
    if (primary.isEmpty()) {
        primary = secondary;
        secondary.clear();
    }
}

NotifyPushConf ReadOwnPushConf(const Json::Value& data)
{
    NotifyPushConf conf;
    conf.blEnable = NotifyReadBool(data, "ulvoMailEnable", false);
    conf.primary = NotifyReadText(data, "primaryEmail");
    conf.secondary = NotifyReadText(data, "secondaryEmail");
    conf.blMobile = NotifyReadBool(data, "mobileEnable", false);
    conf.unverified = NotifyReadText(data, "unverifiedMails");
    conf.MovePrimary();
    return conf;
}

NotifyPushConf ReadHollexPushMail(const Json::Value& data)
{
    NotifyPushConf conf;
    conf.blEnable = NotifyReadBool(data, "enable_mail", false);
    if (data.isObject()) {
        conf.primary = NotifyArrayText(data["mail"], 0);
        conf.secondary = NotifyArrayText(data["mail"], 1);
    }
    conf.MovePrimary();
    return conf;
}

bool ReadHollexPushMobile(const Json::Value& data)
{
    return NotifyReadBool(data, "mobile_enable", false);
}

QString HollexUnverified(const NotifyPushConf& conf, const Json::Value& status)
{
    const Json::Value none;
    const Json::Value& verified = status.isObject() ? status["verified_mail"] : none;
    const QStringList known{NotifyArrayText(verified, 0), NotifyArrayText(verified, 1)};
    QStringList unverified;
    for (const QString& mail : {conf.primary, conf.secondary})
        if (!mail.isEmpty() && !known.contains(mail))
            unverified << mail;
    return unverified.join(QLatin1Char(','));
}

Json::Value NotifyPushOwnParams(const NotifyMailExtras& extras, bool ownMode, const NotifyPushConf& edited)
{
    Json::Value params(Json::objectValue);
    params["attachSnapshot"] = extras.attachSnapshot;
    params["enableInterval"] = extras.enableInterval;
    params["msgInterval"] = extras.msgInterval;
    if (ownMode) {
        params["ulvoMailEnable"] = edited.blEnable;
        params["primaryEmail"] = edited.primary.toStdString();
        params["secondaryEmail"] = edited.secondary.toStdString();
        params["mobileEnable"] = edited.blMobile;
    }
    return params;
}

Json::Value NotifyHollexPushMailParams(const NotifyPushConf& edited)
{
    Json::Value params(Json::objectValue);
    params["enable_mail"] = edited.blEnable;
    Json::Value mail(Json::arrayValue);
    mail.append(edited.primary.toStdString());
    if (!edited.secondary.isEmpty())
        mail.append(edited.secondary.toStdString());
    params["mail"] = mail;
    return params;
}

Json::Value NotifyPushTestParams(const NotifyPushConf& current, const NotifyMailExtras& extras,
                                 const QString& recipientsText)
{
    Json::Value params(Json::objectValue);
    params["ulvoMailEnable"] = current.blEnable;
    params["mail_recipient"] = recipientsText.toStdString();
    params["mobileEnable"] = current.blMobile;
    params["attachSnapshot"] = extras.attachSnapshot;
    params["enableInterval"] = extras.enableInterval;
    params["msgInterval"] = extras.msgInterval;
    params["primaryEmail"] = current.primary.toStdString();
    params["secondaryEmail"] = current.secondary.toStdString();
    return params;
}

QString PushVerifyNoteText(const QString& unverified)
{
    const QString head = TranslateTextKey("tq_common_note") + TranslateTextKey("tq_common_common_colon");
    QString body = TranslateTextKey("tq_notification_push_mail_verify_note");
    body.replace(QStringLiteral("{0}"),
                 QStringLiteral("</font><font color = #53BBFF>%1</font><font color = #36434D>").arg(unverified.toHtmlEscaped()));
    return QStringLiteral("<font color = #1CA600>%1</font> <font color = #36434D>%2</font>").arg(head, body);
}

QList<NotifyMobileDevice> ReadMobileDevices(const Json::Value& data, int kind)
{
    QList<NotifyMobileDevice> devices;
    if (!data.isObject() || !data["list"].isArray())
        return devices;
    const bool hollex = kind == 1;
    for (const Json::Value& element : data["list"]) {
        NotifyMobileDevice device;
        device.targetId = NotifyReadInt(element, hollex ? "target_id" : "targetId", -1);
        device.appVersion = NotifyReadText(element, hollex ? "app_version" : "appVersion");
        device.deviceName = NotifyReadText(element, hollex ? "device_name" : "deviceName");
        device.firmwareVersion = NotifyReadText(element, hollex ? "firmware_version" : "firmwareVersion");
        devices << device;
    }
    return devices;
}

Json::Value MobileUnpairParams(int kind, int targetId)
{
    Json::Value params(Json::objectValue);
    params[kind == 1 ? "target_id_list" : "targetIds"] = std::to_string(targetId);
    return params;
}
