#include "install/Copy.h"
