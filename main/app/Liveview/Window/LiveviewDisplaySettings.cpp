// The user's display settings of the live view (camera labels, fixed aspect ratio), kept
// on the server, and the windows the layout panel opens: the layout's e-map and the
// layout editor, through openers their apps install.
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/MediaView.h"

#include <QSignalBlocker>

namespace {
// Loads the two display flags from the server, applies them to the cells and the toggle buttons,
// and sends both back when the user flips one. The load reply only stores the flags; they take
// effect through SlotSelectDefLayout, which either calls ApplySettingsToActions in place or
// changes the layout. A toggle runs the other way: slot, Apply method, then save.
// m_blLayoutSettingUnread ties the two paths together, since it decides whether a save may go out.
const QString SETTINGS_API = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Layout");
} // namespace

void LiveviewWidget::LoadLayoutSetting()
{
    SendWebApi(SETTINGS_API, QStringLiteral("LoadSetting"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &LiveviewWidget::LoadLayoutSettingCallback));
}

void LiveviewWidget::LoadLayoutSettingCallback(bool blSuccess, const Json::Value& data)
{
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG, "LayoutSetting: \nblSuccess=[%d] data=[%s]", blSuccess,
             MaskedJsonText(data).constData());
    // Each save sends both settings: after a load that failed or could not be read, a toggle
    // applies here only, rather than sending the other setting as its default.
    UlvoMemberReader read(data);
    m_blShowInfo = read.BoolOrNumber("liveview_info", false);
    m_blFixedRatio = read.BoolOrNumber("liveview_fixed_ratio", false);
    // A reply that arrives but cannot be read counts as unread, just like a failed call; only the
    // first of these is logged below.
    m_blLayoutSettingUnread = !blSuccess || !read.IsReadable();
    if (blSuccess && !read.IsReadable())
        LogUnreadableReply(DebugLogger::LIVEVIEW, "live view display settings", read);
    // Both flags fall back together, so a value that was read never stands beside one that was
    // not.
    if (m_blLayoutSettingUnread)
        m_blShowInfo = m_blFixedRatio = false;
    // A window launched with a layout skips the default selection once, and the flag is used up
    // here. Otherwise the zero timer runs the selection from the event loop, after this callback
    // has returned.
    if (m_blLaunchedWithLayout)
        m_blLaunchedWithLayout = false;
    else
        QTimer::singleShot(0, this, &LiveviewWidget::SlotSelectDefLayout);
}

void LiveviewWidget::SaveLayoutSetting()
{
    if (m_blLayoutSettingUnread) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_WARN, "Display settings not saved: they could not be read");
        return;
    }
    Json::Value params(Json::objectValue);
    params["appType"] = 0;
    // The save names its members differently from the load: showInfo and fixedRatio go out,
    // liveview_info and liveview_fixed_ratio come back.
    params["showInfo"] = m_blShowInfo;
    params["fixedRatio"] = m_blFixedRatio;
    SendWebApi(SETTINGS_API, QStringLiteral("SaveSetting"), 1, 0, params, UlvoNetworkCallbackPtr());
}

void LiveviewWidget::ApplySettingsToActions()
{
    {
        // With signals blocked, setting the button runs no toggle slot, which would save the value
        // just loaded. The blocker's scope ends before the cells are updated.
        const QSignalBlocker info(m_ActionButtons[0]);
        m_ActionButtons[0]->setChecked(m_blShowInfo);
    }
    ApplyShowInfo(m_blShowInfo);
    {
        const QSignalBlocker ratio(m_ActionButtons[2]);
        m_ActionButtons[2]->setChecked(m_blFixedRatio);
    }
    ApplyFixedRatio(m_blFixedRatio);
}

// One-screen mode changes only the cell shown; the others take the setting with the next layout.
void LiveviewWidget::ApplyShowInfo(bool on)
{
    // Stored before the one-screen return, so the cells left alone now can take it later.
    m_blShowInfo = on;
    if (m_Layout.IsOneScreenMode()) {
        if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
            m_Views[m_IdxFocus]->SetInfoBarVisible(on);
        return;
    }
    // Both bounds are needed because the view list and the visible cells may differ in number:
    // with 16 views and 4 visible cells, only 0 to 3 are touched.
    for (int i = 0; i < m_Views.size() && i < VisibleCellCount(); ++i)
        m_Views[i]->SetInfoBarVisible(on);
}

void LiveviewWidget::ApplyFixedRatio(bool on)
{
    m_blFixedRatio = on;
    if (m_Layout.IsOneScreenMode()) {
        if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size())
            m_Views[m_IdxFocus]->SetKeepAspectRatio(on);
        return;
    }
    for (int i = 0; i < m_Views.size() && i < VisibleCellCount(); ++i)
        m_Views[i]->SetKeepAspectRatio(on);
}

void LiveviewWidget::SlotShowInfo(bool blToggle)
{
    m_ActionButtons[0]->setToolTip(GetText(blToggle ? 2337 : 2370));
    // Must come before the save, which sends the member this call updates.
    ApplyShowInfo(blToggle);
    SaveLayoutSetting();
}

void LiveviewWidget::SlotFixRatio(bool blToggle)
{
    ApplyFixedRatio(blToggle);
    SaveLayoutSetting();
}

void LiveviewWidget::OnToggleInfo()
{
    // Going through the button keeps its checked state, the cells and the saved setting in step.
    m_ActionButtons[0]->toggle();
}

void LiveviewWidget::SetToolTips()
{
    const int tips[4] = {2370, 3398, 2313, 2336};
    for (int i = 0; i < 4; ++i)
        m_ActionButtons[i]->setToolTip(GetText(tips[i]));
}

void LiveviewWidget::SlotShowEmapOfLayout()
{
    // The fallback 0 also covers an unknown layout, for which GetLayoutJson returns a null value,
    // so both cases end in the message box.
    const int id = GetJsonIntInRange(GetLayoutJson(m_nSelectedLayoutId), "emapid", 0);
    if (id == 0) {
        UlvoMsgWidget::ShowMsgBox(this, GetText(2380), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    const LiveviewShellHooks& hooks = GetLiveviewShellHooks();
    // The opener is empty until an app installs it; the request then does nothing.
    if (hooks.openEmapViewer) {
        Json::Value params(Json::objectValue);
        params["EmapId"] = id;
        hooks.openEmapViewer(this, params);
    }
}

void LiveviewWidget::SlotShowLayoutEditor()
{
    const LiveviewShellHooks& hooks = GetLiveviewShellHooks();
    if (hooks.openLayoutEditor)
        hooks.openLayoutEditor(this, m_pLayoutCombo->CurrentData().toInt(), m_blFixedRatio);
}
