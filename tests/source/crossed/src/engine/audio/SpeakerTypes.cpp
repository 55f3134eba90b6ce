#include "framework/Menu.h"
