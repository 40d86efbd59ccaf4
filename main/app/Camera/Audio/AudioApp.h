#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/TwoWayAudio/UlvoBaseAudioOut.h"

class QLabel;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;

// The two-way audio window of one camera: the operator talks through the camera's speaker
// while it is open, and sets the camera's output gain, from a list or as a number in a
// range, or keeps the camera's own setting. OK saves and closes; Cancel and the header's
// close ask first when something changed. One per camera, at most five. GUI thread.
class AudioApp : public UlvoWindow
{
    Q_OBJECT
public:
    static constexpr int MAX_WINDOWS = 5;
    static constexpr int CAMERA_APP_TYPE = 5;
    // The gain shown while the camera keeps its own setting.
    static const QString kKeptGain;

    static AudioApp* Launch(QWidget* parent, int camId, int serverId, int camIdOnRecServer, const QString& name);
    static QList<AudioApp*> OpenWindows();

    AudioApp();
    ~AudioApp() override;

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;

    bool IsDirty();
    QString CurrentGainText() const;

    int GetCamId() const { return m_nCamId; }
    bool IsListMode() const { return m_blListMode; }
    bool IsRangeMode() const { return m_blRangeMode; }
    bool IsUnreadable() const { return m_blUnreadable; }
    UlvoCheckBox* GetKeepBox() const { return m_pKeepBox; }
    UlvoComboBox* GetGainCombo() const { return m_pGainCombo; }
    UlvoLineEdit* GetGainEdit() const { return m_pGainEdit; }
    QWidget* GetListRow() const { return m_pListRow; }
    QWidget* GetRangeRow() const { return m_pRangeRow; }
    QLabel* GetMicLabel() const { return m_pMicLabel; }
    QWidget* GetMicIcon() const { return m_pMicIcon; }
    UlvoBaseAudioOut* GetAudioOut() const { return m_pAudioOut; }
    // Replaces the audio output (tests hand in a recording double); the window owns it.
    void SetAudioOut(UlvoBaseAudioOut* audioOut);

public slots:
    void SlotSave();
    void SlotCheckClose();
    void SlotClose();
    void SlotKeepSetting(bool blKeep);
    void SlotGainRangeChanged();
    void SlotMicStateChanged(UlvoBaseAudioOut::MIC_STATE State);

private:
    void BuildContent();
    void Open();
    void Load();
    void LoadDone(bool success, const Json::Value& data, const Json::Value& params);
    void SaveDone(bool success, const Json::Value& data, const Json::Value& params);
    void ShowSavedGainInEdit();
    QString Title() const;

    int m_nCamId = 0;
    int m_nServerId = 0;
    int m_nCamIdOnRecServer = 0;
    QString m_strCamName;
    bool m_blListMode = false;
    // The last load failed or could not be read.
    bool m_blUnreadable = false;
    bool m_blRangeMode = false;
    bool m_blSavedKeep = false;
    QString m_strSavedGain;
    int m_nGainMin = 0;
    int m_nGainMax = 0;
    bool m_blPendingKeep = false;
    QString m_strPendingGain;
    UlvoBaseAudioOut* m_pAudioOut = nullptr;
    QWidget* m_pContent = nullptr;
    UlvoCheckBox* m_pKeepBox = nullptr;
    QWidget* m_pListRow = nullptr;
    QLabel* m_pListLabel = nullptr;
    UlvoComboBox* m_pGainCombo = nullptr;
    QWidget* m_pRangeRow = nullptr;
    QLabel* m_pRangeLabel = nullptr;
    UlvoLineEdit* m_pGainEdit = nullptr;
    QLabel* m_pMicLabel = nullptr;
    QWidget* m_pMicIcon = nullptr;
    QWidget* m_pIndicatorHost = nullptr;
};
