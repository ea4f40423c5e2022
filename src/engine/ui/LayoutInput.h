#pragma once
// Settings of UI components that decide sizes or draw order (a label's text and font size, a
// canvas's sorting): they read as their value, and writing a different value marks the owner's
// object for the next layout pass.

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/FieldCodec.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

template <class T>
class LayoutInput {
  public:
    LayoutInput() = default;  // a free value (a codec's scratch)
    LayoutInput(const UIBehaviour& owner, T value) : value_(std::move(value)), owner_(&owner) {}
    // A copy is a plain value that marks nothing.
    LayoutInput(const LayoutInput& other) : value_(other.value_) {}
    LayoutInput& operator=(const LayoutInput& other) { return *this = other.value_; }
    LayoutInput& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            if (owner_) owner_->SetLayoutDirty();
        }
        return *this;
    }
    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    const T* operator->() const { return &value_; }

  private:
    T value_{};
    const UIBehaviour* owner_ = nullptr;
};

template <class T>
struct FieldCodec<LayoutInput<T>> {
    static std::string Kind() { return FieldCodec<T>::Kind(); }
    static bool Read(const Json& j, LayoutInput<T>& out, ReadContext& ctx) {
        T value = out.value();
        if (!FieldCodec<T>::Read(j, value, ctx)) return false;
        out = value;
        return true;
    }
    static Json Write(const LayoutInput<T>& v, WriteContext& ctx) {
        return FieldCodec<T>::Write(v.value(), ctx);
    }
};

// The text of a label: a string whose writes (assignment, clear, append) mark the label's object
// for the next layout pass.
class TextString : public std::string {
  public:
    TextString() = default;  // a free string (a codec's scratch)
    explicit TextString(const UIBehaviour& owner) : owner_(&owner) {}
    // A free string, so that `label ? label->text : "none"` reads as it would with a string.
    TextString(const char* text) : std::string(text) {}
    // A copy is a plain string that marks nothing.
    TextString(const TextString& other) : std::string(other) {}

    TextString& operator=(const TextString& other) { return Set(other); }
    TextString& operator=(const std::string& value) { return Set(value); }
    TextString& operator=(std::string&& value) { return Set(std::move(value)); }
    TextString& operator=(const char* value) { return Set(std::string(value)); }
    TextString& operator=(std::string_view value) { return Set(std::string(value)); }
    TextString& operator+=(std::string_view more) {
        std::string::append(more);
        return Changed();
    }
    TextString& operator+=(char c) {
        std::string::push_back(c);
        return Changed();
    }
    TextString& append(std::string_view more) { return *this += more; }
    void push_back(char c) { *this += c; }
    void pop_back() {
        std::string::pop_back();
        Changed();
    }
    void clear() {
        if (empty()) return;
        std::string::clear();
        Changed();
    }

    const std::string& str() const { return *this; }

  private:
    template <class S>
    TextString& Set(S&& value) {
        if (str() == value) return *this;
        std::string::operator=(std::forward<S>(value));
        return Changed();
    }
    TextString& Changed() {
        if (owner_) owner_->SetLayoutDirty();
        return *this;
    }

    const UIBehaviour* owner_ = nullptr;
};

template <>
struct FieldCodec<TextString> {
    static std::string Kind() { return FieldCodec<std::string>::Kind(); }
    static bool Read(const Json& j, TextString& out, ReadContext& ctx) {
        std::string value;
        if (!FieldCodec<std::string>::Read(j, value, ctx)) return false;
        out = std::move(value);
        return true;
    }
    static Json Write(const TextString& v, WriteContext& ctx) {
        return FieldCodec<std::string>::Write(v, ctx);
    }
};

}  // namespace engine
