#include "gui/Window/UlvoNewDirDialog.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QRegExp>
#include <QVBoxLayout>

namespace {
constexpr int TextNewFolderTitle = 2901; // share_folder_create_folder
constexpr int TextEnterName = 2911;      // share_folder_enter_folder_name
constexpr int TextEmptyName = 2916;      // share_folder_error_empty_name
constexpr int TextLongName = 2920;       // share_folder_error_long_path
constexpr int TextReservedName = 2926;   // share_folder_error_reserved_name
constexpr int MaxNameLength = 242;       // UTF-16 code units

struct ReservedPattern
{
    const char* pattern;
    QRegExp::PatternSyntax syntax;
    Qt::CaseSensitivity cs;
};

// Names the file manager keeps for itself, and names it cannot store.
const ReservedPattern ReservedPatterns[] = {
    {"@eaDir", QRegExp::FixedString, Qt::CaseSensitive}, {".", QRegExp::FixedString, Qt::CaseInsensitive},
    {"..", QRegExp::FixedString, Qt::CaseInsensitive},   {"*:*", QRegExp::Wildcard, Qt::CaseInsensitive},
    {"*/*", QRegExp::Wildcard, Qt::CaseInsensitive},     {"._*", QRegExp::Wildcard, Qt::CaseInsensitive},
};

QByteArray CompactParams(const Json::Value& value)
{
    return QByteArray::fromStdString(JsonToString(value, true));
}
} // namespace

UlvoDirAdder::UlvoDirAdder(QObject* parent) : QObject(parent) {}

UlvoDirAdder::~UlvoDirAdder()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
}

Json::Value UlvoDirAdder::MakeParams(const QString& parentPath, const QString& name)
{
    Json::Value params(Json::objectValue);
    params["force_parent"] = false;
    params["folder_path"] = parentPath.toStdString();
    params["name"] = name.toStdString();
    return params;
}

void UlvoDirAdder::AddDir(QString parentPath, QString name, int serverId)
{
    const Json::Value params = MakeParams(parentPath, name);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Add dir, params = '%s'", CompactParams(params).constData());
    if (m_nRequestId > 0) {
        AbortReq(m_nRequestId);
        m_nRequestId = 0;
    }
    m_nRequestId = SendWebApi(QStringLiteral("ULVO.Filevane.CreateFolder"), QStringLiteral("create"), 2, serverId,
                              params, DestructiblePtr(), MakeCustomCallback(this, &UlvoDirAdder::AddBack));
}

QList<DirData> UlvoDirAdder::ParseDirData(const Json::Value& data)
{
    bool hasFolders = false;
    const QList<DirData> list = ReadCreatedFolders(data, &hasFolders);
    if (!hasFolders)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Response format error");
    return list;
}

void UlvoDirAdder::AddBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nRequestId = 0;
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Dir add callback, Response = '%s'",
             CompactParams(data).constData());
    if (ok)
        emit SigDirAdded(ParseDirData(data));
    else
        emit SigDirAddFailed(GetErrorMsg(data));
}

UlvoNewDirDialog::UlvoNewDirDialog(int serverId) : UlvoWindow(Json::Value()), m_nServerId(serverId)
{
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(450, 180);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    SetTitle(GetText(TextNewFolderTitle));

    GetBottomBar()->AddRight(BOTTOM_BAR_CANCEL);
    GetBottomBar()->AddRight(BOTTOM_BAR_OK);
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &UlvoNewDirDialog::SlotOk);

    m_pContent = new QWidget(GetContentWidget());
    m_pLayout = new QVBoxLayout(m_pContent);
    m_pLayout->setContentsMargins(8, 3, 18, 0);
    m_pCaption = new UlvoLabel(m_pContent);
    m_pCaption->SetElidedText(GetText(TextEnterName));
    m_pLayout->addWidget(m_pCaption);
    m_pLayout->addSpacing(1);
    m_pNameEdit = new UlvoLineEdit(m_pContent, 0, true, -1, true);
    m_pLayout->addWidget(m_pNameEdit);
    m_pLayout->addStretch(1);
    AddContentWidget(m_pContent);
}

QString UlvoNewDirDialog::CheckFolderName(QString name)
{
    if (name.isEmpty())
        return GetText(TextEmptyName);
    if (name.size() > MaxNameLength)
        return GetText(TextLongName);
    QString error;
    for (const ReservedPattern& reserved : ReservedPatterns) {
        QRegExp pattern(QString::fromLatin1(reserved.pattern), reserved.cs, reserved.syntax);
        if (pattern.exactMatch(name)) {
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Invalid pattern '%s' match folder name '%s'",
                     reserved.pattern, qUtf8Printable(name));
            error = GetText(TextReservedName);
        }
    }
    return error;
}

void UlvoNewDirDialog::SlotOk()
{
    const QString name = m_pNameEdit->text();
    const QString error = CheckFolderName(name);
    if (!error.isEmpty()) {
        UlvoMsgWidget::ShowMsgBox(this, error, MSG_ICON_INFO, MSG_BUTTONS_OK, true);
        return;
    }
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Folder name = '%s'", qUtf8Printable(name));
    if (!m_pAdder) {
        m_pAdder = new UlvoDirAdder(this);
        connect(m_pAdder, &UlvoDirAdder::SigDirAdded, this, &UlvoNewDirDialog::SlotDirAdded);
        connect(m_pAdder, &UlvoDirAdder::SigDirAddFailed, this, &UlvoNewDirDialog::SlotDirAddFailed);
    }
    m_pAdder->AddDir(m_strParentPath, name, m_nServerId);
}

void UlvoNewDirDialog::SlotDirAdded(QList<DirData> DirList)
{
    for (const DirData& dir : qAsConst(DirList))
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Dir added, name = '%s'", qUtf8Printable(dir.strName));
    emit SigDirAdded(DirList);
    close();
}

void UlvoNewDirDialog::SlotDirAddFailed(QString strErrorMsg)
{
    close();
    emit SigDirAddFailed(strErrorMsg);
}

void UlvoNewDirDialog::focusInEvent(QFocusEvent* event)
{
    UlvoWindow::focusInEvent(event);
    if (m_blFirstFocus) {
        m_blFirstFocus = false;
        m_pNameEdit->setFocus();
    }
}
