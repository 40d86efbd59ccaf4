#pragma once
#include <QString>

// A parsed media address, as the network readers and the HTTP client take it.
struct UrlInfo
{
    QString protocol;
    QString username;
    QString password;
    QString host;
    QString path;
    QString option;
    QString cookie;
    int port = 0;
    int secondPort = 0;
    bool secure = false;
};
