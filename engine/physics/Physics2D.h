#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace lf {

class Collider2D;

// The 2D trigger physics: settings, the layer matrix, queries and the step. The engine runs Simulate in
// each fixed step (FramePhase::FixedStep), before the routines that wait for the fixed step; the step's
// enter and exit notices are delivered at its end. Disabling or destroying a collider delivers its exits
// at once, while it can still be read.
//
// Colliders live in a uniform grid of cells, one grid per layer; points off the grid are kept in its
// border cells, so objects off the board still collide and are found. Each step re-reads every
// collider's shape from its transform and tests only those that moved, against the grids of the layers
// theirs meets, keeping one overlap list per collider.
class Physics2D {
  public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The collision matrix: pairs of ignored layers are never tested. Symmetric; all layers meet at first.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static uint32_t GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, uint32_t mask);

    // Whether queries see trigger colliders (on by default).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The area covered by the grid's inner cells and the cell size (default: 40 x 40 units about the
    // origin in cells of 1). Colliders are moved to the new grid at once.
    static void SetGrid(Rect area, float cellSize);
    static Rect GridArea();
    static float GridCellSize();

    // A ray from `origin`. A zero direction finds the collider containing the origin. A ray starting
    // inside a collider hits it at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers);
    // A circle swept along a line; every hit comes nearest first (ties by creation order).
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Infinity,
                                   uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = Infinity,
                                                   uint32_t layerMask = DefaultRaycastLayers);
    // Overlap queries answer nearest centre first (ties by creation order).
    static Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     uint32_t layerMask = DefaultRaycastLayers);
    // Fills `results` (cleared first) and returns its size: the form that reuses one list.
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::vector<Collider2D*>& results,
                                     uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size,
                                                  uint32_t layerMask = DefaultRaycastLayers);

    // Whether the two colliders are an overlapping pair as of the last step.
    static bool IsTouching(const Collider2D* a, const Collider2D* b);
    // The colliders overlapping `collider` as of the last step.
    static std::vector<Collider2D*> GetContacts(const Collider2D* collider);

    // One physics step with its notices. The engine calls it; tests and benchmarks may call it directly
    // outside a frame.
    static void Simulate();
    // Re-reads every collider's shape into the grid without testing pairs (queries do this first).
    static void SyncTransforms();

    static int ColliderCount();
    static int ContactCount();  // overlapping pairs
};

}  // namespace lf
