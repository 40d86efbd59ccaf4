#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"
#include "main/desktop/Widgets/SwitchButton.h"

#include <QMap>
#include <QModelIndex>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class QLabel;
class TextFilterTable;
class TransInputStreamClient;
class UlvoBaseButton;
class UlvoEditableComboBox;

// The capture switch: stopped (0) asks to connect, collecting (1) pauses, paused (2) resumes.
// Its state follows only the capture client's signals.
class InputStreamButton : public SwitchButton
{
    Q_OBJECT
public:
    explicit InputStreamButton(QWidget* parent);
    int GetState() const { return m_state; }
    void SetState(int state);

signals:
    void SigPauseClicked();
    void SigConnectClicked();
    void SigResumeClicked();

private:
    int m_state = 0;
};

// How a POS device's text is read: the capture of its raw text, the encoding, the text split
// into transactions with its filtered form, and the parsing rule in a table. Writes
// "encoding" and "pos_parsing_rule". GUI thread.
class TransWizardDefinitionPage : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit TransWizardDefinitionPage(QWidget* parent = nullptr, int serverId = 0);
    ~TransWizardDefinitionPage() override;

    void SetInputStreamClient(TransInputStreamClient* client);
    void StartCollecting();
    void StopCollecting();
    void LoadFromDevice(const QModelIndex& device);
    void FillDevice(Json::Value& device) const;
    bool ValidateRules();
    // The language suffix of an encoding list's tag (" (日本語)" for "LANG_JPN"), else empty.
    static QString GetLangSuffix(const QString& tag);
    void FillEncodingList(const Json::Value& list);
    void ShowTransaction(int index);

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

    InputStreamButton* GetSwitch() const { return m_pSwitch; }
    UlvoEditableComboBox* GetEncodingField() const { return m_pEncoding; }
    TextFilterTable* GetRuleTable() const { return m_pRuleTable; }
    QLabel* GetRawLabel() const { return m_pRawLabel; }
    QLabel* GetFilteredLabel() const { return m_pFilteredLabel; }
    QLabel* GetCounterLabel() const { return m_pCounter; }
    UlvoBaseButton* GetNextButton() const { return m_pNext; }
    UlvoBaseButton* GetPreviousButton() const { return m_pPrevious; }
    QPushButton* GetExpandButton() const { return m_pExpand; }
    int GetCurrentTransaction() const { return m_current; }
    // The encoding name of the field: the item's name, or the typed text.
    QString GetEncodingName() const;

signals:
    void SigConnectBtnClicked();
    void SigParsingRuleChanged(TransParsingRule ParsingRule);

public slots:
    void SlotUpdateRawData(QString strData, bool blForceUpdate = false);
    void SlotAddTextRule();
    void SlotUpdateExpandBtn(bool blChecked);
    void SlotHandleInputError(int ErrorCode, Json::Value SuggestedEncode);
    void SlotUpdateEncode();

private:
    void GetEncodingListBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void Resplit();
    void MarkEncodingInvalid();
    void ShowMessage(const QString& text);

    int m_serverId = 0;
    InputStreamButton* m_pSwitch = nullptr;
    QPushButton* m_pClear = nullptr;
    QLabel* m_pRawLabel = nullptr;
    UlvoEditableComboBox* m_pEncoding = nullptr;
    QMap<QString, QString> m_encodingNames;
    QLabel* m_pCounter = nullptr;
    UlvoBaseButton* m_pNext = nullptr;
    UlvoBaseButton* m_pPrevious = nullptr;
    QLabel* m_pFilteredLabel = nullptr;
    QPushButton* m_pExpand = nullptr;
    QWidget* m_pRuleArea = nullptr;
    TextFilterTable* m_pRuleTable = nullptr;
    QString m_rawText;
    QStringList m_transactions;
    int m_current = 0;
    TransInputStreamClient* m_pClient = nullptr;
    bool m_blEncodingConnected = false;
};
