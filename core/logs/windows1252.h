#pragma once
// Moved to platform/text/cp1252.h; kept only until core/deviceinput.cpp
// includes the new header. Do not include this one.
#include "platform/text/cp1252.h"
