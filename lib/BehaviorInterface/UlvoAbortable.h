#pragma once

// An object that can stop its pending work; at logout the main window calls Abort on
// every such object among its descendants.
class UlvoAbortable
{
public:
    virtual ~UlvoAbortable() = default;
    virtual void Abort() = 0;
};
