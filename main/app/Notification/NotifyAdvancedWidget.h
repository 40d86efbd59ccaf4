#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "gui/Widget/UlvoPageLoadState.h"
#include "lib/Json/JsonValue.h"

#include <QWidget>

class QLabel;
class UlvoCheckBox;
class UlvoFieldSet;
class UlvoLineEdit;
class UlvoScrollArea;

// The Advanced tab of the Notification app: whether the other tabs show the operating
// system's (Hollex) notification settings, the combining of notifications of one category
// within an interval, and the two variables of the notification texts. It announces the
// sync, combination and central-management states after each load and save, so that the
// other tabs follow the saved values. GUI thread.
class NotifyAdvancedWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit NotifyAdvancedWidget(QWidget* parent);
    ~NotifyAdvancedWidget() override;

    void Retranslate();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    // The form shows settings read from the server; until then Save is refused, since the
    // form would send defaults as the settings.
    // False until the tab's settings have been read, and after they could not be: Save would
    // send defaults in place of the server's values.
    bool IsSaveAllowed() const { return m_load.CanSave(); }
    UlvoCheckBox* GetSyncBox() const { return m_pSync; }
    UlvoCheckBox* GetCompactBox() const { return m_pCompact; }
    UlvoLineEdit* GetIntervalEdit() const { return m_pInterval; }
    UlvoLineEdit* GetPackageEdit() const { return m_pPackage; }
    UlvoLineEdit* GetCompanyEdit() const { return m_pCompany; }

    void LoadDone(bool ok, const Json::Value& data);
    void SaveDone(bool ok, const Json::Value& data);

signals:
    void SigUpdateSyncHollex(bool blSyncHollex);
    void SigUpdateHollexJoinCms(bool blCms);
    void SigUpdateCompactMsg(bool blCompactMsg);
    void SigMask(bool blShowLoading);
    void SigUnmask();
    void SigShowStatus(int StatusId);
    void SigClearStatus();
    void SigSaveAllowedChanged(bool allowed);

public slots:
    void SlotLoad();
    void SlotSave();
    void SlotEnableSyncHollex();

private:
    void AbortRequest();
    void UpdateIntervalEnabled();
    void SetSaveAllowed(bool allowed);

    int m_nRequestId = 0;
    enum Page { PAGE_SETTINGS };
    UlvoPageLoadState m_load;
    UlvoFieldSet* m_pSyncPanel;
    UlvoFieldSet* m_pCompactPanel;
    UlvoFieldSet* m_pVariablePanel;
    QLabel* m_pSyncText;
    QLabel* m_pCompactText;
    QLabel* m_pIntervalLabel;
    QLabel* m_pPackageLabel;
    QLabel* m_pCompanyLabel;
    UlvoCheckBox* m_pSync;
    UlvoCheckBox* m_pCompact;
    UlvoLineEdit* m_pInterval;
    UlvoLineEdit* m_pPackage;
    UlvoLineEdit* m_pCompany;
};
