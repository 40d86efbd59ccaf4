/*
 * Shows the state of home mode and its geofence, and turns home mode on and off. The data comes
 * from HomeModeInfo in the global store: SigInfoUpdated leads to UpdateUi, which fills the labels
 * and picks the guide or the details page. UpdateUi keeps the geofence it last drew in m_shown
 * and, when that changes, starts the address request and reloads the map. The address arrives
 * later through SlotQueryAddrFinished. A click on the switch goes the other way, to the store's
 * Switch, and SigRevertSwitch can set the switch back.
 */
#include "main/app/HomeMode/HomeModeOverviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/HomeMode/GeofenceEditWin.h"
#include "main/app/HomeMode/HomeModeMapService.h"
#include "main/app/HomeMode/HomeModeMapView.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"
#include "main/desktop/Widgets/SwitchButton.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Handed to HasAdvancedPriv in UpdateUi; a user without this right still sees the state, but the
// switch is disabled.
const int kSwitchPriv = 27;

QString WithColon(const char* key)
{
    return QStringLiteral("%1:").arg(TranslateTextKey(key));
}
} // namespace

HomeModeOverviewWidget::HomeModeOverviewWidget(UlvoLeftTabWidget* parent)
    : QWidget(parent), m_pManager(new QNetworkAccessManager(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    outer->setSpacing(8);

    auto* statusSet = new UlvoFieldSet(this);
    statusSet->SetTitle(TranslateTextKey("tq_common_status"));
    auto* statusBox = new QWidget(statusSet);
    auto* statusGrid = new QGridLayout(statusBox);
    statusGrid->setContentsMargins(4, 8, 4, 8);
    statusGrid->setSpacing(0);
    statusGrid->setColumnMinimumWidth(0, 102);
    statusGrid->setColumnMinimumWidth(1, 280);
    statusGrid->setColumnMinimumWidth(2, 200);
    for (int row = 0; row < 3; ++row)
        statusGrid->setRowMinimumHeight(row, 28);
    m_pIndicator = new QLabel(statusBox);
    m_pSwitch = new SwitchButton(statusBox);
    m_pReasonLabel = new QLabel(statusBox);
    m_pReason = new QLabel(statusBox);
    m_pReason->setTextFormat(Qt::PlainText);
    m_pNextTimeLabel = new QLabel(statusBox);
    m_pNextTime = new QLabel(statusBox);
    m_pNextTime->setTextFormat(Qt::PlainText);
    statusGrid->addWidget(m_pIndicator, 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    statusGrid->addWidget(new QLabel(TranslateTextKey("tq_common_status"), statusBox), 0, 1);
    statusGrid->addWidget(m_pSwitch, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
    statusGrid->addWidget(m_pReasonLabel, 1, 1);
    statusGrid->addWidget(m_pReason, 1, 2);
    statusGrid->addWidget(m_pNextTimeLabel, 2, 1);
    statusGrid->addWidget(m_pNextTime, 2, 2);
    statusSet->SetContentWidget(statusBox);

    m_pGeofenceSet = new UlvoFieldSet(this);
    m_pGeofenceSet->SetTitle(TranslateTextKey("home_mode_geofence"));
    // Page 0 is the guide and page 1 the details. UpdateUi picks them by index, so the order of
    // the two addWidget calls matters.
    m_pStack = new QStackedWidget(m_pGeofenceSet);
    auto* guide = new QWidget(m_pStack);
    auto* guideLayout = new QVBoxLayout(guide);
    auto* guideImage = new QLabel(guide);
    guideImage->setPixmap(
        LoadScaledPixmap(QStringLiteral(":/HomeMode/images/%x/Default/geofence_guide_intro.png"), QSize(393, 300)));
    auto* guideText = new QLabel(TranslateTextKey("home_mode_geofence_guide_intro"), guide);
    guideText->setWordWrap(true);
    guideText->setFixedWidth(600);
    guideText->setAlignment(Qt::AlignCenter);
    guideLayout->addWidget(guideImage, 0, Qt::AlignHCenter);
    guideLayout->addWidget(guideText, 0, Qt::AlignHCenter);
    guideLayout->addStretch();
    m_pStack->addWidget(guide);

    auto* details = new QWidget(m_pStack);
    auto* grid = new QGridLayout(details);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, 250);
    grid->setColumnMinimumWidth(1, 400);
    grid->setColumnStretch(2, 1);
    for (int row = 0; row < 3; ++row)
        grid->setRowMinimumHeight(row, 28);
    // Row 5 holds nothing; it takes the spare height, so the rows above stay together at the top.
    grid->setRowStretch(5, 1);
    m_pDevices = new UlvoLabel(details);
    // Must be rich text: the click on the devices arrives as linkActivated, which needs a link in
    // the label.
    m_pDevices->setTextFormat(Qt::RichText);
    m_pSettings = new QLabel(details);
    m_pSettings->setTextFormat(Qt::PlainText);
    m_pAddress = new UlvoElideLabel(details);
    // The address comes from the geocoding reply, so it is shown as plain text and markup in it is
    // not interpreted.
    m_pAddress->setTextFormat(Qt::PlainText);
    grid->addWidget(new QLabel(WithColon("home_mode_binding_devices"), details), 0, 0);
    grid->addWidget(m_pDevices, 0, 1);
    grid->addWidget(new QLabel(WithColon("tq_common_setting"), details), 1, 0);
    grid->addWidget(m_pSettings, 1, 1);
    grid->addWidget(new QLabel(WithColon("home_mode_address"), details), 2, 0);
    grid->addWidget(m_pAddress, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    m_pShowMap = new UlvoShadowButton(TranslateTextKey("tq_common_show_map"), details);
    m_pShowMap->setCheckable(true);
    m_pSetLocation = new UlvoShadowButton(TranslateTextKey("home_mode_set_position"), details);
    buttons->addWidget(m_pShowMap);
    buttons->addSpacing(7);
    buttons->addWidget(m_pSetLocation);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 3);
    // The box has no layout. The cover and the later map view are children of the same size at the
    // same place, so their stacking order alone decides which one is seen: raise() on either is
    // the way to switch.
    m_pMapBox = new QWidget(details);
    m_pMapBox->setFixedSize(720, 400);
    m_pCover = new QWidget(m_pMapBox);
    m_pCover->setFixedSize(720, 400);
    m_pCover->setAttribute(Qt::WA_StyledBackground);
    m_pCover->setStyleSheet(QStringLiteral("background-color: #EEEEEE"));
    m_pCover->raise();
    auto* mapRow = new QVBoxLayout;
    mapRow->setContentsMargins(0, 16, 0, 0);
    mapRow->addWidget(m_pMapBox);
    grid->addLayout(mapRow, 4, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    grid->setRowMinimumHeight(4, 400);
    m_pStack->addWidget(details);
    m_pGeofenceSet->SetContentWidget(m_pStack);
    // Hidden until UpdateUi has read a first info object, so the guide does not flash up before it
    // is known whether devices are bound.
    m_pStack->hide();

    outer->addWidget(statusSet);
    outer->addWidget(m_pGeofenceSet);
    outer->addStretch();

    // The texts for the time before the first update, matching m_on = false. The constructor does
    // not read the store itself; UpdateUi replaces them once SigInfoUpdated comes in.
    m_pReasonLabel->setText(TranslateTextKey("home_mode_disable_reason"));
    m_pReason->setText(GetSwitchReasonText(0));
    m_pNextTimeLabel->setText(TranslateTextKey("home_mode_next_enable_time"));
    m_pNextTime->setText(QStringLiteral("--"));
    UpdateIndicator();

    HomeModeInfo* store = GlobalStore::GetHomeModeInfo();
    connect(store, &HomeModeInfo::SigInfoUpdated, this, &HomeModeOverviewWidget::SlotUpdateUi);
    connect(store, &HomeModeInfo::SigRevertSwitch, this, &HomeModeOverviewWidget::SlotUpdateSwitch);
    connect(m_pSwitch, &SwitchButton::SigToggleBtn, this, &HomeModeOverviewWidget::SlotSwitchHomeMode);
    connect(m_pDevices, &QLabel::linkActivated, this, &HomeModeOverviewWidget::SlotOpenBindingDevWin);
    connect(m_pShowMap, &QAbstractButton::clicked, this, &HomeModeOverviewWidget::SlotShowMap);
    connect(m_pSetLocation, &QAbstractButton::clicked, this, &HomeModeOverviewWidget::SlotOpenGeofenceEditWin);
    connect(m_pManager, &QNetworkAccessManager::finished, this, &HomeModeOverviewWidget::SlotQueryAddrFinished);
}

// Looked up from the widget at each call instead of being stored; the constructor does not ask for
// it.
int HomeModeOverviewWidget::ServerId()
{
    return GetHbIdByWidget(this);
}

// The store's signals carry the id of the server they concern; those for other servers are dropped
// here and in SlotUpdateSwitch.
void HomeModeOverviewWidget::SlotUpdateUi(int HbId)
{
    if (HbId == ServerId())
        UpdateUi();
}

// Sets just the switch and the indicator. The reason and next-time labels keep their texts until
// the next UpdateUi.
void HomeModeOverviewWidget::SlotUpdateSwitch(int HbId, bool blOn)
{
    if (HbId != ServerId())
        return;
    m_on = blOn;
    UpdateIndicator();
    m_pSwitch->SetOn(blOn);
}

// The indicator changes before the store is asked, so the user sees the effect at once. If the
// store emits SigRevertSwitch, SlotUpdateSwitch puts m_on, the indicator and the switch back.
void HomeModeOverviewWidget::SlotSwitchHomeMode(bool blEnable)
{
    m_on = blEnable;
    UpdateIndicator();
    GlobalStore::GetHomeModeInfo()->Switch(ServerId(), blEnable);
}

void HomeModeOverviewWidget::SlotOpenBindingDevWin()
{
    OpenBindingDevWin(GetParentAppWin(this), ServerId());
}

// Unchecking keeps the map view and just lifts the cover over it. Checking again sets the page
// anew through LoadMap; clicked comes after the button has changed its state, so LoadMap's own
// isChecked test passes.
void HomeModeOverviewWidget::SlotShowMap(bool blChecked)
{
    if (blChecked)
        LoadMap();
    else
        m_pCover->raise();
}

void HomeModeOverviewWidget::SlotOpenGeofenceEditWin()
{
    UlvoAppWindow* app = GetParentAppWin(this);
    auto* editor = new GeofenceEditWin(ServerId());
    editor->SetParentAppWin(app);
    OpenDesktopWinOver(editor, this);
}

// Redraws from the store's present info. If there is no readable object the widget stays as it
// was, hidden geofence part included. m_on is set before the label texts are chosen, since they
// depend on it.
void HomeModeOverviewWidget::UpdateUi()
{
    const Json::Value info = GlobalStore::GetHomeModeInfo()->GetInfo(ServerId());
    if (!IsJsonObject(info))
        return;
    const bool scheduleOn = GetJsonBool(info, "mode_schedule_on", false);
    const qint64 nextUs = NextSwitchMicroseconds(info);
    const QString reason = GetSwitchReasonText(GetJsonIntInRange(info, "reason", 0));

    m_on = GetJsonBool(info, "on", false);
    UpdateIndicator();
    m_pSwitch->SetOn(m_on);
    m_pSwitch->setEnabled(HasAdvancedPriv(kSwitchPriv));
    m_pReasonLabel->setText(TranslateTextKey(m_on ? "home_mode_enable_reason" : "home_mode_disable_reason"));
    m_pReason->setText(reason);
    m_pNextTimeLabel->setText(TranslateTextKey(m_on ? "home_mode_next_disable_time" : "home_mode_next_enable_time"));
    m_pNextTime->setText(NextSwitchTimeText(scheduleOn, nextUs, QDateTime::currentDateTime()));

    m_pStack->show();
    // A missing or non-array list counts as no device. In that case the guide is shown and m_shown
    // is left alone, so binding a device again with the same geofence causes neither a new address
    // request nor a map reload.
    const Json::Value& mobiles = info["geo_mobiles"];
    const int count = mobiles.isArray() ? int(mobiles.size()) : 0;
    if (count == 0) {
        m_pStack->setCurrentIndex(0);
        return;
    }
    m_pStack->setCurrentIndex(1);
    const Json::Value& first = mobiles[0];
    const QString firstName =
        IsJsonObject(first) ? QString::fromStdString(GetJsonString(first, "name", "")) : QString();
    m_pDevices->setText(GetBindingDevLinkText(count, firstName));
    m_pSettings->setText(
        GeofenceSettingsText(GetJsonIntInRange(info, "geo_radius", 0), GetJsonIntInRange(info, "geo_delay_time", 0)));

    Geofence now;
    // A coordinate that is missing or not a number becomes 0.
    const Json::Value lat = info["geo_lat"];
    const Json::Value lng = info["geo_lng"];
    now.lat = lat.isNumeric() ? lat.asDouble() : 0;
    now.lng = lng.isNumeric() ? lng.asDouble() : 0;
    now.radius = GetJsonIntInRange(info, "geo_radius", 0);
    // Info updates also come for changes that have nothing to do with the place, so the request
    // and the reload run just for a new geofence. A radius going from 100 to 200 at the same
    // position triggers both; a changed reason triggers neither. m_shown is set first because
    // QueryAddr and LoadMap read from it.
    if (!m_shown || m_shown->lat != now.lat || m_shown->lng != now.lng || m_shown->radius != now.radius) {
        m_shown = now;
        QueryAddr();
        LoadMap();
    }
}

void HomeModeOverviewWidget::UpdateIndicator()
{
    // arg() replaces %1 and leaves %x in the path for LoadScaledPixmap. With m_on true the name
    // ends in icon_indicator_home_enabled.png.
    const QString path = QStringLiteral(":/HomeMode/images/%x/Default/icon_indicator_home_%1.png")
                             .arg(m_on ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    m_pIndicator->setPixmap(LoadScaledPixmap(path, QSize(72, 72)));
}

// Asks for the address of m_shown and returns at once; the manager's finished signal brings the
// answer to SlotQueryAddrFinished.
void HomeModeOverviewWidget::QueryAddr()
{
    if (!m_shown)
        return;
    QNetworkRequest request(ReverseGeocodeUrl(HomeModeMapService::Current(), CoordinateText(m_shown->lat),
                                              CoordinateText(m_shown->lng), GetMapLanguage()));
    QNetworkReply* reply = m_pManager->get(request);
    // Called straight after get(), before control returns to the event loop that delivers the
    // reply's signals.
    TrustLoginCertificate(reply);
    ++m_queries;
    // The text of reason 0 doubles as the placeholder for the address, so the old address does not
    // stand beside a new position while the request runs.
    m_pAddress->setText(GetSwitchReasonText(0));
}

void HomeModeOverviewWidget::SlotQueryAddrFinished(QNetworkReply* pReply)
{
    // Done first so that each of the returns below releases the reply; deleteLater lets it still
    // be read in this slot.
    pReply->deleteLater();
    if (pReply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Failed to request: %s",
                 qPrintable(pReply->errorString()));
        return;
    }
    const GeocodeResult result = ParseGeocodeReply(pReply->readAll());
    if (result.kind == GeocodeResult::PARSE_ERROR) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        return;
    }
    if (result.kind == GeocodeResult::NOT_OK) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Response is failure.");
        return;
    }
    // The early returns above leave QueryAddr's placeholder in place. WRONG_FORMAT has no return
    // of its own and gets here too, where an empty address gives the same placeholder.
    m_pAddress->setText(result.address.isEmpty() ? GetSwitchReasonText(0) : result.address);
}

// Does nothing while the map button is unchecked, so no map view is made until the user asks for
// one. A geofence that changes meanwhile is kept in m_shown and used when the button is checked.
void HomeModeOverviewWidget::LoadMap()
{
    if (!m_pShowMap->isChecked() || !m_shown)
        return;
    if (!m_pMap) {
        m_pMap = HomeModeMapView::Create(m_pMapBox);
        m_pMap->setFixedSize(720, 400);
        m_pMap->show();
        // The new view would lie on top of its older sibling, so the cover is raised again to hide
        // it until the page has loaded.
        m_pCover->raise();
        // Connected once, together with the creation of the view. The load result is ignored: the
        // map comes to the front after a failed load as well.
        connect(m_pMap, &HomeModeMapView::SigLoadFinished, this, [this](bool) { m_pMap->raise(); });
    }
    // FillMapPage gives an empty string if the resource cannot be opened, and the view then gets
    // an empty page.
    m_pMap->SetPage(FillMapPage(QStringLiteral(":/HomeMode/googlemap.html"), CoordinateText(m_shown->lat),
                                CoordinateText(m_shown->lng), QString::number(m_shown->radius)));
}
