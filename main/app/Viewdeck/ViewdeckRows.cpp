/*
 * Copies decoder records from JSON into the data roles of list items and back again. One table
 * ties each JSON member to its role and its kind, and filling, reading back and the set of member
 * names all walk that table, so they cannot drift apart. A row also carries two derived roles, the
 * server name and the note on unreadable members, which are not part of the record read back.
 */
#include "main/app/Viewdeck/ViewdeckRows.h"

#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Json/UlvoMemberReader.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"

#include <QStandardItem>

namespace {
enum Kind { TEXT, INT, BOOL };
struct Member
{
    const char* name;
    int role;
    Kind kind;
};
// Each entry names its role outright, so the order here need not follow the VdListRole enum. A new
// entry is filled, read back and listed by VdRecordMembers without further code.
const Member kMembers[] = {
    {"id", VD_ROLE_ID, INT},
    {"name", VD_ROLE_NAME, TEXT},
    {"ip", VD_ROLE_IP, TEXT},
    {"mask", VD_ROLE_MASK, TEXT},
    {"gateway", VD_ROLE_GATEWAY, TEXT},
    {"dns", VD_ROLE_DNS, TEXT},
    {"dhcp", VD_ROLE_DHCP, BOOL},
    {"macAddr", VD_ROLE_MAC, TEXT},
    {"platform", VD_ROLE_PLATFORM, TEXT},
    {"version", VD_ROLE_VERSION, TEXT},
    {"maxch", VD_ROLE_MAXCH, INT},
    {"enable", VD_ROLE_ENABLE, BOOL},
    {"status", VD_ROLE_STATUS, INT},
    {"hbStatus", VD_ROLE_HB_STATUS, INT},
    {"lock", VD_ROLE_LOCK, BOOL},
    {"defLayout", VD_ROLE_DEF_LAYOUT, TEXT},
    {"timezone", VD_ROLE_TIMEZONE, TEXT},
    {"language", VD_ROLE_LANGUAGE, TEXT},
    {"capFlags", VD_ROLE_CAP_FLAGS, INT},
    {"ownerHbId", VD_ROLE_OWNER_HB_ID, INT},
    {"idOnRecServer", VD_ROLE_ID_ON_REC_SERVER, INT},
    {"tqMinVer", VD_ROLE_TQ_MIN_VER, TEXT},
};
} // namespace

std::set<std::string> VdRecordMembers()
{
    std::set<std::string> names;
    for (const Member& member : kMembers)
        names.insert(member.name);
    return names;
}

void FillVdListItem(QStandardItem* item, const Json::Value& record)
{
    if (!item)
        return;
    item->setText(QString());
    for (const Member& member : kMembers) {
        switch (member.kind) {
        case TEXT:
            item->setData(VdText(record, member.name), member.role);
            break;
        case INT:
            item->setData(VdInt(record, member.name), member.role);
            break;
        case BOOL:
            item->setData(VdBool(record, member.name), member.role);
            break;
        }
    }
    // Looked up once, while filling: the row keeps this text until it is filled again.
    item->setData(GetRecServerName(VdInt(record, "ownerHbId")), VD_ROLE_SERVER_NAME);
    // The editor starts from these roles and sends them back: one of another kind would go
    // back as its default.
    UlvoMemberReader read(record);
    // This second pass throws the values away; it runs so that the reader can note each member it
    // fails to read as the table's kind.
    for (const Member& member : kMembers) {
        if (member.kind == TEXT)
            read.Text(member.name, false);
        else if (member.kind == INT)
            read.Int(member.name, 0);
        else
            read.BoolOrNumber(member.name, false);
    }
    item->setData(read.UnreadableText(), VD_ROLE_UNREADABLE);
}

Json::Value VdRecordOfRow(const QModelIndex& index)
{
    Json::Value record(Json::objectValue);
    if (!index.isValid())
        return record;
    // A role that was never set yields an invalid QVariant, which converts to empty text, 0 or
    // false, so all 22 members are present for any valid index.
    for (const Member& member : kMembers) {
        const QVariant value = index.data(member.role);
        switch (member.kind) {
        case TEXT:
            record[member.name] = value.toString().toStdString();
            break;
        case INT:
            record[member.name] = value.toInt();
            break;
        case BOOL:
            record[member.name] = value.toBool();
            break;
        }
    }
    return record;
}
