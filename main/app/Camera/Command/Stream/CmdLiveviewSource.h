#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// Where desktop and mobile viewers take a camera's live stream from, and with which profile.
// The source is the run's capability source.
class CmdLiveviewSourceClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdLiveviewSourceClear();
    void Execute(const CamEditCmdParams& params) override;
};

// Fills the choices; for a camera that serves one stream only, choosing "From camera" warns
// about the extra connection (each editor's combos carry their own warning).
class CmdLiveviewSourceLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdLiveviewSourceLoad();
    void Execute(const CamEditCmdParams& params) override;
};

class CmdLiveviewSourceSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdLiveviewSourceSelect();
    void Execute(const CamEditCmdParams& params) override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();
};

// The advanced rule: the events a camera can raise and the profile to switch to.
class CmdAdvLiveviewLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdAdvLiveviewLoad();
    void Execute(const CamEditCmdParams& params) override;
};

// Leaves the tab's own change handlers on, so they enable what depends on the rule.
class CmdAdvLiveviewSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdAdvLiveviewSelect();
    void Execute(const CamEditCmdParams& params) override;
};
