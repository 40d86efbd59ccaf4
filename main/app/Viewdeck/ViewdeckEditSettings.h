#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QModelIndex>
#include <QPointer>

class UlvoTabWidget;
class ViewdeckController;
class ViewdeckInfoForm;
class ViewdeckSystemForm;

// Edits one registered decoder in two tabs, Information (only the name changes) and
// System Settings, and saves both with one "Edit". Deletes itself when closed.
class ViewdeckEditSettings : public UlvoWindow
{
    Q_OBJECT
public:
    explicit ViewdeckEditSettings(QObject* controller);

    void LoadFromIndex(const QModelIndex& row);
    void UpdateTitle(const QString& name);
    bool HasHelp() override { return false; }
    // The "Edit" parameters the two tabs hold now.
    Json::Value BuildEditParams() const;
    void SaveDone(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    ViewdeckInfoForm* GetInfoForm() const { return m_pInfoForm; }
    ViewdeckSystemForm* GetSystemForm() const { return m_pSystemForm; }
    QString GetTitleText() const { return m_strTitle; }

signals:
    void SigSaveDone();

public slots:
    void SlotConfirmClose();
    void SlotSave();

private:
    void CreateTabs();

    QPointer<ViewdeckController> m_pController;
    UlvoTabWidget* m_pTabs = nullptr;
    ViewdeckInfoForm* m_pInfoForm = nullptr;
    ViewdeckSystemForm* m_pSystemForm = nullptr;
    QString m_strTitle;
    enum Page { PAGE_RECORD };
    UlvoPageLoadState m_load;
};
