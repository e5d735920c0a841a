/*
 * Step has an empty body, so calling it changes nothing.
 */
#include "engine/Physics2D.h"

Physics2D::Physics2D() = default;
Physics2D::~Physics2D() = default;
void Physics2D::Step(float) {}
