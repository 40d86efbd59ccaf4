#include "main/desktop/MetaTypes.h"

void RegisterStartupMetaTypes()
{
}
