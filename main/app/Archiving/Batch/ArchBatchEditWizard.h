#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QObject>

class ArchBatchEditAttributeTable;
class ArchBatchEditSelectTable;
class QPushButton;
class QTimer;
class QVBoxLayout;
class UlvoFilterTextBar;
class UlvoMenuButton;

// The requests of a batch edit: the apply request, then the progress of the server's batch
// process, polled 1000 ms after each reply until it is done or fails. One request at a time.
class ArchBatchEditHelper : public QObject
{
    Q_OBJECT
public:
    explicit ArchBatchEditHelper(QObject* parent);
    ~ArchBatchEditHelper() override;

    void BatchEdit(const Json::Value& params);
    void StartAddProgressPolling(int processId);
    void StopAddProgressPolling();
    int GetProcessId() const { return m_nProcessId; }
    bool IsPolling() const;
    // A reply's percent done (0 when absent), and whether the process is over at it.
    static int ProgressOf(const Json::Value& data, bool* done);
    // A reply's batch process id; 0 when it names none (or none that can be followed).
    static int ProcessIdOf(const Json::Value& data);

    void BatchEditBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void GetProgressBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void StopProgressBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

signals:
    void SigBatchEditApplied(int EditProcessid);
    void SigBatchEditFailed(QString strErrorMsg);
    void SigUpdateAddProgress(int AddProgress);
    void SigGetProgressFailed(QString strErrorMsg);
    void SigBatchProcessDone();

public slots:
    void SlotGetAddProgress();

private:
    void Abort();

    int m_nReqId = 0;
    int m_nProcessId = 0;
    QTimer* m_pPollTimer = nullptr;
};

// What both pages share: the edit/preview switch over their table and the filter box.
class ArchBatchEditPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit ArchBatchEditPage(int sourceTaskId) : m_nSourceTaskId(sourceTaskId) {}
    UlvoMenuButton* GetModeButton() const { return m_pMode; }
    UlvoFilterTextBar* GetFilter() const { return m_pFilter; }

public slots:
    void SlotEditMode();
    void SlotPreviewMode();
    void SlotSetFormMode(int Mode);

protected:
    virtual void SetTableMode(int mode) = 0;
    // The button bar over the table; returns the menu's buttons (edit, preview, then the
    // collapse and expand entries when asked for).
    QList<QPushButton*> BuildModeBar(QWidget* content, QVBoxLayout* layout, bool withExpand);

    int m_nSourceTaskId;
    bool m_blLoaded = false;
    UlvoFilterTextBar* m_pFilter = nullptr;
    UlvoMenuButton* m_pMode = nullptr;
};

// Page 0: the settings of the source task to copy.
class ArchBatchEditAttributePage : public ArchBatchEditPage
{
    Q_OBJECT
public:
    explicit ArchBatchEditAttributePage(int sourceTaskId);
    int NextId() override;
    void InitializePage() override;
    void ValidatePage(int* result) override;
    ArchBatchEditAttributeTable* GetTable() const { return m_pTable; }

protected:
    void SetTableMode(int mode) override;

private:
    ArchBatchEditAttributeTable* m_pTable = nullptr;
};

// Page 1: the tasks that receive them.
class ArchBatchEditSelectPage : public ArchBatchEditPage
{
    Q_OBJECT
public:
    explicit ArchBatchEditSelectPage(int sourceTaskId);
    int NextId() override { return -1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    ArchBatchEditSelectTable* GetTable() const { return m_pTable; }

protected:
    void SetTableMode(int mode) override;

private:
    ArchBatchEditSelectTable* m_pTable = nullptr;
};

// Copies chosen settings of one task to other tasks in one server-side process; hands the
// process id to the task list, which follows its progress. Deletes itself when closed.
class ArchBatchEditWizard : public UlvoWizard
{
    Q_OBJECT
public:
    explicit ArchBatchEditWizard(int sourceTaskId);

    void DoFinish() override;
    void CreatePage(int id) override;
    ArchBatchEditHelper* GetHelper() const { return m_pHelper; }
    ArchBatchEditAttributePage* GetAttributePage();
    ArchBatchEditSelectPage* GetSelectPage();

signals:
    void SigBatchEditProcessStart(int ProcessId);

public slots:
    void SlotArchEdited(int EditProcessId);
    void SlotShowMsgWidget(QString strMsg);

private:
    int m_nSourceTaskId;
    ArchBatchEditHelper* m_pHelper = nullptr;
    ArchBatchEditAttributePage* m_pAttributePage = nullptr;
    ArchBatchEditSelectPage* m_pSelectPage = nullptr;
};
