/*
 * Small stateless helpers for ranges, text, input and file order. DataVersionString and
 * DoTextReplacement build new strings and leave their input alone. FilesNewestFirst sorts through
 * CreationDateComparer, which asks for both files' creation times at each comparison.
 */
#include "frameworks/appshell/util/Utils.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/storage/Files.h"

namespace Quillstep {

using namespace engine;

namespace {

constexpr std::string_view kDjName = "{DJ_NAME}";

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // placeholder is not expanded again and cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

float Utils::MapMinMax(float minValue, float maxValue, float minValueOut, float maxValueOut, float val) {
    // Clamping the fraction rather than the result lets the output bounds run backwards: 2.5 from
    // 0..10 to 100..0 gives t 0.25, hence 75.
    const float t = std::clamp((val - minValue) / (maxValue - minValue), 0.f, 1.f);
    return minValueOut + (maxValueOut - minValueOut) * t;
}

std::string Utils::DataVersionString(const std::string& inputStr) {
    // Looks at the file name alone, so a dot in a folder's name is not taken for the start of an
    // extension.
    const std::string_view extension = Files::ExtensionOf(Files::NameOf(inputStr));
    const std::string suffix = "_v" + std::to_string(DATA_VERSION);
    if (extension.empty()) return inputStr + suffix;
    const std::string stem = inputStr.substr(0, inputStr.size() - extension.size());
    return stem + suffix + std::string(extension);
}

std::string Utils::DoTextReplacement(const std::string& inText, const std::string& djName) {
    std::string text = inText;
    ReplaceAll(text, kDjName, djName);
    return text;
}

std::string Utils::LowerCase(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool Utils::ScreenClicked() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) return true;
    }
    return Input::MouseDown(0);
}

int CreationDateComparer::Compare(const std::string& lhs, const std::string& rhs) {
    const double left = Files::CreationTime(lhs), right = Files::CreationTime(rhs);
    // The later time sorts first, hence the reversed signs.
    if (left < right) return 1;
    if (left > right) return -1;
    return 0;
}

std::vector<std::string> FilesNewestFirst(const std::string& folder) {
    if (!Files::FolderExists(folder)) return {};
    std::vector<std::string> files = Files::FilesIn(folder);
    std::stable_sort(files.begin(), files.end(), CreationDateComparer());
    return files;
}

}  // namespace Quillstep
