#pragma once

#include <list>
#include <string>
#include <string_view>

#include "platform/assets/BundleWriter.h"
#include "tools/content/Node.h"
#include "tools/content/Picture.h"
#include "tools/content/Sound.h"

namespace content {

/// A bundle in the making. An asset's name is what scenes and code call it; it may have a folder in front.
/// Adding a file again replaces it, so helpers can each add what they need; two templates of one name are refused
/// when the bundle is packed.
///
///     bundle.Add("apple", Emoji("🍎"));
///     bundle.AddTemplate(Node("Apple").With("SpriteRenderer", {{"sprite", "apple"}}));
///     bundle.AddData("Easy", "Orchard.Level", {{"apples", 5}, {"fruit", "@Apple"}});
class Bundle {
public:
    explicit Bundle(std::string name) : content{std::move(name)} {}

    const std::string& name() const { return content.name; }

    /// A texture and a sprite. `settings` go to the decoder: see docs/content.md.
    Bundle& Add(std::string_view name, const Picture& picture, Json settings = {});
    Bundle& Add(std::string_view name, const Sound& sound, Json settings = {});
    /// A data asset of a described type.
    Bundle& AddData(std::string_view name, std::string_view type, const Json& fields = {});
    /// A text asset. The path's extension is ".txt", ".json", ".xml", ".csv" or ".bytes".
    Bundle& AddText(std::string path, std::string_view text);
    Bundle& AddFile(engine::BundleFile file);

    // Both return what they added, which may be built on until the bundle is packed.
    /// The template is named after its root.
    Node& AddTemplate(Node root);
    /// The scene of that name, which is added if there is none.
    Scene& AddScene(const std::string& name);

    /// Lets this bundle's scenes and assets refer to another's assets.
    Bundle& DependsOn(const Bundle& other);

    engine::BundleContent ToContent() const;
    engine::Bytes Pack() const { return engine::PackBundle(ToContent()); }

private:
    engine::BundleContent content;
    std::list<Node> templates;
    std::list<Scene> scenes;
};

}  // namespace content
