#pragma once
#include "gui/OsdPanel/UlvoOsdFeatureBase.h"
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QWidget>

class UlvoMovieWidget;

// Where each shown icon of the row goes: the type (PLACEHOLDER for the kept analytics gap)
// and its rectangle in a row `width` pixels wide. Icons are packed right to left in type
// order, pause at the far right, without gaps.
struct OsdIconSlot
{
    int type;
    QRect rect;
};
QList<OsdIconSlot> LayOutOsdIcons(const QMap<int, bool>& visible, bool reserveAnalyticsSlot, int large, int width);

// The row of status icons at the top right of a tile's overlay (pause, analytics alarm
// and activity, joystick, hardware acceleration). It paints pixmaps only and lets the
// pointer through. Child of the overlay; GUI thread.
class UlvoOsdIconPanel : public QWidget, public UlvoOsdFeatureBase
{
    Q_OBJECT
public:
    static constexpr int PLACEHOLDER = -1;
    static constexpr int TOP = 10;
    static constexpr int RIGHT_MARGIN = 10;

    explicit UlvoOsdIconPanel(QWidget* overlay);

    void SetIconVisible(int iconType, bool visible);
    void SetReserveAnalyticsIconSlot(bool reserve) { m_blReserveAnalyticsSlot = reserve; }
    void SetLarge(int large) { m_nLarge = large; }
    int GetLarge() const { return m_nLarge; }
    void UpdateGeometry(const QSize& overlaySize);
    void Clear();
    UlvoMovieWidget* GetSpinner() const { return m_pSpinner; }
    static int IconSize(int large) { return large ? 32 : 24; }
    static QString IconPath(int large, int iconType);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap GetIconPixmap(int iconType);
    void ShowIfNeeded();

    bool m_blReserveAnalyticsSlot = false;
    int m_nLarge = 0;
    QMap<int, bool> m_Visible;
    QMap<QPair<int, int>, QPixmap> m_PixmapCache;
    UlvoMovieWidget* m_pSpinner;
};
