#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "frameworks/pavo/gui/GuiContainer.h"
#include "games/towerdefence/gui/GuiMaskButton.h"
#include "platform/core/Owned.h"

namespace Kz9Tower {

class HudGame;

/// The hero's four protocols as round buttons on the level's HUD, each with its cooldown. Bombard and firewall wait
/// for a tap on the ground; air-to-air and sleep mode act at once from the world view, zooming out first when the
/// camera is on a point. The HUD owns one for each level.
class GuiProtocolManager {
public:
    static constexpr int POWER_BOMB = 0;
    static constexpr int POWER_FIRE = 1;
    static constexpr int POWER_FLY = 2;
    static constexpr int POWER_SLEEP = 3;
    static constexpr int TOTAL_PROTOCOLS = 4;
    static constexpr int MAX_LEVEL = 2;
    static constexpr float kButtonRadius = 107;
    static constexpr float kButtonMaskOffset = -10.5f;

    /// The containers are the protocols' places in order, from the first protocol to the fourth.
    GuiProtocolManager(const std::vector<engine::Ref<Pavo::GuiContainer>>& containers, HudGame& hud);
    ~GuiProtocolManager();

    void ShowMenu(bool show);
    bool IsVisible() const { return m_isVisible; }
    void SelectProtocol(int index);
    void ResetSelection();
    void ResetSelection(int index);
    int SelectedProtocol() const { return selProtocolIdx; }
    /// Whether the protocol's button glows as the one selected.
    bool Glows(int index) const;
    void TriggerPowerup(engine::Vec3 worldPosition);
    void OnClickControl(Pavo::GuiControl& control);
    /// As if the protocol's button were pressed: the camera calls it when a zoom-out that a protocol waited for ends.
    void StartProtocol(int index);
    void OnChangeZoom(bool zoomIn);
    void OnCooldownOver(GuiMaskButton& button);
    void ResetAllCooldown();
    void Free();

    engine::Ref<GuiMaskButton> Button(int index) const;

private:
    engine::Ref<engine::SceneObject> MakeGlow(int index, Pavo::GuiContainer& container);
    void SetGlow(int index, bool on);
    bool Offered(int index) const;
    void PressWorldProtocol(int index);
    bool OrderHero(int index, engine::Vec3 worldPosition);

    bool m_isVisible = false;
    int selProtocolIdx = -1;
    engine::Ref<HudGame> hud;
    std::array<engine::Ref<GuiMaskButton>, TOTAL_PROTOCOLS> m_buttons;
    std::array<std::string, TOTAL_PROTOCOLS> m_controlNames;
    std::array<engine::Ref<engine::SceneObject>, TOTAL_PROTOCOLS>
        m_selectedFxs;  ///< Each button's glow; may be absent.
    std::array<engine::Ref<Pavo::GuiControl>, 2> m_bottomFrames;
    std::array<int, TOTAL_PROTOCOLS> m_powerLevels{1, 1, 1, 1};
    std::array<int, TOTAL_PROTOCOLS> m_protocolsAvailable{};
};

}  // namespace Kz9Tower
