#include "main/app/Camera/Fields/EdgeStorageMenus.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

namespace {
enum {
    TEXT_DAILY = 1324,
    TEXT_WEEKEND = 1372,
    TEXT_WEEKDAYS = 1371,
    TEXT_CONTINUOUS = 3707,
    TEXT_SAME_AS_CAMERA = 1368,
};
const int kDayTextIds[7] = {1722, 1706, 1727, 1730, 1723, 1691, 1718};
const int kEveryDay = 127;

bool IsWeekday(int day)
{
    return day >= 1 && day <= 5;
}
} // namespace

EdgeDayMenu::EdgeDayMenu(QWidget* owner) : TriggerCheckMenu(owner)
{
    UlvoAction* everyDay = AddShortcut(TEXT_DAILY);
    UlvoAction* weekend = AddShortcut(TEXT_WEEKEND);
    UlvoAction* weekdays = AddShortcut(TEXT_WEEKDAYS);
    AddSeparator();
    for (int day = 0; day < 7; ++day)
        AddItem(new CheckMenuEntry(GetItemsWidget(), day, kDayTextIds[day]));
    RegSignal();
    connect(everyDay, &QAbstractButton::clicked, this, &EdgeDayMenu::OnEveryDayClicked);
    connect(weekend, &QAbstractButton::clicked, this, &EdgeDayMenu::OnWeekendClicked);
    connect(weekdays, &QAbstractButton::clicked, this, &EdgeDayMenu::OnWeekdayClicked);
}

void EdgeDayMenu::SelectDays(const std::function<bool(int)>& rule, int textId)
{
    SetChecks([&rule](const CheckMenuEntry* entry) { return rule(entry->GetId()); });
    SetTriggerButtonText(GetText(textId));
}

void EdgeDayMenu::OnEveryDayClicked()
{
    SelectDays([](int) { return true; }, TEXT_DAILY);
}

void EdgeDayMenu::OnWeekdayClicked()
{
    SelectDays(IsWeekday, TEXT_WEEKDAYS);
}

void EdgeDayMenu::OnWeekendClicked()
{
    SelectDays([](int day) { return !IsWeekday(day); }, TEXT_WEEKEND);
}

void EdgeDayMenu::OnUpdateTriggerButton()
{
    if (!CheckTriggerButton())
        return;
    const QList<int> ids = CheckedIds(false);
    int mask = 0;
    for (int id : ids)
        mask |= 1 << id;
    if (mask == kEveryDay)
        SetTriggerButtonText(GetText(TEXT_DAILY));
    else if (mask == ((1 << 0) | (1 << 6)))
        SetTriggerButtonText(GetText(TEXT_WEEKEND));
    else if (mask == 0x3E)
        SetTriggerButtonText(GetText(TEXT_WEEKDAYS));
    else if (!ids.isEmpty())
        SetTriggerButtonText(CheckedTexts(false).join(QLatin1Char(',')));
    else
        OnEveryDayClicked();
}

int EdgeDayMenu::Export()
{
    int mask = 0;
    for (int id : CheckedIds(false))
        mask |= 1 << id;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "day export = '%d'", mask);
    return mask;
}

void EdgeDayMenu::Import(int dayMask)
{
    // All entries at once: going through the toggles one by one would let an intermediate
    // empty selection fall back to every day and keep days the mask does not name.
    if ((dayMask & kEveryDay) == 0) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "day mask '%d' names no day: every day", dayMask);
        OnEveryDayClicked();
        return;
    }
    SetChecks([dayMask](const CheckMenuEntry* entry) { return (dayMask >> entry->GetId()) & 1; });
    OnUpdateTriggerButton();
}

EdgeModeMenu::EdgeModeMenu(QWidget* owner) : TriggerCheckMenu(owner)
{
    AddItem(new CheckMenuEntry(GetItemsWidget(), 1, 3713));
    AddItem(new CheckMenuEntry(GetItemsWidget(), 2, 3708));
    AddItem(new CheckMenuEntry(GetItemsWidget(), 3, 3706));
    AddItem(new CheckMenuEntry(GetItemsWidget(), 4, 3716));
    AddSeparator();
    UlvoAction* continuous = AddShortcut(TEXT_CONTINUOUS);
    UlvoAction* sameAsCamera = AddShortcut(TEXT_SAME_AS_CAMERA);
    RegSignal();
    connect(continuous, &QAbstractButton::clicked, this, &EdgeModeMenu::OnContinuousModeClicked);
    connect(sameAsCamera, &QAbstractButton::clicked, this, &EdgeModeMenu::SlotSameWithCamClicked);
}

void EdgeModeMenu::SetText(const QString& text)
{
    if (!CheckTriggerButton())
        return;
    currentText = text;
    SetTriggerButtonText(text);
    emit SigSelectionChanged(text);
}

void EdgeModeMenu::UncheckAll()
{
    SetChecks([](const CheckMenuEntry*) { return false; });
}

void EdgeModeMenu::OnContinuousModeClicked()
{
    UncheckAll();
    SetText(GetText(TEXT_CONTINUOUS));
    UncheckTriggerButton();
}

void EdgeModeMenu::SlotSameWithCamClicked()
{
    UncheckAll();
    SetText(GetText(TEXT_SAME_AS_CAMERA));
    UncheckTriggerButton();
}

void EdgeModeMenu::OnUpdateTriggerButton()
{
    if (!CheckTriggerButton())
        return;
    const QStringList texts = CheckedTexts(false);
    if (!texts.isEmpty())
        SetText(texts.join(QLatin1Char(',')));
    else
        OnContinuousModeClicked();
}

void EdgeModeMenu::HideItem(int id)
{
    for (CheckMenuEntry* entry : GetEntries()) {
        if (entry->GetId() == id) {
            entry->hide();
            OnUpdateTriggerButton();
        }
    }
}

void EdgeModeMenu::ShowItem(int id)
{
    for (CheckMenuEntry* entry : GetEntries()) {
        if (entry->GetId() == id) {
            entry->show();
            OnUpdateTriggerButton();
        }
    }
}

int EdgeModeMenu::Export()
{
    int mode = 0;
    for (int id : CheckedIds(false))
        mode |= 1 << id;
    if (mode == 0)
        mode = MapEdgeMode(currentText);
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "exported mode flag '%d'", mode);
    return mode;
}

void EdgeModeMenu::Import(int mode)
{
    if (mode == 0) {
        SlotSameWithCamClicked();
        return;
    }
    // Continuous has no entry of its own; it is said as such whatever the previous choice.
    SetChecks([mode](const CheckMenuEntry* entry) { return (mode >> entry->GetId()) & 1; });
    if (CheckedIds(false).isEmpty()) {
        if (mode != 1)
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "edge mode '%d' names no trigger: continuous", mode);
        OnContinuousModeClicked();
        return;
    }
    OnUpdateTriggerButton();
}
