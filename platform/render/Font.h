#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/scene/Asset.h"

namespace engine {

class Typeface;

/// A typeface for any size. Bundles offer their TTF and OTF files as fonts. Characters that a font lacks come from
/// the default font, and then from a plain one that has most alphabets and symbols (but no colour emoji).
class Font final : public Asset {
public:
    static void Describe(Type<Font>& type);

    /// Rounded and bold: what text without a font is set in. Its figures all take one width, so numbers that count keep
    /// their place.
    static Font& Default();

    /// Throws std::runtime_error for a file that is not a scalable font.
    void Load(std::span<const std::uint8_t> file);

private:
    friend class FontLibrary;
    /// A clone shares the typeface, which never changes.
    void CopyContent(const Asset& original) override;

    std::shared_ptr<Typeface> face;
};

}  // namespace engine
