#include "engine/ui/Canvas.h"

void DrawUserInterface(World&, Graphics&) {}
