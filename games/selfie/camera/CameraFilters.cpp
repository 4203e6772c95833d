/*
 * Draws full-screen filters over a camera's picture, and holds helpers that copy cameras, lay the
 * camera feed on a face mesh and gather a camera's filters. CameraFilter looks up its FilterRecipe
 * by name, builds a material from its data's shader, sends the clock and values, then blits once
 * or through the glow's chain of passes. GetAllCameraFilterScripts links the filters to their data
 * through the table of identifiers; until a filter has data, the picture passes through it
 * unchanged. The material and the clock last from frame to frame.
 */
#include "games/selfie/camera/CameraFilters.h"

#include <algorithm>
#include <cmath>

#include "container/Debug.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/devices/SystemInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

using Clock = FilterRecipe::Clock;
using Kind = FilterParameter::Kind;

constexpr float kFarCameraDistance = 1000;
/// The night vision's colour matrix, in hundredths, and where each entry goes.
constexpr float kNightVisionMatrix[] = {200, -200, -200, 195, 4, -160, 200, -200, -200, -200, 10, -200};
// Each name takes the matrix entry at the same position, so both arrays must keep the same length
// and order. Entry 3, for example, is 195 and reaches _Green_R as 1.95.
constexpr const char* kNightVisionProperties[] = {"_Red_R",  "_Red_G",  "_Red_B",  "_Green_R", "_Green_G", "_Green_B",
                                                  "_Blue_R", "_Blue_G", "_Blue_B", "_Red_C",   "_Green_C", "_Blue_C"};

// The glow's blur, as the passes of its shader number them.
constexpr int kGlowFinal = 0, kGlowCombine = 1, kGlowBlur = 2, kGlowBright = 3;

// The stage is chosen by the _Pass property, which stays on the material, so it has to be set
// before each blit.
void Pass(engine::Material& material, int pass, const engine::Texture& from, engine::RenderTarget& to) {
    material.SetFloat("_Pass", static_cast<float>(pass));
    engine::Graphics::Blit(from, to, material);
}

}  // namespace

void CameraFilterData::Value::Describe(engine::Type<Value>& type) {
    type.Field("m_name", &Value::m_name).Field("m_value", &Value::m_value).Field("m_texture", &Value::m_texture);
}

void CameraFilterData::Describe(engine::Type<CameraFilterData>& type) {
    type.Field("m_filter", &CameraFilterData::m_filter)
        .Field("m_shader", &CameraFilterData::m_shader)
        .Field("m_values", &CameraFilterData::m_values);
}

// Returns the first entry of that name. The pointer leads into m_values and is good only until
// that list changes.
const CameraFilterData::Value* CameraFilterData::Find(std::string_view field) const {
    const auto found = std::ranges::find(m_values, field, &Value::m_name);
    return found == m_values.end() ? nullptr : &*found;
}

void CameraFilter::Describe(engine::Type<CameraFilter>& type) {
    type.Field("m_filter", &CameraFilter::m_filter)
        .Field("m_dataGuid", &CameraFilter::m_dataGuid)
        .Field("m_data", &CameraFilter::m_data);
}

// A name without a recipe gives 0, so such a filter sorts level with a recipe of index 0.
int CameraFilter::Index() const {
    const FilterRecipe* recipe = FilterRecipe::Find(m_filter);
    return recipe ? recipe->index : 0;
}

void CameraFilter::SetData(const engine::Ref<engine::Asset>& data) {
    const engine::Ref<CameraFilterData> own = data.As<CameraFilterData>();
    m_data = own && own->m_filter == m_filter ? own : nullptr;
}

// The overshoot is dropped, not carried over: 99.99 plus 0.02 gives 0, not 0.01. Exactly 100 is
// still kept.
float CameraFilter::Advance(float clock, float step) {
    const float next = clock + step;
    return next > kClockWraps ? 0 : next;
}

engine::Ref<engine::Material> CameraFilter::material() {
    // Data unloaded with its bundle, as the scene is left, leaves the picture plain.
    if (!m_data) return nullptr;
    // Built once and then reused until OnDisable destroys it, so data set later does not change
    // the shader of a material that already exists.
    if (!m_material && m_data->m_shader) m_material = engine::Material::Create(*m_data->m_shader);
    return m_material;
}

void CameraFilter::OnStart() {
    if (!engine::SystemInfo::Facts().supportsImageEffects) SetEnabled(false);
}

void CameraFilter::OnUpdate() {
    const FilterRecipe* recipe = FilterRecipe::Find(m_filter);
    // Only the Frame clock moves here. The two render clocks move in OnRenderImage, so no filter's
    // clock is advanced in both places.
    if (recipe && recipe->clock == Clock::Frame) m_timeX = Advance(m_timeX, engine::Time::Delta());
}

void CameraFilter::OnDisable() {
    // The member is emptied as the material is destroyed, so material() builds a new one if the
    // filter draws again. The clock keeps its value.
    if (m_material) engine::Destroy(std::exchange(m_material, nullptr));
}

// Reads m_data without a check. OnRenderImage calls this only once material() has returned a
// material, which it does not do without data.
void CameraFilter::SendValues(engine::Material& shaded, const FilterRecipe& recipe,
                              const engine::Texture& source) const {
    if (recipe.clock != Clock::None) shaded.SetFloat("_TimeX", m_timeX);
    for (const FilterParameter& parameter : recipe.parameters) {
        if (parameter.kind == Kind::Unsent || parameter.property.empty()) continue;
        const CameraFilterData::Value* set = m_data->Find(parameter.field);
        // A value listed in the data wins over the recipe's preset, even when it is zero.
        const engine::Vec4 value = set ? set->m_value : parameter.preset;
        switch (parameter.kind) {
            case Kind::Float:
            case Kind::Int:
            // Numbers and switches all travel as floats, and only these kinds use the scale: a
            // value of 3 with a scale of 2 arrives as 6.
            case Kind::Bool: shaded.SetFloat(parameter.property, value.x * parameter.scale); break;
            case Kind::Color: shaded.SetColor(parameter.property, {value.x, value.y, value.z, value.w}); break;
            // Textures have no preset, so one that the data does not list is cleared on the
            // material.
            case Kind::Texture: shaded.SetTexture(parameter.property, set ? set->m_texture : nullptr); break;
            case Kind::Vector2: shaded.SetVector(parameter.property, {value.x, value.y, 0, 0}); break;
            case Kind::Vector2Split:
                shaded.SetFloat(parameter.property, value.x);
                shaded.SetFloat(parameter.propertyY, value.y);
                break;
            case Kind::Unsent: break;
        }
    }
    switch (recipe.size) {
        case FilterRecipe::Size::Source:
            shaded.SetVector("_ScreenResolution", {source.size().x, source.size().y, 0, 0});
            break;
        case FilterRecipe::Size::Screen:
            shaded.SetVector("_ScreenResolution",
                             {float(engine::Screen::Width()), float(engine::Screen::Height()), 0, 0});
            break;
        // Nothing is sent for a divided size here; Glow works out its own from the divisor.
        case FilterRecipe::Size::ScreenDivided:
        case FilterRecipe::Size::None: break;
    }
    if (recipe.passes == FilterRecipe::Passes::NightVision)
        for (std::size_t i = 0; i < std::size(kNightVisionMatrix); ++i)
            shaded.SetFloat(kNightVisionProperties[i], kNightVisionMatrix[i] / 100);
    if (recipe.passes == FilterRecipe::Passes::DepthWithFar) {
        // The shader gets a ratio, not a distance: a far plane at 500 sends 2, and one at 2000
        // sends 0.5.
        if (const engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>())
            shaded.SetFloat("_FarCamera", kFarCameraDistance / camera->farClipPlane);
    }
}

void CameraFilter::OnRenderImage(engine::Texture& source, engine::RenderTarget& destination) {
    const FilterRecipe* recipe = FilterRecipe::Find(m_filter);
    const engine::Ref<engine::Material> shaded = recipe ? material() : nullptr;
    // An unknown filter name, missing data and a missing shader all end here, with the source
    // copied across so that the destination is still filled.
    if (!shaded) return engine::Graphics::Blit(source, destination);
    // The clock moves before SendValues, so the picture drawn now already uses the new time.
    if (recipe->clock == Clock::Render) m_timeX = Advance(m_timeX, engine::Time::Delta());
    // Runs at a quarter of the speed: a frame of 0.02 seconds adds 0.005.
    if (recipe->clock == Clock::QuarterRender) m_timeX = Advance(m_timeX, engine::Time::Delta() / 4);
    SendValues(*shaded, *recipe, source);
    if (recipe->passes == FilterRecipe::Passes::Glow) return Glow(source, destination, *shaded);
    // The 3D filters read the depth of what the camera drew: from its next drawing on it keeps it.
    const bool readsDepth =
        recipe->passes == FilterRecipe::Passes::Depth || recipe->passes == FilterRecipe::Passes::DepthWithFar;
    if (const engine::Ref<engine::Camera> camera = readsDepth ? GetComponent<engine::Camera>() : nullptr)
        camera->rendersDepthTexture = true;
    // Pass 0 is the glow's final pass and also the single pass of the filters that do not glow.
    Pass(*shaded, kGlowFinal, source, destination);
}

void CameraFilter::Glow(engine::Texture& source, engine::RenderTarget& destination, engine::Material& shaded) {
    const CameraFilterData::Value* set = m_data->Find("m_fastFilter");
    // The fraction is cut off, so 2.9 divides by 2. Without a listed value the divisor is 4.
    const int divisor = static_cast<int>(set ? set->m_value.x : 4);
    // Keeps the divisions below from dividing by zero when the data holds 0 or less.
    const int k = std::max(divisor, 1);
    shaded.SetVector("_ScreenResolution",
                     {float(engine::Screen::Width() / k), float(engine::Screen::Height() / k), 0, 0});
    // A divisor of 1 or less skips the blur and its temporary targets and draws straight to the
    // destination.
    if (divisor < 2) return Pass(shaded, kGlowFinal, source, destination);
    // With a divisor of 4, a 1080 by 1920 source is blurred at 270 by 480. The lower bound of 1
    // keeps a tiny source from asking for an empty target.
    const int width = std::max(source.width() / divisor, 1), height = std::max(source.height() / divisor, 1);
    const engine::Ref<engine::RenderTarget> a = engine::RenderTarget::Create(width, height);
    const engine::Ref<engine::RenderTarget> b = engine::RenderTarget::Create(width, height);
    a->filter = engine::TextureFilter::Mipmapped;
    const CameraFilterData::Value* amount = m_data->Find("m_amount");
    const float blur = amount ? amount->m_value.x : 4;
    // The two small targets take turns, since a pass should not read the target it is writing.
    // Bright parts go into a, the blur into b, and the final pass brings the result back to a,
    // ready for the next round.
    Pass(shaded, kGlowBright, source, *a);
    Pass(shaded, kGlowBlur, *a, *b);
    Pass(shaded, kGlowFinal, *b, *a);
    // The second blur is twice as wide: an amount of 4 becomes 8.
    shaded.SetFloat("_Amount", 2 * blur);
    Pass(shaded, kGlowBlur, *a, *b);
    Pass(shaded, kGlowFinal, *b, *a);
    shaded.SetTexture("_MainTex2", a);
    // The last pass reads the blurred picture, so it is given back only after it.
    Pass(shaded, kGlowCombine, source, destination);
    // The material outlives this call, so it lets go of the target before that is destroyed, and
    // gets its plain amount back so that the doubling does not carry over into later draws.
    shaded.SetTexture("_MainTex2", nullptr);
    shaded.SetFloat("_Amount", blur);
    engine::Destroy(a);
    engine::Destroy(b);
}

void CopyCamerasToArray::Describe(engine::Type<CopyCamerasToArray>& type) {
    type.Field("m_source", &CopyCamerasToArray::m_source).Field("m_destination", &CopyCamerasToArray::m_destination);
}

void CopyCamerasToArray::OnStart() {
    const engine::Ref<Variables::CameraArrayVariable> destination = m_destination.Variable();
    if (!destination) return;
    // Only positions that both arrays have are filled; further items of a longer destination stay
    // as they were.
    const int count = std::min(m_source.Length(), destination->Length());
    for (int i = 0; i < count; ++i) {
        const engine::Ref<engine::Camera> original = m_source.Item(i);
        engine::Ref<engine::Camera> copy;
        if (original) {
            // The whole object is cloned, not just its camera. An empty source item, or a clone
            // without a camera, writes null at its index, so positions still match the source.
            engine::SceneObject& clone = engine::Clone(original->object());
            copy = clone.GetComponent<engine::Camera>();
            if (copy) copy->SetEnabled(false);
        }
        destination->SetItem(i, copy);
    }
}

void CopyCameraDatatoMat::Describe(engine::Type<CopyCameraDatatoMat>& type) {
    type.Base<FaceController>()
        .Field("m_cameraTexture", &CopyCameraDatatoMat::m_cameraTexture)
        .Field("m_meshRenderer", &CopyCameraDatatoMat::m_meshRenderer)
        .Field("m_faceOffset", &CopyCameraDatatoMat::m_faceOffset)
        .Field("m_scale", &CopyCameraDatatoMat::m_scale)
        .Field("m_faceZOffsetMultiplier", &CopyCameraDatatoMat::m_faceZOffsetMultiplier)
        .Field("CenterTracker", &CopyCameraDatatoMat::CenterTracker)
        .Field("p", &CopyCameraDatatoMat::p)
        .Field("p2", &CopyCameraDatatoMat::p2);
}

void CopyCameraDatatoMat::updateFromFaceData(const FaceData& face) {
    // Looked up on face updates until the feed has a texture, then kept. A texture assigned
    // beforehand skips this block, and with it the clamping and the setting of the mesh's main
    // texture.
    if (!m_cameraTexture) {
        const auto inventory = SharedObjectInventory::Instance();
        const auto feed = inventory ? inventory->getObject("Camera Feed") : nullptr;
        const auto renderer = feed ? feed->GetComponent<engine::Renderer>() : nullptr;
        const auto material = renderer ? renderer->sharedMaterial() : nullptr;
        if (!material || !material->mainTexture()) return;
        m_cameraTexture = material->mainTexture();
        // Sampling past the edge then repeats the border pixels instead of wrapping round to the
        // opposite side.
        m_cameraTexture->wrap = engine::TextureWrap::Clamp;
        if (m_meshRenderer) m_meshRenderer->material().SetMainTexture(m_cameraTexture);
    }
    if (!m_meshRenderer) return;
    const std::vector<engine::Vec3>& points = face.trackPoints();
    const auto point = [&](int index) {
        // A landmark index outside the tracked points counts as the origin, so a face with few or
        // no points does not read past the list.
        return index >= 0 && index < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(index)]
                                                                     : engine::Vec3{};
    };
    const engine::Vec3 centre = point(CenterTracker);
    engine::Material& material = m_meshRenderer->material();
    // Dividing by the texture's size turns the landmark into a fraction of the picture: x of 320
    // on a texture 1280 wide adds 0.25 to the offset.
    material.SetVector("_Offset", {m_faceOffset.x + centre.x / m_cameraTexture->size().x,
                                   m_faceOffset.y + centre.y / m_cameraTexture->size().y, m_faceOffset.z, 0});
    const engine::Vec3 from = point(p2), to = point(p);
    // The angle is measured from straight up along the line from p2 to p: a line pointing along +y
    // gives 0 and one along +x gives 90. Two points in the same place also give 90.
    material.SetFloat("_Rotation", 90 - std::atan2(to.y - from.y, to.x - from.x) * engine::Math::kRadToDeg);
    material.SetFloat("_Scale", m_scale + face.scale * m_faceZOffsetMultiplier);
    material.SetVector("_rotationAxis", {-m_faceOffset.x, -m_faceOffset.y, -m_faceOffset.z, 0});
}

void GetAllCameraFilterScripts::Describe(engine::Type<GetAllCameraFilterScripts>& type) {
    type.Field("target", &GetAllCameraFilterScripts::target)
        .Field("guidTable", &GetAllCameraFilterScripts::guidTable)
        .Field("cameraFilters", &GetAllCameraFilterScripts::cameraFilters);
}

void GetAllCameraFilterScripts::OnExecute() {
    engine::ObjectList found;
    const engine::Ref<engine::SceneObject> camera = Read(target);
    const engine::Ref<Quillstep::GuidTable> table = Read(guidTable);
    if (camera) {
        std::vector<engine::Ref<CameraFilter>> filters = camera->GetComponents<CameraFilter>();
        // The sort is stable, so filters with equal indices stay in the order GetComponents
        // returned them.
        std::ranges::stable_sort(filters, {}, [](const engine::Ref<CameraFilter>& f) { return f->Index(); });
        for (const engine::Ref<CameraFilter>& filter : filters) {
            const engine::Ref<engine::Object> data = table ? table->GetObjectWithGuid(filter->Guid()) : nullptr;
            if (!data) {
                Debug::LogFormat("No object for GUID: {0} in GuidTable!", engine::Strings::Excerpt(filter->Guid()));
                continue;
            }
            // Linking comes before the unlockables check, so a filter that is not listed there
            // still gets its data and is only left out of the result. Data made for another filter
            // is refused by SetData, yet the filter can still be handed on.
            filter->SetData(data.As<engine::Asset>());
            if (!Unlockables::Current().GetAssetWithGuid(filter->Guid())) {
                Debug::LogErrorFormat("No entry for GUID: {0} in spreadsheet!",
                                      engine::Strings::Excerpt(filter->Guid()));
                continue;
            }
            found.emplace_back(filter);
        }
    }
    // Written on each run, even with an empty list when there is no camera, so no result of an
    // earlier run remains. The task reports success either way.
    Write(cameraFilters, found);
    EndAction(true);
}

}  // namespace Selfie
