#include "ui/Panel.h"
