#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/System/SysTimeInfo.h"

#include <QDateTime>
#include <QWidget>

class QTimer;
class UlvoBaseButton;
class UlvoBottomBar;
class UlvoComboBox;
class UlvoDateField;
class UlvoEditableComboBox;
class UlvoFieldSet;
class UlvoLabel;
class UlvoRadioButton;
class UlvoScrollArea;
class UlvoTimeField;

// Travels with "TimeGet" and "TimeSet": whether the save that leads to the load changed the
// clock by hand (then the time fields keep what was typed).
class ChangeTimeInfo : public Destructible
{
public:
    explicit ChangeTimeInfo(bool changeTime) : blChangeTime(changeTime) {}
    bool blChangeTime;
};

// The System app's time tab: the server's running clock, its time zone, and its clock set
// by hand or by NTP ("ULVO.Tarnwatch.System" "TimeGet", "TimeSet", "SyncNtp"; each change
// tried at most three times). The loaded values are its revert point. Widget owned by the
// tab widget; GUI thread.
class SysTimeWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static const int kMostAttempts = 3;

    explicit SysTimeWidget(QWidget* parent);

    void InitTab();
    void Retranslate();

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}

    bool IsFirstLoadPending() const { return m_blFirstLoad; }
    // The last reply could not be read whole: nothing is shown or saved.
    bool IsUnreadable() const { return m_load.IsFailed(PAGE_SETTINGS); }
    QDateTime GetClock() const { return m_clock; }
    UlvoLabel* GetClockLabel() const { return m_pClockLabel; }
    UlvoComboBox* GetZoneCombo() const { return m_pZone; }
    UlvoRadioButton* GetManualRadio() const { return m_pManual; }
    UlvoRadioButton* GetNtpRadio() const { return m_pNtp; }
    UlvoDateField* GetDateField() const { return m_pDate; }
    UlvoTimeField* GetHourField() const { return m_pHour; }
    UlvoTimeField* GetMinuteField() const { return m_pMinute; }
    UlvoTimeField* GetSecondField() const { return m_pSecond; }
    UlvoEditableComboBox* GetServerField() const { return m_pServer; }
    UlvoBaseButton* GetUpdateNowButton() const { return m_pUpdateNow; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    UlvoFieldSet* GetPanel(int index) const;
    // The three public servers offered in the server field.
    static QStringList NtpPresets();

signals:
    void SigMask(bool blShowLoading);
    void SigUnmask();
    void SigSetMaskText(QString StrText);
    void SigClose();
    void SigTimeZoneChanged();

public slots:
    void SlotBeforeSave();
    void SlotSave();
    void SlotNtpUpdate();
    void SlotUpdateCurTime();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildCurrentTimePanel(QWidget* parent);
    QWidget* BuildTimeZonePanel(QWidget* parent);
    QWidget* BuildTimeSettingPanel(QWidget* parent);
    void LoadTimeInfo(bool blChangeTime);
    void RefuseUnreadableSettings();
    void LoadTimeInfoBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void ApplyTimeInfo(const ServerTimeInfo& info, bool blChangeTime);
    void SaveTimeSetting();
    void SaveTimeSettingBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void SyncNtpBack(bool ok);
    void AdjustPanelWidth();
    QString CurrentZone() const;
    QString CurrentServer() const;

    enum Page { PAGE_SETTINGS };
    UlvoPageLoadState m_load;
    bool m_blFirstLoad = true;
    bool m_blSavePending = false;
    bool m_blLoadedManual = false;
    bool m_blZoneSaved = false;
    QString m_strLoadedZone;
    QString m_strLoadedDate;
    int m_nLoadedHour = -1;
    int m_nLoadedMinute = -1;
    int m_nLoadedSecond = -1;
    QString m_strLoadedServer;
    int m_nSaveAttempts = 0;
    int m_nSyncAttempts = 0;
    QDateTime m_clock;

    UlvoScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    UlvoBottomBar* m_pBottomBar = nullptr;
    QTimer* m_pClockTimer = nullptr;
    UlvoFieldSet* m_pNowPanel = nullptr;
    UlvoFieldSet* m_pZonePanel = nullptr;
    UlvoFieldSet* m_pSettingPanel = nullptr;
    UlvoLabel* m_pClockLabel = nullptr;
    UlvoLabel* m_pZoneLabel = nullptr;
    UlvoComboBox* m_pZone = nullptr;
    UlvoRadioButton* m_pManual = nullptr;
    UlvoRadioButton* m_pNtp = nullptr;
    UlvoLabel* m_pDateLabel = nullptr;
    UlvoDateField* m_pDate = nullptr;
    UlvoLabel* m_pTimeLabel = nullptr;
    UlvoTimeField* m_pHour = nullptr;
    UlvoTimeField* m_pMinute = nullptr;
    UlvoTimeField* m_pSecond = nullptr;
    UlvoLabel* m_pServerLabel = nullptr;
    UlvoEditableComboBox* m_pServer = nullptr;
    UlvoBaseButton* m_pUpdateNow = nullptr;
};
