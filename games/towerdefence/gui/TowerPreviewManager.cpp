/*
 * Shows what a tower choice would mean: a ghost model, a range ring and a message card. The Show
 * calls set m_towerInfoId and m_sellValue and queue a card type; Update later builds the card from
 * those members. m_isShowing ties the parts together, since a stopped card stays until it turns
 * false. Hide lets the card play out, while Drop removes everything at once.
 */
#include "games/towerdefence/gui/TowerPreviewManager.h"

#include <cmath>
#include <string>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

constexpr const char* kRing = "aniFxTowerRange";
constexpr const char* kModel = "TowerPreview";
constexpr int kRingClosing = 2;
constexpr float kRingFadeSeconds = 1.5f;

/// Where the ghost and the ring stand: beside the point's tower slot.
engine::Ref<engine::Transform> PreviewParent(TowerPoint& point) {
    const engine::Ref<engine::Transform> slot = point.TowerSlot();
    return slot ? slot->parent() : nullptr;
}

// Keeps the clone's own local scale and rotation but moves it to the parent's origin. Null if the
// asset is missing.
engine::Ref<engine::SceneObject> CloneUnder(const std::string& asset, engine::Transform& parent) {
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, asset);
    if (!original) return nullptr;
    engine::SceneObject& made = engine::Clone(*original);
    made.transform().SetParent(parent, engine::Keep::Local);
    made.transform().SetLocalPosition({});
    return made;
}

// Falls back to 0 when the tables or the tower's row is missing.
int InfoIdOfTower(int towerId) {
    const DemoData* tables = Settings::data();
    const DataTower* row = tables ? tables->GetTowerData(towerId) : nullptr;
    return row ? row->idInfo : 0;
}

}  // namespace

TowerPreviewManager::~TowerPreviewManager() {
    FreeMessage();
    ClearPreviewObjects();
}

void TowerPreviewManager::Show(TowerPoint& point, int towerId, bool previewModel) {
    m_isShowing = true;
    ClearPreviewObjects();
    StartInfo();
    m_towerInfoId = InfoIdOfTower(towerId);
    const engine::Ref<engine::Transform> parent = PreviewParent(point);
    // Without a parent there is no ghost, ring or sound, but the card is already queued and still
    // appears.
    if (!parent) return;
    if (previewModel) towerPreviewModel = CloneUnder(kModel + std::to_string(towerId), *parent);
    const DemoData* tables = Settings::data();
    const DataTower* row = tables ? tables->GetTowerData(towerId) : nullptr;
    AddRing(point, row ? row->range : 0);
    Pavo::SApplication::PlaySound(Constants::SND_WEAPON_HIGHLIGHT, 1);
}

void TowerPreviewManager::ShowMod(TowerPoint& point, int slot) {
    m_isShowing = true;
    ClearPreviewObjects();
    StartInfo();
    const engine::Ref<BaseTower> tower = point.CurrentTower();
    const DataMod* next = tower ? tower->GetModData(slot) : nullptr;
    m_towerInfoId = next ? next->idInfo : 0;
    // The ring shows the range the tower has now, not one changed by the mod.
    AddRing(point, tower ? tower->Range() : 0);
    Pavo::SApplication::PlaySound(Constants::SND_WEAPON_HIGHLIGHT, 1);
}

void TowerPreviewManager::ShowSell(int towerId, float sellValue) {
    m_towerInfoId = InfoIdOfTower(towerId);
    m_isShowing = true;
    ClearPreviewObjects();
    m_sellValue = sellValue;
    // The card on display plays out first: the sale's card follows it.
    m_msgQueue.push_back(MessageType::SELL);
}

void TowerPreviewManager::Hide() {
    // The exchange makes a second Hide do nothing.
    if (!std::exchange(m_isShowing, false)) return;
    // A card that has not stopped yet is left alone here; Update resumes it when it stops, because
    // m_isShowing is now false.
    if (m_currMessage && m_currMessage->IsStopped()) m_currMessage->OnResumeScreen();
    ClearPreviewObjects();
}

void TowerPreviewManager::Drop() {
    m_isShowing = false;
    m_msgQueue.clear();
    FreeMessage();
    ClearPreviewObjects();
}

void TowerPreviewManager::Update(float dt) {
    if (m_currMessage) {
        m_currMessage->Update(dt);
        if (m_currMessage && m_currMessage->IsStopped() && !m_isShowing) m_currMessage->OnResumeScreen();
        if (m_currMessage && m_currMessage->IsFinished()) FreeMessage();
    }
    // The next card follows in the frame in which the last one ends.
    if (m_currMessage || m_msgQueue.empty()) return;
    // A card built here gets its first Update in the next frame. Without a canvas it is still
    // stepped, but not hung.
    const MessageType next = m_msgQueue.front();
    m_msgQueue.pop_front();
    m_currMessage = BuildMessage(next);
    if (m_currMessage && m_canvas) GuiGame::HangScreen(*m_currMessage, *m_canvas);
}

void TowerPreviewManager::OnResolutionChanged(int width, int height) {
    if (m_currMessage) m_currMessage->OnChangeResolution(width, height);
}

// Frees the current card without letting it play out, so the next Update can move on to the queue
// at once.
void TowerPreviewManager::StartInfo() {
    m_msgQueue.push_back(MessageType::INFO);
    FreeMessage();
}

void TowerPreviewManager::AddRing(TowerPoint& point, float range) {
    const engine::Ref<engine::Transform> parent = PreviewParent(point);
    if (!parent) return;
    towerPreviewRangeFx = CloneUnder(kRing, *parent);
    if (!towerPreviewRangeFx) {
        Pavo::SApplication::Error(std::string("The tower preview has no ") + kRing);
        return;
    }
    // The ring is one unit across at unit scale.
    const float across = 2 * range;
    towerPreviewRangeFx->transform().SetLocalScale({across, across, across});
}

engine::Owned<Pavo::SScreen> TowerPreviewManager::BuildMessage(MessageType type) const {
    const std::string title = "STR_TITLE_TOWER_" + std::to_string(m_towerInfoId);
    if (type == MessageType::SELL) {
        engine::Owned<Pavo::SScreen> card = Pavo::MakeScreen<Pavo::SScreen>("mcGuiMessagesSellTower");
        if (card->ExistsControl("mcGuiTxtTitle")) card->SetControlText("mcGuiTxtTitle", title);
        // The value is cut, not rounded: 37.9 shows as 37.
        if (card->ExistsControl("mcGuiTxtSale"))
            card->SetControlTextReplace("mcGuiTxtSale", "STR_SELLTOWER_INFO_01", "#",
                                        static_cast<int>(std::trunc(m_sellValue)));
        return card;
    }
    engine::Owned<Pavo::SScreen> card = Pavo::MakeScreen<Pavo::SScreen>("mcGuiMessagesSummary");
    if (card->ExistsControl("mcGuiTxtTitle")) card->SetControlText("mcGuiTxtTitle", title);
    const DemoData* tables = Settings::data();
    const DataTowerInfo* info = tables ? tables->GetTowerInfo(m_towerInfoId) : nullptr;
    // With no info row the card still shows its title, and its icons keep the frames they opened
    // with.
    if (!info) return card;
    if (const auto rate = card->GetControl<Pavo::GuiClip>("mcGuiSummaryIcon01")) rate->GotoAndStop(info->idFrequency);
    if (const auto damage = card->GetControl<Pavo::GuiClip>("mcGuiSummaryIcon02")) damage->GotoAndStop(info->idDamage);
    return card;
}

void TowerPreviewManager::FreeMessage() {
    if (m_currMessage) m_currMessage->Free();
    m_currMessage = nullptr;
}

// The ghost goes at once, but the ring is told to close and lives on for kRingFadeSeconds. Both
// references are cleared straight away, so a new ring can start while the old one fades and a
// repeated call does nothing.
void TowerPreviewManager::ClearPreviewObjects() {
    if (towerPreviewModel) engine::DestroyNow(*towerPreviewModel);
    towerPreviewModel = nullptr;
    if (towerPreviewRangeFx) {
        for (const engine::Ref<engine::Animator>& animator :
             towerPreviewRangeFx->GetComponentsInChildren<engine::Animator>())
            animator->SetInteger("state", kRingClosing);
        engine::Destroy(*towerPreviewRangeFx, kRingFadeSeconds);
    }
    towerPreviewRangeFx = nullptr;
}

}  // namespace Kz9Tower
