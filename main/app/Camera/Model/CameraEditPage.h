#pragma once
#include <QString>

// A tab page of a camera editor, beside its widget base: the help topic it opens, and
// whether it holds changes its save group should report.
class CameraEditPage
{
public:
    // The file name of the page's help topic.
    virtual QString GetHelpPage() = 0;
    virtual bool IsModified() { return false; }

protected:
    // Pages are deleted as widgets, never through this interface.
    ~CameraEditPage() = default;
};
