/*
 * Turns tagged text into characters that carry their style, or into plain text. Where tags are
 * obeyed, a '<' makes the scan hand the lower-cased text before the next '>' to a reader made for
 * that call. The reader updates its state and says whether it knew the tag; if not, the '<' counts
 * as an ordinary character.
 */
#include "platform/core/Markup.h"

#include "platform/core/Strings.h"

namespace engine {
namespace {

// Counts the closing '>', so the text between the brackets can have 31 characters at most.
constexpr std::size_t kLongestTag = 32;

template <class T>
bool PushIfValid(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

// An end tag without a start is still taken out of the text, hence true for an empty stack.
template <class T>
bool PopIfAny(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
}

class MarkupReader {
public:
    void Add(char32_t character) {
        MarkedCharacter& marked = read.emplace_back(MarkedCharacter{character, {}, {}, bold, italic});
        if (!colors.empty()) marked.color = colors.back();
        if (!sizes.empty()) marked.size = sizes.back();
    }

    /// False for what is no tag.
    bool Obey(std::string_view tag) {
        if (tag.starts_with("color="))
            return PushIfValid(colors, Color::Parse(Strings::Replace(tag.substr(6), "\"", "")));
        if (tag.starts_with('#')) return PushIfValid(colors, Color::Parse(tag));
        if (tag.starts_with("size=")) return PushIfValid(sizes, Strings::ToFloat(tag.substr(5)));
        if (tag == "/color") return PopIfAny(colors);
        if (tag == "/size") return PopIfAny(sizes);
        // Flags, not stacks: after two b tags, a single /b ends the bold.
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "br") {
            Add(U'\n');
        } else {
            return false;
        }
        return true;
    }

    std::vector<MarkedCharacter> read;

private:
    std::vector<Color> colors;
    std::vector<float> sizes;
    bool bold = false;
    bool italic = false;
};

/// Characters that only steer others, and have no shape of their own.
bool IsInvisible(char32_t character) {
    return character == U'\r' || character == U'\uFEFF' || character == U'\uFE0F' || character == U'\u200D';
}

}  // namespace

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    MarkupReader reader;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            // A known tag is plain ASCII, so bytes count as characters here.
            const std::string_view ahead = text.substr(at + 1, kLongestTag);
            const std::size_t length = ahead.find('>');
            // The length is tested before `Obey`, which would change the reader's state even for a
            // tag that never closes.
            if (const std::string tag = Strings::Lower(ahead.substr(0, length));
                length != ahead.npos && reader.Obey(tag)) {
                if (tag == "br") plain += '\n';
                // With a b tag at 0 the length is 1, so `at` becomes 2, its '>', and the loop's
                // own step goes on to 3.
                at += length + 1;
                continue;
            }
        }
        plain += text[at];
    }
    return plain;
}

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool obeyTags) {
    const std::u32string characters = Strings::DecodeUtf8(text);
    MarkupReader reader;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (obeyTags && characters[at] == U'<') {
            const std::u32string_view ahead = std::u32string_view(characters).substr(at + 1, kLongestTag);
            const std::size_t length = ahead.find(U'>');
            if (length != ahead.npos && reader.Obey(Strings::Lower(Strings::EncodeUtf8(ahead.substr(0, length))))) {
                at += length + 1;
                continue;
            }
        }
        if (!IsInvisible(characters[at])) reader.Add(characters[at]);
    }
    // A member of a local is not moved by itself on return; a plain return would copy the vector.
    return std::move(reader.read);
}

}  // namespace engine
