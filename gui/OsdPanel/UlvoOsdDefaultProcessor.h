#pragma once
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"

// The processor that is always there: pointer movement shows the button bar, a release
// closes the bar's child panel. While the child panel is open it holds a locked control
// right, so the other processors wait until it closes.
class UlvoOsdDefaultProcessor : public UlvoOsdProcessorBase
{
    Q_OBJECT
public:
    static constexpr int PRIORITY = 2;

    explicit UlvoOsdDefaultProcessor(UlvoOsdPanel* owner);

    void HandleEvent(QEvent* event) override;
    // 1 (open hand) where the picture can be dragged, else 0 (arrow).
    void SetIdleCursor(int cursorIndex) { m_nIdleCursor = cursorIndex; }
    int GetIdleCursor() const { return m_nIdleCursor; }

signals:
    void SigHideChildBtnPanel();

public slots:
    void SlotSetChildBtnPanelVisible(bool blVisible);

protected:
    void OnGainControl() override;
    void OnLoseControl() override {}

private:
    int m_nIdleCursor = 0;
};
