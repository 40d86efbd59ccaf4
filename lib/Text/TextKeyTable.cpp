#include "lib/Text/TextKeyTable.h"

#include <algorithm>
#include <mutex>

namespace {

// Empty until InitTextKeyTable: lookups made before it yield no key.
const char* g_textKeyTable[kTextKeyCount] = {};
std::once_flag g_textKeyTableFilled;

} // namespace

void InitTextKeyTable()
{
    // Pointers to the constant strings only: nothing is parsed or allocated.
    std::call_once(g_textKeyTableFilled,
                   [] { std::copy(std::begin(g_textKeyList), std::end(g_textKeyList), std::begin(g_textKeyTable)); });
}

const char* TextKeyAt(int textId)
{
    if (textId < 0 || textId >= kTextKeyCount)
        return nullptr;
    const char* key = g_textKeyTable[textId];
    return (key && *key) ? key : nullptr;
}
