#include "main/app/Door/CardholderTab/DoorCardholderListItem.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Grid/Element/ItemViewElement.h"
#include "gui/Grid/Element/ItemViewLayouts.h"
#include "gui/Grid/Element/ListViewItem.h"
#include "gui/Grid/Element/TextElement.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/CardholderTab/DoorCardholderDates.h"
#include "main/app/Door/DoorRecords.h"
#include "gui/Widget/Photo/UserPhotoManager.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {
const QColor kHolderInk(QStringLiteral("#36434D"));
const QColor kHolderGrey(QStringLiteral("#A8ABAD"));
const QColor kHolderRed(QStringLiteral("#FA4B4B"));
const int kHolderFontPx = 12;
const int kHolderBold = 75;
const int kHolderNormal = 50;
const QString kHolderNone = QStringLiteral("--");
const QString kHolderPinMask = QStringLiteral("******");

TextElementPtr MakeHolderText(const QString& text, const QColor& color, int weight)
{
    return TextElementPtr(new TextElement(text, kHolderFontPx, color, weight, false));
}

int HolderStatus(const QModelIndex& index)
{
    return index.data(DoorCardholder::ROLE_STATUS).toInt();
}

QString HolderLabel(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

DoorCardholderListSpec::DoorCardholderListSpec(UlvoListView* view)
    : m_columns({{GetTextIdByKey(QStringLiteral("axis_access_controller_employee_no")), DoorCardholder::ROLE_EMPLOY_NO},
                 {GetTextIdByKey(QStringLiteral("axis_access_controller_department")), DoorCardholder::ROLE_DEPARTMENT},
                 {GetTextIdByKey(QStringLiteral("axis_access_controller_title")), DoorCardholder::ROLE_TITLE},
                 {GetTextIdByKey(QStringLiteral("axis_access_controller_extension")), DoorCardholder::ROLE_EXTENSION},
                 {GetTextIdByKey(QStringLiteral("tq_notification_email_notification")), DoorCardholder::ROLE_EMAIL},
                 {GetTextIdByKey(QStringLiteral("tq_common_pin")), DoorCardholder::ROLE_PIN},
                 {GetTextIdByKey(QStringLiteral("axis_access_controller_card_num")), DoorCardholder::ROLE_CARD_NUM},
                 {GetTextIdByKey(QStringLiteral("axis_access_controller_card_raw")), DoorCardholder::ROLE_CARD_RAW},
                 {GetTextIdByKey(QStringLiteral("axis_access_controller_access_rule")),
                  DoorCardholder::ROLE_ACSRULE_NAME_LIST}}),
      m_pPhotos(new UserPhotoManager(view))
{
    if (!view)
        m_ownPhotos.reset(m_pPhotos.data());
    m_pPhotos->SetServerId(view ? GetHbIdByWidget(view) : 0);
    if (view)
        QObject::connect(m_pPhotos, &UserPhotoManager::SigDoneDownloading, view->viewport(),
                         qOverload<>(&QWidget::update));
}

DoorCardholderListSpec::~DoorCardholderListSpec() = default;

UserPhotoManager* DoorCardholderListSpec::GetPhotoManager() const
{
    return m_pPhotos.data();
}

QColor DoorCardholderListSpec::StatusColor(int status)
{
    return (status == 1 || status == 2) ? kHolderGrey : kHolderInk;
}

QString DoorCardholderListSpec::GetKey(const QModelIndex& index)
{
    return QString::number(index.data(DoorCardholder::ROLE_ID).toInt());
}

QPixmap DoorCardholderListSpec::GetIcon(const QModelIndex& index)
{
    const QString name = index.data(DoorCardholder::ROLE_PHOTO_NAME).toString();
    const qint64 stamp = index.data(DoorCardholder::ROLE_PHOTO_TMSTMP).toLongLong();
    QPixmap photo;
    if (m_pPhotos && m_pPhotos->GetPhoto(name, stamp, photo))
        return photo;
    return LoadScaledPixmap(QStringLiteral(":/Door/images/%x/Thumb/icon_thumb_cardholder.png"), QSize());
}

QColor DoorCardholderListSpec::GetIconFillColor(const QModelIndex&)
{
    return QColor(QStringLiteral("#CACED3"));
}

QColor DoorCardholderListSpec::GetIconBorderColor(const QModelIndex&)
{
    return QColor(QStringLiteral("#B1BFC1"));
}

TextElementPtr DoorCardholderListSpec::GetTitle(const QModelIndex& index)
{
    return MakeHolderText(index.data(DoorCardholder::ROLE_NAME).toString(), kHolderInk, kHolderBold);
}

TextElementPtr DoorCardholderListSpec::GetTitleSuffix(const QModelIndex& index)
{
    const int status = HolderStatus(index);
    if (status == 0)
        return TextElementPtr();
    return MakeHolderText(DoorCardholder::GetStatusText(status), kHolderRed, kHolderNormal);
}

TextElementPtr DoorCardholderListSpec::GetDescription(const QModelIndex& index)
{
    const QString text = index.data(DoorCardholder::ROLE_DESCRIPTION).toString();
    return MakeHolderText(text.isEmpty() ? kHolderNone : text, StatusColor(HolderStatus(index)), kHolderNormal);
}

QString DoorCardholderListSpec::ValidUntilText(const QModelIndex& index)
{
    QString value = kHolderNone;
    const qint64 until = index.data(DoorCardholder::ROLE_VALID_UNTIL).toLongLong();
    if (index.data(DoorCardholder::ROLE_ENABLE_VALID_UNTIL).toBool() && until != 0)
        value = CardholderDates::DateText(until);
    return HolderLabel("axis_access_controller_valid_until") + QLatin1Char(' ') + value;
}

QString DoorCardholderListSpec::LastAccessText(const QModelIndex& index)
{
    QString value = kHolderNone;
    const qint64 last = index.data(DoorCardholder::ROLE_LAST_ACCESS).toLongLong();
    if (last != 0)
        value = GlobalStore::GetTimeInfo()->FormatTime(uint(last), QStringLiteral("yyyy/MM/dd HH:mm"));
    return HolderLabel("axis_access_controller_last_access") + QLatin1Char(' ') + value;
}

TextElementPtr DoorCardholderListSpec::GetRightTop(const QModelIndex& index)
{
    return MakeHolderText(ValidUntilText(index), StatusColor(HolderStatus(index)), kHolderNormal);
}

TextElementPtr DoorCardholderListSpec::GetRightBottom(const QModelIndex& index)
{
    return MakeHolderText(LastAccessText(index), StatusColor(HolderStatus(index)), kHolderNormal);
}

int DoorCardholderListSpec::GetExpandRowCount()
{
    return m_columns.size();
}

TextElementPtr DoorCardholderListSpec::GetExpandRowLabel(const QModelIndex&, int row)
{
    if (row < 0 || row >= m_columns.size())
        return TextElementPtr();
    return MakeHolderText(GetText(m_columns.at(row).first), kHolderInk, kHolderBold);
}

QString DoorCardholderListSpec::DetailValue(const QModelIndex& index, int role)
{
    const QString text = index.data(role).toString();
    if (text.isEmpty())
        return kHolderNone;
    // The list is seen by anyone at the operator's screen; the PIN opens doors.
    return role == DoorCardholder::ROLE_PIN ? kHolderPinMask : text;
}

TextElementPtr DoorCardholderListSpec::GetExpandRowValue(const QModelIndex& index, int row)
{
    if (row < 0 || row >= m_columns.size())
        return TextElementPtr();
    return MakeHolderText(DetailValue(index, m_columns.at(row).second), StatusColor(HolderStatus(index)),
                          kHolderNormal);
}

ItemViewElement* DoorCardholderListDelegateBuilder::BuildTitle(ItemViewVerticalLayout* column)
{
    ItemViewElement* title = StandardListViewDelegateBuilder::BuildTitle(column);
    if (auto* listTitle = qobject_cast<ListViewTitle*>(title))
        listTitle->SetTitleWidthRatio(0.6);
    return title;
}

int DoorCardholderListDelegateBuilder::RightColumnWidth() const
{
    const QFontMetricsF metrics(m_font);
    const qreal until =
        metrics.horizontalAdvance(HolderLabel("axis_access_controller_valid_until") + QStringLiteral(" 0000/00/00"));
    const qreal last = metrics.horizontalAdvance(HolderLabel("axis_access_controller_last_access") +
                                                 QStringLiteral(" 0000/00/00 00:00"));
    return int(qCeil(qMax(until, last)));
}

void DoorCardholderListDelegateBuilder::BuildRightColumn(ItemViewHorizontalLayout* row)
{
    AddRightColumn(row, RightColumnWidth(), false);
}
