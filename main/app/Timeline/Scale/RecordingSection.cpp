/*
 * Copies a section into the RecordingSegment that the media info code works with, renaming
 * cameraId, recordingId, isRecording and size on the way; frameCount, recordType, archived, name
 * and streamValue are not carried over.
 */
#include "main/app/Timeline/Scale/RecordingSection.h"

#include "lib/MediaInfo/RecordingSegment.h"

RecordingSegment SegmentOf(const RecordingSection& section)
{
    RecordingSegment segment;
    segment.camId = section.cameraId;
    segment.eventId = section.recordingId;
    segment.archId = section.archId;
    segment.imageWidth = section.imageWidth;
    segment.imageHeight = section.imageHeight;
    segment.blRecording = section.isRecording;
    segment.startTime = section.startTime;
    segment.stopTime = section.stopTime;
    segment.videoType = section.videoType;
    segment.sizeBytes = section.size;
    segment.audioFormat = section.audioFormat;
    segment.folder = section.folder;
    segment.filePrefix = section.filePrefix;
    return segment;
}
