#pragma once
#include "main/app/Notification/Text/NotifyFilterItem.h"
#include "main/app/Notification/NotifySettingsBatchEdit.h"

#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QPushButton;

// The schedule settings tab of the Notification app: the server application's own
// notification filter ("ULVO.Tarnwatch.Notification.Filter" "Get"), from which the batch
// edit button opens the schedule batch edit wizard. The tab has nothing to save. GUI thread.
class NotifySettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NotifySettingsWidget(QWidget* parent);
    ~NotifySettingsWidget() override;

    void Retranslate();
    const QList<NotifyFilterItem>& GetEntries() const { return m_entries; }
    QPushButton* GetBatchButton() const { return m_pBatch; }
    NotifySettingsBatchEdit* GetWizard() const { return m_pWizard; }
    void LoadBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

signals:
    void SigMask(bool blShowLoading);
    void SigUnmask();
    void SigShowStatus(int StatusId);
    void SigClearStatus();

public slots:
    void SlotLoad();
    void SlotSave() {}
    void SlotShowBatchEditWizard();

private:
    int ServerId() const;

    QPushButton* m_pBatch;
    QList<NotifyFilterItem> m_entries;
    QPointer<NotifySettingsBatchEdit> m_pWizard;
    int m_nRequestId = 0;
};
