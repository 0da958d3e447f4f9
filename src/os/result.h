#pragma once
// The outcome of an operation that can fail: its value, or the text that says
// why it failed (ready for the user: no message-box prefix or suffix).
//
//     Result<std::string> made = makeIt();
//     if (!made) return Failure{made.error()};
//     use(*made);

#include <string>
#include <utility>
#include <variant>

namespace brambleton::os {

// Why an operation failed.
struct Failure {
    std::string message;
    // A library the operation needs could not be loaded (os/shared_library.h):
    // the commands end with their own exit status for it.
    bool libraryNotLoaded = false;
};

template <class T>
class [[nodiscard]] Result {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a value is a success
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    // NOLINTNEXTLINE(google-explicit-constructor): a Failure is a failure
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    [[nodiscard]] bool ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    // The value; only when ok().
    [[nodiscard]] T& value() & { return std::get<0>(state_); }
    [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The failure's text; only when !ok().
    [[nodiscard]] const std::string& error() const { return failure().message; }
    [[nodiscard]] const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

}  // namespace brambleton::os
