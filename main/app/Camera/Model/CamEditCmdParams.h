#pragma once
#include <QMetaType>
#include <QString>

// What every edit command of one run is given: which editor it fills and where its Select
// steps take their values from. The six strings carry the camera a batch add is working on.
struct CamEditCmdParams
{
    enum EDITOR_KIND {
        KIND_QUICK = 0,
        KIND_EDIT = 1,
        KIND_ADD = 2,
        KIND_MODEL_FILTER = 3,
        KIND_BATCH_ADD = 4,
    };
    // Data sources of the Select steps.
    enum DATA_SOURCE { SOURCE_CAP = 0, SOURCE_CAM_INFO = 1, SOURCE_RULE = 2 };

    int editorKind = KIND_EDIT;
    int capSource = SOURCE_CAP;
    int ruleSource = SOURCE_CAP;
    QString vendor;
    QString model;
    QString firmware;
    QString channel;
    QString mountType;
    QString tvStandard;
};

Q_DECLARE_METATYPE(CamEditCmdParams)
