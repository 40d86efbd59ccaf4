#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"

#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/PreviewImage/PreviewImageFetcher.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

LayoutGridLabel::LayoutGridLabel(QWidget* parent) : QWidget(parent), m_pLabel(new QLabel(this))
{
    setProperty("GridPropMode", 0);
    setProperty("GridPropDropTarget", false);
    setProperty("GridPropHover", false);
    m_pLabel->setTextFormat(Qt::RichText);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_pLabel);
}

QString WrapCellText(const QString& text, const QFont& font, int lineWidth, int maxHeight)
{
    if (text.isEmpty() || lineWidth <= 0)
        return QString();
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    int used = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        if (metrics.lineSpacing() * 2 + used > maxHeight) {
            lines << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, lineWidth);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength());
        used += metrics.lineSpacing();
    }
    layout.endLayout();
    // Names come from the server and the recording servers: shown as text, never as markup.
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

void LayoutGridLabel::SetGridText(const QString& text)
{
    m_strText = text;
    m_blPicture = false;
    m_pLabel->setText(WrapCellText(text, m_pLabel->font(), width() - 10, height() - 10));
}

void LayoutGridLabel::SetGridPixmap(const QPixmap& pixmap)
{
    m_blPicture = true;
    m_pLabel->setPixmap(pixmap);
}

void LayoutGridLabel::ResetCell()
{
    SetGridMode(0);
    m_strText.clear();
    m_blPicture = false;
    m_pLabel->clear();
    setToolTip(QString());
}

void LayoutGridLabel::SetProperty(const char* name, const QVariant& value)
{
    if (property(name) == value)
        return;
    setProperty(name, value);
    style()->unpolish(m_pLabel);
    style()->polish(m_pLabel);
    m_pLabel->update();
}

void LayoutGridLabel::SetGridMode(int mode)
{
    SetProperty("GridPropMode", mode);
}

int LayoutGridLabel::GetGridMode() const
{
    return property("GridPropMode").toInt();
}

void LayoutGridLabel::SetDropTarget(bool on)
{
    SetProperty("GridPropDropTarget", on);
}

bool LayoutGridLabel::IsDropTarget() const
{
    return property("GridPropDropTarget").toBool();
}

// The inner label lets the mouse through, so it never sees the pointer itself: the cell marks
// its hover for the style sheet.
void LayoutGridLabel::enterEvent(QEvent* event)
{
    SetProperty("GridPropHover", true);
    QWidget::enterEvent(event);
}

void LayoutGridLabel::leaveEvent(QEvent* event)
{
    SetProperty("GridPropHover", false);
    QWidget::leaveEvent(event);
}

void LayoutGridLabel::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit SigPressed();
}

void LayoutGridLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_blPicture && !m_strText.isEmpty())
        SetGridText(m_strText);
}

LayoutDisplayBaseWidget::LayoutDisplayBaseWidget(QWidget* parent, LayoutEditForm* form, LayoutEditStatusInfo* status)
    : LayoutDisplayWidget(parent), m_pStatus(status), m_pForm(form)
{
    const int appType = status ? status->GetAppType() : 0;
    const QList<QPair<int, int>> squares = {{1, 1},  {4, 2},  {9, 3},  {16, 4}, {25, 5},
                                            {36, 6}, {49, 7}, {64, 8}, {81, 9}, {100, 10}};
    for (const auto& square : squares)
        m_gridTable.insert(square.first, qMakePair(square.second, square.second));
    m_gridTable.insert(0, qMakePair(1, 1));
    m_gridTable.insert(-2, qMakePair(1, 1));
    m_gridTable.insert(6, qMakePair(appType == 2 ? 2 : 3, 3));
    for (int type : {10, 13, 14})
        m_gridTable.insert(type, qMakePair(4, 4));

    for (int i = 0; i < kCellCount; ++i) {
        auto* cell = new LayoutGridLabel(this);
        cell->hide();
        m_cells.append(cell);
    }
    m_cells[0]->setGeometry(rect());
    m_cells[0]->raise();
    m_cells[0]->show();

    m_pFetcher = new PreviewImageFetcher(this);
    connect(m_pFetcher, &PreviewImageFetcher::SigEmapLoaded, this, &LayoutDisplayBaseWidget::SlotUpdateLayoutAndText);
    connect(m_pFetcher, &PreviewImageFetcher::SigCamLoaded, this, &LayoutDisplayBaseWidget::SlotUpdateLayoutAndText);
    m_pRotationTimer = new QTimer(this);
    connect(m_pRotationTimer, &QTimer::timeout, this, &LayoutDisplayBaseWidget::SlotLoadNextGrpPreview);
    connect(m_pRotationTimer, &QTimer::timeout, this, &LayoutDisplayBaseWidget::SlotUpdateLayoutAndText);
}

LayoutData* LayoutDisplayBaseWidget::Layout() const
{
    return m_pStatus ? &m_pStatus->GetLayout() : nullptr;
}

int LayoutDisplayBaseWidget::AppType() const
{
    return m_pStatus ? m_pStatus->GetAppType() : 0;
}

bool LayoutDisplayBaseWidget::GetGridSize(int type, int& rows, int& columns) const
{
    const auto it = m_gridTable.constFind(type);
    if (it == m_gridTable.constEnd())
        return false;
    rows = it->first;
    columns = it->second;
    return true;
}

void LayoutDisplayBaseWidget::SlotUpdateLayoutAndText()
{
    UpdateLayoutAndText();
}

void LayoutDisplayBaseWidget::SlotLoadNextGrpPreview()
{
    ++m_nRotation;
}

void LayoutDisplayBaseWidget::SetLayoutByType()
{
    const LayoutData* layout = Layout();
    if (!layout)
        return;
    const int type = (layout->type == -2 && IsPreviewOn()) ? GetCamGrpLayoutType() : layout->type;
    Json::Value cells;
    GetLayoutChnPosList(AppType(), type, cells);
    QList<QRect> list;
    ParseCustomPosList(cells, list);
    ApplyPosList(type, list);
}

bool LayoutDisplayBaseWidget::BuildGroupChannels(QList<ChnElement>& channels) const
{
    const LayoutData* layout = Layout();
    RecServerSrc group;
    if (!layout || layout->camGrpId <= 0 || GlobalStore::GetSrcList()->GetGroupSrc(layout->camGrpId, group) != 0)
        return false;
    channels.clear();
    for (int i = 0; i < group.cameras.size() && i < kCellCount; ++i) {
        const SrcItemInfo& cam = group.cameras[i];
        ChnElement e;
        e.name = cam.name;
        e.id = cam.id;
        e.serverId = cam.ownerHbId;
        e.recId = cam.ownerHbId != 0 ? cam.idOnRecServer : cam.id;
        e.itemType = 0;
        e.location = i;
        e.status = ChannelStatus(e);
        channels.append(e);
    }
    return true;
}

int LayoutDisplayBaseWidget::GetCamGrpLayoutType() const
{
    const LayoutData* layout = Layout();
    if (!layout || layout->camGrpId <= 0)
        return -2;
    RecServerSrc group;
    const int count = GlobalStore::GetSrcList()->GetGroupSrc(layout->camGrpId, group) == 0 ? group.cameras.size() : 0;
    for (auto it = m_gridTable.constBegin(); it != m_gridTable.constEnd(); ++it) {
        const int cells = it->first * it->second;
        if (cells == it.key() && cells >= count)
            return it.key();
    }
    return -2;
}

void LayoutDisplayBaseWidget::ApplyPosList(int type, const QList<QRect>& list)
{
    for (LayoutGridLabel* cell : qAsConst(m_cells)) {
        cell->hide();
        cell->setCursor(GetAppCursor(CURSOR_ARROW));
    }
    m_nCellsInUse = qMin(list.size(), int(kCellCount));
    for (int i = 0; i < m_nCellsInUse; ++i)
        SetChannelByPosList(type, list, i);
}

void LayoutDisplayBaseWidget::SetChannelByPosList(int type, const QList<QRect>& list, int index)
{
    int rows = 0;
    int columns = 0;
    if (index < 0 || index >= kCellCount || index >= list.size() || !GetGridSize(type, rows, columns))
        return;
    const int cellWidth = width() / columns;
    const int cellHeight = height() / rows;
    const QRect& r = list[index];
    const QRect pixels(r.x() * cellWidth, r.y() * cellHeight, r.width() * cellWidth, r.height() * cellHeight);
    LayoutGridLabel* cell = m_cells[index];
    cell->move(pixels.topLeft());
    cell->setFixedSize(qMax(0, pixels.width()), qMax(0, pixels.height()));
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Rect #%d: [%d,%d][%dx%d] => [%d,%d][%dx%d]", index, r.x(),
             r.y(), r.width(), r.height(), pixels.x(), pixels.y(), pixels.width(), pixels.height());
    cell->ResetCell();
    if (r.width() > 0 && r.height() > 0) {
        cell->raise();
        cell->show();
    }
}

void LayoutDisplayBaseWidget::GetPosListFromCells(QList<QRect>& out, bool scale, const QSize& size) const
{
    out.clear();
    const LayoutData* layout = Layout();
    int rows = 0;
    int columns = 0;
    if (!layout || !GetGridSize(layout->type, rows, columns))
        return;
    const int cellWidth = width() / columns;
    const int cellHeight = height() / rows;
    // A display narrower than its columns has no cell size to divide by.
    if (cellWidth <= 0 || cellHeight <= 0)
        return;
    float fx = 1.0f;
    float fy = 1.0f;
    if (scale && size.width() >= 1 && size.height() >= 1 && m_referenceSize.width() > 0 &&
        m_referenceSize.height() > 0) {
        fx = float(width()) / float(m_referenceSize.width());
        fy = float(height()) / float(m_referenceSize.height());
    }
    const auto units = [](int pixels, float factor, int cell) {
        return int(std::floor(float(pixels) * factor / float(cell) + 0.5f));
    };
    bool collapsed = false;
    for (int i = 0; i < m_nCellsInUse; ++i) {
        const QRect g = m_cells[i]->geometry();
        const QRect r(units(g.x(), fx, cellWidth), units(g.y(), fy, cellHeight), units(g.width(), fx, cellWidth),
                      units(g.height(), fy, cellHeight));
        collapsed = collapsed || (r.width() == 0 && r.height() == 0);
        out.append(r);
    }
    if (!collapsed)
        out.clear();
}

int LayoutDisplayBaseWidget::FindChnByLocation(int location) const
{
    const LayoutData* layout = Layout();
    if (!layout)
        return -1;
    for (int i = 0; i < layout->channels.size(); ++i)
        if (layout->channels[i].location == location)
            return i;
    return -1;
}

int LayoutDisplayBaseWidget::GetCellIndexAt(const QPoint& pos) const
{
    for (int i = 0; i < m_nCellsInUse; ++i)
        if (m_cells[i]->geometry().contains(pos))
            return i;
    return -1;
}

int LayoutDisplayBaseWidget::GetCellIndexAt(const QDropEvent* event) const
{
    return GetCellIndexAt(event->pos());
}

QImage LayoutDisplayBaseWidget::GetCamPreviewImage(int hbId, int camId)
{
    const QImage image = m_pFetcher->GetCamPreviewImage(hbId, camId);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Getting image: HbId(%d), CamId(%d), ImageNull(%d)", hbId, camId,
             int(image.isNull()));
    return image;
}

void LayoutDisplayBaseWidget::UpdateLayoutAndText()
{
    const LayoutData* layout = Layout();
    if (!layout)
        return;
    if (layout->customRects.isEmpty())
        SetLayoutByType();
    else
        ApplyPosList(layout->type, layout->customRects);
    UpdateCellTexts();
}

void LayoutDisplayBaseWidget::UpdateCellTexts()
{
    const LayoutData* layout = Layout();
    if (!layout)
        return;
    if (IsPreviewOn()) {
        if (!m_pRotationTimer->isActive()) {
            m_nRotation = 0;
            // A layout without an interval (timeline layouts have none) must not spin the timer.
            m_pRotationTimer->start(qMax(1, layout->interval) * 1000);
        }
    } else {
        m_pRotationTimer->stop();
    }
    if (layout->type != -2) {
        for (const ChnElement& channel : layout->channels) {
            if (channel.location < 0 || channel.location >= kCellCount)
                continue;
            LayoutGridLabel* cell = m_cells[channel.location];
            const QString text = IsDragDropMode() ? GetChnDisplayText(channel) : channel.name;
            if (IsPreviewOn())
                SetCellPreview(channel, cell);
            else
                cell->SetGridText(text);
            cell->setToolTip(text);
            cell->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
        }
    } else if (IsPreviewOn() && layout->camGrpId > 0) {
        UpdateGrpPreviewCells();
    }
}

void LayoutDisplayBaseWidget::UpdateGrpPreviewCells()
{
    const LayoutData* layout = Layout();
    for (const ChnElement& channel : layout->channels) {
        if (channel.location < 0 || channel.location >= m_nCellsInUse)
            continue;
        LayoutGridLabel* cell = m_cells[channel.location];
        const QString text = IsDragDropMode() ? GetChnDisplayText(channel) : channel.name;
        SetCellPreview(channel, cell);
        cell->SetGridMode(0);
        cell->setToolTip(text);
        cell->setCursor(GetAppCursor(CURSOR_ARROW));
    }
}

QString LayoutDisplayBaseWidget::GetChnDisplayText(const ChnElement& channel) const
{
    QString text = channel.name;
    int status = channel.status;
    if (channel.itemType == 0 && channel.regionId > 0)
        text += QStringLiteral(" - ") + channel.regionName;
    else if (channel.itemType == 0 && channel.mountId > 0 && !channel.mountName.isEmpty())
        text = channel.mountName + QStringLiteral(" - ") + channel.name;
    if (channel.serverId != 0) {
        text += QStringLiteral(" (") + GetRecServerName(channel.serverId) + QLatin1Char(')');
        switch (GetRecServerStatus(channel.serverId)) {
        case 0:
            if (status == 4)
                status = 3;
            break;
        case 1:
            status = 4;
            break;
        case 2:
        case 3:
            status = 10;
            break;
        default:
            break;
        }
    }
    if (channel.mountId == 0 && channel.archId == 0)
        text += GetCamStatusText(status);
    return text;
}

int LayoutDisplayBaseWidget::ChannelStatus(const ChnElement& channel) const
{
    return m_pForm ? m_pForm->GetSrcItemStatus(channel) : 0;
}

QImage LayoutDisplayBaseWidget::GetChnPreviewImage(const ChnElement& channel, const QSize& size)
{
    QImage picture;
    QString icon;
    const int formServer = m_pForm ? m_pForm->GetServerId() : 0;
    const bool door = channel.itemType == 2;
    const bool pos = channel.itemType == 5;
    const int t = channel.itemType;
    if (t != 0 && t != 1 && t != 2 && t != 3 && t != 5) {
        icon = QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_disabled_l.png");
    } else if (channel.status == 0) {
        picture = GetCamPreviewImage(channel.serverId, channel.id);
        if (picture.isNull())
            icon = QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_error_l.png");
    } else if (channel.status == 1) {
        const int server = formServer != 0 ? formServer : channel.serverId;
        const int camera = channel.serverId != 0 ? channel.recId : channel.id;
        if (t == 0) {
            picture = GetCamPreviewImage(server, camera);
        } else if (t == 1) {
            picture = m_pFetcher->GetEmapPreviewImage(server, channel.id);
        } else if (door || pos) {
            if (channel.rawId > 0) {
                picture = GetCamPreviewImage(channel.serverId, channel.rawId);
                if (picture.isNull())
                    icon = QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_error_l.png");
            } else {
                icon = door ? QStringLiteral(":/Door/images/%x/Thumb/icon_thumb_door_empty.png")
                            : QStringLiteral(":/Transaction/images/%x/player/icon_transaction_empty_normal_m.png");
            }
        } else if (!channel.groupCams.isEmpty()) {
            const ChnElement& cam = channel.groupCams[m_nRotation % channel.groupCams.size()];
            ChnElement asCamera = cam;
            asCamera.itemType = 0;
            return GetChnPreviewImage(asCamera, size);
        } else {
            return QImage();
        }
    } else if (channel.status == 2 || channel.status == 7) {
        icon = door  ? QStringLiteral(":/Door/images/%x/Thumb/icon_thumb_door_disable.png")
               : pos ? QStringLiteral(":/Transaction/images/%x/player/icon_transaction_empty_disable_m.png")
                     : QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_disabled_l.png");
    } else {
        icon = door  ? QStringLiteral(":/Door/images/%x/Thumb/icon_thumb_door_error.png")
               : pos ? QStringLiteral(":/Transaction/images/%x/player/icon_transaction_empty_abnormal_m.png")
                     : QStringLiteral(":/Camera/images/%x/Default/icon_thumb_camera_error_l.png");
    }
    if (!icon.isEmpty()) {
        const QSize iconSize = (size.width() >= 160 && size.height() >= 120) ? QSize(160, 120) : size;
        return LoadScaledPixmap(icon, iconSize).toImage();
    }
    if (picture.isNull() || size.isEmpty())
        return picture;
    const bool keep = m_pForm && m_pForm->IsFixAspectRatio();
    return picture.scaled(size, keep ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void LayoutDisplayBaseWidget::SetCellPreview(const ChnElement& channel, LayoutGridLabel* cell)
{
    const QSize size(cell->width() - 2, cell->height() - 2);
    const QImage picture = GetChnPreviewImage(channel, size);
    if (!picture.isNull())
        cell->SetGridPixmap(QPixmap::fromImage(picture));
}

void LayoutDisplayBaseWidget::RequestChnPreview(const ChnElement& channel)
{
    if (channel.status != 1)
        return;
    const int formServer = m_pForm ? m_pForm->GetServerId() : 0;
    const int server = formServer != 0 ? formServer : channel.serverId;
    const auto camera = [this](int hbId, int camId) {
        if (m_pFetcher->GetCamPreviewImage(hbId, camId).isNull())
            m_pFetcher->LoadCamPreview(hbId, camId);
    };
    switch (channel.itemType) {
    case 0:
        camera(server, channel.serverId != 0 ? channel.recId : channel.id);
        break;
    case 1:
        if (m_pFetcher->GetEmapPreviewImage(server, channel.id).isNull())
            m_pFetcher->LoadEmapPreview(server, channel.id);
        break;
    case 2:
    case 5:
        camera(channel.serverId, channel.rawId);
        break;
    case 3:
        for (const ChnElement& cam : channel.groupCams)
            camera(cam.serverId, cam.serverId != 0 ? cam.recId : cam.id);
        break;
    default:
        break;
    }
}

void LayoutDisplayBaseWidget::LoadPreviewImages()
{
    LayoutData* layout = Layout();
    if (!layout || !m_pStatus->IsPreviewOn())
        return;
    if (layout->type == -2) {
        QList<ChnElement> channels;
        if (!BuildGroupChannels(channels))
            return;
        layout->channels = channels;
        for (const ChnElement& channel : qAsConst(layout->channels))
            RequestChnPreview(channel);
        return;
    }
    for (const ChnElement& channel : qAsConst(layout->channels))
        RequestChnPreview(channel);
}
