#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QPointer>

class LayoutEditForm;
class ViewdeckController;
class ViewdeckInfoForm;
class ViewdeckSystemForm;

// Page 0: name, address and model, with LAN search and connection test. Its Next stores
// the information map in the wizard field the later pages read.
class ViewdeckInfoPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit ViewdeckInfoPage(ViewdeckController* controller);
    int NextId() override { return 1; }
    void ValidatePage(int* result) override;
    ViewdeckInfoForm* GetForm() const { return m_pForm; }

private:
    ViewdeckInfoForm* m_pForm;
};

// Page 1: network, time zone and display language, filled from the information map each
// time it shows.
class ViewdeckSystemPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit ViewdeckSystemPage(ViewdeckController* controller);
    int NextId() override { return 2; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    ViewdeckSystemForm* GetForm() const { return m_pForm; }

private:
    ViewdeckSystemForm* m_pForm;
};

// Page 2: the decoder's first live-view layout, a new default layout of the types its
// model can show.
class ViewdeckLayoutPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit ViewdeckLayoutPage(ViewdeckController* controller);
    int NextId() override { return -1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    LayoutEditForm* GetForm() const { return m_pForm; }

public slots:
    void SlotDataReady();

private:
    LayoutEditForm* m_pForm;
};

// Registers a new video-wall decoder on the list window's server in three pages; Finish
// sends one "Add" with everything the pages hold and, when it succeeds, emits SigFinished
// and closes. Deletes itself when closed.
class ViewdeckAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    static const char* const kInfoField;

    explicit ViewdeckAddWizard(QObject* controller);

    void DoFinish() override;
    bool HasHelp() override { return false; }
    // The "Add" parameters the pages hold now.
    Json::Value BuildAddParams() const;
    void AddVdDone(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

    ViewdeckInfoPage* GetInfoPage() const { return m_pInfoPage; }
    ViewdeckSystemPage* GetSystemPage() const { return m_pSystemPage; }
    ViewdeckLayoutPage* GetLayoutPage() const { return m_pLayoutPage; }

private:
    QPointer<ViewdeckController> m_pController;
    ViewdeckInfoPage* m_pInfoPage;
    ViewdeckSystemPage* m_pSystemPage;
    ViewdeckLayoutPage* m_pLayoutPage;
};
