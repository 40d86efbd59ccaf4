/*
 * Converts e-mail settings between server replies, one common NotifyMailConf and save requests,
 * for the application's own mail service and for that of Hollex. The readers return either a
 * complete configuration or nothing, and move a lone second recipient to first place.
 * DetectSmtpProvider then derives the provider from the configuration, and the two parameter
 * builders use the provider to decide which OAuth members to send. The functions keep no state
 * between calls; the caller passes in what the user has changed.
 */
#include "main/app/Notification/NotifyEmailRules.h"

#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStringList>

// Stands in the configuration for a Hollex password, which the reader does not take from the
// reply. While it is unchanged, passwordChanged must be false, or these characters would be sent
// as the password.
const QString kNotifyPasswordPlaceholder = QStringLiteral("########");

namespace {
std::string Std(const QString& text)
{
    // toStdString encodes as UTF-8, so non-ASCII names and subjects survive in the JSON.
    return text.toStdString();
}
} // namespace

void NotifyMailConf::MovePrimary()
{
    // With only a second recipient B, the result is primary B and an empty secondary. With both
    // empty, nothing changes.
    if (primary.isEmpty()) {
        primary = secondary;
        secondary.clear();
    }
}

QString SmtpProviderName(int provider)
{
    switch (provider) {
    case SMTP_GMAIL:
        return QStringLiteral("GMAIL");
    case SMTP_YAHOO:
        return QStringLiteral("YAHOO");
    case SMTP_OUTLOOK:
        return QStringLiteral("OUTLOOK");
    case SMTP_QQ:
        return QStringLiteral("QQ");
    // Takes SMTP_CUSTOM and unlisted numbers alike, so the server always gets a name.
    default:
        return QStringLiteral("CUSTOM");
    }
}

QString SmtpProviderTextKey(int provider)
{
    switch (provider) {
    case SMTP_GMAIL:
        // Returns a text key, not display text; the caller has to translate it.
        return QStringLiteral("tq_notification_smtp_provider_gmail");
    case SMTP_YAHOO:
        return QStringLiteral("tq_notification_smtp_provider_yahoo");
    case SMTP_OUTLOOK:
        return QStringLiteral("tq_notification_smtp_provider_outlook");
    case SMTP_QQ:
        return QStringLiteral("tq_notification_smtp_provider_qq");
    default:
        return QStringLiteral("tq_notification_smtp_provider_custom");
    }
}

NotifySmtpPresetMap DefaultSmtpPresets()
{
    // SMTP_CUSTOM has no entry here, so SmtpPresetOf answers it with a default-constructed preset.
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
    // Without a stored server there is nothing to compare, and Gmail is the starting choice.
    if (conf.preset.server.isEmpty())
        return SMTP_GMAIL;
    for (auto it = presets.constBegin(); it != presets.constEnd(); ++it) {
        if (it.value() != conf.preset)
            continue;
        // For enabled mail, both parameter builders turn SMTP_GMAIL into an OAuth request. An
        // enabled account on the Gmail server without OAuth is therefore shown as custom, so that
        // saving keeps its user and password login. With mail disabled it still counts as Gmail.
        if (it.key() == SMTP_GMAIL && conf.blEnable && !conf.blOAuth)
            return SMTP_CUSTOM;
        return it.key();
    }
    return SMTP_CUSTOM;
}

QPair<QString, QString> SplitRecipients(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    // value() gives empty text for a missing part, so one address yields an empty second. "A; B
    // ;C" gives A and B; the third part is dropped.
    return qMakePair(parts.value(0).trimmed(), parts.value(1).trimmed());
}

QString JoinRecipients(const NotifyMailConf& conf)
{
    // The separator appears only with a second recipient: A alone gives "A", A and B give "A;B",
    // which SplitRecipients takes apart again.
    return conf.secondary.isEmpty() ? conf.primary : conf.primary + QLatin1Char(';') + conf.secondary;
}

std::optional<NotifyMailConf> ReadOwnMailConf(const Json::Value& data)
{
    UlvoMemberReader read(data);
    NotifyMailConf conf;
    conf.blEnable = read.Bool("mailEnable", false);
    conf.primary = read.Text("primaryEmail");
    conf.secondary = read.Text("secondaryEmail");
    conf.subjectPrefix = read.Text("subjectPrefix");
    conf.preset.server = read.Text("smtpServer");
    conf.preset.port = read.Int("smtpServerPort", 25);
    conf.preset.auth = read.Bool("auth", true);
    conf.user = read.Text("authUserName");
    conf.password = read.Text("authPassword", false);
    conf.preset.ssl = read.Bool("ssl", true);
    conf.senderName = read.Text("senderName");
    conf.senderMail = read.Text("senderMail");
    conf.blOAuth = read.Bool("oauthApply", false);
    // Asked once, after the last read, so that it covers all members. One unreadable member
    // rejects the whole reply, which keeps fallback values such as port 25 from passing as the
    // server's settings.
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "e-mail settings", read);
        return std::nullopt;
    }
    conf.MovePrimary();
    return conf;
}

std::optional<NotifyMailConf> ReadHollexMailConf(const Json::Value& data, bool* sendWelcome)
{
    UlvoMemberReader read(data);
    UlvoMemberReader info = read.Object("smtp_info");
    UlvoMemberReader auth = read.Object("smtp_auth");
    NotifyMailConf conf;
    conf.blEnable = read.Bool("enable_mail", false);
    // The recipients come as an array here, position 0 being the first and 1 the second.
    conf.primary = read.ArrayText("mail", 0);
    conf.secondary = read.ArrayText("mail", 1);
    conf.subjectPrefix = read.Text("subject_prefix");
    conf.preset.server = info.Text("server");
    conf.preset.port = info.Int("port", 25);
    conf.preset.ssl = info.Bool("ssl", true);
    conf.preset.auth = auth.Bool("enable", true);
    conf.user = auth.Text("user");
    conf.password = kNotifyPasswordPlaceholder;
    conf.senderName = read.Text("sender_name");
    conf.senderMail = read.Text("sender_mail");
    conf.blOAuth = read.Bool("enable_oauth", false);
    // Read before the check below, so that an unreadable value here rejects the reply too.
    const bool welcome = read.Bool("send_welcome_mail", false);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "Hollex e-mail settings", read);
        return std::nullopt;
    }
    // Written only on success; after a failure the caller's variable keeps its value. A null
    // pointer means the caller does not want it.
    if (sendWelcome)
        *sendWelcome = welcome;
    conf.MovePrimary();
    return conf;
}

std::optional<NotifyMailExtras> ReadOwnMailExtras(const Json::Value& data)
{
    UlvoMemberReader read(data);
    NotifyMailExtras extras;
    extras.attachSnapshot = read.Bool("attachSnapshot", true);
    extras.enableInterval = read.Bool("enableInterval", false);
    extras.msgInterval = read.Int("msgInterval", 1);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "notification message options", read);
        return std::nullopt;
    }
    // These options go back unchanged through NotifyOwnMailParams, so a save of the mail settings
    // does not reset them.
    return extras;
}

Json::Value NotifyOwnMailParams(const NotifyMailExtras& extras, bool ownMode, const NotifyMailConf& edited,
                                int provider, const QString& recipientsText)
{
    Json::Value params(Json::objectValue);
    params["attachSnapshot"] = extras.attachSnapshot;
    params["enableInterval"] = extras.enableInterval;
    params["msgInterval"] = extras.msgInterval;
    // Outside own mode only the three message options are sent, so the request carries no mail
    // account members.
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
    // The recipients as one text, exactly as passed in, next to the two separate addresses above.
    params["mail_recipient"] = Std(recipientsText);
    // The token members go along only for enabled Gmail. In all other cases, disabled Gmail
    // included, oauthApply is sent as false rather than left out.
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
    // Appended even when empty, so the array always has two entries and ReadHollexMailConf finds
    // each address at its position.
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
    // Unlike in NotifyOwnMailParams, the OAuth members are absent, not false, when this does not
    // apply.
    if (provider == SMTP_GMAIL && edited.blEnable) {
        params["oauthApply"] = true;
        params["enable_oauth"] = true;
        Json::Value oauth(Json::objectValue);
        oauth["refresh_token"] = Std(edited.refreshToken);
        oauth["expires_in"] = Json::Int64(edited.expiresIn);
        params["smtp_oauth"] = oauth;
    }
    // The login block is left out when nothing in it changed. If only the user changed, it holds
    // "enable" and "user" but no "pass".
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
    // Tested first, so this code gives its own text whatever details the reply carries.
    if (GetErrorCode(reply) == 507)
        return TranslateTextKey("tq_notification_google_auth_failed");
    // The types are checked level by level, because looking up a member by name is valid only on
    // an object or null value. A reply of another shape gives empty text, and TestMailFailureText
    // then shows the general message alone.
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
    // The detail may come from the server and is escaped, so that a "<" in it is shown and not
    // read as markup. Both texts go into one arg call, which replaces the markers in a single
    // pass: a "%1" or "%2" inside either text stays as it is.
    return QStringLiteral("<span>%1<br>%2</span>").arg(failed, detail.toHtmlEscaped());
}
