// Precompiled header of the test executables.
#pragma once
#include "UlvoPchWidgets.h"
#include <QtTest/QtTest>
