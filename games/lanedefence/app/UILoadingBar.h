#pragma once

#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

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

/// A hero's portrait on the loading bar, a new one drawn for each load.
class LoadingCharacterShowcase final : public engine::Component {
public:
    static void Describe(engine::Type<LoadingCharacterShowcase>& type);

    /// Any of the portraits, the last one included; the image takes the sprite's own size.
    void ChangeCharacter();

    std::vector<engine::Ref<engine::Sprite>> _portraits;

private:
    void OnCreate() override;

    engine::Ref<engine::Image> _portraitImage;
    /// Drawn apart from the game's stream, so that a picture never changes the course of a level.
    engine::RandomStream draws{kSeed};
    static constexpr std::uint64_t kSeed = 13;
};

/// The bar that fills while a scene arrives, with an effect riding the fill's edge, a hero's portrait and two message
/// lines. While it shows, its canvas group holds back every touch. It jumps to each amount asked for, or with
/// `_isSlowFill` eases from what it shows towards it over `_fillTime` real seconds.
class UILoadingBar final : public engine::Component, public ILoader {
public:
    /// Where the edge effect rides, in the bar's units: the fill's share times the span, plus the start. A new
    /// amount places it a little apart from the easing's own placement.
    static constexpr float kRequestSpan = 582, kRequestStart = -292, kEasingSpan = 580, kEasingStart = -291;

    static void Describe(engine::Type<UILoadingBar>& type);

    void SetFillAmount(float amount) override;
    void ResetFill() override;
    bool isLoading() const override { return _isLoading; }
    void SetLoading(bool value) override;
    /// Into both message lines that exist.
    void ShowErrorMessage(const std::string& message);
    /// What the bar shows now, 0 to 1.
    float currentValue() const { return _currentValue; }

    bool _isSlowFill = false;
    float _fillTime = 1;  ///< Real seconds of one slow fill.
    float _fadeTime = 0;  ///< Carried: the bar shows and goes at once.
    engine::Ref<LoadingCharacterShowcase> _character;
    engine::Ref<engine::Text> _loadingMessageFill;
    engine::Ref<engine::Text> _loadingMessageEmpty;
    engine::Ref<engine::Image> _loadingBarFill;
    engine::Ref<engine::SceneObject> _fillEffect;   ///< May be absent.
    engine::Ref<engine::CanvasGroup> _canvasGroup;  ///< May be absent.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Ease();
    void PlaceEffect(float span, float start);
    void Finish();

    bool _isActive = false;  ///< The fill moves.
    bool _isLoading = false;
    float _partialLoadCompletion = 0;
    float _currentValue = 0;
    float _targetValue = 0;
    float _initialValue = 0;
    float _currentLoadingTime = 0;
};

/// Places an effect on the edge of a bar's fill by its own measures, in the effect's parent's units.
class LoadingEffect final : public engine::Component {
public:
    static void Describe(engine::Type<LoadingEffect>& type);

    engine::Ref<engine::Image> _loadingBarFill;
    engine::Ref<engine::SceneObject> _fillEffect;
    float _fillAmount = 0;  ///< Carried.
    float _length = 0;
    float _offsetX = 0;
    float _offsetY = 0;

private:
    void OnUpdate() override;
};

}  // namespace Wobbletons
