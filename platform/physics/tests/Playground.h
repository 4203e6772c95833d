/*
 * Gives the physics tests an engine with physics registered, short ways to place shapes and step
 * time, and a component that records contact messages. A test places its objects, attaches a
 * Witness with Watch, steps the engine and then reads what was heard.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Register.h"
#include "testing/fixture/TestEngine.h"

namespace engine {

/// Writes down what its object is told, as "enter Coin" or "hit Wall".
class Witness final : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Hear("enter", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Hear("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // Stored before Hear, so that `react` can already read it.
        normal = collision.normal;
        Hear("hit", *collision.collider);
    }
    void OnCollisionExit(const Collision& collision) override { Hear("leave", *collision.collider); }
    void OnTriggerEnter2D(Collider2D& other) override { Hear("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Hear("exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        normal = collision.normal.WithZ();
        Hear("hit", *collision.collider);
    }
    void OnCollisionExit2D(const Collision2D& collision) override { Hear("leave", *collision.collider); }

    std::vector<std::string> heard;
    // Stays are only counted, which keeps `heard` free of repeated entries.
    int stays = 0;
    Vec3 normal;
    // Optional; runs after the message has been written down.
    std::function<void(SceneObject& other)> react;

private:
    void Hear(const std::string& what, Component& other) {
        heard.push_back(what + " " + other.name());
        if (react) react(other.object());
    }
};

class Playground : public testing::Test, public rig::TestEngine {
protected:
    Playground() : TestEngine({RegisterPhysics}) {}

    void FixedSteps(int count = 1) {
        while (count-- > 0) running().Step(Time::FixedStep());
    }

    template <class Shape>
    Shape& Solid(std::string name, Vec3 position, Vec3 scale = Vec3::One) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        // Added last, so the shape starts out at its final place and scale.
        return object.AddComponent<Shape>();
    }

    template <class Shape>
    Shape& Trigger(std::string name, Vec3 position, Vec3 scale = Vec3::One) {
        Shape& shape = Solid<Shape>(std::move(name), position, scale);
        shape.isTrigger = true;
        return shape;
    }

    static Witness& Watch(Component& shape) { return shape.object().AddComponent<Witness>(); }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << Json(arg).Dump();
    // A NaN distance fails this comparison, so it never passes as near.
    return Distance(arg, expected) <= tolerance;
}

}  // namespace engine
