#pragma once
#include "main/desktop/Gpu/VideoOut/UlvoVideoOutBase.h"
#include <QImage>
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
    // The overlay ready to blend: a non-premultiplied one converted to premultiplied
    // pixels once per overlay and shown part, others as they are. A converted one found
    // fully transparent is not blended at all.
    const QImage& BlendableOverlay(const QImage& overlay, quint64 revision);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static bool IsAllTransparent(const QImage& premultiplied);

    WidgetView* m_pView;
    SwsContext* m_pScaler = nullptr;
    uint8_t* m_pScaled = nullptr;
    // The premultiplied copy of the overlay and what it was made from.
    QImage m_Premultiplied;
    quint64 m_nPremultipliedRevision = 0;
    const uchar* m_pPremultipliedFrom = nullptr;
    QSize m_PremultipliedSize;
    bool m_bPremultipliedClear = false;
};
