#include "main/app/Door/CardholderTab/DoorCardholderImportDialog.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/CompositeTableDelegate.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHttpMultiPart>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <memory>

namespace {
const char* const kImportDialogApi = "ULVO.Tarnwatch.AxisAcsCtrler";
const int kImportCtrlerUnreachable = 415;
const int kImportColumnWidth = 141;

QString ImportText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

// The chooser items after "Unassigned": text key and the cell editor's input type.
struct ImportTypeItem
{
    int type;
    const char* key;
    int inputType;
};
const ImportTypeItem kImportTypeItems[] = {
    {DoorCardholder::ROLE_FIRST_NAME, "tq_common_first_name", 1},
    {DoorCardholder::ROLE_LAST_NAME, "tq_common_last_name", 1},
    {DoorCardholder::ROLE_PIN, "axis_access_controller_pin_number", 7},
    {DoorCardholder::ROLE_CARD_NUM, "axis_access_controller_card_num", 7},
};
} // namespace

DoorCardholderImportDialog::DoorCardholderImportDialog(int serverId) : UlvoWindow(Json::Value()), m_nServerId(serverId)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(640, 480);
    SetTitle(ImportText("tq_privilege_door_import_cardholder"));
    BuildContent();
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_OK);
    GetBottomBar()->RetranslateButtons();

    m_store = DoorCardholder::CreateStore(m_nServerId, 0);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &DoorCardholderImportDialog::SlotLoadBack);
    m_store->Load(Json::Value(Json::objectValue));

    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &DoorCardholderImportDialog::SlotOk);
    connect(m_pFileButton, &UlvoFileButton::SigPathSelected, this, &DoorCardholderImportDialog::SlotFileSelected);
    for (DelegateHandlerLineEdit* handler : m_cellHandlers)
        connect(handler, &DelegateHandlerLineEdit::SigDataModified, this, &DoorCardholderImportDialog::SlotItemEdited);
    // Queued: the row goes only after the click on its icon has been handled.
    connect(m_pDeleteHandler, &DelegateHandlerDelete::SigDeleteClicked, this,
            &DoorCardholderImportDialog::SlotDeleteItem, Qt::QueuedConnection);
    for (UlvoComboBox* chooser : m_choosers)
        connect(chooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &DoorCardholderImportDialog::SlotDataTypeConfigChanged);
    SlotDataTypeConfigChanged();
}

DoorCardholderImportDialog::~DoorCardholderImportDialog()
{
    AbortRunning();
}

void DoorCardholderImportDialog::BuildContent()
{
    m_pContent = new QWidget(GetContentWidget());
    m_pGrid = new QGridLayout(m_pContent);
    m_pGrid->setContentsMargins(8, 8, 8, 0);
    m_pGrid->setSpacing(0);
    m_pGrid->setColumnMinimumWidth(0, 80);
    m_pGrid->setColumnMinimumWidth(2, 12);
    m_pGrid->setRowMinimumHeight(1, 8);
    m_pGrid->setColumnStretch(4, 1);
    m_pGrid->setRowStretch(3, 1);

    auto* label = new UlvoElideLabel(ImportText("cam_archiving_camera_import") + QLatin1Char(':'), m_pContent);
    m_pFileButton = new UlvoFileButton(ImportText("tq_common_upload_browse"), m_pContent);
    m_pFileButton->SetFilter(QStringLiteral("(*.*)"));
    auto* info = new UlvoInfoIcon(m_pContent);
    info->setToolTip(ImportText("axis_access_controller_import_cardholder_tip"));
    m_pGrid->addWidget(label, 0, 0);
    m_pGrid->addWidget(m_pFileButton, 0, 1);
    m_pGrid->addWidget(new QWidget(m_pContent), 0, 2);
    m_pGrid->addWidget(info, 0, 3, Qt::AlignLeft | Qt::AlignVCenter);

    m_pTypePanel = new QWidget(m_pContent);
    m_pTypePanel->setObjectName(QStringLiteral("Panel"));
    auto* panel = new QHBoxLayout(m_pTypePanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    const QList<int>& types = DoorCardholderImport::DataTypes();
    for (int column = 0; column < DoorCardholderImport::FILE_COLUMNS; ++column) {
        auto* chooser = new UlvoComboBox(m_pTypePanel);
        chooser->setFixedWidth(kImportColumnWidth);
        chooser->addItem(ImportText("tq_common_unassigned"), QVariant());
        for (const ImportTypeItem& item : kImportTypeItems)
            chooser->addItem(ImportText(item.key), item.type);
        chooser->setCurrentIndex(chooser->findData(types.at(column)));
        panel->addWidget(chooser);
        m_choosers.append(chooser);
    }
    panel->addStretch(1);
    m_pGrid->addWidget(m_pTypePanel, 2, 0, 1, 5);

    BuildTable();
    m_pGrid->addWidget(m_pTable, 3, 0, 1, 5);
    AddContentWidget(m_pContent);

    setStyleSheet(QStringLiteral("QWidget#Panel{border: 1px solid #C7C7C7;}"));
    m_pTypePanel->style()->unpolish(m_pTypePanel);
    m_pTypePanel->style()->polish(m_pTypePanel);
    m_pNumeric = DoorCardholder::CreateNumberValidator(this);
}

void DoorCardholderImportDialog::BuildTable()
{
    m_pTable = new UlvoTable(m_pContent);
    m_pTable->setObjectName(QStringLiteral("EditPanel"));
    m_pTable->setStyleSheet(QStringLiteral("QTableView#EditPanel::item { border: 0px; padding: 0px 2px }"));
    m_pModel = new QStandardItemModel(0, DoorCardholderImport::MODEL_COLUMNS, this);
    m_pDelegate = new CompositeTableDelegate(m_pTable);
    m_cellHandlers.insert(DoorCardholderImport::TYPE_NONE, new DelegateHandlerLineEdit(this, 0));
    for (const ImportTypeItem& item : kImportTypeItems)
        m_cellHandlers.insert(item.type, new DelegateHandlerLineEdit(this, item.inputType));
    m_pDeleteHandler = new DelegateHandlerDelete(this);
    m_pTable->SetItemDelegate(m_pDelegate);
    m_pTable->setModel(m_pModel);
    m_pTable->horizontalHeader()->hide();
    for (int column = 0; column < DoorCardholderImport::FILE_COLUMNS; ++column)
        m_pTable->SetColumnWidth(column, kImportColumnWidth);
    m_pTable->SetColumnStretch(DoorCardholderImport::DELETE_COLUMN, 1);
}

QByteArray DoorCardholderImportDialog::FilePartDisposition(const QString& fileName)
{
    // A quote, CR or LF in the name would end the quoted value or the header and let the
    // file's name write further header text.
    QString name = fileName;
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    name.remove(QLatin1Char('"'));
    return QByteArrayLiteral("form-data; name=\"cardHolderFile\"; filename=\"") + name.toUtf8() + '"';
}

void DoorCardholderImportDialog::AbortRunning()
{
    if (m_nRunningReq != 0)
        AbortReq(m_nRunningReq);
    m_nRunningReq = 0;
}

void DoorCardholderImportDialog::ShowError(const QString& text, int iconKind)
{
    UlvoMsgWidget::ShowMsgBox(this, text, iconKind, MSG_BUTTONS_OK, true);
}

void DoorCardholderImportDialog::SlotFileSelected(const QString& strFilePath)
{
    const QFileInfo info(strFilePath);
    if (info.suffix() != QLatin1String("csv")) {
        ShowError(ImportText("tq_common_invalid_format"), MSG_ICON_NONE);
        return;
    }
    auto file = std::make_unique<QFile>(strFilePath);
    if (!file->open(QIODevice::ReadOnly)) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_NOTICE, "Cannot open cardholder file [%s]",
                 strFilePath.toUtf8().constData());
        UploadBack(false, Json::Value());
        return;
    }
    if (file->size() > kMaxFileBytes) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_NOTICE, "Cardholder file [%s] of %lld bytes is too large",
                 strFilePath.toUtf8().constData(), static_cast<long long>(file->size()));
        ShowError(ImportText("tq_common_invalid_format"), MSG_ICON_NONE);
        return;
    }
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, FilePartDisposition(info.fileName()));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/%1").arg(info.suffix()));
    part.setBodyDevice(file.get());
    file.release()->setParent(multiPart);
    multiPart->append(part);

    AbortRunning();
    // The body lives until the network road has let go of its request, also when the
    // request is aborted or the dialog is gone first.
    m_nRunningReq = SendWebApiMultipartOwned(QLatin1String(kImportDialogApi), QStringLiteral("UploadCardHolder"), 1,
                                             m_nServerId, multiPart,
                                             UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorCardholderImportDialog>(
                                                 this, &DoorCardholderImportDialog::UploadBack)));
    GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
    SlotMask(false);
}

void DoorCardholderImportDialog::UploadBack(bool ok, const Json::Value& data)
{
    m_nRunningReq = 0;
    GetBottomBar()->ClearStatusAfter(0);
    SlotUnmask();
    if (!ok) {
        ShowError(GetErrorMsg(data), MSG_ICON_NONE);
        return;
    }
    QList<QStringList> rows;
    if (!DoorCardholderImport::ReadRows(data, &rows)) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "UploadCardHolder answered without cardHolderData");
        ShowError(ImportText("tq_common_error_system"), MSG_ICON_NONE);
        return;
    }
    DoorCardholderImport::FillModel(m_pModel, rows);
    RunChecks();
}

void DoorCardholderImportDialog::SlotLoadingMask(bool blMask)
{
    if (blMask) {
        SlotMask(false);
        GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
    } else {
        SlotUnmask();
        GetBottomBar()->ClearStatusAfter(0);
    }
}

QList<int> DoorCardholderImportDialog::ChosenTypes() const
{
    QList<int> types;
    for (const UlvoComboBox* chooser : m_choosers) {
        const QVariant data = chooser->currentData();
        types.append(data.isValid() ? data.toInt() : int(DoorCardholderImport::TYPE_NONE));
    }
    return types;
}

bool DoorCardholderImportDialog::CheckTypeChoice()
{
    QList<bool> legal;
    const bool ok = DoorCardholderImport::CheckTypeChoice(ChosenTypes(), &legal);
    for (int i = 0; i < m_choosers.size(); ++i)
        m_choosers.at(i)->SetLegal(legal.value(i, true));
    return ok;
}

void DoorCardholderImportDialog::ApplyColumnHandlers()
{
    QList<DelegateHandlerBase*> handlers;
    for (int type : m_columnTypes)
        handlers.append(m_cellHandlers.value(type, nullptr));
    handlers.append(m_pDeleteHandler);
    m_pDelegate->SetHandlers(handlers);
    m_pTable->viewport()->update();
}

void DoorCardholderImportDialog::SlotDataTypeConfigChanged()
{
    if (!CheckTypeChoice())
        return;
    const QList<int> types = ChosenTypes();
    if (types == m_columnTypes)
        return;
    m_columnTypes = types;
    ApplyColumnHandlers();
    RunChecks();
}

void DoorCardholderImportDialog::RunChecks()
{
    DoorCardholderImport::RunChecks(m_pModel, m_columnTypes, m_existingNames, m_existingCards, m_pNumeric);
}

void DoorCardholderImportDialog::SlotItemEdited()
{
    RunChecks();
}

void DoorCardholderImportDialog::SlotDeleteItem(int Row, int)
{
    if (Row < 0 || Row >= m_pModel->rowCount())
        return;
    m_pModel->removeRow(Row);
    RunChecks();
}

void DoorCardholderImportDialog::SlotLoadBack(const UlvoWebApiStore*, RecordPtrList Records)
{
    m_existingNames.clear();
    m_existingCards.clear();
    m_existingHolders = DoorCardholderImport::ExistingHolders();
    for (const RecordPtr& record : Records) {
        if (!record)
            continue;
        const DoorCardholder::Getter getter = DoorCardholder::MakeGetter(record->data);
        const QPair<QString, QString> name(getter(DoorCardholder::ROLE_FIRST_NAME).toString(),
                                           getter(DoorCardholder::ROLE_LAST_NAME).toString());
        m_existingNames.insert(name);
        const QString card = DoorCardholderImport::ExistingCardText(getter(DoorCardholder::ROLE_CARD_NUM));
        m_existingHolders.cardOfName.insert(name, card);
        if (!card.isEmpty()) {
            m_existingCards.insert(card);
            m_existingHolders.nameOfCard.insert(card,
                                                QStringList{name.first, name.second}.join(QLatin1Char(' ')).trimmed());
        }
    }
}

void DoorCardholderImportDialog::SlotOk()
{
    if (!CheckTypeChoice() || DoorCardholderImport::HasMark(m_pModel, ROLE_INVALID_VALUE)) {
        GetBottomBar()->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    if (!DoorCardholderImport::HasMark(m_pModel, ROLE_DUPLICATE_VALUE)) {
        SlotImportOptionChosen(1);
        return;
    }
    const QString title =
        ImportText("tq_privilege_door_import_cardholder") + QLatin1Char('-') + ImportText("tq_common_conflict");
    // Which card numbers and names clash, and with whom: two rows of the file on one number
    // would both replace the same cardholder, a number held on the server replaces that
    // cardholder, and a name held on the server belongs to a cardholder of its own card.
    const QStringList clashes = DoorCardholderImport::DescribeClashes(m_pModel, m_columnTypes, m_existingHolders);
    auto* window =
        new UlvoRadioOptionWindow(title, ImportText("axis_access_controller_import_cardholder_dup_notice"),
                                  {qMakePair(ImportText("axis_access_controller_replace_exist_cardholdrs"),
                                             ImportText("axis_access_controller_replace_exist_cardholdrs_hint")),
                                   qMakePair(ImportText("axis_access_controller_ignore_new_cardholders"), QString())},
                                  clashes.join(QLatin1Char('\n')));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(500, 250);
    window->SetParentAppWin(GetParentAppWin());
    window->SetParentModalWin(this);
    connect(window, &UlvoRadioOptionWindow::SigOptionChosen, this, &DoorCardholderImportDialog::SlotImportOptionChosen);
    m_pOptionWindow = window;
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}

void DoorCardholderImportDialog::SlotImportOptionChosen(int Index)
{
    Json::Value params(Json::objectValue);
    params["importCardHdrList"] = DoorCardholderImport::BuildImportList(m_pModel, m_columnTypes, Index);
    // Ignoring every row that conflicts can leave none: an empty import would start a process
    // that imports nothing, so the operator is told and keeps the rows to edit.
    if (params["importCardHdrList"].empty()) {
        ShowError(ImportText("axis_access_controller_no_cardholder_available"), MSG_ICON_INFO);
        return;
    }
    AbortRunning();
    m_nRunningReq =
        SendWebApi(QLatin1String(kImportDialogApi), QStringLiteral("ImportCardHolder"), 1, m_nServerId, params,
                   UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorCardholderImportDialog>(
                       this, &DoorCardholderImportDialog::ImportBack)));
}

void DoorCardholderImportDialog::ImportBack(bool ok, const Json::Value& data)
{
    m_nRunningReq = 0;
    if (ok) {
        const Json::Value& pid = data.isObject() ? data["pid"] : Json::Value();
        emit SigImportProcessStart(IntInRange(pid, 0));
        close();
        return;
    }
    ShowError(GetErrorCode(data) == kImportCtrlerUnreachable ? ImportText("axis_access_controller_conn_err_msg")
                                                             : GetErrorMsg(data),
              MSG_ICON_INFO);
}
