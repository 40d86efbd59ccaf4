#pragma once
#include <QString>
#include <QtGlobal>

// One recording as the timeline and smart-search apps list it. It lives beside the
// stream descriptions built from it, below the apps that fill it, so the libraries stay
// free of circles.
struct RecordingSegment
{
    int camId = 0;      // id of the camera's source entry
    int recEvtType = 0; // 0 a recording, 1 an alert event, 2 a transaction event
    int eventId = 0;    // id on the recording server, else the id
    int archId = 0;     // archive task; 0 for the server's own recordings
    int imageWidth = 0;
    int imageHeight = 0;
    bool blRecording = false; // still being written
    int startTime = 0;        // seconds since the epoch
    int stopTime = 0;
    int videoType = 0;
    qint64 sizeBytes = 0;
    QString audioFormat; // empty for video without audio
    QString folder;
    QString filePrefix;
};
