#pragma once
#include "gui/Window/UlvoWindow.h"

class ArchivingListWidget;

// The Archiving app (app type 23): the archive tasks of the logged-in server in one task
// list. Opens on the Abnormal entry when the task store counts an abnormal task. GUI thread.
class ArchivingMain : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 23;

    explicit ArchivingMain(const Json::Value& launchParam);

    bool HasHelp() override { return true; }
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    bool IsCloseBlocked() override { return false; }
    void HandleLaunchParam(const Json::Value&) override {}
    void ResetPage() override {}
    void Activate() override {}
    void Deactivate() override {}
    void PreloadData() override {}
    void SetInitParam(const Json::Value&) override {}
    void Abort() override {}

    ArchivingListWidget* GetList() const { return m_pList; }

signals:
    void SigOnEvent(QObject* pTarget, QEvent* pEvent);

private:
    ArchivingListWidget* m_pList;
};
