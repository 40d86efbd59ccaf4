#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

class UlvoLabel;
class UlvoTextEdit;

// The read-only window that shows the paths under which the server re-serves one camera's
// video (HTTP for MJPEG and MxPEG, RTSP and RTSP over HTTP otherwise, and the multicast path
// when multicast is on), asked for once when it is opened. GUI thread.
class RtspPathDisplayWindow : public UlvoWindow
{
    Q_OBJECT
public:
    enum Row { ROW_MJPEG_HTTP = 0, ROW_MXPEG_HTTP, ROW_RTSP, ROW_RTSP_OVER_HTTP, ROW_MULTICAST, ROW_COUNT };

    RtspPathDisplayWindow();

    void LoadStreamPath(int camId, const QString& camName, int videoType, bool multicast);

    UlvoLabel* GetCaption(int row) const { return m_captions.value(row); }
    UlvoTextEdit* GetField(int row) const { return m_fields.value(row); }
    // Which rows a camera shows: its video type decides, multicast adds the last row.
    static QList<int> VisibleRows(int videoType, bool multicast);
    // The five paths of a reply's first "pathInfos" element, in row order; empty where a
    // member is missing or no text.
    static QStringList ReadStreamPaths(const Json::Value& data);

private:
    void StreamPathBack(bool ok, const Json::Value& data);
    void UpdateRows();

    QList<UlvoLabel*> m_captions;
    QList<UlvoTextEdit*> m_fields;
    int m_videoType = 0;
    bool m_multicast = false;
};
