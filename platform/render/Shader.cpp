/*
 * Turns a shader's source into the GLSL kept as its code, and takes out what the engine reads
 * itself: the directives, which set render state, queue and reach, and the defaults of uniforms.
 * SetSource blanks the comments first, then reads directives line by line, and last passes the
 * joined remainder through ReadUniforms. What is taken out leaves its line breaks behind. A count
 * shared by all shaders tells whether one of them reads the camera's depth, so each change of code
 * counts the old text out and the new text in.
 */
#include "platform/render/Shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>

#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/render/gl/Program.h"
#include "platform/render/internal/RenderService.h"
#include "platform/render/internal/ShaderReaders.h"

namespace engine {
namespace {

constexpr std::string_view kDirective = "#pragma ";
constexpr std::string_view kUniform = "uniform";
// ReadUniform treats these as declared already and leaves their declarations out, but still keeps
// a default written for one.
constexpr std::string_view kPreludeUniforms[] = {"_MainTex", "_MainTex_ST", "_Color"};
constexpr std::string_view kCameraDepth = "_CameraDepthTexture";

/// How many of the shaders that exist read kCameraDepth. It counts living objects, so it holds for the whole run.
std::atomic<int> cameraDepthReaders = 0;

// Each list is in the order of its enumeration.
constexpr std::string_view kBlends[] = {"opaque", "alpha", "additive", "multiply", "premultiplied", "erase"};
constexpr std::string_view kCulls[] = {"off", "front", "back"};
constexpr std::string_view kCompares[] = {"off",     "never",     "less",          "equal", "less_equal",
                                          "greater", "not_equal", "greater_equal", "always"};
// Read as bool: "off" is at position 0, false, and "on" at 1, true.
constexpr std::string_view kSwitches[] = {"off", "on"};

// The position of the word becomes the value: "front" is at position 1 of kCulls, which is
// Cull::Front. A word that is not in the list throws FormatError.
template <class Choice>
Choice Choose(std::span<const std::string_view> words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        throw FormatError(fmt::format("a shader directive cannot be \"{}\"", Strings::Excerpt(word)));
    return Choice(found - words.begin());
}

/// "0.5", "true" or "vec3(1.0, 0.5, 0.0)". As in GLSL, a single number fills a vector.
Vec4 ReadConstant(std::string_view text) {
    // Keeps what stands between the parentheses: "vec3(1.0, 0.5, 0.0)" leaves "1.0, 0.5, 0.0".
    if (const std::size_t open = text.find('('); open != text.npos)
        text = text.substr(open + 1, text.find(')') - open - 1);
    const std::vector<std::string> parts =
        Strings::Split(Strings::Replace(Strings::Replace(text, "true", "1"), "false", "0"), ',');
    Vec4 value;
    for (std::size_t i = 0; i < 4; ++i) {
        // Two or more numbers fill only as many components, and the rest stay as Vec4 starts them.
        // A single number is read again for all four, so "0.5" gives 0.5 throughout. Numbers past
        // the fourth are ignored.
        if (parts.size() > 1 && i >= parts.size()) break;
        const std::optional<float> number = Strings::ToFloat(parts[parts.size() > 1 ? i : 0]);
        if (!number) throw FormatError(fmt::format("a uniform's default cannot be \"{}\"", Strings::Excerpt(text)));
        value[int(i)] = *number;
    }
    return value;
}

// The cast matters: std::isalnum is undefined for a negative char, which a byte outside ASCII can
// be.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Finds the word only where it stands alone: "uniform" is not found in "uniforms" or "my_uniform".
// A character has to follow it, so a word that ends the text is not reported.
std::size_t FindWord(std::string_view text, std::string_view word, std::size_t from) {
    for (std::size_t at = text.find(word, from); at != text.npos; at = text.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        if ((at == 0 || !IsWordCharacter(text[at - 1])) && after < text.size() && !IsWordCharacter(text[after]))
            return at;
    }
    return text.npos;
}

bool ReadsCameraDepth(std::string_view code) { return FindWord(code, kCameraDepth, 0) != code.npos; }

/// Counts `code` in or out of the readers of the camera's depth.
void CountReader(std::string_view code, int change) {
    // Text that does not read the depth changes nothing either way, so counting the same text in
    // and later out always cancels.
    if (ReadsCameraDepth(code)) cameraDepthReaders += change;
}

/// Comments become spaces, so that every line keeps its number. One that is never closed is left for GLSL to report.
std::string WithoutComments(std::string_view source) {
    std::string text(source);
    const auto blank = [&](std::size_t from, std::size_t to) {
        std::replace_if(text.begin() + from, text.begin() + to, [](char c) { return c != '\n'; }, ' ');
    };
    for (std::size_t at = text.find('/'); at != text.npos && at + 1 < text.size(); at = text.find('/', at + 1)) {
        if (text[at + 1] == '/') {
            // A comment on a last line without a line break runs to the end of the text, where
            // find gives npos.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            blank(at, end);
            at = end;
        } else if (text[at + 1] == '*') {
            const std::size_t close = text.find("*/", at + 2);
            if (close == text.npos) break;
            blank(at, close + 2);
            at = close + 1;
        }
    }
    return text;
}

/// "2" or "4 1 0": how far a vertex may move along x, y and z. One number is for all three.
Vec3 ReadReach(std::string_view text) {
    const auto refuse = [&] {
        return FormatError(fmt::format("a deform_reach cannot be \"{}\"", Strings::Excerpt(text)));
    };
    std::vector<float> numbers;
    for (const std::string& part : Strings::Split(text, ' ')) {
        // Several spaces in a row split into empty parts, which are not numbers.
        if (part.empty()) continue;
        const std::optional<float> number = Strings::ToFloat(part);
        if (!number || !std::isfinite(*number) || *number < 0) throw refuse();
        numbers.push_back(*number);
    }
    // "2" gives (2, 2, 2) and "4 1 0" gives (4, 1, 0). No number, two, or more than three are
    // refused.
    if (numbers.size() == 1) return Vec3::One * numbers[0];
    if (numbers.size() == 3) return {numbers[0], numbers[1], numbers[2]};
    throw refuse();
}

}  // namespace

Shader::Shader() = default;

// Counts out what SetSource or CopyContent counted in. A shader that never had a source has empty
// code and changes nothing.
Shader::~Shader() { CountReader(code, -1); }

void Shader::Describe(Type<Shader>&) {}

Ref<Shader> Shader::Find(std::string_view name) { return Use<RenderService>().FindShader(name); }

Ref<Shader> Shader::Create(std::string_view name, std::string_view source) {
    return Use<RenderService>().AddShader(name, source);
}

ShaderValues& Shader::Globals() { return Use<RenderService>().globals; }

bool AnyShaderReadsCameraDepth() { return cameraDepthReaders > 0; }

void Shader::SetSource(std::string_view source) {
    program.reset();
    // Has to come before the code is cleared, as the old text decides whether there is a reader to
    // take off.
    CountReader(code, -1);
    // Stays empty until the new text is complete. If a directive or a default below throws, the
    // old code is then not counted out a second time by the destructor or the next SetSource.
    code.clear();
    renderState = {};
    renderQueue = RenderQueue::kTransparent;
    deformReach.reset();
    defaultValues.ClearValues();
    // These two go in ahead of the source's own defaults, because ReadUniform may set the same
    // names later.
    defaultValues.SetColor("_Color", Color::White);
    defaultValues.SetVector("_MainTex_ST", {1, 1, 0, 0});

    std::string lines;
    for (const std::string& line : Strings::Split(WithoutComments(source), '\n')) {
        const std::string_view trimmed = Strings::Trim(line);
        if (trimmed.starts_with(kDirective)) {
            ReadDirective(trimmed.substr(kDirective.size()));
        } else {
            lines += line;
        }
        // Added for a directive as well, which leaves an empty line in its place.
        lines += '\n';
    }
    // Works on the joined lines, since a declaration may run over several.
    code = ReadUniforms(lines);
    CountReader(code, 1);
    // Matches this exact spelling, with one space. Comments are gone by now, so a Deform that is
    // commented out does not count.
    movesVertices = Strings::Contains(code, "void Deform(");
}

void Shader::CopyContent(const Asset& original) {
    // The cast is unchecked: the original must be a Shader.
    const auto& shader = static_cast<const Shader&>(original);
    // Dropped because it belongs to the code that is about to be replaced.
    program.reset();
    CountReader(code, -1);
    code = shader.code;
    CountReader(code, 1);
    renderState = shader.renderState;
    renderQueue = shader.renderQueue;
    movesVertices = shader.movesVertices;
    deformReach = shader.deformReach;
    defaultValues = shader.defaultValues;
}

void Shader::ReadDirective(std::string_view directive) {
    // Without a space, find gives npos and the whole directive is the key, with an empty word, as
    // for "opaque".
    const std::string_view key = directive.substr(0, directive.find(' '));
    const std::string_view word = Strings::Trim(directive.substr(key.size()));
    if (key == "opaque") {
        // Replaces the whole state and the queue, so it belongs ahead of the directives that
        // refine it: "cull off" followed by "opaque" ends with Cull::Back.
        renderState = {.blend = Blend::Opaque, .cull = Cull::Back, .depthWrite = true};
        renderQueue = RenderQueue::kOpaque;
    } else if (key == "blend") {
        renderState.blend = Choose<Blend>(kBlends, word);
    } else if (key == "cull") {
        renderState.cull = Choose<Cull>(kCulls, word);
    } else if (key == "depth_test") {
        renderState.depthTest = Choose<Compare>(kCompares, word);
    } else if (key == "depth_write") {
        renderState.depthWrite = Choose<bool>(kSwitches, word);
    } else if (key == "color_write") {
        renderState.colorWrite = Choose<bool>(kSwitches, word);
    } else if (key == "deform_reach") {
        deformReach = ReadReach(word);
    } else if (key == "queue" && Strings::ToInt(word)) {
        // A word that is not a whole number fails the condition above, and ends as an unknown
        // directive.
        renderQueue = *Strings::ToInt(word);
    } else {
        throw FormatError(fmt::format("unknown shader directive \"{}\"", Strings::Excerpt(directive)));
    }
}

std::string Shader::ReadUniforms(std::string_view text) {
    std::string glsl;
    std::size_t from = 0;
    for (std::size_t at = FindWord(text, kUniform, from); at != text.npos; at = FindWord(text, kUniform, from)) {
        const std::size_t end = text.find(';', at);
        // A declaration without a semicolon stays in the remainder, which is returned as it is.
        if (end == text.npos) break;
        glsl += text.substr(from, at - from);
        const std::string_view declaration = text.substr(at, end - at);
        // A block of uniforms has no defaults, and goes to GLSL as it is.
        glsl +=
            Strings::Contains(declaration, "{") ? std::string(text.substr(at, end + 1 - at)) : ReadUniform(declaration);
        // In a block this is the first semicolon inside the braces, and the members after it are
        // copied on as ordinary text.
        from = end + 1;
    }
    return glsl + std::string(text.substr(from));
}

// Stores the default and returns the declaration without it: "uniform float _Glow = 0.5" sets
// "_Glow" to 0.5 in all four components and gives "uniform float _Glow;".
std::string Shader::ReadUniform(std::string_view declaration) {
    const std::size_t equals = declaration.find('=');
    const std::string_view head = Strings::Trim(declaration.substr(0, equals));
    // The name is the last word before the equals sign, whatever type or precision stands ahead of
    // it.
    const std::string_view name = head.substr(head.find_last_of(" \t\r\n") + 1);
    if (equals != declaration.npos) defaultValues.SetVector(name, ReadConstant(declaration.substr(equals + 1)));

    const bool isDeclared = std::ranges::count(kPreludeUniforms, name) > 0;
    std::string glsl = isDeclared ? "" : fmt::format("{};", head);
    // What is left out keeps its line breaks, so that GLSL's errors name the right lines.
    glsl.append(static_cast<std::size_t>(std::ranges::count(declaration, '\n') - std::ranges::count(glsl, '\n')), '\n');
    return glsl;
}

}  // namespace engine
