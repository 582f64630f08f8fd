// Icons of the program's own resources, decoded as the window needs them.
#include <gtest/gtest.h>

#include <QIcon>
#include <QList>
#include <QSize>
#include <fstream>
#include <set>
#include <string>

#include "framework/icon.h"
#include "framework/icon_data.h"
#include "res/resource.h"

namespace {

// The image-format plugins the process has loaded, by file.
std::set<std::string> LoadedImagePlugins() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> plugins;
    for (std::string line; std::getline(maps, line);) {
        if (const auto at = line.find('/');
            at != std::string::npos && line.find("/imageformats/", at) != std::string::npos) {
            plugins.insert(line.substr(at));
        }
    }
    return plugins;
}

TEST(IconResource, DecodesEverySizeOnceWithoutLoadingImagePlugins) {
    ASSERT_TRUE(LoadedImagePlugins().empty()) << "loaded before the icon was";
    const HICON icon = LoadIconResource(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->icon.availableSizes(), (QList<QSize>{{48, 48}, {32, 32}, {16, 16}}));
    EXPECT_NE(icon->icon.pixmap(16).toImage().pixelColor(8, 8).alpha(), 0)
        << "the middle of the smallest image is see-through";
    // PNG is the toolkit's own format: no plugin is asked about it.
    EXPECT_EQ(LoadedImagePlugins(), std::set<std::string>{});
    EXPECT_EQ(LoadIconResource(IDR_MAINFRAME), icon);
}

TEST(IconResource, NoSuchIconIsNoHandle) {
    EXPECT_EQ(LoadIconResource(0xFFFF), nullptr);
}

}  // namespace
