#pragma once
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class AbstractCameraEdit;
class UlvoFakeExtEngine;

// The camera editor's rule engine: reads the editor's current video choices into a
// parameter object, runs ULVO.TQ.RB.CameraSelector.GetRuledSelections of the rule scripts
// with the camera's capability and keeps the selection it returns: which streams exist, how
// recording, live view and mobile use them, and which resolutions, frame rates, bit-rate
// controls, qualities and bit rates each stream offers and has chosen. The getters answer
// from the kept selection; each returns its empty value while there is none. A run that
// throws, is refused (a rule text outside the allowed vocabulary) or is stopped by the
// engine's watchdog leaves no selection, so an editor never fills its fields from it.
// Owned by its editor; GUI thread, runs are synchronous.
class RbCameraSelector : public QObject
{
    Q_OBJECT
public:
    // Why a run is asked for (the change the operator made).
    enum ACTION {
        LOAD_OPTION = 0,
        REMOTE_CAP = 100,
        SEL_MODEL = 200,
        SEL_CHANNEL = 300,
        SEL_TV_STANDARD = 400,
        SEL_VIDEO_TYPE = 500,
        SEL_AUDIO_TYPE = 600,
        SEL_FOV = 700,
        SEL_STREAM_NO = 800,
        SEL_RESOLUTION = 900,
        SEL_FPS = 1000,
        SEL_BITRATE_CTRL = 1100,
        SEL_VBR = 1200,
        SEL_CBR = 1300,
        SEL_MOUNT_TYPE = 1400,
        SEL_FIRMWARE = 1500,
    };

    explicit RbCameraSelector(QObject* parent = nullptr);
    ~RbCameraSelector() override;

    // A null editor is refused; the old binding stays.
    void SetCameraEdit(AbstractCameraEdit* editor);
    // The capability source type (2, a user-defined camera, changes the audio choices).
    void SetCapType(int capType);
    // The camera cap as JSON text (the source's GetCurrentCameraCapStr); "" for none.
    void SetCameraCap(const QString& capJson);
    // Runs the rules for an action; a trigger outside 1 to 4 means none.
    void GetRuledSelection(int action, int trigStmNo);
    // The same after SetCameraCap, unless capJson is a null string.
    void GetRuledSelection(const QString& capJson, int action, int trigStmNo);
    bool IsSelectionReady() const;
    // The kept selection as JSON text ("" without one); for logs and tests.
    QString GetSelectionJson();
    UlvoFakeExtEngine* GetEngine() const { return m_engine; }

    // Camera-wide getters.
    QStringList GetVideoFormatList();
    QString GetCurrentVideoFormat();
    QStringList GetAudioFormatList();
    QString GetCurrentAudioFormat();
    bool GetFovCap();
    QStringList GetFovList();
    QString GetCurrentFov();
    QList<int> GetStmList();
    int GetRecordStm();
    int GetLiveStm();
    int GetMobileStm();

    // Per-stream getters, by stream number.
    QStringList GetResoList(int stmNo);
    QStringList GetFpsList(int stmNo);
    QStringList GetBitRateList(int stmNo);
    bool IsSmartBitRate(int stmNo);
    QStringList GetQualityList(int stmNo);
    QStringList GetCbrList(int stmNo);
    bool GetCbrListCap(int stmNo);
    QList<int> GetCbrRange(int stmNo);
    bool GetCbrRangeCap(int stmNo);
    QString GetCurrentReso(int stmNo);
    QString GetCurrentFps(int stmNo);
    QString GetCurrentQuality(int stmNo);
    QString GetCurrentBitRate(int stmNo);
    QString GetCurrentSmartBitRate(int stmNo);
    QString GetCurrentCbr(int stmNo);
    QString GetCurrentAvgBitrate(int stmNo);

private:
    QJSValue GetStmParams();
    QJSValue GetStmAlloc();
    QJSValue GetStmConfigList(const QJSValue& alloc, const QJSValue& params);
    QJSValue GetSingleStmConfig(int stmNo, const QJSValue& params);
    int FindSelectionIdx(int stmNo, bool logNotReady = true);
    std::optional<QJSValue> Read(const QString& path) const;
    // The option set of a stream: its entry of "stmOptList", or nothing (logged).
    std::optional<QJSValue> StreamOptions(int stmNo, int level, const char* notFound);
    std::optional<QJSValue> StreamConfig(int stmNo, int level, const char* notFound);
    QString LogJson(const QJSValue& value);

    UlvoFakeExtEngine* m_engine;
    AbstractCameraEdit* m_editor = nullptr;
    QJSValue m_capability;
    int m_capType = 0;
    bool m_beforeFirstRun = true;
    std::optional<QJSValue> m_selection;
};
