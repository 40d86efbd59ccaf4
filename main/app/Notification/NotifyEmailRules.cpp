#include "main/app/Notification/NotifyEmailRules.h"

#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Notification/NotifyReplyRead.h"

#include <QStringList>

const QString kNotifyPasswordPlaceholder = QStringLiteral("########");

namespace {
std::string Std(const QString& text)
{
    return text.toStdString();
}
} // namespace

void NotifyMailConf::MovePrimary()
{
    if (primary.isEmpty()) {
        primary = secondary;
        secondary.clear();
    }
}

QString SmtpProviderName(int provider)
{
    switch (provider) {
    case SMTP_GMAIL: return QStringLiteral("GMAIL");
    case SMTP_YAHOO: return QStringLiteral("YAHOO");
    case SMTP_OUTLOOK: return QStringLiteral("OUTLOOK");
    case SMTP_QQ: return QStringLiteral("QQ");
    default: return QStringLiteral("CUSTOM");
    }
}

QString SmtpProviderTextKey(int provider)
{
    switch (provider) {
    case SMTP_GMAIL: return QStringLiteral("tq_notification_smtp_provider_gmail");
    case SMTP_YAHOO: return QStringLiteral("tq_notification_smtp_provider_yahoo");
    case SMTP_OUTLOOK: return QStringLiteral("tq_notification_smtp_provider_outlook");
    case SMTP_QQ: return QStringLiteral("tq_notification_smtp_provider_qq");
    default: return QStringLiteral("tq_notification_smtp_provider_custom");
    }
}

NotifySmtpPresetMap DefaultSmtpPresets()
{
    NotifySmtpPresetMap presets;
    presets.insert(SMTP_GMAIL, {QStringLiteral("smtp.gmail.com"), 465, true, true});
    presets.insert(SMTP_YAHOO, {QStringLiteral("smtp.mail.yahoo.com"), 587, true, true});
    presets.insert(SMTP_OUTLOOK, {QStringLiteral("smtp.office365.com"), 587, true, true});
    presets.insert(SMTP_QQ, {QStringLiteral("smtp.qq.com"), 465, true, true});
    return presets;
}

NotifySmtpPreset SmtpPresetOf(const NotifySmtpPresetMap& presets, int provider)
{
    return presets.value(provider, NotifySmtpPreset());
}

int DetectSmtpProvider(const NotifyMailConf& conf, const NotifySmtpPresetMap& presets)
{
    if (conf.preset.server.isEmpty())
        return SMTP_GMAIL;
    for (auto it = presets.constBegin(); it != presets.constEnd(); ++it) {
        if (it.value() != conf.preset)
            continue;
        if (it.key() == SMTP_GMAIL && conf.blEnable && !conf.blOAuth)
            return SMTP_CUSTOM;
        return it.key();
    }
    return SMTP_CUSTOM;
}

QPair<QString, QString> SplitRecipients(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    return qMakePair(parts.value(0).trimmed(), parts.value(1).trimmed());
}

QString JoinRecipients(const NotifyMailConf& conf)
{
    return conf.secondary.isEmpty() ? conf.primary : conf.primary + QLatin1Char(';') + conf.secondary;
}

NotifyMailConf ReadOwnMailConf(const Json::Value& data)
{
    NotifyMailConf conf;
    conf.blEnable = NotifyReadBool(data, "mailEnable", false);
    conf.primary = NotifyReadText(data, "primaryEmail");
    conf.secondary = NotifyReadText(data, "secondaryEmail");
    conf.subjectPrefix = NotifyReadText(data, "subjectPrefix");
    conf.preset.server = NotifyReadText(data, "smtpServer");
    conf.preset.port = NotifyReadInt(data, "smtpServerPort", 25);
    conf.preset.auth = NotifyReadBool(data, "auth", true);
    conf.user = NotifyReadText(data, "authUserName");
    conf.password = NotifyReadText(data, "authPassword", false);
    conf.preset.ssl = NotifyReadBool(data, "ssl", true);
    conf.senderName = NotifyReadText(data, "senderName");
    conf.senderMail = NotifyReadText(data, "senderMail");
    conf.blOAuth = NotifyReadBool(data, "oauthApply", false);
    conf.MovePrimary();
    return conf;
}

NotifyMailConf ReadHollexMailConf(const Json::Value& data, bool* sendWelcome)
{
    NotifyMailConf conf;
    const Json::Value none;
    const Json::Value& info = data.isObject() ? data["smtp_info"] : none;
    const Json::Value& auth = data.isObject() ? data["smtp_auth"] : none;
    conf.blEnable = NotifyReadBool(data, "enable_mail", false);
    if (data.isObject()) {
        conf.primary = NotifyArrayText(data["mail"], 0);
        conf.secondary = NotifyArrayText(data["mail"], 1);
    }
    conf.subjectPrefix = NotifyReadText(data, "subject_prefix");
    conf.preset.server = NotifyReadText(info, "server");
    conf.preset.port = NotifyReadInt(info, "port", 25);
    conf.preset.ssl = NotifyReadBool(info, "ssl", true);
    conf.preset.auth = NotifyReadBool(auth, "enable", true);
    conf.user = NotifyReadText(auth, "user");
    conf.password = kNotifyPasswordPlaceholder;
    conf.senderName = NotifyReadText(data, "sender_name");
    conf.senderMail = NotifyReadText(data, "sender_mail");
    conf.blOAuth = NotifyReadBool(data, "enable_oauth", false);
    if (sendWelcome)
        *sendWelcome = NotifyReadBool(data, "send_welcome_mail", false);
    conf.MovePrimary();
    return conf;
}

NotifyMailExtras ReadOwnMailExtras(const Json::Value& data)
{
    NotifyMailExtras extras;
    extras.attachSnapshot = NotifyReadBool(data, "attachSnapshot", true);
    extras.enableInterval = NotifyReadBool(data, "enableInterval", false);
    extras.msgInterval = NotifyReadInt(data, "msgInterval", 1);
    return extras;
}

Json::Value NotifyOwnMailParams(const NotifyMailExtras& extras, bool ownMode, const NotifyMailConf& edited,
                                int provider, const QString& recipientsText)
{
    Json::Value params(Json::objectValue);
    params["attachSnapshot"] = extras.attachSnapshot;
    params["enableInterval"] = extras.enableInterval;
    params["msgInterval"] = extras.msgInterval;
    if (!ownMode)
        return params;
    params["mailMethod"] = edited.blEnable ? 2 : 0;
    params["mailEnable"] = edited.blEnable;
    params["primaryEmail"] = Std(edited.primary);
    params["secondaryEmail"] = Std(edited.secondary);
    params["subjectPrefix"] = Std(edited.subjectPrefix);
    params["smtpServer"] = Std(edited.preset.server);
    params["smtpServerPort"] = edited.preset.port;
    params["auth"] = edited.preset.auth;
    params["authUserName"] = Std(edited.user);
    params["authPassword"] = Std(edited.password);
    params["ssl"] = edited.preset.ssl;
    params["senderName"] = Std(edited.senderName);
    params["senderMail"] = Std(edited.senderMail);
    params["smtpServerProvider"] = Std(SmtpProviderName(provider));
    params["mail_recipient"] = Std(recipientsText);
    if (edited.blEnable && provider == SMTP_GMAIL) {
        params["oauthApply"] = true;
        params["expiresIn"] = Json::Int64(edited.expiresIn);
        params["refreshToken"] = Std(edited.refreshToken);
    } else {
        params["oauthApply"] = false;
    }
    return params;
}

Json::Value NotifyHollexMailParams(const NotifyMailConf& edited, int provider, bool sendWelcome, bool authChanged,
                                   bool userChanged, bool passwordChanged)
{
    Json::Value params(Json::objectValue);
    Json::Value mail(Json::arrayValue);
    mail.append(Std(edited.primary));
    mail.append(Std(edited.secondary));
    params["mail"] = mail;
    params["primaryEmail"] = Std(edited.primary);
    params["secondaryEmail"] = Std(edited.secondary);
    params["enable_mail"] = edited.blEnable;
    params["subject_prefix"] = Std(edited.subjectPrefix);
    Json::Value info(Json::objectValue);
    info["server"] = Std(edited.preset.server);
    info["port"] = edited.preset.port;
    info["ssl"] = edited.preset.ssl;
    if (provider == SMTP_CUSTOM)
        info["oauth"] = false;
    params["smtp_info"] = info;
    if (provider == SMTP_GMAIL && edited.blEnable) {
        params["oauthApply"] = true;
        params["enable_oauth"] = true;
        Json::Value oauth(Json::objectValue);
        oauth["refresh_token"] = Std(edited.refreshToken);
        oauth["expires_in"] = Json::Int64(edited.expiresIn);
        params["smtp_oauth"] = oauth;
    }
    if (authChanged || userChanged || passwordChanged) {
        Json::Value auth(Json::objectValue);
        auth["enable"] = edited.preset.auth;
        auth["user"] = Std(edited.user);
        // Hollex keeps the stored password when "pass" is absent; only a typed one is sent.
        if (passwordChanged)
            auth["pass"] = Std(edited.password);
        params["smtp_auth"] = auth;
    }
    params["sender_name"] = Std(edited.senderName);
    params["sender_mail"] = Std(edited.senderMail);
    params["send_welcome_mail"] = sendWelcome;
    return params;
}

QString TestMailFailureDetail(const Json::Value& reply)
{
    if (GetErrorCode(reply) == 507)
        return TranslateTextKey("tq_notification_google_auth_failed");
    if (!reply.isObject() || !reply["error"].isObject())
        return QString();
    const Json::Value& errors = reply["error"]["errors"];
    if (errors.isObject() && errors["param1"].isString())
        return QString::fromStdString(errors["param1"].asString());
    return QString();
}

QString TestMailFailureText(const QString& detail)
{
    const QString failed = TranslateTextKey("tq_notification_mail_test_failed");
    if (detail.isEmpty())
        return failed;
    return QStringLiteral("<span>%1<br>%2</span>").arg(failed, detail.toHtmlEscaped());
}
