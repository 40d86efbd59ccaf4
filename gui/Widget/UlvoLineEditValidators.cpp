/*
 * Supplies the per-type rules of the line edit and the validators that can be added to it. For
 * each type number, one expression limits the characters and another judges the finished text,
 * while separate functions cover rules that are easier to state in code. The subnet validators
 * turn address texts into numbers through Ipv4ToNumber and compare them under a mask. They read
 * the other fields at the moment of the check, so an edit there changes the result of the next
 * check without any new setup.
 */
#include "gui/Widget/UlvoLineEditValidators.h"

#include "lib/Text/TextLookup.h"

#include <QHostAddress>
#include <QLineEdit>
#include <QRegExp>

namespace {
// The characters a name may not hold; a share name may also hold the full stop.
const QString kNameSet = QStringLiteral("\\\\\\{\\}\\|\\^\\[\\]\\?\\=\\:\\+\\/\\*\\(\\)\\$\\!\\.\"#%&',;<>@`~");
// Both sets are the inside of a bracket expression and are placed after "[^", so their escapes are
// meant for that position and neither is a pattern by itself.
const QString kShareSet = QStringLiteral("\\\\\\{\\}\\|\\^\\[\\]\\?\\=\\:\\+\\/\\*\\(\\)\\$\\!\\\"#%&',;<>@`~");
} // namespace

namespace UlvoLineEditRules {

// A filter is looser than the matching format, since it must let unfinished text through. Type 6
// accepts an empty text and also 99999, so the port limit of 65535 has to come from a range check.
QString FilterExpression(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("[^") + kNameSet + QStringLiteral("]*");
    case 2:
    case 3:
    // Type 4 shares the address characters, but FormatExpression has no case for it and returns an
    // empty expression.
    case 4:
        return QStringLiteral("[0-9.]*");
    case 5:
        return QStringLiteral("[\\-.a-zA-Z0-9]*");
    case 6:
        return QStringLiteral("[0-9]{0,5}");
    case 7:
        return QStringLiteral("[0-9]*");
    case 9:
        return QStringLiteral("^[A-Fa-f0-9#]{7}");
    case 10:
        return FormatExpression(10);
    case 12:
        // The dollar sign is part of the excluded set and is let back in by the second
        // alternative, because the format allows it as the last character.
        return QStringLiteral("([^") + kShareSet + QStringLiteral("]|[\\$])*");
    case 13:
        return QStringLiteral("[0-9]|0[0-9]|[0-5][0-9]");
    case 14:
        return QStringLiteral("[0-9]|0[0-9]|1[0-9]|2[0-3]");
    case 15:
        return QStringLiteral("^[0-9]{0,8}$");
    case 16:
        return QStringLiteral("[^&]*");
    default:
        return QString();
    }
}

QString FormatExpression(int type)
{
    static const QString p3 = QStringLiteral("^([1-9][0-9]{0,1}|1[013-9][0-9]|12[0-689]|2[01][0-9]|22[0-3])([.]([1-9]{"
                                             "0,1}[0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])){2}"
                                             "[.]([1-9][0-9]{0,1}|1[0-9]{2}|2[0-4][0-9]|25[0-5])$");
    switch (type) {
    case 1: {
        const QString in = QStringLiteral("[^") + kNameSet + QStringLiteral("]");
        const QString inNoSpace = QStringLiteral("[^") + kNameSet + QStringLiteral("\\s]");
        // The first branch takes a single character, as the second needs at least two. White space
        // may stand inside but not at either end: "a b" passes, " ab" fails.
        return QStringLiteral("(^") + inNoSpace + QStringLiteral("$)|(^") + inNoSpace + in + QStringLiteral("*") +
               inNoSpace + QStringLiteral("$)");
    }
    case 2:
        return QStringLiteral("^((25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])\\.){3}(25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])$");
    case 3:
    case 5:
        // Type 5 may contain letters by its filter, yet this expression matches addresses only. A
        // name such as nas-1 fails here and passes IsHostName.
        return p3;
    case 6:
    case 7:
        return QStringLiteral("[0-9]*");
    case 9:
        return QStringLiteral("^#([A-Fa-f0-9]{6}|[A-Fa-f0-9]{3})");
    case 10:
        return QStringLiteral("^[0-9A-Za-z!#$%&'*+\\-\\/=?^_`{|}~]+(\\.[0-9A-Za-z!#$%&'*+\\-\\/=?^_`{|}~]+)*@"
                              "([A-Za-z0-9]([A-Za-z0-9\\-]*[A-Za-z0-9])?\\.)+[A-Za-z]{2,}$");
    case 12: {
        const QString in = QStringLiteral("[^") + kShareSet + QStringLiteral("]");
        const QString edge = QStringLiteral("[^") + kShareSet + QStringLiteral("\\-\\s]");
        // Starts with neither hyphen nor space, and may end in a hyphen or a dollar sign. "data$"
        // passes; "$data", "da$ta" and "data " fail.
        return QStringLiteral("^") + edge + QStringLiteral("(") + in + QStringLiteral("*(") + edge +
               QStringLiteral("|\\-|\\$))?$");
    }
    case 13:
        // Without anchors this holds only under a whole match; a search would find the "6" in
        // "60".
        return QStringLiteral("[0-9]|0[0-9]|[0-5][0-9]");
    case 14:
        return QStringLiteral("[0-9]|0[0-9]|1[0-9]|2[0-3]");
    case 15:
        // Seven digits get through the filter but fail here.
        return QStringLiteral("^([0-9]{6}|[0-9]{8})$");
    case 16:
        return QStringLiteral("[^&]*");
    default:
        return QString();
    }
}

int DefaultMaxLength(int type)
{
    switch (type) {
    case 1:
        return 32;
    case 2:
    case 3:
    case 4:
        return 15;
    case 5:
        return 128;
    case 6:
        return 5;
    case 7:
        // Nine digits keep the value inside an int: 999999999 is below 2147483647, which some
        // ten-digit numbers exceed.
        return 9;
    case 9:
        // A "#" and six hexadecimal digits.
        return 7;
    case 12:
        return 32;
    case 13:
    case 14:
        return 2;
    default:
        return 0;
    }
}

// Type 15 also consists of digits but is not counted as a number.
bool IsNumericType(int type)
{
    return type == 6 || type == 7 || type == 13 || type == 14;
}

bool IsHostName(const QString& text)
{
    // The first expression limits the total to 255 characters, the second each dot-separated label
    // to 63 and its ends to letters or digits. "a..b" passes the first and fails the second.
    static const QRegExp whole(QStringLiteral("^[a-zA-Z0-9][\\-.a-zA-Z0-9]{0,254}$"));
    static const QRegExp labels(QStringLiteral("^[a-zA-Z0-9]([\\-a-zA-Z0-9]{0,61}[a-zA-Z0-9]){0,1}([.][a-zA-Z0-9]([\\-"
                                               "a-zA-Z0-9]{0,61}[a-zA-Z0-9]){0,1}){0,}$"));
    return whole.exactMatch(text) && labels.exactMatch(text);
}

bool IsNetmask(const QString& text)
{
    static const QStringList first = {"128", "192", "224", "240", "248", "252", "254", "255"};
    static const QStringList middle = {"0", "128", "192", "224", "240", "248", "252", "254", "255"};
    static const QStringList last = {"0", "128", "192", "224", "240", "248", "252"};
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    const QString zero = QStringLiteral("0");
    const QString full = QStringLiteral("255");
    if (first.contains(parts[0]) && parts[1] == zero && parts[2] == zero && parts[3] == zero)
        return true;
    if (parts[0] == full && middle.contains(parts[1]) && parts[2] == zero && parts[3] == zero)
        return true;
    if (parts[0] == full && parts[1] == full && middle.contains(parts[2]) && parts[3] == zero)
        return true;
    return parts[0] == full && parts[1] == full && parts[2] == full && last.contains(parts[3]);
}

bool IsReservedShareName(const QString& text)
{
    static const QStringList reserved = {"global", "home", "homes", "printers", ".", "..", "usbbackup", "satabackup"};
    // Listed names must match whole, while "satashare" is refused anywhere in the text:
    // "homestead" is free, "satashare1" is not.
    return reserved.contains(text) || text.contains(QLatin1String("satashare"));
}

QString NormalizeIpv4(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    for (QString& part : parts) {
        // Stops at one character, so "000" becomes "0" and not an empty part. The text is not
        // checked to be an address.
        while (part.size() >= 2 && part.startsWith(QLatin1Char('0')))
            part.remove(0, 1);
    }
    return parts.join(QLatin1Char('.'));
}

quint32 Ipv4ToNumber(const QString& text)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return 0;
    return address.toIPv4Address();
}

} // namespace UlvoLineEditRules

UlvoLineEditLambdaValidator::UlvoLineEditLambdaValidator(std::function<bool(const QString&, QString&)> check,
                                                         QObject* parent)
    : UlvoLineEditValidator(parent), m_check(std::move(check))
{
}

bool UlvoLineEditLambdaValidator::Validate(const QString& input, QString& errorText)
{
    // An empty function counts as a pass.
    return m_check ? m_check(input, errorText) : true;
}

UlvoRegularExpressionValidator::UlvoRegularExpressionValidator(const QString& pattern, const QString& message,
                                                               QObject* parent)
    : UlvoLineEditValidator(parent), m_expression(pattern), m_strMessage(message)
{
}

bool UlvoRegularExpressionValidator::Validate(const QString& input, QString& errorText)
{
    if (m_expression.match(input).hasMatch())
        return true;
    errorText = m_strMessage;
    return false;
}

BroadcastAddrValidator::BroadcastAddrValidator(QObject* parent) : UlvoLineEditValidator(parent) {}

bool BroadcastAddrValidator::Validate(const QString& input, QString& errorText)
{
    const quint32 address = UlvoLineEditRules::Ipv4ToNumber(input);
    const quint32 mask = m_pNetmaskEdit ? UlvoLineEditRules::Ipv4ToNumber(m_pNetmaskEdit->text()) : 0;
    if (QHostAddress(address | ~mask) == QHostAddress(address) && QHostAddress(input) == QHostAddress(address)) {
        errorText = GetText(1220);
        return false;
    }
    return true;
}

GatewayAddrValidator::GatewayAddrValidator(QObject* parent) : UlvoLineEditValidator(parent) {}

void GatewayAddrValidator::SetReferenceFields(QLineEdit* ip, QLineEdit* netmask)
{
    m_pIpEdit = ip;
    m_pNetmaskEdit = netmask;
}

bool GatewayAddrValidator::Validate(const QString& input, QString& errorText)
{
    const quint32 ip = m_pIpEdit ? UlvoLineEditRules::Ipv4ToNumber(m_pIpEdit->text()) : 0;
    const quint32 mask = m_pNetmaskEdit ? UlvoLineEditRules::Ipv4ToNumber(m_pNetmaskEdit->text()) : 0;
    const quint32 gateway = UlvoLineEditRules::Ipv4ToNumber(input);
    if ((mask & gateway) == (ip & mask))
        return true;
    errorText = GetText(1222);
    return false;
}
