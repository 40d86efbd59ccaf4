#pragma once
#include <QAbstractItemView>
#include "gui/Grid/UlvoAddDelListViewDelegate.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/Camera/Ptz/PtzPresetInfo.h"

#include <QModelIndex>
#include <QWidget>

class PatrolListEditWidget;
class PtzAppMain;
class QLabel;
class UlvoAddDelGridPanel;
class UlvoComboBox;
class UlvoLineEdit;
struct sMediaInfo;
namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// The patrol list's delegate: a play icon on every row.
class PatrolListViewDelegate : public UlvoAddDelListViewDelegate
{
    Q_OBJECT
public:
    explicit PatrolListViewDelegate(QObject* parent);

signals:
    void SigPlay(int Row);
};

// The patrols tab of the PTZ window: lists the camera's patrols, edits one at a time (name,
// stay time, speed and its presets in order), saves and deletes them, and plays the shown
// patrol in the camera's preview window. It has no preview of its own.
class PtzAppPatrol : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int MIN_PRESETS = 2;

    PtzAppPatrol(QWidget* parent, PtzAppMain* window);

    void Save();
    void Retranslate();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return m_blNotLoaded; }
    void Commit() override {}

    const QList<PatrolInfo>& GetPatrols() const { return m_patrols; }
    const PatrolInfo& GetShown() const { return m_shown; }
    int GetCurrentPatrol() const { return m_nCurrentPatrol; }
    UlvoAddDelGridPanel* GetPanel() const { return m_pPanel; }
    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    UlvoComboBox* GetStayCombo() const { return m_pStayCombo; }
    UlvoComboBox* GetSpeedCombo() const { return m_pSpeedCombo; }
    PatrolListEditWidget* GetEditor() const { return m_pEditor; }

signals:
    void SigPlayPlayer(bool blPlay, const QRect& Rect);
    void SigSetOsdEnabled(bool Enable);

public slots:
    void SlotUpdatePresetList(const QList<PresetInfo>& InfoList);
    void SlotItemSelected();
    void SlotItemSelectedDirtyCheck(QModelIndex ModelIdx);
    void SlotAddPatrol();
    void SlotDelPatrol();
    void SlotConfirmDelPatrol();
    void SlotPlayPatrol(int Row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitUi();
    void ShowPatrol(bool blEditable, int index);
    void ShowSelectedPatrol(const QModelIndex& index);
    void LoadPatrols();
    void PatrolEnumCallback(bool blSuccess, const Json::Value& data);
    void PatrolSaveCallBack(bool blSuccess, const Json::Value& data);
    const sMediaInfo& Camera() const;

    PtzAppMain* m_pWindow;
    QList<PatrolInfo> m_patrols;
    PatrolInfo m_shown;
    PatrolInfo m_edited;
    int m_nCurrentPatrol = -1;
    QPersistentModelIndex m_pendingRow;
    bool m_blNotLoaded = true;

    UlvoAddDelGridPanel* m_pPanel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    UlvoLineEdit* m_pNameEdit = nullptr;
    QLabel* m_pStayLabel = nullptr;
    UlvoComboBox* m_pStayCombo = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    UlvoComboBox* m_pSpeedCombo = nullptr;
    PatrolListEditWidget* m_pEditor = nullptr;
};
