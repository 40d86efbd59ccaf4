/*
 * Takes a client download from a button click to the download list in asynchronous steps. A build
 * button opens a ClientDownloadMsgBox for the bit width, its SigDownload starts a query on the
 * tab's one UpdateQuerier, and the querier's finished signal turns the answer into a task for
 * FileDownloadMgr. The parent window is masked when the query starts, and the finished and the
 * error slot both unmask it, so a new way out of a query must do the same. The mobile panel takes
 * no part in this and only shows a picture and steps.
 */
#include "main/app/Client/ClientDownloadWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {
const int kPlainUrlDownload = 10;

UlvoWordWrapLabel* StepLabel(const char* key, QWidget* parent)
{
    auto* label = new UlvoWordWrapLabel(TranslateTextKey(key), parent);
    label->SetLineHeight(22);
    return label;
}
} // namespace

// Compares the whole word: "x86_64" gives true, while "i386" or "arm64" gives false and leaves 32
// bits chosen.
bool ClientDownloadMsgBox::Prefers64Bits(const QString& architecture)
{
    return architecture == QLatin1String("x86_64");
}

// The type is only kept to be sent back with SigDownload, so the tab needs to remember nothing
// between the click and the choice.
ClientDownloadMsgBox::ClientDownloadMsgBox(UpdateQuerier::FILE_TYPE type) : UlvoWindow(Json::Value()), m_type(type)
{
    // The tab keeps no pointer to the box, so closing has to free it. Cancel, the window's close
    // button and SlotDownload() all end in close().
    setAttribute(Qt::WA_DeleteOnClose);
    SetTitle(TranslateTextKey("tq_client_choose_version"));
    if (QLayout* body = GetBodyWidget()->layout())
        body->setContentsMargins(20, 0, 20, 0);
    auto* content = new QWidget(GetContentWidget());
    content->setMinimumWidth(420);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    layout->addWidget(StepLabel("tq_client_choose_client_version", content));
    m_p32 = new UlvoRadioButton(QStringLiteral("32 bits"), content);
    m_p64 = new UlvoRadioButton(QStringLiteral("64 bits"), content);
    layout->addWidget(m_p32);
    layout->addWidget(m_p64);
    // Checked first so that there is a choice on every processor. SlotDownload() reads this button
    // alone: 64 bits means that it is off.
    m_p32->setChecked(true);
    if (Prefers64Bits(QSysInfo::currentCpuArchitecture()))
        m_p64->setChecked(true);
    AddContentWidget(content);
    CreateBottomBar();
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_CHOOSE);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_CHOOSE), &QPushButton::clicked, this, &ClientDownloadMsgBox::SlotDownload);
    adjustSize();
}

void ClientDownloadMsgBox::SlotDownload()
{
    // Sent before close(), so the query is started and the parent window masked by the time the
    // box goes away.
    emit SigDownload(m_type, m_p32->isChecked());
    close();
}

ClientDownloadWidget::ClientDownloadWidget(QWidget* parent) : QWidget(parent), m_pQuerier(new UpdateQuerier(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(0);
    layout->addWidget(BuildPcPanel());
    layout->addSpacing(8);
    layout->addWidget(BuildMobilePanel());
    layout->addStretch();
    // Connected once here and not per query; connecting in SlotQueryWinFile() would insert one
    // more task for each earlier query.
    connect(m_pQuerier, &UpdateQuerier::SigFinished, this, &ClientDownloadWidget::SlotGetQueryResultAndContinue);
    connect(m_pQuerier, &UpdateQuerier::SigError, this, &ClientDownloadWidget::SlotShowError);
}

QWidget* ClientDownloadWidget::BuildPcPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel"));
    // The background comes from the #Panel rule that ClientAppWidget sets on the tab widget; this
    // attribute has a plain QWidget paint it.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedSize(490, 475);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(18, 6, 18, 49);
    layout->setSpacing(0);
    auto* title = new UlvoLabel(panel);
    title->setObjectName(QStringLiteral("Title"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(30);
    QString text = TranslateTextKey("tq_client_download_client_pc");
    // The translation decides where the platform name stands, by its {0}. A text without {0} is
    // shown unchanged, without the name.
    text.replace(
        QLatin1String("{0}"),
        QStringLiteral("<span style=\" font-weight:bold; color:#0079BC;\"> %1 </span>").arg(QStringLiteral("Windows")));
    title->SetElidedText(text);
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Pc"));
    picture->setFixedSize(240, 200);
    auto* installer = new UlvoBlueButton(panel);
    auto* portable = new UlvoBlueButton(panel);
    for (UlvoBlueButton* button : {installer, portable})
        button->setFixedSize(280, 40);
    installer->SetElidedText(TranslateTextKey("tq_client_installer_version"));
    portable->SetElidedText(TranslateTextKey("tq_client_portable_version"));
    layout->addWidget(title);
    layout->addSpacing(16);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addSpacing(30);
    layout->addWidget(installer, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addWidget(portable, 0, Qt::AlignHCenter);
    // A click does not say which build it is for, so the mapper turns the sending button into its
    // FILE_TYPE. It passes that on as an int, which is why SlotDownload() takes one. A further
    // button needs both a mapping and a connection.
    auto* mapper = new QSignalMapper(this);
    mapper->setMapping(installer, UpdateQuerier::FILE_TYPE_INSTALLER);
    mapper->setMapping(portable, UpdateQuerier::FILE_TYPE_PORTABLE);
    connect(installer, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(portable, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(mapper, &QSignalMapper::mappedInt, this, &ClientDownloadWidget::SlotDownload);
    m_pInstaller = installer;
    m_pPortable = portable;
    return panel;
}

QWidget* ClientDownloadWidget::BuildMobilePanel()
{
    auto* panel = new QScrollArea(this);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFixedSize(478, 475);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the viewport's width, so the step labels wrap inside the panel instead
    // of running past its edge, where no horizontal bar would reach them.
    panel->setWidgetResizable(true);
    // The policy hides the built-in vertical bar, but its range still follows the content. The
    // floating bar is given that bar to work with, so long translations of the steps stay
    // reachable.
    new UlvoFloatScrollBar(panel->verticalScrollBar(), panel, panel->viewport(), QPoint(0, 0), false);
    auto* content = new QWidget(panel);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(18, 6, 18, 17);
    layout->setSpacing(0);
    auto* title = new UlvoLabel(TranslateTextKey("tq_client_download_client_mobile"), content);
    title->setObjectName(QStringLiteral("Title"));
    title->setAlignment(Qt::AlignCenter);
    auto* picture = new QLabel(content);
    picture->setObjectName(QStringLiteral("Mobile"));
    picture->setFixedSize(278, 306);
    auto* steps = new QWidget(content);
    auto* stepLayout = new QVBoxLayout(steps);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    stepLayout->setSpacing(0);
    stepLayout->addWidget(StepLabel("tq_client_scan_qr_code", steps));
    stepLayout->addWidget(StepLabel("tq_client_install_on_mobile", steps));
    layout->addWidget(title);
    layout->addSpacing(14);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addSpacing(14);
    layout->addWidget(steps);
    panel->setWidget(content);
    return panel;
}

// Turns the mapper's int back into the enum: the portable value stays portable, and everything
// else becomes the installer.
void ClientDownloadWidget::SlotDownload(int Type)
{
    auto* box =
        new ClientDownloadMsgBox(Type == UpdateQuerier::FILE_TYPE_PORTABLE ? UpdateQuerier::FILE_TYPE_PORTABLE
                                                                           : UpdateQuerier::FILE_TYPE_INSTALLER);
    connect(box, &ClientDownloadMsgBox::SigDownload, this, &ClientDownloadWidget::SlotQueryWinFile);
    OpenDesktopWinOver(box, this);
}

void ClientDownloadWidget::SlotQueryWinFile(UpdateQuerier::FILE_TYPE Type, bool bl32bit)
{
    MaskParentWindow(this, true);
    // The type and the bits are state of the one querier, so both are set before Query(). The mask
    // put on above stays until the querier reports a result or an error.
    m_pQuerier->SetFileType(Type);
    m_pQuerier->SetBits(bl32bit);
    m_pQuerier->Query();
}

// The name and address of the file come from the querier's answer. The checksum is trimmed and
// passed on only if something is left, so a value of blanks adds no "checksum" key and the task
// then carries none.
void ClientDownloadWidget::SlotGetQueryResultAndContinue()
{
    UnmaskParentWindow(this);
    const UpdateInfo info = m_pQuerier->GetUpdateInfo();
    DownloadTaskInfo task;
    task.FileType = kPlainUrlDownload;
    task.FileName = info.Name;
    task.Url = info.Url;
    // The download fails, and leaves no file, unless what arrives has this MD5.
    if (!info.Checksum.trimmed().isEmpty())
        task.JsonParams["checksum"] = info.Checksum.trimmed().toStdString();
    FileDownloadMgr::Instance()->InsertTask(task);
}

void ClientDownloadWidget::SlotShowError(QString strErrMsg)
{
    UnmaskParentWindow(this);
    // The error text is escaped so that characters such as an ampersand or angle brackets show as
    // themselves and are not read as markup by the message box.
    ShowMsgBox(this, strErrMsg.toHtmlEscaped(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
