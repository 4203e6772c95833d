#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class HostObject;

/// A text, or an object that the same bridge made.
using HostArgument = std::variant<std::string, std::shared_ptr<HostObject>>;
using HostArguments = std::vector<HostArgument>;

/// A call to the host failed: the activity, class or method is missing, or the method threw.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object on the host app's side, called by method name. Dropping the last pointer releases it.
/// Every call is synchronous, is made on the thread that steps the engine, and throws HostError when it fails.
class HostObject {
public:
    virtual ~HostObject() = default;

    virtual void Call(const std::string& method, const HostArguments& arguments) = 0;
    virtual std::int32_t CallInt(const std::string& method) = 0;
    virtual std::int64_t CallLong(const std::string& method) = 0;
    /// A null text reads as empty.
    virtual std::string CallText(const std::string& method) = 0;
};

/// The way out to the app that embeds the engine. Each kind of host implements it once.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// The activity that is in front now. Throws HostError when there is none.
    virtual std::shared_ptr<HostObject> CurrentActivity() = 0;
    /// Constructs an object of the host class with that dotted name.
    virtual std::shared_ptr<HostObject> NewObject(const std::string& className, const HostArguments& arguments) = 0;
};

}  // namespace engine
