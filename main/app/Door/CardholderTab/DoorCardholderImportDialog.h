#pragma once
#include <QHash>
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/Door/CardholderTab/DoorCardholderImportChecks.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>

class CompositeTableDelegate;
class DelegateHandlerDelete;
class DelegateHandlerLineEdit;
class QGridLayout;
class QStandardItemModel;
class UlvoComboBox;
class UlvoFileButton;
class UlvoRegularExpressionValidator;
class UlvoTable;
class UlvoWebApiStore;

// Imports cardholders from a CSV file: the file goes up to the server, which answers with its
// rows; the operator says what each of the four columns holds, edits or deletes rows, and
// OK sends the checked rows as one import, a server process the list tab then follows.
// Every call goes to the server of the window that opened the dialog. Deletes itself when
// closed. GUI thread.
class DoorCardholderImportDialog : public UlvoWindow
{
    Q_OBJECT
public:
    // Files above this size are refused before anything is sent: a cardholder list is a
    // few hundred kilobytes even for many thousands of people.
    static const qint64 kMaxFileBytes = 8 * 1024 * 1024;

    explicit DoorCardholderImportDialog(int serverId = 0);
    ~DoorCardholderImportDialog() override;

    // The Content-Disposition header of the file part: the file name quoted, with the
    // characters that would end the quote or the header taken out.
    static QByteArray FilePartDisposition(const QString& fileName);

    bool CheckTypeChoice();
    void RunChecks();
    void UploadBack(bool ok, const Json::Value& data);
    void ImportBack(bool ok, const Json::Value& data);

    int GetServerId() const { return m_nServerId; }
    int GetRunningRequest() const { return m_nRunningReq; }
    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoComboBox* GetChooser(int column) const { return m_choosers.value(column); }
    UlvoFileButton* GetFileButton() const { return m_pFileButton; }
    const QList<int>& GetColumnTypes() const { return m_columnTypes; }
    const DoorCardholderImport::NameSet& GetExistingNames() const { return m_existingNames; }
    const QSet<QString>& GetExistingCards() const { return m_existingCards; }
    DelegateHandlerDelete* GetDeleteHandler() const { return m_pDeleteHandler; }
    // The conflict window OK opened last, while it is open.
    UlvoRadioOptionWindow* GetOptionWindow() const { return m_pOptionWindow.data(); }

signals:
    void SigImportProcessStart(int Pid);

public slots:
    void SlotFileSelected(const QString& strFilePath);
    void SlotLoadingMask(bool blMask);
    void SlotDataTypeConfigChanged();
    void SlotOk();
    void SlotItemEdited();
    void SlotDeleteItem(int Row, int Column);
    void SlotImportOptionChosen(int Index);
    void SlotLoadBack(const UlvoWebApiStore* pStore, RecordPtrList Records);

private:
    void BuildContent();
    void BuildTable();
    QList<int> ChosenTypes() const;
    void ApplyColumnHandlers();
    void ShowError(const QString& text, int iconKind);
    void AbortRunning();

    int m_nServerId;
    QSharedPointer<UlvoWebApiStore> m_store;
    QGridLayout* m_pGrid = nullptr;
    QWidget* m_pContent = nullptr;
    QWidget* m_pTypePanel = nullptr;
    UlvoTable* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QList<UlvoComboBox*> m_choosers;
    UlvoFileButton* m_pFileButton = nullptr;
    int m_nRunningReq = 0;
    QMap<int, DelegateHandlerLineEdit*> m_cellHandlers;
    CompositeTableDelegate* m_pDelegate = nullptr;
    DelegateHandlerDelete* m_pDeleteHandler = nullptr;
    QList<int> m_columnTypes;
    DoorCardholderImport::NameSet m_existingNames;
    QSet<QString> m_existingCards;
    // Who on the server holds those card numbers and names, for the conflict question.
    DoorCardholderImport::ExistingHolders m_existingHolders;
    UlvoRegularExpressionValidator* m_pNumeric = nullptr;
    QPointer<UlvoRadioOptionWindow> m_pOptionWindow;
};
