#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Notification/NotifyEmailRules.h"

#include <QList>
#include <QString>
#include <optional>

// One set of push-service settings, as the server application or Hollex keeps it.
struct NotifyPushConf
{
    bool blEnable = false;
    QString primary;
    QString secondary;
    bool blMobile = false;
    // Recipients that have not confirmed their address yet, separated by ",".
    QString unverified;

    void MovePrimary();
};

// Each reader gives none when a member is there but cannot be read (logged), so that no
// default is shown as the server's value and saved back; missing members take defaults.
std::optional<NotifyPushConf> ReadOwnPushConf(const Json::Value& data);
// Hollex keeps the mail part and the mobile switch apart; the mail part fills the record.
std::optional<NotifyPushConf> ReadHollexPushMail(const Json::Value& data);
std::optional<bool> ReadHollexPushMobile(const Json::Value& data);
// The recipients of `conf` that neither "verified_mail" entry of a Hollex "status" names.
std::optional<QString> HollexUnverified(const NotifyPushConf& conf, const Json::Value& status);

// The own "SetSetting" body; without ownMode only the options that always stay in the
// application's set.
Json::Value NotifyPushOwnParams(const NotifyMailExtras& extras, bool ownMode, const NotifyPushConf& edited);
// The Hollex mail "set" body: "mail" holds the second recipient only when there is one.
Json::Value NotifyHollexPushMailParams(const NotifyPushConf& edited);
Json::Value NotifyPushTestParams(const NotifyPushConf& current, const NotifyMailExtras& extras,
                                 const QString& recipientsText);
// The rich text of the note under unverified recipients.
QString PushVerifyNoteText(const QString& unverified);

// One mobile device paired through the maker's app of a kind: 0 Lumeye (the server
// application's), 1 Ferrowin (Hollex's).
struct NotifyMobileDevice
{
    int targetId = -1;
    QString appVersion;
    QString deviceName;
    QString firmwareVersion;
};
// None when the list or one of its devices cannot be read.
std::optional<QList<NotifyMobileDevice>> ReadMobileDevices(const Json::Value& data, int kind);
// The unpair body of a kind: the id as a decimal string.
Json::Value MobileUnpairParams(int kind, int targetId);
