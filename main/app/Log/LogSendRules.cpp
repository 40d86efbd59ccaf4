#include "main/app/Log/LogSendRules.h"

#include "main/app/Log/LogListRules.h"

bool ReadLogSendConfig(const Json::Value& data, LogSendConfig& config)
{
    if (!data.isObject() || !data.isMember("logSendCfg") || !data["logSendCfg"].isObject())
        return false;
    const Json::Value& cfg = data["logSendCfg"];
    config = LogSendConfig();
    config.enableSend = cfg["enable_send"].isBool() && cfg["enable_send"].asBool();
    config.destination = cfg["destination_ip"].isString() ? QString::fromStdString(cfg["destination_ip"].asString()) : QString();
    config.port = LogJsonInt(cfg["port"], 0);
    config.protocol = cfg["protocol"].isString() ? QString::fromStdString(cfg["protocol"].asString()) : QString();
    config.format = cfg["format"].isString() ? QString::fromStdString(cfg["format"].asString()) : QString();
    config.enableSsl = cfg["enable_ssl"].isBool() && cfg["enable_ssl"].asBool();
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
    return ok && text.size() <= 5 && port >= 1 && port <= 65535;
}
