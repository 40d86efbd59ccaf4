/*
 * Defines the destructor used when deleting through a UlvoRevertable pointer.
 */
#include "lib/BehaviorInterface/UlvoRevertable.h"

UlvoRevertable::~UlvoRevertable() = default;
