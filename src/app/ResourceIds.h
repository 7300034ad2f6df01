#pragma once
// Resource numbers, shared by the resource script and the code.
#include "ui/ProgramIcon.h"

#define IDB_INSTCESSNA 101
#define IDB_WINTER 102
#define IDB_SUMMER 103
#define IDB_FALL 104
#define IDB_TRASHCAN 105
#define IDB_INSTABOUT 106
#define IDB_SEASONABOUT 107
#define IDB_NOSPACE 108
#define IDB_SPRING 109
#define IDB_SEASONCESSNA 110
#define IDB_CREDITS 120
