#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

#include <QStringList>

struct CamEdgeStgCap;
class CamInfo;

// What tells the record length, pre-recording and post-recording settings apart: their
// combo's editor index, their lists and default, the stored value and the words of their
// log lines. The three settings' commands share every step.
struct RecordTimeSetting
{
    int w;
    int index;
    int showIndex;    // -1: the setting is always shown
    const char* word; // "record interval"
    QStringList (*edgeList)(const CamEdgeStgCap& cap);
    QStringList (*fixedList)(const CamEdgeStgCap& cap);
    QString (*defaultText)(const CamEdgeStgCap& cap);
    bool (*hasEdgeList)(const CamEdgeStgCap& cap);
    QString (*stored)(const CamInfo& camInfo);
};

const RecordTimeSetting& RecordIntervalSetting();
const RecordTimeSetting& PrerecordTimeSetting();
const RecordTimeSetting& PostrecordTimeSetting();

// One step of a record-time setting; the setting's commands are named instances of it.
class RecordTimeCmd : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    RecordTimeCmd(const RecordTimeSetting& setting, int t, int r, int dataSource = -1);
    void Execute() override;

private:
    void Clear();
    void Load();
    void Select();
    void Reload();
    void Show();

    const RecordTimeSetting& setting;
    int dataSource;
};
