/*
 * Turns the role values of one list index into texts, colours and an icon path, and paints them
 * into the rectangles handed to the Draw methods. The static text functions read the index afresh
 * at each call, so the delegate keeps no row state of its own. The row height in sizeHint and the
 * table in DrawExpandedContent both follow the length of the port list, so their constants have to
 * change together. A row marked unreadable gets an error text as its state and leaves address,
 * port count and server blank.
 */
#include "main/app/IOModule/IOModuleListDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPainter>
#include <QPixmap>
#include <QStaticText>

namespace {
const QColor kTextColour(QStringLiteral("#36434D"));
const QColor kMutedColour(QStringLiteral("#575D61"));
const QColor kErrorColour(QStringLiteral("#FA4B4B"));
const QColor kHeaderFill(QStringLiteral("#D9DBDB"));
const QColor kBodyFill(QStringLiteral("#F7F7F7"));
const QColor kGridColour(QStringLiteral("#CCCCCC"));
constexpr int kPixelSize = 12;
// Pixel offsets from the row's top left corner. The table heading covers 128 to 155 and the first
// port starts at 156, so with kExpandedBaseHeight 176 there are 20 pixels left below the last
// port, however many ports there are.
constexpr int kLeft = 84;
constexpr int kModelTop = 68;
constexpr int kPortTitleTop = 95;
constexpr int kTableTop = 128;
constexpr int kHeaderHeight = 28;
// Values of a port's "io_type". A port with another value shows "--" as its type and counts as
// inactive.
constexpr int kDigitalOutput = 1;
constexpr int kDigitalInput = 3;

QString RowText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

int Status(const QModelIndex& index)
{
    return index.data(IOM_ROLE_STATUS).toInt();
}

QVariantList Ports(const QModelIndex& index)
{
    return index.data(IOM_ROLE_PORT_LIST).toList();
}

// A row whose record holds members of the wrong kinds: what they would show are defaults.
bool Unreadable(const QModelIndex& index)
{
    return index.data(IOM_ROLE_UNREADABLE).toBool();
}
} // namespace

IOModuleListDelegate::IOModuleListDelegate(QObject* parent) : UlvoListDelegate(parent, 0) {}

QString IOModuleListDelegate::IconPath(const QModelIndex& index)
{
    // A status that is neither normal nor disabled falls to the error icon. The "%x" is still in
    // the returned path; DrawThumbnail passes it through ScalePath before loading.
    switch (Status(index)) {
    case IOM_STATUS_NORMAL:
        return QStringLiteral(":/IOModule/images/%x/icon_thumb_io_module_normal.png");
    case IOM_STATUS_DISABLED:
        return QStringLiteral(":/IOModule/images/%x/icon_thumb_io_module_disable.png");
    default:
        return QStringLiteral(":/IOModule/images/%x/icon_thumb_io_module_error.png");
    }
}

QString IOModuleListDelegate::NameText(const QModelIndex& index, QColor* colour)
{
    // The row keeps the server's whole name for the editor; a row shows at most this much.
    const QString name = CutDisplayText(index.data(IOM_ROLE_NAME).toString(), kDisplayNameChars, nullptr);
    // This comes before the status check, so a disabled module without a name is red rather than
    // muted. The colour is written on both paths, and the pointer must not be null.
    if (name.isEmpty()) {
        *colour = kErrorColour;
        return RowText("camera_conn_status_unknown");
    }
    *colour = Status(index) == IOM_STATUS_DISABLED ? kMutedColour : kTextColour;
    return name;
}

QString IOModuleListDelegate::StateText(const QModelIndex& index, QColor* colour)
{
    // Checked before the status, since the status of such a row may itself be a default and would
    // name a state the module is not in.
    if (Unreadable(index)) {
        *colour = kErrorColour;
        return RowText("tq_common_invalid_format");
    }
    // For a normal module the function returns without writing the colour, so a caller has to look
    // at the text first. The two disconnected states are red, the remaining ones muted.
    const int status = Status(index);
    if (status == IOM_STATUS_NORMAL)
        return QString();
    *colour =
        status == IOM_STATUS_DISCONNECTED || status == IOM_STATUS_SERVER_DISCONNECTED ? kErrorColour : kMutedColour;
    return IOModuleStatusText(status);
}

QString IOModuleListDelegate::AddressText(const QModelIndex& index)
{
    // Without this, defaults would be printed as if they were the module's own, for example a
    // colon and 0 after an empty host.
    if (Unreadable(index))
        return QString();
    return index.data(IOM_ROLE_HOST).toString() + RowText("tq_common_common_colon") +
           QString::number(index.data(IOM_ROLE_PORT).toInt());
}

QString IOModuleListDelegate::PortCountText(const QModelIndex& index)
{
    if (Unreadable(index))
        return QString();
    return RowText("camera_io_port") + RowText("tq_common_common_colon") +
           QString::number(index.data(IOM_ROLE_PORT_COUNT).toInt());
}

QString IOModuleListDelegate::ServerText(const QModelIndex& index)
{
    if (Unreadable(index))
        return QString();
    return QStringLiteral("[") + GetRecServerName(index.data(IOM_ROLE_OWNER_HB_ID).toInt()) + QStringLiteral("]");
}

QStringList IOModuleListDelegate::PortNames(const QModelIndex& index)
{
    // The first line is the column's heading, so the list has one entry more than there are ports.
    // PortTypes and PortStates keep the same layout, which lets DrawExpandedContent line the three
    // columns up by position.
    QStringList lines{RowText("tq_common_common_name")};
    for (const QVariant& port : Ports(index)) {
        const QVariantMap map = port.toMap();
        // A missing "name" becomes "--", while a name that is present but empty leaves an empty
        // line, so the names below keep their rows.
        lines << (map.contains(QStringLiteral("name")) ? map.value(QStringLiteral("name")).toString()
                                                       : QStringLiteral("--"));
    }
    return lines;
}

QStringList IOModuleListDelegate::PortTypes(const QModelIndex& index)
{
    QStringList lines{RowText("tq_common_common_type")};
    for (const QVariant& port : Ports(index)) {
        // A port without "io_type" reads as 0 and takes the default branch. It still adds a line,
        // or the types below would move up one port.
        switch (port.toMap().value(QStringLiteral("io_type")).toInt()) {
        case kDigitalOutput:
            lines << RowText("digital_output_digital_output");
            break;
        case kDigitalInput:
            lines << RowText("camera_abbre_camera_digital_input");
            break;
        default:
            lines << QStringLiteral("--");
        }
    }
    return lines;
}

bool IOModuleListDelegate::IsPortActive(const QVariantMap& port)
{
    // Missing members read as 0 or false, hence inactive. An input has to be exactly 1, so 2 is
    // inactive, while an output goes by the truth value of "trigger_state".
    switch (port.value(QStringLiteral("io_type")).toInt()) {
    case kDigitalInput:
        return port.value(QStringLiteral("current_state")).toInt() == 1;
    case kDigitalOutput:
        return port.value(QStringLiteral("trigger_state")).toBool();
    default:
        return false;
    }
}

QStringList IOModuleListDelegate::PortStates(const QModelIndex& index)
{
    // The heading is plain text and the port lines are HTML, so the drawing code treats entry 0
    // apart from the rest.
    QStringList lines{RowText("tq_common_status")};
    const QString span = QStringLiteral("<span style=\"color:%1\">%2</span>");
    for (const QVariant& port : Ports(index)) {
        if (IsPortActive(port.toMap()))
            lines << span.arg(QStringLiteral("#0079BC"), RowText("event_detection_dio_active"));
        else
            lines << span.arg(QStringLiteral("#1CA600"), RowText("event_detection_dio_inactive"));
    }
    return lines;
}

QSize IOModuleListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = UlvoListDelegate::sizeHint(option, index);
    // The width stays the base class's. Expanded with 3 ports the height is 176 + 3 * 29 = 263.
    // The view has to lay out again when the expanded role or the number of ports changes, because
    // the table is painted on the strength of this height.
    size.setHeight(IsExpanded(index) ? kExpandedBaseHeight + kPortRowHeight * Ports(index).size() : kCollapsedHeight);
    return size;
}

bool IOModuleListDelegate::IsExpanded(const QModelIndex& index) const
{
    return index.data(IOM_ROLE_EXPANDED).toBool();
}

bool IOModuleListDelegate::IsShowLoading(const QModelIndex& index) const
{
    return IsIOModuleStatusBusy(Status(index));
}

void IOModuleListDelegate::DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (IsShowLoading(index))
        return;
    QPixmap icon;
    LoadCachedPixmap(ScalePath(IconPath(index)), icon);
    // A missing image leaves the thumbnail area empty and is logged at each attempt to draw it.
    if (icon.isNull()) {
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_ERROR, "Failed to load module icon [%s]",
                 qUtf8Printable(IconPath(index)));
        return;
    }
    // The size is divided by the image scale: an image of 96 pixels at scale 2 is drawn 48 wide.
    // qMax keeps a scale of 0 out of the division.
    QRect target(QPoint(0, 0), icon.size() / qMax(1, GetImageScale()));
    target.moveCenter(rect.center());
    painter->drawPixmap(target, icon);
}

void IOModuleListDelegate::DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QMap<int, TextPart> parts;
    QColor nameColour;
    parts.insert(0, {NameText(index, &nameColour), nameColour});
    QColor stateColour;
    const QString state = StateText(index, &stateColour);
    // stateColour is unset for a normal module, and then the part is left out. The keys 0 and 1
    // order the map, so the state follows the name.
    if (!state.isEmpty())
        parts.insert(1, {state, stateColour});
    DrawTextWithSuffix(painter, rect, parts, false, nullptr, nullptr, nullptr);
}

void IOModuleListDelegate::DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, QColor());
    DrawElidedText(painter, rect, AddressText(index), Qt::AlignLeft);
}

void IOModuleListDelegate::DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, QColor());
    DrawElidedText(painter, rect, PortCountText(index), Qt::AlignRight);
}

void IOModuleListDelegate::DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PainterStyleGuard guard(painter, QFont::Normal, kPixelSize, QColor());
    DrawElidedText(painter, rect, ServerText(index), Qt::AlignRight);
}

void IOModuleListDelegate::DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const int width = rect.width();
    // 132 is kLeft 84 plus a right margin of 48. At a width of 732 each of the three columns gets
    // 200; below 135 the division gives 0 or less and nothing is drawn.
    const int column = (width - 132) / 3;
    if (column <= 0)
        return;
    const int top = rect.top();
    const int left = rect.left();
    const int ports = Ports(index).size();
    PainterSaveGuard save(painter);
    SetPainterPenColor(painter, kTextColour);
    SetPainterFont(painter, QFont::Bold, kPixelSize);
    DrawElidedText(painter, QRect(left + kLeft, top + kModelTop, column, 24), RowText("camera_camera_attr_model_name"),
                   Qt::AlignLeft);
    DrawElidedText(painter, QRect(left + kLeft, top + kPortTitleTop, column, 32), RowText("camera_io_port"),
                   Qt::AlignLeft);
    SetPainterFont(painter, QFont::Normal, kPixelSize);
    DrawElidedText(painter, QRect(left + kLeft + column, top + kModelTop, column, 24),
                   index.data(IOM_ROLE_MODEL).toString(), Qt::AlignLeft);

    // The fills come before the grid, because the line at offset 156 runs over the first pixel row
    // of the body and would be painted out in the other order.
    painter->fillRect(QRect(left + kLeft, top + kTableTop, width - 132, kHeaderHeight), kHeaderFill);
    painter->fillRect(QRect(left + kLeft, top + kTableTop + kHeaderHeight, width - 132, kPortRowHeight * ports),
                      kBodyFill);
    painter->setPen(QPen(kGridColour, 1));
    // One line above the heading, one below it and one below each port: with 2 ports they lie at
    // 127, 156, 185 and 214. The right end, width - 49, is the last pixel inside the fills.
    for (int k = 0; k <= ports + 1; ++k) {
        const int y = top + 127 + kPortRowHeight * k;
        painter->drawLine(left + kLeft, y, left + width - 49, y);
    }
    // The column separators span the heading alone; the port rows have none.
    for (int c = 1; c <= 2; ++c)
        painter->drawLine(left + kLeft + c * column, top + 127, left + kLeft + c * column, top + 156);

    SetPainterPenColor(painter, kTextColour);
    const QStringList columns[] = {PortNames(index), PortTypes(index)};
    for (int c = 0; c < 2; ++c)
        DrawTextLines(painter, QRect(left + kLeft + c * column, top + kTableTop, column, kHeaderHeight), columns[c], 1,
                      Qt::AlignCenter);
    const QStringList states = PortStates(index);
    const QString centred = QStringLiteral("<div align=\"center\">%1</div>");
    for (int line = 0; line < states.size(); ++line) {
        // A cell is 28 high in a step of 29, which leaves one pixel for the grid line.
        const QRect cell(left + kLeft + 2 * column, top + kTableTop + line * kPortRowHeight, column, kHeaderHeight);
        if (line == 0) {
            DrawElidedText(painter, cell, states[0], Qt::AlignCenter);
            continue;
        }
        DrawCentredRichText(painter, cell, centred.arg(states[line]));
    }
}

// A port's coloured state on the middle line of its cell, as the plain texts beside it: the
// rich text is measured in the painter's font and placed by its own height.
void IOModuleListDelegate::DrawCentredRichText(QPainter* painter, const QRect& cell, const QString& html)
{
    QStaticText text(html);
    text.setTextFormat(Qt::RichText);
    // The centred div needs the cell's width to be centred in; otherwise the layout would be as
    // wide as its text and sit at the left.
    text.setTextWidth(cell.width());
    text.prepare(painter->transform(), painter->font());
    // Measured after prepare, since size() would otherwise go by the default font. In a cell 28
    // high, a text 16 high starts 6 pixels down.
    const qreal y = cell.top() + (cell.height() - text.size().height()) / 2.0;
    painter->drawStaticText(QPointF(cell.left(), y), text);
}
