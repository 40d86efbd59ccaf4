#pragma once
#include "gui/Grid/UlvoGridDelegate.h"

#include <QTableView>
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/BehaviorInterface/UlvoAbortable.h"

class TaskQueueAdvancedWidget;
class TaskQueueMessageWidget;
class UlvoTabWidget;

// Paints the all-messages table: the level icon centred in column 0 at its logical size,
// time and recording server elided and centred, the message elided and left-aligned.
class TaskQueueDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    using UlvoGridDelegate::UlvoGridDelegate;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    // Where the level icon of a cell goes (view coordinates; column 0 starts at the left edge).
    static QRect LevelIconRect(const QRect& cell, const QSize& logicalIcon);
};

// The window of all task-queue messages: the Message tab (every message, paged) and, for
// administrators, the Advanced tab (which log events become messages). A saved settings
// change reloads the messages when their tab shows again; closing with unsaved settings
// asks first. At most one exists; it deletes itself when closed. GUI thread.
class TaskQueueAllWidget : public UlvoBaseWindow, public UlvoAbortable
{
    Q_OBJECT
public:
    TaskQueueAllWidget();

    void Load();
    void Retranslate();
    void Abort() override;
    bool HasHelp() override { return true; }
    QString GetHelpPage() override;

    UlvoTabWidget* GetTabWidget() const { return m_pTabs; }
    TaskQueueAdvancedWidget* GetSettingsPage() const { return m_pSettings; }
    TaskQueueMessageWidget* GetMessagePage() const { return m_pMessages; }
    bool IsRefreshNeeded() const { return m_blNeedRefresh; }

signals:
    void SigClickClearAll(bool blToggled);

public slots:
    void SlotRefreshMessage();
    void SlotGotNewTask();

private slots:
    void SlotClose();
    void SlotConfirmedClose();
    void SlotSetNeedRefresh();
    void SlotCheckRefresh(int index);

private:
    UlvoTabWidget* m_pTabs;
    TaskQueueAdvancedWidget* m_pSettings;
    TaskQueueMessageWidget* m_pMessages;
    bool m_blNeedRefresh = false;
};
