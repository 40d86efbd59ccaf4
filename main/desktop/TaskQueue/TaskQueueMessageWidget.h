#pragma once
#include "lib/Tools/UlvoTextHelpers.h" // GetLogLevelText, the level tool tip
#include "lib/WebApiStore/WebApiRecord.h"

#include <QSharedPointer>
#include <QWidget>

class QStackedLayout;
class QStandardItemModel;
class UlvoButton;
class UlvoCategoryPage;
class UlvoHintPanel;
class UlvoTable;
class UlvoWebApiStore;

// All messages of the task queue in pages of 50: level, time, recording server (on a
// CMS host) and text, with Clear All for administrators and a hint when there are
// none. GUI thread.
class TaskQueueMessageWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 50;

    explicit TaskQueueMessageWidget(QWidget* parent);

    void Reload(bool blMask);
    void Retranslate();

    QStandardItemModel* GetModel() const { return m_model; }
    UlvoTable* GetTable() const { return m_table; }
    UlvoCategoryPage* GetPage() const { return m_page; }
    UlvoButton* GetClearAllButton() const { return m_clearAll; }
    bool IsHintShown() const;

signals:
    void SigMask();
    void SigUnmask();
    void SigClickClearAll(bool blToggled);

public slots:
    void SlotRefresh();
    void SlotGotNewTask();
    void SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotLoadCallback(const RecordPtrList& Records, bool blSuccess);

private:
    void ApplyServerColumn();

    UlvoButton* m_clearAll = nullptr;
    QStandardItemModel* m_model = nullptr;
    UlvoTable* m_table = nullptr;
    UlvoCategoryPage* m_page = nullptr;
    QStackedLayout* m_stack = nullptr;
    UlvoHintPanel* m_hint = nullptr;
    QSharedPointer<UlvoWebApiStore> m_store;
};
