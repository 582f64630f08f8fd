#pragma once

#include <string>
#include <string_view>

// Display text: UTF-16, the form the window's controls hold.
class CString {
  public:
    CString() = default;
    CString(const char16_t* text) : m_text(text) {}  // NOLINT: literals convert implicitly
    CString(std::u16string text) : m_text(std::move(text)) {}  // NOLINT
    explicit CString(std::u16string_view text) : m_text(text) {}

    static CString FromUtf8(std::string_view utf8);
    // The same in place, in the storage the text already has.
    void AssignUtf8(std::string_view utf8);

    bool IsEmpty() const { return m_text.empty(); }
    // In UTF-16 code units, the unit the controls' length limits count in.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    const std::u16string& str() const { return m_text; }
    std::string ToUtf8() const;

    friend bool operator==(const CString&, const CString&) = default;

  private:
    std::u16string m_text;
};
