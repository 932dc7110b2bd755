#pragma once
// What an action that can refuse gives back: its value, or why it did not happen. A refusal is
// a kind the caller can tell apart (an enum of the action's family) and, where the refusing code
// words it itself (a file that cannot be copied), the text the user sees. Success and refusal
// are two states, never read out of a value: an empty text, a false or a zero is a value.
// Exceptions stay for an engine fault that rolls the whole action back (data::FatalError).

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace saldiro::data {

template <typename Kind>
struct Refusal {
    Kind kind;
    QString text;  // the reason in the user's words; empty where the caller words the kind
};

template <typename Kind>
Refusal<Kind> refused(Kind kind, QString text = {})
{
    return Refusal<Kind>{kind, std::move(text)};
}

// The success of an action without a value: `return data::done;`.
struct Done {};
inline constexpr Done done{};

template <typename T, typename Kind>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Refusal<Kind> refusal) : state_(std::in_place_index<1>, std::move(refusal)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only on success (std::bad_variant_access otherwise).
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    const T& operator*() const& { return value(); }

    // Only on refusal (std::bad_variant_access otherwise).
    const Refusal<Kind>& refusal() const { return std::get<1>(state_); }
    Kind kind() const { return refusal().kind; }
    const QString& text() const { return refusal().text; }

    bool refusedAs(Kind kind) const { return !ok() && refusal().kind == kind; }

private:
    std::variant<T, Refusal<Kind>> state_;
};

template <typename Kind>
class Result<void, Kind> {
public:
    Result(Done) {}
    Result(Refusal<Kind> refusal) : refusal_(std::move(refusal)) {}

    bool ok() const { return !refusal_; }
    explicit operator bool() const { return ok(); }

    // Only on refusal (std::bad_optional_access otherwise).
    const Refusal<Kind>& refusal() const { return refusal_.value(); }
    Kind kind() const { return refusal().kind; }
    const QString& text() const { return refusal().text; }

    bool refusedAs(Kind kind) const { return !ok() && refusal_->kind == kind; }

private:
    std::optional<Refusal<Kind>> refusal_;
};

}  // namespace saldiro::data
