/*
 * Resets a format record to its defaults under a given category.
 */
#include "media/src/EsFormat.h"

void EsFormat::Init(int newCategory)
{
    *this = EsFormat();
    category = newCategory;
    packetized = 1;
}
