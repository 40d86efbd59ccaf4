/*
 * Translates push-service settings and paired devices between the server's JSON and the program's
 * records. The server application and Hollex use different member names and shapes, so each has
 * its own readers and body builders, while the device functions choose names by kind. A reader
 * fetches all its members first and then asks once whether they were readable, giving none if not.
 * The functions keep no state, so the caller combines the separate Hollex parts itself.
 */
#include "main/app/Notification/NotifyPushRules.h"

#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStringList>

void NotifyPushConf::MovePrimary()
{
    // Keeps the rule that a lone recipient is the primary one: an empty primary with secondary "b"
    // becomes primary "b" and an empty secondary. With both empty nothing changes.
    if (primary.isEmpty()) {
        primary = secondary;
        secondary.clear();
    }
}

std::optional<NotifyPushConf> ReadOwnPushConf(const Json::Value& data)
{
    UlvoMemberReader read(data);
    NotifyPushConf conf;
    conf.blEnable = read.Bool("ulvoMailEnable", false);
    conf.primary = read.Text("primaryEmail");
    conf.secondary = read.Text("secondaryEmail");
    conf.blMobile = read.Bool("mobileEnable", false);
    conf.unverified = read.Text("unverifiedMails");
    // Asked after the last member, so that one check covers all the reads above.
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "push-service settings", read);
        return std::nullopt;
    }
    conf.MovePrimary();
    return conf;
}

std::optional<NotifyPushConf> ReadHollexPushMail(const Json::Value& data)
{
    UlvoMemberReader read(data);
    NotifyPushConf conf;
    conf.blEnable = read.Bool("enable_mail", false);
    // The recipients are told apart by position alone: entry 0 is the primary, entry 1 the
    // secondary. blMobile and unverified keep their defaults, as this reply is not asked for them.
    conf.primary = read.ArrayText("mail", 0);
    conf.secondary = read.ArrayText("mail", 1);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "Hollex push-service mail settings", read);
        return std::nullopt;
    }
    conf.MovePrimary();
    return conf;
}

std::optional<bool> ReadHollexPushMobile(const Json::Value& data)
{
    UlvoMemberReader read(data);
    const bool mobile = read.Bool("mobile_enable", false);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "Hollex push-service mobile setting", read);
        return std::nullopt;
    }
    // The result has three states, so a caller must test for a value before using it: an optional
    // holding false still counts as true in a condition.
    return mobile;
}

std::optional<QString> HollexUnverified(const NotifyPushConf& conf, const Json::Value& status)
{
    UlvoMemberReader read(status);
    const QStringList known{read.ArrayText("verified_mail", 0), read.ArrayText("verified_mail", 1)};
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "Hollex verification status", read);
        return std::nullopt;
    }
    QStringList unverified;
    for (const QString& mail : {conf.primary, conf.secondary})
        if (!mail.isEmpty() && !known.contains(mail))
            unverified << mail;
    // An empty text means that every recipient is verified, which differs from none, where the
    // status could not be read.
    return unverified.join(QLatin1Char(','));
}

Json::Value NotifyPushOwnParams(const NotifyMailExtras& extras, bool ownMode, const NotifyPushConf& edited)
{
    Json::Value params(Json::objectValue);
    params["attachSnapshot"] = extras.attachSnapshot;
    params["enableInterval"] = extras.enableInterval;
    params["msgInterval"] = extras.msgInterval;
    // Outside own mode the members are left out altogether, so the body carries no recipient or
    // switch values from the edited record.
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
    // The primary is added even when empty, so that the secondary stays at entry 1. An empty
    // primary with secondary "b" gives ["", "b"], which ReadHollexPushMail turns back into primary
    // "b".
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
    // The recipients go in as the caller's text, beside the two stored addresses; nothing here
    // checks that they agree.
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
    // The insert closes the body's font tag, shows the addresses in their own colour and opens the
    // body's tag again, so the tags still pair up inside the outer text. Escaping keeps characters
    // such as < in an address from being read as markup.
    body.replace(
        QStringLiteral("{0}"),
        QStringLiteral("</font><font color = #53BBFF>%1</font><font color = #36434D>").arg(unverified.toHtmlEscaped()));
    // Both texts are filled in by one arg call, so a %1 or %2 inside the translated note is left
    // as it stands.
    return QStringLiteral("<font color = #1CA600>%1</font> <font color = #36434D>%2</font>").arg(head, body);
}

std::optional<QList<NotifyMobileDevice>> ReadMobileDevices(const Json::Value& data, int kind)
{
    UlvoMemberReader read(data);
    const Json::Value list = read.Array("list");
    const bool hollex = kind == 1;
    QList<NotifyMobileDevice> devices;
    // Starts from the list itself, and one unreadable device is enough to turn it false.
    bool readable = read.IsReadable();
    for (const Json::Value& element : list) {
        UlvoMemberReader member(element);
        NotifyMobileDevice device;
        device.targetId = member.Int(hollex ? "target_id" : "targetId", -1);
        device.appVersion = member.Text(hollex ? "app_version" : "appVersion");
        device.deviceName = member.Text(hollex ? "device_name" : "deviceName");
        device.firmwareVersion = member.Text(hollex ? "firmware_version" : "firmwareVersion");
        // The loop goes on after an unreadable device so that each one is logged, though the whole
        // list is refused in the end.
        if (!member.IsReadable()) {
            LogUnreadableReply(DebugLogger::NOTIFICATION, "paired mobile device", member);
            readable = false;
        }
        devices << device;
    }
    if (!readable) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "paired mobile devices", read);
        return std::nullopt;
    }
    return devices;
}

Json::Value MobileUnpairParams(int kind, int targetId)
{
    Json::Value params(Json::objectValue);
    // For target id 42, kind 0 gives {"targetIds": "42"} and kind 1 gives {"target_id_list":
    // "42"}.
    params[kind == 1 ? "target_id_list" : "targetIds"] = std::to_string(targetId);
    return params;
}
