/*
 * Fetches resource strings and fills in their placeholders: one or two texts go through QString's
 * arg, a span of texts through a scan of its own.
 */
#include "string_resource.h"

#include <string_view>

#include "qt_text.h"
#include "resources.h"

namespace {

// Each %n replaced in one pass, so what an argument brings along is kept as
// it is; no string, no text.
template <class... Args>
CString Format(UINT nIDS, const Args&... args) {
    const std::u16string_view format = FindStringResource(nIDS);
    if (format.empty()) {
        return {};
    }
    return FromQString(ToQString(format).arg(ToQString(args)...));
}

}  // namespace

CString LoadStringResource(UINT nID) {
    return CString(FindStringResource(nID));
}

void AfxFormatString1(CString& rString, UINT nIDS, const CString& s1) {
    rString = Format(nIDS, s1);
}

void AfxFormatString2(CString& rString, UINT nIDS, const CString& s1, const CString& s2) {
    rString = Format(nIDS, s1, s2);
}

void AfxFormatStrings(CString& rString, UINT nIDS, std::span<const CString> strings) {
    const std::u16string_view format = FindStringResource(nIDS);
    std::u16string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The index named by the character after '%': '1' gives 0, '9' gives 8. One below '1', as
        // in "%0", wraps to a huge value and the last character gets strings.size(); both fail the
        // range check, so the '%' is kept as text.
        const std::size_t n =
            i + 1 < format.size() ? static_cast<std::size_t>(format[i + 1] - u'1') : strings.size();
        if (format[i] == u'%' && n < strings.size()) {
            text += strings[n].str();
            ++i;
        } else {
            text += format[i];
        }
    }
    // Assigned last, so rString may itself be one of the strings.
    rString = CString(std::move(text));
}
