#pragma once
#include "main/app/HomeMode/HomeModeProfilePage.h"

class HomeModeMultiSelectField;
class UlvoCheckBox;
class UlvoFieldSet;
class UlvoLabel;

// The general page of the home-mode settings: which of the other four pages home mode
// applies (at least one) and the cameras and I/O modules they apply to.
class HomeModeProfileGeneral : public HomeModeProfilePage
{
    Q_OBJECT
public:
    enum { SWITCH_REC = 0, SWITCH_NOTIFY, SWITCH_STREAM, SWITCH_ACTRULE, SWITCH_COUNT };

    explicit HomeModeProfileGeneral(QWidget* parent);

    void Retranslate() override;
    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    void Commit() override;

    UlvoCheckBox* GetSwitch(int which) const { return m_switches[which]; }
    HomeModeMultiSelectField* GetCameraField() const { return m_pCameras; }
    HomeModeMultiSelectField* GetIOModuleField() const { return m_pIOModules; }

protected:
    bool Refresh(const Json::Value& info) override;
    bool CheckBeforeSave() override;
    QString SaveMethod() const override { return QStringLiteral("SaveProfileGeneral"); }
    Json::Value SaveParams() override;

private:
    void InitDeviceFields();
    QList<UlvoRevertable*> Members() const;

    UlvoCheckBox* m_switches[SWITCH_COUNT];
    HomeModeMultiSelectField* m_pCameras;
    HomeModeMultiSelectField* m_pIOModules;
    UlvoFieldSet* m_pSwitchSet;
    UlvoFieldSet* m_pDeviceSet;
    UlvoLabel* m_pIntro;
    UlvoLabel* m_pDeviceInfo;
    UlvoLabel* m_pCameraLabel;
    UlvoLabel* m_pIOModuleLabel;
    QString m_storedCameras;
    QString m_storedIOModules;
};
