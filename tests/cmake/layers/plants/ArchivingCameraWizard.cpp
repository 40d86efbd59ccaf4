#include "main/app/Camera/Batch/CamBatchEditWizard.h"

// Checked as a source of the archiving app: it shares the camera attribute table only, so
// the camera batch wizards stay the camera app's own.
