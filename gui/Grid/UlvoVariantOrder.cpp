#include "gui/Grid/UlvoVariantOrder.h"

#include <QDateTime>
#include <QVariant>
#include <cmath>

namespace {
enum Family { F_INVALID, F_NUMBER, F_TIME, F_TEXT, F_OTHER };

Family FamilyOf(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::UnknownType:
        return F_INVALID;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return F_NUMBER;
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return F_TIME;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return F_TEXT;
    default:
        return F_OTHER;
    }
}

bool IsFloating(const QVariant& v)
{
    return v.userType() == QMetaType::Double || v.userType() == QMetaType::Float;
}

bool IsUnsigned(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

template <class T>
int Sign(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareNumbers(const QVariant& a, const QVariant& b)
{
    if (IsFloating(a) || IsFloating(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // NaN sorts below every number, so the order stays strict.
        if (std::isnan(x) || std::isnan(y))
            return std::isnan(x) ? (std::isnan(y) ? 0 : -1) : 1;
        return Sign(x, y);
    }
    if (IsUnsigned(a) || IsUnsigned(b)) {
        const qlonglong sa = IsUnsigned(a) ? 0 : a.toLongLong();
        const qlonglong sb = IsUnsigned(b) ? 0 : b.toLongLong();
        if (sa < 0 || sb < 0)
            return Sign(sa, sb);
        return Sign(a.toULongLong(), b.toULongLong());
    }
    return Sign(a.toLongLong(), b.toLongLong());
}

int CompareTimes(const QVariant& a, const QVariant& b)
{
    if (a.userType() == b.userType()) {
        switch (a.userType()) {
        case QMetaType::QDate:
            return Sign(a.toDate(), b.toDate());
        case QMetaType::QTime:
            return Sign(a.toTime(), b.toTime());
        default:
            return Sign(a.toDateTime(), b.toDateTime());
        }
    }
    // A date, a time and a date-time: ordered by kind, dates first.
    return Sign(a.userType(), b.userType());
}
} // namespace

int CompareGridValues(const QVariant& a, const QVariant& b)
{
    const Family fa = FamilyOf(a);
    const Family fb = FamilyOf(b);
    if (fa != fb)
        return fa < fb ? -1 : 1;
    switch (fa) {
    case F_INVALID:
        return 0;
    case F_NUMBER:
        return CompareNumbers(a, b);
    case F_TIME:
        return CompareTimes(a, b);
    case F_TEXT: {
        const int c = a.toString().compare(b.toString(), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case F_OTHER:
        if (a.userType() != b.userType())
            return a.userType() < b.userType() ? -1 : 1;
        const int c = a.toString().compare(b.toString(), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return 0;
}
