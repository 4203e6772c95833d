/*
 * Holds a typeface through a shared pointer: loading replaces this font's pointer alone, so its
 * clones keep theirs.
 */
#include "platform/render/Font.h"

#include "platform/render/internal/FontLibrary.h"

namespace engine {

void Font::Describe(Type<Font>&) {}

Font& Font::Default() { return Use<FontLibrary>().DefaultFont(); }

void Font::CopyContent(const Asset& original) { face = static_cast<const Font&>(original).face; }

void Font::Load(std::span<const std::uint8_t> file) { face = Typeface::FromCopyOf(file); }

}  // namespace engine
