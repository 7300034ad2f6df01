#include "library/Codec.h"
