#include "icon.h"

#include <QPixmap>
#include <map>

#include "icon_data.h"
#include "resources.h"

HICON LoadIconResource(UINT nIDResource) {
    // Handles stay valid for the process's life, as icons of the resources do.
    static std::map<UINT, IconData> loaded;
    if (const auto found = loaded.find(nIDResource); found != loaded.end()) {
        return &found->second;
    }
    const std::span<const IconImage> images = FindIconResource(nIDResource);
    if (images.empty()) {
        return nullptr;
    }
    IconData data;
    for (const IconImage& image : images) {
        QPixmap pixmap;
        if (pixmap.loadFromData(reinterpret_cast<const uchar*>(image.png.data()),
                                static_cast<uint>(image.png.size()), "PNG")) {
            data.icon.addPixmap(pixmap);
        }
    }
    return &loaded.emplace(nIDResource, std::move(data)).first->second;
}
