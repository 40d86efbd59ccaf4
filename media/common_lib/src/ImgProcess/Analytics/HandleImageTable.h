#pragma once
#include <QSize>
#include <QString>

// The look of the analytics zone handles: their size and normal, hover and pressed
// images, scaled to the display. Built once per process on first use.
struct HandleImages
{
    QSize size;
    QString normal;
    QString hover;
    QString pressed;
};

// Key 0 is the handle of the zone editor; other keys give an empty entry.
const HandleImages& HandleImageTable(int key = 0);
