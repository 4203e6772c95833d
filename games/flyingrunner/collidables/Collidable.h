#pragma once

#include "frameworks/qzv/pooling/ICacheable.h"
#include "games/flyingrunner/levels/LaneData.h"
#include "platform/scene/Component.h"

namespace Jetvane {

/// Something on the track that the flyer can touch. It belongs to a tile, or to a pool.
class Collidable : public engine::Component, public QZV::ICacheable {
public:
    /// Puts it in a lane, `zPos` along its parent, and shows it.
    virtual void Initialize(float zPos, LANE lane) = 0;

    void Dispose() override {
        object().SetActive(false);
        returnFunction(*this);
    }
    void DestroyObject() override { engine::Destroy(this); }
    engine::Transform& rootTransform() const override { return transform(); }
    void SetReturnFunction(ReturnFunction function) override { returnFunction = std::move(function); }

private:
    ReturnFunction returnFunction;
};

}  // namespace Jetvane
