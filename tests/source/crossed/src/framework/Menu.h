#pragma once

#include "tools/Lists.h"
#include "ui/Panel.h"
