#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>

// One camera entry of a status message: eight numbers and an optional analytics detail.
struct CamStatusEntry
{
    QString text;
    int camId = 0;
    int status = 0;
    int volume = 0;
    bool muted = false;
    int alertType = 0;
    int triggeredEvt = 0;
    bool hasDetail = false;
    QString detail;
};

// A device entry of the door, I/O-module, POS, server or digital-input sections.
struct StatusEntry
{
    QString text;
    int id = 0;
    int status = 0;
    int alertType = 0;
};

// One status message of a server's status stream, cut into its sections and entries.
// Sections run from their key to the next key; numbers that do not parse read as 0.
struct CamStatusMessage
{
    QMap<int, int> detectTypes; // camera id -> detection types, the last entry wins
    QString camDISection, statusSection, doorSection, ioModuleSection, posSection, hbSection;
    QList<StatusEntry> camDIs; // id = camera, status = digital-input value
    QList<CamStatusEntry> cameras;
    QList<StatusEntry> doors;
    QList<StatusEntry> ioModules;
    QList<StatusEntry> posDevices;
    QList<StatusEntry> hbStatuses; // id = server, status = server status
    int64_t alertLastTime = 0;
    int64_t alertDelayedLastTime = 0;
};

// False, leaving out untouched, when a required key is missing (every key but
// "alertdetecttype=").
bool ParseCamStatusMessage(const QString& text, CamStatusMessage* out);
