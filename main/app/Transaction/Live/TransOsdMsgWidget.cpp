/*
 * Collects a POS device's live text and paints its newest lines over the widget's own area.
 * Messages arrive in SlotWebSocketUpdate, which appends to m_text, has RewrapText insert breaks
 * and restarts the clear timer; paintEvent later picks the lines from the end of that text.
 * SetDeviceKey is the one place that registers with and leaves the text channel, and it drops the
 * old device's text and status on the way. m_wrappedWidth remembers the width of the last
 * wrapping, and code that clears the text or takes new settings from a slot sets it to -1 to have
 * everything wrapped again.
 */
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Transaction/Live/TransWebSocketNotifier.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace {
const QChar kLf = QLatin1Char('\n');

bool MessageFlag(const Json::Value& message, const char* key)
{
    return GetJsonBool(message, key, false);
}
} // namespace

TransOsdMsgWidget::TransOsdMsgWidget(QWidget* parent) : QWidget(parent), m_pClearTimer(new QTimer(this))
{
    // Registration by name lets these types pass through queued signal connections.
    qRegisterMetaType<TransOsdMsgInfo>("TransOsdMsgInfo");
    qRegisterMetaType<TransParsingRule>("TransParsingRule");
    // Clicks reach the widget underneath, and without a system background the picture there stays
    // visible around the text boxes.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_pClearTimer->setSingleShot(true);
    // Ten seconds apply until SetPosDevice or new settings bring a keep time of their own.
    m_pClearTimer->setInterval(10000);
    connect(m_pClearTimer, &QTimer::timeout, this, &TransOsdMsgWidget::SlotClearText);
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
            &TransOsdMsgWidget::SlotUpdateOsdInfo, Qt::UniqueConnection);
}

// Moving to an invalid key unregisters the widget, so the notifier is not left with a pointer to a
// destroyed object.
TransOsdMsgWidget::~TransOsdMsgWidget()
{
    SetDeviceKey(-2, 0);
}

// Binding the same device again keeps its text and status, because SetDeviceKey returns early, but
// the settings are still taken over.
void TransOsdMsgWidget::SetPosDevice(const PosDeviceInfo& device)
{
    SetDeviceKey(device.hbId, device.idOnRecServer);
    m_info = device.osdInfo;
    // A negative keep time becomes 0, which clears the text as soon as the event loop runs the
    // timer. If the timer is running, Qt restarts it with the new interval.
    m_pClearTimer->setInterval(qMax(0, m_info.keepMs));
    update();
}

void TransOsdMsgWidget::Clear()
{
    SetDeviceKey(-2, 0);
}

// Order matters: the widget leaves the channel while m_deviceKey still names the old device, and
// registers only after the new key is stored and the old text, status and countdown are gone.
void TransOsdMsgWidget::SetDeviceKey(int serverId, int deviceId)
{
    const QPair<int, int> key(serverId, deviceId);
    if (key == m_deviceKey)
        return;
    if (HasValidKey())
        TransWebSocketNotifier::Instance()->UnregisterPosDevice(this);
    m_deviceKey = key;
    m_status = 0;
    m_text.clear();
    m_wrappedWidth = -1;
    m_pClearTimer->stop();
    update();
    UpdateStatusLine();
    if (HasValidKey())
        TransWebSocketNotifier::Instance()->RegisterPosDevice(this);
}

// A status other than 0 makes paintEvent show the status line in place of the text; the text is
// kept and reappears when the status returns to 0.
void TransOsdMsgWidget::SetDeviceStatus(int status)
{
    if (status == m_status)
        return;
    m_status = status;
    UpdateStatusLine();
}

void TransOsdMsgWidget::UpdateStatusLine()
{
    m_statusLine = m_status == 0
                       ? QString()
                       : TranslateTextKey("tq_common_status") + QStringLiteral(" : ") + GetPosStatusText(m_status);
    update();
}

// Acts on the timer once and stores no flag: the next message starts the countdown again.
void TransOsdMsgWidget::SetKeepText(bool keep)
{
    if (keep)
        m_pClearTimer->stop();
    else
        m_pClearTimer->start();
}

void TransOsdMsgWidget::SetBothHalves(bool both)
{
    m_blBothHalves = both;
    update();
}

bool TransOsdMsgWidget::IsClearTimerActive() const
{
    return m_pClearTimer->isActive();
}

int TransOsdMsgWidget::GetClearInterval() const
{
    return m_pClearTimer->interval();
}

QFont TransOsdMsgWidget::GetOsdFont() const
{
    QFont osdFont = font();
    // Qt accepts only pixel sizes above 0, hence the lower limit of 1.
    osdFont.setPixelSize(qMax(1, m_info.fontSize));
    // Bit 0 of the style means bold, so 1 and 3 are bold and 2 is not.
    osdFont.setBold(m_info.fontStyle & 1);
    return osdFont;
}

// Uses the line gap of 4 and the margin of 8 from paintEvent, so the two must change together.
// With a font height of 16, two lines need 20 * 2 + 8 = 48 pixels; an empty text counts as one
// line.
int TransOsdMsgWidget::GetContentHeight() const
{
    const QFontMetrics metrics(GetOsdFont());
    return (metrics.height() + 4) * (m_text.count(kLf) + 1) + 8;
}

void TransOsdMsgWidget::SlotClearText()
{
    m_pClearTimer->stop();
    m_text.clear();
    m_wrappedWidth = -1;
    update();
}

void TransOsdMsgWidget::SlotSetEnabled(bool blEnable)
{
    m_blEnabled = blEnable;
    update();
}

void TransOsdMsgWidget::SlotSetOsdInfo(const TransOsdMsgInfo& OsdInfo)
{
    m_info = OsdInfo;
    m_pClearTimer->setInterval(qMax(0, m_info.keepMs));
    // A new font changes the character widths, so the next message has to wrap the whole text;
    // until then the existing breaks stay.
    m_wrappedWidth = -1;
    update();
}

QString TransOsdMsgWidget::WrapLine(const QString& line) const
{
    const int limit = GetWrapLimit();
    QString out;
    out.reserve(line.size() + 8);
    // An overlay that has no width yet wraps nothing: a break per character would stay.
    if (limit <= 0) {
        for (QChar c : line)
            out.append(c == QLatin1Char('\t') ? QLatin1Char(' ') : c);
        return out;
    }
    const QFontMetrics metrics(GetOsdFont());
    int segmentStart = 0;
    int estimate = 0;
    for (QChar c : line) {
        if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        out.append(c);
        // The sum of advances is checked first; the segment itself is measured only near the
        // limit, so a line costs its length, not its square.
        estimate += metrics.horizontalAdvance(c);
        // With a limit of 100, a widest character of 12 and advances of 10, the first eight
        // characters are only summed; from the ninth on (90 > 88) the segment is measured.
        if (estimate <= limit - metrics.maxWidth())
            continue;
        const int segmentWidth = metrics.horizontalAdvance(out.mid(segmentStart));
        // The break goes before the character that overflowed, which then opens the next segment.
        // A single character wider than the limit gets no break, as that would only add an empty
        // line.
        if (segmentWidth > limit && out.size() - segmentStart > 1) {
            out.insert(out.size() - 1, kLf);
            segmentStart = out.size() - 1;
            estimate = metrics.horizontalAdvance(c);
        }
    }
    return out;
}

// The stored width of -1 equals no real width and so leads to a full pass from the start of the
// text.
void TransOsdMsgWidget::RewrapText()
{
    const int wrapWidth = width();
    int from = 0;
    if (wrapWidth == m_wrappedWidth) {
        const int lastBreak = m_text.lastIndexOf(kLf);
        from = lastBreak < 0 ? 0 : lastBreak + 1;
    }
    // Empty parts are kept, otherwise blank lines would vanish when the lines are joined again.
    const QStringList lines = m_text.mid(from).split(kLf, Qt::KeepEmptyParts);
    QStringList wrapped;
    wrapped.reserve(lines.size());
    for (const QString& line : lines)
        wrapped << WrapLine(line);
    // In place: the text before the last line is neither copied nor measured again.
    m_text.truncate(from);
    m_text += wrapped.join(kLf);
    m_wrappedWidth = wrapWidth;
}

void TransOsdMsgWidget::SlotWebSocketUpdate(const Json::Value& jsonContent)
{
    // A clear message ends here: content sent along with it is ignored and the countdown does not
    // start.
    if (MessageFlag(jsonContent, "clearTrigger")) {
        m_text.clear();
        m_wrappedWidth = -1;
        m_pClearTimer->stop();
        update();
        return;
    }
    QString content = QString::fromStdString(GetJsonString(jsonContent, "content", ""));
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_text += content;
    RewrapText();
    // The break is added after wrapping. Added before, it would make RewrapText start behind it
    // and skip the text just received. Only the presence of a "linebreak" text counts, not what it
    // says.
    if (!GetJsonString(jsonContent, "linebreak", "").empty())
        m_text += kLf;
    // Restarts a running countdown, so the text disappears one keep time after the last message,
    // not the first.
    m_pClearTimer->start();
    update();
}

void TransOsdMsgWidget::SlotUpdateOsdInfo(WEBSOCKET_MSG_CMD Cmd, const Json::Value& jsonData)
{
    if (Cmd != WEBSOCKET_MSG_POS_UPDATE || !jsonData.isObject())
        return;
    const Json::Value& list = jsonData["POSStatus"];
    if (!list.isArray())
        return;
    for (const Json::Value& element : list) {
        if (!element.isObject() || !element.isMember("updateData"))
            continue;
        // Every tile's text reads every push: the device's key first, as the store reads it,
        // and its text settings only when it is this one's; its parsing rule never.
        const Json::Value& device = element["updateData"];
        const int hbId = GetJsonIntInRange(device, "hb_id", 0);
        // A device behind a recording server is keyed by its id there; with "hb_id" 0 its own "id"
        // is used.
        const int idOnServer = GetJsonIntInRange(device, hbId != 0 ? "id_on_rec_server" : "id", 0);
        if (QPair<int, int>(hbId, idOnServer) != m_deviceKey)
            continue;
        TransOsdMsgInfo info;
        TransOsdMsgInfo::ReadJson(info, device);
        // Unchanged settings leave the countdown and the wrapping alone.
        if (info == m_info)
            continue;
        m_info = info;
        m_pClearTimer->setInterval(qMax(0, m_info.keepMs));
        m_wrappedWidth = -1;
        update();
    }
}

void TransOsdMsgWidget::paintEvent(QPaintEvent*)
{
    // A disabled overlay still collects text, so enabling it shows what has arrived meanwhile.
    if (!m_blEnabled)
        return;
    const QFont osdFont = GetOsdFont();
    const QFontMetrics metrics(osdFont);
    const int lineHeight = metrics.height() + 4;
    const int available = height() - 8;
    if (available <= 0)
        return;
    const QString& source = m_status != 0 ? m_statusLine : m_text;
    // Only the newest lines that fit are needed: find them from the end.
    const qint64 room = qint64(available) * (m_blBothHalves ? 2 : 1);
    // A height of 108 leaves 100 pixels, room for 5 lines of 20, or 10 over both halves. A text
    // cannot have more lines than characters plus one, which also bounds the result.
    const int maxLines = int(qMin<qint64>(room / lineHeight, source.size() + 1));
    int start = source.size();
    int count = 0;
    // Walks back one break per line; start ends on the break before the first line to show, or on
    // -1 for the whole text. For "a", "b", "c" on three lines and room for two, it stops at index
    // 1 and "b", "c" remain.
    while (count < maxLines) {
        ++count;
        // Searching on from index -1 would make lastIndexOf begin at the end again, so the start
        // of the text is handled here.
        if (start <= 0) {
            start = -1;
            break;
        }
        const int at = source.lastIndexOf(kLf, start - 1);
        if (at < 0) {
            start = -1;
            break;
        }
        start = at;
    }
    if (count == 0)
        return;
    const QStringList lines = source.mid(start + 1).split(kLf, Qt::KeepEmptyParts);

    QColor background(m_info.bgColor);
    // A transparency of 30 gives an alpha of 0.7; values outside 0 to 100 are clamped to the range
    // setAlphaF takes.
    background.setAlphaF(qBound(0.0, (100 - m_info.transparency) / 100.0, 1.0));
    const QColor textColour(m_info.fontColor);
    QPainter painter(this);
    painter.setFont(osdFont);
    const int half = width() / 2;
    const int alignRoom = (width() - 12) / 2;
    bool firstHalf = true;
    int y = 4;
    for (const QString& line : lines) {
        // Position 1 begins in the right half and continues in the left, position 0 the other way
        // round; other values stay left in both.
        const bool right = firstHalf ? m_info.position == 1 : m_info.position == 0;
        int x = right ? half + 4 : 4;
        const QSize size = metrics.size(Qt::TextSingleLine, line);
        if (m_info.textAlign == 1)
            x += alignRoom / 2 - size.width() / 2;
        else if (m_info.textAlign == 2)
            x += alignRoom - size.width();
        if (!line.isEmpty()) {
            const QRect box(QPoint(x, y), size);
            painter.setPen(background);
            painter.setBrush(background);
            painter.drawRect(box);
            painter.setPen(textColour);
            painter.drawText(box, Qt::TextSingleLine, line);
        }
        // Blank lines draw no box but still take their height.
        y += lineHeight;
        // At height 108 and 20 per line, y reaches 104 after five lines, passes 100, and the sixth
        // line starts at the top of the other half.
        if (y > height() - 8) {
            y = 4;
            firstHalf = !firstHalf;
        }
    }
}
