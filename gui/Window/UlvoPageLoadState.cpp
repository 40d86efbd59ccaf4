#include "gui/Window/UlvoPageLoadState.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"

void UlvoPageLoadState::SetPending(int page)
{
    m_pages[page] = Entry{STATE_PENDING, QString()};
}

void UlvoPageLoadState::SetLoaded(int page)
{
    m_pages[page] = Entry{STATE_LOADED, QString()};
}

void UlvoPageLoadState::SetFailed(int page, const QString& reason)
{
    m_pages[page] = Entry{STATE_FAILED, reason};
}

bool UlvoPageLoadState::SetDone(int page, bool ok, const QString& reason)
{
    const bool before = CanSave();
    if (ok)
        SetLoaded(page);
    else
        SetFailed(page, reason);
    return CanSave() != before;
}

void UlvoPageLoadState::Remove(int page)
{
    m_pages.remove(page);
}

void UlvoPageLoadState::Clear()
{
    m_pages.clear();
}

UlvoPageLoadState::State UlvoPageLoadState::GetState(int page) const
{
    const auto it = m_pages.constFind(page);
    return it == m_pages.constEnd() ? STATE_LOADED : it->state;
}

bool UlvoPageLoadState::IsAnyPending() const
{
    for (const Entry& entry : m_pages)
        if (entry.state == STATE_PENDING)
            return true;
    return false;
}

bool UlvoPageLoadState::CanSave() const
{
    for (const Entry& entry : m_pages)
        if (entry.state != STATE_LOADED)
            return false;
    return true;
}

QString UlvoPageLoadState::WhyNoSave() const
{
    // A failure first: waiting does not mend it, so "Loading..." would promise too much.
    for (const Entry& entry : m_pages)
        if (entry.state == STATE_FAILED)
            return entry.reason.isEmpty() ? TranslateTextKey("tq_common_error_system") : entry.reason;
    if (IsAnyPending())
        return TranslateTextKey("tq_common_common_loading");
    return QString();
}

bool UlvoPageLoadState::RefuseSave(UlvoBottomBar* bar, int clearAfterMs) const
{
    if (CanSave())
        return false;
    if (bar)
        bar->ShowWarningStatus(WhyNoSave(), clearAfterMs);
    return true;
}

void UlvoPageLoadState::UpdateBar(UlvoBottomBar* bar, int saveButtonId) const
{
    if (!bar)
        return;
    if (QWidget* save = bar->GetButton(saveButtonId))
        save->setEnabled(CanSave());
    for (const Entry& entry : m_pages)
        if (entry.state == STATE_FAILED) {
            bar->ShowWarningStatus(WhyNoSave(), 0);
            return;
        }
}

bool UlvoPageLoadState::RefuseSaveInBox(QWidget* parent) const
{
    if (CanSave())
        return false;
    UlvoMsgWidget::ShowMsgBox(parent, WhyNoSave(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    return true;
}
