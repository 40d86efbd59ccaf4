#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QVector>

class DoorControllerAdvPage;
class DoorControllerDoorPage;
class DoorControllerInfoPage;

// Adds one door controller: the connection page (id 0), one page per door (ids 2 ...) and
// the advanced page (id 1), then "Save". Door pages are made on demand; when the door data
// of a new connection names another door count, the chain of door pages follows it.
// GUI thread.
class DoorControllerAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    DoorControllerAddWizard();

    void CreatePage(int id) override;
    void DoFinish() override;
    Json::Value GetDoorParam();
    void SaveCallback(bool ok, const Json::Value& data);

    DoorControllerInfoPage* GetInfoPage() const { return m_pInfoPage; }
    DoorControllerAdvPage* GetAdvPage() const { return m_pAdvPage; }
    const QVector<DoorControllerDoorPage*>& GetDoorPages() const { return m_doorPages; }

signals:
    void SigControllerAdded();

public slots:
    void SlotResetPages();
    // Points each existing door page at the page that now follows it.
    void SlotRelinkDoorPages(int doorCount);

private:
    DoorControllerInfoPage* m_pInfoPage = nullptr;
    DoorControllerAdvPage* m_pAdvPage = nullptr;
    QVector<DoorControllerDoorPage*> m_doorPages;
};
