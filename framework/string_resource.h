#pragma once

#include <span>

#include "framework/base/cstring.h"
#include "win_types.h"

// A string of the resources; empty when there is no such string.
CString LoadStringResource(UINT nID);

// A string of the resources with %1 (and %2) replaced by the texts given;
// what they bring is not looked at again.
void AfxFormatString1(CString& rString, UINT nIDS, const CString& s1);
void AfxFormatString2(CString& rString, UINT nIDS, const CString& s1, const CString& s2);
// The same for %1 to %9, from as many texts.
void AfxFormatStrings(CString& rString, UINT nIDS, std::span<const CString> strings);
