#pragma once
#include <QList>
#include <QString>

// One preset of a patrol as the patrol page lists it.
struct PatrolPresetInfo
{
    QString name;
    int position = 0;
    int type = 0;
};

// The patrol a preview window walks through once: each preset after the stay time.
struct PatrolPreviewInfo
{
    int id = -1;
    int speed = 3;
    int stayTime = 5; // seconds
    QList<PatrolPresetInfo> presets;
    QString name;
};
