#pragma once
#include "main/misc/View/Layout/LayoutConf.h"
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// The current layout of one view area: the channel of each location, the grid and its
// cells, each view's rectangle, the video size of each camera cell and the one-screen
// mode in which one view fills the area. GUI thread.
class ViewLayout : public QObject
{
public:
    static constexpr int MAX_LOCATIONS = 100;
    // Pixels between views and between the views and the area's edges.
    static constexpr int VIEW_GAP = 2;

    ViewLayout();

    // A layout record as a value; the current layout is left alone. The live view
    // passes false (analytics keep a channel off the GPU), the timeline true. Without
    // readGroupMembers a camera group's channel is read without its members.
    static LayoutConf CreateLayoutConf(const Json::Value& layout, bool allowHwWithAnalytics,
                                       bool readGroupMembers = true);
    void LoadLayout(const Json::Value& layout, bool allowHwWithAnalytics);
    // Whether LoadLayout reads the members of the camera groups: the live view shows them in
    // turn, the timeline, whose cells show no group, needs none of them. On by default.
    void SetReadsGroupMembers(bool on) { m_blReadsGroupMembers = on; }
    // Makes the record current; one-screen mode survives while type and cells stay.
    void ApplyLayoutConf(const LayoutConf& conf);
    // Records the video sizes of the record's camera channels.
    void AddChnInfo(const LayoutConf& conf);
    void SetLayoutType(int type);
    // Rebuilds the cells from the position text when it holds four numbers per view;
    // otherwise logs and keeps the cells.
    void SetChannelPosList(const QString& posList);

    // The channel at a location; a default one is inserted when there is none.
    ChannelInfo& GetChannel(int location);
    QSize GetVideoSize(int location) const;
    QRect GetViewRect(int index) const;
    int GetViewCount() const;
    bool IsSingleView() const;
    bool IsOneScreenMode() const { return m_blOneScreen; }
    void SetOneScreenMode(bool on) { m_blOneScreen = on; }
    void ToggleOneScreenMode() { m_blOneScreen = !m_blOneScreen; }
    // The area of the views, one pixel inside the given rectangle on every side.
    void SetLayoutRect(const QRect& rect);
    QRect GetLayoutRect() const { return m_LayoutRect; }
    LayoutConf& GetLayoutConf() { return m_Conf; }
    const LayoutConf& GetLayoutConf() const { return m_Conf; }

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetLayoutType() const { return m_nLayoutType; }
    const std::vector<LayoutCell>& GetCells() const { return m_Cells; }

private:
    LayoutConf m_Conf;
    QSize m_VideoSizes[MAX_LOCATIONS];
    QString m_strPosList;
    bool m_blOneScreen = false;
    bool m_blReadsGroupMembers = true;
    int m_nViewCount = 1;
    int m_nColumns = 1;
    int m_nRows = 1;
    int m_nLayoutType = 1;
    std::vector<LayoutCell> m_Cells;
    QRect m_LayoutRect;
};
