#pragma once
#include "media/common_lib/src/FPSCalculator.h"
#include "media/common_lib/src/VideoView.h"
#include <QMutex>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>

class QStackedLayout;
class WidgetView;

// Makes the renderer page of a render type for a view, as a child of the view's widget.
// The renderers sit above the media library, so start-up installs the factory.
using VideoOutFactory = QWidget* (*)(int renderType, WidgetView* view);
void SetVideoOutFactory(VideoOutFactory factory);

// The size of a view's widget as decoding threads read it. Shared, so that a thread never
// touches the widget itself, which its parent may delete on the GUI thread at any time;
// a deleted widget leaves an empty size.
class SharedViewSize
{
public:
    QSize Get() const;
    void Set(const QSize& size);

private:
    mutable QMutex m_Lock;
    QSize m_Size;
};

// The widget of a WidgetView: its renderer pages in a stacked layout (index = render
// type). It remembers its size for the view, which reads it from decoding threads.
class VideoViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VideoViewWidget(QWidget* parent);
    ~VideoViewWidget() override;
    std::shared_ptr<SharedViewSize> SizeBox() const { return m_Size; }
    // Records the current size; also called after a geometry change of a hidden widget,
    // which gets its resize event only when shown.
    void StoreSize();
    QStackedLayout* Pages() const { return m_pPages; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QStackedLayout* m_pPages;
    std::shared_ptr<SharedViewSize> m_Size = std::make_shared<SharedViewSize>();
};

// The video view the players put on screen: a VideoView with a widget that holds the
// renderer pages, repainted through the process-wide refresh controller. The owner
// deletes it on the GUI thread; the widget (a child of the parent given) goes with it.
class WidgetView : public VideoView
{
public:
    explicit WidgetView(QWidget* parent);
    ~WidgetView() override;

    bool SetViewRect(const QRect& rect) override;
    void DoSetGeometry(const QRect& rect) override;
    QRect GetViewRect() override;
    void UpdateView() override;
    void SetViewVisible(bool visible) override;
    double GetFps() override { return m_Fps.GetFPS(); }
    void SlotChangeRenderType(int type) override;

    // The part of the analytics overlay that matches the shown part of the video, over
    // the overlay's pixels without a copy; null without a visible overlay or a picture.
    // The revision, when asked for, changes with every overlay handed to the view.
    QImage GetOverlayImage(quint64* revision = nullptr);
    void UnregisterPages();
    QWidget* GetWidget() const { return m_pWidget; }
    QWidget* CurrentPage() const;

private:
    QPointer<VideoViewWidget> m_pWidget;
    std::shared_ptr<SharedViewSize> m_Size;
    FPSCalculator m_Fps;
};

// A new WidgetView whose widget is a child of parent; the caller owns it.
VideoView* CreateWidgetView(QWidget* parent);
