#include "main/app/User/Privilege/PrivilegeSections.h"

#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/User/Tables/PrivilegeTables.h"

#include <QStringList>

QList<int> GetPrivilegeSections()
{
    QList<int> sections;
    if (IsCmsHostMode())
        sections << SECTION_SERVER;
    sections << SECTION_CAMERA << SECTION_IOMODULE << SECTION_DOOR << SECTION_EMAP << SECTION_LAYOUT
             << SECTION_ADVANCED;
    return sections;
}

QString GetSectionName(int section)
{
    static const QStringList names = {
        QStringLiteral("ProfileServer"),   QStringLiteral("ProfileCamera"), QStringLiteral("ProfileIOModule"),
        QStringLiteral("ProfileDoor"),     QStringLiteral("ProfileEmap"),   QStringLiteral("ProfileLayout"),
        QStringLiteral("ProfileAdvanced"),
    };
    return section >= 0 && section < names.size() ? names.at(section) : QString();
}

QString GetSectionListKey(int section)
{
    return PrivObjListKeys().value(section);
}
