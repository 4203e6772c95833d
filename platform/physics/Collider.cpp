/*
 * Turns the 3D colliders into Bullet shapes. Place does the common part: it asks the subclass's
 * MakeVolume for a shape at the current world scale, then sets the pose from the transform. Moving
 * or turning only changes the pose, while a new scale makes a new shape, as the scale is built
 * into it.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/space/Convert.h"
#include "platform/physics/space/Volume.h"
#include "platform/physics/space/World3D.h"
#include "platform/render/Mesh.h"

namespace engine {
namespace {

using physics::ToBullet;
using physics::Volume;

/// A world scale wavers in its last digits as the object turns, which is no reason to make a shape anew.
bool SameScale(Vec3 a, Vec3 b) { return Distance(a, b) <= 1e-4f * a.Length(); }

}  // namespace

void Collider::Describe(Type<Collider>& type) { type.Base<PhysicsShape>().Field("center", &Collider::center); }

// Looked up at each call, so it follows changes of parent.
Ref<Rigidbody> Collider::attachedBody() { return object().GetComponentInParent<Rigidbody>(); }

physics::World& Collider::world() const { return Use<physics::World3D>(); }

// Only a missing geometry or a changed scale leads to a new shape. After a change to a size or
// radius, `geometry` must therefore come in empty for it to take effect.
void Collider::Place(std::unique_ptr<physics::Geometry>& geometry) {
    const Vec3 scale = transform().worldScale();
    if (!geometry || !SameScale(scale, builtScale)) {
        geometry = std::make_unique<Volume>(MakeVolume(scale));
        builtScale = scale;
    }
    // The cast holds because a 3D collider's geometry is made only here, as a Volume.
    auto& volume = static_cast<Volume&>(*geometry);
    volume.pose = btTransform(ToBullet(transform().rotation()), ToBullet(transform().TransformPoint(center)));
    // A volume without a shape, as from a MeshCollider without a mesh, leaves no geometry, so the
    // next call tries again.
    if (!volume.shape) geometry.reset();
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

Volume BoxCollider::MakeVolume(Vec3 scale) const { return Volume::Box(size * scale); }

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

// Signs are dropped, so mirroring does no harm: scale (1, -3, 2) turns radius 0.5 into 1.5.
Volume SphereCollider::MakeVolume(Vec3 scale) const {
    return Volume::Sphere(radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

Volume CapsuleCollider::MakeVolume(Vec3 scale) const {
    const btVector3 stretch = ToBullet(scale).absolute();
    // The axis is used as an index below, so a value outside the enum is brought into range first.
    const int along = std::clamp(static_cast<int>(axis), 0, 2);
    // The two axes across the capsule: for Y, index 1, these are 2 and 0. At scale (2, 3, 1)
    // radius 0.5 becomes 1 and height 2 becomes 6.
    const float across = std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    return Volume::Capsule(radius * across, height * stretch[along], along);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>()
        .Property("mesh", &MeshCollider::mesh, &MeshCollider::SetMesh)
        .Field("convex", &MeshCollider::convex);
}

Ref<Mesh> MeshCollider::mesh() const { return source; }

// `measures` does not include the mesh, so the change has to be announced here, even if the same
// mesh is set again.
void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    source = mesh;
    Invalidate();
}

Volume MeshCollider::MakeVolume(Vec3 scale) const {
    if (!source) return {};
    const MeshData& data = source->data();
    if (convex) return Volume::Hull(data.positions, scale);

    std::vector<std::uint32_t> indices;
    // The submeshes all index the same positions, so their indices can be joined without any
    // offset.
    for (const auto& submesh : data.submeshes) indices.insert(indices.end(), submesh.begin(), submesh.end());
    return Volume::Triangles(data.positions, indices, scale);
}

}  // namespace engine
