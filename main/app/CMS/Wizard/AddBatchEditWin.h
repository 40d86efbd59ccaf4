#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/HbRecord/HbRecord.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QStandardItemModel;
class UlvoComboBox;
class UlvoLineEdit;
class UlvoRadioButton;
class UlvoTable;

// The names of the group's servers ("name" of every "slavehb" element), in order.
QStringList GetSlaveHbNames(const Json::Value& listData);
// The stem a naming rule gives a server ("Model-No." 0, "Prefix-No." 1): the model's
// characters that a name may not hold become "p". Empty for any other rule.
QString MakeBatchNameStem(int rule, const QString& model, const QString& prefix);
// The first stem + "001", "002", ... not in use (case ignored); appended to the names in
// use when record is set, so the next server of the run takes the next number.
QString AppendSerialNumber(const QString& stem, QStringList& namesInUse, bool record);
// A verification ("Test") answer for a found server: its status, the credentials that
// were sent and the name the server chose.
void ApplyHbVerifyReply(HbRecord& record, const Json::Value& data, const QString& user, const QString& password);

// Credentials and the naming of found servers: one server (mode 1) may also be given a
// name of its own; a batch (mode 0) is named by the rule alone.
class AddBatchEditPage : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    AddBatchEditPage(QWidget* parent, const QList<HbRecord>& records, const QStringList& namesInUse, int mode);

    QString GetUserName() const;
    QString GetPassword() const;
    QString GetCustomName() const;
    QString GetRuleName(const QString& foundName, const QString& model, bool record);
    const QStringList& GetNamesInUse() const { return m_namesInUse; }

    UlvoComboBox* GetRuleCombo() const { return m_pRuleCombo; }
    UlvoLineEdit* GetPrefixEdit() const { return m_pPrefix; }
    UlvoLineEdit* GetCustomNameEdit() const { return m_pCustomName; }
    UlvoLineEdit* GetUserEdit() const { return m_pUser; }
    UlvoLineEdit* GetPasswordEdit() const { return m_pPassword; }
    UlvoRadioButton* GetRuleRadio() const { return m_pRuleRadio; }
    UlvoRadioButton* GetCustomRadio() const { return m_pCustomRadio; }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override { return false; }
    bool IsDefault() override { return true; }
    void Commit() override {}

public slots:
    void SlotRdoRuledNameToggled(bool blRuledName);
    void SlotUpdateCustomPrefix();
    void SlotUpdateCustomName();

private:
    int m_nMode;
    QList<HbRecord> m_records;
    QStringList m_namesInUse;
    UlvoLineEdit* m_pUser = nullptr;
    UlvoLineEdit* m_pPassword = nullptr;
    UlvoRadioButton* m_pRuleRadio = nullptr;
    UlvoRadioButton* m_pCustomRadio = nullptr;
    UlvoComboBox* m_pRuleCombo = nullptr;
    UlvoLineEdit* m_pPrefix = nullptr;
    UlvoLineEdit* m_pCustomName = nullptr;
};

// Verifies one found server with the credentials and name given here.
class AddBatchEditWin : public UlvoWindow
{
    Q_OBJECT
public:
    AddBatchEditWin(int slaveMode, const HbRecord& record, const Json::Value& listData);
    ~AddBatchEditWin() override;
    AddBatchEditPage* GetPage() const { return m_pPage; }
    void VerifyBack(bool blSuccess, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigVerifyDone(const HbRecord& Record);

public slots:
    void SlotVerify();

private:
    int m_nSlaveMode;
    int m_nReqId = 0;
    AddBatchEditPage* m_pPage = nullptr;
    HbRecord m_record;
    QString m_strUser;
    QString m_strPassword;
};

// The found servers of a batch with their check boxes.
class AddBatchListPage : public QWidget
{
    Q_OBJECT
public:
    AddBatchListPage(QWidget* parent, const QList<HbRecord>& records);
    QList<HbRecord> GetCheckedRecords() const;
    QStandardItemModel* GetModel() const { return m_pModel; }

private:
    QList<HbRecord> m_records;
    QStandardItemModel* m_pModel = nullptr;
    UlvoTable* m_pTable = nullptr;
};

class AddBatchListWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit AddBatchListWizardPage(const QList<HbRecord>& records);
    int NextId() override { return 1; }
    AddBatchListPage* GetContent() const { return m_pContent; }

private:
    AddBatchListPage* m_pContent;
};

class AddBatchEditWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    AddBatchEditWizardPage(const QList<HbRecord>& records, const QStringList& namesInUse);
    int NextId() override { return -1; }
    AddBatchEditPage* GetContent() const { return m_pContent; }

private:
    AddBatchEditPage* m_pContent;
};

// Verifies the checked servers of a batch at once, one "Test" each; every answer is
// matched to its server by MAC address. A failure keeps the wizard on its last page.
class AddBatchEditWizard : public UlvoWizard
{
    Q_OBJECT
public:
    AddBatchEditWizard(int slaveMode, const QList<HbRecord>& records, const Json::Value& listData);
    void DoFinish() override;
    AddBatchListWizardPage* GetListPage() const { return m_pListPage; }
    AddBatchEditWizardPage* GetEditPage() const { return m_pEditPage; }

signals:
    void SigVerifyOne(const HbRecord& Record);

public slots:
    void SlotBatchVerifyDone();
    void SlotVerifyOneDone(bool blSuccess, const Json::Value& jsonResp, const Json::Value& request,
                           DestructiblePtr custom);

private:
    int m_nSlaveMode;
    bool m_blFailed = false;
    QList<HbRecord> m_records;
    Json::Value m_listData;
    AddBatchListWizardPage* m_pListPage;
    AddBatchEditWizardPage* m_pEditPage;
};
