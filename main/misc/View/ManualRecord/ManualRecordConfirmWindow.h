#pragma once
#include "gui/Window/UlvoWindow.h"

class UlvoRadioButton;
class UlvoWordWrapLabel;

// Asks, when a view with manual recording running is left, whether manual recording is to
// stop. Exactly one of the three signals is emitted before the window closes and deletes
// itself. The target index is the caller's (the layout being switched to).
class ManualRecordConfirmWindow : public UlvoWindow
{
    Q_OBJECT
public:
    explicit ManualRecordConfirmWindow(const int& severalCameras);

    void SetTargetIndex(int index) { m_TargetIndex = index; }
    int GetTargetIndex() const { return m_TargetIndex; }
    UlvoRadioButton* GetStopButton() const { return m_pStop; }
    UlvoRadioButton* GetKeepButton() const { return m_pKeep; }

signals:
    void SigStopManualRecording();
    void SigKeepManualRecording();
    void SigCancel();

public slots:
    void SlotOk();

private:
    void InitContent();

    int m_SeveralCameras;
    int m_TargetIndex = -1;
    UlvoWordWrapLabel* m_pLabel = nullptr;
    UlvoRadioButton* m_pStop = nullptr;
    UlvoRadioButton* m_pKeep = nullptr;
};
