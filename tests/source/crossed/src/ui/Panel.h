#pragma once

#include "gameplay/Run.h"
