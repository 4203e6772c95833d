#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/variables/values/Types.h"
#include "games/selfie/face/FaceData.h"
#include "platform/flow/GraphTask.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/scene/Component.h"

namespace Quillstep {
class GuidTable;
}

namespace Selfie {

/// One value that a filter sends to its shader.
struct FilterParameter {
    enum class Kind { Float, Int, Bool, Color, Texture, Vector2, Vector2Split, Unsent };

    std::string_view field;  ///< In the filter's data.
    Kind kind = Kind::Float;
    engine::Vec4 preset;        ///< What a new data asset holds.
    std::string_view property;  ///< The shader's, or the x one of a split vector.
    std::string_view propertyY = {};
    float scale = 1;  ///< Sent multiplied by this.
};

/// Everything that differs between the camera filters: their order on a camera, their clock, the size they send,
/// and their values.
struct FilterRecipe {
    enum class Clock { None, Frame, Render, QuarterRender };
    enum class Size { None, Source, Screen, ScreenDivided };
    enum class Passes { One, Glow, Depth, DepthWithFar, NightVision };

    std::string_view name;
    int index = 0;
    Clock clock = Clock::Frame;
    Size size = Size::None;
    std::vector<FilterParameter> parameters;
    Passes passes = Passes::One;

    /// Absent for an unknown name.
    static const FilterRecipe* Find(std::string_view name);
    static std::span<const FilterRecipe> All();
};

/// A filter's tunable values, found by its identifier. A value that it does not list keeps the filter's preset.
class CameraFilterData final : public engine::DataAsset {
public:
    struct Value {
        static void Describe(engine::Type<Value>& type);
        std::string m_name;
        engine::Vec4 m_value;  ///< A number is its x; a colour or vector is all four.
        engine::Ref<engine::Texture> m_texture;
    };
    static void Describe(engine::Type<CameraFilterData>& type);

    /// The filter whose data this is.
    std::string m_filter;
    engine::Ref<engine::Shader> m_shader;
    std::vector<Value> m_values;

    const Value* Find(std::string_view field) const;
};

/// What the filters of a camera share, for code that orders and links them.
class ICameraFilter {
public:
    virtual int Index() const = 0;
    virtual engine::Ref<engine::Asset> Data() const = 0;
    /// Keeps only data of the filter's own kind; anything else leaves it without.
    virtual void SetData(const engine::Ref<engine::Asset>& data) = 0;
    virtual const std::string& Guid() const = 0;

protected:
    ~ICameraFilter() = default;
};

/// A full-screen filter over a camera's picture, drawn with its data's shader and the values of its row of the
/// table. Without data or a shader the picture passes unchanged.
class CameraFilter final : public engine::Component, public engine::ImageEffect, public ICameraFilter {
public:
    static void Describe(engine::Type<CameraFilter>& type);

    int Index() const override;
    engine::Ref<engine::Asset> Data() const override { return m_data; }
    void SetData(const engine::Ref<engine::Asset>& data) override;
    const std::string& Guid() const override { return m_dataGuid; }
    /// Made on first use from the data's shader; absent without one, or once the data is gone.
    engine::Ref<engine::Material> material();
    const engine::Ref<CameraFilterData>& data() const { return m_data; }
    float timeX() const { return m_timeX; }

    void OnRenderImage(engine::Texture& source, engine::RenderTarget& destination) override;

    static constexpr float kClockWraps = 100;
    /// The filter clock after a step: past 100 it starts again from 0.
    static float Advance(float clock, float step);

    std::string m_filter;  ///< The row of the table.
    std::string m_dataGuid;
    engine::Ref<CameraFilterData> m_data;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void SendValues(engine::Material& material, const FilterRecipe& recipe, const engine::Texture& source) const;
    void Glow(engine::Texture& source, engine::RenderTarget& destination, engine::Material& material);

    float m_timeX = 1;
    engine::Ref<engine::Material> m_material;
};

/// Clones the source's cameras, each a new object at the scene's root with its camera off, into the destination.
class CopyCamerasToArray final : public engine::Component {
public:
    static void Describe(engine::Type<CopyCamerasToArray>& type);
    Variables::CameraArrayReference m_source;
    Variables::CameraArrayField m_destination;

private:
    void OnStart() override;
};

/// Lays the camera feed onto its mesh so that it follows the face: offset by a landmark, turned by the line between
/// two, scaled with the face.
class CopyCameraDatatoMat final : public FaceController {
public:
    static void Describe(engine::Type<CopyCameraDatatoMat>& type);

    engine::Ref<engine::Texture> m_cameraTexture;
    engine::Ref<engine::Renderer> m_meshRenderer;
    engine::Vec3 m_faceOffset;
    float m_scale = 1;
    float m_faceZOffsetMultiplier = 0;
    FaceData::FaceTrackingPoint CenterTracker = FaceData::LEFT_EYE_UPPER;
    int p = FaceData::NOSE_BRIDGE;
    int p2 = FaceData::NOSE_TIP;

private:
    void updateFromFaceData(const FaceData& face) override;
};

/// Collects the filters of a camera in their order, links each to its data through the table of identifiers, and
/// hands on those that the unlockables list.
class GetAllCameraFilterScripts final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetAllCameraFilterScripts>& type);

    engine::GraphValue<engine::Ref<engine::SceneObject>> target;  ///< The camera.
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> guidTable;
    engine::GraphValue<engine::ObjectList> cameraFilters;

private:
    void OnExecute() override;
};

}  // namespace Selfie
