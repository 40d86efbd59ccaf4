#pragma once
#include "gui/Panel/UlvoFieldSet.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QVariant>

class QVBoxLayout;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoInfoIcon;
class UlvoLineEdit;
class UlvoScrollArea;
class UlvoWordWrapLabel;

// The minimum ~ maximum PIN lengths of one reader. While the range is off the fields show
// "4" and "4" and the reader's own lengths are kept aside, so saving an unused range never
// overwrites the lengths stored on the controller.
class PinLengthEdit : public QWidget, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    explicit PinLengthEdit(QWidget* parent);

    void LoadIdPoint(const QVariantMap& idPoint);
    void SetRangeEnabled(bool enable);
    // The id point to save: the smaller length as the minimum, the larger as the maximum.
    Json::Value ToJson() const;
    bool Validate() override;

    UlvoLineEdit* GetMinField() const { return m_pMin; }
    UlvoLineEdit* GetMaxField() const { return m_pMax; }

private:
    UlvoLineEdit* m_pMin;
    UlvoLineEdit* m_pMax;
    QVariantMap m_idPoint;
    QString m_strKeptMin;
    QString m_strKeptMax;
};

// The section of one door: its access durations and the PIN ranges of its entry and exit
// readers (hidden for a direction without a reader).
class AdvDoorSettingFieldSet : public UlvoFieldSet, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    explicit AdvDoorSettingFieldSet(QWidget* parent);

    void LoadDoor(int index, const QVariantMap& door, const QVariantList& idPoints);
    Json::Value GetIdPointsJson() const;
    bool Validate();

    UlvoLineEdit* GetAccessField() const { return m_pAccess; }
    UlvoLineEdit* GetLongAccessField() const { return m_pLongAccess; }
    UlvoCheckBox* GetEntryBox() const { return m_pEntryBox; }
    UlvoCheckBox* GetExitBox() const { return m_pExitBox; }
    PinLengthEdit* GetEntryRange() const { return m_pEntryRange; }
    PinLengthEdit* GetExitRange() const { return m_pExitRange; }

    // The first id point of the door, direction and type in list order; false when none.
    static bool FindIdPoint(const QString& doorToken, int direction, int type, const QVariantList& idPoints,
                            QVariantMap* found);

signals:
    void SigPinLengthChkClicked();

private:
    void LoadSide(const QString& token, int direction, const QVariantList& idPoints);

    UlvoLineEdit* m_pAccess;
    UlvoLineEdit* m_pLongAccess;
    UlvoCheckBox* m_pEntryBox;
    UlvoCheckBox* m_pExitBox;
    PinLengthEdit* m_pEntryRange;
    PinLengthEdit* m_pExitRange;
    UlvoInfoIcon* m_pEntryIcon;
    UlvoInfoIcon* m_pExitIcon;
};

// The controller's advanced settings: where it takes its time from, its time zone and one
// section per door. Sends no save itself; the add wizard and the editor read its getters.
// The zone list is asked for once the panel sits in its window, so the request goes to the
// controller's own server. GUI thread.
class DoorControllerEditAdv : public QWidget, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    explicit DoorControllerEditAdv(QWidget* parent);

    // The time-server choices after "Tarnwatch": two public NTP hosts.
    static QStringList NtpHosts();

    // The zone list is asked for once, from the event loop after construction.
    bool AreZonesRequested() const { return m_blZonesRequested; }
    void SetDoorData(const QVariantList& doors, const QVariantList& idPoints);
    void SetDoorDataFromIndex(const QModelIndex& controller);
    void Reset();

    QString GetTimeServer() const;
    QString GetTimeZone() const;
    Json::Value GetIdPointsJson() const;
    int GetAccessTime(int doorIndex) const;
    int GetLongAccessTime(int doorIndex) const;
    bool Validate() override;

    // Sends "TimeGet" unless it went already.
    void LoadTimeZones();
    void TimeZoneCallback(bool ok, const Json::Value& data);

    UlvoComboBox* GetTimeServerBox() const { return m_pTimeServer; }
    UlvoComboBox* GetTimeZoneBox() const { return m_pTimeZone; }
    const QList<AdvDoorSettingFieldSet*>& GetSections() const { return m_sections; }
    UlvoWordWrapLabel* GetHint() const { return m_pHint; }

signals:
    // The time-zone list answered: without it the zone box is empty, and a save would store
    // no zone in place of the controller's. failure is the text to show when ok is false.
    void SigTimeZonesLoaded(bool ok, const QString& failure);

public slots:
    void SlotCheckShowHint();

private:
    void AddDoorSection(int index, const QVariantMap& door, const QVariantList& idPoints);
    void UpdateRevertables();

    bool m_blZonesRequested = false;
    UlvoComboBox* m_pTimeServer;
    UlvoComboBox* m_pTimeZone;
    QList<AdvDoorSettingFieldSet*> m_sections;
    UlvoScrollArea* m_pScroll;
    QWidget* m_pColumn;
    QVBoxLayout* m_pColumnLayout;
    UlvoWordWrapLabel* m_pHint;
};

// The add wizard's last page: the advanced panel over the wizard's door data. Finish is
// refused while a duration or PIN length is not legal.
class DoorControllerAdvPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit DoorControllerAdvPage(QWidget* parent = nullptr);

    int NextId() override { return -1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    DoorControllerEditAdv* GetEditAdv() const { return m_pEditAdv; }

private:
    DoorControllerEditAdv* m_pEditAdv;
};
