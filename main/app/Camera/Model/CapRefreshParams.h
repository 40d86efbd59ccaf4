#pragma once
#include <QString>

// What identifies a camera for a capability load: filled from a saved camera
// (CamInfo::FillCapRefreshParams), by the batch wizards, or from an editor's widgets.
// Each source reads only the fields it needs.
class CapRefreshParams
{
public:
    virtual ~CapRefreshParams() = default;

    int camId = 0;
    QString vendor;
    QString model;
    QString firmware;
    QString ip;
    int port = 0;
    QString channel;
    QString user;
    QString password;
    QString streamingType;
    QString sourcePath;
    QString videoType;
};
