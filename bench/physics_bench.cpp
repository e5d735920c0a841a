// Cost of one physics step with 200 moving triggers: circles with rigid
// bodies sliding along rows of boxes, entering and leaving them all the time.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

struct EnterCounter : Component {
    long* enters;
    explicit EnterCounter(long* e) : enters(e) {}
    void OnTriggerEnter2D(Collider2D*) override { ++*enters; }
};

constexpr int rows = 20;
constexpr int perRow = 10;
constexpr float rowLength = 40;

// state.range(0): how far each circle moves per step, in hundredths of a unit.
// Past a tenth, Box2D re-inserts every moved body in its tree on every step.
void BM_StepWith200MovingTriggers(benchmark::State& state) {
    const float speed = static_cast<float>(state.range(0)) / 100;
    Time::Reset();
    World world;
    long enters = 0;
    std::vector<Transform*> movers;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < perRow; ++i) {
            GameObject* box = world.CreateObject("box");
            box->transform.localPosition = {i * rowLength / perRow, row * 2.0f};
            box->AddComponent<BoxCollider2D>()->size = {1.5f, 1};
            box->AddComponent<EnterCounter>(&enters);

            GameObject* ball = world.CreateObject("ball");
            ball->transform.localPosition = {(i + 0.5f) * rowLength / perRow, row * 2.0f};
            ball->AddComponent<Rigidbody2D>();
            ball->AddComponent<CircleCollider2D>()->isTrigger = true;
            movers.push_back(&ball->transform);
        }
    }
    long steps = 0;
    for (auto _ : state) {
        for (Transform* t : movers) {
            Vector3& p = t->localPosition;
            p.x = p.x + speed < rowLength ? p.x + speed : p.x + speed - rowLength;
        }
        Physics2D::Of(world).Step(0.02f);
        ++steps;
    }
    state.counters["entersPerStep"] = static_cast<double>(enters) / static_cast<double>(steps);
}
BENCHMARK(BM_StepWith200MovingTriggers)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
