#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Image;
}

namespace Wobbletons {

/// What shows a scene's arrival.
class ILoader {
public:
    virtual ~ILoader() = default;
    /// Amounts outside (0, 1] are ignored.
    virtual void SetFillAmount(float amount) = 0;
    virtual void ResetFill() = 0;
    virtual bool isLoading() const = 0;
    /// Shows the bar, which holds back every touch, or hides it.
    virtual void SetLoading(bool loading) = 0;
};

/// The bar that fills while a scene downloads. It covers the screen, so that nothing under it takes a touch.
class UILoadingBar final : public engine::Component, public ILoader {
public:
    static void Describe(engine::Type<UILoadingBar>& type);

    void SetFillAmount(float amount) override;
    void ResetFill() override;
    bool isLoading() const override { return loading; }
    void SetLoading(bool value) override;

    engine::Ref<engine::SceneObject> _panel;  ///< Shown while loading.
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::SceneObject> _edge;  ///< May be absent: follows the fill's end.

private:
    bool loading = false;
};

}  // namespace Wobbletons
