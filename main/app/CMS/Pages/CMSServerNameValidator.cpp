/*
 * Checks a name against the entries of the GlobalStore server list and sets the error text only
 * when it refuses.
 */
#include "main/app/CMS/Pages/CMSServerNameValidator.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"

CMSServerNameValidator::CMSServerNameValidator(QObject* page, int editedServerId)
    : UlvoLineEditValidator(page), m_nServerId(editedServerId)
{
}

bool CMSServerNameValidator::Validate(const QString& name, QString& errorText)
{
    for (const RecServerInfo& server : GlobalStore::GetServerList()->GetServerList(-1)) {
        // The edited server's own id is passed over, so its unchanged name stays valid.
        if (server.GetDisplayName() == name && server.id != m_nServerId) {
            errorText = TranslateTextKey("tq_common_common_name_repetition");
            return false;
        }
    }
    return true;
}
