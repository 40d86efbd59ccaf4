/*
 * Reads the server information again for each question and keeps nothing here, so an answer
 * follows the value stored at that moment.
 */
#include "lib/Tools/Server/UlvoUserRights.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"

namespace {
int UserPriv()
{
    return GlobalStore::GetTqInfo()->GetInt(QStringLiteral("userPriv"));
}
} // namespace

bool IsAdminUser()
{
    return UserPriv() == 1;
}

bool HasManagerPriv()
{
    const int priv = UserPriv();
    return priv == 1 || priv == 2;
}

bool IsViewerUser()
{
    return UserPriv() == 4;
}

bool HasAdvancedPriv(int bit)
{
    const quint64 mask = quint64(GlobalStore::GetTqInfo()->GetInt64(QStringLiteral("inaAdvancedPriv"), 58));
    // Also brings a negative bit into 0 to 63: -1 gives (-1 + 64) % 64 = 63.
    const int shift = ((bit % 64) + 64) % 64;
    return (mask & (quint64(1) << shift)) == 0;
}
