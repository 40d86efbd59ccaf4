/*
 * Runs a help search and shows its outcome in a pop-up list. SearchLocal and SearchOnline both
 * enter the searching state; the local search reaches ShowResults within the call, the online one
 * when the controller's reply arrives. ShowResults rebuilds the model from the hits and stores in
 * each row what the delegate paints plus the whole hit. SlotItemClick passes that stored hit to
 * the receivers of SigClicked. m_blOnline has to be set before ShowResults runs, because it
 * decides whether titles are looked up as text keys.
 */
#include "main/app/Help/HelpSearchPanel.h"

#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/app/Help/HelpAppController.h"
#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/app/Help/Search/HelpSearch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMovie>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// Both sizes share the width 360, so a change of state while the panel is open alters its height
// and leaves its right edge under the anchor.
const QSize kSearchingSize(360, 59);
const QSize kResultsSize(360, 402);

// A page's owner is the page id of its app, or, for a page of a per-camera app or of a window
// of an app, an id whose name part names the app or begins with its name
// ("ULVO.TQ.App.Camera.PTZ.Application", "ULVO.TQ.App.EmapViewer.Instance"): such a page
// belongs to that app too.
int AppTypeOfOwner(const QString& owner)
{
    // An exact match wins; the name comparison below is for owners the lookup does not know.
    const int type = AppTypeFromClassName(owner.toStdString());
    const QString prefix = QStringLiteral("ULVO.TQ.App.");
    if (type > 0 || !owner.startsWith(prefix))
        return type;
    // The first part after the prefix: "ULVO.TQ.App.Camera.PTZ.Application" gives "Camera".
    const QString name = owner.mid(prefix.size()).section(QLatin1Char('.'), 0, 0);
    int found = 0;
    int foundLength = 0;
    for (int candidate : GetAllAppTypes()) {
        const QString app = QString::fromStdString(AppTypeToString(candidate));
        // The longest app name that begins the owner's name wins, whatever the order of the types.
        // With apps "Cam" and "Camera", the name "CameraGroup" goes to "Camera". With no match the
        // result stays 0, which callers take as no app.
        if (!app.isEmpty() && app.size() > foundLength && name.startsWith(app)) {
            found = candidate;
            foundLength = app.size();
        }
    }
    return found;
}
} // namespace

QString AppNameOfHelpOwner(const QString& owner)
{
    const int type = AppTypeOfOwner(owner);
    return type > 0 ? GetTaskbarIconTooltip(type) : TranslateTextKey("tq_common_status_unknown");
}

void HelpSearchListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, 50, 12, QColor(QStringLiteral("#36434D")));
    // The columns are cut from the left of this rectangle. In a row of 332 pixels the title starts
    // at 34 and the app name at 34 + 172 = 206, which leaves 126 pixels for a name elided to 120,
    // so the two texts keep a gap.
    QRect rect = option.rect;
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(rect, QColor(QStringLiteral("#DFEBF2")));
    const QPixmap icon = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!icon.isNull()) {
        QRect target(0, 0, 16, 16);
        // Centres the icon in a column 32 pixels wide: in a row starting at 0 it covers x 8 to 23.
        target.moveCenter(QRect(rect.left(), rect.top(), 32, rect.height()).center());
        painter->drawPixmap(target, icon);
    }
    rect.setLeft(rect.left() + 34);
    const QFontMetrics metrics = painter->fontMetrics();
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, 172));
    rect.setLeft(rect.left() + 172);
    painter->setPen(QColor(QStringLiteral("#575D61")));
    painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter,
                      metrics.elidedText(index.data(HelpSearchPanel::APP_NAME_ROLE).toString(), Qt::ElideRight, 120));
}

QSize HelpSearchListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The height matches the scroll step set in the panel's constructor; change both together.
    return QSize(332, 32);
}

HelpSearchPanel::HelpSearchPanel(QWidget* anchor, QWidget* parent) : QWidget(parent), m_pAnchor(anchor)
{
    setObjectName(QStringLiteral("HelpSearchPanel"));
    setFixedSize(kResultsSize);
    setContentsMargins(0, 0, 0, 0);
    new UlvoWidgetShadow(this);
    // The frame sits in no layout of the panel, so its geometry is set by hand here and again in
    // EnterState whenever the panel's size changes.
    m_pFrame = new QWidget(this);
    m_pFrame->setObjectName(QStringLiteral("HelpSearchFrame"));
    m_pFrame->setGeometry(QRect(QPoint(0, 0), kResultsSize));
    m_pFrame->setStyleSheet(QStringLiteral("#HelpSearchFrame { background: #FAFAFA; border: 1px solid #B2B2B2; }"));
    auto* layout = new QVBoxLayout(m_pFrame);
    layout->setContentsMargins(13, 10, 5, 5);
    layout->setSpacing(0);
    m_pTitle = new UlvoLabel(TranslateTextKey("tq_common_search_results"), m_pFrame);
    m_pTitle->setObjectName(QStringLiteral("HelpSearchTitleLabel"));
    layout->addWidget(m_pTitle);
    layout->addSpacing(3);
    auto* listBox = new QVBoxLayout;
    listBox->setContentsMargins(0, 3, 0, 0);
    m_pList = new QListView(m_pFrame);
    // Rows are never selected; a click is reported through clicked() and acted on at once.
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    m_pList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One step moves the list by one row of 32 pixels, which needs the per-pixel mode set above.
    m_pList->verticalScrollBar()->setSingleStep(32);
    m_pList->setMouseTracking(true);
    m_pModel = new QStandardItemModel(this);
    m_pList->setModel(m_pModel);
    // A view does not take ownership of its delegate, so the list is made its parent.
    m_pList->setItemDelegate(new HelpSearchListDelegate(m_pList));
    listBox->addWidget(m_pList);
    layout->addLayout(listBox);
    connect(m_pList, &QListView::clicked, this, &HelpSearchPanel::SlotItemClick);

    m_pSearchingRow = new QWidget(m_pFrame);
    auto* searching = new QHBoxLayout(m_pSearchingRow);
    searching->setContentsMargins(8, 0, 0, 0);
    m_pSpinner = new QLabel(m_pSearchingRow);
    m_pMovie = new QMovie(ScalePath(QStringLiteral(":/gui/images/%x/Loading/loading_spinner.gif")), QByteArray(), this);
    m_pMovie->setScaledSize(QSize(27, 27));
    m_pSpinner->setMovie(m_pMovie);
    searching->addWidget(m_pSpinner);
    auto* searchingLabel = new UlvoLabel(TranslateTextKey("tq_common_searching"), m_pSearchingRow);
    searchingLabel->setObjectName(QStringLiteral("HelpSearchingLabel"));
    searching->addWidget(searchingLabel);
    searching->addStretch();
    layout->addWidget(m_pSearchingRow);

    m_pNoResultRow = new QWidget(m_pFrame);
    auto* none = new QHBoxLayout(m_pNoResultRow);
    none->setContentsMargins(8, 0, 0, 0);
    // A fixed English text: the help shows it in every language.
    auto* noResult = new UlvoLabel(QStringLiteral("No Results"), m_pNoResultRow);
    noResult->setObjectName(QStringLiteral("HelpSearchNoResultLabel"));
    none->addWidget(noResult);
    none->addStretch();
    layout->addWidget(m_pNoResultRow);
    // Has to come after the list, both rows, the movie and the frame exist, since EnterState uses
    // them all. The explicit hide() keeps the panel closed when its parent is shown.
    EnterState(STATE_NO_RESULT);
    hide();
}

// Shows exactly one of the list and the two message rows, and runs the spinner just while it can
// be seen. The model is left alone: rows of an earlier search stay in the hidden list until
// ShowResults clears them.
void HelpSearchPanel::EnterState(DisplayState state)
{
    m_state = state;
    m_pList->setVisible(state == STATE_RESULTS);
    m_pSearchingRow->setVisible(state == STATE_SEARCHING);
    m_pNoResultRow->setVisible(state == STATE_NO_RESULT);
    if (state == STATE_SEARCHING)
        m_pMovie->start();
    else
        m_pMovie->stop();
    const QSize size = state == STATE_RESULTS ? kResultsSize : kSearchingSize;
    setFixedSize(size);
    m_pFrame->setGeometry(QRect(QPoint(0, 0), size));
}

void HelpSearchPanel::SearchLocal(const QString& keyword)
{
    EnterState(STATE_SEARCHING);
    m_blOnline = false;
    // The search returns its outcome directly, so the searching state is already left when this
    // method returns.
    const HelpSearchOutcome outcome = SearchHelpLocally(GetHelpLanguage(), keyword);
    ShowResults(outcome.success, outcome.result);
}

void HelpSearchPanel::SearchOnline(const QString& keyword)
{
    // A newer keyword replaces the search still under way, so the earlier request is cancelled
    // before its id is overwritten.
    if (m_nPendingRequest > 0 && m_pController)
        m_pController->CancelRequest(m_nPendingRequest);
    EnterState(STATE_SEARCHING);
    m_blOnline = true;
    if (!m_pController) {
        m_nPendingRequest = -1;
        return;
    }
    // The reply may come after the panel has been destroyed, so the callback holds a guarded
    // pointer and not this.
    QPointer<HelpSearchPanel> self = this;
    m_nPendingRequest = m_pController->SearchOnline(keyword, [self](const Json::Value& reply) {
        if (!self)
            return;
        self->m_nPendingRequest = -1;
        // The reply is an array of a success flag and a result, such as [true, {"items": [...]}].
        // A missing or non-boolean flag counts as failure, and a missing result is passed on as a
        // null value.
        const bool ok = reply.isArray() && reply.size() > 0 && reply[0].isBool() && reply[0].asBool();
        self->ShowResults(ok, reply.isArray() && reply.size() > 1 ? reply[1] : Json::Value());
    });
}

// Old rows go first, so a failed search leaves an empty model. A failure, a result without an
// "items" array and an empty array all end in the "No Results" state.
void HelpSearchPanel::ShowResults(bool success, const Json::Value& result)
{
    ClearResults();
    const Json::Value items = result.isObject() ? result["items"] : Json::Value();
    if (!success || !items.isArray() || items.size() == 0) {
        EnterState(STATE_NO_RESULT);
        return;
    }
    EnterState(STATE_RESULTS);
    for (const Json::Value& hit : items) {
        const QVariantMap map = ToQVariant(hit).toMap();
        const QString owner = map.value(QStringLiteral("owner")).toString();
        QString title = map.value(QStringLiteral("title")).toString();
        // Local hits carry a text key with ":" between its parts, while the text table joins them
        // with "_": "help:title" is looked up as "help_title". Online titles are shown as they
        // came.
        if (!m_blOnline)
            title = GetTextByKey(title.replace(QLatin1Char(':'), QLatin1Char('_')));
        auto* item = new QStandardItem(title);
        item->setEditable(false);
        item->setData(GetHelpPageIcon(owner), Qt::DecorationRole);
        // The complete hit is kept, so fields not shown in the row still reach the receiver of a
        // click.
        item->setData(map, HIT_ROLE);
        // Without a controller the role stays unset and the delegate draws an empty app name.
        if (m_pController)
            item->setData(AppNameOfHelpOwner(owner), APP_NAME_ROLE);
        m_pModel->appendRow(item);
    }
}

void HelpSearchPanel::ClearResults()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
}

void HelpSearchPanel::SlotItemClick(const QModelIndex& Index)
{
    hide();
    // The receiver gets its own copy of the hit, so it may start a new search, which removes the
    // clicked row.
    emit SigClicked(Index.data(HIT_ROLE).toMap());
}

void HelpSearchPanel::showEvent(QShowEvent* event)
{
    if (m_pAnchor && parentWidget()) {
        // Puts the panel 5 pixels below the anchor with the right edges within a pixel of each
        // other. For an anchor of 200 x 30 the corner is (199 - 360, 29 + 5) = (-161, 34) in the
        // anchor's coordinates, then mapped by way of the screen to the parent's.
        const QPoint corner = m_pAnchor->rect().bottomRight() + QPoint(-width(), 5);
        move(parentWidget()->mapFromGlobal(m_pAnchor->mapToGlobal(corner)));
        MoveIntoAvailableArea(this, 0);
    }
    QWidget::showEvent(event);
}
