# `make package`: a Debian package of what the install rules put in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvanetic)
# All four parts: CPack would take only the first three.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Morvanetic developers")
set(CPACK_PACKAGE_CONTACT "Morvanetic developers <developers@morvanetic.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monitor for the temperature and humidity that LAN sensors send")
# Lines of the extended description, as Debian wants them: under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Morvanetic shows the environment readings that senders on the local network"
       "send to it as UDP datagrams on port 50001, one reading per datagram: location"
       "code, temperature, humidity and time. Its window shows the last datagram, the"
       "address it came from, and the latest reading for location codes 1000, 2000"
       "and every other code.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not say: the Gothic the dialogs are laid out in, and
# the toolkit's platform plugins (X11 in the first, Wayland in the second).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins")
# The toolkit's own texts (the message field's menu) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# What IPA P Gothic lacks (CJK beyond JIS X 0208, Hangul; emoji), which the
# toolkit finds by itself once installed: a large download for a small
# program, so only suggested.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk, fonts-noto-color-emoji")

# Two packages of one commit are the same bytes: CPack stamps the files with
# SOURCE_DATE_EPOCH, which this file sets when cpack runs.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/source_date.cmake)
set(CPACK_MORVANETIC_SOURCE_DIR ${PROJECT_SOURCE_DIR})

include(CPack)
