#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizard.h"

class ArchivingPageMgr;
class QEvent;
class UlvoTabWidget;

// A stored archive task in six tabs, saved back with one request. Lists the source's
// cameras through a source login, or the stored ones for one-time and abnormal tasks.
// Deletes itself when closed.
class ArchivingEditor : public UlvoWindow
{
    Q_OBJECT
public:
    explicit ArchivingEditor(int taskId);

    int GetTaskId() const { return m_nTaskId; }
    ArchivingPageMgr* GetPageMgr() const { return m_pMgr; }
    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    const UlvoPageLoadState& GetLoadState() const { return m_loads; }

public slots:
    void SlotSave();
    void SlotClose();
    void SlotSaveBack(bool blSuccess, const QString& strMsg);

private:
    void ShowEditorBack(bool ok, const Json::Value& reply);
    void OpenWithCameras();

    // The other pages come from the stored task (a task they cannot read whole is never
    // saved over); the cameras come from the source, or from the task when the source cannot
    // list them.
    enum Page { PAGE_TASK, PAGE_CAMERAS };
    UlvoPageLoadState m_loads;
    int m_nTaskId;
    UlvoTabWidget* m_pTabs = nullptr;
    ArchivingPageMgr* m_pMgr = nullptr;
};

// Creates an archive task over the six pages; logs in to the source before it lists the
// source's cameras. Deletes itself when closed.
class ArchivingWizard : public UlvoWizard
{
    Q_OBJECT
public:
    ArchivingWizard();

    void DoFinish() override;
    ArchivingPageMgr* GetPageMgr() const { return m_pMgr; }

signals:
    void SigOnEvent(QObject* pTarget, QEvent* pEvent);

public slots:
    void SlotGoNext(bool blSuccess, const Json::Value& jsonResp);
    void SlotSaveBack(bool blSuccess, const QString& strMsg);

private:
    ArchivingPageMgr* m_pMgr = nullptr;
};
