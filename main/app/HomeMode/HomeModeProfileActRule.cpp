/*
 * Lists the action rules with a check box each, so the user can choose which of them home mode
 * enables. Refresh checks the info and requests the rule list; ListCallback takes the reply and
 * UpdateRuleTable builds the rows, joining the list with the ids stored in the home-mode info. Row
 * 0 stands for all rules, has the id -1 and governs the check boxes below it. m_remembered keeps
 * the state as loaded, by rule id, for IsDirty and Revert, and SaveParams turns the present check
 * marks back into an id list. The delegate paints the rows and makes rule names clickable.
 */
#include "main/app/HomeMode/HomeModeProfileActRule.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Widget/UlvoDisableMask.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/ActionRule/ActRuleTexts.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// Which rule-list request a reply answers.
class RuleListTag : public Destructible
{
public:
    // Travels with the request and comes back with its reply, where ListCallback compares it with
    // m_listSerial.
    explicit RuleListTag(int serial) : serial(serial) {}
    int serial;
};

const QColor kInvalidColor(QStringLiteral("#FA4B4B"));
} // namespace

// The view is kept besides being passed to the base, since editorEvent changes the cursor on its
// viewport.
ProfileActRuleDelegate::ProfileActRuleDelegate(QAbstractItemView* view, QObject* parent)
    : UlvoTableDelegate(parent), m_pView(view)
{
    SetTableView(view);
}

// Draws a check box cell through the helper, and a rule cell as icon, name, optional status and
// type line. While painting, it also stores where the name ended up, which editorEvent needs to
// recognise a click on it.
void ProfileActRuleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Selection wins over hover, so a selected row does not change colour under the mouse.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, QColor(QStringLiteral("#D5E5EE")));
    else if (index.row() == GetHoverRow())
        painter->fillRect(option.rect, QColor(QStringLiteral("#DFEBF2")));
    // paint is const but the helper's getter is not, hence the cast.
    auto* helper = const_cast<ProfileActRuleDelegate*>(this)->GetCheckBoxHelper();
    if (helper->IsCheckBoxColumn(index.model(), index.column())) {
        helper->Paint(painter, option.rect, index);
    } else {
        const int id = index.data(HomeModeProfileActRule::ROLE_ID).toInt();
        const int status = index.data(HomeModeProfileActRule::ROLE_STATUS).toInt();
        const bool all = id == -1;
        QString icon = QStringLiteral(":/ActionRule/images/%x/List/icon_action_rule.png");
        if (all)
            icon = QStringLiteral(":/ActionRule/images/%x/List/icon_action_rule_all.png");
        else if (status == ACTRULE_INVALID || status == ACTRULE_PARTIAL_INVALID)
            icon = QStringLiteral(":/ActionRule/images/%x/List/icon_action_rule_error.png");
        const QPixmap pixmap = LoadScaledPixmap(icon, QSize(64, 44));
        if (!pixmap.isNull())
            painter->drawPixmap(option.rect.topLeft() + QPoint(10, 10), pixmap);
        // The row for all rules has no type line, so its name gets the full icon height of 44 and
        // is centred beside the icon; a rule's name gets 22 and leaves the rest to its type. In a
        // cell at 0,0 that is 500 wide, the name starts at 84,12 and may take 350.
        const QRect nameRect(option.rect.left() + 84, option.rect.top() + 12, option.rect.width() * 7 / 10,
                             all ? 44 : 22);
        const QString name = index.data(Qt::DisplayRole).toString();
        QFont font = painter->font();
        // Underlined like a link just when there is an opener to follow it; editorEvent tests the
        // same condition.
        font.setUnderline(!all && HasActRuleAppOpener());
        painter->setFont(font);
        painter->setPen(QColor(all ? QStringLiteral("#36434D") : QStringLiteral("#0079BC")));
        const QString shown = painter->fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width());
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
        // Measured on the elided text with the font it was drawn in, so the link area and the
        // status text fit what is really seen.
        const int nameWidth = painter->fontMetrics().horizontalAdvance(shown);
        // The position is known only here, so it is written into the model as ROLE_LINK_RECT. The
        // delegate sees a const model, which is why the cast is needed. The area covers the name's
        // own width, not the whole cell.
        auto* model = const_cast<QAbstractItemModel*>(index.model());
        model->setData(index, QRect(nameRect.left(), nameRect.top(), nameWidth, nameRect.height()),
                       HomeModeProfileActRule::ROLE_LINK_RECT);
        QString suffix;
        if (!all && status == ACTRULE_INVALID)
            suffix = TranslateTextKey("action_rule_status_invalid");
        else if (!all && status == ACTRULE_PARTIAL_INVALID)
            suffix = TranslateTextKey("action_rule_partial_invalid");
        if (!suffix.isEmpty()) {
            font.setUnderline(false);
            painter->setFont(font);
            painter->setPen(kInvalidColor);
            // Starts 6 pixels after the name: a name 120 wide puts the status 126 to the right of
            // the name's left edge.
            painter->drawText(nameRect.adjusted(nameWidth + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, suffix);
        }
        if (!all) {
            QFont typeFont = painter->font();
            // The painter's font may still be underlined from the name if no status text was
            // drawn.
            typeFont.setUnderline(false);
            typeFont.setPixelSize(12);
            typeFont.setWeight(QFont::Normal);
            painter->setFont(typeFont);
            painter->setPen(QColor(QStringLiteral("#575D61")));
            const QRect typeRect(option.rect.left() + 84, option.rect.top() + 34, 300, 22);
            painter->drawText(
                typeRect, Qt::AlignLeft | Qt::AlignVCenter,
                painter->fontMetrics().elidedText(index.data(HomeModeProfileActRule::ROLE_TYPE_TEXT).toString(),
                                                  Qt::ElideRight, typeRect.width()));
        }
    }
    painter->setPen(QPen(QColor(QStringLiteral("#D4D4D4")), 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

// Gives the rule name the behaviour of a link: a hand cursor over it and a signal on a left press.
// The event goes on to the base class in either case.
bool ProfileActRuleDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    // Reset on each event and set again below if the mouse is over a name; otherwise the hand
    // would stay after leaving it.
    if (m_pView && m_pView->viewport())
        m_pView->viewport()->unsetCursor();
    const bool mouse = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonRelease;
    if (mouse && index.data(HomeModeProfileActRule::ROLE_ID).toInt() != -1 && HasActRuleAppOpener()) {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        // Check box cells have no ROLE_LINK_RECT, so they yield a null rectangle, which contains
        // no point.
        const QRect link = index.data(HomeModeProfileActRule::ROLE_LINK_RECT).toRect();
        if (link.contains(mouseEvent->pos())) {
            if (m_pView && m_pView->viewport())
                m_pView->viewport()->setCursor(Qt::PointingHandCursor);
            if (event->type() == QEvent::MouseButtonPress && mouseEvent->button() == Qt::LeftButton)
                emit SigTextLinkClicked(index.data(Qt::DisplayRole).toString());
        }
    }
    return UlvoTableDelegate::editorEvent(event, model, option, index);
}

HomeModeProfileActRule::HomeModeProfileActRule(QWidget* parent) : HomeModeProfilePage(parent)
{
    m_pTable = new UlvoMultiSelectTable(this);
    m_pModel = new QStandardItemModel(0, 2, this);
    m_pDelegate = new ProfileActRuleDelegate(m_pTable, m_pTable);
    m_pMask = new UlvoDisableMask(m_pTable);
    m_pModel->setHeaderData(0, Qt::Horizontal, TranslateTextKey("action_rule_action_rule"));
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, TranslateTextKey("tq_common_common_enable"));
    m_pModel->setHeaderData(1, Qt::Horizontal, int(COLUMN_KIND_MARK), HEADER_ROLE_COLUMN_KIND);
    // Without tracking, mouse moves arrive only while a button is held, and the hand cursor would
    // not appear on hovering.
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setShowGrid(false);
    m_pTable->SetItemDelegate(m_pDelegate);
    m_pTable->SetRowHeight(66);
    m_pTable->setModel(m_pModel);
    m_pTable->SetupHeaderResize(false, {});
    m_pTable->SetColumnStretch(0, 9);
    m_pTable->SetColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTable);

    // The helper changes a single box; the slot then carries a change of row 0 over to the other
    // rows.
    connect(m_pDelegate->GetCheckBoxHelper(), &UlvoCheckBoxDelegateHelper::SigToggled, this,
            &HomeModeProfileActRule::SlotUpdateEnableColumn);
    connect(m_pDelegate, &ProfileActRuleDelegate::SigTextLinkClicked, this,
            &HomeModeProfileActRule::SlotLaunchActRuleApp);
}

// True means the info was readable and the rule list has been requested, not that the table is
// filled. The ids are not kept from here: UpdateRuleTable reads them from the store when the reply
// is in.
bool HomeModeProfileActRule::Refresh(const Json::Value& info)
{
    UlvoMemberReader read(info);
    read.Text("actrules", false);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::HOME_MODE, "home-mode action rules", read);
        return false;
    }
    RequestRuleList();
    return true;
}

// Each request takes the next serial. If requests 4 and 5 are both under way, m_listSerial is 5
// and the reply to 4 is dropped even if it comes last.
void HomeModeProfileActRule::RequestRuleList()
{
    Json::Value params(Json::objectValue);
    params["start"] = 0;
    params["limit"] = 0;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.ActionRule"), QStringLiteral("List"), 3, ServerId(), params,
               DestructiblePtr(new RuleListTag(++m_listSerial)),
               MakeCustomCallback(this, &HomeModeProfileActRule::ListCallback));
}

void HomeModeProfileActRule::ListCallback(bool success, const Json::Value& data, const Json::Value&,
                                          DestructiblePtr custom)
{
    // A reply to an older request than the latest is stale, whatever order they come in.
    auto* tag = dynamic_cast<RuleListTag*>(custom.data());
    if (tag && tag->serial != m_listSerial)
        return;
    // A failed or malformed reply leaves m_rules and the table as they were, so the rows and the
    // user's check marks survive it.
    if (!success) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Fail to get action list, errmsg: %s",
                 GetErrorMsg(data).toUtf8().constData());
        return;
    }
    const Json::Value rules = IsJsonObject(data) ? data["actRule"] : Json::Value();
    if (rules.type() != Json::arrayValue) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Action rule list without rules, ignored");
        return;
    }
    m_rules = rules;
    UpdateRuleTable();
}

// Rebuilds the table from m_rules and the stored ids. This discards unsaved check marks, and
// m_remembered is filled anew from the same values, so the page is not dirty afterwards.
void HomeModeProfileActRule::UpdateRuleTable()
{
    const Json::Value info = GlobalStore::GetHomeModeInfo()->GetInfo(ServerId());
    const QStringList ids =
        ActionRuleIdPieces(QString::fromStdString(IsJsonObject(info) ? GetJsonString(info, "actrules", "") : ""));
    // Painting is held back until the rows are complete.
    m_pTable->setUpdatesEnabled(false);
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_remembered.clear();
    const bool all = IsAllActionRules(ids);

    // This row is added even if the server has no rules, so a filled table has at least one row.
    // Its check box is never disabled, since it is the way back from choosing all.
    auto* allName = new QStandardItem(TranslateTextKey("home_mode_all_action_rules"));
    allName->setData(-1, ROLE_ID);
    allName->setData(0, ROLE_STATUS);
    auto* allCheck = new QStandardItem;
    allCheck->setData(all, Qt::DisplayRole);
    allCheck->setData(false, ROLE_CHECK_DISABLED);
    m_pModel->appendRow({allName, allCheck});
    m_remembered[-1] = all;

    for (const Json::Value& rule : m_rules) {
        if (!IsJsonObject(rule))
            continue;
        // A rule whose id cannot be read is left out: as rule 0 a checked row would save an id
        // the server never gave.
        if (!rule["ruleId"].isInt()) {
            ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR,
                     "Action rule \"%s\" without a readable id left out", GetJsonString(rule, "name", "").c_str());
            continue;
        }
        const int id = rule["ruleId"].asInt();
        const int type = GetJsonIntInRange(rule, "ruleType", 0);
        // Whole pieces are compared: with the stored ids 3 and 12, rule 12 is checked and rule 1
        // is not.
        const bool enabled = all || ids.contains(QString::number(id));
        auto* name = new QStandardItem(QString::fromStdString(GetJsonString(rule, "name", "")));
        name->setData(id, ROLE_ID);
        name->setData(type, ROLE_TYPE);
        name->setData(GetActRuleStatus(rule), ROLE_STATUS);
        name->setData(ActRuleTypeText(type), ROLE_TYPE_TEXT);
        auto* check = new QStandardItem;
        check->setData(enabled, Qt::DisplayRole);
        // While all rules are chosen, the single boxes are checked and locked.
        check->setData(all, ROLE_CHECK_DISABLED);
        m_pModel->appendRow({name, check});
        m_remembered[id] = enabled;
    }
    m_pTable->setUpdatesEnabled(true);
    m_pTable->setEnabled(CanEdit());
}

// The state sits in the display role of column 1. A row that does not exist gives false.
bool HomeModeProfileActRule::IsChecked(int row) const
{
    return m_pModel->index(row, 1).data(Qt::DisplayRole).toBool();
}

// Reacts to the box in row 0 alone. Checking it checks and locks the rules below; unchecking it
// unlocks them but also clears them, so an earlier choice such as 3 and 7 does not come back by
// itself.
void HomeModeProfileActRule::SlotUpdateEnableColumn(QModelIndex Index)
{
    if (m_pModel->rowCount() < 2 || Index.row() != 0 || Index.column() != 1)
        return;
    const bool on = IsChecked(0);
    for (int row = 1; row < m_pModel->rowCount(); ++row) {
        m_pModel->setData(m_pModel->index(row, 1), on, Qt::DisplayRole);
        m_pModel->setData(m_pModel->index(row, 1), on, ROLE_CHECK_DISABLED);
    }
    m_pTable->viewport()->update();
}

// Gives "-1" for all rules, otherwise the checked ids joined by commas, such as "3,7", and an
// empty string if none is checked. Row 0 is skipped in the loop so that its -1 cannot mix with
// real ids.
QString HomeModeProfileActRule::GetEnabledRuleIds() const
{
    if (m_pModel->rowCount() > 0 && IsChecked(0))
        return QStringLiteral("-1");
    if (m_pModel->rowCount() == 1)
        return QString();
    QStringList ids;
    for (int row = 1; row < m_pModel->rowCount(); ++row)
        if (IsChecked(row))
            ids << QString::number(m_pModel->index(row, 0).data(ROLE_ID).toInt());
    return ids.join(QLatin1Char(','));
}

// Compares each box with m_remembered by rule id, not by row. If 3 and 7 were stored, checking and
// unchecking the row for all rules leaves both cleared, and the page is dirty. An empty table is
// clean.
bool HomeModeProfileActRule::IsDirty()
{
    if (m_pModel->rowCount() == 1)
        return IsChecked(0) != m_remembered.value(-1, false);
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (IsChecked(row) != m_remembered.value(m_pModel->index(row, 0).data(ROLE_ID).toInt(), false))
            return true;
    return false;
}

// Restores the locks along with the check marks. They follow the remembered state of row 0, not
// its present one, and row 0 itself stays unlocked.
void HomeModeProfileActRule::Revert()
{
    const bool all = m_remembered.value(-1, false);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const int id = m_pModel->index(row, 0).data(ROLE_ID).toInt();
        m_pModel->setData(m_pModel->index(row, 1), m_remembered.value(id, false), Qt::DisplayRole);
        m_pModel->setData(m_pModel->index(row, 1), row == 0 ? false : all, ROLE_CHECK_DISABLED);
    }
}

// Reads the present check marks and leaves m_remembered untouched; that changes when
// UpdateRuleTable next runs.
Json::Value HomeModeProfileActRule::SaveParams()
{
    Json::Value params(Json::objectValue);
    params["save_action_rule"] = true;
    params["actrules"] = GetEnabledRuleIds().toStdString();
    return params;
}

void HomeModeProfileActRule::SlotLaunchActRuleApp(const QString& strRuleName)
{
    OpenActRuleApp(this, ServerId(), strRuleName);
}
