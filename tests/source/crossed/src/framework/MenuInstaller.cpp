#include "framework/MenuInstaller.h"

#include "gameplay/Run.h"
#include "ui/Panel.h"
