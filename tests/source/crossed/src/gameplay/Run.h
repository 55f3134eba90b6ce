#pragma once

#include "framework/Menu.h"
