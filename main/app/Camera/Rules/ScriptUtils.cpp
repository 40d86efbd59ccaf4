/*
 * Turns script values into Qt values and screens rule text before it is evaluated. The path walk
 * stops at the first part it cannot reach and logs how far it got. The array readers share one
 * length check, whose -1 keeps their loops from running, and they append to the caller's list
 * without clearing it. The rule text check stands apart: one scan from left to right that refuses
 * at the first token it does not know.
 */
#include "main/app/Camera/Rules/ScriptUtils.h"

#include "main/misc/Debug/DebugLogger.h"

#define SCRIPT_LOG(...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, __VA_ARGS__)

std::optional<QJSValue> GetValueByPath(const QJSValue& root, const QString& path)
{
    QJSValue current = root;
    QString walked;
    // An empty path splits into one empty part, so it yields nothing rather than the root.
    const QStringList parts = path.split(QLatin1Char('.'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (i > 0)
            walked += QLatin1Char('.');
        walked += part;
        // The failing part is already in walked, so for "a.b.c" without b the log names "a.b". A
        // last part that exists but holds undefined is still returned.
        if (part.isEmpty() || !current.isObject() || !current.hasProperty(part)) {
            SCRIPT_LOG("Object not found when retrieving '%s'", qUtf8Printable(walked));
            return std::nullopt;
        }
        current = current.property(part);
    }
    return current;
}

namespace {
// The length of an array value, or -1 (logged) when the value is not one.
int ArrayLength(const QJSValue& array)
{
    if (!array.isArray()) {
        SCRIPT_LOG("Argument Array is not an array");
        return -1;
    }
    const QJSValue length = array.property(QStringLiteral("length"));
    if (!length.isNumber()) {
        SCRIPT_LOG("Array length is not a number");
        return -1;
    }
    return length.toInt();
}
} // namespace

void JsArray2IntList(const QJSValue& array, QList<int>& out, const QString& key)
{
    const int length = ArrayLength(array);
    for (int i = 0; i < length; ++i) {
        const QJSValue element = array.property(quint32(i));
        // A missing property reads as undefined and becomes 0, so out gains one entry per element
        // and positions stay aligned.
        out.append((key.isEmpty() ? element : element.property(key)).toInt());
    }
}

void JsArray2QStringList(const QJSValue& array, QStringList& out, const QString& key)
{
    const int length = ArrayLength(array);
    for (int i = 0; i < length; ++i) {
        const QJSValue element = array.property(quint32(i));
        const QJSValue value = key.isEmpty() ? element : element.property(key);
        // Without this test a missing value would become the text "undefined".
        out.append(value.isUndefined() ? QString() : value.toString());
    }
}

void JsArray2QStringList(const QJSValue& array, int index, QStringList& out)
{
    const int length = ArrayLength(array);
    for (int i = 0; i < length; ++i) {
        const QJSValue element = array.property(quint32(i));
        // With index 1, [["a","b"],["c"]] appends "b" and then a null string.
        const QJSValue value = index < 0 ? element : element.property(quint32(index));
        out.append(value.isUndefined() ? QString() : value.toString());
    }
}

bool IsRuleTextSafe(const QString& text)
{
    static const char* const names[] = {"reso", "fps", "cbr", "true", "false"};
    // Longer operators come before their own prefixes: a lone "=" is not in the list, so taking
    // "==" out of "===" first would leave "=" and refuse the text.
    static const char* const operators[] = {
        "===", "!==", "&&", "||", "<=", ">=", "==", "!=", "<", ">", "!", "+", "-", "*", "/", "%"};
    int i = 0;
    const int size = text.size();
    while (i < size) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')')) {
            ++i;
            continue;
        }
        if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < size && text.at(i + 1).isDigit())) {
            // A decimal number: digits with at most one point.
            bool point = false;
            while (i < size && (text.at(i).isDigit() || (text.at(i) == QLatin1Char('.') && !point))) {
                point = point || text.at(i) == QLatin1Char('.');
                ++i;
            }
            // No name may follow a number directly ("1e3", "720p", "1280x720").
            if (i < size && (text.at(i).isLetter() || text.at(i) == QLatin1Char('_')))
                return false;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$')) {
            const int start = i;
            while (i < size &&
                   (text.at(i).isLetterOrNumber() || text.at(i) == QLatin1Char('_') || text.at(i) == QLatin1Char('$')))
                ++i;
            // The whole word is compared, so "fps30" is refused though it begins with a listed
            // name.
            const QStringRef word = text.midRef(start, i - start);
            bool known = false;
            for (const char* name : names)
                known = known || word == QLatin1String(name);
            if (!known)
                return false;
            continue;
        }
        // What is left must be an operator. A point outside a number ends here too, so "reso.fps"
        // is refused at the point.
        bool matched = false;
        for (const char* op : operators) {
            const QLatin1String candidate(op);
            if (text.midRef(i, candidate.size()) == candidate) {
                i += candidate.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}
