#pragma once
#include "main/misc/View/LiveviewView.h"

class IntercomLogPanel;

// The live tile of a camera with an intercom: plays the camera and shows the intercom log
// panel to the right of the video. It answers tile type 100 whatever its channel says, so
// that applying the same layout again keeps the tile and its panel. GUI thread.
class IntercomView : public LiveviewView
{
    Q_OBJECT
public:
    static constexpr int kIntercomTileType = 100;

    explicit IntercomView(QWidget* parent);

    int GetItemType() override { return kIntercomTileType; }
    // Starts the panel on the tile's camera once the layout has been applied.
    void StartIntercomPanel();

    IntercomLogPanel* GetIntercomPanel() const { return m_pIntercomPanel; }

public slots:
    void SlotExpandPanel(bool blExpand);

private:
    IntercomLogPanel* m_pIntercomPanel = nullptr;
};
