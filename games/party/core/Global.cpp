#include "games/party/core/Global.h"

#include <algorithm>
#include <cctype>

#include "container/Platform.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/GameData.h"
#include "games/party/screens/GuiSetupParams.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL {
namespace {

engine::PerLaunch<GlobalState> s_state;

// What a character without a record in the configuration stands on.
constexpr std::string_view kStandInName = "oriel";
constexpr std::string_view kStandInPrefab = "Stickman";
constexpr std::string_view kStandInDiceMaterial = "Oriel_dice_mat";
constexpr std::string_view kStandInUiPrefab = "Oriel_ui_prefab";

// Settings::gameData() throws while there are no settings, so their existence is tested first. Id
// 1 asks for index 0.
const DataCharacter* RecordOf(int charId) {
    return Settings::Exists() ? Settings::gameData().GetCharacterData(charId - 1) : nullptr;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the
    // unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string NameOr(int charId, std::string_view suffix, std::string_view standIn) {
    const DataCharacter* record = RecordOf(charId);
    return record ? record->name + std::string(suffix) : std::string(standIn);
}

// The clamp keeps the index within the four entries, so at() cannot throw: size 5 reads entry 3. A
// character without a record has size 0 and reads entry 0.
float BySize(const std::array<float, 4>& table, int charId) {
    return table.at(static_cast<std::size_t>(std::clamp(Global::GetCharSize(charId), 0, 3)));
}

}  // namespace

GlobalState& Global::Shared() { return *s_state; }

const std::array<engine::Color, 4>& Global::CHAR_COLORS() {
    static const std::array<engine::Color, 4> colors{
        // Constant for the whole run.
        Pavo::Common::ParseColor("#0082CC"), Pavo::Common::ParseColor("#CC004F"), Pavo::Common::ParseColor("#00CC8D"),
        Pavo::Common::ParseColor("#CC7C00")};
    return colors;
}

std::string Global::GetCharName(int charId) {
    const DataCharacter* record = RecordOf(charId);
    return record ? Lower(record->name) : std::string(kStandInName);
}

std::string Global::GetCharBundleName(int charId) { return "gameplay_ch_" + GetCharName(charId) + "_assets"; }

std::string Global::GetCharMinigamePrefab(int charId) { return NameOr(charId, "_mg_prefab", kStandInPrefab); }

std::string Global::GetCharBoardPrefab(int charId) {
    Pavo::AppLog::WarnIf(!RecordOf(charId),
                         "GetCharBoardPrefab() - charId not found: '" + std::to_string(charId) + "'");
    return NameOr(charId, "_board_prefab", kStandInPrefab);
}

std::string Global::GetCharDiceMaterialName(int charId) { return NameOr(charId, "_dice_mat", kStandInDiceMaterial); }

std::string Global::GetPrefabStr(int charId) { return NameOr(charId, "_ui_prefab", kStandInUiPrefab); }

int Global::GetCharSize(int charId) {
    const DataCharacter* record = RecordOf(charId);
    return record ? record->sizeIndex : 0;
}

float Global::GetCharScalePercentage(int charId) {
    const DataCharacter* record = RecordOf(charId);
    return record ? static_cast<float>(record->scale) / 100 : 1.f;
}

float Global::GetCharScaleFactor(int charId, int scrn) {
    switch (scrn) {
        case 1: return BySize(factorsScreenSelectChar, charId);
        case 2: return BySize(factorsScreenSetupOrder, charId);
        case 3: return BySize(factorsScreenPreScorecard, charId);
        default: return 1.f;
    }
}

float Global::GetCharBoardScaleFactor(int charId) { return BySize(factorsBoard, charId); }

float Global::GetCharArrowOffset(int charId) { return BySize(arrowOffsetYBoard, charId); }

std::array<int, 6> Global::GetCharDiceParam(int index) {
    constexpr std::array<int, 6> kPlainDie{1, 2, 3, 4, 5, 6};
    // A negative index must be caught before the cast to std::size_t, which would turn it into a
    // huge one.
    if (index < 0 || index >= GuiSetupParams::kCharactersWithDice) return kPlainDie;
    const engine::Ref<GuiSetupParams> params = GuiSetupParams::Find();
    const std::size_t character = static_cast<std::size_t>(index);
    return params ? params->dice.at(character) : GuiSetupParams::kDefaultDice.at(character);
}

int Global::GetExtraGemWinner(const std::array<int, 4>& arr) {
    const auto best = std::ranges::max_element(arr);  // The first of equals.
    // {2, 5, 5, 0} gives 1, and {0, 0, 0, 0} gives -1 because the best is below 1.
    return *best < 1 ? -1 : static_cast<int>(best - arr.begin());
}

bool Global::CheckIfShowLastsRounds() {
    const GlobalState& state = Shared();
    // Up to 3 selected turns only the final round counts, for 4 or 5 the final two, above that the
    // final three. With 10 turns the answer becomes true at 3 rounds left.
    const int lastRounds = state.turnsSelected <= 3 ? 1 : state.turnsSelected <= 5 ? 2 : 3;
    return state.currentGameTurns <= lastRounds;
}

// Drops only the dice and the two scene references; choices such as the characters and the turns
// stay.
void Global::ClearStatics() {
    GlobalState& state = Shared();
    state.charDices.clear();
    state.uiCamera = {};
    state.uiLight = {};
}

void Global::DressStandIn(engine::SceneObject& model, int charId, int slot) {
    if (GetCharMinigamePrefab(charId) != kStandInPrefab) return;
    const engine::Ref<engine::SkinnedMeshRenderer> mesh = model.GetComponentInChildren<engine::SkinnedMeshRenderer>();
    const engine::Ref<engine::Material> material =
        Pavo::AssetManager::Load<engine::Material>("prototype_assets", "Stickman" + std::to_string(slot + 1));
    if (mesh && material) mesh->SetSharedMaterial(material);
}

void Global::OnAnalyticsEvent(std::string_view mode, std::string_view property) {
    // The host receives the whole id, while the log gets what Strings::Excerpt makes of it.
    const std::string id = Settings::Exists() ? Settings::instance()->zuviId : std::string();
    Pavo::AppLog::Warn("OnAnalyticsEvent: " + engine::Strings::Excerpt(id) + "_" + std::string(mode) + "_" +
                       std::string(property));
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent({id, std::string(mode), std::string(property)});
}

}  // namespace QEL
