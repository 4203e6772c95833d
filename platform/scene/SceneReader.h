#pragma once

#include "platform/scene/ContentSource.h"
#include "platform/scene/Template.h"

// Makes objects from the JSON of scenes, templates and data assets (docs/content.md gives the formats).
//
// A mistake is logged as an error with the file, the object's path and the name; the rest of the file is still read.
// Assets are read in two steps, so that a source can record one before its references lead back to it.
namespace engine {

/// The file being read, for messages, and where the assets that it names are found.
struct FileOrigin {
    std::string file;
    Ref<ContentSource> source;
};

/// Adds the "objects" of a scene file to the scene as roots, sets all their fields, and then runs their hooks.
std::vector<Ref<SceneObject>> ReadObjects(Scene& scene, const Json& json, const FileOrigin& origin);

/// Fills a new template from a file that holds one object, or a scene file's "objects" with one root.
void ReadTemplate(Template& target, const Json& json, const FileOrigin& origin);

/// An empty asset of the registered class that "type" names. Throws `FormatError` if there is none.
Owned<Asset> CreateAssetFor(const Json& json);
/// Sets the asset's described fields from the other keys, and runs its hooks.
void ReadAsset(Asset& target, const Json& json, const FileOrigin& origin);

}  // namespace engine
