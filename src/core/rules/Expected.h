#pragma once

#include <QString>

#include <utility>
#include <variant>

// Why an operation could not be done, in words fit for the operator.
struct Failure {
    QString description;
};

// A value or the failure that prevented it.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : content_(std::move(value)) {}
    Expected(Failure failure) : content_(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(content_); }
    explicit operator bool() const { return ok(); }

    const T& value() const { return std::get<T>(content_); }
    const T& operator*() const { return value(); }
    const QString& error() const { return std::get<Failure>(content_).description; }

private:
    std::variant<T, Failure> content_;
};

// The outcome of an operation that yields nothing but success or failure.
class [[nodiscard]] Status {
public:
    static Status success() { return Status{}; }
    Status(Failure failure) : error_(std::move(failure.description)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return error_; }

private:
    Status() = default;
    QString error_;
    bool failed_ = false;
};
