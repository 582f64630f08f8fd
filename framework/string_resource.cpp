#include "string_resource.h"

#include "resources.h"

CString LoadStringResource(UINT nID) {
    return CString(FindStringResource(nID));
}
