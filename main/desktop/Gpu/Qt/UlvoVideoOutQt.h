#pragma once
#include "main/desktop/Gpu/Common/UlvoVideoOutBase.h"
#include <QWidget>
#include <cstdint>
#include <functional>

class QPainter;
class WidgetView;
struct SwsContext;

// The software renderer page of a video view: paints the view's picture for this paint
// (its oldest display copy, or the one painted last) stretched to the whole widget, with
// the analytics overlay on top, or the video background colour when there is none.
// Lives and paints on the GUI thread; its parent widget is the view's widget.
class UlvoVideoOutQt : public QWidget, public UlvoVideoOutBase
{
    Q_OBJECT
public:
    explicit UlvoVideoOutQt(WidgetView* view);
    ~UlvoVideoOutQt() override;

    // Whether pictures are scaled to the widget by FFmpeg instead of by Qt: the
    // operator's "useFFmpegScale" desktop setting, which registers itself as the source.
    using FFmpegScaleSource = std::function<bool()>;
    static void SetFFmpegScaleSource(FFmpegScaleSource source);
    // Whether pictures are scaled by FFmpeg now (false without a source).
    static bool IsFFmpegScaleOn();

    void DrawImg(QPainter* painter, const VideoPic* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WidgetView* m_pView;
    SwsContext* m_pScaler = nullptr;
    uint8_t* m_pScaled = nullptr;
};
