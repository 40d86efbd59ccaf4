/*
 * Turns a reply's forwarding settings into a LogSendConfig and back into request params, and holds
 * the rules for the port field's text.
 */
#include "main/app/Log/LogSendRules.h"

#include "lib/Json/UlvoMemberReader.h"
#include "main/app/Log/LogListRules.h"
#include "main/misc/Debug/DebugLogger.h"

bool ReadLogSendConfig(const Json::Value& data, LogSendConfig& config)
{
    if (!data.isObject() || !data.isMember("logSendCfg") || !data["logSendCfg"].isObject())
        return false;
    UlvoMemberReader read(data["logSendCfg"]);
    // Filled apart from config, which is assigned only once each member was readable, so a failed
    // read leaves the caller's values as they were.
    LogSendConfig values;
    values.enableSend = read.Bool("enable_send", false);
    values.destination = read.Text("destination_ip", false);
    values.port = read.Int("port", 0);
    values.protocol = read.Text("protocol", false);
    values.format = read.Text("format", false);
    values.enableSsl = read.Bool("enable_ssl", false);
    // Shown and saved, defaults would replace the server's destination.
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::LOG, "log sending settings", read);
        return false;
    }
    config = values;
    return true;
}

Json::Value LogSendParams(const LogSendConfig& config)
{
    Json::Value cfg(Json::objectValue);
    cfg["destination_ip"] = config.destination.toStdString();
    cfg["enable_send"] = config.enableSend;
    cfg["enable_ssl"] = config.enableSsl;
    cfg["format"] = config.format.toStdString();
    cfg["port"] = config.port;
    cfg["protocol"] = config.protocol.toStdString();
    Json::Value params(Json::objectValue);
    params["logSendCfg"] = cfg;
    return params;
}

QString LogSendPortText(int port)
{
    return port == 0 ? QString() : QString::number(port);
}

bool IsLogSendPortValid(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    // The length test also turns down padded numbers: "65535" passes, "65536" fails the range, and
    // "000080" fails with six characters although it reads as 80.
    return ok && text.size() <= 5 && port >= 1 && port <= 65535;
}
