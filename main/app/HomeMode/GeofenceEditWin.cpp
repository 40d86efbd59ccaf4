/*
 * Lets the user edit a server's geofence: a centre found by address or by dragging a map marker, a
 * radius and a trigger delay. LoadGeofence fills the form once from the shared store, and the
 * position then lives in m_lat and m_lng, not in a field. A typed address runs through a delay
 * timer and a forward lookup to a new position; a dragged marker runs through a reverse lookup to
 * a new address text. SlotSave checks the form and waits for an open lookup before SendSave sends
 * the values. Replies come back asynchronously, and each new lookup aborts the earlier one of its
 * kind.
 */
#include "main/app/HomeMode/GeofenceEditWin.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/HomeMode/HomeModeMapService.h"
#include "main/app/HomeMode/HomeModeMapView.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {
const int kSearchDelayMs = 1000;

QString GeoColon(const char* key)
{
    return QStringLiteral("%1:").arg(TranslateTextKey(key));
}

QString NotFoundText()
{
    return TranslateTextKey("home_mode_search_position_failed");
}
} // namespace

GeofenceEditWin::GeofenceEditWin(int hbId)
    : UlvoWindow(Json::Value(Json::objectValue)), m_hbId(hbId), m_pSearchTimer(new QTimer(this)),
      m_pManager(new QNetworkAccessManager(this))
{
    // close() therefore also destroys the window, and with it the timer, the network manager and
    // the form.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(660, 500);
    SetTitle(TranslateTextKey("home_mode_set_geofence"));
    // With a single shot, each start() during typing begins the delay anew, so one lookup goes out
    // a second after the last key instead of one per key.
    m_pSearchTimer->setSingleShot(true);
    m_pSearchTimer->setInterval(kSearchDelayMs);

    auto* content = new QWidget(GetContentWidget());
    content->setContentsMargins(20, 0, 20, 0);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    grid->setColumnMinimumWidth(0, 208);
    grid->setColumnMinimumWidth(1, 408);
    grid->setColumnStretch(2, 1);
    for (int row = 0; row < 3; ++row)
        grid->setRowMinimumHeight(row, 28);
    m_pAddress = new UlvoLineEdit(content, 0, false);
    m_pRadius = new UlvoComboBox(content);
    // The item data is the radius in metres, 100 to 500; LoadGeofence finds the choice by it, and
    // RadiusText and SendSave read it back.
    for (int meters = 100; meters <= 500; meters += 100)
        m_pRadius->addItem(QStringLiteral("%1 %2").arg(meters).arg(TranslateTextKey("tq_common_meters")), meters);
    m_pDelay = new UlvoComboBox(content);
    // The item data is in seconds: 0, 30, 60, 120 and 180.
    m_pDelay->addItem(TranslateTextKey("tq_common_common_none"), 0);
    m_pDelay->addItem(QStringLiteral("30 %1").arg(TranslateTextKey("tq_common_common_second")), 30);
    for (int minutes = 1; minutes <= 3; ++minutes)
        m_pDelay->addItem(QStringLiteral("%1 %2").arg(minutes).arg(TranslateTextKey("tq_common_common_minute")),
                          minutes * 60);
    // A combo box selects its first item by itself, which would look like a stored value. Both
    // start without a choice, committed so that the form is not dirty, and before the signals are
    // connected, so that no script runs yet.
    m_pRadius->setCurrentIndex(-1);
    m_pDelay->setCurrentIndex(-1);
    m_pRadius->Commit();
    m_pDelay->Commit();
    grid->addWidget(new QLabel(GeoColon("home_mode_address"), content), 0, 0);
    grid->addWidget(m_pAddress, 0, 1);
    grid->addWidget(new QLabel(GeoColon("home_mode_radius"), content), 1, 0);
    grid->addWidget(m_pRadius, 1, 1);
    grid->addWidget(new QLabel(GeoColon("home_mode_trigger_delay"), content), 2, 0);
    grid->addWidget(m_pDelay, 2, 1);
    auto* mapBox = new QWidget(content);
    mapBox->setFixedSize(612, 296);
    m_pMap = HomeModeMapView::Create(mapBox);
    m_pMap->setFixedSize(612, 296);
    m_pBridge = new GeofenceBridge(this);
    m_pMap->SetBridge(m_pBridge);
    // The cover lies over the map until SlotShowMap raises the map, so a page that is loading or
    // has failed stays hidden.
    m_pCover = new QWidget(mapBox);
    m_pCover->setFixedSize(612, 296);
    m_pCover->setAttribute(Qt::WA_StyledBackground);
    m_pCover->setStyleSheet(QStringLiteral("background-color: #EEEEEE; border: 1px solid #BFBFBF;"));
    m_pCover->raise();
    grid->addWidget(mapBox, 3, 0, 1, 2);
    AddContentWidget(content);

    UlvoBottomBar* bar = GetBottomBar();
    bar->AddRight(BOTTOM_BAR_CANCEL);
    bar->AddRight(BOTTOM_BAR_OK);

    connect(m_pSearchTimer, &QTimer::timeout, this, &GeofenceEditWin::SlotQueryGeoCode);
    connect(m_pRadius, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GeofenceEditWin::SlotRadiusChanged);
    // textChanged also fires for text set by code, which is why SlotQueryAddrFinished blocks the
    // field's signals while it fills in an address.
    connect(m_pAddress, &QLineEdit::textChanged, this, &GeofenceEditWin::SlotAddrChanged);
    connect(bar->GetButton(BOTTOM_BAR_OK), &QAbstractButton::clicked, this, &GeofenceEditWin::SlotSave);
    connect(bar->GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked, this, &GeofenceEditWin::SlotConfirmClose);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &GeofenceEditWin::SlotConfirmClose);
    connect(m_pMap, &HomeModeMapView::SigLoadFinished, this, &GeofenceEditWin::SlotShowMap);
    connect(m_pBridge, &GeofenceBridge::SigMarkDragEnd, this, &GeofenceEditWin::SlotUpdateAddrByMarkDragEnd);
    connect(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated, this, &GeofenceEditWin::SlotInfoUpdated);
}

GeofenceEditWin::~GeofenceEditWin()
{
    // Aborting makes a running reply emit finished, which enters the reply slots. Here, in the
    // destructor's body, the fields those slots use still exist; the base class destroys them
    // later.
    emit SigAbortGeoCodeRequest();
    emit SigAbortAddrRequest();
}

void GeofenceEditWin::showEvent(QShowEvent* event)
{
    UlvoWindow::showEvent(event);
    if (!m_shownOnce) {
        // Hiding and showing the window again must not load a second time, as that would overwrite
        // what the user has entered.
        m_shownOnce = true;
        LoadGeofence();
    }
}

void GeofenceEditWin::SlotInfoUpdated(int HbId)
{
    // Opened before the server's record was there: fill in when it arrives.
    if (HbId == m_hbId && m_shownOnce && !m_loaded)
        LoadGeofence();
}

void GeofenceEditWin::LoadGeofence()
{
    const Json::Value info = GlobalStore::GetHomeModeInfo()->GetInfo(m_hbId);
    // Without a record m_loaded stays false, and SlotInfoUpdated tries again when the store
    // reports one.
    if (!IsJsonObject(info))
        return;
    UlvoMemberReader read(info);
    const double lat = read.Double("geo_lat", 0);
    const double lng = read.Double("geo_lng", 0);
    const int radius = read.Int("geo_radius", 0);
    const int delay = read.Int("geo_delay_time", 0);
    // Shown and saved, defaults would replace the server's geofence: say so once, and
    // wait for a record that can be read.
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::HOME_MODE, "geofence", read);
        GetBottomBar()->GetButton(BOTTOM_BAR_OK)->setEnabled(false);
        // Tested before it is set below, so a second unreadable record in a row brings no second
        // box; a readable one resets the flag.
        if (!m_unreadable)
            UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                      true);
        m_unreadable = true;
        return;
    }
    m_unreadable = false;
    GetBottomBar()->GetButton(BOTTOM_BAR_OK)->setEnabled(true);
    m_loaded = true;
    // Must precede QueryAddr and the page, which both take the position from these two texts.
    m_lat = CoordinateText(lat);
    m_lng = CoordinateText(lng);
    // An absent member is kept apart from a stored 0, so that SendSave can tell "nothing stored"
    // from a value it must send back.
    m_storedRadius = read.Has("geo_radius") ? std::optional<int>(radius) : std::nullopt;
    m_storedDelay = read.Has("geo_delay_time") ? std::optional<int>(delay) : std::nullopt;
    {
        // With signals blocked, setting the radius does not run updateRadius on a page that is not
        // set yet; SlotUpdateWebView writes the radius into the page itself.
        const QSignalBlocker block(m_pRadius);
        QueryAddr();
        // findData gives -1 for a number outside the choices, such as 250, and the box then shows
        // none; m_storedRadius still holds the 250.
        m_pRadius->setCurrentIndex(m_pRadius->findData(radius));
        m_pDelay->setCurrentIndex(m_pDelay->findData(delay));
        m_pRadius->Commit();
        m_pDelay->Commit();
    }
    // The zero timer sets the page once control is back in the event loop, after the show event or
    // store signal that led here.
    QTimer::singleShot(0, this, &GeofenceEditWin::SlotUpdateWebView);
}

QString GeofenceEditWin::RadiusText() const
{
    // A stored radius that is none of the choices still reaches the page as its number.
    const QVariant data = m_pRadius->currentData();
    // A chosen 300 gives "300"; with no choice and a stored 250 it is "250"; with neither it is
    // "0".
    return QString::number(data.isValid() ? data.toInt() : m_storedRadius.value_or(0));
}

void GeofenceEditWin::SlotUpdateWebView()
{
    m_pageHtml = FillMapPage(QStringLiteral(":/HomeMode/geofence_edit.html"), m_lat, m_lng, RadiusText());
    m_pMap->SetPage(m_pageHtml);
}

void GeofenceEditWin::SlotShowMap(bool blOk)
{
    // After a failed load the cover simply stays on top.
    if (blOk)
        m_pMap->raise();
}

void GeofenceEditWin::MarkNotFound()
{
    // Takes the legal state from the field, and SlotSave turns an illegal address away.
    m_pAddress->SetLegalWithToolTip(false, NotFoundText(), false);
}

void GeofenceEditWin::SlotAddrChanged(const QString& strAddr)
{
    if (strAddr.isEmpty()) {
        MarkNotFound();
        // Otherwise a lookup still waiting for the earlier text would run with an empty one.
        m_pSearchTimer->stop();
        return;
    }
    // New text gets the benefit of the doubt: an earlier "not found" mark goes, and the lookup
    // decides again.
    m_pAddress->SetLegalWithToolTip(true, QString(), false);
    m_pSearchTimer->start();
}

void GeofenceEditWin::SlotQueryGeoCode()
{
    // SlotSave also calls this directly while the timer is running; left active, the timer would
    // send the same query again.
    m_pSearchTimer->stop();
    // Must come before the new reply is connected to the signal below, or it would abort the new
    // request as well.
    emit SigAbortGeoCodeRequest();
    QNetworkReply* reply =
        m_pManager->get(QNetworkRequest(ForwardGeocodeUrl(HomeModeMapService::Current(), m_pAddress->text())));
    TrustLoginCertificate(reply);
    m_geoCodeReply = reply;
    connect(reply, &QNetworkReply::finished, this, &GeofenceEditWin::SlotQueryGeoCodeFinished);
    connect(this, &GeofenceEditWin::SigAbortGeoCodeRequest, reply, &QNetworkReply::abort);
}

void GeofenceEditWin::SlotQueryGeoCodeFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // The reply is still emitting its signal, so it may only be deleted later, from the event
    // loop.
    reply->deleteLater();
    // The waiting save belongs to the newest request; a reply that a newer one has replaced must
    // not use it up.
    const bool latest = reply == m_geoCodeReply;
    const bool pendingSave = latest && m_saveAfterSearch;
    if (latest)
        m_saveAfterSearch = false;
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Failed to request: %s",
                 qPrintable(reply->errorString()));
        // A cancelled request was stopped by this window, which says nothing about the address, so
        // it leaves the field unmarked.
        if (pendingSave && reply->error() != QNetworkReply::OperationCanceledError)
            MarkNotFound();
        return;
    }
    const QByteArray body = reply->readAll();
    const GeocodeResult result = ParseGeocodeReply(body);
    switch (result.kind) {
    // An unreadable answer is only logged while nobody waits for it, and marks the field when a
    // save does. A refusal by the service, below, marks it in both cases.
    case GeocodeResult::PARSE_ERROR:
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        if (pendingSave)
            MarkNotFound();
        return;
    case GeocodeResult::NOT_OK:
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Response is failure.");
        MarkNotFound();
        return;
    default:
        break;
    }
    // Only the location is needed here, so a result of the wrong format still passes if it carries
    // one. SlotQueryAddrFinished, which needs the address text, refuses that kind.
    if (!result.hasLocation) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Wrong json format, please check the json = [%s]",
                 QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact).constData());
        if (pendingSave)
            MarkNotFound();
        return;
    }
    m_lat = CoordinateText(result.lat);
    m_lng = CoordinateText(result.lng);
    // No field records the position, so this flag is what makes the form dirty after a lookup or a
    // drag.
    m_moved = true;
    m_pMap->RunScript(QStringLiteral("updateGeoMap(%1, %2)").arg(m_lat, m_lng));
    // Enters SlotSave afresh: this reply has finished and m_moved is set, so it goes on to
    // SendSave. If the user typed meanwhile, the timer is active and the new text is looked up
    // first.
    if (pendingSave)
        SlotSave();
}

void GeofenceEditWin::QueryAddr()
{
    // The reverse lookup has its own abort signal, so it does not cancel a search for a typed
    // address.
    emit SigAbortAddrRequest();
    QNetworkReply* reply = m_pManager->get(
        QNetworkRequest(ReverseGeocodeUrl(HomeModeMapService::Current(), m_lat, m_lng, GetMapLanguage())));
    TrustLoginCertificate(reply);
    connect(reply, &QNetworkReply::finished, this, &GeofenceEditWin::SlotQueryAddrFinished);
    connect(this, &GeofenceEditWin::SigAbortAddrRequest, reply, &QNetworkReply::abort);
}

void GeofenceEditWin::SlotQueryAddrFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // setText would otherwise call SlotAddrChanged and start a forward lookup, which could move
    // the marker away from the place just chosen.
    const QSignalBlocker block(m_pAddress);
    // An aborted lookup ends here too; the field keeps its text and its legal state.
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Failed to request: %s",
                 qPrintable(reply->errorString()));
        return;
    }
    const QByteArray body = reply->readAll();
    const GeocodeResult result = ParseGeocodeReply(body);
    if (result.kind == GeocodeResult::PARSE_ERROR) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        return;
    }
    if (result.kind == GeocodeResult::NOT_OK) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Response is failure.");
        MarkNotFound();
        return;
    }
    if (result.kind == GeocodeResult::WRONG_FORMAT) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Wrong json format, please check the json = [%s]",
                 QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact).constData());
        return;
    }
    m_pAddress->setText(result.address);
    // Brings the start of a long address into view instead of its end.
    m_pAddress->setCursorPosition(0);
    // A looked-up address is a place the service knows: legal, whatever the field held before.
    m_pAddress->SetLegalWithToolTip(true, QString(), false);
    // The text follows from the position and is no edit of the user, so it becomes the field's
    // clean state. A drag still counts as a change through m_moved.
    m_pAddress->Commit();
}

void GeofenceEditWin::SlotRadiusChanged(int)
{
    // The index is not used; RadiusText reads the current choice and falls back to the stored
    // radius.
    m_pMap->RunScript(QStringLiteral("updateRadius(%1)").arg(RadiusText()));
}

void GeofenceEditWin::SlotUpdateAddrByMarkDragEnd(const QString& Lat, const QString& Lng)
{
    // The page is outside input: only numbers go on to a script or the server.
    double lat = 0, lng = 0;
    // Refused before anything is stored, so a latitude of 91.5 leaves the position, the address
    // and m_moved as they were.
    if (!ReadCoordinate(Lat, lat) || !ReadCoordinate(Lng, lng) || lat < -90.0 || lat > 90.0) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Marker position is no coordinate, ignored");
        return;
    }
    m_moved = true;
    m_lat = CoordinateText(lat);
    m_lng = CoordinateText(lng);
    // Clears a mark left by an earlier failed search; the reverse lookup started next may set it
    // again.
    m_pAddress->SetLegalWithToolTip(true, QString(), false);
    QueryAddr();
}

// The checks run in a fixed order: an unreadable record, then an empty or illegal address, then an
// open lookup, then whether anything changed. The dirty test comes last because a lookup can still
// change the position.
void GeofenceEditWin::SlotSave()
{
    if (m_unreadable) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return;
    }
    // Emptiness is tested on its own because a field no lookup has filled yet carries no mark.
    if (m_pAddress->text().isEmpty() || !m_pAddress->IsLegal()) {
        m_pAddress->Validate();
        GetBottomBar()->ShowStatusByCode(STATUS_FORM_INVALID);
        m_pAddress->setFocus();
        return;
    }
    // A typed address not looked up yet (or still being looked up) is found first; the
    // save follows its result.
    if (m_pSearchTimer->isActive() || (m_geoCodeReply && m_geoCodeReply->isRunning())) {
        m_saveAfterSearch = true;
        // A request already running needs only the flag, which its finished slot reads; a timer
        // still counting is cut short so that the query goes out at once.
        if (m_pSearchTimer->isActive())
            SlotQueryGeoCode();
        return;
    }
    if (!IsDirty()) {
        close();
        return;
    }
    SendSave();
}

void GeofenceEditWin::SendSave()
{
    double lat = 0, lng = 0;
    // The texts are turned back into numbers for the request; if either does not read as one,
    // nothing is sent and the window stays usable.
    if (!ReadCoordinate(m_lat, lat) || !ReadCoordinate(m_lng, lng)) {
        GetBottomBar()->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    // The mask stays until SaveCallback: a failure removes it, a success closes the window.
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
    Json::Value params(Json::objectValue);
    params["geo_lat"] = lat;
    params["geo_lng"] = lng;
    // A choice the user left untouched sends the stored number, which may be none of the
    // choices (250 m, 45 s); a choice the user made sends its own.
    const QVariant radius = m_pRadius->currentData();
    const QVariant delay = m_pDelay->currentData();
    const bool radiusKept = !m_pRadius->IsDirty() && m_storedRadius;
    const bool delayKept = !m_pDelay->IsDirty() && m_storedDelay;
    // The stored number wins, then the choice, then a default. An untouched 250 is sent as 250, a
    // newly picked 300 as 300, and with nothing stored or picked 100 goes out. The delay works the
    // same way with 0 as its default.
    params["geo_radius"] = radiusKept ? *m_storedRadius : radius.isValid() ? radius.toInt() : 100;
    params["geo_delay_time"] = delayKept ? *m_storedDelay : delay.isValid() ? delay.toInt() : 0;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.HomeMode"), QStringLiteral("SaveGeofence"), 1, m_hbId, params,
               MakeCustomCallback(this, &GeofenceEditWin::SaveCallback));
}

void GeofenceEditWin::SaveCallback(bool success, const Json::Value& data)
{
    if (success) {
        // Closes without the question of SlotConfirmClose, since the changes are on the server
        // now.
        close();
        return;
    }
    ShowErrorMsgBox(this, data);
    // The edits are kept, so the user can correct them and press OK again once the mask and the
    // saving status are gone.
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
}

void GeofenceEditWin::SlotConfirmClose()
{
    if (!IsDirty()) {
        close();
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1);
    // Yes is tied to close() itself, not to this slot, so the question is not asked a second time.
    // Any other answer leaves the window open.
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

bool GeofenceEditWin::IsDirty()
{
    // The three fields report their own changes; m_moved adds a new position, which none of them
    // shows.
    return m_pAddress->IsDirty() || m_pRadius->IsDirty() || m_pDelay->IsDirty() || m_moved;
}

void GeofenceEditWin::Commit()
{
    // Has to be cleared along with the fields, or IsDirty would stay true after a commit.
    m_moved = false;
    m_pAddress->Commit();
    m_pRadius->Commit();
    m_pDelay->Commit();
}

void GeofenceEditWin::Revert()
{
    m_moved = false;
    m_pAddress->Revert();
    m_pRadius->Revert();
    m_pDelay->Revert();
}

// Which values count as defaults is left to the fields; only the flag for a moved position is
// handled here.
void GeofenceEditWin::ResetToDefault()
{
    m_moved = false;
    m_pAddress->ResetToDefault();
    m_pRadius->ResetToDefault();
    m_pDelay->ResetToDefault();
}
