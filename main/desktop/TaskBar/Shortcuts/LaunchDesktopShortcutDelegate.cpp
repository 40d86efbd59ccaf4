#include "main/desktop/TaskBar/Shortcuts/LaunchDesktopShortcutDelegate.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryKeys.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Text/TextLookup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QStringList>
#include <limits>
#include <memory>

namespace {

constexpr int kTextShortcutNotExist = 1251;
constexpr int kTextNoShortcutPrivilege = 1252;

const Json::Value& NullValue()
{
    static const Json::Value null;
    return null;
}

// An int QVariant, or a 64-bit one for an id beyond the int range.
QVariant IntVariant(qint64 value)
{
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return QVariant(int(value));
    return QVariant(qlonglong(value));
}

void ShowText(QObject* owner, int textId)
{
    ShowMsgBox(owner, GetText(textId), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

} // namespace

LaunchDesktopShortcutDelegate::LaunchDesktopShortcutDelegate(QObject* owner)
    : QObject(nullptr), m_pOwner(owner),
      m_checkCallback(MakeCustomCallback(this, &LaunchDesktopShortcutDelegate::OnItemChecked))
{
}

LaunchDesktopShortcutDelegate::~LaunchDesktopShortcutDelegate() = default;

void LaunchDesktopShortcutDelegate::SetListView(QAbstractItemView* view)
{
    m_pListView = view;
}

void LaunchDesktopShortcutDelegate::SetCategory(UlvoCategory* category)
{
    m_pCategory = category;
}

QAbstractItemView* LaunchDesktopShortcutDelegate::GetListView() const
{
    return m_pListView.data();
}

UlvoCategory* LaunchDesktopShortcutDelegate::GetCategory() const
{
    return m_pCategory.data();
}

bool LaunchDesktopShortcutDelegate::HasListItem()
{
    return false;
}
void LaunchDesktopShortcutDelegate::SelectListItem() {}
bool LaunchDesktopShortcutDelegate::HasCategItem()
{
    return false;
}
void LaunchDesktopShortcutDelegate::SelectCategItem() {}
void LaunchDesktopShortcutDelegate::OnCategoryChanged() {}
void LaunchDesktopShortcutDelegate::OnParamParsed() {}

template <typename Sender, typename Signal>
void LaunchDesktopShortcutDelegate::WaitOnce(Sender* sender, Signal signal, Step step, bool queued)
{
    // Disconnected by its first run; the flag also stops a second queued run that a repeated
    // signal may have posted before the first one ran.
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto fired = std::make_shared<bool>(false);
    *connection = connect(
        sender, signal, this,
        [this, connection, fired, step]() {
            disconnect(*connection);
            if (*fired)
                return;
            *fired = true;
            (this->*step)();
        },
        queued ? Qt::QueuedConnection : Qt::DirectConnection);
}

void LaunchDesktopShortcutDelegate::Launch(const Json::Value& description)
{
    ParseParam(description);
    if (m_pCategory && m_pCategory->IsLoading())
        WaitOnce(m_pCategory.data(), &UlvoCategory::SigStoreLoaded, &LaunchDesktopShortcutDelegate::OnStoreReady, true);
    else
        OnStoreReady();
}

void LaunchDesktopShortcutDelegate::SetListLoading(bool loading)
{
    const bool ended = m_blListLoading && !loading;
    if (ended)
        emit SigListItemLoaded();
    m_blListLoading = loading;
}

DesktopShortcutTarget LaunchDesktopShortcutDelegate::ReadTarget(const Json::Value& description)
{
    DesktopShortcutTarget target;
    target.entry = QStringLiteral("-1");
    if (!description.isObject() || !description.isMember("param"))
        return target;
    const Json::Value& param = description["param"];
    if (!param.isObject())
        return target;
    if (param.isMember("categInfo")) {
        const Json::Value& categInfo = param["categInfo"];
        const bool isObject = categInfo.isObject();
        const Json::Value& type = isObject ? categInfo["type"] : NullValue();
        if (type.isString())
            target.categoryType = QString::fromStdString(type.asString());
        const Json::Value& value = isObject ? categInfo["entryVal"] : NullValue();
        if (value.isInt())
            target.entry = QString::number(qint64(value.asInt64()));
        else if (value.isString())
            target.entry = QString::fromStdString(value.asString());
    }
    if (param.isMember("itemId")) {
        const Json::Value& id = param["itemId"];
        if (id.isInt())
            target.itemId = IntVariant(id.asInt64());
        else if (id.isString())
            target.itemId = QString::fromStdString(id.asString());
    }
    return target;
}

void LaunchDesktopShortcutDelegate::ParseParam(const Json::Value& description)
{
    m_description = description;
    const DesktopShortcutTarget target = ReadTarget(description);
    m_strCategoryType = target.categoryType;
    m_strEntry = target.entry;
    m_itemId = target.itemId;
    OnParamParsed();
}

const Json::Value& LaunchDesktopShortcutDelegate::Param() const
{
    if (m_description.isObject() && m_description.isMember("param") && m_description["param"].isObject())
        return m_description["param"];
    return NullValue();
}

void LaunchDesktopShortcutDelegate::OnStoreReady()
{
    const bool hasFilter = Param().isObject() && Param().isMember("filterInfo");
    if (HasListItem() && (m_itemId.isValid() || hasFilter)) {
        SelectListItem();
        return;
    }
    StartItemSteps();
}

void LaunchDesktopShortcutDelegate::OnItemChecked(bool ok, const Json::Value& data)
{
    if (CheckShortcutItemStatus(m_pOwner, ok, data))
        StartItemSteps();
}

void LaunchDesktopShortcutDelegate::StartItemSteps()
{
    if (!HasCategItem()) {
        AfterCategItemSelected();
        return;
    }
    if (m_pCategory)
        WaitOnce(m_pCategory.data(), &UlvoCategory::SigStoreLoaded,
                 &LaunchDesktopShortcutDelegate::AfterCategItemSelected, true);
    SelectCategItem();
}

void LaunchDesktopShortcutDelegate::AfterCategItemSelected()
{
    if (m_pCategory) {
        SyncCategoryType();
        return;
    }
    if (!m_itemId.isValid())
        return;
    if (m_blListLoading)
        WaitOnce(this, &LaunchDesktopShortcutDelegate::SigListItemLoaded, &LaunchDesktopShortcutDelegate::SelectListRow,
                 false);
    else
        SelectListRow();
}

void LaunchDesktopShortcutDelegate::SyncCategoryType()
{
    if (!m_strCategoryType.isEmpty() && m_strCategoryType != m_pCategory->GetCategoryKey()) {
        WaitOnce(m_pCategory.data(), &UlvoCategory::SigLoad, &LaunchDesktopShortcutDelegate::SelectCategoryEntry, true);
        OnCategoryChanged();
    } else if (m_pCategory->IsLoading()) {
        WaitOnce(m_pCategory.data(), &UlvoCategory::SigLoad, &LaunchDesktopShortcutDelegate::SelectCategoryEntry, true);
    } else {
        SelectCategoryEntry();
    }
}

void LaunchDesktopShortcutDelegate::SelectCategoryEntry()
{
    if (!m_pCategory)
        return;
    if (!m_pCategory->ApplyKeyword(m_strEntry)) {
        ShowText(m_pOwner, kTextShortcutNotExist);
        return;
    }
    if (!m_itemId.isValid())
        return;
    if (m_pCategory->IsStoreLoading())
        WaitOnce(m_pCategory.data(), &UlvoCategory::SigStoreLoaded, &LaunchDesktopShortcutDelegate::SelectListRow,
                 false);
    else
        SelectListRow();
}

void LaunchDesktopShortcutDelegate::SelectListRow()
{
    QAbstractItemModel* model = m_pListView ? m_pListView->model() : nullptr;
    if (model) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(m_nItemRole) != m_itemId)
                continue;
            m_pListView->scrollTo(index, QAbstractItemView::PositionAtTop);
            // The row's centre: a point near its bottom edge would land in the row above
            // for rows lower than the offset.
            const QPoint point = m_pListView->visualRect(index).center();
            QMouseEvent press(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m_pListView->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m_pListView->viewport(), &release);
            return;
        }
    }
    ShowText(m_pOwner, kTextShortcutNotExist);
}

bool LaunchDesktopShortcutDelegate::CheckShortcutItemStatus(QObject* owner, bool ok, const Json::Value& data)
{
    int status = 1;
    if (ok && data.isObject() && data.isMember("itemStatus") && data["itemStatus"].isInt()) {
        const qint64 value = data["itemStatus"].asInt64();
        status = value == 2 ? 2 : (value == 1 ? 1 : 0);
    }
    if (!ok || status == 1) {
        ShowText(owner, kTextShortcutNotExist);
        return false;
    }
    if (status == 2) {
        ShowText(owner, kTextNoShortcutPrivilege);
        return false;
    }
    return true;
}

bool LaunchDesktopShortcutDelegate::IsEntryAll() const
{
    return m_strEntry == QLatin1String("-1");
}

bool LaunchDesktopShortcutDelegate::IsDateCategory() const
{
    return m_strCategoryType == QLatin1String("date");
}

QString LaunchDesktopShortcutDelegate::DateEntryKeyword(const QString& entry, const Json::Value& param)
{
    QString date;
    QString half;
    if (entry.isEmpty()) {
        const Json::Value& start = param.isObject() ? param["startTime"] : NullValue();
        const qint64 ms = start.isInt64() ? qint64(start.asInt64()) : 0;
        const uint seconds = uint(ms / 1000);
        const TimeInfo* info = GlobalStore::GetTimeInfo();
        const QDateTime day = info ? info->ToDateTime(seconds, true) : QDateTime::fromSecsSinceEpoch(seconds);
        date = day.toString(QStringLiteral("yyyy/MM/dd"));
        half = day.time().hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
    } else {
        const QStringList parts = entry.split(QLatin1Char(' '));
        if (parts.size() == 4) {
            date = parts[0];
            if (parts[1] == QLatin1String("00:00") && parts[3] == QLatin1String("12:00"))
                half = QStringLiteral("am");
            else if (parts[1] == QLatin1String("12:00") && parts[3] == QLatin1String("24:00"))
                half = QStringLiteral("pm");
        }
    }
    return DateItemKey(date, half);
}

void LaunchDesktopShortcutDelegate::ParseTimeParam()
{
    m_strEntry = DateEntryKeyword(m_strEntry, Param());
}
