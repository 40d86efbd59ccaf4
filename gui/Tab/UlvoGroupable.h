#pragma once

class QWidget;
class UlvoRevertable;

// A window whose pages form groups (the full camera editor): which pages share a group, and
// the revertable of a page's group.
class UlvoGroupable
{
public:
    virtual ~UlvoGroupable() = default;
    virtual bool IsSameGroup(QWidget* page1, QWidget* page2) = 0;
    virtual UlvoRevertable* GetGroupRevertable(QWidget* page) = 0;
};
