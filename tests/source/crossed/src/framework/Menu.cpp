#include "framework/Menu.h"

#include <SDL.h>

#include "gameplay/Run.h"
#include "ui/Panel.h"
