#pragma once

class World;
class Graphics;

// Draws every live canvas of the world, on top of the world's renderers.
void DrawUserInterface(World& world, Graphics& graphics);
