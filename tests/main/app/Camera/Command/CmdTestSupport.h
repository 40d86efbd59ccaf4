#pragma once
#include "../FakeCameraEdit.h"
#include "main/app/Camera/Model/CamEditCmdParams.h"

#include <QStringList>

// What the command tests share: running named commands on the fake editor as the editors
// queue them, and reading what the widgets show.
namespace CmdTest {
// Queues the commands ("CmdVendorSelect:1" gives a data source) and runs them once.
void Run(FakeCameraEdit& edit, const QStringList& commands, const CamEditCmdParams& params = CamEditCmdParams());
CamEditCmdParams Params(int editorKind, int capSource);
// Makes a combo's revert point an index no run can give it, so that a later Commit shows.
void PrimeCommit(UlvoComboBox* combo);
// The combo's current item is its revert point.
bool IsCommitted(UlvoComboBox* combo);
// Shown as the editor asks: not hidden explicitly.
bool IsShown(QWidget* widget);
// A vendor list preload of "vendor/model" pairs.
Json::Value VendorReply(const QStringList& pairs);
// A capability fixture with some members replaced by those of a JSON object text.
Json::Value CapWith(const QString& fixture, const QString& overrides);
// A camera fixture with some top-level members and "detailInfo" members replaced.
Json::Value CameraWith(const QString& fixture, const QString& top, const QString& detail = QString());
} // namespace CmdTest
