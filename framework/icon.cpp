#include "icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <map>

#include "icon_data.h"
#include "resources.h"

namespace {

QPixmap DecodePng(std::span<const std::byte> png) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(png.data()),
                                               static_cast<qsizetype>(png.size()));
    QBuffer device(&bytes);
    QImageReader reader(&device, "png");
    // Without this the reader loads every image-format plugin to ask it about
    // a format the toolkit decodes itself.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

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
        if (const QPixmap pixmap = DecodePng(image.png); !pixmap.isNull()) {
            data.icon.addPixmap(pixmap);
        }
    }
    return &loaded.emplace(nIDResource, std::move(data)).first->second;
}
