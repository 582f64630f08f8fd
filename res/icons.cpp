/*
 * Looks up an icon by resource id: three sizes for the main icon, an empty span for any other id.
 */
#include "framework/resources.h"
#include "icon_images.h"
#include "resource.h"

namespace {

const IconImage kMainIcon[] = {
    {48, std::as_bytes(std::span(kIcon48))},
    {32, std::as_bytes(std::span(kIcon32))},
    {16, std::as_bytes(std::span(kIcon16))},
};

}  // namespace

std::span<const IconImage> FindIconResource(unsigned id) {
    if (id == IDR_MAINFRAME) {
        return kMainIcon;
    }
    return {};
}
