#pragma once
#include <string>
#include <utility>
#include <variant>

namespace pellix {

// What went wrong, as a value: a kind the caller can branch on and a message for people.
enum class ErrorKind {
    Io,              // the file system refused (open, read, write, rename)
    Format,          // the bytes are not what the format says
    NumberConversion,// a project file token that is not a number
    Unsupported,     // valid input we do not handle
    Refused,         // input we will not act on (unsafe path, bad value)
    Busy,            // someone else holds what we need (another installation)
    Internal,
};

struct Error {
    ErrorKind kind = ErrorKind::Internal;
    std::string message;
};

inline Error MakeError(ErrorKind kind, std::string message) { return Error{kind, std::move(message)}; }

// A result or an error; a small stand-in for std::expected, which C++20 lacks.
template <typename T> class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

// For operations that return nothing but can fail.
struct Ok {};
using Status = Result<Ok>;
inline Status Success() { return Status(Ok{}); }

} // namespace pellix
