#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

class DoorControllerEditInfo;

// The add wizard's first page: the connection form. Next tests the connection, makes sure
// the controller runs stand-alone and fetches its door data; it goes on only with door data
// fetched for the values the form holds.
class DoorControllerInfoPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    DoorControllerInfoPage();

    int NextId() override { return 2; }
    void ValidatePage(int* result) override;

    DoorControllerEditInfo* GetEditInfo() const { return m_pEditInfo; }
    bool HasDoorData() const { return m_blHasDoorData; }

    void Proceed();
    void OnConnectionTested(bool ok);
    void StandaloneCallback(bool ok, const Json::Value& data);
    void DoorDataCallback(bool ok, const Json::Value& data);

signals:
    void SigDoorChanged();
    void SigMask();
    void SigUnmask();
    // The door data of the form's values arrived with this many doors.
    void SigDoorDataLoaded(int doorCount);

private:
    Json::Value ConnectionParams() const;
    void ShowError(const Json::Value& reply);

    DoorControllerEditInfo* m_pEditInfo;
    bool m_blHasDoorData = false;
};
