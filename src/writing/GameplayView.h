#pragma once
#include "writing/BaseView.h"

// A plain screen of the writing scene; it adds nothing to BaseView.
class GameplayView : public BaseView {};
