#pragma once
#include "lib/Json/JsonValue.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <optional>

// The outgoing mail server of a notification e-mail set.
struct NotifySmtpPreset
{
    QString server;
    int port = 25;
    bool auth = true;
    bool ssl = true;

    bool operator==(const NotifySmtpPreset& other) const
    {
        return server == other.server && port == other.port && auth == other.auth && ssl == other.ssl;
    }
    bool operator!=(const NotifySmtpPreset& other) const { return !(*this == other); }
};

// One set of e-mail notification settings, as the server application or Hollex keeps it.
struct NotifyMailConf
{
    bool blOAuth = false;
    bool blEnable = false;
    qint64 expiresIn = 0;
    QString primary;
    QString secondary;
    QString subjectPrefix;
    NotifySmtpPreset preset;
    QString user;
    QString password;
    QString senderName;
    QString senderMail;
    QString refreshToken;

    // An empty first recipient takes the second one's place.
    void MovePrimary();
};

enum SMTP_PROVIDER { SMTP_GMAIL = 0, SMTP_YAHOO, SMTP_OUTLOOK, SMTP_QQ, SMTP_CUSTOM, SMTP_PROVIDER_COUNT };

using NotifySmtpPresetMap = QMap<int, NotifySmtpPreset>;

// Hollex never hands out the stored password: the field shows this in its place.
extern const QString kNotifyPasswordPlaceholder;

QString SmtpProviderName(int provider);
QString SmtpProviderTextKey(int provider);
// The four public providers; the custom entry is added once a load has been shown.
NotifySmtpPresetMap DefaultSmtpPresets();
NotifySmtpPreset SmtpPresetOf(const NotifySmtpPresetMap& presets, int provider);
// The provider a loaded record is shown with: no server means Gmail; a preset match wins
// in provider order, but a Gmail match of a record sending without a sign-in is custom.
int DetectSmtpProvider(const NotifyMailConf& conf, const NotifySmtpPresetMap& presets);

// The recipients field split at ";" (empty parts kept), each part trimmed.
QPair<QString, QString> SplitRecipients(const QString& text);
QString JoinRecipients(const NotifyMailConf& conf);

// The settings of a reply, or none when a member is there but cannot be read (logged):
// defaults in its place would be shown as the server's values and saved back. Missing
// members take their defaults.
std::optional<NotifyMailConf> ReadOwnMailConf(const Json::Value& data);
std::optional<NotifyMailConf> ReadHollexMailConf(const Json::Value& data, bool* sendWelcome);

struct NotifyMailExtras
{
    bool attachSnapshot = true;
    bool enableInterval = false;
    int msgInterval = 1;
};
std::optional<NotifyMailExtras> ReadOwnMailExtras(const Json::Value& data);

// The own "SetSetting" body. With ownMode false only the three options that always stay
// in the server application's set are sent.
Json::Value NotifyOwnMailParams(const NotifyMailExtras& extras, bool ownMode, const NotifyMailConf& edited,
                                int provider, const QString& recipientsText);
// The Hollex "set" body. "smtp_auth" goes only when one of its fields changed, and its
// "pass" only when the password itself changed, so the placeholder is never stored.
Json::Value NotifyHollexMailParams(const NotifyMailConf& edited, int provider, bool sendWelcome, bool authChanged,
                                   bool userChanged, bool passwordChanged);

// The detail of a failed test mail: the text of code 507, else the server's "param1".
QString TestMailFailureDetail(const Json::Value& reply);
QString TestMailFailureText(const QString& detail);
