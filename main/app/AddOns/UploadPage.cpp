#include "main/app/AddOns/UploadPage.h"

#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/AddOns/AddOnsReplies.h"
#include "main/app/AddOns/ConfirmPage.h"
#include "main/app/AddOns/ManualInstWizard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHttpMultiPart>
#include <QNetworkRequest>
#include <memory>

QString GetFileNameFromPath(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.mid(slash + 1);
}

UploadPage::UploadPage()
{
    SetTitle(TranslateTextKey("rigbook_upload_rb"));
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(6);
    row->addWidget(new UlvoElideLabel(TranslateTextKey("tq_common_common_file_name"), content), 1);
    m_pName = new UlvoLineEdit(content);
    m_pName->setReadOnly(true);
    m_pName->setFixedWidth(230);
    row->addWidget(m_pName);
    m_pBrowse = new UlvoFileButton(TranslateTextKey("tq_common_upload_browse"), content);
    m_pBrowse->SetFilter(QStringLiteral("(*.qvk)"));
    row->addWidget(m_pBrowse);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    SetPageContent(content);
    connect(m_pBrowse, &UlvoFileButton::SigPathSelected, this, &UploadPage::SlotFileSelected);
}

void UploadPage::SlotFileSelected(QString strName)
{
    m_strPath = strName;
    m_pName->setText(GetFileNameFromPath(strName));
}

void UploadPage::ValidatePage(int* result)
{
    UploadQvk(m_strPath);
    if (m_blAborted) {
        // The wizard was closed meanwhile and goes once this returns; nothing more is shown.
        *result = HANDLED;
        return;
    }
    if (HasPackageFields(this)) {
        *result = VALID;
        return;
    }
    UlvoWizard* wizard = GetWizard();
    const bool hasKey = wizard && wizard->HasField(QStringLiteral("key"));
    const QString message =
        PkgErrorMessage(hasKey, Field(QStringLiteral("key")).toString(), Field(QStringLiteral("param1")).toString(),
                        Field(QStringLiteral("param2")).toString(), Field(QStringLiteral("param3")).toString());
    ShowMsgBox(wizard ? static_cast<QObject*>(wizard) : this, message, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    *result = HANDLED;
}

bool UploadPage::UploadQvk(const QString& path)
{
    UlvoWizard* wizard = GetWizard();
    // What an earlier upload told stays no longer than this one: a failed try must not pass
    // with the package before it.
    if (wizard)
        wizard->ClearFields();
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Can not open file");
        return false;
    }
    const QByteArray disposition = MakeQvkContentDisposition(QFileInfo(path).fileName());
    if (disposition.isEmpty()) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Can not upload a file whose name breaks the line");
        return false;
    }
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setRawHeader("Content-Disposition", disposition);
    part.setRawHeader("Content-Type", "application/octet-stream");
    QFile* body = file.release();
    part.setBodyDevice(body);
    body->setParent(multiPart);
    multiPart->append(part);
    // The body lives until the network manager is done with the request, whatever becomes of the page.
    const int reqId = SendWebApiMultipartOwned(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("Upload"), 1, 0,
                                               multiPart, MakeCustomCallback(this, &UploadPage::UploadCallback));
    if (wizard) {
        wizard->SetMaskText(TranslateTextKey("tq_common_uploading"));
        wizard->SlotMask(true);
    }
    m_blAborted = false;
    QEventLoop loop;
    m_pLoop = &loop;
    connect(this, &UploadPage::SigCallbackFinished, &loop, &QEventLoop::quit);
    loop.exec();
    m_pLoop = nullptr;
    if (m_blAborted) {
        AbortReq(reqId);
        return true;
    }
    if (wizard) {
        wizard->SlotUnmask();
        wizard->SetMaskText(TranslateTextKey("tq_common_common_loading"));
    }
    return true;
}

void UploadPage::AbortWait()
{
    m_blAborted = true;
    if (m_pLoop)
        m_pLoop->quit();
}

void UploadPage::UploadCallback(bool ok, const Json::Value& data)
{
    auto* wizard = qobject_cast<ManualInstWizard*>(GetWizard());
    if (ok && wizard) {
        wizard->GetPkgInfo(data);
        return;
    }
    ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Failed to upload qvk file");
    if (wizard)
        wizard->SlotUnmask();
    emit SigCallbackFinished();
}
