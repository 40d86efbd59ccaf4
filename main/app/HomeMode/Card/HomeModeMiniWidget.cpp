/*
 * Shows the home mode of server 0 as a desktop card and passes the user's switch on to the shared
 * home-mode store. RefreshData asks the store to load; when the store signals an update,
 * SlotUpdateUi fetches the record and ShowInfo puts it into the widgets. In the other direction
 * the switch calls SlotSwitch, which hands the wish to the store, and the store's revert signal
 * sets the switch through SlotUpdateSwitch. The flag m_blOn holds the state last shown and selects
 * the captions, so it must be set before ApplyCaptions runs.
 */
#include "main/app/HomeMode/Card/HomeModeMiniWidget.h"

#include "gui/Window/UlvoDesktopShell.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"
#include "main/desktop/Widgets/SwitchButton.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int kHomeModePriv = 27;

// A null name leaves the label without an object name, so the bold rules of the card's style
// sheet, which select by name, pass it by.
QLabel* Label(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}
} // namespace

HomeModeMiniWidget::HomeModeMiniWidget(QWidget* parent)
    : DesktopMiniWidget(parent, QStringLiteral(":/Widgets/images/%x/Icon/icon_home_mode.png"))
{
    // The names after "#" must equal the object names given to the caption labels below; a caption
    // renamed on one side only loses its bold font.
    setStyleSheet(QStringLiteral("DesktopMiniWidget{border: 1px solid #AFB9C3; background: #ECF3FB;}"
                                 "HomeModeMiniWidget QLabel{color: #36434D; font-size: 12px;}"
                                 "HomeModeMiniWidget QLabel#StatusLabel{font-weight: bold;}HomeModeMiniWidget "
                                 "QLabel#ReasonLabel{font-weight: bold;}"
                                 "HomeModeMiniWidget QLabel#TimeLabel{font-weight: bold;}HomeModeMiniWidget "
                                 "QLabel#DevNameLabel{font-weight: bold;}"));
    auto* container = new QWidget(this);
    m_pStatusCaption = Label(container, "StatusLabel");
    m_pReasonCaption = Label(container, "ReasonLabel");
    m_pTimeCaption = Label(container, "TimeLabel");
    m_pDevicesCaption = Label(container, "DevNameLabel");
    m_pReason = Label(container, nullptr);
    m_pTime = Label(container, nullptr);
    m_pDevices = Label(container, nullptr);
    m_pSwitch = new SwitchButton(container);
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(5, 0, 5, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(4);
    grid->setColumnStretch(0, 170);
    grid->setColumnStretch(1, 130);
    grid->addWidget(m_pStatusCaption, 0, 0);
    grid->addWidget(m_pSwitch, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_pReasonCaption, 1, 0);
    grid->addWidget(m_pReason, 1, 1);
    grid->addWidget(m_pTimeCaption, 2, 0);
    grid->addWidget(m_pTime, 2, 1);
    grid->addWidget(m_pDevicesCaption, 3, 0);
    grid->addWidget(m_pDevices, 3, 1);
    for (int row = 0; row < 4; ++row)
        grid->setRowMinimumHeight(row, 28);
    BodyLayout()->addWidget(container);

    // The hand cursor goes with SlotCreateMainApp, which opens the application for administrators
    // only. It is chosen once, when the card is built.
    SetIconCursor(GetAppCursor(IsAdminUser() ? CURSOR_POINTING_HAND : CURSOR_ARROW));
    HomeModeInfo* store = GlobalStore::GetHomeModeInfo();
    connect(m_pSwitch, &SwitchButton::SigToggleBtn, this, &HomeModeMiniWidget::SlotSwitch);
    connect(store, &HomeModeInfo::SigInfoUpdated, this, &HomeModeMiniWidget::SlotUpdateUi);
    connect(store, &HomeModeInfo::SigRevertSwitch, this, &HomeModeMiniWidget::SlotUpdateSwitch);
    connect(m_pDevices, &QLabel::linkActivated, this, &HomeModeMiniWidget::SlotOpenBindingDevWin);
    // Must come after the labels exist, since it writes to them. Inside the constructor the call
    // reaches this class's version, not one of a further subclass.
    Retranslate();
}

// Both captions depend on the state: while home mode is on they speak of why it was enabled and
// when it is next disabled, while off the other way round.
void HomeModeMiniWidget::ApplyCaptions()
{
    m_pReasonCaption->setText(
        GetTextByKey(m_blOn ? QStringLiteral("home_mode_enable_reason") : QStringLiteral("home_mode_disable_reason")));
    m_pTimeCaption->setText(GetTextByKey(m_blOn ? QStringLiteral("home_mode_next_disable_time")
                                                : QStringLiteral("home_mode_next_enable_time")));
}

void HomeModeMiniWidget::Retranslate()
{
    DesktopMiniWidget::Retranslate();
    SetTitle(GetTextByKey(QStringLiteral("home_mode_home_mode")));
    m_pStatusCaption->setText(GetTextByKey(QStringLiteral("tq_common_status")));
    ApplyCaptions();
    m_pDevicesCaption->setText(GetTextByKey(QStringLiteral("home_mode_geofence")));
    // The reason and the time fall back to placeholders here; the next ShowInfo fills them from a
    // record.
    m_pReason->setText(GetTextByKey(QStringLiteral("tq_common_common_none")));
    m_pTime->setText(QStringLiteral("--"));
}

void HomeModeMiniWidget::RefreshData()
{
    GlobalStore::GetHomeModeInfo()->Load(0);
}

void HomeModeMiniWidget::SlotUpdateUi()
{
    // Reads server 0 again on each update signal, whichever server the signal was about.
    ShowInfo(GlobalStore::GetHomeModeInfo()->GetInfo(0));
}

void HomeModeMiniWidget::ShowInfo(const Json::Value& info)
{
    // Missing or mistyped members read as their defaults: off, no schedule, no reason, no devices.
    bool on = false;
    bool scheduled = false;
    // Stands for "no time known"; the label then shows "--" even if the schedule is on.
    qint64 next = -1;
    int reason = 0;
    int devices = 0;
    QString firstDevice;
    if (info.type() == Json::objectValue) {
        // The lambda writes straight into the locals, so a conversion that throws stops the
        // reading there: what was read before it stays, and the rest keep their defaults. A bad
        // next time, for example, leaves reason and devices at 0.
        JsonTryConvert(DebugLogger::HOME_MODE, "home mode information", [&] {
            on = info["on"].type() == Json::booleanValue && info["on"].asBool();
            scheduled = info["mode_schedule_on"].type() == Json::booleanValue && info["mode_schedule_on"].asBool();
            if (info["mode_schedule_next_time"].type() != Json::nullValue)
                next = info["mode_schedule_next_time"].asInt64();
            if (info["reason"].type() != Json::nullValue)
                reason = info["reason"].asInt();
            const Json::Value& mobiles = info["geo_mobiles"];
            if (mobiles.type() == Json::arrayValue && mobiles.size() > 0) {
                // The count stands even when the first device has no readable name; firstDevice is
                // then empty.
                devices = int(mobiles.size());
                if (mobiles[0].type() == Json::objectValue && mobiles[0]["name"].type() == Json::stringValue)
                    firstDevice = QString::fromStdString(mobiles[0]["name"].asString());
            }
        });
    }
    m_blOn = on;
    m_pSwitch->SetOn(on);
    // Each record shown checks the privilege again, so the switch follows a change of rights at
    // the next update.
    m_pSwitch->setEnabled(HasAdvancedPriv(kHomeModePriv));
    ApplyCaptions();
    m_pReason->setText(GetSwitchReasonText(reason));
    // The record's time is in microseconds and Qt takes milliseconds: 120000000 becomes 120000,
    // two minutes after the epoch, and is shown in local time.
    m_pTime->setText(
        scheduled && next != -1
            ? QDateTime::fromMSecsSinceEpoch(next / 1000).toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))
            : QStringLiteral("--"));
    m_pDevices->setText(GetBindingDevLinkText(devices, firstDevice));
}

void HomeModeMiniWidget::SlotSwitch(bool on)
{
    // Leaves m_blOn and the captions alone; they change when the store reports a new record.
    GlobalStore::GetHomeModeInfo()->Switch(0, on);
}

void HomeModeMiniWidget::SlotUpdateSwitch(int serverId, bool on)
{
    // The store signals for other servers too, and this card shows server 0 only.
    if (serverId != 0)
        return;
    m_blOn = on;
    m_pSwitch->SetOn(on);
}

void HomeModeMiniWidget::SlotOpenBindingDevWin()
{
    OpenBindingDevWin(this, 0);
}

void HomeModeMiniWidget::SlotCreateMainApp()
{
    // Checked here as well because the arrow cursor does not stop a click.
    if (IsAdminUser())
        OpenShellApp(PW_HOME_MODE, Json::Value());
}
