#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>
#include <QString>

// The forwarding settings of the syslog page as plain values, so that tests and fuzz
// targets read what the page reads.
struct LogSendConfig
{
    bool enableSend = false;
    QString destination;
    int port = 0;
    QString protocol; // "tcp" or "udp"; "" when the page has none chosen
    QString format;   // "BSD" or "IETF"; "" when none
    bool enableSsl = false;
};

// Reads "logSendCfg" of a reply's data; false when it is missing or no object. Members of
// the wrong type read as their defaults.
bool ReadLogSendConfig(const Json::Value& data, LogSendConfig& config);
// {"logSendCfg": ...} with every one of the six keys.
Json::Value LogSendParams(const LogSendConfig& config);
// The port field's text of a stored port: "" for 0.
QString LogSendPortText(int port);
// A port the page may save while forwarding is on.
bool IsLogSendPortValid(const QString& text);
