#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::gl {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// Shared by a context and its objects, which may outlive it.
struct Ledger {
    bool contextAlive = true;
    unsigned highestName = 0;  ///< Of any kind that the driver has given.
};

/// An OpenGL ES 3.0 context, current on the thread that made it, with a window or with none to be seen.
class Context {
public:
    /// Throws std::runtime_error when the machine offers none. A window too large for the display is made smaller,
    /// in proportion, like one that is resized.
    Context(bool visible, const std::string& title, Size size);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Size windowSize() const;
    /// Smaller, in proportion, if the display has no room for that size.
    void ResizeWindow(Size size);
    void SwapBuffers();
    /// The driver keeps the pictures, targets and buffers that the last draw used, even once they are deleted, until a
    /// later draw has replaced them. This binds none, and draws nothing, so that deleted ones are freed now.
    void LetGoOfDeleted();

    const std::shared_ptr<Ledger>& ledger() const { return objects; }

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::shared_ptr<Ledger> objects = std::make_shared<Ledger>();
};

}  // namespace engine::gl
