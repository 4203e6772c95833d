#include "platform/render/Shader.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/render/gl/Program.h"
#include "platform/render/internal/RenderService.h"

namespace engine {
namespace {

constexpr std::string_view kDirective = "#pragma ";
constexpr std::string_view kPreludeUniforms[] = {"_MainTex", "_MainTex_ST", "_Color"};

// Each list is in the order of its enumeration.
constexpr std::string_view kBlends[] = {"opaque", "alpha", "additive", "multiply", "premultiplied", "erase"};
constexpr std::string_view kCulls[] = {"off", "front", "back"};
constexpr std::string_view kCompares[] = {"off",     "never",     "less",          "equal", "less_equal",
                                          "greater", "not_equal", "greater_equal", "always"};
constexpr std::string_view kSwitches[] = {"off", "on"};

template <class Choice>
Choice Choose(std::span<const std::string_view> words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw FormatError(fmt::format("a shader directive cannot be \"{}\"", word));
    return Choice(found - words.begin());
}

/// "0.5", "true" or "vec3(1.0, 0.5, 0.0)". As in GLSL, a single number fills a vector.
Vec4 ReadConstant(std::string_view text) {
    if (const std::size_t open = text.find('('); open != text.npos)
        text = text.substr(open + 1, text.find(')') - open - 1);
    const std::vector<std::string> parts =
        Strings::Split(Strings::Replace(Strings::Replace(text, "true", "1"), "false", "0"), ',');
    Vec4 value;
    for (std::size_t i = 0; i < 4; ++i) {
        if (parts.size() > 1 && i >= parts.size()) break;
        const std::optional<float> number = Strings::ToFloat(parts[parts.size() > 1 ? i : 0]);
        if (!number) throw FormatError(fmt::format("a uniform's default cannot be \"{}\"", text));
        value[int(i)] = *number;
    }
    return value;
}

}  // namespace

Shader::Shader() = default;

Shader::~Shader() = default;

void Shader::Describe(Type<Shader>&) {}

Ref<Shader> Shader::Find(std::string_view name) { return Use<RenderService>().FindShader(name); }

Ref<Shader> Shader::Create(std::string_view name, std::string_view source) {
    return Use<RenderService>().AddShader(name, source);
}

ShaderValues& Shader::Globals() { return Use<RenderService>().globals; }

void Shader::SetSource(std::string_view source) {
    program.reset();
    code.clear();
    renderState = {};
    renderQueue = RenderQueue::kTransparent;
    defaultValues.ClearValues();
    defaultValues.SetColor("_Color", Color::White);
    defaultValues.SetVector("_MainTex_ST", {1, 1, 0, 0});

    for (const std::string& untrimmed : Strings::Split(source, '\n')) {
        const std::string_view line = Strings::Trim(std::string_view(untrimmed).substr(0, untrimmed.find("//")));
        if (line.starts_with(kDirective)) {
            ReadDirective(line.substr(kDirective.size()));
        } else {
            code += line.starts_with("uniform ") ? ReadUniform(line) : line;
        }
        code += '\n';
    }
    movesVertices = Strings::Contains(code, "void Deform(");
}

void Shader::ReadDirective(std::string_view directive) {
    const std::string_view key = directive.substr(0, directive.find(' '));
    const std::string_view word = Strings::Trim(directive.substr(key.size()));
    if (key == "opaque") {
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
    } else if (key == "queue" && Strings::ToInt(word)) {
        renderQueue = *Strings::ToInt(word);
    } else {
        throw FormatError(fmt::format("unknown shader directive \"{}\"", directive));
    }
}

std::string Shader::ReadUniform(std::string_view line) {
    const std::size_t stop = line.find_first_of("=;");
    const std::size_t end = line.find(';');
    if (end == line.npos) return std::string(line);

    const std::string_view declaration = Strings::Trim(line.substr(0, stop));
    const std::string_view name = declaration.substr(declaration.find_last_of(" \t") + 1);
    if (stop != end) defaultValues.SetVector(name, ReadConstant(line.substr(stop + 1, end - stop - 1)));

    const std::string_view rest = Strings::Trim(line.substr(end + 1));
    const bool isDeclared = std::ranges::count(kPreludeUniforms, name) > 0;
    return fmt::format("{}{}{}", isDeclared ? "" : declaration, isDeclared ? "" : ";", rest);
}

}  // namespace engine
