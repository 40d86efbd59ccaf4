#pragma once
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"

#include <QVector>

class UlvoOsdIconPanel;

// The live preview of the analytics window (458 x 338): it plays the camera with the tile's
// analytics bound in its zone-editing mode, turns the edited zone into the region text the
// server keeps, and frames the picture while a simulation runs. The analytics knows it as the
// settings window's player: the picture's repaints hook the analysis in and apply the setting,
// and tell whether it plays through SigEnableAllBtn (on each change). While a simulation runs
// the alert icon the analysis raises shows in the status icon row at the top right. GUI thread.
class AnalyticsPlayerWin : public UlvoPreviewPlayer
{
    Q_OBJECT
public:
    static constexpr int kGridColumns = 40;
    static constexpr int kGridRows = 30;
    static constexpr int kFocusPieces = 12;

    explicit AnalyticsPlayerWin(QWidget* parent = nullptr);
    ~AnalyticsPlayerWin() override;

    void Play(const MediaInfo& info);
    bool IsPlaying();
    // Empty for none, occlusion and focus lost; the corners "x0,y0,...,y3," for loitering
    // (1/10000 of the view); otherwise 1200 digits, 30 rows of 40 cells, "1" inside the zone.
    QString GetRegionString();
    bool IsRegionChanged();
    bool HasRegion();
    bool HasObjectSize();
    void SetDwellTime(int seconds);
    void SetObjectSize(int percent);
    void SetSensitivity(int value);
    // 0 add cells, 1 erase cells, 2 select the whole grid, 3 clear the zone.
    void SetZoneOperation(int operation);
    bool StartAnalytics() override;
    bool StopAnalytics() override;
    bool IsAnalyticsSettingsPlayer() override { return true; }
    void EnableAllButtons(bool on) override;

    QWidget* GetFocusPiece(int index) const { return m_focus.value(index); }
    UlvoOsdIconPanel* GetIconPanel() const { return m_pIconPanel; }
    // Places the twelve pieces around the frame rectangle.
    void SetupFocusFrame(const QRect& frame);

signals:
    void SigEnableAllBtn(bool blEnable);

public slots:
    void SlotShowAlertIcon(int Type);

private:
    QVector<QWidget*> m_focus;
    UlvoOsdIconPanel* m_pIconPanel;
    int m_nAlertIcon = -1;
    int m_nReportedPlaying = -1;
};
