# `make package`: a Debian package made by CPack from the install rules. Its library
# dependencies come from dpkg-shlibdeps; the fonts and Qt's Russian texts are read at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME saldiro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Сальдиро")
set(CPACK_PACKAGE_CONTACT "Сальдиро <saldiro@saldiro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household bookkeeping with a Russian interface")
# Lines of at most 79 characters (CPack indents them by one). The control file's description is
# English; its Russian translation is in the AppStream metainfo (docs/install.md).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Сальдиро keeps a household's money: bank operations, cash in named purses,\n"
       "expenses charged to expense accounts, month statistics, a yearly table,\n"
       "charts, printed reports, backup and restore. All data lives in one\n"
       "encrypted SQLCipher file.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://saldiro.example)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Liberation Sans stands in for the reports' Arial with the same widths; DejaVu for the windows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
