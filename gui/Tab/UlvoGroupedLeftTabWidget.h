#pragma once
#include "gui/Tab/UlvoLeftTabWidget.h"

class UlvoGroupable;
class UlvoRevertable;

// The left tab widget whose pages form groups: moving inside a group is free; leaving a
// group with unsaved changes asks, and Yes reverts the whole group. Without a groupable no
// pages share a group and nothing is asked. SigPageChanged follows every page change.
class UlvoGroupedLeftTabWidget : public UlvoLeftTabWidget
{
    Q_OBJECT
public:
    UlvoGroupedLeftTabWidget(UlvoGroupable* pGroupable, QWidget* parent);

    bool HandleChangePage(int PageIdx) override;
    bool IsCurrentGroupDirty();

signals:
    void SigPageChanged(QWidget* pPage);

public slots:
    void SlotMsgBoxAccept();

private:
    int m_nTargetIdx = -1;
    UlvoGroupable* m_pGroupable;
    UlvoRevertable* m_pLeftGroup = nullptr;
};
