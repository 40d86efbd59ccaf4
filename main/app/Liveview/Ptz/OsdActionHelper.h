#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonValuePtr.h"
#include <QObject>
#include <functional>

struct sMediaInfo;
class QWidget;

// The camera actions of one tile's overlay that are no PTZ moves: manual recording, LED,
// wiper, speed dry and the clip download window. A new request of a kind aborts the
// pending one of the same kind, so only the last click's reply counts. Child of the
// tile's overlay; GUI thread.
class OsdActionHelper : public QObject
{
    Q_OBJECT
public:
    // Opens the clip download window for a stream over the given widget's app window;
    // installed by the playback side once it exists.
    using ClipDownloadOpener = std::function<void(const sMediaInfo&, QWidget*)>;
    static void SetClipDownloadOpener(ClipDownloadOpener opener);

    // info: the tile's stream record, read at every request; not owned, may be null.
    OsdActionHelper(QObject* parent, const sMediaInfo* info);
    // Where each request reads the tile's record instead, for a tile that rebuilds it from
    // its player on request; the source may answer null.
    void SetInfoSource(std::function<const sMediaInfo*()> source) { m_InfoSource = std::move(source); }

    int PendingRequest(int kind) const { return m_Pending[kind]; }
    enum { KIND_RECORD, KIND_WIPER, KIND_LED, KIND_SPEED_DRY, KIND_COUNT };

signals:
    void SigSendManualRecordingDone(bool blSuccess, JsonValuePtr pJsonParam);

public slots:
    void SlotSendManualRecording(bool blStartRec);
    void SlotSendLed(int Value);
    void SlotSendWiper(bool blActivate);
    void SlotSendSpeedDry();
    void SlotDownloadRecording();

private:
    void Send(int kind, const QString& api, const QString& method, int version, const Json::Value& params);
    void RecordDone(bool ok, const Json::Value& data);
    void WiperDone(bool ok);
    void LedDone(bool ok);
    void SpeedDryDone(bool ok);
    int ServerId() const;
    int CameraId() const;

    const sMediaInfo* Info() const { return m_InfoSource ? m_InfoSource() : m_pInfo; }

    const sMediaInfo* m_pInfo;
    std::function<const sMediaInfo*()> m_InfoSource;
    int m_Pending[KIND_COUNT] = {0, 0, 0, 0};
};
