#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QWidget>

class UlvoBottomBar;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoLineEdit;
class UlvoScrollArea;

// The server-wide settings of live-view alerts: how an alert shows in the live view (beep,
// flashing icon, frame, pop-ups and their number) and how long the server keeps alert logs
// and recordings. Loaded from and saved to one recording server ("GetAdvSetting",
// "SetAdvSetting"); each load and each successful save commits the shown values and
// announces them. Until a reply has been read whole, Save is disabled and refused: a reply
// that cannot be read is said on the bottom bar and changes nothing. Widget owned by its Qt
// parent; GUI thread.
class LiveviewAlertAdvancedWidget : public QWidget, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    LiveviewAlertAdvancedWidget(QWidget* parent, int serverId);

    void Load();
    // A reply has been read whole, so a save sends the server's values and the user's edits.
    bool IsLoaded() const { return m_load.CanSave(); }
    // Index 0 the alert reminder panel, 1 the history archives panel.
    void SetPanelVisible(int index, bool visible);
    void Retranslate();

    bool IsDirty() override;
    void ResetToDefault() override;
    void Commit() override;

    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    UlvoCheckBox* GetBeepCheck() const { return m_pBeep; }
    UlvoCheckBox* GetFlashCheck() const { return m_pFlash; }
    UlvoCheckBox* GetFrameCheck() const { return m_pFrame; }
    UlvoComboBox* GetFrameCombo() const { return m_pFrameType; }
    UlvoCheckBox* GetPopoutCheck() const { return m_pPopout; }
    UlvoComboBox* GetPopoutCombo() const { return m_pPopoutCount; }
    UlvoCheckBox* GetSizeCheck() const { return m_pSizeCheck; }
    UlvoLineEdit* GetLogDaysEdit() const { return m_pLogDays; }
    UlvoLineEdit* GetRecDaysEdit() const { return m_pRecDays; }
    UlvoLineEdit* GetSizeEdit() const { return m_pSize; }

signals:
    void SigRequestClose();
    void SigMask(bool blMask);
    void SigUnmask();
    void SigAlertAdvancedChanged(bool blBeep, bool blFlashIcon, int FrameType, int PopoutLimit);

public slots:
    void SlotSave();
    void SlotRecKeepEdited();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildReminderPanel(QWidget* content);
    void BuildArchivePanel(QWidget* content);
    void CallbackLoad(bool blSuccess, const Json::Value& data);
    void CallbackSave(bool blSuccess, const Json::Value& data);
    void SetLoaded(bool ok);
    int FrameTypeValue() const;
    int PopoutValue() const;

    int m_nServerId;
    UlvoScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    UlvoFieldSet* m_pPanels[2] = {nullptr, nullptr};
    UlvoCheckBox* m_pBeep = nullptr;
    UlvoCheckBox* m_pFlash = nullptr;
    UlvoCheckBox* m_pFrame = nullptr;
    UlvoComboBox* m_pFrameType = nullptr;
    UlvoCheckBox* m_pPopout = nullptr;
    UlvoComboBox* m_pPopoutCount = nullptr;
    QWidget* m_pPopoutInfo = nullptr;
    UlvoCheckBox* m_pSizeCheck = nullptr;
    UlvoLineEdit* m_pLogDays = nullptr;
    UlvoLineEdit* m_pRecDays = nullptr;
    UlvoLineEdit* m_pSize = nullptr;
    QWidget* m_pRecDaysInfo = nullptr;
    UlvoBottomBar* m_pBottomBar = nullptr;
    enum Page { PAGE_SETTINGS };
    UlvoPageLoadState m_load;
    bool m_blPopoutRead = false;
    UlvoNetworkCallbackPtr m_pLoadCallback;
    UlvoNetworkCallbackPtr m_pSaveCallback;
};
