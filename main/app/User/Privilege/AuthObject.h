#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>

// One privilege object of a profile section (a server, camera, e-map, advanced operation
// and so on), held as the server's map. Members it does not read go back unchanged.
class AuthObject
{
public:
    AuthObject() = default;
    explicit AuthObject(const QVariantMap& map);

    const QVariantMap& ToMap() const { return m_map; }
    QVariant ToVariant() const { return m_map; }

    int GetType() const;
    int GetObjId() const;
    int GetDeviceType() const;
    int GetStatus() const;
    bool IsFisheye() const;
    // The section of the type; 0 for a type no section lists.
    int GetSection() const;
    // "groupId", else "groupingId", else 0 (logged outside the server section).
    int GroupId() const;
    QString GroupName() const;
    // Cameras and I/O modules carry a device status.
    bool HasStatus() const;
    // An object without a name gets no row.
    bool HasName() const;
    QString GetName() const;
    // Default and visibility flags of an advanced operation; 0 for other objects.
    int GetDefaultFlags() const;
    bool IsShownFor(int privilege) const;
    void ApplyDefaultAccess(int privilege);
    // The section's bool key at a column's key index; false outside the key list.
    bool GetKeyValue(int keyIndex) const;
    // Every key of the section in key order, as GetKeyValue reads each.
    QList<bool> GetKeyValues() const;
    // Writes the key at that index; an index outside the list writes nothing.
    void SetKeyValue(int keyIndex, bool value);
    void SetNewProfileDefaults();

private:
    QVariantMap m_map;
    // "type", read once: nearly every question about an object starts from it, and a map
    // look-up by text costs more than the rest of most of them. Only the constructor sets
    // the map's "type"; the writers change privilege keys alone.
    int m_type = -1;
};
