#pragma once
#include "gui/Panel/UlvoFieldSet.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"

#include <QMap>

class QComboBox;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoElideLabel;

// One port's camera pairing: a switch, and the server and camera whose video becomes the
// video source of the port's events. GUI thread only.
class IoModulePairFieldSet : public UlvoFieldSet, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit IoModulePairFieldSet(QWidget* parent = nullptr);

    // Shows the record of port portIdx of a module held by server moduleHbId; what it
    // shows becomes the committed state.
    void Fill(int portIdx, int moduleHbId, const Json::Value& record);

    bool IsPairingEnabled() const;
    // Pairing is off, or both a server and a camera are chosen.
    bool IsValid() const;
    // The record as the Save request carries it.
    Json::Value GetPairingRecord() const;

    UlvoCheckBox* GetCheckBox() const { return m_pCheck; }
    UlvoComboBox* GetServerCombo() const { return m_pServerCombo; }
    UlvoComboBox* GetCameraCombo() const { return m_pCameraCombo; }
    bool IsServerChoiceShown() const;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

public slots:
    void SlotPairCamChkChanged();
    void SlotServerCmbChanged();

private:
    void FillServers();

    int m_nModuleId = 0;
    int m_nPortIdx = 0;
    int m_nModuleHbId = 0;
    UlvoCheckBox* m_pCheck = nullptr;
    UlvoElideLabel* m_pServerLabel = nullptr;
    UlvoComboBox* m_pServerCombo = nullptr;
    UlvoElideLabel* m_pCameraLabel = nullptr;
    UlvoComboBox* m_pCameraCombo = nullptr;
    UlvoRevertableGroup m_comboGroup;
    QMap<QComboBox*, int> m_savedIndexes;
};
