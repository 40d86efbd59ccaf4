#pragma once

class QObject;
class UlvoMsgWidget;

// Opens the lost-changes question (Yes/No) for a page about to be left, above the screen
// mask while that mask is shown. The box deletes itself when it closes.
UlvoMsgWidget* AskLostChange(QObject* parent);
