/*
 * Fills a list with one row per achievement each time the view is enabled. The rows show the
 * progress of that moment and are hidden again when the view is disabled.
 */
#include "games/hosttests/achievements/AchievementsView.h"

#include <fmt/format.h>

#include "games/hosttests/achievements/Achievements.h"

namespace com::ostrin::achievementstest {

void AchievementWidget::Describe(engine::Type<AchievementWidget>& type) {
    type.Field("AchievementName", &AchievementWidget::AchievementName)
        .Field("ProgressBar", &AchievementWidget::ProgressBar)
        .Field("ProgressData", &AchievementWidget::ProgressData);
}

void AchievementWidget::SetAchievement(const std::string& name, int currentValue, int targetValue) {
    object().SetName(name);
    AchievementName->text = name;
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0.
    ProgressBar->SetValue(static_cast<float>(currentValue) / static_cast<float>(targetValue));
    ProgressData->text = fmt::format("{} / {}", currentValue, targetValue);
}

void AchievementsView::Describe(engine::Type<AchievementsView>& type) {
    type.Field("AchievementsField", &AchievementsView::AchievementsField)
        .Field("AchievementWidgetPrefab", &AchievementsView::AchievementWidgetPrefab);
}

void AchievementsView::OnEnable() {
    for (const AchievementRecord& record : engine::Use<Achievements>().GetActualAchievements()) {
        AchievementWidget& row = widgets.GetNew(*AchievementWidgetPrefab, *AchievementsField);
        // Ids start at 0, so the shown number is one higher. An addition can overshoot the target,
        // so the value is capped: 10200 of 10000 shows as 10000 / 10000.
        row.SetAchievement(fmt::format("{}. {}", record.ID + 1, record.Name),
                           std::min(record.CurrentValue, record.TargetValue), record.TargetValue);
        row.Show();
    }
}

}  // namespace com::ostrin::achievementstest
