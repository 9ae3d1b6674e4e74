/*
 * Drops the held blocks before deleting the files they came from.
 */
#include "framework/data/LDataBlock.h"

namespace LFramework {

void LDataBlockHelper::ClearDeviceData() {
    eventDelete().Raise();
    LDataHelper::DeleteAllInDevice();
}

}  // namespace LFramework
