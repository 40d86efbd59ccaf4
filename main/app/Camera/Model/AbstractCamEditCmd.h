#pragma once
#include "main/app/Camera/Model/CamEditCmdParams.h"

#include <QList>
#include <QObject>
#include <QVariant>

class AbstractCameraEdit;
class CamEditCmdExecutor;

// One step of filling one setting of a camera editor (clear the channel combo, load its
// choices, select the stored channel, show it). Commands are created without a parent and
// owned by the executor they are added to, which runs them in the order of their key
// (setting w, step t, rank r). A command reaches widgets only through the editor's indexes
// and checks what it needs first; a failed check logs and leaves the widgets alone.
class AbstractCamEditCmd : public QObject
{
    Q_OBJECT
public:
    // Step kinds t.
    enum STEP {
        STEP_CLEAR = 1,
        STEP_LOAD = 2,
        STEP_SELECT = 3,
        STEP_ENABLE = 5,
        STEP_RESYNC = 6,
        STEP_RELOAD = 7,
        STEP_SHOW = 8,
        STEP_COMPLETE = 9,
    };

    AbstractCamEditCmd(int t, int r, int w);
    ~AbstractCamEditCmd() override;

    int GetT() const { return t; }
    int GetR() const { return r; }
    int GetW() const { return w; }
    // A null executor is refused; the previous one stays.
    void SetCmdExecutor(CamEditCmdExecutor* executor);
    CamEditCmdExecutor* GetCmdExecutor() const { return executor; }

    // The executor always calls this one; its base runs Execute().
    virtual void Execute(const CamEditCmdParams& params);
    virtual void Execute();

protected:
    AbstractCameraEdit* GetCameraEdit() const;
    bool CheckCameraEdit() const;
    bool CheckCapInfo() const;
    bool CheckCamInfo() const;
    bool CheckRuleEngine() const;
    // Every index has a widget (asked with no options, in list order).
    bool CheckEditors(const QList<int>& indexes) const;
    QVariant Field(const QString& name) const;
    void SaveField(const QString& name, const QVariant& value);

private:
    int t;
    int r;
    int w;
    CamEditCmdExecutor* executor = nullptr;
};
