#include "main/app/Camera/ListWindow/RtspPathDisplayWindow.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoTextEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The reply member of each row, spelled as the server sends it.
const char* const kRowMembers[] = {"mjpegHttpPath", "mxpegHttpPath", "unicastPath", "unicastOverHttpPath",
                                   "multicstPath"};

QString RowCaption(int row)
{
    switch (row) {
    case RtspPathDisplayWindow::ROW_MJPEG_HTTP:
    case RtspPathDisplayWindow::ROW_MXPEG_HTTP:
        return QStringLiteral("Http");
    case RtspPathDisplayWindow::ROW_RTSP:
        return QStringLiteral("RTSP");
    case RtspPathDisplayWindow::ROW_RTSP_OVER_HTTP:
        return QStringLiteral("RTSP-over-HTTP");
    default:
        return TranslateTextKey("rtsp_multicast");
    }
}
} // namespace

RtspPathDisplayWindow::RtspPathDisplayWindow() : UlvoWindow(Json::Value())
{
    setFixedSize(630, 384);
    GetBodyWidget()->layout()->setContentsMargins(20, 0, 20, 0);
    QWidget* content = GetContentWidget();
    if (QLayout* layout = content->layout())
        layout->setContentsMargins(10, 0, 10, 0);
    auto* rows = new QWidget(content);
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < ROW_COUNT; ++row) {
        auto* caption = new UlvoLabel(QStringLiteral("* %1").arg(RowCaption(row)), rows);
        auto* field = new UlvoTextEdit(rows);
        field->setReadOnly(true);
        field->setFixedSize(570, 65);
        layout->addWidget(caption);
        layout->addWidget(field);
        m_captions.append(caption);
        m_fields.append(field);
    }
    layout->addStretch(1);
    AddContentWidget(rows);

    AddRight(BOTTOM_BAR_CLOSE);
    if (QPushButton* close = GetButton(BOTTOM_BAR_CLOSE))
        connect(close, &QPushButton::clicked, this, &UlvoBaseWindow::SigCloseClicked);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
}

void RtspPathDisplayWindow::LoadStreamPath(int camId, const QString& camName, int videoType, bool multicast)
{
    SetTitle(TranslateTextKey("rtsp_stream_path") + QStringLiteral(" - ") + camName);
    m_videoType = videoType;
    m_multicast = multicast;
    Json::Value params(Json::objectValue);
    params["cameraIds"] = camId;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetStmUrlPath"), 8, GetHbIdByWidget(this),
               params, MakeCustomCallback(this, &RtspPathDisplayWindow::StreamPathBack));
    emit SigMask();
}

void RtspPathDisplayWindow::StreamPathBack(bool ok, const Json::Value& data)
{
    emit SigUnmask();
    if (!ok) {
        UlvoMsgWidget* box = ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        if (box && box->GetButton(MSG_BTN_OK))
            connect(box->GetButton(MSG_BTN_OK), &QPushButton::clicked, this, &UlvoBaseWindow::SigCloseClicked);
        return;
    }
    const QStringList paths = ReadStreamPaths(data);
    for (int row = 0; row < ROW_COUNT; ++row)
        m_fields[row]->setPlainText(paths[row]);
    UpdateRows();
}

QStringList RtspPathDisplayWindow::ReadStreamPaths(const Json::Value& data)
{
    const Json::Value infos = data.isObject() && data.isMember("pathInfos") ? data["pathInfos"] : Json::Value();
    const Json::Value first = infos.isArray() && infos.size() > 0 ? infos[0u] : Json::Value();
    QStringList paths;
    for (const char* member : kRowMembers) {
        const bool present = first.isObject() && first.isMember(member) && first[member].isString();
        paths.append(present ? QString::fromStdString(first[member].asString()) : QString());
    }
    return paths;
}

QList<int> RtspPathDisplayWindow::VisibleRows(int videoType, bool multicast)
{
    if (videoType == 1)
        return {ROW_MJPEG_HTTP};
    if (videoType == 5)
        return {ROW_MXPEG_HTTP};
    QList<int> rows{ROW_RTSP, ROW_RTSP_OVER_HTTP};
    if (multicast)
        rows.append(ROW_MULTICAST);
    return rows;
}

void RtspPathDisplayWindow::UpdateRows()
{
    const QList<int> shown = VisibleRows(m_videoType, m_multicast);
    for (int row = 0; row < ROW_COUNT; ++row) {
        if (shown.contains(row))
            continue;
        m_captions[row]->hide();
        m_fields[row]->hide();
    }
}
