// Precompiled header of the widget libraries and the executable.
#pragma once
#include "UlvoPchCore.h"
#include <QtGui/QtGui>
#include <QtWidgets/QtWidgets>
