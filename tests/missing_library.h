#pragma once
// The loader's test seam (os/shared_library.h) for the tests of every folder:
// while a MissingLibrary lives, the program's loads of one soname open a name
// that does not exist, as on a system without that library's package.

#include <stdlib.h>

#include <string>
#include <string_view>

namespace brambleton::test {

// The libraries the program loads on first use, with the package each message names.
struct LoadedOnFirstUse {
    std::string_view soname;
    std::string_view message;  // how the failure text starts
};
inline constexpr LoadedOnFirstUse PdfLibraries[] = {
    {"libcairo.so.2", "PDF output needs the cairo library (libcairo2); it could not be loaded: "},
    {"libfontconfig.so.1", "PDF output needs the fontconfig library (libfontconfig1); it could not be loaded: "},
    {"libpaper.so.1", "PDF output needs the paper size library (libpaper1); it could not be loaded: "},
};
inline constexpr LoadedOnFirstUse CupsLibrary{"libcups.so.2",
                                              "Printing needs the CUPS library (libcups2); it could not be loaded: "};
inline constexpr LoadedOnFirstUse MicrohttpdLibrary{
    "libmicrohttpd.so.12", "The leaderboard needs the microhttpd library (libmicrohttpd12); it could not be loaded: "};

class MissingLibrary {
public:
    // The loads of soname open instead, by default a name that does not exist.
    explicit MissingLibrary(std::string_view soname, std::string_view instead = "libbrambleton-missing.so.0") {
        const std::string setting = std::string(soname) + "=" + std::string(instead);
        ::setenv("BRAMBLETON_LIBRARIES", setting.c_str(), 1);
    }
    MissingLibrary(const MissingLibrary&) = delete;
    MissingLibrary& operator=(const MissingLibrary&) = delete;
    ~MissingLibrary() { ::unsetenv("BRAMBLETON_LIBRARIES"); }
};

}  // namespace brambleton::test
