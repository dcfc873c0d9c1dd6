#pragma once

// The program's resources, shared by the resource scripts and the code.
#define TOVREL_ICON 1
#define TOVREL_FONT 2
