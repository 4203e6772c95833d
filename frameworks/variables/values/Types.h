#pragma once

#include "frameworks/variables/values/Field.h"
#include "frameworks/variables/values/Reference.h"

namespace Variables {

// The six classes of each value type, under the names that content and code use.

using AudioClipVariable = GenericVariable<Kinds::AudioClip>;
using AudioClipArrayVariable = GenericArrayVariable<Kinds::AudioClip>;
using AudioClipReference = GenericReference<Kinds::AudioClip>;
using AudioClipArrayReference = GenericArrayReference<Kinds::AudioClip>;
using AudioClipField = GenericField<Kinds::AudioClip>;
using AudioClipArrayField = GenericArrayField<Kinds::AudioClip>;

using BoolVariable = GenericVariable<Kinds::Bool>;
using BoolArrayVariable = GenericArrayVariable<Kinds::Bool>;
using BoolReference = GenericReference<Kinds::Bool>;
using BoolArrayReference = GenericArrayReference<Kinds::Bool>;
using BoolField = GenericField<Kinds::Bool>;
using BoolArrayField = GenericArrayField<Kinds::Bool>;

using CameraVariable = GenericVariable<Kinds::Camera>;
using CameraArrayVariable = GenericArrayVariable<Kinds::Camera>;
using CameraReference = GenericReference<Kinds::Camera>;
using CameraArrayReference = GenericArrayReference<Kinds::Camera>;
using CameraField = GenericField<Kinds::Camera>;
using CameraArrayField = GenericArrayField<Kinds::Camera>;

using ColorVariable = GenericVariable<Kinds::Color>;
using ColorArrayVariable = GenericArrayVariable<Kinds::Color>;
using ColorReference = GenericReference<Kinds::Color>;
using ColorArrayReference = GenericArrayReference<Kinds::Color>;
using ColorField = GenericField<Kinds::Color>;
using ColorArrayField = GenericArrayField<Kinds::Color>;

using FloatVariable = GenericVariable<Kinds::Float>;
using FloatArrayVariable = GenericArrayVariable<Kinds::Float>;
using FloatReference = GenericReference<Kinds::Float>;
using FloatArrayReference = GenericArrayReference<Kinds::Float>;
using FloatField = GenericField<Kinds::Float>;
using FloatArrayField = GenericArrayField<Kinds::Float>;

using GameObjectVariable = GenericVariable<Kinds::GameObject>;
using GameObjectArrayVariable = GenericArrayVariable<Kinds::GameObject>;
using GameObjectReference = GenericReference<Kinds::GameObject>;
using GameObjectArrayReference = GenericArrayReference<Kinds::GameObject>;
using GameObjectField = GenericField<Kinds::GameObject>;
using GameObjectArrayField = GenericArrayField<Kinds::GameObject>;

using GameStateVariable = GenericVariable<Kinds::GameState>;
using GameStateArrayVariable = GenericArrayVariable<Kinds::GameState>;
using GameStateReference = GenericReference<Kinds::GameState>;
using GameStateArrayReference = GenericArrayReference<Kinds::GameState>;
using GameStateField = GenericField<Kinds::GameState>;
using GameStateArrayField = GenericArrayField<Kinds::GameState>;

using IntVariable = GenericVariable<Kinds::Int>;
using IntArrayVariable = GenericArrayVariable<Kinds::Int>;
using IntReference = GenericReference<Kinds::Int>;
using IntArrayReference = GenericArrayReference<Kinds::Int>;
using IntField = GenericField<Kinds::Int>;
using IntArrayField = GenericArrayField<Kinds::Int>;

using MaterialVariable = GenericVariable<Kinds::Material>;
using MaterialArrayVariable = GenericArrayVariable<Kinds::Material>;
using MaterialReference = GenericReference<Kinds::Material>;
using MaterialArrayReference = GenericArrayReference<Kinds::Material>;
using MaterialField = GenericField<Kinds::Material>;
using MaterialArrayField = GenericArrayField<Kinds::Material>;

using PrefabVariable = GenericVariable<Kinds::Prefab>;
using PrefabArrayVariable = GenericArrayVariable<Kinds::Prefab>;
using PrefabReference = GenericReference<Kinds::Prefab>;
using PrefabArrayReference = GenericArrayReference<Kinds::Prefab>;
using PrefabField = GenericField<Kinds::Prefab>;
using PrefabArrayField = GenericArrayField<Kinds::Prefab>;

using QuaternionVariable = GenericVariable<Kinds::Quaternion>;
using QuaternionArrayVariable = GenericArrayVariable<Kinds::Quaternion>;
using QuaternionReference = GenericReference<Kinds::Quaternion>;
using QuaternionArrayReference = GenericArrayReference<Kinds::Quaternion>;
using QuaternionField = GenericField<Kinds::Quaternion>;
using QuaternionArrayField = GenericArrayField<Kinds::Quaternion>;

using RenderTextureVariable = GenericVariable<Kinds::RenderTexture>;
using RenderTextureArrayVariable = GenericArrayVariable<Kinds::RenderTexture>;
using RenderTextureReference = GenericReference<Kinds::RenderTexture>;
using RenderTextureArrayReference = GenericArrayReference<Kinds::RenderTexture>;
using RenderTextureField = GenericField<Kinds::RenderTexture>;
using RenderTextureArrayField = GenericArrayField<Kinds::RenderTexture>;

using RenderTextureFormatVariable = GenericVariable<Kinds::RenderTextureFormat>;
using RenderTextureFormatArrayVariable = GenericArrayVariable<Kinds::RenderTextureFormat>;
using RenderTextureFormatReference = GenericReference<Kinds::RenderTextureFormat>;
using RenderTextureFormatArrayReference = GenericArrayReference<Kinds::RenderTextureFormat>;
using RenderTextureFormatField = GenericField<Kinds::RenderTextureFormat>;
using RenderTextureFormatArrayField = GenericArrayField<Kinds::RenderTextureFormat>;

using RenderTextureReadWriteVariable = GenericVariable<Kinds::RenderTextureReadWrite>;
using RenderTextureReadWriteArrayVariable = GenericArrayVariable<Kinds::RenderTextureReadWrite>;
using RenderTextureReadWriteReference = GenericReference<Kinds::RenderTextureReadWrite>;
using RenderTextureReadWriteArrayReference = GenericArrayReference<Kinds::RenderTextureReadWrite>;
using RenderTextureReadWriteField = GenericField<Kinds::RenderTextureReadWrite>;
using RenderTextureReadWriteArrayField = GenericArrayField<Kinds::RenderTextureReadWrite>;

using ScreenOrientationVariable = GenericVariable<Kinds::ScreenOrientation>;
using ScreenOrientationArrayVariable = GenericArrayVariable<Kinds::ScreenOrientation>;
using ScreenOrientationReference = GenericReference<Kinds::ScreenOrientation>;
using ScreenOrientationArrayReference = GenericArrayReference<Kinds::ScreenOrientation>;
using ScreenOrientationField = GenericField<Kinds::ScreenOrientation>;
using ScreenOrientationArrayField = GenericArrayField<Kinds::ScreenOrientation>;

using SpriteVariable = GenericVariable<Kinds::Sprite>;
using SpriteArrayVariable = GenericArrayVariable<Kinds::Sprite>;
using SpriteReference = GenericReference<Kinds::Sprite>;
using SpriteArrayReference = GenericArrayReference<Kinds::Sprite>;
using SpriteField = GenericField<Kinds::Sprite>;
using SpriteArrayField = GenericArrayField<Kinds::Sprite>;

using StringVariable = GenericVariable<Kinds::String>;
using StringArrayVariable = GenericArrayVariable<Kinds::String>;
using StringReference = GenericReference<Kinds::String>;
using StringArrayReference = GenericArrayReference<Kinds::String>;
using StringField = GenericField<Kinds::String>;
using StringArrayField = GenericArrayField<Kinds::String>;

using Texture2DVariable = GenericVariable<Kinds::Texture2D>;
using Texture2DArrayVariable = GenericArrayVariable<Kinds::Texture2D>;
using Texture2DReference = GenericReference<Kinds::Texture2D>;
using Texture2DArrayReference = GenericArrayReference<Kinds::Texture2D>;
using Texture2DField = GenericField<Kinds::Texture2D>;
using Texture2DArrayField = GenericArrayField<Kinds::Texture2D>;

using TextureFormatVariable = GenericVariable<Kinds::TextureFormat>;
using TextureFormatArrayVariable = GenericArrayVariable<Kinds::TextureFormat>;
using TextureFormatReference = GenericReference<Kinds::TextureFormat>;
using TextureFormatArrayReference = GenericArrayReference<Kinds::TextureFormat>;
using TextureFormatField = GenericField<Kinds::TextureFormat>;
using TextureFormatArrayField = GenericArrayField<Kinds::TextureFormat>;

using Vector2Variable = GenericVariable<Kinds::Vector2>;
using Vector2ArrayVariable = GenericArrayVariable<Kinds::Vector2>;
using Vector2Reference = GenericReference<Kinds::Vector2>;
using Vector2ArrayReference = GenericArrayReference<Kinds::Vector2>;
using Vector2Field = GenericField<Kinds::Vector2>;
using Vector2ArrayField = GenericArrayField<Kinds::Vector2>;

using Vector3Variable = GenericVariable<Kinds::Vector3>;
using Vector3ArrayVariable = GenericArrayVariable<Kinds::Vector3>;
using Vector3Reference = GenericReference<Kinds::Vector3>;
using Vector3ArrayReference = GenericArrayReference<Kinds::Vector3>;
using Vector3Field = GenericField<Kinds::Vector3>;
using Vector3ArrayField = GenericArrayField<Kinds::Vector3>;

using Vector4Variable = GenericVariable<Kinds::Vector4>;
using Vector4ArrayVariable = GenericArrayVariable<Kinds::Vector4>;
using Vector4Reference = GenericReference<Kinds::Vector4>;
using Vector4ArrayReference = GenericArrayReference<Kinds::Vector4>;
using Vector4Field = GenericField<Kinds::Vector4>;
using Vector4ArrayField = GenericArrayField<Kinds::Vector4>;

}  // namespace Variables
