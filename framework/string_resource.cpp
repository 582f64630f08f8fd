#include "string_resource.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "resources.h"

namespace {

CString Format(UINT nIDS, std::initializer_list<std::u16string_view> args) {
    const std::u16string_view format = FindStringResource(nIDS);
    std::u16string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size()) {
            const auto index = static_cast<std::size_t>(format[i + 1] - u'1');
            if (index < args.size()) {
                text += args.begin()[index];
                ++i;
                continue;
            }
        }
        text += format[i];
    }
    return CString(std::move(text));
}

}  // namespace

CString LoadStringResource(UINT nID) {
    return CString(FindStringResource(nID));
}

void AfxFormatString1(CString& rString, UINT nIDS, const CString& s1) {
    rString = Format(nIDS, {s1.str()});
}

void AfxFormatString2(CString& rString, UINT nIDS, const CString& s1, const CString& s2) {
    rString = Format(nIDS, {s1.str(), s2.str()});
}
