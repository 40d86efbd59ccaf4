#pragma once
#include <QList>
#include <QString>

struct RecordingSegment;

// One recording of a timeline cell, as the day load fills it. The smart-search app
// shares the record; the timeline leaves the fields it does not read at their defaults.
// Times are seconds since the epoch.
struct RecordingSection
{
    QString audioFormat;
    int frameCount = 0;
    int cameraId = 0;
    int recordingId = 0;
    int archId = 0;
    int imageHeight = 0;
    int imageWidth = 0;
    bool isRecording = false;
    QString filePrefix;
    QString folder;
    int recordType = 0;
    int startTime = 0;
    int stopTime = 0;
    int videoType = 0;
    qint64 size = 0; // bytes
    // Read only by the smart search (ParseSectionArchiveFields): the lock state, the name
    // and the archive of the recording itself; the stream value stays 0.
    bool archived = false;
    QString name;
    int streamValue = 0;
};

// One run of a cell's event map: count 5-second slots of one event kind (0 = none).
struct EventSlotRun
{
    int count = 0;
    int kind = 0;
};

// A cell's run list covers at most one day of 5-second slots.
constexpr int kEventSlotsPerDay = 86400 / 5;
constexpr int kEventSlotSeconds = 5;

// The recording as the stream descriptions are built from it (FillMediaInfoFromRecording).
RecordingSegment SegmentOf(const RecordingSection& section);

using RecordingSectionList = QList<RecordingSection>;
using EventSlotRunList = QList<EventSlotRun>;
