#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/desktop/Download/DownloadTaskInfo.h"

class ClipDisplayWidget;
class QLabel;
class UlvoDateTimeFieldWidget;
class UlvoRadioButton;

// Downloads a recording whole or as a clip between a start and a stop chosen to the second
// (within the recording, start before stop, at least 10 s apart). Finish queues one task
// with the download manager and closes the window. Opened as a desktop window by its caller.
class ClipsDownloadWidget : public UlvoWindow
{
    Q_OBJECT
public:
    static constexpr int kMinClipSec = 10;

    ClipsDownloadWidget();

    void SetMediaInfo(const MediaInfo& info, int sourceKind);
    void SetTask(const DownloadTaskInfo& task);
    void SetRange(int start, int stop);
    DownloadTaskInfo MakeDownloadTask() const { return m_task; }
    // Puts the chosen file's name (and the clip's range) into the task Finish queues;
    // false when the clip's times are incomplete or illegal.
    bool PrepareFinishTask();

    UlvoRadioButton* GetWholeRadio() const { return m_pWholeRadio; }
    UlvoRadioButton* GetClipRadio() const { return m_pClipRadio; }
    UlvoDateTimeFieldWidget* GetStartField() const { return m_pStartField; }
    UlvoDateTimeFieldWidget* GetStopField() const { return m_pStopField; }
    ClipDisplayWidget* GetDisplay() const { return m_pDisplay; }
    QLabel* GetWarningLabel() const { return m_pWarningLabel; }
    QLabel* GetRangeLabel() const { return m_pRangeLabel; }

public slots:
    void SlotStartDownload();
    void SlotClose();
    void SlotSetClipsDownloadEnabled(bool blEnable);
    void SlotUpdateClipsDisplayWidget();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshFields();
    void ResetOptions();
    QString MakeFileName(int a, int b) const;
    bool FieldsUsable() const;

    QLabel* m_pIntroLabel;
    QWidget* m_pOptionsBox;
    DownloadTaskInfo m_task;
    int m_startTime = 0;
    int m_stopTime = 0;
    UlvoRadioButton* m_pWholeRadio;
    UlvoRadioButton* m_pClipRadio;
    QLabel* m_pRangeLabel;
    QLabel* m_pStartCaption;
    QLabel* m_pStopCaption;
    QLabel* m_pWarningLabel;
    ClipDisplayWidget* m_pDisplay;
    UlvoDateTimeFieldWidget* m_pStartField;
    UlvoDateTimeFieldWidget* m_pStopField;
};
