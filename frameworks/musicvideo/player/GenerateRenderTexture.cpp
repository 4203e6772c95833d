/*
 * Connects a segment's video player to the raw image that displays it, through a texture of the
 * video's size. The image is claimed first, because the next step writes the texture into it.
 */
#include "frameworks/musicvideo/player/GenerateRenderTexture.h"

namespace MusicVideo {

using namespace engine;

void GenerateRenderTexture::Describe(Type<GenerateRenderTexture>& type) {
    type.Method("ToggleRawImageEnabledState", &GenerateRenderTexture::ToggleRawImageEnabledState);
}

void GenerateRenderTexture::OnCreate() {
    ClaimRawImage();
    CreateRenderTexture();
}

void GenerateRenderTexture::ClaimRawImage() {
    // Not by its name, "videoRawImage": several segments can be made in one frame.
    angles = object().GetComponentInChildren<ToggleUV>();
    rawImage = angles->RequireComponent<RawImage>();
    // Stays hidden until ToggleRawImageEnabledState turns it on.
    rawImage->SetEnabled(false);
    rawImage->object().SetName("usedRawImage");
    rawImage->transform().SetParent(SceneObject::Find("VideoCanvas")->transform(), Keep::Local);
}

void GenerateRenderTexture::CreateRenderTexture() {
    VideoPlayer& player = videoPlayer();
    // The size is read once, so the player must know its clip's dimensions by now.
    renderTexture = RenderTarget::Create(player.width(), player.height());
    player.targetTexture = renderTexture;
    rawImage->texture = renderTexture;
    rawImage->color = Color::White;
}

// Frees the target's memory but keeps the object, which OnDestroy destroys.
void GenerateRenderTexture::Release() {
    renderTexture->Release();
    ToggleRawImageEnabledState(false);
}

}  // namespace MusicVideo
