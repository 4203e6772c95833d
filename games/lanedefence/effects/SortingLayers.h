#pragma once

#include <string_view>

#include "games/lanedefence/board/LaneLayout.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Wobbletons {

/// Sorts something by a named layer and an order inside it.
class ISortableLayer {
public:
    virtual ~ISortableLayer() = default;
    virtual void Sort(int orderInLayer) = 0;
    virtual void Sort(CustomSortingLayers layer, int orderInLayer) = 0;
};

/// Puts a drawable of its object at its layer's band of a thousand orders plus its order inside the band, as it
/// starts and at every sort. Finds the drawable on first use.
class BaseCustomSortingLayer : public engine::Component, public ISortableLayer {
public:
    template <class Self>
    static void DescribeLayer(engine::Type<Self>& type) {
        type.Field("_layer", &Self::_layer).Field("_orderInLayer", &Self::_orderInLayer);
    }

    void Sort(int orderInLayer) override;
    void Sort(CustomSortingLayers layer, int orderInLayer) override;
    int orderInLayer() const { return _orderInLayer; }
    CustomSortingLayers layer() const { return _layer; }

    CustomSortingLayers _layer = CustomSortingLayers::Default;
    int _orderInLayer = 0;

protected:
    /// The drawable of the kind this sorter looks after; none when its object has none.
    virtual engine::Ref<engine::Drawable> Target() = 0;

private:
    void OnStart() override { Sort(_layer, _orderInLayer); }
    void SortLayer(int sortOrder);
};

/// The drawable may be set by the scene under the field name that each kind gives it.
template <class Drawn>
class DrawableSortingLayer : public BaseCustomSortingLayer {
protected:
    template <class Self>
    static void DescribeTarget(engine::Type<Self>& type, std::string_view field) {
        DescribeLayer(type);
        type.Field(field, &DrawableSortingLayer::target);
    }

    engine::Ref<engine::Drawable> Target() override {
        if (!target) target = this->object().template GetComponent<Drawn>();
        return target;
    }
    engine::Ref<Drawn> target;
};

class RendererSortingLayer final : public DrawableSortingLayer<engine::Renderer> {
public:
    static void Describe(engine::Type<RendererSortingLayer>& type) { DescribeTarget(type, "_renderer"); }
};

class ParticleSystemSortingLayer final : public DrawableSortingLayer<engine::ParticleSystem> {
public:
    static void Describe(engine::Type<ParticleSystemSortingLayer>& type) {
        DescribeTarget(type, "_particleSystemRenderer");
    }
};

class CanvasSortingLayer final : public DrawableSortingLayer<engine::Canvas> {
public:
    static void Describe(engine::Type<CanvasSortingLayer>& type) { DescribeTarget(type, "_canvas"); }
};

}  // namespace Wobbletons
