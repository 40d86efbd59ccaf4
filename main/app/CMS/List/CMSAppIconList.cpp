#include "main/app/CMS/List/CMSAppIconList.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoFlowLayout.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Tools/UlvoStaticTables.h"
#include "main/app/CMS/List/CMSLiveviewSettingsWin.h"
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kLiveviewSettingsTextId = 1062;

} // namespace

QList<int> ReadAddOnAppTypes(bool blSuccess, const Json::Value& data, const QList<int>& stripTypes)
{
    QList<int> types = stripTypes;
    types.removeAll(PW_DOOR);
    types.removeAll(PW_VIEWDECK);
    if (!blSuccess || !data.isObject() || !data.isMember("list") || !data["list"].isArray())
        return types;
    for (const Json::Value& entry : data["list"]) {
        if (!entry.isObject() || !entry.isMember("service"))
            continue;
        const Json::Value info = entry.isMember("info") ? entry["info"] : Json::Value();
        const int type = ServiceToAppType(GetJsonIntInRange(entry, "service", 0));
        if (GetJsonBool(info, "blEnabled", false) && stripTypes.contains(type) && !types.contains(type))
            types.append(type);
    }
    return types;
}

CMSAppIcon::CMSAppIcon(QWidget* parent, int appType) : AppIconBase(parent, appType, Json::Value(), false, false)
{
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("QPushButton{background: transparent; border: none;}"));
    // The strip lies on a light panel: the title keeps the dark text colour of the lists
    // around it, pressed or not, and also while a busy server's apps show dimmed (only the
    // icon's opacity says so), where the labels' own disabled grey would fade it out.
    SetTextColor(QStringLiteral("#36434D"));
    // The picture and the two title lines fill the icon's height exactly, so the title's
    // second line is never squeezed out.
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 6, 0, 2);
    m_pImage->setFixedSize(48, 48);
    m_pImage->setContentsMargins(36, 0, 36, 0);
    m_pTitle->SetFixedSize(kWidth, 32);
    m_strPictureStyle = ScalePath(
        QStringLiteral("AppIconImage{border-image:url(:/%1/images/%x/AppIcon/%1_l.png); background: transparent;}"));
    m_pImage->setStyleSheet(
        QString(m_strPictureStyle).replace(QStringLiteral("%1"), GetApplicationResourcesName(appType)));
    SetStringId(GetTaskbarIconTooltipStringId(appType));
    ApplyStringId(GetStringId());
}

void CMSAppIcon::ApplyStringId(int textId)
{
    AppIconBase::ApplyStringId(textId);
    setToolTip(GetText(textId));
}

void CMSAppIcon::SetCellWidth(int width)
{
    if (width == this->width())
        return;
    setFixedSize(width, kHeight);
    m_pTitle->SetFixedSize(width, 32);
    ApplyStringId(GetStringId());
}

int CMSAppIcon::NarrowestCellWidth() const
{
    const QFontMetrics metrics(m_pTitle->GetLine1()->font());
    int widest = m_pImage->width();
    for (const QString& word : GetText(GetStringId()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    return widest + 8;
}

CMSAppIconListWidget::CMSAppIconListWidget(QWidget* parent) : QWidget(parent)
{
    m_pLoading = new UlvoLoadingWidget(this);
    m_pLoading->hide();
    m_pLoading->show();
    m_pLayout = new UlvoFlowLayout(nullptr, 0, 0, true);
    m_pLayout->SetNoAnimation(true);
    setLayout(m_pLayout);
    for (int type : GetServerScopedAppTypes()) {
        auto* icon = new CMSAppIcon(this, type);
        auto* effect = new QGraphicsOpacityEffect(icon);
        effect->setOpacity(0.6);
        effect->setEnabled(true);
        icon->setGraphicsEffect(effect);
        icon->hide();
        m_icons.insert(type, qMakePair(icon, effect));
        m_pLayout->addWidget(icon);
        if (type == PW_LIVEVIEW) {
            icon->SetStringId(kLiveviewSettingsTextId);
            icon->ApplyStringId(kLiveviewSettingsTextId);
        }
        connect(icon, &AppIconBase::SigClickApp, this, [this](PINNABLE_WINDOW t, Json::Value) { SlotLaunchApp(t); });
    }
    m_pLoading->hide();
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigServiceComplete, this, [this](int, bool, int) {
        QModelIndexList rows;
        if (m_row.isValid())
            rows.append(m_row);
        UpdateForSelection(rows, true);
    });
}

CMSAppIconListWidget::~CMSAppIconListWidget()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void CMSAppIconListWidget::UpdateForSelection(const QModelIndexList& indexes, bool force)
{
    show();
    emit SigShowEmptyStyle(false);
    if (indexes.size() != 1) {
        hide();
        emit SigShowEmptyStyle(true);
        return;
    }
    const QModelIndex row = indexes.first();
    if (!row.isValid())
        return;
    m_row = row;
    const bool failover = row.data(CMS_ROLE_FAILOVER_STATUS).toInt() != 0;
    const int target = failover ? row.data(CMS_ROLE_FAILOVER_PAIR_ID).toInt() : row.data(CMS_ROLE_ID).toInt();
    const int busy = row.data(CMS_ROLE_STATUS_FLAGS).toInt();
    if (target == m_nServerId && !force && busy == 0)
        return;
    if (height() > 10)
        m_pLoading->show();
    int status = row.data(CMS_ROLE_STATUS).toInt();
    if (failover) {
        RecServerInfo info;
        GlobalStore::GetServerList()->GetServer(target, info);
        status = info.status;
    }
    const bool enabled = busy == 0 && status == 0;
    m_nServerId = target;
    for (const auto& pair : m_icons) {
        pair.first->hide();
        pair.first->setEnabled(enabled);
        pair.second->setEnabled(!enabled);
    }
    LoadAddOns();
}

void CMSAppIconListWidget::LoadAddOns()
{
    // A reply for a server no longer shown must not add its apps: only the latest
    // request's reply is taken.
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId =
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("List"), 1, m_nServerId,
                   Json::Value(Json::objectValue), MakeCustomCallback(this, &CMSAppIconListWidget::LoadCallBack));
}

void CMSAppIconListWidget::LoadCallBack(bool blSuccess, const Json::Value& data)
{
    m_nReqId = 0;
    if (!blSuccess)
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_WARN, "Failed to get slave hb addons status");
    const QList<int> types = ReadAddOnAppTypes(blSuccess, data, m_icons.keys());
    // Only apps this client has a window for and the user may open: an icon of another
    // would open nothing.
    for (auto it = m_icons.cbegin(); it != m_icons.cend(); ++it)
        if (types.contains(it.key()) && IsAppOpenable(it.key()))
            it.value().first->show();
    m_pLoading->hide();
    FitIcons();
}

int CMSAppIconListWidget::GetNeededHeight() const
{
    const QMargins margins = m_pLayout->contentsMargins();
    return margins.top() + m_nRows * CMSAppIcon::kHeight + margins.bottom();
}

void CMSAppIconListWidget::FitIcons()
{
    QList<CMSAppIcon*> shown;
    QList<int> needs;
    int needed = 0;
    // In the layout's order, which is the order of the rows.
    for (int i = 0; i < m_pLayout->count(); ++i)
        if (auto* icon = qobject_cast<CMSAppIcon*>(m_pLayout->itemAt(i)->widget()); icon && !icon->isHidden()) {
            shown << icon;
            needs << qMin(icon->NarrowestCellWidth(), int(CMSAppIcon::kWidth));
            needed += needs.last();
        }
    const QMargins margins = m_pLayout->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    if (shown.isEmpty() || room <= 0)
        return;
    // Full cells when they all fit. Else each icon is narrowed to what its own title needs, the
    // room left over shared out, so that one long title does not widen every cell and push the
    // last apps onto a row of their own; only when even that is too wide do they wrap, in
    // full cells.
    const int count = int(shown.size());
    const bool full = count * int(CMSAppIcon::kWidth) <= room || needed > room;
    const int extra = full ? 0 : (room - needed) / count;
    int x = 0;
    int rows = 1;
    for (int i = 0; i < count; ++i) {
        const int cell = full ? int(CMSAppIcon::kWidth) : qMin(needs[i] + extra, int(CMSAppIcon::kWidth));
        shown[i]->SetCellWidth(cell);
        if (x > 0 && x + cell > room) {
            ++rows;
            x = 0;
        }
        x += cell;
    }
    if (rows != m_nRows) {
        m_nRows = rows;
        emit SigRowsChanged(rows);
    }
}

void CMSAppIconListWidget::SlotLaunchApp(PINNABLE_WINDOW Type)
{
    Json::Value params(Json::objectValue);
    SetHbIdAndName(m_nServerId, params);
    UlvoBaseWindow* opener = GetParentAppWin(this);
    if (static_cast<int>(Type) == PW_LIVEVIEW) {
        LaunchCmsLiveviewSettings(opener, params);
        return;
    }
    OpenShellApp(static_cast<int>(Type), params, opener);
}

void CMSAppIconListWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateLoadingGeometry();
    FitIcons();
}

void CMSAppIconListWidget::UpdateLoadingGeometry()
{
    const QSize own = size();
    const QSize loading = m_pLoading->size();
    if (own.width() < loading.width() || own.height() < loading.height()) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_WARN, "WARNING: loading widget bigger than masking widget");
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_WARN, "\t\t loading widget = (%d, %d), masking widget = (%d, %d)",
                 loading.width(), loading.height(), own.width(), own.height());
    }
    // Over the strip, centred; the strip is its parent, so its own origin is (0, 0).
    m_pLoading->move((own.width() - loading.width()) / 2, (own.height() - loading.height()) / 2);
}
