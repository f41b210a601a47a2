#pragma once

#include <string>

namespace hv {

// What an operation of the core gives back when it has something to say: whether it did
// what was asked, and the text for the operator (the reason when it did not).
struct Outcome {
    bool ok = false;
    std::string message;

    static Outcome Done(std::string message = {}) { return {true, std::move(message)}; }
    static Outcome Failed(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

} // namespace hv
