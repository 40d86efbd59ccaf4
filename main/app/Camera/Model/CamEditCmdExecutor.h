#pragma once
#include "main/app/Camera/Model/CamEditCmdParams.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

class AbstractCamEditCmd;
class AbstractCameraEdit;
class QWidget;

// Runs the edit commands of a camera editor (its Qt parent) in one fixed order: by setting,
// then step, then rank, so that a vendor is filled before its models and a mount type before
// its channels whatever order the commands were queued in. Widget updates of the editor are
// off during a run, so a run of a hundred commands repaints once. Commands of one run share
// a field store, emptied at the start of every run. Not re-entrant: commands block the
// signals of the widgets they change, so no change slot queues a new run during one.
class CamEditCmdExecutor : public QObject
{
    Q_OBJECT
public:
    explicit CamEditCmdExecutor(QObject* parent = nullptr);
    ~CamEditCmdExecutor() override;

    // Takes ownership and appends.
    void AddCommand(AbstractCamEditCmd* cmd);
    void ClearCommands();
    void ExecuteAll();
    // Runs every command with a distinct key whose setting is at least `priority`.
    void ExecuteFromPriority(int priority);

    CamEditCmdParams GetParams() const { return params; }
    void SetParams(const CamEditCmdParams& newParams) { params = newParams; }
    AbstractCameraEdit* GetCameraEdit() const { return cameraEdit; }
    const QList<AbstractCamEditCmd*>& GetCommands() const { return commands; }

    QVariant GetField(const QString& name) const { return fields.value(name); }
    void SetField(const QString& name, const QVariant& value) { fields.insert(name, value); }

private:
    CamEditCmdParams params;
    AbstractCameraEdit* cameraEdit = nullptr;
    QWidget* widget = nullptr;
    QList<AbstractCamEditCmd*> commands;
    QHash<QString, QVariant> fields;
};
