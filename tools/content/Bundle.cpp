/*
 * Gathers pictures, sounds, data and text as files, and keeps templates and scenes as trees until
 * ToContent() turns them into JSON files. Assets all pass through AddFile, where the latest file
 * of a path wins. The trees are written last because callers may go on building them through the
 * references they were given.
 */
#include "tools/content/Bundle.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

Bundle& Bundle::Add(std::string_view name, const Picture& picture, Json settings) {
    return AddFile({fmt::format("{}.png", name), picture.ToPng(), std::move(settings)});
}

Bundle& Bundle::Add(std::string_view name, const Sound& sound, Json settings) {
    return AddFile({fmt::format("{}.wav", name), sound.ToWav(), std::move(settings)});
}

Bundle& Bundle::AddData(std::string_view name, std::string_view type, const Json& fields) {
    return AddText(fmt::format("{}.asset", name), Json{{"type", type}}.Merge(AsWritten(fields)).Dump());
}

Bundle& Bundle::AddText(std::string path, std::string_view text) {
    return AddFile({std::move(path), engine::ToBytes(text)});
}

Bundle& Bundle::AddFile(engine::BundleFile file) {
    // The whole path is compared, extension included: a picture and a sound both named "apple"
    // become apple.png and apple.wav, and both stay.
    std::erase_if(content.files, [&](const engine::BundleFile& other) { return other.path == file.path; });
    content.files.push_back(std::move(file));
    return *this;
}

// A std::list never moves its elements, so this reference stays valid as more templates are added.
Node& Bundle::AddTemplate(Node root) { return templates.emplace_back(std::move(root)); }

Scene& Bundle::AddScene(const std::string& name) {
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    return scene != scenes.end() ? *scene : scenes.emplace_back(name);
}

Bundle& Bundle::DependsOn(const Bundle& other) {
    if (std::ranges::count(content.dependencies, other.name()) == 0) content.dependencies.push_back(other.name());
    return *this;
}

engine::BundleContent Bundle::ToContent() const {
    // The trees' files go into a copy, so a second call does not meet those of the first and
    // throw.
    engine::BundleContent whole = content;
    // Unlike a file added again, a second template of one name is a mistake: one of the two would be lost.
    const auto add = [&](std::string path, const Json& json) {
        if (std::ranges::count(whole.files, path, &engine::BundleFile::path) != 0) {
            throw engine::BundleError(fmt::format("The bundle \"{}\" has two files \"{}\"", name(), path));
        }
        whole.files.push_back({std::move(path), engine::ToBytes(json.Dump())});
    };
    for (const Node& root : templates) add(root.name() + ".template", root.ToJson());
    for (const Scene& scene : scenes) add(scene.name() + ".scene", scene.ToJson());
    return whole;
}

}  // namespace content
