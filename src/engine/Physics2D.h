#pragma once

// 2-D trigger physics of a world (filled in by the physics module).
class Physics2D {
  public:
    Physics2D();
    ~Physics2D();
    void Step(float dt);
};
