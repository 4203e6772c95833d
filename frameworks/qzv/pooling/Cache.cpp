/*
 * Lends out copies of a template and takes them back. `MakeCopy` gives each clone `TakeBack` as
 * its return function, so a copy that is disposed of lands in `store` again, ready for `Request`.
 */
#include "frameworks/qzv/pooling/Cache.h"

namespace QZV {

Cache::Cache(engine::SceneObject& root, engine::Component& original, int cacheSize, int cacheInit, int resizeStep)
    : original(original),
      container(root.AddChild("Container: " + original.name() + " (" + original.typeInfo()->name() + ")")),
      store(cacheSize, true, resizeStep),
      initFill(cacheInit) {}

bool Cache::FillCache(int amount) {
    // Counting starts at 1, so an amount below 1 never matches and the loop runs until full. If
    // the last missing copy uses up `amount`, the result is still false.
    for (int made = 1; store.length() < initFill; ++made) {
        MakeCopy();
        if (made == amount) return false;
    }
    return true;
}

engine::Ref<ICacheable> Cache::Request() {
    engine::Ref<ICacheable> copy;
    // Somebody may have destroyed an idle copy.
    while (!copy) {
        if (store.length() == 0) MakeCopy();
        copy = store.Pop();
        idle.erase(copy);
    }
    return copy;
}

void Cache::Dispose() {
    for (const engine::Ref<ICacheable>& copy : store) {
        if (copy) copy->DestroyObject();
    }
    engine::Destroy(container);
}

void Cache::MakeCopy() {
    auto& copy = dynamic_cast<ICacheable&>(engine::Clone(*original));
    copy.SetReturnFunction({this, &Cache::TakeBack});
    copy.Dispose();
    TakeBack(copy);  // Filling must end, even for a class that does not call its return function.
}

void Cache::TakeBack(ICacheable& copy) {
    // `Dispose` in `MakeCopy` may already have stored the copy; a second entry would lend it to
    // two users.
    if (!idle.insert(copy).second) return;
    store.Push(copy);
    if (container) copy.rootTransform().SetParent(container->transform());
}

}  // namespace QZV
