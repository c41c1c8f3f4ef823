#pragma once
#include <string>
#include <utility>
#include <new>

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

// A result or an error; a small stand-in for std::expected, which C++20 lacks. A plain tagged
// union rather than std::variant: every fallible call returns one, and variant's visitation
// tables and index checks weigh on the installer runtime's size at each of them.
template <typename T> class Result {
public:
    // Values and errors are copied or moved straight into place: no temporary to copy into, move
    // from and destroy at each of the many places that hand an error on from another result.
    Result(const T& value) : ok_(true) { ::new (static_cast<void*>(&value_)) T(value); }
    Result(T&& value) : ok_(true) { ::new (static_cast<void*>(&value_)) T(std::move(value)); }
    Result(const Error& error) : ok_(false) { ::new (static_cast<void*>(&error_)) Error(error); }
    Result(Error&& error) : ok_(false) { ::new (static_cast<void*>(&error_)) Error(std::move(error)); }
    Result(Result&& o) : ok_(o.ok_) {
        if (ok_)
            ::new (static_cast<void*>(&value_)) T(std::move(o.value_));
        else
            ::new (static_cast<void*>(&error_)) Error(std::move(o.error_));
    }
    Result(const Result& o) : ok_(o.ok_) {
        if (ok_)
            ::new (static_cast<void*>(&value_)) T(o.value_);
        else
            ::new (static_cast<void*>(&error_)) Error(o.error_);
    }
    Result& operator=(Result o) {
        if (this != &o) {
            this->~Result();
            ::new (static_cast<void*>(this)) Result(std::move(o));
        }
        return *this;
    }
    ~Result() {
        if (ok_)
            value_.~T();
        else
            error_.~Error();
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok(); }
    T& value() & { return value_; }
    const T& value() const& { return value_; }
    T&& value() && { return std::move(value_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    const Error& error() const { return error_; }

private:
    union {
        T value_;
        Error error_;
    };
    bool ok_;
};

// For operations that return nothing but can fail.
struct Ok {};
using Status = Result<Ok>;
inline Status Success() { return Status(Ok{}); }

} // namespace pellix
