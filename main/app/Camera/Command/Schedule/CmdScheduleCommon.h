#pragma once

class AbstractCameraEdit;

// Whether the camera edits its edge download schedule: it has edge storage, edge recording
// is ticked (editor 34) and the retrieval method (39) reads "Retrieve on schedule". Answers
// -1 when a widget or the capability is missing (each logged).
int ScheduleLegendType(AbstractCameraEdit* edit);
