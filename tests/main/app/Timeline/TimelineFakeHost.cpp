/*
 * Builds the timeline strip's widgets at fixed places, with no window around them. The constructor
 * creates the content widget first, since the strip and the time tip are parented to it and the
 * remaining widgets to the strip. The pointers go into the widgets struct as they are made, while
 * content stays the owner. Vertical sizes follow stripHeight: at 500 the bars run from y 28 for
 * 433 pixels.
 */
#include "TimelineFakeHost.h"
#include "main/app/Timeline/Scale/UlvoTlBarWidget.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QLabel>
#include <QScrollBar>

TimelineFakeStrip::TimelineFakeStrip(int stripHeight) : content(new QWidget)
{
    // Three pixels taller than the strip, which starts at y 3.
    content->resize(1280, stripHeight + 3);
    TimelineStripWidgets& w = widgets;
    w.content = content.get();
    w.strip = new QWidget(content.get());
    w.strip->setGeometry(200, 3, 100, stripHeight);
    w.overallBar = new UlvoTimelineWidget(w.strip);
    w.overallBar->setGeometry(37, 28, 10, stripHeight - 67);
    for (int i = 0; i < 100; ++i) {
        auto* bar = new UlvoTimelineWidget(w.strip);
        // The view bars share one place and overlap until they are moved.
        bar->setGeometry(63, 28, 10, stripHeight - 67);
        w.viewBars.append(bar);
    }
    for (int i = 0; i < 33; ++i) {
        w.largeTicks.append(new UlvoTlBarWidget(true, w.strip));
        w.smallTicks.append(new UlvoTlBarWidget(false, w.strip));
    }
    for (int i = 0; i < 26; ++i) {
        w.unitsLabels.append(new QLabel(w.strip));
        w.tensLabels.append(new QLabel(w.strip));
    }
    w.timeTip = new QLabel(content.get());
    w.timeTip->setGeometry(297, 0, 76, 27);
    w.hoverLine = new QWidget(w.strip);
    w.hoverLine->setGeometry(37, 0, 59, 1);
    w.slider = new UlvoTlSlider(w.strip);
    w.slider->setRange(0, 86400);
    w.slider->setInvertedAppearance(true);
    w.slider->setGeometry(37, 21, 59, stripHeight - 52);
    w.scrollBar = new QScrollBar(Qt::Vertical, w.strip);
    // Minimum equals maximum, so there is nothing to scroll at first.
    w.scrollBar->setRange(1, 1);
    w.scrollBar->setGeometry(88, 27, 8, stripHeight - 65);
}
