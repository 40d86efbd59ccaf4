#pragma once
#include <QObject>
#include <QString>

// The signals of a camera editor, which is a plain interface beside its widget base
// (AbstractCameraEdit): the pages connect to these through the editor they were given,
// whatever editor that is. Owned by the editor; GUI thread.
class CameraEditSignals : public QObject
{
    Q_OBJECT
signals:
    // The operator confirmed another camera model (its key in the vendor list).
    void SigModelChanged(QString strModel);
};
