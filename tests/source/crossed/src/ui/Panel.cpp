#include "ui/Panel.h"

#include "gameplay/Run.h"
