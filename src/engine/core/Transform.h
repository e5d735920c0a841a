#pragma once
#include "engine/core/Math.h"

class GameObject;

// Position, Euler rotation (degrees about x, y and z) and scale of an object,
// local to its parent. World values are derived through the parent chain.
class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject(&owner) {}

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1, 1, 1};
    GameObject* const gameObject;

    Transform* Parent() const;

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }

    Vector3 Position() const { return LocalToWorldMatrix().GetTranslation(); }
    void SetPosition(Vector3 world);
    // Sum of the Euler angles up the chain: exact for rotations about one axis.
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 world);
    // Product of the scales up the chain (what the object is drawn at, ignoring skew).
    Vector3 LossyScale() const;

    Vector3 InverseTransformPoint(Vector3 world) const {
        return WorldToLocalMatrix().MultiplyPoint(world);
    }
};
