#pragma once

#include <optional>
#include <vector>

#include "frameworks/pavo/gui/GuiControl.h"
#include "platform/core/Json.h"

namespace engine {
class Outline;
class Text;
}  // namespace engine

namespace Pavo {

/// Shows an entry of "strings". An id that the table lacks is a warning, and shows nothing.
///
///     score.SetTextReplace("STR_SCORE", "#", 120);
///     score.SetTextAnimation(0, 120, 1000, 500);
class GuiText : public GuiControl {
public:
    GuiText(DisplayObject& display, std::string name, const engine::Json& data);

    void SetText(std::string_view textId, std::string_view addText = "");
    void SetTextRaw(std::string txt);
    /// Replaces every occurrence of `find`.
    void SetTextReplace(std::string_view textId, std::string_view find, const Replacement& replace);
    /// Each replacement works on the result of the one before. A missing id changes nothing.
    void SetTextReplaceGroup(std::string_view textId, const std::vector<std::string>& find,
                             const std::vector<Replacement>& replace);
    const std::string& GetText() const;

    /// Counts from `min` to `max` in `time` milliseconds, after `delay`.
    void SetTextAnimation(int min, int max, float time, float delay = 0);
    /// Shows "STR_LOADER_LOADING1" followed by each item in turn, for `time` milliseconds each, over and over.
    void SetTextAnimationReplace(float time, std::vector<std::string> data);

    void SetColor(engine::Color color);
    const std::string& GetFontName() const { return m_fontName; }
    /// The text's outline, which is added if it has none.
    engine::Outline& strokeLine();

    void Update(float dt) override;
    void Free() override;

protected:
    engine::Ref<engine::Text> m_text;

private:
    struct Count {
        int from, to;
        float duration, delay, elapsed = 0;
    };
    struct Cycle {
        std::vector<std::string> items;
        float period, elapsed = 0;
        std::size_t index = 0;
    };

    void CreateText(const engine::Json& data);
    void ApplyStyle(const engine::Json& data);
    void UpdateCount(float dt);
    void UpdateCycle(float dt);

    std::string m_fontName;
    std::optional<Count> m_count;
    std::optional<Cycle> m_cycle;
};

}  // namespace Pavo
