#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QMap>
#include <QModelIndex>
#include <QVariant>

class CardholderAttributeSelectPage;
class CardholderSelectPage;

// Copies chosen attributes of one cardholder to others: the attributes (page 0), then the
// cardholders (page 1). Finish starts the copy as a server process and hands its id to the
// opener through SigBatEditProcessStart, then closes. Deletes itself on close; a pending
// request is aborted then. GUI thread.
class CardholderBatchEditWizard : public UlvoWizard
{
    Q_OBJECT
public:
    explicit CardholderBatchEditWizard(const QModelIndex& sourceRow);
    ~CardholderBatchEditWizard() override;

    void CreatePage(int id) override;
    void DoFinish() override;
    // The parameters Finish sends.
    Json::Value BuildRequestParams();
    void BatchEditBack(bool ok, const Json::Value& data, const Json::Value& extra);

    const QMap<int, QVariant>& GetSourceData() const { return m_sourceData; }
    CardholderAttributeSelectPage* GetAttributePage();
    CardholderSelectPage* GetCardholderPage();
    int GetRequestId() const { return m_nRequestId; }

signals:
    void SigBatEditProcessStart(int EditProcessId);

private:
    void AbortPending();

    QMap<int, QVariant> m_sourceData;
    int m_nRequestId = 0;
    CardholderAttributeSelectPage* m_pAttributePage = nullptr;
    CardholderSelectPage* m_pCardholderPage = nullptr;
};
