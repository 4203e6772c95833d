#pragma once

namespace NivraOstrell {

/// The side on which a speech bubble shows.
enum class NarrationState { LEFT, RIGHT, NONE };

/// Keeps taps from skipping a line in its first moment. It is shut until it has been locked once, and has run out.
class TapLock {
public:
    void Lock() {
        secondsLeft = kSeconds;
        isOpen = false;
    }
    void Unlock() { isOpen = true; }
    void Update(float dt) {
        if (secondsLeft > 0 && (secondsLeft -= dt) <= 0) Unlock();
    }
    bool IsOpen() const { return isOpen; }

private:
    static constexpr float kSeconds = 0.25f;

    float secondsLeft = 0;
    bool isOpen = false;
};

}  // namespace NivraOstrell
