#pragma once
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "lib/Utils/ClientSettingsDeclaration.h"

class QSettings;

// The keys and values of a settings file as the store read them (a value of a type this
// client does not know is an invalid variant).
using SettingValues = QHash<QString, QVariant>;
// Every key of a store with its value.
SettingValues ValuesOfStore(const QSettings& store);

// The one road by which this client reads its settings store. The store is outside input,
// a file the user may edit by hand or one cut short by a crash, so every value is checked
// against the kind and range of its key before the program sees it:
// - an absent key reads as its fallback;
// - a value of another kind, out of its range or too long reads as its fallback as well,
//   is logged once a run (for its key and reason), and is listed in Refused() so that a save leaves it
//   as it is stored instead of writing a default that nobody chose.
// Conversions are Qt's (a registry number for a number, "true" for a boolean); a value Qt
// cannot convert to the key's kind, such as a list or one of an unknown type, is refused.
// Texts are never logged, since keys hold passwords and tokens. Thread: the caller's; a
// reader and its store belong to one thread.
class UlvoSettingsReader
{
public:
    // The store must outlive the reader.
    explicit UlvoSettingsReader(const QSettings& store);
    // The values as read from the file at `fileName` (empty: their unreadable lines are kept
    // already); they must outlive the reader.
    UlvoSettingsReader(const SettingValues& values, const QString& fileName);

    // A boolean, or a text "true", "false", "1" or "0" in any case.
    bool Bool(const QString& key, bool fallback);
    // A whole number from lowest to highest.
    int Int(const QString& key, int fallback, int lowest, int highest);
    // A number that must be one of `allowed`, such as one of the zoom levels a dialog offers.
    float OneOf(const QString& key, float fallback, const QVector<float>& allowed);
    // A text of at most maxChars characters.
    QString Text(const QString& key, const QString& fallback, int maxChars);
    // A window rectangle in the "x,y,w,h" text form (StringToRect; a text that reads as a
    // null rectangle reads so without notice). Its sides are at most kMaxWindowSide and its
    // corner within kMaxWindowPosition of the origin; when `screens` is not null it also
    // fits in that area and overlaps it, so that the window can be seen.
    QRect Geometry(const QString& key, const QRect& fallback, const QRect& screens);

    // The keys present in the store whose values were refused, in the order read.
    const QStringList& Refused() const { return m_refused; }

    static constexpr int kMaxWindowSide = 16384;
    static constexpr int kMaxWindowPosition = 32767;

private:
    // The stored value; false when the key is absent.
    bool Find(const QString& key, QVariant& value) const;
    void Refuse(const QString& key, const QString& why);

    SettingValues m_ownValues;
    const SettingValues& m_values;
    QString m_fileName;
    QStringList m_refused;
};

// One text of the client settings read on its own through the reader, for the keys kept
// outside the ClientSettings record (service addresses and keys of single parts): from the
// settings in memory, never from the file.
QString ReadSettingText(const QString& key, int maxChars, const QString& fallback = QString());
