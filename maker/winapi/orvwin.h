#pragma once
// The few Windows types and calls the editor uses, implemented for every platform.
#include "winbitmap.h"
#include "windrive.h"
